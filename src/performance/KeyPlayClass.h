#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The computer-keyboard player: while it has the keyboard focus, Shift with one of twelve
    letter keys plays the twelve semitones of one octave on the keyboard channel; other
    keys move the octave, change the velocity or silence every note. A one-line text
    shows what was done for 750 ms. Releasing a note key releases its note, Shift held
    or not; losing the focus releases every held note. Message thread only. */
class KeyPlayClass : public juce::Component, public juce::Timer
{
public:
    explicit KeyPlayClass (MidiCntrState* state);
    ~KeyPlayClass() override;

    bool keyPressed (const juce::KeyPress& key) override;
    /** Releases at most one note: that of the first note key (in table order) that is no
        longer down while its note is held. Returns whether it released one. */
    bool keyStateChanged (bool isKeyDown) override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void timerCallback() override;
    /** Keys released elsewhere never reach the player: losing the focus releases every held
        note (a note off each) and clears the marks. */
    void focusLost (FocusChangeType cause) override;

    /** Acts on a character of the key tables; false (and no action) for any other. */
    bool handleKey (int character);
    /** Plays the semitone (0-11) above the octave base, unless its note is held already. */
    void playNote (int semitone);

    static constexpr int displayMilliseconds = 750;

    int velocity = 100;
    int octaveBase = 36;
    juce::int8 heldNotes[128] = {};
    juce::String displayText;
    juce::Colour backgroundColour;
    juce::Colour textColour;

protected:
    /** Whether the key of this key code is down now; the framework's keyboard state. */
    virtual bool isKeyCodeDown (int keyCode) const;

private:
    void showText (const juce::String& text);
    void changeOctave (int step);
    void changeVelocity (int step);
    void allNotesOff();
    /** A note off for every note (everyNote) or every held one, clearing the marks. */
    void releaseNotes (bool everyNote);
    int keyboardChannel() const;

    MidiCntrState* state;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPlayClass)
};
