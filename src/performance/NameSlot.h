#pragma once

#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** One of the mixer's name plates: a program slot in the header (kind 0, 58 x 70) showing a
    channel's program number, its name on two lines and its category icon, or a strip's
    category label (kind 1, 58 x 18). A click releases a word (kind 12, group 11, the slot's
    channel) into the slot's queue, wherever the button comes up. Message thread only. */
class NameSlot : public juce::Component, public juce::ChangeBroadcaster
{
public:
    enum Kind
    {
        programSlot = 0,
        categoryLabel = 1
    };

    static constexpr int width = 58;
    static constexpr int slotHeight = 70, labelHeight = 18;
    static constexpr int clickedKind = 12, programGroup = 11;

    NameSlot (int kind, int channel);
    ~NameSlot() override;

    /** Splits a program name onto the two name lines: a name of nine characters or fewer, or
        one without a blank, fills line 1; otherwise the split is the first blank when the
        first word has five characters or more, else the next blank after it when there is
        one. Line 2 is the rest after the split blank. */
    void setName (const juce::String& name) override;

    /** The (column, row) of the icon sheet's cell for a category and sub-category. */
    static juce::Point<int> iconCell (int category, int subCategory);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    const int kind;
    const int channel;
    bool pressed = false;

    juce::String labelText{"Piano"};
    juce::String numberText{"BS1:0001"};
    juce::String nameLine1, nameLine2;
    int category = 0;
    int subCategory = 0;

    juce::Colour numberColour{0xffffffff};
    juce::Colour nameColour{0xffd3ecf0};
    juce::Colour labelColour{0xffd3ecf0};

    /** Words of released clicks; the listener takes them after the change message. */
    ControlEventQueue queue{*this};

private:
    void paintProgramSlot (juce::Graphics& g);
    void paintCategoryLabel (juce::Graphics& g);

    juce::Image background;
    juce::Image iconSheet;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameSlot)
};
