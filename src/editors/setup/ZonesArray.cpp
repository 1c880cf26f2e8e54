/*
 * Builds a five-row overview of a multi's zones from a table of row-0 specs, copying each spec per
 * row, shifting it down by rowPitch and addressing it at zone i. loadMulti fills the rows from a
 * multi, keeps each row's program and key range in loaded, and covers zones in use that are not
 * active. changeListenerCallback finds the row behind each cover, cell or strip message. In
 * picking mode it restores that row from loaded and selects it; in editing mode it keeps the key
 * cells ordered and pushes strip changes into them. paint draws the zone numbers and
 * paintOverChildren the selection band.
 */
#include "editors/setup/ZonesArray.h"

#include "link/MidiCntrState.h"
#include "model/ImageBytes.h"
#include "model/ObjMultiClass.h"
#include "widgets/TavCont.h"
#include "widgets/ZoneKeyClass.h"
#include "widgets/courtain.h"

// Row 0's cells; row i lies 28 i lower and addresses zone i (addrSub). The Status cell lies
// outside the overview and is never shown: it only holds the zone's Status.
// clang-format off
const ProgramCellSpec ZonesArray::cellSpecs[cellsPerRow] = {
    // label             id  group address          send range      start DT    x     y   w    h   style
    { "Program Assign",  93, 43,   5, 0, 0, 0, 14,  0,   0, 8191,   0,    2100, 25,   9,  140, 22, 54, CellSource::none, 0, 0 },
    { "Key Zone Low",    17, 43,   5, 0, 0, 0, 15,  0,   0, 127,    0,    777,  168,  10, 36,  18, 50, CellSource::none, 0, 0 },
    { "Key Zone High",   18, 43,   5, 0, 0, 0, 16,  0,   0, 127,    0,    777,  552,  10, 36,  18, 50, CellSource::none, 0, 0 },
    { "Status",          2,  43,   5, 0, 0, 0, 0,   0,   1, 2,      1,    327,  -100, 9,  80,  18, 0,  CellSource::none, 0, 0 },
};
// clang-format on

namespace
{
// Value ids read from each zone, and the offsets of its low and high key bytes in the zone image.
constexpr int zoneProgramId = 93, zoneStatusId = 2;
constexpr int zoneLowByte = 18, zoneHighByte = 19;
// Any Status other than 2 puts a cover over a row in use.
constexpr int activeStatus = 2;
constexpr int stripX = 206, stripWidth = 341, stripHeight = 14, stripMode = 2;
constexpr int coverX = 25, coverWidth = 564, coverHeight = 26;
constexpr juce::uint32 numberColour = 0xffdddddd;
constexpr juce::uint32 highlightFill = 0x593c5a6a, highlightOutline = 0x88ffffff;

int rowTop (int row)
{
    // Covers, numbers and the highlight start here: row 2 starts at 8 + 56 = 64, three pixels
    // above that row's strip at 11 + 56 = 67.
    return 8 + ZonesArray::rowPitch * row;
}
} // namespace

ZonesArray::ZonesArray (MidiCntrState* s, bool pickingMode) : state (s), picking (pickingMode)
{
    for (int i = 0; i < rowCount; ++i)
    {
        const int a = firstRowY + rowPitch * i;
        for (int k = 0; k < cellsPerRow; ++k)
        {
            // Each row gets its own copy of the row-0 spec, so row 3's cells lie 84 pixels lower
            // and address zone 3.
            auto spec = cellSpecs[k];
            spec.addrSub = i;
            spec.y += rowPitch * i;
            // Picking mode shows another multi than the one the instrument edits: its cells
            // stay unbound, so that a wheel or drag over them sends nothing.
            if (picking)
                spec.addrKind = 0;
            auto c = std::make_unique<TavCont> (state);
            if (k == programAssign)
            {
                c->bodyImage = SkinId::setupDropBody;
                c->valueColour = juce::Colour (0xffffffff);
                c->valueFontStyle = juce::Font::bold;
                c->valueJustification = juce::Justification::centred;
                c->uiScale = 1.0f;
            }
            applyCellSpec (*c, spec);
            if (k == keyZoneLow || k == keyZoneHigh)
                c->dragStep = 3.0f;
            // In picking mode a click on a cell only notifies, and changeListenerCallback turns
            // that into a row selection.
            c->clickOnlyNotifies = picking;
            addChildComponent (*c);
            // The Status cell is never listened to; it only holds the value that loadMulti tests
            // for the cover.
            if (k != status)
                c->addChangeListener (this);
            cells[(size_t)i][(size_t)k] = std::move (c);
        }

        covers[(size_t)i] = std::make_unique<courtain>();
        // A cover starts parked off the component at (-10, -10), 5 by 5, where no click reaches
        // it, until loadMulti moves it over its row.
        covers[(size_t)i]->setBounds (-10, -10, 5, 5);
        addChildComponent (*covers[(size_t)i]);
        covers[(size_t)i]->addChangeListener (this);

        auto strip = std::make_unique<ZoneKeyClass> (stripWidth, stripMode);
        // Strips lie at firstRowY + 28 i, three pixels below the row top used by the covers.
        strip->setBounds (stripX, a, stripWidth, stripHeight);
        strip->scale = 1.0f;
        strip->clickOnly = picking;
        addChildComponent (*strip);
        strip->addChangeListener (this);
        strips[(size_t)i] = std::move (strip);
    }
}

ZonesArray::~ZonesArray()
{
    for (int i = 0; i < rowCount; ++i)
    {
        // Only the listeners the constructor added are removed, which leaves out the Status cells.
        for (int k = 0; k < cellsPerRow; ++k)
            if (k != status)
                cells[(size_t)i][(size_t)k]->removeChangeListener (this);
        covers[(size_t)i]->removeChangeListener (this);
        strips[(size_t)i]->removeChangeListener (this);
    }
}

void ZonesArray::loadMulti (ObjMultiClass& multi)
{
    multi.indexZones();
    zoneCount = multi.getZoneCount();

    for (int i = 0; i < rowCount; ++i)
    {
        // Rows at or past the zone count are hidden and left uncovered, so with 3 zones, rows 3
        // and 4 show nothing.
        const bool inUse = i < zoneCount;
        auto& row = cells[(size_t)i];
        int zoneStatus = 0;
        if (inUse)
        {
            const auto& zone = *multi.zones[i];
            int low = 0, high = 0;
            {
                // Both key bytes are read from the zone image while the multi's store lock is
                // held.
                const juce::ScopedLock sl (multi.getStoreLock());
                const ImageBytes bytes (zone.image);
                low = bytes.u8 (zoneLowByte);
                high = bytes.u8 (zoneHighByte);
            }
            zoneStatus = zone.getMainValue (zoneStatusId);
            row[programAssign]->setValueSilently (zone.getMainValue (zoneProgramId));
            row[status]->setValueSilently (zoneStatus);
            row[keyZoneLow]->setValueSilently (low);
            row[keyZoneHigh]->setValueSilently (high);
            // loaded keeps what the cells hold after loading, and restoreRow writes these values
            // back in picking mode.
            loaded[(size_t)i] = {row[programAssign]->value, row[keyZoneLow]->value, row[keyZoneHigh]->value};
            showKeyRange (i);
        }
        for (int k : {programAssign, keyZoneLow, keyZoneHigh})
            row[(size_t)k]->setVisible (inUse);
        strips[(size_t)i]->setVisible (inUse);

        auto& cover = *covers[(size_t)i];
        // A zone in use whose Status is not 2 gets a cover brought in front of its cells, so a
        // click there lands on the cover and selects the row.
        if (inUse && zoneStatus != activeStatus)
        {
            cover.setBounds (coverX, rowTop (i), coverWidth, coverHeight);
            cover.setVisible (true);
            cover.toFront (false);
        }
        else
        {
            // An uncovered row parks its cover off the component instead of hiding it, so a cover
            // shown by an earlier load stays out of reach.
            cover.setBounds (-10, -10, 5, 5);
        }
    }
    repaint();
}

void ZonesArray::refreshRows()
{
    // Afterwards every row's cells and strip are visible whatever zoneCount is, until the next
    // loadMulti hides the rows beyond the count.
    for (int i = 0; i < rowCount; ++i)
    {
        auto& row = cells[(size_t)i];
        for (int k : {programAssign, keyZoneLow, keyZoneHigh})
            row[(size_t)k]->setVisible (false);
        strips[(size_t)i]->setVisible (false);
        for (int k : {programAssign, keyZoneLow, keyZoneHigh})
            row[(size_t)k]->setVisible (true);
        strips[(size_t)i]->setVisible (true);
    }
    repaint();
}

void ZonesArray::showKeyRange (int row)
{
    auto& strip = *strips[(size_t)row];
    // The strip takes the cells' values, so it follows both silent loads and the clamping in
    // changeListenerCallback.
    strip.low = cells[(size_t)row][keyZoneLow]->value;
    strip.high = cells[(size_t)row][keyZoneHigh]->value;
    strip.repaint();
}

void ZonesArray::restoreRow (int row)
{
    const auto& values = loaded[(size_t)row];
    cells[(size_t)row][programAssign]->setValueSilently (values[0]);
    cells[(size_t)row][keyZoneLow]->setValueSilently (values[1]);
    cells[(size_t)row][keyZoneHigh]->setValueSilently (values[2]);
    showKeyRange (row);
}

void ZonesArray::selectRow (int row)
{
    // The owner learns of the selection from the change message and reads selectedRow, and the
    // repaint moves the highlight band.
    selectedRow = row;
    sendChangeMessage();
    repaint();
}

void ZonesArray::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The source is matched row by row against cover, cells and strip; a source from no row falls
    // through and nothing happens.
    for (int d = 0; d < rowCount; ++d)
    {
        auto& row = cells[(size_t)d];
        auto& low = *row[keyZoneLow];
        auto& high = *row[keyZoneHigh];
        auto& strip = *strips[(size_t)d];

        if (source == covers[(size_t)d].get())
        {
            selectRow (d);
            return;
        }

        const bool fromCell = source == row[programAssign].get() || source == &low || source == &high;
        if (! fromCell && source != &strip)
            continue;
        // Whenever one of the row's three cells reports, the queued events of all three are
        // cleared.
        if (fromCell)
            for (int k : {programAssign, keyZoneLow, keyZoneHigh})
                row[(size_t)k]->events.clear();

        if (picking)
        {
            // In picking mode any edit is undone from loaded before the row is selected, so the
            // overview keeps showing the source multi unchanged.
            restoreRow (d);
            selectRow (d);
            return;
        }

        if (source == &low)
        {
            // Raising low to or past high drags high along silently: low 70 over high 60 sets high
            // to 70.
            if (low.value >= high.value)
                high.setValueSilently (low.value);
            showKeyRange (d);
        }
        else if (source == &high)
        {
            // Lowering high to or below low drags low down silently: high 40 under low 50 sets low
            // to 40.
            if (low.value >= high.value)
                low.setValueSilently (high.value);
            showKeyRange (d);
        }
        else if (source == &strip)
        {
            // Unlike the silent clamps above, the strip's range goes into the cells through
            // setValue with both flags set.
            const int newLow = strip.low, newHigh = strip.high;
            low.setValue (newLow, true, true);
            high.setValue (newHigh, true, true);
        }
        return;
    }
}

void ZonesArray::paint (juce::Graphics& g)
{
    // Without a look object the panel falls back to a flat fill in the same colour.
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), juce::Colour (overviewColour), false);
    else
        g.fillAll (juce::Colour (overviewColour));

    g.setColour (juce::Colour (numberColour));
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    // Numbers are drawn only for zones in use, at most five.
    for (int i = 0; i < juce::jmin (zoneCount, rowCount); ++i)
        g.drawText (juce::String (i + 1) + ".", juce::Rectangle<int> (0, rowTop (i), 18, rowPitch),
                    juce::Justification::centredRight, false);
}

void ZonesArray::paintOverChildren (juce::Graphics& g)
{
    // The band is drawn only in picking mode and only for a selected row from 0 to 4; it is
    // painted over the children, so it tints the cells too.
    if (! picking || selectedRow < 0 || selectedRow >= rowCount)
        return;
    const juce::Rectangle<int> band (-2, rowTop (selectedRow), 600, 24);
    g.setColour (juce::Colour (highlightFill));
    g.fillRect (band);
    g.setColour (juce::Colour (highlightOutline));
    g.drawRect (band, 1);
}
