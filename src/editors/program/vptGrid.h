#pragma once

#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class ObjProgramEditClass;

/** The six-column table of the virtual parameter view: one row per assignment of the
    program on a channel (39 rows of 36 pixels): unique id, virtual parameter name, sub
    system, assigned controller name, controller number and entry value. Rows the program
    does not hold show empty cells. A click on a controller-number or entry-value cell of a
    held row, or on the name of a row that has a virtual parameter record, queues kind 6 with
    the column and row; the owner reads clickedColumn and selectedRow. Message thread only. */
class vptGrid : public juce::Component, public juce::Timer, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 39;
    static constexpr int rowHeight = 36;
    static constexpr int gridWidth = 774;
    static constexpr int cellClickedKind = 6;
    static constexpr int doubleClickKind = 13;
    static constexpr int menuClickKind = 91;

    /** One column: its span from the grid's left edge, how its cells are aligned, and the
        heading the page paints above it (at headingX from the column, headingWidth wide). */
    struct Column
    {
        int x, width;
        bool leftAligned;
        const char* heading;
        int headingX, headingWidth;
    };
    enum ColumnId
    {
        uniqueId,
        parameterName,
        subSystem,
        controllerName,
        controllerNumber,
        entryValue,
        columnCount
    };
    static const Column columns[columnCount];

    explicit vptGrid (MidiCntrState* state);
    ~vptGrid() override;

    /** The column whose span holds x, or -1. */
    static int columnAt (int x);
    /** The sub-system text of a sub-system number ("" above 12). */
    static juce::String subSystemName (int number);

    /** The text of a cell for the channel's program; empty for a row the program does not
        hold. */
    juce::String cellText (int row, int column) const;
    /** The assignment entries the channel's program holds. */
    int assignmentRows() const;
    /** The assignment rows of a program: those its image and its parsed table both hold. */
    static int shownAssignments (const ObjProgramEditClass& program);
    /** The virtual parameter records of the channel's program. */
    int recordRows() const;

    /** Rows that fit in the grid's height. */
    int visibleRows() const { return getHeight() / rowHeight; }
    /** Sets the first visible row from the scroll bar's position. */
    void scrollTo (int position);
    /** Moves the first visible row by delta within 0 .. rowCount - visible rows. */
    void scrollRows (int delta);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    /** Auto-scrolling is not offered: the timer is never started. */
    void timerCallback() override {}

    MidiCntrState* state;
    int channel = 0;
    int firstRow = 0;
    int selectedRow = 0;
    int clickedColumn = -1;
    ControlEventQueue events{*this};

private:
    bool pressedInside = false;
    int lastScrollRow = -1;
    juce::Image background, scaledBackground;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (vptGrid)
};
