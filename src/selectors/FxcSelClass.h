#pragma once

#include "widgets/ControlEventQueue.h"
#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class BigKnob;
class LCD_Comp;
class MidiCntrState;
class ObjFXChainClass;
class QelGrid;

/** The FX chain selector: the screen on which the user picks the FX chain of one FX slot (0
    insert, 3 AUX 1, 6 AUX 2) of the program on one MIDI channel. A list of the FX chain bank's
    chains, a display of the chain in force, a number keypad, a large knob and step buttons, and
    18 category buttons that narrow the list to the chains holding a kind of effect.

    The selector applies nothing: every choice goes as a ControlEvent word into `queue`,
    followed by the selector's change message, and the owner drains the queue: kind 7 a chain
    chosen (control id = group = slot, the channel, the chain; chain 0 from SELECT NONE), 14 a
    row selected by code, the list's other words relayed unchanged, 13 EXIT (all else 0).

    The owner makes a selector at every opening (open) and deletes it after close. The category
    lists live in the FX chain bank and are built at the first category press of the run.
    Message thread only. */
class FxcSelClass : public juce::Component,
                    public juce::ChangeListener,
                    public qelbutListener,
                    public juce::ChangeBroadcaster
{
public:
    static constexpr int screenCode = 117;
    static constexpr int panelWidth = 1010;
    static constexpr int panelHeight = 660;
    /** y of the selector on the main screen and the height it leaves below it. */
    static constexpr int openTop = 64;
    static constexpr int openBottomMargin = 20;
    static constexpr int chosenKind = 7;
    static constexpr int exitKind = 13;
    static constexpr int firstCategoryId = 100;
    /** The category lists take chains from slot 0 up to this one. */
    static constexpr int lastCategorisedSlot = 8119;
    /** A chain is categorised only when it declares this many effects or fewer (and 1 or more). */
    static constexpr int mostCategorisedEffects = 15;

    explicit FxcSelClass (MidiCntrState* state);
    ~FxcSelClass() override;

    /** Makes a new list of every used chain with the rows of chain selected (each queues kind
        14), then shows the selector for channel and slot over (0, 64, width, height - 84).
        width and height are the main screen's. */
    void open (int channel, int slot, int chain, int width, int height);
    /** Hides the selector and parks it off screen. */
    void close();
    /** Places and shows the selector for a channel and slot with its panel centred in w. */
    void showForTarget (int channel, int slot, int x, int y, int w, int h, int chain);
    /** Stores the chain; shows it on the display when channel and slot are the shown ones. */
    void setTarget (int channel, int slot, int chain);
    /** Shows the category list of a category button (0..17) in the list; queues nothing. */
    void filterByCategory (int category);

    /** Builds the bank's category lists when they are not built yet: every chain of the bank
        from slot 0 up to lastCategorisedSlot that declares 1..15 effects is appended to the list
        of each category its effects' codes lead to, once per effect. */
    static void buildCategoryLists (ObjFXChainClass& bank);

    /** The display caption of a channel and slot: "Ch. n   Insert", "Ch. n   AUX 1" or
        "Ch. n   AUX 2"; empty for any other slot. */
    static juce::String caption (int channel, int slot);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* button, int id) override;

    MidiCntrState* const state;
    ControlEventQueue queue{*this};
    static constexpr int exitIndex = 0, selectNoneIndex = 1;
    int channel = 0;
    int slot = 0;
    int chain = 0;
    int litCategory = 0;
    std::unique_ptr<QelGrid> list;
    bool shown = false;
    juce::Rectangle<int> listFrame;
    juce::Point<int> lcdPosition;
    std::unique_ptr<LCD_Comp> lcd;
    static constexpr int allIndex = 18;
    /** "1".."9", "Clear", "0", "Enter", "-", "+". */
    juce::OwnedArray<QelBut> keypad;
    /** EXIT, SELECT NONE. */
    juce::OwnedArray<QelBut> commands;
    /** The 18 category buttons ("------", "Reverb" .. "EQ"), then ALL. */
    juce::OwnedArray<QelBut> categories;
    juce::Rectangle<int> panel;
    std::unique_ptr<BigKnob> knob;

    /** The base rectangle of a button, whose x the placement moves by the panel's offset. */
    static juce::Rectangle<int> keypadBase (int index);
    static juce::Rectangle<int> categoryBase (int index);
    static juce::Rectangle<int> selectNoneBase() { return {370, 480, 100, 36}; }
    static juce::Rectangle<int> knobBase() { return {660, 28, 120, 120}; }

private:
    int offset() const { return panel.getX(); }
    ObjFXChainClass* chainBank() const;
    void placeChildren();
    void placeExit();
    void keypadClicked (QelBut* button);
    void categoryClicked (int index);
    void selectNone();
    QelBut* makeButton (const juce::String& caption, int id, int style, float fontSize, bool listened);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxcSelClass)
};
