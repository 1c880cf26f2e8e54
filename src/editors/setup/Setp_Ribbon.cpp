/*
 * Builds the ribbon page from one sections cell, laid out from a fixed spec, and three
 * Multi_Ribbon rows, one per sector, stacked below it. A change to the sections cell is written
 * into zone 0 of the multi image and then triggers a full reload. A change from a sector cell only
 * goes through takeCellChange. paint draws the sections cell's caption, because the cell hides its
 * own name.
 */
#include "editors/setup/Setp_Ribbon.h"

#include "link/MidiCntrState.h"
#include "widgets/TavCont.h"

namespace
{
// clang-format off
//                                                 label                 id  group address         send range  start DT   x   y   w    h   style
constexpr ProgramCellSpec ribbonSectionsSpec = { "Number of Sections", 15, 3,    4, 0, 0, 0, 2,  0,   0, 1,  0,    340, 26, 36, 110, 40, 0, CellSource::none, 0, 0 };
// clang-format on
constexpr const char* sectorNames[Setp_Ribbon::sectorCount] = {"Sector 1", "Sector 2", "Sector 3"};
} // namespace

Setp_Ribbon::Setp_Ribbon (MidiCntrState* s) : state (s)
{
    // Fixed at three, matching the rows added in the loop below.
    rowCount = sectorCount;
    sections = std::make_unique<TavCont> (state);
    sections->hideName = true;
    applyCellSpec (*sections, ribbonSectionsSpec);
    addAndMakeVisible (*sections);
    sections->addChangeListener (this);

    for (int i = 0; i < sectorCount; ++i)
    {
        auto* row = rows.add (new Multi_Ribbon (state, sectorNames[i], i));
        addAndMakeVisible (row);
        row->addCellListener (this);
    }
    placeRows();
}

Setp_Ribbon::~Setp_Ribbon()
{
    sections->removeChangeListener (this);
    for (auto* row : rows)
        row->removeCellListener (this);
}

void Setp_Ribbon::placeRows()
{
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (0, 100 + Multi_Ribbon::rowHeight * i, 780, Multi_Ribbon::rowHeight);
}

void Setp_Ribbon::reload()
{
    sections->readFromMulti (0);
    // Any nonzero value counts as three sections; 0 leaves only sector 1 visible.
    const bool three = sections->value != 0;
    rows[1]->setVisible (three);
    rows[2]->setVisible (three);
    for (auto* row : rows)
        row->reload();
}

void Setp_Ribbon::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == sections.get())
    {
        // Events still queued by the cell are dropped before its value is stored and the page
        // reloaded.
        sections->events.clear();
        sections->writeToMulti (0);
        reload();
        return;
    }
    // a changed cell has sent its value; the multi image keeps the stored one
    int r = 0, i = 0;
    // The row and cell indices are not used here.
    takeCellChange (source, r, i);
}

void Setp_Ribbon::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    const auto& c = *sections;
    g.setColour (c.nameColour);
    g.setFont (juce::Font ("Arial", c.nameFontHeight * textScale, juce::Font::plain));
    // The caption sits in a 200 by 12 box centred over the cell, 17 px above its top.
    g.drawText (c.name, juce::Rectangle<int> (c.getX() + c.getWidth() / 2 - 100, c.getY() - 17, 200, 12),
                juce::Justification::centred, true);
}
