/*
 * Shows value rows with a scroll zone right of listWidth and turns presses and double clicks into
 * ControlEvent words posted to events. firstRow, the first entry shown, is kept within [0,
 * maxFirstRow] by scrollBy and the drag code, and selectedRow is the chosen entry or -1. A press
 * above or below the thumb scrolls one row, and the timer repeats that every 200 ms until release.
 */
#include "widgets/i_Grid.h"

#include "skins/SkinImages.h"

i_Grid::i_Grid() : background (skinImage (SkinId::listBackground)), thumb (skinImage (SkinId::listThumb))
{
    setOpaque (true);
}

i_Grid::~i_Grid()
{
    stopTimer();
}

int i_Grid::visibleRows() const
{
    return rowHeight > 0 ? getHeight() / rowHeight : 0;
}

int i_Grid::maxFirstRow() const
{
    return juce::jmax (0, entryCount - visibleRows());
}

// When every entry fits, the thumb is put a full thumb height above the top, where it cannot be
// seen or pressed.
int i_Grid::thumbTop() const
{
    const int r = visibleRows();
    if (entryCount <= r)
        return -thumbHeight;
    // Scales firstRow over the free height: 128 entries with 16 rows give (480 - 43) / 112, about
    // 3.9 pixels per row, so firstRow 112 puts the thumb at 437.
    return (int)((float)(getHeight() - thumbHeight) / (float)(entryCount - r) * (float)firstRow);
}

int i_Grid::valueAt (int index) const
{
    return juce::isPositiveAndBelow (index, values.size()) ? values[index] : 0;
}

void i_Grid::queue (int kind, int value)
{
    events.post (ControlEvent::pack (kind, 0, 0, 0, value));
}

int i_Grid::firstRowShowing (int index) const
{
    const int r = visibleRows();
    // Puts index on the top row unless it is on the first page or near the end: with 16 rows of
    // 128 entries, index 10 gives 0, 50 gives 50 and 120 gives 112.
    return r < entryCount && index >= r ? juce::jmin (index, entryCount - r) : 0;
}

void i_Grid::selectRow (int index, bool notify)
{
    if (entryCount <= 0 || values.isEmpty() || ! juce::isPositiveAndBelow (index, entryCount))
        return;
    selectedRow = index;
    firstRow = firstRowShowing (index);
    repaint();
    if (notify)
        queue (chosenKind, valueAt (index));
}

void i_Grid::scrollBy (int rows)
{
    firstRow = juce::jlimit (0, maxFirstRow(), firstRow + rows);
    repaint();
}

void i_Grid::mouseDown (const juce::MouseEvent& e)
{
    const int x = e.x, y = e.y;
    const int top = thumbTop();
    rowClicked = thumbDragged = false;
    pressPoint = {x, y};

    if (x >= 1 && x < listWidth)
    {
        // A press in the list picks the row under it without scrolling. Below the last entry it
        // picks the last one. With no entries selectedRow becomes -1 and nothing is queued.
        int row = juce::jmax (firstRow + (rowHeight > 0 ? y / rowHeight : 0), 0);
        if (row >= entryCount)
            row = entryCount - 1;
        rowClicked = true;
        selectedRow = row;
        if (entryCount > 0 && row >= 0)
        {
            repaint();
            queue (chosenKind, valueAt (row));
        }
    }
    else if (x > listWidth)
    {
        // Right of the list: a press on the thumb starts a drag, and a press above or below it
        // scrolls one row and starts the repeat timer. A press exactly on either thumb edge does
        // nothing.
        if (y > top && y < top + thumbHeight)
        {
            thumbDragged = true;
            firstRowAtPress = firstRow;
        }
        else if (y < top)
        {
            scrollDirection = -1;
            scrollBy (-1);
            startTimer (200);
        }
        else if (y > top + thumbHeight)
        {
            scrollDirection = 1;
            scrollBy (1);
            startTimer (200);
        }
    }
}

void i_Grid::mouseDrag (const juce::MouseEvent& e)
{
    if (thumbDragged)
    {
        const int r = visibleRows();
        // Drag distance is counted from the press: at 3.9 pixels per row, a 39-pixel drag moves
        // firstRow 10 rows from where it was at the press.
        const float perRow = entryCount > r ? (float)(getHeight() - thumbHeight) / (float)(entryCount - r) : 0.0f;
        if (perRow > 0.0f)
            firstRow =
                juce::jlimit (0, maxFirstRow(), (int)((float)(e.y - pressPoint.y) / perRow + (float)firstRowAtPress));
        else
            firstRow = 0;
        repaint();
    }
    else if (rowClicked)
    {
        if (e.y > getHeight())
            scrollBy (1);
        else if (e.y < 0)
            scrollBy (-1);
    }
}

void i_Grid::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void i_Grid::timerCallback()
{
    scrollBy (scrollDirection);
}

void i_Grid::mouseDoubleClick (const juce::MouseEvent&)
{
    // Uses the row that the preceding press selected, wherever the double click lands; the panel
    // closes on this kind.
    queue (doubleClickedKind, selectedRow >= 0 ? valueAt (selectedRow) : 0);
}

void i_Grid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY < 0.0f)
        scrollBy (1);
    else if (wheel.deltaY > 0.0f)
        scrollBy (-1);
}

void i_Grid::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    g.fillAll (juce::Colours::black);
    if (background.isValid())
    {
        // The background is drawn twice, through the alpha of the current colour: strongly under
        // the rows here, and faintly over everything at the end.
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8)0xe6));
        g.drawImage (background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());
    }

    const int rows = juce::jmin (visibleRows(), entryCount);
    for (int i = 0; i < rows; ++i)
    {
        const int top = i * rowHeight;
        const int k = firstRow + i;
        g.setColour (juce::Colour (0xff555555));
        g.fillRect (0, top, listWidth, 1);
        const bool selected = k == selectedRow;
        if (selected)
        {
            g.setColour (selectedRowFill);
            g.fillRect (0, top, listWidth, rowHeight + 3);
        }
        else if (rowFill.getARGB() != 0)
        {
            g.setColour (rowFill);
            g.fillRect (0, top, listWidth, rowHeight - 1);
        }
        const int style = selected ? juce::Font::bold : juce::Font::plain;
        g.setColour (selected ? selectedNumberColour : numberColour);
        g.setFont (juce::Font ("Arial", (float)numberFontHeight, style));
        g.drawSingleLineText (juce::String (valueAt (k)), 7, top + 10);
        g.setColour (selected ? selectedTextColour : textColour);
        g.setFont (juce::Font ("Arial", (float)textFontHeight, style));
        g.drawSingleLineText (juce::isPositiveAndBelow (k, texts.size()) ? texts[k] : juce::String(), 38, top + 20);
    }

    if (entryCount > visibleRows())
    {
        // Integer division: with thumbWidth 36, z is 204 + 2 = 206, so the zone starts at 215 and
        // the thumb at 214.
        const int z = listWidth + thumbWidth / 18;
        const auto zone = juce::Rectangle<float> ((float)(z + 9), 0.0f, (float)(thumbWidth - 12), (float)h);
        g.setColour (juce::Colour (0x50323030));
        g.fillRoundedRectangle (zone, 3.0f);
        g.setColour (juce::Colour (0x5a4b4f57));
        g.drawRoundedRectangle (zone, 3.0f, 2.1f);
        if (thumb.isValid())
        {
            g.setOpacity (1.0f);
            g.drawImage (thumb, z + 8, thumbTop(), juce::jmin (thumbWidth, thumb.getWidth()),
                         juce::jmin (thumbHeight, thumb.getHeight()), 0, 0, juce::jmin (thumbWidth, thumb.getWidth()),
                         juce::jmin (thumbHeight, thumb.getHeight()));
        }
    }

    if (background.isValid())
    {
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8)0x40));
        g.drawImage (background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());
    }
}
