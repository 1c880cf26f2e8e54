/*
 * Keeps one library's entries in memory as byte blocks and shows them as a scrolling list of
 * numbered rows with a scroll bar. Rows map to entries through displayOrder, which resetView
 * rebuilds as 0..n-1 after every load or deletion; selectedRow and selectedEntry hold the pressed
 * row and its entry. Loads go through LibraryFile and BoundedFileRead, saves through
 * AtomicFileWriter, and the modified flag records whether the entries differ from what was last
 * loaded or saved. Mouse presses set the selection and drive the scroll bar, with a timer for
 * repeats, and post ControlEvent words that the owner drains from events.
 */
#include "librarian/QelFile.h"

#include "librarian/LibraryEntry.h"
#include "librarian/LibraryFile.h"
#include "model/AtomicFileWriter.h"
#include "model/BoundedFileRead.h"
#include "model/FileMan.h"
#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

namespace
{
// Colours of the list.
const juce::Colour background (0xff373535);
const juce::Colour rowBox (0xff3b3b43);
const juce::Colour rowBoxSelected (0xff7b7f95);
const juce::Colour rowBoxOutline (0xff25252b);
const juce::Colour numberText (0xffaaaaaa);
const juce::Colour numberTextSelected (0xffeeeeee);
const juce::Colour nameText (0xffcccccc);
const juce::Colour nameTextSelected (0xffffffff);
const juce::Colour trackFill (0x50323030);
const juce::Colour trackOutline (0x5a4b4f57);

// The row picture: a rounded box with the row number and the entry's name.
constexpr int rowBoxTop = 4;
// The box starts rowBoxTop below the row's top, so with rowHeight 34 it leaves 4 pixels above and
// 4 below.
constexpr int rowBoxHeight = 26;
constexpr float rowBoxCorner = 4.0f;
constexpr float rowBoxOutlineWidth = 2.0f;
// Text positions are baselines inside the row, since paintRow moves the origin to the row's top.
constexpr int numberX = 7, numberBaseline = 18;
constexpr float numberFontSize = 14.0f;
constexpr int nameX = 44, nameBaseline = 22;
constexpr float nameFontSize = 15.0f;
/** The row picture is this much narrower than the row. */
constexpr int rowPictureInset = 4;

// The scroll bar, right of the rows.
constexpr int trackLeft = 3; // from the row width
// The track sits just right of the rows, at rowWidth + trackLeft, and spans the list's full
// height.
constexpr int trackWidth = 24;
constexpr float trackCorner = 3.0f;
constexpr float trackOutlineWidth = 2.1f;
constexpr int thumbLeft = 2; // from the row width
/** A thumb drag centres the thumb this far below the pointer's position. */
constexpr int thumbGrabOffset = 23;

// The two columns, for the remembered press column.
constexpr int columnWidths[] = {50, 180};

// Modes handed to FileMan::browseForFile for the open and the save dialog.
constexpr int libraryOpenMode = 9;
constexpr int librarySaveMode = 109;
} // namespace

// The thumb image is fetched once here and drawn on every paint that shows the scroll bar.
QelFile::QelFile (const juce::File& fileIn) : file (fileIn)
{
    thumb = skinImage (SkinId::libraryThumb);
    setWantsKeyboardFocus (false);
}

QelFile::~QelFile()
{
    // Stops a scroll repeat still running from a press on the track, so no callback reaches a
    // destroyed list.
    stopTimer();
}

//==============================================================================
void QelFile::addEntry (const juce::String& name, const juce::MemoryBlock& payload)
{
    entries.push_back (LibraryEntry::make (name, payload));
    // The new entry gets the next row at the end; existing rows and the selection keep their
    // places.
    displayOrder.push_back ((int)entries.size() - 1);
    numRows = (int)entries.size();
    modified = true;
    repaint();
}

bool QelFile::hasSelectedEntry() const noexcept
{
    // selectedEntry is also checked against the item count, so a selection left over from before a
    // deletion or a smaller load counts as none.
    return numRows > 0 && selectedEntry >= 0 && selectedEntry < getNumItems();
}

juce::String QelFile::getItemName (int item) const
{
    return getLibraryEntryName (entries[(size_t)item]);
}

void QelFile::removeSelected()
{
    // The extra bound against entries keeps the erase within the vector when getNumItems is
    // overridden to count more items than there are entries.
    if (! hasSelectedEntry() || selectedEntry >= (int)entries.size())
        return;
    modified = true;
    entries.erase (entries.begin() + selectedEntry);
    // Resetting the view is needed because displayOrder and the selection still point at the old
    // indices.
    resetView();
}

void QelFile::removeAll()
{
    modified = true;
    entries.clear();
    resetView();
}

bool QelFile::renameSelected (const juce::String& name)
{
    if (! hasSelectedEntry() || selectedEntry >= (int)entries.size() ||
        ! LibraryEntry::writeName (entries[(size_t)selectedEntry], name))
        return false;
    modified = true;
    repaint();
    return true;
}

void QelFile::resetView()
{
    // Selection, scroll and display order are rebuilt together; leaving any of them stale would
    // let paint or mouseDown index past the new entries.
    selectedRow = -1;
    selectedEntry = -1;
    firstVisibleRow = 0;
    scrollPosition = 0;
    displayOrder.resize ((size_t)getNumItems());
    for (size_t i = 0; i < displayOrder.size(); ++i)
        displayOrder[i] = (int)i;
    numRows = getNumItems();
    repaint();
}

void QelFile::parseLibraryData (const juce::MemoryBlock& image)
{
    // LibraryFile::read fills entries only on success; on failure entries and the view stay as
    // they were.
    if (LibraryFile::read (image.getData(), image.getSize(), entries))
    {
        modified = true;
        resetView();
    }
}

bool QelFile::loadFile (const juce::File& path)
{
    // A default-constructed File or a folder is refused before anything is cleared, so the list
    // keeps its entries.
    if (path == juce::File() || ! path.existsAsFile())
        return false;
    juce::MemoryBlock image;
    if (! BoundedFileRead::readWhole (path, LibraryFile::largestFile, image))
        image.reset(); // a file that cannot be read, or is not read, counts as an empty library
    // Entries are cleared first so that an image that fails to parse leaves an empty list, not the
    // old one.
    entries.clear();
    parseLibraryData (image);
    // parseLibraryData sets the modified flag; a fresh load matches the file, so it is cleared
    // again here.
    modified = false;
    resetView();
    return true;
}

bool QelFile::saveFile (const juce::File& path)
{
    // An empty, unmodified list returns true without writing, so it cannot overwrite a library
    // with nothing.
    if (entries.empty() && ! modified)
        return true;
    if (! AtomicFileWriter::writeBlock (path, LibraryFile::write (entries)))
        return false;
    // The flag is cleared only after the write succeeded; on failure it stays set so a later save
    // tries again.
    modified = false;
    return true;
}

QelFile::LoadOutcome QelFile::loadChosenFile (const juce::File& chosen)
{
    std::vector<juce::MemoryBlock> loaded;
    const auto outcome = LibraryFile::readFile (chosen, loaded);
    // A well-formed library with no entries is reported like a malformed one, so the list is never
    // replaced by nothing.
    if (outcome == LibraryFile::FileOutcome::notALibrary ||
        (outcome == LibraryFile::FileOutcome::read && loaded.empty()))
        return LoadOutcome::notALibrary;
    if (outcome != LibraryFile::FileOutcome::read)
        return LoadOutcome::refused; // missing, not an ordinary file, too large or unreadable
    // The loaded blocks are moved in only after both checks, so a refused or rejected file leaves
    // the list untouched.
    entries = std::move (loaded);
    modified = false;
    resetView();
    return LoadOutcome::loaded;
}

QelFile::LoadOutcome QelFile::browseAndLoad (juce::File* chosen)
{
    FileMan chooser;
    if (! chooser.browseForFile (FileMan::openDirection, libraryOpenMode, {}))
        return LoadOutcome::cancelled;
    const juce::File picked (chooser.path);
    // The chosen file is reported even when its load fails, so the caller can name it in a
    // message.
    if (chosen != nullptr)
        *chosen = picked;
    return loadChosenFile (picked);
}

bool QelFile::saveAs()
{
    FileMan chooser;
    if (! chooser.browseForFile (FileMan::saveDirection, librarySaveMode, "Untitled"))
        return false;
    return saveFile (juce::File (chooser.path));
}

//==============================================================================
void QelFile::setRowWidth (int width)
{
    rowWidth = width;
    repaint();
}

int QelFile::getVisibleRows() const noexcept
{
    // Only whole rows count; for example a height of 350 holds 350 / 34 = 10 rows, fewer if there
    // are fewer rows.
    return juce::jmin (getHeight() / rowHeight, numRows);
}

int QelFile::maxScroll() const noexcept
{
    // For example 20 rows with 10 visible allow positions 0..10; when all rows fit this is 0.
    return juce::jmax (0, numRows - getVisibleRows());
}

void QelFile::scrollTo (int s)
{
    // The position is kept within the rows, so the thumb stays on its track and a step back
    // always moves the list.
    s = juce::jlimit (0, maxScroll(), s);
    // Both fields are compared because resized can leave them equal to each other yet unrepainted;
    // an unchanged position skips the repaint.
    if (s == scrollPosition && s == firstVisibleRow)
        return;
    scrollPosition = s;
    firstVisibleRow = s;
    repaint();
}

void QelFile::queueWord (int kind, int value)
{
    // Only the kind and value are packed; the three middle fields stay zero.
    events.post (ControlEvent::pack (kind, 0, 0, 0, value));
}

//==============================================================================
void QelFile::paint (juce::Graphics& g)
{
    g.fillAll (background);
    const int visible = getVisibleRows();
    // Only rows that exist are painted, so a short list leaves background below its last row.
    for (int i = 0; i < visible; ++i)
        if (firstVisibleRow + i < numRows)
            paintRow (g, firstVisibleRow + i, rowHeight * i);

    // The scroll bar is drawn only when rows overflow, which also keeps numRows - visible above
    // zero for the scale below.
    if (numRows <= visible)
        return;
    const int h = getHeight();
    const auto track = juce::Rectangle<float> ((float)(rowWidth + trackLeft), 0.0f, (float)trackWidth, (float)h);
    g.setColour (trackFill);
    g.fillRoundedRectangle (track, trackCorner);
    g.setColour (trackOutline);
    g.drawRoundedRectangle (track, trackCorner, trackOutlineWidth);
    // Maps scroll positions onto the track minus the thumb: with 20 rows, 10 visible and height
    // 343, scale is 10 / 300, so position 5 puts the thumb at y 150 and position 10 at 300, its
    // bottom.
    const float scale = (float)(numRows - visible) / (float)juce::jmax (1, h - thumbHeight);
    const int thumbY = (int)((float)scrollPosition / scale);
    g.drawImage (thumb, rowWidth + thumbLeft, thumbY, thumbWidth, thumbHeight, 0, 0, thumb.getWidth(),
                 thumb.getHeight());
}

void QelFile::paintRow (juce::Graphics& g, int row, int y)
{
    const int w = rowWidth - rowPictureInset;
    // The saved state restores clip and origin on every return, including the early one below.
    juce::Graphics::ScopedSaveState save (g);
    g.reduceClipRegion (0, y, w, rowHeight);
    g.setOrigin (0, y);
    g.setColour (background);
    g.fillRect (0, 0, w, rowHeight);

    const bool selected = row == selectedRow;
    const auto box = juce::Rectangle<float> (0.0f, (float)rowBoxTop, (float)w, (float)rowBoxHeight);
    g.setColour (selected ? rowBoxSelected : rowBox);
    g.fillRoundedRectangle (box, rowBoxCorner);
    g.setColour (rowBoxOutline);
    g.drawRoundedRectangle (box.reduced (rowBoxOutlineWidth * 0.5f), rowBoxCorner, rowBoxOutlineWidth);

    g.setColour (selected ? numberTextSelected : numberText);
    g.setFont (WidgetPaint::arial (numberFontSize, juce::Font::bold));
    // The number is the one-based row, drawn even when the row has no valid entry.
    g.drawSingleLineText (juce::String (row + 1), numberX, numberBaseline);

    // A row past displayOrder or an entry past the items gets no name, only its box and number.
    const int entry = row < (int)displayOrder.size() ? displayOrder[(size_t)row] : -1;
    if (entry < 0 || entry >= getNumItems())
        return;
    g.setColour (selected ? nameTextSelected : nameText);
    g.setFont (WidgetPaint::arial (nameFontSize, juce::Font::bold));
    g.drawSingleLineText (getItemName (entry), nameX, nameBaseline);
}

void QelFile::resized()
{
    // A taller list may show rows past the end; scroll back within them.
    const int s = juce::jmin (scrollPosition, maxScroll());
    scrollPosition = firstVisibleRow = s;
}

//==============================================================================
void QelFile::mouseDown (const juce::MouseEvent& e)
{
    thumbDrag = false;
    rowDrag = false;
    const int x = e.x, y = e.y;
    pressPosition = {x, y};
    // The strict comparisons leave column boundaries as column 0: with widths 50 and 180, x 30
    // gives column 1, x 60 gives column 2, and x 50 gives 0.
    pressedColumn = 0;
    for (int c = 0, left = 0; c < (int)(sizeof (columnWidths) / sizeof (columnWidths[0])); ++c)
    {
        const int right = left + columnWidths[c];
        if (left < x && x < right)
            pressedColumn = c + 1;
        left = right;
    }

    // Row presses take x from 1 up to rowWidth - scrollZoneWidth, exclusive; with the initial
    // width 242 that is 1..211, and the scroll bar takes x from 213 on.
    if (x >= 1 && x < rowWidth - scrollZoneWidth)
    {
        rowDrag = true;
        if (numRows > 0)
        {
            // The pressed row is y / rowHeight plus the first visible row, for example y 80 with
            // row 3 at the top gives 2 + 3 = 5; presses below the last row select the last row.
            selectedRow = juce::jlimit (0, numRows - 1, y / rowHeight + firstVisibleRow);
            selectedEntry = displayOrder[(size_t)selectedRow];
            repaint();
            queueWord (kindRowPressed, selectedEntry);
        }
        repaint();
        if (e.mods.isRightButtonDown() || e.mods.isCtrlDown())
            queueWord (x < popupNameEdge ? kindPopupOnName : kindPopupOther, 0);
        return;
    }

    const int visible = getVisibleRows();
    if (x > rowWidth - scrollZoneWidth && numRows > visible)
    {
        // The thumb position is computed as in paint, so the hit test matches what is drawn.
        const float scale = (float)(numRows - visible) / (float)juce::jmax (1, getHeight() - thumbHeight);
        const int thumbY = (int)((float)scrollPosition / scale);
        if (y > thumbY && y < thumbY + thumbHeight)
            thumbDrag = true;
        else
        {
            // A press on the track steps one row toward the press at once, then keeps stepping
            // every repeatIntervalMs until mouseUp.
            repeatDirection = y <= thumbY ? -1 : 1;
            scrollTo (scrollPosition + repeatDirection);
            startTimer (repeatIntervalMs);
        }
    }
}

void QelFile::mouseDrag (const juce::MouseEvent& e)
{
    const int visible = getVisibleRows();
    if (thumbDrag)
    {
        // The thumb may travel the height of the visible rows less its own height.
        const int travel = visible * rowHeight - thumbHeight;
        if (travel <= 0)
            return;
        const float scale = (float)(numRows - visible) / (float)travel;
        // The pointer is offset by thumbGrabOffset so the thumb stays under it while dragging,
        // then mapped back to a scroll position by the same ratio as the track.
        const int t = juce::jlimit (0, travel + 1, e.y - thumbGrabOffset);
        scrollTo ((int)(scale * (float)t));
    }
    else if (rowDrag)
    {
        // Dragging a row selection past the bottom or top edge scrolls one row per drag event.
        if (e.y > getHeight())
            scrollTo (scrollPosition + 1);
        else if (e.y < 0)
            scrollTo (scrollPosition - 1);
    }
}

void QelFile::mouseUp (const juce::MouseEvent&)
{
    // Ends any repeat started by a press on the track.
    stopTimer();
}

void QelFile::mouseDoubleClick (const juce::MouseEvent&)
{
    queueWord (kindDoubleClick, 0);
}

void QelFile::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // The wheel does nothing when all rows fit; otherwise each notch moves one row, down for a
    // negative deltaY.
    if (numRows <= getVisibleRows())
        return;
    if (wheel.deltaY < 0.0f)
        scrollTo (scrollPosition + 1);
    else if (wheel.deltaY > 0.0f)
        scrollTo (scrollPosition - 1);
}

void QelFile::timerCallback()
{
    // Repeats the step chosen in mouseDown; scrollTo clamps it, so holding at an end just stops
    // moving.
    scrollTo (scrollPosition + repeatDirection);
}
