/*
 * A favourites slot that turns presses on itself or on its embedded display into one press code at
 * once. If the press is still held after holdMs, it also sends a held code. The owner reads
 * stateCode in its synchronous change callback, and a release only stops the timer and repaints.
 */
#include "widgets/FavBut.h"

namespace
{
constexpr int pressedCode = 501, heldCode = 504;
constexpr int displayPressCode = 507, displayReleaseCode = 506;
} // namespace

FavBut::FavBut() : lcd (0, 212, 103)
{
    // While embedded, the display reports every press as 507 whatever its position, and
    // changeListenerCallback treats 507 as a press of this button.
    lcd.embedded = true;
    lcd.setTopLeftPosition (1, 1);
    addAndMakeVisible (lcd);
    lcd.addChangeListener (this);
    setSize (214, 105);
}

FavBut::~FavBut()
{
    // Stopping the timer here keeps a pending hold from firing during destruction.
    stopTimer();
    lcd.removeChangeListener (this);
}

void FavBut::press()
{
    holding = true;
    startTimer (holdMs);
    stateCode = pressedCode;
    // Sent synchronously, so the owner reads 501 before the timer or a release can run.
    sendSynchronousChangeMessage();
}

void FavBut::released()
{
    holding = false;
    stopTimer();
    repaint();
}

void FavBut::setContent (int n, int category, const juce::String& name, const juce::String& text1, int layout,
                         const juce::String& text3)
{
    lcd.setVisible (n > 0);
    lcd.layout = layout;
    lcd.setContent (n, category, 0, name, text1, {}, text3);
}

void FavBut::mouseDown (const juce::MouseEvent&)
{
    press();
}

void FavBut::mouseUp (const juce::MouseEvent&)
{
    released();
}

void FavBut::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Only the embedded display's messages are handled; its 506 (release) ends the hold.
    if (source != &lcd)
        return;
    if (lcd.stateCode == displayPressCode)
        press();
    else if (lcd.stateCode == displayReleaseCode)
        released();
}

void FavBut::timerCallback()
{
    // The timer runs once, so each press sends at most one held code.
    stopTimer();
    stateCode = heldCode;
    sendSynchronousChangeMessage();
}

void FavBut::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (0xcc000000));
    g.drawRect (0, 0, 214, 105, 1);
}

void FavBut::paintOverChildren (juce::Graphics& g)
{
    if (holding)
    {
        g.setColour (juce::Colour (0x30ffffff));
        g.fillRect (getLocalBounds());
    }
    if (highlight)
    {
        g.setColour (juce::Colour (highlightColour));
        g.drawRect (getLocalBounds(), 2);
    }
}

void FavBut::resized()
{
}
