#pragma once

#include "editors/program/ProgramCellSpec.h"
#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** One layer row of the layered program editor (898 x 46): "Layer n", the layer's name, its
    key maps, its level and its key zone on a keyboard strip. The five cells are bound to the
    layer's parameter addresses and send the user's changes themselves; the row passes their
    value-list requests (kind 19) on to its panel through its own queue. Message thread only. */
class ButtonLayerClass : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Cell
    {
        keyMap1,
        keyMap2,
        level,
        keyZoneLow,
        keyZoneHigh,
        cellCount
    };

    static constexpr int rowWidth = 898;
    static constexpr int rowHeight = 46;
    /** The layer name's placeholder, replaced on screen by the Key Map 1 name. */
    static constexpr const char* namePlaceholder = "LayerNameHere0123456";
    static constexpr int nameFirstByte = 290;
    static constexpr int nameLength = 20;
    static constexpr int keyMap2FlagByte = 7;
    static constexpr int keyMap2FlagMask = 0x20;
    static const juce::Rectangle<int> nameArea;
    static const juce::Rectangle<int> keyboardArea;

    /** The cells: caption, id, group, layer address (addrSub filled in on load), range,
        display type, bounds, style and the place of the value in the layer's bytes. */
    static const ProgramCellSpec cellSpecs[cellCount];

    ButtonLayerClass (MidiCntrState* state, int layerIndex);
    ~ButtonLayerClass() override;

    /** Shows the row and loads it from a layer's bytes for the channel: binds the cells to
        the channel and layer, sets their values silently, shows Key Map 2 when its flag is
        set and takes the name (or the Key Map 1 name for a placeholder name). */
    void loadLayer (const juce::MemoryBlock& layerBytes, int channel);

    /** The name bytes as text (bytes 1..127, others skipped); the Key Map 1 text stands
        for the placeholder and for a name of 20 blanks. */
    static juce::String layerNameOf (const ImageBytes& layer, const juce::String& keyMapText);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    TavCont& cell (int index) { return *cells[index]; }

    MidiCntrState* state;
    int layerIndex;
    juce::String layerName;
    juce::OwnedArray<TavCont> cells;
    int listCellIndex = 0;
    ControlEventQueue events{*this};

private:
    juce::Image keyStripImage, nameBoxImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLayerClass)
};
