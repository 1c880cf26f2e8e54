#pragma once

#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ObjBankData;

/** The behaviour the three object lists share (QelGrid, QelGrid_Prg, QelGrid_Mlt): the rows
    filled from a slot bank, selection, presses, the scroll zone with its 200 ms auto-scroll,
    the wheel, the thumb, and the painting of plain, program and multi rows. The three lists
    derive from it side by side and add only what is their own (their images, the double click).

    Every word the list queues is a ControlEvent with the list's objectKind as control id and
    group, its channel, and the slot number as value: kind 7 a row chosen, 14 a row selected,
    13 a double click. The owner, a change listener, drains `events` completely. */
class QelGridBase : public juce::Component, public juce::Timer, public juce::ChangeBroadcaster
{
public:
    /** The row looks. */
    enum class RowLook
    {
        plain,
        program,
        multi
    };

    ~QelGridBase() override;

    /** Lists the slots of ObjBankData::listSlots (listMode, range) from the top, nothing
        highlighted; selectedId keeps its value. Queues nothing. */
    void fillFromBank (int listMode, int range);

    /** Shows the given slot numbers as the rows, from the top, nothing highlighted; selectedId
        keeps its value. Queues nothing. */
    void showIds (const juce::Array<int>& slots);

    /** Highlights a row and brings it to the top as far as the list allows; queues kind 14.
        An index outside the rows changes nothing. */
    void selectIndex (int index);

    /** Selects the row delta rows from the highlighted one (kind 14), then queues kind 7 for
        the selected slot, also when the step falls outside the list. */
    void selectByOffset (int delta);

    /** Selects the row of a slot (kind 14) and, with notify, queues kind 7 for it. A slot not in
        the list changes nothing. */
    void selectById (int objectId, bool notify);

    /** Copies the column widths and returns to the top with nothing highlighted. */
    void setColumnWidths (const juce::Array<int>& widths);

    /** Number of whole rows that fit in the height. */
    int visibleRows() const;

    /** The largest top row that keeps the list filled (0 for a list shorter than its height). */
    int maxTopRow() const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void timerCallback() override;

    ObjBankData* bank = nullptr;
    ControlEventQueue events{*this};
    int listMode = 0;
    int listRange = 0;
    int channel = 0;
    int listWidth = 242;
    int highlightedRow = -1;
    int rowCount = 0;
    juce::Array<int> ids;
    int selectedId = 1;
    int topRow = 0;
    int scrollPos = 0;
    int lastScrollPos = 0;
    int thumbY = 0;
    float rowsPerPixel = 0.0f;
    int thumbHeight = 43;
    int thumbWidth = 36;
    bool scrollUp = false;
    bool draggingRows = false;
    bool draggingThumb = false;
    juce::Rectangle<int> homeBounds;
    int width = 0;
    int height = 0;
    juce::uint32 rowColour = 0;
    juce::uint32 selectedRowColour = 0x22606060;
    juce::uint32 numberColour = 0xffaaaaaa;
    juce::uint32 nameColour = 0xffcccccc;
    juce::uint32 infoColour = 0xffbbbbbb;
    juce::uint32 selectedNumberColour = 0xffeeeeee;
    juce::uint32 selectedNameColour = 0xffffffff;
    juce::uint32 selectedInfoColour = 0xffffffff;
    int rowHeight = 34;
    int numberFontSize = 14;
    int nameFontSize = 15;
    int infoFontSize = 11;
    juce::Array<int> columnWidths;
    int objectKind = 0;

    juce::Image backgroundImage;
    juce::Image rowImage;
    juce::Image selectedRowImage;
    juce::Image categoryIconSheet;
    juce::Image multiBadgeImage;
    juce::Image thumbImage;

    /** The cell (column, row) of the category icon sheet for a program's category byte c and
        second category byte v, both unsigned. */
    static juce::Point<int> categoryIconCell (int c, int v);

    /** The slot numbers of the rows on view, top first (what paint draws). */
    juce::Array<int> shownIds() const;

    /** A slot number as a row shows it: zero-padded to four digits in plain rows. */
    static juce::String slotNumberText (int slot, bool padded);

    /** The information text of a multi from its info payload: bytes 1-127 in order, the at sign
        as a blank, every other byte left out. */
    static juce::String multiInfoText (const juce::MemoryBlock& payload);

protected:
    /** Builds the list over a bank (may be null: an empty list) with the images of a look. */
    QelGridBase (ObjBankData* bank, RowLook look);

    /** A double click on the list; the plain and multi lists queue kind 13. */
    virtual void doubleClicked();

    /** Posts a word for the selected slot (and with it the change message). */
    void queueWord (int kind);

    /** The bank whose payloads give a multi row its information text (multi rows only). */
    ObjBankData* infoBank = nullptr;

    RowLook rowLook;

public:
    /** What a row shows of its slot, read under the store lock in one go. */
    struct RowFacts
    {
        juce::String name;
        juce::String category; // the short category name of a program; empty otherwise
        juce::String info;     // the program's or multi's information text (program and multi rows)
        int c = 0, v = 0;      // the category bytes the icon is chosen by, unsigned
    };

    /** Reads what the row of a slot shows. */
    RowFacts readRow (int slot) const;

private:
    void scrollByOneRow (bool up);
    void applyScrollPos();
    void setTopRow (int row);
    void clampTopRow();
    bool rowsOverflow() const;
    void updateThumb();
    int firstColumn() const;
    juce::Range<int> shownRange() const;
    int rowWidth() const;

    void paintPlainRow (juce::Graphics&, const RowFacts&, int id, int rowTop, int baseline, bool selected) const;
    void paintProgramRow (juce::Graphics&, const RowFacts&, int id, int rowTop, int baseline, bool selected) const;
    void paintScrollBar (juce::Graphics&);
    void paintBackground (juce::Graphics&, float opacity);

    juce::Image scaledBackground; // backgroundImage stretched to the list's size, made when first drawn

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelGridBase)
};
