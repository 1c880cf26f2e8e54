/*
 * Plays one key of the keyboard panel through the shared MidiCntrState. Its note is keyIndex plus
 * 12 times the state's keyboard octave, sent on the keyboard channel, with a velocity taken from
 * the press's y. The held-by-mouse flag and touch mode live in the shared state, so while either
 * is set, moving onto another key starts that key's note and leaving a key ends its note. Every
 * note change starts a 40 ms timer, and its single callback repaints only if the drawn image no
 * longer matches sounding.
 */
#include "performance/PianoKey.h"

#include "link/MidiCntrState.h"
#include "skins/SkinImages.h"

PianoKey::PianoKey (MidiCntrState* s) : state (s)
{
}

PianoKey::~PianoKey()
{
    stopTimer();
}

void PianoKey::setKey (int index, bool black, int x, int y)
{
    keyIndex = index;
    kind = black ? 1 : 0;
    upImage = skinImage (black ? SkinId::pianoBlackUp : SkinId::pianoWhiteUp);
    downImage = skinImage (black ? SkinId::pianoBlackDown : SkinId::pianoWhiteDown);
    if (black)
        setBounds (x, y, blackWidth, blackHeight);
    else
        setBounds (x, y, whiteWidth, whiteHeight);
}

int PianoKey::velocityAt (bool black, int y)
{
    // Only a y past the playing area yields 0. Any other low value is raised to 5 by the final
    // jmax.
    if (y > lowestPlayingY)
        return 0;
    int v;
    // On a black key, velocity rises to 127 at y = 127 and then falls, so y = 200 gives 54. On a
    // white key it starts at y = 114, so y = 200 gives 86 and y = 300 gives 68.
    if (black)
        v = y <= 127 ? y : 254 - y;
    else if (y <= 114)
        v = 0;
    else
        v = y <= 241 ? y - 114 : 368 - y;
    return juce::jmax (5, v);
}

int PianoKey::note() const
{
    return keyIndex + 12 * state->keyboardOctave;
}

bool PianoKey::touchOrHeld() const
{
    return state->touchMode != 0 || state->keyHeldByMouse != 0;
}

void PianoKey::startNote (int y)
{
    // A key that is already sounding ignores further starts, so moving the pointer over it does
    // not retrigger the note.
    if (y > lowestPlayingY || sounding)
        return;
    velocity = velocityAt (kind == 1, y);
    state->sendNoteOn (state->keyboardChannel, note(), velocity);
    sounding = true;
    startTimer (repaintDelayMs);
}

void PianoKey::endNote()
{
    velocity = 0;
    state->sendNoteOff (state->keyboardChannel, note());
    sounding = false;
    startTimer (repaintDelayMs);
}

void PianoKey::mouseDown (const juce::MouseEvent& e)
{
    startNote (e.y);
    // Outside touch mode, a press sets the shared held flag, which lets neighbouring keys start
    // notes on mouseMove.
    if (state->touchMode == 0)
        state->keyHeldByMouse = 1;
}

void PianoKey::mouseMove (const juce::MouseEvent& e)
{
    if (touchOrHeld())
        startNote (e.y);
}

void PianoKey::mouseExit (const juce::MouseEvent&)
{
    if (touchOrHeld() && sounding)
        endNote();
}

void PianoKey::mouseUp (const juce::MouseEvent&)
{
    if (state->touchMode == 0)
        state->keyHeldByMouse = 0;
    if (sounding)
        endNote();
}

void PianoKey::timerCallback()
{
    // The timer acts as one-shot: it fires once per note change.
    stopTimer();
    if (sounding != drawnDown)
        repaint();
}

void PianoKey::paint (juce::Graphics& g)
{
    const auto& image = sounding ? downImage : upImage;
    g.drawImageAt (image, 0, 0);
    // drawnDown records what was last drawn, so timerCallback can skip repaints that would change
    // nothing.
    drawnDown = sounding;
}
