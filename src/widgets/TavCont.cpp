/*
 * A parameter control that shows one value in a look chosen by its style number, changes it by
 * press, drag or wheel, and sends it out. The style table maps each style to its press behaviour,
 * its look and its skin images. setBoundsAndStyle and setRange refresh the derived drag scale,
 * slider position and knob frame. User changes go through setValueByUser, which clamps and stores
 * the value, queues a value-changed event and sends the parameter through the state object.
 * readFromMulti and writeToMulti move the value between the control and the multi being edited,
 * under its store lock, choosing the place by the control's group.
 */
#include "widgets/TavCont.h"

#include "link/MidiCntrState.h"
#include "model/ImageBytes.h"
#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

#include <cmath>

namespace
{
// How a press behaves; each style's row in the table picks one.
enum class Press
{
    none,
    listOrStep, // range above 3: ask for the value list, else step
    stepOrDrag, // range of 3 or less: step, else drag
    step,
    drag,
    // Starts a drag like drag, but the press itself does not repaint.
    dragNoRepaint
};

// Picks which branch of paint draws the control.
enum class Look
{
    valueBox,
    dropDown,
    plainText,
    marker,
    centredMarker,
    plateMainSec,
    platePrePost,
    knob,
    slider,
    none
};
} // namespace

// One row of the style table: the style number it matches, its press and look, and the skin images
// copied in order into images[].
struct TavCont::Style
{
    int style;
    Press press;
    Look look;
    juce::uint32 valueColour; // 0: the default
    float valueFontHeight;    // 0: as it is
    int valueJustification;   // 0: as it is
    bool nameLeft;
    // Up to three skin ids, with imageCount of them used: body, left end and right end for a value
    // box, and off then on for markers.
    SkinId images[3];
    int imageCount;
};

namespace
{
// clang-format off
const TavCont::Style* styleTable()
{
    // currentStyle searches this table from the top; a style number that is not listed gets
    // unusedStyle.
    static const TavCont::Style table[] = {
        { 0,   Press::listOrStep,    Look::valueBox,      0xfffcfcfc, 0.0f,  0,  false, { SkinId::paramBoxBody, SkinId::paramBoxLeft, SkinId::paramBoxRight }, 3 },
        { 54,  Press::listOrStep,    Look::dropDown,      0xfffcfcfc, 0.0f,  0,  false, { SkinId::paramDropBody }, 1 },
        { 53,  Press::listOrStep,    Look::plainText,     0xffdddddd, 12.0f, 33, false, {}, 0 },
        { 50,  Press::stepOrDrag,    Look::valueBox,      0,          0.0f,  0,  false, { SkinId::paramBoxBody, SkinId::paramBoxLeft, SkinId::paramBoxRight }, 3 },
        { 1,   Press::step,          Look::marker,        0,          0.0f,  0,  true,  { SkinId::markerOff, SkinId::markerOn }, 2 },
        { 101, Press::step,          Look::centredMarker, 0,          0.0f,  0,  false, { SkinId::markerOff, SkinId::markerOn }, 2 },
        { 51,  Press::step,          Look::plateMainSec,  0xffebebeb, 0.0f,  0,  false, { SkinId::paramPlate }, 1 },
        { 52,  Press::step,          Look::platePrePost,  0xffebebeb, 0.0f,  0,  false, { SkinId::paramPlate }, 1 },
        { 3,   Press::dragNoRepaint, Look::knob,          0,          0.0f,  0,  false, {}, 0 },
        { 4,   Press::drag,          Look::slider,        0,          0.0f,  0,  false, {}, 0 },
    };
    return table;
}
// Must equal the number of rows in the table, because currentStyle loops to this count.
constexpr int styleCount = 10;
// Returned for unknown styles; Press::none and Look::none make such a control ignore presses and
// draw nothing but its background.
const TavCont::Style unusedStyle{ -1, Press::none, Look::none, 0, 0.0f, 0, false, {}, 0 };
// clang-format on

constexpr juce::uint32 defaultNameColour = 0xddffffff;
// Used when a style row leaves its value colour at 0.
constexpr juce::uint32 defaultValueColour = 0xffffffff;

// Slider travel in pixels and the knob's frames.
constexpr float sliderTravel = 132.0f;
// The frame count of the knob strip; updatePosition clamps the frame index to 0..63.
constexpr int knobFrames = 64;

// The linked send: for address 2 = 3, the address-3 values whose linked address 4 is the
// larger of address 4 and 1.
constexpr int linkedToFirst[] = {3, 5, 6, 7, 8, 12, 13, 14, 15, 16};

// Reading and writing the multi being edited, by group.
enum class MultiKind
{
    commonById,   // group 3: a common byte chosen by id
    tempo,        // group 4: the first zone's arpeggiator tempo
    commonNumber, // subObjMltCommon parameter by number
    commonByte,   // a common byte, with / without the load mark
    commonWord,   // a signed 16-bit common number, with / without the load mark
    zoneEntry,    // controller entry fields
    zoneLong,     // switch entry fields
    zoneMain,     // main, riff and block values
    zoneReadOnly  // read through the zone, never written
};

// One group's rule for reading and writing the multi, found by group through findRow.
struct MultiGroup
{
    int group;
    MultiKind kind;
    int readBase; // commonNumber: number = base + id (or + zone); commonByte/Word: offset with the mark
    // The number or offset that is written; commonNumber rows with writeById ignore it.
    int writeBase;
    int plainOffset; // commonByte/Word: offset without the mark
    bool readByZone; // commonNumber: the read takes the zone instead of the id
    bool writeById;  // commonNumber: the write takes the bare id
};

// clang-format off
constexpr MultiGroup multiGroups[] = {
    { 3,   MultiKind::commonById,   0,    0,    0,   false, false },
    { 4,   MultiKind::tempo,        0,    0,    0,   false, false },
    { 13,  MultiKind::commonNumber, 3000, 3000, 0,   false, false },
    { 15,  MultiKind::commonNumber, 0,    0,    0,   false, false },
    { 21,  MultiKind::commonNumber, 0,    0,    0,   false, false },
    { 46,  MultiKind::commonNumber, 0,    0,    0,   false, false },
    { 17,  MultiKind::commonNumber, 3300, 3300, 0,   false, false },
    { 19,  MultiKind::commonNumber, 3100, 0,    0,   false, true  },
    { 23,  MultiKind::commonNumber, 3400, 3400, 0,   false, false },
    { 25,  MultiKind::commonNumber, 3200, 0,    0,   false, true  },
    { 50,  MultiKind::commonNumber, 4600, 0,    0,   true,  true  },
    { 27,  MultiKind::commonByte,   301,  301,  217, false, false },
    { 29,  MultiKind::commonByte,   307,  307,  221, false, false },
    { 31,  MultiKind::commonByte,   303,  303,  219, false, false },
    { 33,  MultiKind::commonByte,   309,  309,  223, false, false },
    { 271, MultiKind::commonByte,   312,  312,  224, false, false },
    { 311, MultiKind::commonByte,   313,  313,  225, false, false },
    { 272, MultiKind::commonWord,   294,  294,  212, false, false },
    { 312, MultiKind::commonWord,   296,  296,  214, false, false },
    { 7,   MultiKind::zoneEntry,    0,    0,    0,   false, false },
    { 37,  MultiKind::zoneEntry,    0,    0,    0,   false, false },
    { 70,  MultiKind::zoneEntry,    0,    0,    0,   false, false },
    { 441, MultiKind::zoneEntry,    0,    0,    0,   false, false },
    { 39,  MultiKind::zoneLong,     0,    0,    0,   false, false },
    { 41,  MultiKind::zoneLong,     0,    0,    0,   false, false },
    { 111, MultiKind::zoneLong,     0,    0,    0,   false, false },
    { 43,  MultiKind::zoneMain,     0,    0,    0,   false, false },
    { 35,  MultiKind::zoneReadOnly, 0,    0,    0,   false, false },
    { 470, MultiKind::zoneReadOnly, 0,    0,    0,   false, false },
};

// Group 3: id -> byte of the common block.
constexpr int commonByIdOffsets[][2] = {
    { 15, 38 }, { 16, 39 }, { 22, 46 }, { 24, 48 }, { 26, 26 }, { 27, 27 }, { 28, 28 }, { 30, 30 },
    { 31, 31 }, { 32, 32 }, { 34, 34 }, { 35, 35 }, { 36, 36 }, { 54, 54 },
};

// Group 43: id -> place in the zone (main block, or the riff block) and width, the place
// and width the zone's getter reads.
struct ZoneMainPlace
{
    int id;
    // Byte offset from the start of the zone image, or from riffBlockStart when inRiffBlock is
    // set.
    int position;
    bool inRiffBlock;
    // Only whether this is a word affects writeLow; signed and unsigned are written alike.
    ValueKind kind;
};

// writeToMulti searches this by id, and ids that are not listed are not written. Example: id 31
// writes a 16-bit value at offset 27 of the zone's main block.
constexpr ZoneMainPlace zoneMainPlaces[] = {
    { 2, 2, false, ValueKind::signedByte },   { 3, 3, false, ValueKind::byte },
    { 4, 5, false, ValueKind::signedByte },   { 11, 11, false, ValueKind::signedWord },
    { 12, 13, false, ValueKind::byte },       { 13, 14, false, ValueKind::signedByte },
    { 14, 15, false, ValueKind::signedByte }, { 17, 18, false, ValueKind::byte },
    { 18, 19, false, ValueKind::byte },       { 19, 20, false, ValueKind::signedByte },
    { 21, 21, false, ValueKind::signedWord }, { 22, 23, false, ValueKind::signedByte },
    { 31, 27, false, ValueKind::signedWord }, { 33, 29, false, ValueKind::signedWord },
    { 34, 31, false, ValueKind::byte },       { 35, 32, false, ValueKind::byte },
    { 36, 33, false, ValueKind::byte },       { 37, 34, false, ValueKind::byte },
    { 38, 35, false, ValueKind::byte },       { 26, 55, true, ValueKind::signedByte },
    { 28, 59, true, ValueKind::signedByte },  { 93, 44, true, ValueKind::signedWord },
};
// clang-format on

template <typename Row, size_t N> const Row* findRow (const Row (&rows)[N], int key)
{
    // Linear search that returns the first row with the key, or null when no row has it.
    for (auto& row : rows)
        if (row.group == key)
            return &row;
    return nullptr;
}

int commonByIdOffset (int id)
{
    for (auto& row : commonByIdOffsets)
        if (row[0] == id)
            return row[1];
    // -1 means the id has no common byte, so the read gives 0 and the write is skipped.
    return -1;
}

const ZoneMainPlace* zoneMainPlace (int id)
{
    for (auto& row : zoneMainPlaces)
        if (row.id == id)
            return &row;
    // Null makes writeToMulti skip the id.
    return nullptr;
}

// A value's 8 or 16 bits written the way the reads take them back.
void writeLow (juce::MemoryBlock& block, juce::int64 position, ValueKind kind, int value)
{
    // Both word kinds are masked to 16 bits and both byte kinds to 8. Example: -1 as signedWord is
    // written as 0xffff, and as a byte as 0xff.
    const bool wide = kind == ValueKind::word || kind == ValueKind::signedWord;
    ImageBytes::write (block, position, wide ? ValueKind::word : ValueKind::byte, value & (wide ? 0xffff : 0xff));
}
} // namespace

TavCont::TavCont (MidiCntrState* s) : state (s)
{
    // The control stays transparent until captureBackground gives it a copy of the parent's
    // pixels.
    setOpaque (false);
}

TavCont::~TavCont() = default;

const TavCont::Style& TavCont::currentStyle() const
{
    const auto* table = styleTable();
    // Linear search over the table by style number.
    for (int i = 0; i < styleCount; ++i)
        if (table[i].style == style)
            return table[i];
    return unusedStyle;
}

void TavCont::setBoundsAndStyle (int x, int y, int w, int h, int newStyle)
{
    // The layout keeps the unscaled size; paint multiplies it by uiScale.
    layout = {(float)x, (float)y, (float)w, (float)h};
    style = newStyle;
    const auto& s = currentStyle();

    // Colours are reset on every call. Font height and justifications change only when the row
    // gives a nonzero value, and otherwise keep what was set before.
    nameColour = juce::Colour (defaultNameColour);
    valueColour = juce::Colour (s.valueColour != 0 ? s.valueColour : defaultValueColour);
    // Style 50 shades by range. Example: range 0..3 gives 0xffeeeeee, and 0..10 gives 0xffdadada.
    if (style == 50)
        valueColour = juce::Colour (maximum - minimum < 4 ? 0xffeeeeeeu : 0xffdadadau);
    if (s.valueFontHeight > 0.0f)
        valueFontHeight = s.valueFontHeight;
    if (s.valueJustification != 0)
        valueJustification = juce::Justification (s.valueJustification);
    if (s.nameLeft)
        nameJustification = juce::Justification (juce::Justification::left);

    // All three slots are cleared first, so images from an earlier style do not remain.
    for (auto& image : images)
        image = {};
    for (int i = 0; i < s.imageCount; ++i)
    {
        const bool onMarker = s.images[i] == SkinId::markerOn;
        // The on-marker image loads only for markerVariant 0..4; otherwise slot 1 stays empty and
        // an on marker draws nothing.
        if (! onMarker || (markerVariant >= 0 && markerVariant <= 4))
            images[i] = skinImage (s.images[i]);
    }
    // A body image set on the control replaces slot 0 for any style that uses images;
    // SkinId::count means none is set.
    if (bodyImage != SkinId::count && s.imageCount > 0)
        images[0] = skinImage (bodyImage);

    // Scaling runs before the position, because updatePosition reads dragScale.
    applyScaling();
    updatePosition();
    setBounds (x, y, w, h);
}

void TavCont::applyScaling()
{
    const float range = (float)(maximum - minimum);
    // Knob: the frame restarts at 0 and dragScale records the whole range.
    if (style == 3)
    {
        knobFrame = 0;
        dragScale = range;
    }
    else if (style == 4)
    {
        // Slider: dragScale is values per pixel of the 132-pixel travel. Example: range 127 gives
        // about 0.962, so sliderPos starts at 133. A zero range gives the same 133 directly, which
        // is also the minimum's position.
        thumbLength = 14;
        dragScale = range / sliderTravel;
        sliderPos = dragScale > 0.0f ? (int)(range / dragScale + 1.0f) : (int)sliderTravel + 1;
    }
    else if (style == 50)
    {
        // Repeated here so that a range change through setRange also recolours style 50.
        valueColour = juce::Colour (maximum - minimum < 4 ? 0xffeeeeeeu : 0xffdadadau);
    }
    // A short range drags in longer steps; every new range decides again.
    dragStep = maximum <= 14 ? 15.0f : 2.0f;
}

void TavCont::setRange (int max)
{
    // The minimum always goes back to 0, and a negative max becomes 0.
    minimum = 0;
    maximum = juce::jmax (0, max);
    applyScaling();
    // The current value is pulled into the new range silently: nothing is queued or sent.
    value = clampToRange (value);
    updatePosition();
    repaint();
}

int TavCont::clampToRange (int v) const
{
    // jmin and jmax keep the bounds in order even if minimum exceeds maximum.
    return juce::jlimit (juce::jmin (minimum, maximum), juce::jmax (minimum, maximum), v);
}

void TavCont::updatePosition()
{
    const double range = (double)(maximum - minimum);
    // Slider: the maximum sits at position 1 and the minimum at travel + 1. Example: range 0..127
    // and value 64 give (127 - 64) / 0.962 + 1, about 66.
    if (style == 4)
        sliderPos = dragScale > 0.0f ? (int)((float)(maximum - value) / dragScale + 1.0f) : (int)sliderTravel + 1;
    else if (style == 3)
        knobFrame = range > 0.0 ? (int)std::nearbyint (juce::jlimit (0.0, (double)(knobFrames - 1),
                                                                     ((value - minimum) * 290.0 / range) / 4.6))
                                : 0;
}

bool TavCont::storeValue (int v)
{
    v = clampToRange (v);
    // False means the clamped value equals the current one, so setValueByUser skips its event and
    // send.
    if (v == value)
        return false;
    value = v;
    updatePosition();
    repaint();
    return true;
}

void TavCont::queue (int kind, int g, int v)
{
    // Each event also carries the control's id and channel, besides the kind, group and value.
    events.post (ControlEvent::pack (kind, controlId, g, channel, v));
}

// Stores, repositions and repaints, but queues and sends nothing.
void TavCont::setValueSilently (int newValue)
{
    storeValue (newValue);
}

// Unlike setValueByUser, notify and send happen even when the value did not change.
void TavCont::setValue (int newValue, bool notify, bool send)
{
    storeValue (newValue);
    if (notify)
        queue (valueChangedKind, group, value);
    if (send)
        sendParameter();
}

void TavCont::setValueByUser (int newValue)
{
    // A change that clamps to the current value, such as wheel up at the maximum, does nothing.
    if (! storeValue (newValue))
        return;
    queue (valueChangedKind, group, value);
    sendParameter();
}

void TavCont::stepValue()
{
    // At or above the maximum the next value is the minimum.
    setValueByUser (value >= maximum ? minimum : value + 1);
    // Repaints even when setValueByUser found no change.
    repaint();
}

void TavCont::requestValueList()
{
    // The event carries group and value 0, along with the control's id and channel.
    queue (valueListKind, 0, 0);
}

// Example: (3, 5, 0) gives 1, (3, 5, 7) gives 7, (3, 4, 0) gives 1, (3, 4, 2) gives 2, and (2, 5,
// 0) gives 0.
int TavCont::linkedAddress4 (int address2, int address3, int address4)
{
    if (address2 == 3)
    {
        for (auto a : linkedToFirst)
            if (a == address3)
                return juce::jmax (address4, 1);
        if (address3 == 4 && address4 == 0)
            return 1;
    }
    return address4;
}

void TavCont::sendParameter()
{
    // An addrKind of 0 or a null state means nothing is sent.
    if (addrKind == 0 || state == nullptr)
        return;
    if (sendToAllChannels)
    {
        // Sends the same value once for each sub address 0..15 in place of addrSub; this mode
        // makes no linked send.
        for (int i = 0; i < 16; ++i)
            state->sendProgramParameter (sendType, addrKind, channel, i, addr1, addr2, addr3, value);
        return;
    }
    state->sendProgramParameter (sendType, addrKind, channel, addrSub, addr1, addr2, addr3, value);
    // The linked send repeats the value, with addr3 replaced by linkedAddress4 of addr1, addr2 and
    // addr3.
    if (sendLinked)
        state->sendProgramParameter (sendType, addrKind, channel, addrSub, addr1, addr2,
                                     linkedAddress4 (addr1, addr2, addr3), value);
}

// Groups not in multiGroups, ids with no common byte and bad zones read as 0; the result is stored
// silently.
void TavCont::readFromMulti (int zone)
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return;
    auto& multi = *state->objectStore.editMulti;
    const juce::ScopedLock sl (multi.getStoreLock());
    const auto* row = findRow (multiGroups, group);
    const int id = controlId;
    int v = 0;
    if (row != nullptr)
    {
        const ImageBytes common (multi.common->image);
        // marked chooses between the offset used with the load mark and the offset used without
        // it.
        const bool marked = multi.common->loaded;
        switch (row->kind)
        {
        case MultiKind::commonById:
        {
            const int offset = commonByIdOffset (id);
            v = offset >= 0 ? common.u8 (offset) : 0;
            break;
        }
        case MultiKind::tempo:
        {
            // the first zone's tempo in hundredths of a beat per minute
            const int tempo = multi.zones[0]->getTailValue (17);
            // Example: tempo 12050 gives 120 for id 100, 0 for id 101 and 50 for id 102; tempo
            // 1500 gives 19, 1 and 0.
            v = id == 100   ? (tempo >= 2000 ? tempo / 100 : 19)
                : id == 101 ? (tempo < 2000 ? 1 : 0)
                : id == 102 ? tempo % 100
                            : 0;
            break;
        }
        case MultiKind::commonNumber:
            // Example: group 13 with id 5 reads number 3005, and group 50 with zone 2 reads 4602.
            v = multi.common->getParameter (row->readBase + (row->readByZone ? zone : id));
            break;
        case MultiKind::commonByte:
            // Example: group 27 reads offset 301 when marked and 217 when not.
            v = common.u8 (marked ? row->readBase : row->plainOffset);
            break;
        case MultiKind::commonWord:
            v = common.s16 (marked ? row->readBase : row->plainOffset);
            break;
        case MultiKind::zoneEntry:
        case MultiKind::zoneLong:
        case MultiKind::zoneMain:
        case MultiKind::zoneReadOnly:
            // The zone must be within both the common block's zone count and the zones list.
            if (zone >= 0 && zone < multi.common->zoneCount() && zone < multi.zones.size())
                v = multi.zones[zone]->getParameter (group, id);
            break;
        }
    }
    // Even a 0 from an unknown group replaces the value, without events or sends.
    setValueSilently (v);
}

// Writes the current value back under the store lock. Unknown groups, bad zones, and ids missing
// from the offset or place tables write nothing.
void TavCont::writeToMulti (int zone)
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return;
    auto& multi = *state->objectStore.editMulti;
    const juce::ScopedLock sl (multi.getStoreLock());
    const auto* row = findRow (multiGroups, group);
    if (row == nullptr)
        return;
    const int id = controlId;
    auto& common = multi.common->image;
    const bool marked = multi.common->loaded;
    // Checked once for all zone kinds; a bad zone turns each of them into a no-op.
    const bool zoneOk = zone >= 0 && zone < multi.common->zoneCount() && zone < multi.zones.size();
    switch (row->kind)
    {
    case MultiKind::commonById:
    {
        const int offset = commonByIdOffset (id);
        if (offset >= 0)
            writeLow (common, offset, ValueKind::byte, value);
        break;
    }
    case MultiKind::commonNumber:
        // Example: group 13 with id 5 writes number 3005, while group 19 writes number 5 itself
        // although it reads 3105.
        multi.common->setParameter (row->writeById ? id : row->writeBase + id, value);
        break;
    case MultiKind::commonByte:
        writeLow (common, marked ? row->writeBase : row->plainOffset, ValueKind::byte, value);
        break;
    case MultiKind::commonWord:
        // the whole number, where the read takes it
        writeLow (common, marked ? row->writeBase : row->plainOffset, ValueKind::signedWord, value);
        break;
    case MultiKind::zoneEntry:
        if (zoneOk)
            multi.zones[zone]->setEntryValue (id, value);
        break;
    case MultiKind::zoneLong:
        if (zoneOk)
            multi.zones[zone]->setLongEntryValue (id, value);
        break;
    case MultiKind::zoneMain:
        if (zoneOk)
        {
            auto& z = *multi.zones[zone];
            if (const auto* place = zoneMainPlace (id))
            {
                // Riff places are written only in an indexed zone, since they are offset from
                // riffBlockStart.
                if (place->inRiffBlock && ! z.indexed)
                    break; // no riff block known
                // Example: id 26 in an indexed zone with riffBlockStart 100 writes a signed byte
                // at 155.
                const auto at = (place->inRiffBlock ? z.riffBlockStart : 0) + place->position;
                writeLow (z.image, at, place->kind, value);
            }
        }
        break;
    case MultiKind::tempo:
    // Tempo and read-only groups are never written back.
    case MultiKind::zoneReadOnly:
        break;
    }
}

// Copies the parent's pixels under this control so paint can draw them first and the control can
// be opaque. The copy is cut at the position and size at call time.
void TavCont::captureBackground (const juce::Image& parentImage)
{
    setOpaque (true);
    // At least 1 by 1, so a zero-sized control still gets a valid image.
    backgroundImage = juce::Image (juce::Image::ARGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
    {
        juce::Graphics g (backgroundImage);
        // Offset by the control's position so that the matching area of the parent lands at 0,0.
        g.drawImageAt (parentImage, -getX(), -getY());
    }
    hasBackground = true;
    repaint();
}

void TavCont::mouseDown (const juce::MouseEvent& e)
{
    // In this mode a press only broadcasts a change and never starts a drag.
    if (clickOnlyNotifies)
    {
        sendChangeMessage();
        return;
    }
    // mouseDrag measures relative moves from this point.
    pressPoint = e.position;
    const int range = maximum - minimum;
    auto startDrag = [this] (bool withRepaint)
    {
        valueAtPress = value;
        dragging = true;
        if (withRepaint)
            repaint();
    };
    // The style's row decides. Example: a style 54 drop-down with range 0..10 asks for the list,
    // and with range 0..2 it steps.
    switch (currentStyle().press)
    {
    case Press::listOrStep:
        if (range > 3)
            requestValueList();
        else
            stepValue();
        break;
    case Press::stepOrDrag:
        if (range <= 3)
            stepValue();
        else
            startDrag (true);
        break;
    case Press::step:
        stepValue();
        break;
    case Press::drag:
        startDrag (true);
        break;
    case Press::dragNoRepaint:
        startDrag (false);
        break;
    case Press::none:
        break;
    }
}

void TavCont::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging || clickOnlyNotifies)
        return;
    const float dy = e.position.y - pressPoint.y;
    const float dx = e.position.x - pressPoint.x;
    // Knob and style 50 drag relatively: each dragStep pixels up or right adds one. Example:
    // dragStep 2, with a move of 10 up and 4 right, gives the start value plus 5 plus 2.
    if (style == 3 || style == 50)
    {
        setValueByUser (valueAtPress - (int)(dy / dragStep) - (int)(-dx / dragStep));
    }
    else if (style == 4)
    {
        // Slider drag is absolute: the pointer's y, less the scaled 20-pixel top and half the
        // thumb, counts down from the maximum. Example: scale 0.962 and y 73 give 127 -
        // (int)(0.962 * 46) = 83.
        const int y = (int)(e.position.y - 20.0f * uiScale);
        setValueByUser (maximum - (int)(dragScale * (float)(y - thumbLength / 2)));
    }
}

void TavCont::mouseUp (const juce::MouseEvent&)
{
    // In notify-only mode the flag is left as it is.
    if (! clickOnlyNotifies)
        dragging = false;
}

void TavCont::mouseDoubleClick (const juce::MouseEvent&)
{
    // A double click asks for the value list whatever the style.
    requestValueList();
}

void TavCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // One step per wheel event whatever its size; setValueByUser clamps at the ends.
    if (wheel.deltaY > 0.0f)
        setValueByUser (value + 1);
    else if (wheel.deltaY < 0.0f)
        setValueByUser (value - 1);
}

void TavCont::paintValueText (juce::Graphics& g, float y)
{
    const float s = uiScale;
    // With a state the text comes from the object store for valueTextId; without one it is the
    // plain number.
    const auto text = state != nullptr ? state->objectStore.getValueText (valueTextId, value) : juce::String (value);
    g.setColour (valueColour);
    g.setFont (juce::Font ("Arial", valueFontHeight * s, valueFontStyle));
    // A 14-pixel band at y, across the control's scaled width.
    g.drawText (text, juce::Rectangle<float> (0.0f, y, layout.getWidth() * s, 14.0f * s), valueJustification, true);
}

void TavCont::paintKnob (juce::Graphics& g)
{
    const float s = uiScale;
    // Centres the 54-pixel knob within the unscaled width.
    const int x0 = ((int)layout.getWidth() - 54) / 2;
    if (state != nullptr && state->qelResor != nullptr)
    {
        auto& res = *state->qelResor;
        g.setOpacity (1.0f);
        WidgetPaint::drawImagePartCached (g, res.knobBackImage, (int)(s * (float)(x0 + 6)), (int)(20.0f * s),
                                          (int)(47.0f * s), (int)(47.0f * s), 0, 0, 47, 47);
        // The strip holds 108 by 108 frames side by side, and knobFrame picks the source column.
        WidgetPaint::drawImagePartCached (g, res.knobStripImage, (int)(s * (float)x0), (int)(30.0f - 20.0f * s),
                                          (int)(54.0f * s), (int)(54.0f * s), 108 * knobFrame, 0, 108, 108);
    }
    paintValueText (g, 65.0f * s);
}

void TavCont::paintSlider (juce::Graphics& g)
{
    const float s = uiScale;
    // Centres the 36-pixel track and thumb within the scaled width.
    const float x0 = s * (layout.getWidth() - 36.0f) / 2.0f;
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (x0 + 16.0f * s, 20.0f * s, 4.0f * s, 140.0f * s, 3.0f * s);
    g.setColour (juce::Colour (0xff434242));
    g.drawRoundedRectangle (x0 + 16.0f * s, 20.0f * s, 4.0f * s, 140.0f * s, 3.0f * s, 1.0f);
    g.setColour (juce::Colour (0xff999999));
    for (float y : {24.0f, 90.0f, 156.0f})
        g.fillRect (x0 + 36.0f, y, 10.0f, 2.0f);
    for (float y : {40.0f, 56.0f, 72.0f, 106.0f, 122.0f, 138.0f})
        g.fillRect (x0 + 36.0f, y, 6.5f, 1.0f);

    // The thumb's top follows sliderPos, which is 1 at the maximum and 133 at the minimum, offset
    // by 18.
    const int t = (int)(s * (float)(sliderPos + 18));
    g.setColour (juce::Colour (0x33000000));
    // The shadow moves one pixel to the right while dragging.
    g.fillRoundedRectangle (x0 + 1.0f + (dragging ? 1.0f : 0.0f), s * (2.0f + (float)t), 34.0f * s, 15.0f * s,
                            5.0f * s);
    if (state != nullptr && state->qelResor != nullptr)
    {
        g.setOpacity (1.0f);
        g.drawImage (state->qelResor->indicatorStripImage, (int)x0, (int)(s * (float)t), (int)(33.076923f * s),
                     (int)(16.923077f * s), 200, 0, 86, 44);
    }
    paintValueText (g, 170.0f * s);
}

void TavCont::paint (juce::Graphics& g)
{
    // The captured background is drawn first so the control's images lie over it.
    if (hasBackground && backgroundImage.isValid())
        g.drawImageAt (backgroundImage, 0, 0);

    const float s = uiScale;
    const float w = layout.getWidth(), h = layout.getHeight();
    auto caption = [&] (float x, float y, float width)
    {
        if (hideName)
            return;
        g.setColour (nameColour);
        g.setFont (juce::Font ("Arial", nameFontHeight * s, juce::Font::plain));
        g.drawText (name, juce::Rectangle<float> (x, y, width, 14.0f * s), nameJustification, true);
    };
    auto drawImage = [&g] (const juce::Image& image, float x, float y, float dw, float dh, int sw, int sh)
    {
        if (image.isValid())
            WidgetPaint::drawImagePartCached (g, image, (int)x, (int)y, (int)dw, (int)dh, 0, 0,
                                              juce::jmin (sw, image.getWidth()), juce::jmin (sh, image.getHeight()));
    };
    // Without the name, the body moves up to the top.
    const float y0 = hideName ? 0.0f : 16.0f * s;

    switch (currentStyle().look)
    {
    case Look::valueBox:
        g.setOpacity (1.0f);
        drawImage (images[0], 0.0f, y0, w * s, 24.0f * s, 10, 24);
        drawImage (images[1], 0.0f, y0, 10.0f * s, 24.0f * s, 10, 24);
        drawImage (images[2], (w - 10.0f) * s, y0, 10.0f * s, 24.0f * s, 10, 24);
        paintValueText (g, y0 + 4.0f * s);
        caption (0.0f, 0.0f, w * s);
        break;
    case Look::dropDown:
        g.setOpacity (1.0f);
        // With the control's own body image, the box is capped at 181 and follows the cell's
        // width; the skin's box is a fixed 180.
        if (bodyImage != SkinId::count)
            // a page's own box fits the cell's width, its arrow end in sight
            drawImage (images[0], 0.0f, y0, juce::jmin (w, 181.0f) * s, 24.0f * s, 181, 24);
        else
            drawImage (images[0], 0.0f, y0, 180.0f * s, 24.0f * s, 180, 24);
        paintValueText (g, y0 + 5.0f * s);
        caption (0.0f, 0.0f, w * s);
        break;
    case Look::plainText:
        paintValueText (g, (float)(int)(4.0f * s) + 4.0f * s);
        break;
    case Look::marker:
    case Look::centredMarker:
    {
        // A marker sits at the left, centred vertically, with the caption to its right. A centred
        // marker sits below the caption, or near the bottom when the name is hidden.
        const bool on = value != 0;
        const float x = currentStyle().look == Look::marker ? 0.0f : (w - 24.0f) * s / 2.0f;
        const float y = currentStyle().look == Look::marker ? (h - 16.0f) * s / 2.0f
                        : hideName                          ? (h - 4.0f) * s
                                                            : 16.0f * s;
        g.setOpacity (on ? 0.9f : 0.4f);
        // Slot 1 holds the on image and slot 0 the off one; an off marker draws at 0.4 opacity.
        drawImage (images[on ? 1 : 0], x, y, 24.0f * s, 16.0f * s, 19, 12);
        g.setOpacity (1.0f);
        if (currentStyle().look == Look::marker)
            caption (30.0f * s, (h - 14.0f) * s / 2.0f, w * s);
        else
            caption (0.0f, 0.0f, w * s);
        break;
    }
    case Look::plateMainSec:
    case Look::platePrePost:
    {
        g.setOpacity (1.0f);
        drawImage (images[0], 0.0f, 0.0f, 34.0f * s, 11.0f * s, 34, 11);
        const bool mainSec = currentStyle().look == Look::plateMainSec;
        // A value of 0 shows MAIN or PRE, and any other value shows SEC. or POST.
        const auto text = mainSec ? (value == 0 ? "MAIN" : "SEC.") : (value == 0 ? "PRE" : "POST");
        g.setColour (juce::Colour (0xffebebeb));
        g.setFont (juce::Font ("Arial", 10.0f * s, juce::Font::plain));
        g.drawText (text, juce::Rectangle<float> (0.0f, 0.0f, 34.0f * s, 11.0f * s),
                    mainSec ? juce::Justification (juce::Justification::centred) : valueJustification, true);
        break;
    }
    case Look::knob:
        // The caption draws before the knob or slider, which then paint over it where they
        // overlap.
        caption (0.0f, 0.0f, w * s);
        paintKnob (g);
        break;
    case Look::slider:
        caption (0.0f, 0.0f, w * s);
        paintSlider (g);
        break;
    case Look::none:
        break;
    }
}
