#pragma once

#include "widgets/QelBut.h"
#include "widgets/QelGrid_Prg.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LCD_Comp;
class MidiCntrState;

/** The program chooser inside the channel program strip: a list of the program bank, bank
    buttons (FACTORY, USER, ALL), program category buttons, a number pad that types into the
    strip's display, step buttons and EXIT. It has no listeners of its own: the strip listens
    to its buttons and its list and handles them. Message thread only. */
class ProgPanel : public juce::Component
{
public:
    static constexpr int allBankId = 200;
    static constexpr int firstCategoryId = 100;
    static constexpr int categoryCount = 15;
    static constexpr int rangeMode = 1, categoryMode = 2, allMode = 4;
    static constexpr int listGroup = 11;
    static constexpr int rowHeight = 58;
    /** The screen the panel shows, as the strip's. */
    static constexpr int screenCode = 122;
    static const juce::Rectangle<int> parkedBounds;

    explicit ProgPanel (MidiCntrState* state);
    ~ProgPanel() override;

    /** Shows the panel over the whole strip for a channel, with every button at its base
        position, and brings the strip's display in front of it. */
    void showFor (int channel, LCD_Comp& display);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;

    MidiCntrState* const state;
    bool shown = false;
    juce::OwnedArray<QelBut> bankButtons;     // FACTORY, USER, ALL
    juce::OwnedArray<QelBut> categoryButtons; // categories 0..14, ids 100 + k
    juce::OwnedArray<QelBut> keypad;          // "1".."9", Clear, "0", Enter, "-", "+"
    QelGrid_Prg list;
    int litBank = 0;
    int litCategory = 0;
    QelBut exitButton;
    int listKind = listGroup;
    int channel = 0;

private:
    void placeButtons();

    juce::Array<juce::Rectangle<int>> bankBases, categoryBases, keypadBases;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgPanel)
};
