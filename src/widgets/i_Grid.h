#pragma once

#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The value list of the value entry panel: one row per entry with its value number and its
    text, a scroll zone with a thumb at the right, and a queue of ControlEvent words that the
    panel drains after a change message: kind 6 when a row was chosen, kind 13 when a row
    was double-clicked (value field: the entry's value). Draws only the rows that fit.
    Message thread only. */
class i_Grid : public juce::Component, public juce::Timer, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int chosenKind = 6;
    static constexpr int doubleClickedKind = 13;

    i_Grid();
    ~i_Grid() override;

    /** Selects entry index and scrolls it into view; ignored for an empty list or an index
        outside [0, entryCount). With notify queues kind 6 and sends a change message. */
    void selectRow (int index, bool notify);

    /** The first entry shown when the list scrolls index into view. */
    int firstRowShowing (int index) const;

    juce::Array<int> values;
    juce::StringArray texts;
    int entryCount = 128;
    int selectedRow = -1;
    int firstRow = 0;
    ControlEventQueue events{*this};
    int rowHeight = 30;
    int listWidth = 204;
    int thumbWidth = 36;
    int thumbHeight = 43;
    int numberFontHeight = 10;
    int textFontHeight = 15;
    juce::Colour rowFill{0x00000000};
    juce::Colour selectedRowFill{0x55606060};
    juce::Colour numberColour{0xffcccccc};
    juce::Colour textColour{0xffffffff};
    juce::Colour selectedNumberColour{0xffeeeeee};
    juce::Colour selectedTextColour{0xffffffff};
    juce::Rectangle<int> layoutBounds{1024 - 270, 60, 240, 480};

    bool rowClicked = false;
    bool thumbDragged = false;
    juce::Point<int> pressPoint;
    int firstRowAtPress = 0;
    int scrollDirection = 0; // -1 up, +1 down

    /** Rows that fit (height / rowHeight). */
    int visibleRows() const;
    /** Top of the scroll thumb, in floating point so long lists still move it. */
    int thumbTop() const;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}
    void timerCallback() override;

private:
    int maxFirstRow() const;
    void scrollBy (int rows);
    int valueAt (int index) const;
    void queue (int kind, int value);

    juce::Image background, thumb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Grid)
};
