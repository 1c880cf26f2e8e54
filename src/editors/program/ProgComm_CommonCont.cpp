/*
 * Builds the "Common" strip's cells from the cellSpecs table, loads their values from a copy of
 * the channel's program image, and shows or hides the cells that depend on mono mode. Construction
 * applies each table row to a new cell. loadChannel then binds every cell to a channel and sets
 * its value without sending it. updateMonoCells runs after each load and after the user changes
 * Monophonic or Portamento. A value-list request from a cell is moved into the page's own queue,
 * and the asking cell's index is kept in listCellIndex for the editor to read.
 */
#include "editors/program/ProgComm_CommonCont.h"

#include "editors/program/ProgramImageCopy.h"
#include "link/MidiCntrState.h"
#include "widgets/CellEventRelay.h"
#include "widgets/TavCont.h"

// clang-format off
const ProgramCellSpec ProgComm_CommonCont::cellSpecs[cellCount] = {
    // label                  id   group address          send range        start DT    x     y   w    h   style source                   byte mask
    { "Pitch Bend Range Up",  37,  122,  1, 0, 1, 0, 3,   0,   -123, 123,   0,    104,  810,  27, 60,  20, 0,    CellSource::signedByte,  62, 0 },
    { "Pitch Bend Range Dn",  53,  122,  1, 0, 1, 0, 19,  6,   -123, 123,   0,    104,  810,  72, 60,  20, 0,    CellSource::negatedByte, 78, 0 },
    { "Rate",                 38,  110,  1, 0, 1, 0, 4,   0,   0,    127,   0,    103,  664,  55, 90,  20, 0,    CellSource::unsignedByte, 63, 0 },
    { "Out Gain",             55,  122,  1, 0, 1, 0, 20,  0,   -96,  24,    0,    784,  310,  10, 60,  80, 3,    CellSource::signedByte,  80, 0 },
    { "Out Pan Mode",         57,  122,  1, 0, 1, 0, 21,  0,   0,    1,     0,    106,  470,  27, 60,  20, 0,    CellSource::unsignedByte, 82, 0 },
    { "Out Pan",              58,  122,  1, 0, 1, 0, 22,  0,   -64,  64,    0,    107,  390,  10, 60,  80, 3,    CellSource::signedByte,  83, 0 },
    { "Globals",              100, 100,  1, 0, 1, 0, 2,   3,   0,    1,     0,    778,  -230, 41, 70,  34, 101,  CellSource::bit,         flagsByte, 0x04 },
    { "Monophonic",           102, 110,  1, 0, 1, 0, 24,  1,   0,    1,     0,    778,  564,  7,  100, 20, 1,    CellSource::bit,         flagsByte, 0x01 },
    { "Legato Play",          103, 110,  1, 0, 1, 0, 27,  5,   0,    1,     0,    778,  664,  7,  100, 20, 1,    CellSource::bit,         flagsByte, 0x10 },
    { "Portamento",           104, 110,  1, 0, 1, 0, 25,  2,   0,    1,     0,    778,  564,  55, 100, 20, 1,    CellSource::bit,         flagsByte, 0x02 },
    { "Attack",               105, 110,  1, 0, 1, 0, 26,  4,   0,    1,     0,    778,  564,  76, 63,  20, 1,    CellSource::bit,         flagsByte, 0x08 },
    { "Drum Remap",           40,  110,  1, 0, 1, 0, 6,   0,   0,    2,     0,    109,  470,  72, 60,  20, 0,    CellSource::unsignedByte, 65, 0 },
    { "Song",                 8,   122,  1, 0, 0, 0, 2,   0,   1,    8191,  1,    2300, 570,  10, 170, 38, 54,   CellSource::signedWord,  32, 0 },
    // The program keeps no bit of its own for the sample crossfade: the cell shows the
    // attack bit and sends at its own address.
    { "Mono Sample Xfade",    103, 110,  1, 0, 1, 0, 28,  5,   0,    1,     0,    778,  564,  31, 140, 20, 1,    CellSource::bit,         flagsByte, 0x08 },
};
// clang-format on

namespace
{
// These four cells have their captions drawn by the page's paint, centred above the cell, instead
// of drawing their own names.
bool captionPaintedByPage (int cell)
{
    using C = ProgComm_CommonCont;
    return cell == C::pitchBendUp || cell == C::pitchBendDown || cell == C::outPanMode || cell == C::drumRemap;
}

// A cell hides its own name when the page paints the caption for it. Rate's caption is hidden too,
// but nothing is painted in its place.
bool captionHidden (int cell)
{
    return captionPaintedByPage (cell) || cell == ProgComm_CommonCont::rate;
}
} // namespace

// Each table row gives one TavCont, in Cell enum order, so an index into cells is also an index
// into cellSpecs.
ProgComm_CommonCont::ProgComm_CommonCont (MidiCntrState* s) : state (s)
{
    for (int i = 0; i < cellCount; ++i)
    {
        auto* c = cells.add (new TavCont (state));
        c->hideName = captionHidden (i);
        applyCellSpec (*c, cellSpecs[i]);
        addChildComponent (c);
        c->addChangeListener (this);
        // "Song" is kept off the page; "Globals" lies outside it.
        c->setVisible (i != song);
    }
    // Song shows its value in white and centred (JUCE justification 36).
    cells[song]->valueColour = juce::Colour (0xffffffff);
    cells[song]->valueJustification = juce::Justification (36);
}

// The OwnedArray deletes the cells after this body runs, so the page detaches from each cell
// first.
ProgComm_CommonCont::~ProgComm_CommonCont()
{
    for (auto* c : cells)
        c->removeChangeListener (this);
}

void ProgComm_CommonCont::loadChannel (int newChannel)
{
    channel = newChannel;
    // One copy of the image serves every cell, so all the values come from the same state of the
    // program.
    const auto copy = copyChannelProgramImage (state, channel);
    const ImageBytes image (copy);
    for (int i = 0; i < cellCount; ++i)
    {
        cells[i]->channel = channel;
        // Silent: loading shows the program's values without sending them back to the instrument.
        cells[i]->setValueSilently (readCellSource (cellSpecs[i], image));
    }
    // This runs last because the cells' visibility depends on the Monophonic and Portamento values
    // just read.
    updateMonoCells();
}

void ProgComm_CommonCont::updateMonoCells()
{
    // Example: Monophonic 1 and Portamento 0 show Portamento, Legato Play and Mono Sample Xfade,
    // and hide Rate and Attack. Monophonic 0 hides all five.
    const bool mono = cells[monophonic]->value == 1;
    const bool glide = mono && cells[portamento]->value == 1;
    for (int i : {portamento, legatoPlay, monoSampleXfade})
        cells[i]->setVisible (mono);
    for (int i : {rate, attack})
        cells[i]->setVisible (glide);
}

void ProgComm_CommonCont::paint (juce::Graphics& g)
{
    // With no state or no look object, the page falls back to a flat fill of the same colour.
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, pageWidth, pageHeight, juce::Colour (0xff202328), true);
    else
        g.fillAll (juce::Colour (0xff202328));

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * (float)scale, juce::Font::bold));
    g.drawText ("Common", juce::Rectangle<int> (32, 12, 100, 12), juce::Justification::centredLeft, true);

    // Every caption the page paints takes the colour and font height of the first cell, multiplied
    // by scale.
    const auto& first = *cells[0];
    g.setColour (first.nameColour);
    g.setFont (juce::Font ("Arial", first.nameFontHeight * (float)scale, juce::Font::plain));
    for (int i = 0; i < cellCount; ++i)
    {
        if (! captionPaintedByPage (i))
            continue;
        const auto& c = *cells[i];
        const auto centre = c.getBounds().getCentre();
        // The caption goes in a 200-pixel box centred on the cell and 16 pixels above its top, so
        // it sits over the value.
        g.drawText (c.name, juce::Rectangle<int> (centre.x - 100, c.getY() - 16, 200, 12), juce::Justification (36),
                    true);
    }
}

void ProgComm_CommonCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Any broadcaster that is not one of this page's cells gives -1 and is ignored.
    const int i = indexOfCell (cells, source);
    // If relayValueListRequest reports that it moved a value-list request from the cell's queue
    // into the page's, listCellIndex records the asking cell for the editor. Otherwise only a
    // change of Monophonic or Portamento needs work here, and it re-runs updateMonoCells.
    if (i < 0)
        return;
    // a changed cell has already stored and sent its value
    if (relayValueListRequest (cells[i]->events, events))
        listCellIndex = i;
    else if (i == monophonic || i == portamento)
        updateMonoCells();
}
