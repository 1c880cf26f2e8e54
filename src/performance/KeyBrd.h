#pragma once

#include "widgets/QelBut.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class MidiCntrState;
class OctaveKeyClass;
class PianoKey;
class QelLabel;
class WheelCnt;
class i_Image;

/** The on-screen keyboard panel: 36 keys on the keyboard channel, an octave control, pitch
    and modulation wheels, a channel label that opens the channel menu and a touch-mode
    button. Its top strip is a drag handle; releasing a drag sends a change message with
    dragCode 126, and the owner docks the panel; a channel chosen on the menu sends one with
    dragCode noDragCode. Message thread only. */
class KeyBrd : public juce::Component,
               public juce::ChangeListener,
               public qelbutListener,
               public juce::ChangeBroadcaster
{
public:
    /** Builds the panel and all its children (the keyboard octave becomes 3). */
    explicit KeyBrd (MidiCntrState* state);
    ~KeyBrd() override;

    static constexpr int panelHeight = 460;
    static constexpr int keyCount = 36;
    static constexpr int noteLabelCount = 22;
    static constexpr int keyRowY = 61;
    static constexpr int dragHandleCode = 126;
    /** The code of a change message that reports no drag (a channel chosen on the menu). */
    static constexpr int noDragCode = 0;
    /** A panel whose top is at most this far down after a drag stays raised. */
    static constexpr int highestDockedTop = 449;
    static constexpr int dragZoneBottom = 45;

    void setOctave (int octave);
    /** Opens the channel menu at the channel label; a chosen item goes to channelChosen. */
    void showChannelMenu();
    /** Item c (1-16) of the channel menu was chosen: the channel is set, the instrument told
        and the label shows it; a change message (dragCode noDragCode) tells the owner. */
    void channelChosen (int channel);
    /** "Channel  " and the channel, as the label shows it. */
    static juce::String channelText (int channel);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void moved() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;

    int dragCode = 0;
    bool dragging = false;
    int dragStartY = 0;

    std::unique_ptr<i_Image> dragStrip;
    std::unique_ptr<i_Image> leftPanel;
    std::array<std::unique_ptr<PianoKey>, keyCount> keys;
    std::unique_ptr<OctaveKeyClass> octaveControl;
    std::unique_ptr<WheelCnt> pitchWheel;
    std::unique_ptr<WheelCnt> modWheel;
    std::array<std::unique_ptr<QelLabel>, noteLabelCount> noteLabels;
    std::unique_ptr<QelLabel> channelLabel;
    std::unique_ptr<QelBut> touchButton;

private:
    bool insideOctaveSpan (int x) const;

    MidiCntrState* state;
    std::unique_ptr<juce::LookAndFeel> menuLook;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyBrd)
};
