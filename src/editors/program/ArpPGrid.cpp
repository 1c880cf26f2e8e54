/*
 * Draws and drives the list of arp presets. fillFromBank collects the bank slots that hold an
 * arpeggiator into presetIds. paint renders the visible rows through a back buffer. The mouse
 * handlers select rows, scroll the list and post events to the control queue. firstRow and
 * scrollPosition move together through scrollTo, which clamps them to 0..maxFirstRow, and thumbTop
 * maps that position onto the scroll track.
 */
#include "editors/program/ArpPGrid.h"

#include "editors/program/ArpDataBlock.h"
#include "link/MidiCntrState.h"
#include "skins/SkinImages.h"

namespace
{
constexpr int columnWidths[] = {40, 160, 120, 0};
// 40 + 4 + 160 + 120 = 324 pixels: the width of each row's separator line and selection band.
constexpr int rowLineWidth = columnWidths[0] + 4 + columnWidths[1] + columnWidths[2];
constexpr juce::uint32 lineColour = 0xff555555;
constexpr juce::uint32 selectedRowColour = 0x22606060;
constexpr juce::uint32 numberColour = 0xffaaaaaa, nameColour = 0xffcccccc;
constexpr juce::uint32 selectedNumberColour = 0xffeeeeee, selectedNameColour = 0xffffffff;
constexpr juce::uint32 typeColour = 0xffff8000;
constexpr float numberFont = 14.0f, nameFont = 15.0f, typeFont = 12.0f;

// Offsets in a slot's payload (the 20-byte name, then the arpeggiator's bytes).
constexpr int nameLength = 20;
constexpr int listedPayload = 20;       // a longer payload holds an arpeggiator
constexpr int typedPayload = 23;        // a longer payload has a type text
constexpr int classicBelowPayload = 50; // a shorter one is always classic
// 20 + 41 = 61. The step count below is at 20 + 51 = 71.
constexpr int modeOffset = nameLength + ArpDataBlock::modeByte;
constexpr int stepCountOffset = nameLength + ArpDataBlock::stepCountByte;
} // namespace

ArpPGrid::ArpPGrid (MidiCntrState* s, int height) : state (s), rowHeight (height)
{
    setOpaque (true);
    setWantsKeyboardFocus (false);
    background = skinImage (SkinId::listBackground);
    thumb = skinImage (SkinId::listThumb);
}

ArpPGrid::~ArpPGrid()
{
    stopTimer();
}

void ArpPGrid::fillFromBank()
{
    presetIds.clear();
    // selectedSlot is kept, so a double click before the next press posts the slot chosen last.
    selectedRow = -1;
    firstRow = 0;
    scrollPosition = 0;
    if (state != nullptr)
    {
        const auto& bank = state->objectStore.arpBank.bankData;
        // Slots run from 0 to the count - 1: the count itself is no slot of the bank.
        for (int s = 1; s < bank.slotCount; ++s)
            if (bank.getPayloadSize (s) > listedPayload)
                presetIds.add (s);
    }
    repaint();
}

juce::String ArpPGrid::formatPresetId (int slot)
{
    // Slot 7 shows as "0007".
    return juce::String (slot).paddedLeft ('0', 4);
}

juce::String ArpPGrid::typeText (int slot) const
{
    if (state == nullptr)
        return {};
    // Only the slot's own payload is read: a byte past a short payload belongs to the next slot.
    const auto record = state->objectStore.arpBank.bankData.getRecord (slot);
    const ImageBytes bytes (record);
    const auto size = bytes.size();
    // For example, a 40-byte payload reads CLASSIC. An 80-byte payload with byte 61 = 1 and byte
    // 71 = 16 reads "STEP. SEQ: 16". A mode byte other than 0 or 1 gives no text.
    if (size <= typedPayload)
        return {};
    if (size < classicBelowPayload || size <= modeOffset || bytes.u8 (modeOffset) == 0)
        return "CLASSIC";
    if (bytes.u8 (modeOffset) == 1)
        return "STEP. SEQ: " + juce::String (size > stepCountOffset ? bytes.s8 (stepCountOffset) : 0);
    return {};
}

int ArpPGrid::thumbTop() const
{
    const int spare = presetIds.size() - rowsInView();
    // With 30 presets, 16 rows in view and a height of 544, spare is 14 and the track is 501.
    // Position 7 puts the thumb at 7 × 501 / 14 = 250.
    return spare > 0 ? scrollPosition * (getHeight() - thumbHeight) / spare : 0;
}

void ArpPGrid::scrollTo (int position)
{
    // Every scroll goes through this clamp, so the wheel, the drag and the repeat timer all stop
    // at either end.
    scrollPosition = juce::jlimit (0, maxFirstRow(), position);
    firstRow = scrollPosition;
    repaint();
}

void ArpPGrid::resized()
{
    // The buffer is at least 1 x 1, so it is a usable image even before the component has a size.
    backBuffer = juce::Image (juce::Image::ARGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
}

void ArpPGrid::mouseDown (const juce::MouseEvent& e)
{
    const int x = (int)e.position.x, y = (int)e.position.y;
    draggingList = draggingThumb = false;
    // A press exactly at x 0 or at x 300 does nothing. The zone right of 300 reacts only while the
    // thumb is shown.
    if (x > 0 && x < listZone)
    {
        if (presetIds.isEmpty())
            return;
        // With y 100, row height 34 and firstRow 5, the row is 2 + 5 = 7. A press below the last
        // row picks the last preset.
        const int row = juce::jlimit (0, presetIds.size() - 1, juce::jmax (0, y / rowHeight + firstRow));
        selectedRow = row;
        selectedSlot = presetIds[row];
        draggingList = true;
        repaint();
        // The slot number goes in the last field of the packed event, and kind 7 marks a choice.
        events.post (ControlEvent::pack (chosenKind, 0, 0, 0, selectedSlot));
    }
    else if (x > listZone && thumbShown())
    {
        const int top = thumbTop();
        if (y >= top && y <= top + thumbHeight)
        {
            draggingThumb = true;
            return;
        }
        // A press above the thumb scrolls up one row at once. The timer then repeats the same step
        // every 200 ms until mouseUp stops it.
        repeatUp = y < top;
        scrollTo (scrollPosition + (repeatUp ? -1 : 1));
        startTimer (repeatMs);
    }
}

void ArpPGrid::mouseDrag (const juce::MouseEvent& e)
{
    const int y = (int)e.position.y;
    if (draggingList)
    {
        // Dragging past the bottom or top edge scrolls one row for each drag event.
        if (y > getHeight())
            scrollTo (scrollPosition + 1);
        else if (y < 0)
            scrollTo (scrollPosition - 1);
    }
    else if (draggingThumb)
    {
        // With 16 rows of 34 the track is 544 - 43 = 501. With maxFirstRow 14, y 273 gives 14 /
        // 501 × 250, which truncates to 6.
        const int travel = rowsInView() * rowHeight - thumbHeight;
        if (travel > 0)
            scrollTo ((int)((double)maxFirstRow() / (double)travel *
                            (double)juce::jmin (juce::jmax (y - 23, 0), travel + 1)));
    }
}

void ArpPGrid::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
    draggingList = draggingThumb = false;
}

void ArpPGrid::mouseDoubleClick (const juce::MouseEvent&)
{
    // Posts the selected slot wherever the double click lands. Before any choice that slot is 1.
    events.post (ControlEvent::pack (doubleClickKind, 0, 0, 0, selectedSlot));
}

void ArpPGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // A negative deltaY moves the list one row down, a positive one moves it one row up.
    if (wheel.deltaY < 0.0f)
        scrollTo (scrollPosition + 1);
    else if (wheel.deltaY > 0.0f)
        scrollTo (scrollPosition - 1);
}

void ArpPGrid::timerCallback()
{
    scrollTo (scrollPosition + (repeatUp ? -1 : 1));
}

void ArpPGrid::paintList (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    g.fillAll (juce::Colours::black);
    if (background.isValid())
    {
        g.setOpacity (0.9f);
        g.drawImage (background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());
    }
    g.setOpacity (1.0f);
    // Drawing stops at the last preset, so a short list leaves the lower rows empty.
    for (int i = 0; i < rowsInView() && firstRow + i < presetIds.size(); ++i)
    {
        const int index = firstRow + i;
        const int slot = presetIds[index];
        const int y = i * rowHeight;
        const bool selected = index == selectedRow;
        g.setColour (juce::Colour (lineColour));
        g.fillRect (0, y, rowLineWidth, 1);
        if (selected)
        {
            g.setColour (juce::Colour (selectedRowColour));
            // The band is 3 pixels taller than the row.
            g.fillRect (0, y, rowLineWidth, rowHeight + 3);
        }
        const int style = selected ? juce::Font::bold : juce::Font::plain;
        g.setColour (juce::Colour (selected ? selectedNumberColour : numberColour));
        g.setFont (juce::Font ("Arial", numberFont, style));
        g.drawSingleLineText (formatPresetId (slot), 7, y + 17);
        g.setColour (juce::Colour (selected ? selectedNameColour : nameColour));
        g.setFont (juce::Font ("Arial", nameFont, style));
        const auto name = state != nullptr ? state->objectStore.arpBank.bankData.getRecordName (slot) : juce::String();
        g.drawSingleLineText (name, columnWidths[0] + 6, y + 17);
        g.setColour (juce::Colour (typeColour));
        g.setFont (juce::Font ("Arial", typeFont, style));
        // The type text is right-aligned in a box ending 8 pixels short of the list width.
        g.drawText (typeText (slot), juce::Rectangle<int> (0, y + 11, listWidth - 8, 20),
                    juce::Justification::bottomRight, true);
    }

    // The track sits in the scroll zone. The thumb is drawn one pixel to its left.
    const juce::Rectangle<float> track (333.0f, 0.0f, 24.0f, (float)h);
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (track, 3.0f);
    g.setColour (juce::Colour (0x5a4b4f57));
    g.drawRoundedRectangle (track, 3.0f, 2.1f);
    if (thumbShown() && thumb.isValid())
        g.drawImage (thumb, 332, thumbTop(), thumbWidth, thumbHeight, 0, 0, thumb.getWidth(), thumb.getHeight());

    // A second pass of the background at 20 % lays a veil over the rows, the track and the thumb.
    if (background.isValid())
    {
        g.setOpacity (0.2f);
        g.drawImage (background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());
        g.setOpacity (1.0f);
    }
}

void ArpPGrid::paint (juce::Graphics& g)
{
    // Rebuilds the buffer when its size no longer matches, so it always covers the whole
    // component.
    if (backBuffer.getWidth() != juce::jmax (1, getWidth()) || backBuffer.getHeight() != juce::jmax (1, getHeight()))
        resized();
    {
        // The scope ends this Graphics before the buffer is drawn onto the screen.
        juce::Graphics bg (backBuffer);
        paintList (bg);
    }
    g.drawImageAt (backBuffer, 0, 0);
}
