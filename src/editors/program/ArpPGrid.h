#pragma once

#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The list of the arpeggiator presets of the local arp bank: one 34-pixel row per non-empty
    slot with its four-digit number, its name and its type ("CLASSIC" or "STEP. SEQ: " and the
    step count). A press in the list selects a row and queues kind 7 with its slot number; a
    double click queues kind 13. Right of x 300 lies the scroll zone with its thumb; a held
    press above or below the thumb repeats one row every 200 ms. The list paints into a back
    buffer of its own size. Message thread only. */
class ArpPGrid : public juce::Component, public juce::Timer, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int chosenKind = 7;
    static constexpr int doubleClickKind = 13;
    static constexpr int listWidth = 330;
    static constexpr int listZone = 300;
    static constexpr int thumbWidth = 36, thumbHeight = 43;
    static constexpr int repeatMs = 200;

    ArpPGrid (MidiCntrState* state, int rowHeight);
    ~ArpPGrid() override;

    /** Lists every slot of the arp bank that holds an arpeggiator (a payload longer than 20
        bytes), in ascending order; back to the top, nothing selected. */
    void fillFromBank();

    /** A slot number as the rows show it: zero-padded to four digits. */
    static juce::String formatPresetId (int slot);
    /** The type text of a slot of the arp bank (see the row texts). */
    juce::String typeText (int slot) const;

    int rowsInView() const { return juce::jmax (1, getHeight() / rowHeight); }
    int maxFirstRow() const { return juce::jmax (0, presetIds.size() - rowsInView()); }
    bool thumbShown() const { return presetIds.size() > rowsInView(); }
    int thumbTop() const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override;
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState* state;
    juce::Array<int> presetIds;
    int selectedRow = -1;
    int selectedSlot = 1;
    int firstRow = 0;
    int scrollPosition = 0;
    const int rowHeight;
    bool draggingList = false;
    bool draggingThumb = false;
    bool repeatUp = false;
    ControlEventQueue events{*this};

private:
    void scrollTo (int position);
    void paintList (juce::Graphics&);

    juce::Image background, thumb, backBuffer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpPGrid)
};
