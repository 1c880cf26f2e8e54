/*
 * Turns Shift-modified computer-key presses into MIDI notes on the keyboard channel. keyPressed
 * filters the key code and shifts it, then handleKey passes it to playNote or to an octave,
 * velocity or all-off action. keyStateChanged and focusLost send the note offs. heldNotes marks
 * each sounding note: a held key does not retrigger its note, and release paths touch only marked
 * notes. Every action shows a status line that the timer clears.
 */
#include "performance/KeyPlayClass.h"

#include "link/MidiCntrState.h"
#include "widgets/WidgetPaint.h"

namespace
{
// The note keys, in the order of their semitones above the octave base.
constexpr char noteKeys[12] = {'z', 's', 'x', 'd', 'c', 'v', 'g', 'b', 'h', 'n', 'j', 'm'};

const char* const pitchNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

constexpr int velocityStep = 5;
constexpr int octaveStep = 12;
constexpr int numNotes = 128;
constexpr int atSign = 64;

// The keys that are used without doing anything.
bool isIgnoredKey (int keyCode)
{
    const int ignored[] = {juce::KeyPress::leftKey, juce::KeyPress::rightKey, juce::KeyPress::upKey,
                           juce::KeyPress::downKey, juce::KeyPress::F5Key,    juce::KeyPress::F6Key};
    for (auto code : ignored)
        if (keyCode == code)
            return true;
    return false;
}
} // namespace

KeyPlayClass::KeyPlayClass (MidiCntrState* stateIn) : state (stateIn)
{
    setWantsKeyboardFocus (true);
    setSize (10, 10);
}

KeyPlayClass::~KeyPlayClass()
{
    stopTimer();
}

bool KeyPlayClass::isKeyCodeDown (int keyCode) const
{
    return juce::KeyPress::isKeyCurrentlyDown (keyCode);
}

int KeyPlayClass::keyboardChannel() const
{
    return state != nullptr ? state->keyboardChannel : 1;
}

bool KeyPlayClass::keyPressed (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if (isIgnoredKey (code))
        return true;
    // Codes outside 0-255 are not characters in the tables and are passed on.
    if (code < 0 || code > 255)
        return false;
    if (! key.getModifiers().isShiftDown())
        return false; // a key without Shift plays nothing and is left to others
    // letter keys come as capitals: Shift+letter gives the lowercase letter of the
    // tables, Shift+Space the at sign
    return handleKey (code + 32);
}

bool KeyPlayClass::keyStateChanged (bool)
{
    for (int semitone = 0; semitone < 12; ++semitone)
    {
        const int lower = noteKeys[semitone];
        // Both cases are checked, since the upper-case code is the letter minus 32: 'z' is 122 and
        // 'Z' is 90.
        const int upper = lower - 32;
        if (isKeyCodeDown (upper) || isKeyCodeDown (lower))
            continue;
        const int note = octaveBase + semitone;
        if (note < 0 || note >= numNotes || heldNotes[note] == 0)
            continue;
        heldNotes[note] = 0;
        if (state != nullptr)
            state->sendNoteOff (keyboardChannel(), note);
        return true;
    }
    return false;
}

bool KeyPlayClass::handleKey (int character)
{
    for (int semitone = 0; semitone < 12; ++semitone)
        if (character == noteKeys[semitone])
        {
            playNote (semitone);
            return true;
        }

    struct Action
    {
        int character;
        void (KeyPlayClass::*run) (int);
        int argument;
    };
    // Each entry binds a character to a member function and its argument, so adding a key takes
    // one table row.
    static const Action actions[] = {
        {'o', &KeyPlayClass::changeOctave, -octaveStep},
        {'p', &KeyPlayClass::changeOctave, octaveStep},
        {'u', &KeyPlayClass::changeVelocity, -velocityStep},
        {'i', &KeyPlayClass::changeVelocity, velocityStep},
    };
    for (const auto& action : actions)
        if (character == action.character)
        {
            (this->*action.run) (action.argument);
            return true;
        }

    // Shift+Space arrives here as 32 + 32 = 64.
    if (character == atSign)
    {
        allNotesOff();
        return true;
    }
    return false;
}

void KeyPlayClass::changeOctave (int step)
{
    // Starting at 36, the base can go down to 0 and up to 120: at 108, 108 <= 114 allows 120, and
    // at 120 no further step is allowed. The label shows base / 12 - 2, so 36 reads Octave 1 and
    // 120 reads Octave 8.
    if (step < 0 ? octaveBase > 0 : octaveBase <= 114)
        octaveBase += step;
    showText ("Octave " + juce::String (octaveBase / 12 - 2));
}

void KeyPlayClass::changeVelocity (int step)
{
    // From the initial 100, steps of 5 reach 125 at the top (120 < 122 allows one more step) and 0
    // at the bottom (5 > 4 allows one more step).
    if (step < 0 ? velocity > 4 : velocity < 122)
        velocity += step;
    showText ("Note Velocity: " + juce::String (velocity));
}

void KeyPlayClass::allNotesOff()
{
    releaseNotes (true);
    showText ("All Notes OFF");
}

void KeyPlayClass::releaseNotes (bool everyNote)
{
    const int channel = keyboardChannel();
    for (int note = 0; note < numNotes; ++note)
    {
        // With everyNote set, all 128 notes get a note off, even notes never played here.
        if (! everyNote && heldNotes[note] == 0)
            continue;
        heldNotes[note] = 0;
        if (state != nullptr)
            state->sendNoteOff (channel, note);
    }
}

void KeyPlayClass::focusLost (FocusChangeType)
{
    releaseNotes (false);
}

void KeyPlayClass::playNote (int semitone)
{
    const int note = octaveBase + semitone;
    // at the top octave the last keys name notes above 127: nothing to play or mark
    if (note < 0 || note >= numNotes || heldNotes[note] == 1)
        return;
    heldNotes[note] = 1;
    const int channel = keyboardChannel();
    if (state != nullptr)
        state->sendNoteOn (channel, note, velocity);
    // The octave digit is note / 12 with no offset, so note 60 shows as C5, while the octave
    // message uses base / 12 - 2.
    showText ("Play Chn: " + juce::String (channel) + " Key: " + pitchNames[note % 12] + juce::String (note / 12) +
              " Vel: " + juce::String (velocity));
}

void KeyPlayClass::showText (const juce::String& text)
{
    displayText = text;
    repaint();
    // Restarting the timer keeps each new text up for a full 750 ms.
    startTimer (displayMilliseconds);
}

void KeyPlayClass::timerCallback()
{
    // The timer stops itself, so it fires once per showText.
    stopTimer();
    displayText.clear();
    repaint();
}

void KeyPlayClass::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (WidgetPaint::arial (12.0f));
    g.drawText (displayText, juce::Rectangle<int> (0, 0, 400, 20), juce::Justification::centredLeft, true);
}
