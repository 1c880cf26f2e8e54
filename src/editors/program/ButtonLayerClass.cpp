/*
 * Implements one editable layer row with five cells built from cellSpecs, each bound to the layer
 * through addrSub and listened to by the row. loadLayer binds the cells to a channel, sets their
 * values silently from the layer's bytes, shows Key Map 2 only when its flag bit is set, and
 * derives the row's name. changeListenerCallback relays each cell's queued events into the row's
 * own queue and keeps the key zone ordered on screen. paint draws the frame, the name box, the
 * shaded keyboard, the layer number and the Level caption.
 */
#include "editors/program/ButtonLayerClass.h"

#include "editors/program/keyStripPosition.h"
#include "link/MidiCntrState.h"
#include "skins/SkinImages.h"
#include "widgets/CellEventRelay.h"
#include "widgets/TavCont.h"
#include "widgets/WidgetPaint.h"

// clang-format off
const ProgramCellSpec ButtonLayerClass::cellSpecs[cellCount] = {
    // label            id   group  address          send range       start DT    x    y   w    h   style source                  byte mask
    { "Key Map 1",      0,   355,   2, 0, 10, 0, 10, 0,   0,   8191,  0,    2700, 246, 0,  150, 20, 53,   CellSource::signedWord, 142, 0 },
    { "Key Map 2",      1,   355,   2, 0, 10, 0, 7,  0,   0,   8191,  0,    2700, 246, 16, 150, 20, 53,   CellSource::signedWord, 138, 0 },
    { "Level",          76,  367,   2, 0, 11, 0, 1,  0,   -96, 24,    -96,  784,  422, 16, 50,  20, 0,    CellSource::signedByte, 208, 0 },
    { "Key Zone Low",   106, 367,   2, 0, 1,  0, 3,  0,   0,   127,   0,    777,  499, 16, 40,  20, 50,   CellSource::signedByte, 2,   0 },
    { "Key Zone High",  107, 367,   2, 0, 1,  0, 4,  0,   1,   127,   1,    777,  850, 16, 40,  20, 50,   CellSource::signedByte, 3,   0 },
};
// clang-format on

const juce::Rectangle<int> ButtonLayerClass::nameArea{66, 10, 170, 26};
const juce::Rectangle<int> ButtonLayerClass::keyboardArea{544, 20, 301, 14};

// addrSub is set here and again on each load, so a cell is addressed to this layer even before it
// is loaded.
ButtonLayerClass::ButtonLayerClass (MidiCntrState* s, int index) : state (s), layerIndex (index)
{
    setOpaque (true);
    keyStripImage = skinImage (SkinId::layerKeyStrip);
    nameBoxImage = skinImage (SkinId::layerNameBox);
    for (const auto& spec : cellSpecs)
    {
        auto* c = cells.add (new TavCont (state));
        addAndMakeVisible (c);
        applyCellSpec (*c, spec);
        c->addrSub = layerIndex;
        c->addChangeListener (this);
    }
}

ButtonLayerClass::~ButtonLayerClass()
{
    for (auto* c : cells)
        c->removeChangeListener (this);
}

// Bytes 0 and 128..255 are dropped rather than replaced, so a name can come out shorter than 20
// characters. For example, 19 blanks plus one zero byte gives 19 blanks, which is not the 20-blank
// case and is returned as is.
juce::String ButtonLayerClass::layerNameOf (const ImageBytes& layer, const juce::String& keyMapText)
{
    juce::String name;
    for (int i = 0; i < nameLength; ++i)
    {
        const int b = layer.u8 (nameFirstByte + i);
        if (b >= 1 && b <= 127)
            name += juce::String::charToString ((juce::juce_wchar)b);
    }
    if (name == namePlaceholder || name == juce::String::repeatedString (" ", nameLength))
        return keyMapText;
    return name;
}

void ButtonLayerClass::loadLayer (const juce::MemoryBlock& layerBytes, int channel)
{
    // The row is shown before its values are loaded.
    setVisible (true);
    const ImageBytes layer (layerBytes);
    for (auto* c : cells)
    {
        c->channel = channel;
        c->addrSub = layerIndex;
    }
    // Key Map 1 must be loaded here because its value is needed below for the name text.
    for (int i : {keyZoneLow, keyZoneHigh, keyMap1})
        cells[i]->setValueSilently (readCellSource (cellSpecs[i], layer));

    // The contains check keeps a short block from being read past byte 7. When the flag bit 0x20
    // is clear, Key Map 2 is hidden and keeps its old value.
    const bool secondMap = layer.contains (keyMap2FlagByte) && (layer.u8 (keyMap2FlagByte) & keyMap2FlagMask) != 0;
    if (secondMap)
        cells[keyMap2]->setValueSilently (readCellSource (cellSpecs[keyMap2], layer));
    cells[keyMap2]->setVisible (secondMap);
    cells[level]->setValueSilently (readCellSource (cellSpecs[level], layer));

    // With no state, the text is empty, so a placeholder name shows as nothing.
    const auto keyMapText =
        state != nullptr ? state->objectStore.getValueText (cellSpecs[keyMap1].displayType, cells[keyMap1]->value)
                         : juce::String();
    layerName = layerNameOf (layer, keyMapText);

    // Only the two areas painted from loaded data are redrawn, each clipped to the row.
    repaint (nameArea.getIntersection (getLocalBounds()));
    repaint (keyboardArea.getIntersection (getLocalBounds()));
}

void ButtonLayerClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
    g.setColour (juce::Colour (0xff4a4a5c));
    g.drawRect (0, 0, rowWidth, rowHeight, 1);
    // Together with the next line, this doubles the left edge to two pixels.
    g.drawLine (0.0f, 1.0f, 0.0f, 46.0f);
    g.drawLine (1.0f, 0.0f, 1.0f, 46.0f);

    WidgetPaint::drawImagePartCached (g, nameBoxImage, nameArea.getX(), nameArea.getY(), nameArea.getWidth(),
                                      nameArea.getHeight(), 0, 0, nameBoxImage.getWidth(), nameBoxImage.getHeight());
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    // The name starts 6 pixels inside the name box, at x 72 against the box's 66.
    g.drawText (layerName, juce::Rectangle<int> (72, 10, 170, 26), juce::Justification::centredLeft, true);

    // The keyboard, shaded outside the key zone.
    paintShadedKeyStrip (g, keyStripImage, keyboardArea, cells[keyZoneLow]->value, cells[keyZoneHigh]->value);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    g.drawText ("Layer " + juce::String (layerIndex + 1), juce::Rectangle<int> (10, 6, 100, 12),
                juce::Justification::centredLeft, true);

    const auto& levelCell = *cells[level];
    g.setColour (levelCell.nameColour);
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    const auto centre = levelCell.getBounds().getCentre();
    // The Level caption is drawn by the row, centred above the cell and 13 pixels over its top, in
    // the cell's own name colour.
    g.drawText (levelCell.name, juce::Rectangle<int> (centre.x - 100, levelCell.getY() - 13, 200, 12),
                juce::Justification (36), true);
}

void ButtonLayerClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A broadcaster that is not one of the cells gives -1 and is ignored.
    const int i = indexOfCell (cells, source);
    if (i < 0)
        return;
    // The relay calls this for the source cell's events, and it acts only for the two key-zone
    // cells.
    const auto valueChanged = [this, i] (const ControlEvent&)
    {
        if (i != keyZoneLow && i != keyZoneHigh)
            return;
        // The partner follows on screen only; the instrument keeps its own order.
        auto& low = *cells[keyZoneLow];
        auto& high = *cells[keyZoneHigh];
        // A tie changes nothing. If Low is dragged to 80 while High is 64, High is shown as 80; it
        // is set silently, so nothing is sent.
        if (low.value >= high.value)
        {
            if (i == keyZoneLow)
                high.setValueSilently (low.value);
            else
                low.setValueSilently (high.value);
        }
        repaint (keyboardArea.getIntersection (getLocalBounds()));
    };
    // When the relay returns true, listCellIndex records the cell the request came from.
    if (relayValueListRequest (cells[i]->events, events, valueChanged))
        listCellIndex = i;
}
