/*
 * Builds the mix page as 16 zone columns, each holding Status, Volume, Pan, Program Assign and
 * Transpose from mixSpecs. The controls are owned by one array and also grouped into one list per
 * row, so control (row, zone) indexes a row list by zone. Status decides whether the rest of a
 * column is visible. Unlike the other setup pages, every change a control reports is written to
 * the multi for its zone before the event is relayed. A value change of a Status control then
 * re-applies the column rule.
 */
#include "editors/setup/Setp_Mix.h"

#include "link/MidiCntrState.h"
#include "widgets/CellEventRelay.h"
#include "widgets/TavCont.h"

namespace
{
// The fields are the label, the row it joins, the control id, the style, the size, the range, the
// value-text id and addr3.
struct MixSpec
{
    const char* label;
    int row, controlId, style, w, h, minimum, maximum, displayType, addr3;
};

// In the order the controls are made.
// clang-format off
constexpr MixSpec mixSpecs[] = {
    // label             row                     id  style w    h    range         DT    addr3
    { "Status",          Setp_Mix::statusRow,    2,  0,    80,  40,  1,    2,      327,  0 },
    { "Volume",          Setp_Mix::volumeRow,    26, 4,    60,  189, -1,   127,    330,  23 },
    { "Pan",             Setp_Mix::panRow,       28, 3,    60,  80,  -1,   127,    330,  25 },
    { "Program Assign",  Setp_Mix::programRow,   93, 54,   154, 38,  0,    8191,   2100, 14 },
    { "Transpose",       Setp_Mix::transposeRow, 21, 0,    80,  40,  -128, 127,    331,  18 },
};
// clang-format on
} // namespace

Setp_Mix::Setp_Mix (MidiCntrState* s) : state (s)
{
    setOpaque (true);
    // The build loops zone by zone, so each row list gets its cells in zone order and index z in
    // every list is zone z.
    for (int z = 0; z < columns; ++z)
        for (const auto& spec : mixSpecs)
        {
            auto* c = owned.add (new TavCont (state));
            c->addChangeListener (this);
            c->name = spec.label;
            // Only Transpose hides its name on the control, and paint draws that caption above it.
            c->hideName = spec.row == transposeRow;
            c->controlId = spec.controlId;
            c->group = 43;
            // Every control uses group 43 and address kind 5, with the zone as addrSub.
            c->addrKind = 5;
            c->addrSub = z;
            c->addr3 = spec.addr3;
            c->minimum = spec.minimum;
            c->maximum = spec.maximum;
            c->valueTextId = spec.displayType;
            if (spec.style == 54)
                c->bodyImage = SkinId::setupDropBody;
            c->setBoundsAndStyle (0, 0, spec.w, spec.h, spec.style);
            // Controls start at their minimum, so Status starts at 1 and every column begins
            // inactive once applyStatusRule runs.
            c->setValueSilently (spec.minimum);
            if (spec.style == 54)
            {
                c->valueColour = juce::Colour (0xffffffff);
                c->valueFontStyle = juce::Font::bold;
                c->valueJustification = juce::Justification (36);
            }
            rowCells (spec.row).add (c);
            addAndMakeVisible (c);
        }

    // A fixed 840 by 500 panel image is painted once here and handed to every control.
    juce::Image background (juce::Image::ARGB, 840, 500, true);
    {
        juce::Graphics g (background);
        if (state != nullptr && state->feelAndLook != nullptr)
            state->feelAndLook->fillPanel (g, 0, 0, 840, 500, state->feelAndLook->pageColour, false);
        else
            g.fillAll (juce::Colour (0xff202328));
    }
    // Laying the controls out first means each control already sits in its column when it captures
    // the background.
    resized();
    for (auto* c : owned)
        c->captureBackground (background);
    applyStatusRule();
}

Setp_Mix::~Setp_Mix()
{
    for (auto* c : owned)
        c->removeChangeListener (this);
}

juce::Array<TavCont*>& Setp_Mix::rowCells (int row)
{
    switch (row)
    {
    case programRow:
        return programCells;
    case volumeRow:
        return volumeCells;
    case panRow:
        return panCells;
    case transposeRow:
        return transposeCells;
    default:
        // Any row that isn't one of the four above maps to the status list.
        return statusCells;
    }
}

TavCont& Setp_Mix::control (int row, int zone)
{
    return *rowCells (row)[zone];
}

void Setp_Mix::loadColumn (int zone)
{
    if (zone < 0 || zone >= columns)
        return;
    for (int row : {statusRow, transposeRow, volumeRow, panRow, programRow})
        control (row, zone).readFromMulti (zone);
    // The multi's zones are indexed after the column is read, and only when a multi is being
    // edited.
    if (state != nullptr && state->objectStore.editMulti != nullptr)
        state->objectStore.editMulti->indexZones();
}

void Setp_Mix::applyStatusRule()
{
    for (int z = 0; z < columns; ++z)
    {
        // A column counts as active only when Status is above 1. With its range of 1..2, that
        // means only at 2.
        const bool active = statusCells[z]->value > 1;
        for (int row : {programRow, volumeRow, panRow, transposeRow})
            control (row, z).setVisible (active);
    }
}

void Setp_Mix::enableColumn (juce::ChangeBroadcaster* source)
{
    // enableColumn acts only when the source is a Status control, and it ignores every other
    // source.
    for (auto* c : statusCells)
        if (c == source)
        {
            applyStatusRule();
            repaint();
            return;
        }
}

void Setp_Mix::resized()
{
    // The default width of 840 is used before the page has a size.
    const int width = getWidth() > 0 ? getWidth() : 840;
    // The step is a fifth of the width minus 4, so 840 gives a step of 164 and a box width of 160.
    // Status then sits at (164 - 80) / 2 = 42 into its column and Program Assign at 5.
    columnStep = width / 5 - 4;
    boxWidth = width / 5 - 8;
    for (int z = 0; z < columns; ++z)
    {
        const int x = origin.x + z * columnStep;
        auto place = [] (TavCont& c, int px, int py)
        {
            const auto r = c.layout.toNearestInt();
            c.setBoundsAndStyle (px, py, r.getWidth(), r.getHeight(), c.style);
        };
        place (*statusCells[z], x + (columnStep - 80) / 2, origin.y + 30);
        place (*programCells[z], x + (columnStep - 154) / 2, origin.y + 100);
        place (*volumeCells[z], x + 10, origin.y + 160);
        place (*panCells[z], x + 86, origin.y + 265);
        place (*transposeCells[z], x + (columnStep - 80) / 2, origin.y + 382);
    }
}

void Setp_Mix::paint (juce::Graphics& g)
{
    // The page is drawn into an offscreen image, at least 1 by 1, which is then blitted at the
    // origin.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
    {
        juce::Graphics ig (image);
        if (state != nullptr && state->feelAndLook != nullptr)
            state->feelAndLook->fillPanel (ig, 0, 0, getWidth(), getHeight(), state->feelAndLook->pageColour, true);
        else
            ig.fillAll (juce::Colour (0xff202328));

        ig.setColour (juce::Colour (0x33aaaaaa));
        for (int z = 0; z < columns; ++z)
            ig.drawRoundedRectangle (
                juce::Rectangle<float> ((float)(origin.x + z * columnStep), 100.0f, (float)boxWidth, 342.0f), 10.0f,
                2.0f);

        ig.setColour (juce::Colour (0xffdddddd));
        ig.setFont (juce::Font ("Arial", 14.0f * fontScale, juce::Font::bold));
        for (int z = 0; z < columns; ++z)
            ig.drawText ("Zone " + juce::String (z + 1),
                         juce::Rectangle<int> (origin.x + z * columnStep, 16, columnStep, 14),
                         juce::Justification::centred, true);

        ig.setColour (statusCells[0]->nameColour);
        ig.setFont (juce::Font ("Arial", 12.0f * fontScale, juce::Font::plain));
        for (int z = 0; z < columns; ++z)
        {
            // Captions are drawn only for active columns, with the Volume control's visibility
            // standing for the Status rule.
            if (! volumeCells[z]->isVisible())
                continue;
            for (int row = 0; row < rowCount; ++row)
            {
                const auto& c = control (row, z);
                // Only controls with a hidden name get a caption, centred 16 pixels above them.
                if (c.hideName)
                    ig.drawText (c.name,
                                 juce::Rectangle<int> (c.getX() + c.getWidth() / 2 - 100, c.getY() - 16, 200, 12),
                                 juce::Justification::centred, true);
            }
        }
    }
    g.drawImageAt (image, 0, 0);
}

void Setp_Mix::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int z = 0; z < columns; ++z)
        for (int row = 0; row < rowCount; ++row)
        {
            auto& c = control (row, z);
            if (&c != source)
                continue;
            // Every reported change is written to this zone of the multi before the event is
            // relayed.
            c.writeToMulti (z);
            if (relayValueListRequest (c.events, events,
                                       [this, source] (const ControlEvent&) { enableColumn (source); }))
            {
                // listColumn records the row and listCellIndex the zone of the control that asked
                // for a value list.
                listColumn = row;
                listCellIndex = z;
            }
            return;
        }
}
