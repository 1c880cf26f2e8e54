/*
 * Implements an effect edit frame holding an LCD and an EXIT button, the current item in items.
 * open records the channel, slot and chain, raises the frame, switches the state's screen code and
 * fills the main area below the top bar. close hides the frame and parks it off screen. The EXIT
 * press is posted to the frame's queue as an exit event.
 */
#include "editors/program/FxEditClass.h"

#include "link/MidiCntrState.h"
#include "widgets/LCD_Comp.h"

FxEditClass::FxEditClass (MidiCntrState* s) : state (s)
{
    lcd = std::make_unique<LCD_Comp> (-1, 212, 104);
    lcd->setContent (0, 0, 0, {}, {}, {}, {});
    addAndMakeVisible (*lcd);
    lcd->setTopLeftPosition (0, 0);

    exitBut = std::make_unique<QelBut> ("EXIT", exitButtonId, 7, false, 20, 12.0f);
    addChildComponent (*exitBut);
    exitBut->addListener (this);
    exitBut->setLayoutBounds (0, 0, 60, 20);
    exitBut->setVisible (true);
    items.add (exitBut.get());
}

FxEditClass::~FxEditClass()
{
    exitBut->removeListener (this);
}

void FxEditClass::open (int newChannel, int newSlot, int newChain, int mainWidth, int mainHeight)
{
    channel = newChannel;
    slot = newSlot;
    chainNumber = newChain;
    // setAlwaysOnTop acts only when the flag changes, so clearing it and setting it again
    // re-applies the flag even if it was already on.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    isOpen = true;
    // Opened again while on show, the frame keeps the screen it returns to.
    if (state != nullptr && state->screenCode != screenCode)
    {
        state->previousScreenCode = state->screenCode;
        state->screenCode = screenCode;
    }
    setVisible (true);
    setBounds (0, topBarHeight, mainWidth, mainHeight - topBarHeight);
}

void FxEditClass::close()
{
    isOpen = false;
    setVisible (false);
    // Besides hiding, the frame is moved far off screen at 50 x 50.
    setBounds (-3200, -3000, 50, 50);
}

void FxEditClass::paint (juce::Graphics& g)
{
    // A closed frame paints nothing.
    if (! isOpen)
        return;
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), juce::Colour (0xff2a2a2a), false);
    else
        g.fillAll (juce::Colour (0xff2a2a2a));
}

void FxEditClass::resized()
{
    // The current item sits at the bottom right of the frame's own area.
    if (auto* item = items[currentItem])
        item->setLayoutBounds (getWidth() - exitRightInset, getHeight() - exitBottomInset, exitWidth, exitHeight);
}

void FxEditClass::buttonClicked (QelBut* source, int)
{
    // Clicks from anything but the current item are ignored. The exit event carries zeros for all
    // its other fields.
    if (source == nullptr || source != items[currentItem])
        return;
    events.post (ControlEvent::pack (exitKind, 0, 0, 0, 0));
}
