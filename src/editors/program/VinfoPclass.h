#pragma once

#include "editors/program/ProgramCellSpec.h"
#include "widgets/ControlEventQueue.h"
#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LscrollClass;
class MidiCntrState;
class TavCont;
class vptGrid;

/** The "Virtual Parameter Table" page: the assignments of the program on one channel in a
    scrolling table. A click on an assignment's controller number or entry value sets the
    page's value control up on that entry's parameter address and asks the main screen for
    its value list (kind 19 passed on unchanged); the value chosen is sent by the control and
    mirrored into the entry's byte of the channel's program image (and its table row), so
    the table shows it. EXIT queues kind 13 (group 11, the channel, its program number). The
    main screen builds the page once and hides it off screen on EXIT. Message thread only. */
class VinfoPclass : public juce::Component,
                    public juce::ChangeListener,
                    public qelbutListener,
                    public juce::ChangeBroadcaster
{
public:
    static constexpr int editButtonId = 968;
    static constexpr int writeButtonId = 969;
    static constexpr int exitButtonId = 1111;
    static constexpr int exitKind = 13;
    static constexpr int programGroup = 11;
    static constexpr int valueControlId = 2;
    static constexpr int topBarHeight = 64;

    /** The value control's set-up for an editable column: the cell (its address with the
        row in addr2) and the byte of the assignment entry that mirrors its value. */
    struct ValueColumn
    {
        int column;
        ProgramCellSpec cell;
        int entryByte;
    };
    static const ValueColumn valueColumns[2];

    explicit VinfoPclass (MidiCntrState* state);
    ~VinfoPclass() override;

    /** Shows the page for a channel in front of the main screen's other children, below its
        top bar (width x height - 64), its content centred across the width. */
    void open (int channel, int mainWidth, int mainHeight);
    /** Hides the page off screen at (-4000, -3000, 50, 50). */
    void close();

    vptGrid& grid() { return *table; }
    TavCont& valueControl() { return *value; }
    LscrollClass& scroller() { return *scrollBar; }
    QelBut& button (int buttonId);

    void paint (juce::Graphics&) override;
    /** While open, the content is centred again on the page's new width. */
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;

    /** The content is this wide; its left edge (the x of its origin) centres it on the main
        screen: (width - 950) / 2, truncated toward zero. Every child and text is placed from
        it; their y are from the page's top. */
    static constexpr int contentWidth = 950;
    int contentX = 0;

    MidiCntrState* state;
    int channel = 0;
    bool isOpen = false;
    ControlEventQueue events{*this};

private:
    /** Places the table, the buttons and the scroll bar from the content's left edge. */
    void placeContent();
    void editCell (int column, int row);
    void mirrorValue (int newValue);

    std::unique_ptr<vptGrid> table;
    std::unique_ptr<TavCont> value;
    std::unique_ptr<LscrollClass> scrollBar;
    std::unique_ptr<QelBut> editBut, writeBut, exitBut;
    const ValueColumn* editedColumn = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VinfoPclass)
};
