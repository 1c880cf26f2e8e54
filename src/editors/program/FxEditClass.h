#pragma once

#include "widgets/ControlEventQueue.h"
#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LCD_Comp;
class MidiCntrState;

/** The full-page frame (screen 1171) that the FX chain selector's EDIT opens: an LCD and an
    EXIT button, and the request that opened it (channel, FX slot, chain number), which
    nothing in the frame reads yet. The main screen builds it once, opens it over its other
    children and hides it off screen when EXIT asks it to close. EXIT is the frame's only way
    back, so it is kept inside the frame at every size. Message thread only. */
class FxEditClass : public juce::Component,
                    public juce::ChangeListener,
                    public qelbutListener,
                    public juce::ChangeBroadcaster
{
public:
    static constexpr int screenCode = 1171;
    static constexpr int exitKind = 13;
    static constexpr int exitButtonId = 0;
    /** EXIT's box and its distance from the frame's right and bottom edges. */
    static constexpr int exitWidth = 60, exitHeight = 36, exitRightInset = 70, exitBottomInset = 49;
    static constexpr int topBarHeight = 64;

    explicit FxEditClass (MidiCntrState* state);
    ~FxEditClass() override;

    /** Keeps the request, brings the frame in front of its siblings, makes 1171 the current
        screen (the screen shown before it becomes the previous one) and covers the main screen
        below its top bar (width x height - 64). Opening the frame while it is the current
        screen replaces the request and keeps the previous screen. */
    void open (int channel, int slot, int chainNumber, int mainWidth, int mainHeight);
    /** Hides the frame off screen at (-3200, -3000, 50, 50). */
    void close();

    LCD_Comp& display() { return *lcd; }
    QelBut& exitButton() { return *exitBut; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void buttonClicked (QelBut* source, int buttonId) override;

    MidiCntrState* state;
    int channel = 0;
    int slot = 0; // 0 insert, 3 Aux 1, 6 Aux 2
    int chainNumber = 0;
    bool isOpen = false;
    ControlEventQueue events{*this};
    /** The frame's items and the current one; EXIT is its only item. */
    juce::Array<QelBut*> items;
    int currentItem = 0;

private:
    std::unique_ptr<LCD_Comp> lcd;
    std::unique_ptr<QelBut> exitBut;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxEditClass)
};
