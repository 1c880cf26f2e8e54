#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class KeyPlayClass;
class MidiCntrState;

/** What a drag handle of the keyboard panel reports. */
using DragHandleCode = int;

namespace DragHandle
{
constexpr DragHandleCode pressed = 124;
constexpr DragHandleCode dragged = 125; // the position is stored with it
constexpr DragHandleCode released = 126;
} // namespace DragHandle

/** The footer of the main screen: the connection status text, the computer-keyboard
    player, and a drag handle for the keyboard panel. It has no background of its own
    (the main screen paints the strip behind it). A press, each drag step and the release
    store their DragHandleCode (and the mouse position) and post a change message. */
class AppFoot : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit AppFoot (MidiCntrState* state);
    ~AppFoot() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    /** The area the status text lives in: from the text x to the smaller of the width and
        text x + 800, over the footer's height. */
    juce::Rectangle<int> textArea() const;
    /** Repaints the status text's area only (nothing when it is empty). */
    void repaintText();

    KeyPlayClass& keyPlayer() const { return *player; }

    juce::String statusText;
    int textX = 10;
    int textY = 5;
    int textSize = 10;
    DragHandleCode dragCode = 0;
    juce::Point<int> dragPosition;

private:
    MidiCntrState* state;
    std::unique_ptr<KeyPlayClass> player;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppFoot)
};
