/*
 * Implements the shared object list. Rows are slot numbers taken from a bank or given directly,
 * and each paint reads the name, category and info text of every visible row from the bank under
 * its store lock. Selection, presses, the wheel, the thumb drag and the scroll-zone timer all move
 * topRow, scrollPos and lastScrollPos, which setTopRow and applyScrollPos keep equal, and paint
 * draws from topRow. Choices and selections go out as ControlEvent words posted on events,
 * carrying the list's objectKind, channel and selectedId. width and height are only known after
 * resized, so visibleRows and everything built on it is zero before the first layout.
 */
#include "widgets/QelGridBase.h"

#include "model/ObjBankData.h"
#include "model/ProgramTexts.h"
#include "skins/SkinImages.h"
#include "widgets/CategoryCells.h"
#include "widgets/WidgetPaint.h"

namespace
{
// Only records of a bank of this type get a short category name in readRow.
constexpr int programBankType = 138;
constexpr int scrollZone = 30;          // the last pixels of the rows and all right of them
constexpr int autoScrollMs = 200;       // one row every 200 ms while the button is held
// A slot's category bytes are read only when its span is at least 50 and its payload at least 24
// bytes; smaller records keep c and v at 0.
constexpr int categoryMinimumSpan = 50; // a slot carries its category only from this span
constexpr int categoryMinimumPayload = 24;
// One cell of the category icon sheet, drawn halved at 50 by 25.
constexpr int iconWidth = 100, iconHeight = 50;
constexpr juce::uint32 rowLineColour = 0xff555555;
constexpr juce::uint32 programNumberColour = 0xffecb613;
constexpr juce::uint32 programCategoryColour = 0xff8bb5e2;
constexpr juce::uint32 programInfoColour = 0xffdddddd;

juce::Colour argb (juce::uint32 c)
{
    return juce::Colour (c);
}
} // namespace

QelGridBase::QelGridBase (ObjBankData* b, RowLook look) : bank (b), rowLook (look)
{
    // Plain rows use one background image for the whole list; program and multi rows use per-row
    // images plus the icon sheet (program) or the badge (multi).
    if (look == RowLook::plain)
        backgroundImage = skinImage (SkinId::listBackground);
    else
    {
        rowImage = skinImage (SkinId::listRow);
        selectedRowImage = skinImage (SkinId::listRowSelected);
        if (look == RowLook::program)
            categoryIconSheet = skinImage (SkinId::categoryIcons);
        else
            multiBadgeImage = skinImage (SkinId::multiBadge);
    }
    thumbImage = skinImage (SkinId::listThumb);
}

QelGridBase::~QelGridBase()
{
    // Stops the auto-scroll timer so timerCallback cannot run while the list is being destroyed.
    stopTimer();
}

//==============================================================================
void QelGridBase::fillFromBank (int mode, int range)
{
    // Kept for the owner to read back; a null bank gives an empty list.
    listMode = mode;
    listRange = range;
    showIds (bank != nullptr ? bank->listSlots (mode, range) : juce::Array<int>());
}

void QelGridBase::showIds (const juce::Array<int>& slots)
{
    // Resetting the highlight and scroll state keeps an old index from pointing into the new ids,
    // while selectedId stays so the owner can reselect it with selectById.
    highlightedRow = -1;
    topRow = 0;
    scrollPos = 0;
    lastScrollPos = 0;
    ids = slots;
    rowCount = ids.size();
    repaint();
}

void QelGridBase::selectIndex (int index)
{
    // Guards ids[index]: with 5 rows, index 5 or -1 returns before anything is queued.
    if (rowCount < 1 || index < 0 || index >= rowCount)
        return;
    highlightedRow = index;
    selectedId = ids[index];
    // setTopRow clamps, so selecting row 9 of 12 rows with 4 visible puts row 8 at the top
    // (maxTopRow = 12 - 4).
    setTopRow (index);
    repaint();
    queueWord (14);
}

void QelGridBase::selectByOffset (int delta)
{
    // With nothing highlighted (-1), delta 1 selects row 0.
    selectIndex (highlightedRow + delta);
    // Queued even when selectIndex rejected the index, and then it carries the previous
    // selectedId.
    queueWord (7);
}

void QelGridBase::selectById (int objectId, bool notify)
{
    // Scans every row, so a slot listed twice is selected once for each occurrence, ending on the
    // last.
    for (int i = 0; i < rowCount; ++i)
    {
        if (ids[i] != objectId)
            continue;
        selectIndex (i);
        if (notify)
            queueWord (7);
    }
}

void QelGridBase::setColumnWidths (const juce::Array<int>& widths)
{
    columnWidths = widths;
    // No repaint is asked for here; the next paint shows the new widths.
    highlightedRow = -1;
    topRow = 0;
    scrollPos = 0;
    lastScrollPos = 0;
}

int QelGridBase::visibleRows() const
{
    // Integer division drops a partial row, so height 120 with rowHeight 34 gives 3; a zero row
    // height gives 0 instead of dividing by zero.
    return rowHeight > 0 ? juce::jmax (0, height / rowHeight) : 0;
}

int QelGridBase::maxTopRow() const
{
    // 10 rows with 3 visible give 7; a list with fewer rows than fit gives 0.
    return juce::jmax (0, rowCount - visibleRows());
}

void QelGridBase::queueWord (int kind)
{
    // objectKind fills both the control id and the group field of the word.
    events.post (ControlEvent::pack (kind, objectKind, objectKind, channel, selectedId));
}

void QelGridBase::doubleClicked()
{
    queueWord (13);
}

//==============================================================================
// The top row and the scroll position move together, so the thumb always shows the rows
// on view, whether selection, the wheel, the scroll zone or a drag moved them.
void QelGridBase::setTopRow (int row)
{
    // Every scroll path ends here or in applyScrollPos, which keep the top within 0..maxTopRow;
    // writing lastScrollPos too stops the next applyScrollPos from seeing a change.
    topRow = juce::jlimit (0, maxTopRow(), row);
    scrollPos = topRow;
    lastScrollPos = topRow;
}

void QelGridBase::clampTopRow()
{
    // Needed after a resize: with 10 rows and top row 7, growing from 3 to 5 visible rows lowers
    // maxTopRow to 5 and pulls the top back to 5.
    if (topRow > maxTopRow() || topRow < 0 || scrollPos != topRow)
        setTopRow (topRow);
}

void QelGridBase::applyScrollPos()
{
    // At either end the wheel or timer keeps pushing scrollPos past the limit; it is clamped back
    // to lastScrollPos, so nothing repaints.
    scrollPos = juce::jlimit (0, maxTopRow(), scrollPos);
    if (scrollPos == lastScrollPos)
        return;
    lastScrollPos = scrollPos;
    topRow = scrollPos;
    repaint();
}

void QelGridBase::scrollByOneRow (bool up)
{
    scrollPos += up ? -1 : 1;
    applyScrollPos();
}

bool QelGridBase::rowsOverflow() const
{
    // Only when all rows together are taller than the list does the scroll zone react to presses.
    return rowCount * rowHeight > height;
}

void QelGridBase::updateThumb()
{
    // The thumb travels height - thumbHeight pixels while the top row travels rowCount -
    // visibleRows rows: height 340, thumb 43, 30 rows with 10 visible give 20/297 rows per pixel,
    // so scrollPos 10 puts the thumb at y 148.
    const int travel = height - thumbHeight;
    rowsPerPixel = travel > 0 ? (float)(rowCount - visibleRows()) / (float)travel : 0.0f;
    thumbY = rowsPerPixel > 0.0f ? (int)((float)scrollPos / rowsPerPixel) : 0;
}

//==============================================================================
void QelGridBase::mouseDown (const juce::MouseEvent& e)
{
    // Takes focus on each press, although keyPressed hands every key on.
    grabKeyboardFocus();
    draggingRows = false;
    draggingThumb = false;
    const int x = e.x, y = e.y;

    // Left of the scroll zone a press picks a row counted from topRow: y 80, rowHeight 34 and
    // topRow 5 pick row 80/34 + 5 = 7, clamped to the last row.
    if (x >= 1 && x < listWidth - scrollZone)
    {
        // Set before the empty-list check, so a drag that starts on an empty list still counts as
        // a row drag.
        draggingRows = true;
        if (rowCount < 1 || rowHeight < 1)
            return;
        const int index = juce::jlimit (0, rowCount - 1, juce::jmax (0, y) / rowHeight + topRow);
        highlightedRow = index;
        selectedId = ids[index];
        repaint();
        // A press queues kind 7 only; unlike selectIndex it does not queue kind 14 or move the row
        // to the top.
        queueWord (7);
        return;
    }

    if (x > listWidth - scrollZone && rowsOverflow())
    {
        // thumbY is recomputed from scrollPos rather than taken from the last paint.
        updateThumb();
        if (y > thumbY && y < thumbY + thumbHeight)
        {
            draggingThumb = true;
            return;
        }
        // A press at or above the thumb's top edge scrolls up; the timer then repeats that row
        // step until mouseUp.
        scrollUp = y <= thumbY;
        scrollByOneRow (scrollUp);
        startTimer (autoScrollMs);
    }
}

void QelGridBase::mouseDrag (const juce::MouseEvent& e)
{
    const int y = e.y;
    if (draggingThumb)
    {
        // The track here is the height of the whole rows on view less the thumb, whereas
        // updateThumb uses the full height; 10 rows of 34 with a 43-pixel thumb give 297.
        const int track = visibleRows() * rowHeight - thumbHeight;
        if (track <= 0)
            return;
        rowsPerPixel = (float)maxTopRow() / (float)track;
        // With track 297 and maxTopRow 20, y 200 gives p = 200 - 43 + 20 = 177 and scrollPos 11;
        // past the end p becomes track + 1 and applyScrollPos clamps the row.
        int p = juce::jmax (0, y - thumbHeight + 20);
        if (p > track)
            p = track + 1;
        scrollPos = (int)(rowsPerPixel * (float)p);
        if (scrollPos != lastScrollPos)
            applyScrollPos();
        return;
    }

    if (draggingRows)
    {
        // While a row press is dragged outside the list, every mouse event scrolls one row towards
        // the pointer.
        if (y > height && topRow < maxTopRow())
        {
            setTopRow (topRow + 1);
            repaint();
        }
        else if (y < 0 && topRow > 0)
        {
            setTopRow (topRow - 1);
            repaint();
        }
    }
}

void QelGridBase::mouseUp (const juce::MouseEvent&)
{
    // Ends the auto-scroll that a press in the scroll zone started.
    stopTimer();
    draggingRows = false;
    draggingThumb = false;
}

void QelGridBase::mouseDoubleClick (const juce::MouseEvent&)
{
    doubleClicked();
}

void QelGridBase::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // One row per wheel event whatever its size; a positive deltaY moves towards the top.
    if (wheel.deltaY < 0.0f)
        scrollByOneRow (false);
    else if (wheel.deltaY > 0.0f)
        scrollByOneRow (true);
}

bool QelGridBase::keyPressed (const juce::KeyPress&)
{
    return false;
}

void QelGridBase::resized()
{
    // The cached size drives visibleRows, the thumb and the background scaling.
    width = getWidth();
    height = getHeight();
    clampTopRow();
}

void QelGridBase::timerCallback()
{
    // Repeats every 200 ms the direction the press chose.
    scrollByOneRow (scrollUp);
}

//==============================================================================
QelGridBase::RowFacts QelGridBase::readRow (int slot) const
{
    // With no bank the row has empty texts and zero category bytes.
    RowFacts facts;
    if (bank == nullptr)
        return facts;

    {
        // One lock covers the name, sizes, category bytes and info, so a row never mixes two
        // states of the store.
        const juce::ScopedLock sl (bank->storeLock);
        facts.name = bank->getRecordName (slot);
        const int payload = bank->getPayloadSize (slot);
        const int span = bank->getSpan (slot);
        // Reads one byte of the slot's record, giving 0 for a negative offset or for a position
        // outside the bank's bytes, position 0 included.
        const auto bytesAt = [this, slot] (int offset) -> int
        {
            const auto at = (juce::int64)bank->getSlotOffset (slot) + offset;
            if (offset < 0 || at <= 0 || at >= (juce::int64)bank->bytes.getSize())
                return 0;
            return static_cast<const juce::uint8*> (bank->bytes.getData())[at];
        };
        if (span >= categoryMinimumSpan && payload >= categoryMinimumPayload)
        {
            facts.c = bytesAt (bank->categoryOffset);
            facts.v = bytesAt (bank->secondCategoryOffset);
        }

        // c is stored unsigned but passed as a signed byte, so 200 becomes -56; a record with
        // enough payload but a span below 50 passes 0.
        const bool programBank = bank->type == (juce::uint32)programBankType;
        if (programBank && payload >= categoryMinimumPayload)
            facts.category = categoryShortName (span >= categoryMinimumSpan ? (int)(juce::int8)facts.c : 0);

        // Only program rows read their info here; multi rows take it from infoBank below.
        if (rowLook == RowLook::program)
            facts.info = bank->getProgramInfoText (slot);
    }

    // the info bank's lock is taken on its own, never inside the list bank's
    if (rowLook == RowLook::multi && infoBank != nullptr)
    {
        const juce::ScopedLock infoLock (infoBank->storeLock);
        const auto offset = (juce::int64)infoBank->getSlotOffset (slot);
        const auto size = (juce::int64)infoBank->bytes.getSize();
        // The length is cut to the bytes left in the info bank; an offset of 0 or nothing left
        // gives no info text.
        const auto length = juce::jmin ((juce::int64)infoBank->getPayloadSize (slot), size - offset);
        if (offset > 0 && length > 0)
            facts.info = multiInfoText (
                juce::MemoryBlock (static_cast<const char*> (infoBank->bytes.getData()) + offset, (size_t)length));
    }
    return facts;
}

juce::String QelGridBase::multiInfoText (const juce::MemoryBlock& payload)
{
    juce::String text;
    const auto* p = static_cast<const juce::uint8*> (payload.getData());
    for (size_t i = 0; i < payload.getSize(); ++i)
    {
        // Bytes 'A', '@', 0, 'B' give "A B".
        if (p[i] < 1 || p[i] > 127)
            continue;
        text << juce::String::charToString (p[i] == '@' ? (juce::juce_wchar)' ' : (juce::juce_wchar)p[i]);
    }
    return text;
}

juce::Point<int> QelGridBase::categoryIconCell (int c, int v)
{
    return CategoryCells::listIconCell (c, v);
}

juce::Range<int> QelGridBase::shownRange() const
{
    // never beyond the rows, whatever the top row was left at
    const int first = juce::jlimit (0, juce::jmax (0, rowCount), topRow);
    return {first, first + juce::jmax (0, juce::jmin (visibleRows(), rowCount - first))};
}

juce::Array<int> QelGridBase::shownIds() const
{
    juce::Array<int> shown;
    const auto range = shownRange();
    for (int index = range.getStart(); index < range.getEnd(); ++index)
        shown.add (ids[index]);
    return shown;
}

juce::String QelGridBase::slotNumberText (int slot, bool padded)
{
    // Slot 7 gives 0007; a number wider than four digits stays as it is.
    return padded ? juce::String (slot).paddedLeft ('0', 4) : juce::String (slot);
}

int QelGridBase::firstColumn() const
{
    return columnWidths.isEmpty() ? 0 : columnWidths[0];
}

int QelGridBase::rowWidth() const
{
    // Four pixels plus at most the first three column widths: widths 50, 150, 30 and 99 give 234.
    int sum = 4;
    for (int i = 0; i < juce::jmin (3, columnWidths.size()); ++i)
        sum += columnWidths[i];
    return sum;
}

void QelGridBase::paint (juce::Graphics& g)
{
    // Layers are black, the background at 90 %, the rows, the scroll bar, and the background again
    // at 20 % over everything.
    g.fillAll (juce::Colours::black);

    paintBackground (g, 0.9f);

    const auto shown = shownRange();
    for (int index = shown.getStart(); index < shown.getEnd(); ++index)
    {
        const int i = index - shown.getStart();
        const int id = ids[index];
        // Rows are placed from the first row on view, not from the list's first row.
        const int rowTop = i * rowHeight;
        const int baseline = rowTop + numberFontSize + 3;
        // Read from the bank on every paint, so the store lock is taken once per visible row, and
        // once more for multi rows.
        const auto facts = readRow (id);
        if (rowLook == RowLook::plain)
            paintPlainRow (g, facts, id, rowTop, baseline, index == highlightedRow);
        else
            paintProgramRow (g, facts, id, rowTop, baseline, index == highlightedRow);
    }

    paintScrollBar (g);

    paintBackground (g, 0.2f);
}

void QelGridBase::paintBackground (juce::Graphics& g, float opacity)
{
    // Only plain lists have a background, and a list not yet sized skips it.
    if (rowLook != RowLook::plain || ! backgroundImage.isValid() || width <= 0 || height <= 0)
        return;
    // stretched once per size rather than on every paint
    if (scaledBackground.getWidth() != width || scaledBackground.getHeight() != height)
        scaledBackground = backgroundImage.rescaled (width, height, juce::Graphics::mediumResamplingQuality);
    g.setOpacity (opacity);
    g.drawImageAt (scaledBackground, 0, 0);
    g.setOpacity (1.0f);
}

void QelGridBase::paintPlainRow (juce::Graphics& g, const RowFacts& facts, int id, int rowTop, int baseline,
                                 bool selected) const
{
    const auto style = selected ? juce::Font::bold : juce::Font::plain;
    g.setColour (argb (rowLineColour));
    g.fillRect (0, rowTop, rowWidth(), 1);
    // A zero colour means no fill; the selected fill is 3 pixels taller than a row, the plain fill
    // 1 pixel shorter.
    if (selected && selectedRowColour != 0)
    {
        g.setColour (argb (selectedRowColour));
        g.fillRect (0, rowTop, rowWidth(), rowHeight + 3);
    }
    else if (! selected && rowColour != 0)
    {
        g.setColour (argb (rowColour));
        g.fillRect (0, rowTop, rowWidth(), rowHeight - 1);
    }

    g.setFont (WidgetPaint::arial ((float)numberFontSize, style));
    g.setColour (argb (selected ? selectedNumberColour : numberColour));
    g.drawSingleLineText (slotNumberText (id, true), 7, baseline);

    g.setFont (WidgetPaint::arial ((float)nameFontSize, style));
    g.setColour (argb (selected ? selectedNameColour : nameColour));
    g.drawSingleLineText (facts.name, firstColumn() + 6, baseline);

    if (facts.category.isNotEmpty())
    {
        g.setFont (WidgetPaint::arial ((float)infoFontSize, style));
        g.setColour (argb (selected ? selectedInfoColour : infoColour));
        // The category sits right-aligned 8 pixels inside listWidth, at the bottom of a 20-pixel
        // box that reaches past the baseline.
        g.drawText (facts.category, 0, rowTop + numberFontSize - 3, listWidth - 8, 20, juce::Justification::bottomRight,
                    true);
    }
}

void QelGridBase::paintProgramRow (juce::Graphics& g, const RowFacts& facts, int id, int rowTop, int baseline,
                                   bool selected) const
{
    const auto style = selected ? juce::Font::bold : juce::Font::plain;
    // Multi rows get the separating line and the badge, and never the category text.
    const bool multi = rowLook == RowLook::multi;
    if (multi)
    {
        g.setColour (argb (rowLineColour));
        g.fillRect (0, rowTop, rowWidth(), 1);
    }
    const auto& background = selected ? selectedRowImage : rowImage;
    if (background.isValid())
        g.drawImageAt (background, 0, rowTop);

    g.setFont (WidgetPaint::arial ((float)numberFontSize, style));
    g.setColour (argb (programNumberColour));
    g.drawSingleLineText (slotNumberText (id, false), 7, baseline);

    g.setFont (WidgetPaint::arial ((float)nameFontSize, style));
    g.setColour (argb (selected ? selectedNameColour : nameColour));
    // The name starts 66 pixels after the first column, clear of the 50-pixel icon drawn at +10.
    g.drawSingleLineText (facts.name, firstColumn() + 66, baseline);

    if (! multi && facts.category.isNotEmpty())
    {
        g.setFont (WidgetPaint::arial ((float)infoFontSize, style));
        g.setColour (argb (selected ? selectedInfoColour : programCategoryColour));
        g.drawText (facts.category, 0, rowTop + numberFontSize - 3, listWidth - 8, 20, juce::Justification::bottomRight,
                    true);
    }

    g.setFont (WidgetPaint::arial (10.0f));
    g.setColour (argb (programInfoColour));
    // The info text goes under the name in a 280 by 26 box and is shortened with an ellipsis when
    // too long.
    g.drawText (facts.info, 6, baseline + 10, 280, 26, juce::Justification::topLeft, true);

    if (multi)
        WidgetPaint::drawImagePart (g, multiBadgeImage, firstColumn() + 10, baseline - 12, 49, 24, 0, 0, 49, 24);
    else
    {
        // Cell (2, 1) is read from 200, 50 on the sheet and drawn scaled into 50 by 25.
        const auto cell = categoryIconCell (facts.c, facts.v);
        WidgetPaint::drawImagePartCached (g, categoryIconSheet, firstColumn() + 10, baseline - 12, 50, 25,
                                          iconWidth * cell.x, iconHeight * cell.y, iconWidth, iconHeight);
    }
}

void QelGridBase::paintScrollBar (juce::Graphics& g)
{
    // The bar sits right of the list, offset by thumbWidth / 18, which is 2 for the default 36.
    const int x0 = listWidth + thumbWidth / 18;
    const auto bar = juce::Rectangle<float> ((float)(x0 + 1), 0.0f, (float)(thumbWidth - 12), (float)height);
    g.setColour (argb (0x50323030));
    g.fillRoundedRectangle (bar, 3.0f);
    g.setColour (argb (0x5a4b4f57));
    g.drawRoundedRectangle (bar, 3.0f, 2.1f);

    // Recomputed on every paint so that the thumb follows scrollPos.
    updateThumb();
    // A row colour also fills the area behind the bar, as tall as the whole rows on view.
    if (rowColour != 0)
    {
        g.setColour (argb (rowColour));
        g.fillRect (listWidth, 0, thumbWidth - 2, visibleRows() * rowHeight);
    }
    // The thumb is drawn only when there are more rows than fit.
    if (rowCount > visibleRows() && thumbImage.isValid())
        g.drawImageAt (thumbImage, x0, thumbY);
}
