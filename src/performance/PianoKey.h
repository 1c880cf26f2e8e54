#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** One key of the keyboard panel: a press plays its note on the keyboard channel with a
    velocity from where the key was pressed, a release (or, in touch mode or while a key is
    held, leaving the key) ends it. The key repaints from a 40 ms timer, only when what it
    shows is stale. */
class PianoKey : public juce::Component, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    explicit PianoKey (MidiCntrState* state);
    ~PianoKey() override;

    /** Sets index and kind, loads the kind's images and sets the key's bounds. */
    void setKey (int index, bool black, int x, int y);

    /** The velocity (at least 5) a press at this y plays, or 0 when no note starts there. */
    static int velocityAt (bool black, int y);

    static constexpr int whiteWidth = 60, whiteHeight = 390, blackWidth = 39, blackHeight = 237;
    static constexpr int repaintDelayMs = 40;
    static constexpr int lowestPlayingY = 370;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void timerCallback() override;

    int kind = 0; // 0 white, 1 black
    int keyIndex = 0;
    int velocity = 0;
    bool sounding = false;
    bool drawnDown = false;

private:
    void startNote (int y);
    void endNote();
    int note() const;
    bool touchOrHeld() const;

    MidiCntrState* state;
    juce::Image upImage, downImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoKey)
};
