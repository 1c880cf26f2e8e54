/*
 * Builds the "Program FX" strip's cells from cellSpecs, loads them from a copy of the channel's
 * program image, and keeps each aux send's range and value text in step with its type bit. The
 * type cells and the three main/secondary output switches stay hidden, and the type cells are
 * placed off the page, but all of them load like the rest. A send's range follows its type both on
 * load and when a type cell reports a change. Value-list requests are moved into the page's queue,
 * with the asking cell's index kept in listCellIndex.
 */
#include "editors/program/ProgComm_FXCont.h"

#include "editors/program/ProgramImageCopy.h"
#include "link/MidiCntrState.h"
#include "widgets/CellEventRelay.h"
#include "widgets/TavCont.h"

// clang-format off
const ProgramCellSpec ProgComm_FXCont::cellSpecs[cellCount] = {
    // label                      id   group address         send range      start DT    x      y   w    h   style source                     byte mask
    { "Insert FX",                84,  122,  1, 0, 5, 0, 1,  0,   0, 8192,   0,    2200, 60,    30, 160, 38, 54,   CellSource::signedWord,   109, 0 },
    { "Send",                     86,  122,  1, 0, 5, 0, 2,  1,   0, 120,    0,    119,  310,   10, 60,  80, 3,    CellSource::lowSevenBits, 111, 0 },
    { "Send",                     87,  122,  1, 0, 5, 0, 3,  1,   0, 120,    0,    119,  620,   10, 60,  80, 3,    CellSource::lowSevenBits, 112, 0 },
    { "Mod:",                     90,  122,  1, 0, 5, 0, 6,  0,   0, 1000,   0,    381,  375,   50, 160, 38, 0,    CellSource::unsignedByte, 115, 0 },
    // The second "Mod:" value and the Aux 2 chain have no address of their own: the chain
    // reaches the instrument through the FX chain choice.
    { "Mod:",                     91,  122,  0, 0, 0, 0, 0,  0,   0, 1000,   0,    381,  685,   50, 160, 38, 0,    CellSource::unsignedByte, 116, 0 },
    { "Aux 1",                    96,  122,  1, 0, 5, 1, 1,  0,   0, 8192,   0,    2200, 375,   10, 160, 38, 54,   CellSource::signedWord,   121, 0 },
    { "Aux 2",                    108, 122,  0, 0, 0, 0, 0,  0,   0, 8192,   0,    2200, 685,   10, 160, 38, 54,   CellSource::signedWord,   133, 0 },
    { "Type",                     176, 122,  1, 0, 5, 0, 0,  2,   0, 1,      0,    126,  -1000, 50, 40,  38, 50,   CellSource::bit,          typeByte, 0x02 },
    { "Type",                     177, 122,  1, 0, 5, 0, 0,  3,   0, 1,      0,    126,  -1000, 50, 40,  38, 50,   CellSource::bit,          typeByte, 0x04 },
    { "Insert Output Main/Sec.",  83,  122,  1, 0, 5, 0, 0,  0,   0, 1,      0,    121,  230,   50, 34,  11, 51,   CellSource::bit,          typeByte, 0x01 },
    { "Aux 1 Output Main/Sec.",   95,  122,  1, 0, 5, 1, 0,  0,   0, 1,      0,    121,  545,   30, 34,  11, 51,   CellSource::bit,          120, 0x01 },
    { "Aux 2 Output Main/Sec.",   107, 122,  1, 0, 5, 2, 0,  0,   0, 1,      0,    121,  855,   30, 34,  11, 51,   CellSource::bit,          132, 0x01 },
    { "Aux 1 Output Pre/Post",    186, 122,  1, 0, 5, 0, 2,  2,   0, 1,      0,    120,  545,   30, 34,  11, 52,   CellSource::bit,          111, 0x80 },
    { "Aux 2 Output Pre/Post",    187, 122,  1, 0, 5, 0, 3,  2,   0, 1,      0,    120,  855,   30, 34,  11, 52,   CellSource::bit,          112, 0x80 },
};
// clang-format on

namespace
{
// Each row pairs a chain cell's control id from the table (insert, Aux 1, Aux 2) with the chain
// selector slot it opens.
constexpr int chainSlots[][2] = {{84, 0}, {96, 3}, {108, 6}};

bool isChainCell (int cell)
{
    using F = ProgComm_FXCont;
    return cell == F::insertChain || cell == F::aux1Chain || cell == F::aux2Chain;
}

// By enum order this covers type1, type2, insertOutput, aux1Output and aux2Output. The two
// pre/post switches come after aux2Output, so they stay visible.
bool isHiddenCell (int cell)
{
    return cell >= ProgComm_FXCont::type1 && cell <= ProgComm_FXCont::aux2Output;
}

// This is only called with type1 or type2, and any cell other than type1 maps to send2.
int sendCellOfType (int typeCell)
{
    return typeCell == ProgComm_FXCont::type1 ? ProgComm_FXCont::send1 : ProgComm_FXCont::send2;
}
} // namespace

ProgComm_FXCont::ProgComm_FXCont (MidiCntrState* s) : state (s)
{
    for (int i = 0; i < cellCount; ++i)
    {
        auto* c = cells.add (new TavCont (state));
        c->hideName = false;
        applyCellSpec (*c, cellSpecs[i]);
        // Chain cells show the chain name in white and centred (JUCE justification 36).
        if (isChainCell (i))
        {
            c->valueColour = juce::Colour (0xffffffff);
            c->valueJustification = juce::Justification (36);
        }
        addAndMakeVisible (c);
        c->addChangeListener (this);
    }
    // Cells are hidden only after the first loop, so every cell has already been added and
    // listened to, whatever its visibility.
    for (int i = 0; i < cellCount; ++i)
        if (isHiddenCell (i))
            cells[i]->setVisible (false);
}

ProgComm_FXCont::~ProgComm_FXCont()
{
    for (auto* c : cells)
        c->removeChangeListener (this);
}

// Example: 96 gives 3, the Aux 1 chain slot. A control id not found in chainSlots gives -1.
int ProgComm_FXCont::chainSlotForControl (int controlId)
{
    for (auto& row : chainSlots)
        if (row[0] == controlId)
            return row[1];
    return -1;
}

void ProgComm_FXCont::configureSend (int sendCell, int sendType)
{
    auto& c = *cells[sendCell];
    // Example: type 1 gives value text 782 and range 100. Type 0, or any other value, gives 119
    // and 120.
    const bool percent = sendType == 1;
    c.valueTextId = percent ? 782 : 119;
    c.setRange (percent ? 100 : 120);
    // The level is read from a fresh copy of the program after the range has changed. lowSevenBits
    // drops the pre/post bit 0x80, which shares the same byte.
    const auto copy = copyChannelProgramImage (state, channel);
    c.repaint();
    c.setValueSilently (readCellSource (cellSpecs[sendCell], ImageBytes (copy)));
}

void ProgComm_FXCont::loadChannel (int newChannel)
{
    channel = newChannel;
    const auto copy = copyChannelProgramImage (state, channel);
    const ImageBytes image (copy);
    for (int i = 0; i < cellCount; ++i)
    {
        cells[i]->channel = channel;
        // The send cells are skipped here because configureSend loads them once it has set their
        // range.
        if (i != send1 && i != send2)
            cells[i]->setValueSilently (readCellSource (cellSpecs[i], image));
    }
    // Each send's type is read straight from the image, not from the type cells, so the order of
    // the loop above does not affect it.
    configureSend (send1, readCellSource (cellSpecs[type1], image));
    configureSend (send2, readCellSource (cellSpecs[type2], image));
}

void ProgComm_FXCont::paint (juce::Graphics& g)
{
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, pageWidth, pageHeight, juce::Colour (0xff202328), true);
    else
        g.fillAll (juce::Colour (0xff202328));

    g.setColour (juce::Colour (0xffdddddd));
    // scale is a float on this page, so the heading font scales without a cast.
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    g.drawText ("Program FX", juce::Rectangle<int> (42, 12, 100, 12), juce::Justification::centredLeft, true);
}

void ProgComm_FXCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Any broadcaster that is not one of this page's cells gives -1 and is ignored.
    const int i = indexOfCell (cells, source);
    if (i < 0)
        return;
    auto& c = *cells[i];
    // This callback is handed to relayValueListRequest. When it runs for a type cell, the matching
    // send cell is reconfigured from that type's new value.
    const auto valueChanged = [this, i, &c] (const ControlEvent&)
    {
        if (i == type1 || i == type2)
            configureSend (sendCellOfType (i), c.value);
    };
    // This is true when a value-list request was moved into the page's queue, and the asking
    // cell's index is then kept for the editor.
    if (relayValueListRequest (c.events, events, valueChanged))
        listCellIndex = i;
}
