/*
 * Implements a small read-only layer row whose four cells carry no address. Every cell is added
 * hidden except Level, and the hidden cells only hold the key map and key zone values that paint
 * uses. loadLayer fills all four cells from a layer's bytes, at the same offsets as the large row,
 * and reuses its name rule. A press anywhere on the row and each batch of Level cell events both
 * come out as the row's plain change message, so listeners cannot tell them apart.
 */
#include "editors/program/ButtonLayerSm.h"

#include "editors/program/ButtonLayerClass.h"
#include "editors/program/keyStripPosition.h"
#include "link/MidiCntrState.h"
#include "skins/SkinImages.h"
#include "widgets/TavCont.h"

// clang-format off
const ProgramCellSpec ButtonLayerSm::cellSpecs[cellCount] = {
    // label            id   group address         send range       start DT    x      y  w    h   style source                  byte mask
    { "Key Map 1",      0,   0,    0, 0, 0, 0, 0,  0,   0,   5120,  0,    2700, -1000, 0, 150, 20, 53,   CellSource::signedWord, 142, 0 },
    { "",               76,  0,    0, 0, 0, 0, 0,  0,   -96, 24,    -96,  784,  186,   6, 50,  20, 0,    CellSource::signedByte, 208, 0 },
    { "Key Zone Low",   106, 0,    0, 0, 0, 0, 0,  0,   0,   127,   0,    777,  -1100, 6, 40,  20, 50,   CellSource::signedByte, 2,   0 },
    { "Key Zone High",  107, 0,    0, 0, 0, 0, 0,  0,   1,   127,   1,    777,  -1200, 6, 40,  20, 50,   CellSource::signedByte, 3,   0 },
};
// clang-format on

const juce::Rectangle<int> ButtonLayerSm::nameArea{26, 6, 150, 20};
const juce::Rectangle<int> ButtonLayerSm::keyboardArea{242, 10, 301, 14};

ButtonLayerSm::ButtonLayerSm (MidiCntrState* s, int index) : state (s), layerIndex (index)
{
    setOpaque (true);
    keyStripImage = skinImage (SkinId::layerKeyStrip);
    nameBoxImage = skinImage (SkinId::layerNameBox);
    for (int i = 0; i < cellCount; ++i)
    {
        auto* c = cells.add (new TavCont (state));
        // addChildComponent leaves each cell hidden; only Level is shown below.
        addChildComponent (c);
        applyCellSpec (*c, cellSpecs[i]);
    }
    // Level is the only cell that is listened to, because the other cells never take input.
    cells[level]->addChangeListener (this);
    cells[level]->setVisible (true);
    // The row is read-only: its Level cell only shows the level, and a press on it, as
    // anywhere on the row, selects the row; the wheel changes nothing here.
    cells[level]->setInterceptsMouseClicks (false, false);
}

ButtonLayerSm::~ButtonLayerSm()
{
    cells[level]->removeChangeListener (this);
}

// No channel or layer is bound here, since the cells carry no address to send to.
void ButtonLayerSm::loadLayer (const juce::MemoryBlock& layerBytes)
{
    const ImageBytes layer (layerBytes);
    for (int i = 0; i < cellCount; ++i)
        cells[i]->setValueSilently (readCellSource (cellSpecs[i], layer));
    const auto keyMapText =
        state != nullptr ? state->objectStore.getValueText (cellSpecs[keyMap1].displayType, cells[keyMap1]->value)
                         : juce::String();
    layerName = ButtonLayerClass::layerNameOf (layer, keyMapText);
    // The row is shown only after all four values and the name are in place.
    setVisible (true);
    // Unlike the large row, these repaints are not clipped to the local bounds.
    repaint (nameArea);
    repaint (keyboardArea);
}

// With Level passing clicks through, every press on the row arrives here and selects it.
void ButtonLayerSm::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void ButtonLayerSm::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff070e12));
    g.setColour (juce::Colour (0xff4a4a5c));
    g.drawRect (0, 0, rowWidth, rowHeight, 1);
    g.drawLine (0.0f, 1.0f, 0.0f, 32.0f);
    g.drawLine (1.0f, 0.0f, 1.0f, 32.0f);

    g.drawImage (nameBoxImage, nameArea.toFloat());
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    g.drawText (layerName, juce::Rectangle<int> (32, 6, 150, 20), juce::Justification::centredLeft, true);

    paintShadedKeyStrip (g, keyStripImage, keyboardArea, cells[keyZoneLow]->value, cells[keyZoneHigh]->value);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    // The number is one-based, so layer index 0 shows as "1.".
    g.drawText (juce::String (layerIndex + 1) + ".", juce::Rectangle<int> (8, 6, 100, 20),
                juce::Justification::centredLeft, true);
}

void ButtonLayerSm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto& levelCell = *cells[level];
    if (source != &levelCell)
        return;
    // The Level cell's queued events are counted and then discarded, and only a change message
    // goes out for each one. JUCE merges change messages sent before the callback runs, so a batch
    // usually reaches listeners as a single callback.
    const int words = levelCell.events.size();
    levelCell.events.clear();
    for (int i = 0; i < words; ++i)
        sendChangeMessage();
}
