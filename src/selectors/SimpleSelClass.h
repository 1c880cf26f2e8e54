#pragma once

#include "widgets/ControlEventQueue.h"
#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class BigKnob;
class LCD_Comp;
class MidiCntrState;
class QelGrid;

/** The one design of the six simple object selectors (algorithms, key maps, intonation
    tables, shift and velocity patterns, songs): a list of the bank's used slots, a compact
    display for a typed slot number, a number keypad with Clear and Enter, two step buttons,
    a large knob that steps through the list, two filter buttons (one without caption that
    empties the list, "ALL"), EDIT (which does nothing) and OK.

    Every child sits on a 950 x 572 panel centred in the selector. The selector applies
    nothing: the list's words (kind 7 a row chosen, kind 14 a row selected by code) are
    relayed unchanged into `eventQueue`, OK queues kind 13 with every other field 0; the
    owner drains the queue after the selector's change message. Buttons are told apart by
    identity, since their ids repeat.

    Each member class gives its bank, list id, screen code, parking place and display
    position through a Member. Message thread only. */
class SimpleSelClass : public juce::Component,
                       public juce::ChangeListener,
                       public qelbutListener,
                       public juce::ChangeBroadcaster
{
public:
    /** What tells the six selectors apart. */
    struct Member
    {
        int bankType;   // ObjectTypeCode of the listed bank
        int listId;     // control id and group of the list's words
        int screenCode; // ScreenCode stored by showAt
        int parkX;      // x of the parking place (y -3000, 50 x 50)
        juce::Point<int> lcdBase;
    };

    static constexpr int panelWidth = 950;
    static constexpr int panelHeight = 572;
    static constexpr int parkY = -3000;
    static constexpr int parkSize = 50;
    /** y of the selector on the main screen, as open places it. */
    static constexpr int openTop = 152;

    // Indexes in keypadButtons.
    static constexpr int clearIndex = 9;
    static constexpr int enterIndex = 11;
    static constexpr int stepBackIndex = 12;
    static constexpr int stepForwardIndex = 13;
    // Ids of the filter buttons.
    static constexpr int emptyFilterId = 25;
    static constexpr int allFilterId = 200;

    ~SimpleSelClass() override;

    /** Makes a new list over the bank, filled with every used slot, the rows of objectId
        selected (each queues kind 14), the display cleared, both filter buttons unlit; then
        showAt (0, 152, width, height - 152). width and height are the main screen's. */
    void open (int channel, int objectId, int width, int height);
    /** Remembers the bounds, hides the selector and parks it off screen. */
    void close();
    /** Shows the selector in front of its always-on-top siblings, stores its screen code,
        centres the panel in width and places every child at its base rectangle. */
    void showAt (int x, int y, int width, int height);

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* button, int id) override;

    const Member member;
    MidiCntrState* const stateObject;

    std::unique_ptr<QelGrid> list;
    std::unique_ptr<LCD_Comp> lcd;
    std::unique_ptr<BigKnob> knob;
    std::unique_ptr<QelBut> editButton;
    std::unique_ptr<QelBut> okButton;
    /** "1" to "9", "Clear", "0", "Enter", step back, step forward. */
    juce::OwnedArray<QelBut> keypadButtons;
    /** The filter without caption, then "ALL"; made at the first opening. */
    juce::OwnedArray<QelBut> filterButtons;
    int litFilter = 0;
    bool shownFlag = false;
    int centringOffset = 0;
    juce::Rectangle<int> savedBounds;
    ControlEventQueue eventQueue{*this};

    /** The base rectangle of a child, relative to the panel's top-left corner. */
    static juce::Rectangle<int> listBase() { return {30, 132, 274, 476}; }
    static juce::Rectangle<int> knobBase() { return {654, 30, 120, 120}; }
    static juce::Rectangle<int> editBase() { return {36, 44, 60, 20}; }
    static juce::Rectangle<int> okBase() { return {820, 518, 60, 20}; }
    static juce::Rectangle<int> keypadBase (int index);
    static juce::Rectangle<int> filterBase (int index);

protected:
    SimpleSelClass (MidiCntrState* state, const Member& member);

private:
    void placeChildren();
    void chooseFilter (int index);
    QelBut* makeButton (const juce::String& caption, int id, float fontSize);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SimpleSelClass)
};
