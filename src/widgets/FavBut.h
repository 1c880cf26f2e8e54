#pragma once

#include "widgets/LCD_Comp.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** One slot of the favourites panel: a framed button holding an object display. A press
    reports `stateCode` 501 at once; a press held for 1000 ms reports 504 as well. */
class FavBut : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    FavBut();
    ~FavBut() override;

    /** The same as a press on the button. */
    void press();

    /** Fills the display: shown for number > 0, hidden otherwise. */
    void setContent (int number, int category, const juce::String& name, const juce::String& text1, int layout,
                     const juce::String& text3);

    static constexpr int holdMs = 1000;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    /** The pressed look while held and the highlight frame, over the display. */
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void timerCallback() override;

    LCD_Comp lcd;
    int number = 0;
    int kind = 0;
    bool holding = false;
    int stateCode = 0;
    /** A frame in the highlight colour; set and cleared by the owner, who repaints. */
    bool highlight = false;
    static constexpr juce::uint32 highlightColour = 0xffecb613;

private:
    void released();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FavBut)
};
