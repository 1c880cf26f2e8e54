/*
 * Reads and writes one zone's parameters in a byte copy of the zone, using tables that map an id
 * to a position, a value kind and a read rule. loadZone copies the bytes and, for copies of at
 * least the indexed minimum, walks them once to record entry counts and the start of the switch
 * list, the arpeggiator block and the riff block; every later read or write counts its position
 * from those starts. getParameter routes a cell group to one of the getters through
 * member-function pointers, and each getter finds its table row and decodes it under the shared
 * store lock. Entry fields are located by splitting the id into an entry number and a field
 * number.
 */
#include "model/subObjZone.h"

#include "model/SetupImage.h"

namespace
{
/** Which part of the zone a value's position counts from. */
enum class Area
{
    // Positions count from byte 0 of the image.
    zone,
    // Positions count from arpBlockStart, which only an indexed load sets.
    arpBlock,
    // Positions count from riffBlockStart, which only an indexed load sets.
    riffBlock,
};

// How a raw value read at a row's position becomes the returned value.
enum class Rule
{
    plain,
    zeroFrom128, ///< a byte of 128 or more reads 0
    modulo100,   ///< the word modulo 100
    riffTempo,   ///< the signed word / 100 when above 19, else 120
};

// One readable value: its id, where it lies and how it is decoded. Lookups scan the table in order
// and take the first row with the id.
struct ZoneValue
{
    int id;
    Area area;
    int position;
    ValueKind kind;
    Rule rule;
};

// Values of the main zone body (group 43); all are at fixed positions except ids 26, 28, 93 and
// 95, which sit in the riff block.
constexpr ZoneValue mainValues[] = {
    {2, Area::zone, 2, ValueKind::signedByte, Rule::plain},
    {3, Area::zone, 3, ValueKind::byte, Rule::plain},
    {4, Area::zone, 5, ValueKind::signedByte, Rule::plain},
    {5, Area::zone, 6, ValueKind::signedByte, Rule::plain},
    {11, Area::zone, 11, ValueKind::signedWord, Rule::plain},
    {12, Area::zone, 13, ValueKind::byte, Rule::plain},
    {13, Area::zone, 14, ValueKind::signedByte, Rule::plain},
    {14, Area::zone, 15, ValueKind::signedByte, Rule::plain},
    {17, Area::zone, 18, ValueKind::byte, Rule::plain},
    {18, Area::zone, 19, ValueKind::byte, Rule::plain},
    {19, Area::zone, 20, ValueKind::signedByte, Rule::plain},
    {21, Area::zone, 21, ValueKind::signedWord, Rule::plain},
    {22, Area::zone, 23, ValueKind::signedByte, Rule::plain},
    {26, Area::riffBlock, 55, ValueKind::signedByte, Rule::plain},
    {28, Area::riffBlock, 59, ValueKind::signedByte, Rule::plain},
    {31, Area::zone, 27, ValueKind::signedWord, Rule::plain},
    {33, Area::zone, 29, ValueKind::signedWord, Rule::plain},
    {34, Area::zone, 31, ValueKind::byte, Rule::plain},
    {35, Area::zone, 32, ValueKind::byte, Rule::plain},
    {36, Area::zone, 33, ValueKind::byte, Rule::plain},
    {37, Area::zone, 34, ValueKind::byte, Rule::plain},
    {38, Area::zone, 35, ValueKind::byte, Rule::plain},
    {93, Area::riffBlock, 44, ValueKind::signedWord, Rule::plain},
    {95, Area::riffBlock, 46, ValueKind::signedByte, Rule::plain},
    {97, Area::zone, 8, ValueKind::byte, Rule::plain},
    {98, Area::zone, 9, ValueKind::byte, Rule::plain},
    {99, Area::zone, 17, ValueKind::signedByte, Rule::plain},
    {100, Area::zone, 4, ValueKind::byte, Rule::zeroFrom128},
};

// Arpeggiator values (group 470). Ids 17 and 18 read the same word at position 20: 17 gives it
// whole, 18 gives its last two decimal digits, so a word of 12345 reads 12345 and 45.
constexpr ZoneValue tailValues[] = {
    {1, Area::arpBlock, 17, ValueKind::byte, Rule::plain},
    {2, Area::arpBlock, 19, ValueKind::byte, Rule::plain},
    {3, Area::arpBlock, 41, ValueKind::byte, Rule::plain},
    {4, Area::arpBlock, 43, ValueKind::byte, Rule::plain},
    {5, Area::arpBlock, 9, ValueKind::byte, Rule::plain},
    {6, Area::arpBlock, 8, ValueKind::byte, Rule::plain},
    {7, Area::arpBlock, 11, ValueKind::byte, Rule::plain},
    {8, Area::arpBlock, 27, ValueKind::byte, Rule::plain},
    {9, Area::arpBlock, 45, ValueKind::signedByte, Rule::plain},
    {11, Area::arpBlock, 12, ValueKind::byte, Rule::plain},
    {12, Area::arpBlock, 25, ValueKind::signedByte, Rule::plain},
    {13, Area::arpBlock, 26, ValueKind::byte, Rule::plain},
    {14, Area::arpBlock, 30, ValueKind::byte, Rule::plain},
    {15, Area::arpBlock, 49, ValueKind::byte, Rule::plain},
    {16, Area::arpBlock, 10, ValueKind::byte, Rule::plain},
    {17, Area::arpBlock, 20, ValueKind::word, Rule::plain},
    {18, Area::arpBlock, 20, ValueKind::word, Rule::modulo100},
    {19, Area::arpBlock, 22, ValueKind::byte, Rule::plain},
    {20, Area::arpBlock, 23, ValueKind::byte, Rule::plain},
    {21, Area::arpBlock, 15, ValueKind::byte, Rule::plain},
};

// Riff values (group 35). Id 292 reads the word at position 18, as id 276 does, but through the
// tempo rule.
constexpr ZoneValue riffValues[] = {
    {257, Area::riffBlock, 1, ValueKind::signedByte, Rule::plain},
    {260, Area::riffBlock, 2, ValueKind::longWord, Rule::plain},
    {262, Area::riffBlock, 6, ValueKind::signedByte, Rule::plain},
    {263, Area::riffBlock, 7, ValueKind::signedByte, Rule::plain},
    {264, Area::riffBlock, 8, ValueKind::signedByte, Rule::plain},
    {265, Area::riffBlock, 9, ValueKind::signedByte, Rule::plain},
    {266, Area::riffBlock, 10, ValueKind::signedByte, Rule::plain},
    {267, Area::riffBlock, 11, ValueKind::signedByte, Rule::plain},
    {268, Area::riffBlock, 12, ValueKind::signedByte, Rule::plain},
    {269, Area::riffBlock, 13, ValueKind::signedByte, Rule::plain},
    {270, Area::riffBlock, 14, ValueKind::signedByte, Rule::plain},
    {271, Area::riffBlock, 15, ValueKind::signedByte, Rule::plain},
    {272, Area::riffBlock, 16, ValueKind::signedByte, Rule::plain},
    {273, Area::riffBlock, 17, ValueKind::signedByte, Rule::plain},
    {274, Area::riffBlock, 16, ValueKind::signedByte, Rule::plain},
    {275, Area::riffBlock, 17, ValueKind::signedByte, Rule::plain},
    {276, Area::riffBlock, 18, ValueKind::signedWord, Rule::plain},
    {278, Area::riffBlock, 22, ValueKind::signedByte, Rule::plain},
    {281, Area::riffBlock, 26, ValueKind::longWord, Rule::plain},
    {285, Area::riffBlock, 30, ValueKind::longWord, Rule::plain},
    {288, Area::riffBlock, 32, ValueKind::signedByte, Rule::plain},
    {290, Area::riffBlock, 33, ValueKind::signedWord, Rule::plain},
    {291, Area::riffBlock, 35, ValueKind::signedWord, Rule::plain},
    {292, Area::riffBlock, 18, ValueKind::signedWord, Rule::riffTempo},
};

// Tempo returned when the riff block is not indexed, its word lies outside the image or the word
// is below lowestRiffTempoWord.
constexpr int defaultRiffTempo = 120;
// The smallest word that is taken as a tempo; a word of 12000 reads 120, a word of 19 reads
// defaultRiffTempo.
constexpr int lowestRiffTempoWord = 20;

/** A field of a controller or switch entry: where it lies in the entry and whether a setter
    stores it. */
struct EntryField
{
    // The field number: the remainder of the id after dividing by the entry's field count.
    int field;
    int position;
    ValueKind kind;
    // When false, setters skip the field while getters still read it.
    bool stored;
};

// A controller id is entry x 10 + field; id 23 is field 3 of entry 2, the signed word at byte 15
// of that entry.
constexpr int controllerFieldsPerEntry = 10;
constexpr EntryField controllerFields[] = {
    {0, 3, ValueKind::signedWord, true},  {2, 13, ValueKind::signedWord, true}, {3, 15, ValueKind::signedWord, true},
    {4, 20, ValueKind::signedByte, true}, {5, 22, ValueKind::signedByte, true}, {6, 17, ValueKind::signedByte, true},
    {7, 2, ValueKind::signedByte, true},
};

// A switch id is entry x 100 + field; id 412 is field 12 of entry 4, the byte at 47 of that entry.
constexpr int switchFieldsPerEntry = 100;
constexpr EntryField switchFields[] = {
    {0, 4, ValueKind::signedWord, true},   {2, 24, ValueKind::signedWord, true},  {3, 26, ValueKind::signedWord, true},
    {4, 32, ValueKind::signedByte, true},  {5, 34, ValueKind::signedByte, true},  {6, 2, ValueKind::signedByte, true},
    {7, 3, ValueKind::signedByte, true},   {8, 53, ValueKind::signedByte, false}, {9, 54, ValueKind::signedByte, false},
    {10, 45, ValueKind::signedByte, true}, {11, 46, ValueKind::signedByte, true}, {12, 47, ValueKind::signedByte, true},
    {13, 48, ValueKind::signedByte, true}, {14, 49, ValueKind::signedByte, true}, {15, 50, ValueKind::signedByte, true},
    {16, 51, ValueKind::signedByte, true}, {17, 52, ValueKind::signedByte, true}, {18, 44, ValueKind::signedByte, true},
    {19, 53, ValueKind::signedByte, true},
};

// Linear search returning the first row with the id, or nullptr so that the caller reads 0.
template <size_t N> const ZoneValue* findValue (const ZoneValue (&table)[N], int id)
{
    for (const auto& row : table)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Linear search by field number; nullptr for a field number with no row.
template <size_t N> const EntryField* findField (const EntryField (&table)[N], int field)
{
    for (const auto& row : table)
        if (row.field == field)
            return &row;
    return nullptr;
}

// Maps a cell group to the getter that decodes its ids; groups not listed read 0.
struct GroupRoute
{
    int group;
    int (subObjZone::*getter) (int) const;
};

const GroupRoute groupRoutes[] = {
    {7, &subObjZone::getEntryValue},      {37, &subObjZone::getEntryValue},      {70, &subObjZone::getEntryValue},
    {441, &subObjZone::getEntryValue},    {35, &subObjZone::getBlockValue},      {39, &subObjZone::getLongEntryValue},
    {41, &subObjZone::getLongEntryValue}, {111, &subObjZone::getLongEntryValue}, {43, &subObjZone::getMainValue},
    {470, &subObjZone::getTailValue},
};
} // namespace

subObjZone::subObjZone (juce::CriticalSection& storeLock) : lock (storeLock)
{
}

subObjZone::~subObjZone() = default;

void subObjZone::loadZone (const juce::MemoryBlock& bytes)
{
    // The public load always applies the riff conversion; only ObjMultiClass can load without it.
    loadZone (bytes, true);
}

void subObjZone::loadZone (const juce::MemoryBlock& bytes, bool convert)
{
    // The lock is held across the copy, the walk and the conversion, so a reader never sees a copy
    // with positions from another zone.
    const juce::ScopedLock sl (lock);
    loaded = true;
    image = bytes;

    // A copy that is not indexed keeps no positions of an earlier zone.
    indexed = false;
    // Cleared before the size check so that an unindexed copy reads 0 for block and entry values
    // instead of using stale starts.
    controllerCount = switchCount = switchListStart = arpBlockStart = riffBlockStart = 0;
    if (image.getSize() < (size_t)SetupImage::minimumIndexedSize)
        return;

    // The walk starts at byte 0 of the copy; its results fix where every block and entry read
    // counts from until the next load.
    const auto layout = SetupImage::walkZone (ImageBytes (image), 0);
    indexed = true;
    controllerCount = layout.controllerCount;
    switchCount = layout.switchCount;
    switchListStart = layout.switchListStart;
    arpBlockStart = layout.arpBlockStart;
    riffBlockStart = layout.riffBlockStart;
    // The conversion works on the stored copy at the walked riff start, so bytes and positions
    // stay in step.
    if (convert)
        SetupImage::convertRiffList (image, riffBlockStart);
}

int subObjZone::getParameter (int group, int id) const
{
    // Dispatches through the member pointer; the getter takes the lock itself, so this loop holds
    // none.
    for (const auto& route : groupRoutes)
        if (route.group == group)
            return (this->*route.getter) (id);
    return 0;
}

namespace
{
// Decodes one row; a null row (an unknown id) reads 0.
int readZoneValue (const ImageBytes& bytes, const ZoneValue* row, bool indexed, juce::int64 arpStart,
                   juce::int64 riffStart)
{
    if (row == nullptr)
        return 0;

    juce::int64 base = 0;
    if (row->area != Area::zone)
    {
        // Without an index the block start is unknown, so no bytes are read: a tempo row gives
        // 120, any other block row 0.
        if (! indexed)
            return row->rule == Rule::riffTempo ? defaultRiffTempo : 0;
        base = row->area == Area::arpBlock ? arpStart : riffStart;
    }

    const auto position = base + row->position;
    const int value = bytes.read (position, row->kind);
    switch (row->rule)
    {
    case Rule::plain:
        return value;
    case Rule::zeroFrom128:
        // A byte of 200 reads 0; 127 reads 127.
        return value >= 128 ? 0 : value;
    case Rule::modulo100:
        return value % 100;
    case Rule::riffTempo:
        // A tempo word that does not fit in the image reads the default rather than whatever read
        // returned.
        if (! bytes.contains (position, 2))
            return defaultRiffTempo;
        // Integer division drops the hundredths: a word of 12050 reads 120.
        return value >= lowestRiffTempoWord ? value / 100 : defaultRiffTempo;
    }
    return 0;
}
} // namespace

int subObjZone::getMainValue (int id) const
{
    const juce::ScopedLock sl (lock);
    // Zone-area rows read even when the copy is not indexed; their positions do not depend on the
    // walk.
    return readZoneValue (ImageBytes (image), findValue (mainValues, id), indexed, arpBlockStart, riffBlockStart);
}

int subObjZone::getTailValue (int id) const
{
    const juce::ScopedLock sl (lock);
    return readZoneValue (ImageBytes (image), findValue (tailValues, id), indexed, arpBlockStart, riffBlockStart);
}

int subObjZone::getBlockValue (int id) const
{
    const juce::ScopedLock sl (lock);
    const auto* row = findValue (riffValues, id);
    if (row == nullptr)
        return 0;
    return readZoneValue (ImageBytes (image), row, indexed, arpBlockStart, riffBlockStart);
}

// Resolves an entry-field id to a byte position and kind. Negative ids are refused because / and %
// would give a negative entry and field.
bool subObjZone::locateEntryField (int id, bool switchEntry, bool forStore, juce::int64& position,
                                   ValueKind& kind) const
{
    if (id < 0 || ! indexed)
        return false;

    const int perEntry = switchEntry ? switchFieldsPerEntry : controllerFieldsPerEntry;
    const EntryField* field =
        switchEntry ? findField (switchFields, id % perEntry) : findField (controllerFields, id % perEntry);
    // A store to a field marked not stored (switch field 8 or 9) is refused, so setters leave
    // those bytes alone.
    if (field == nullptr || (forStore && ! field->stored))
        return false;

    const ImageBytes bytes (image);
    // The controller list starts at a fixed offset; the switch list at the start found by the
    // walk.
    const auto listStart = switchEntry ? switchListStart : (juce::int64)SetupImage::controllerListOffset;
    const auto count = switchEntry ? switchCount : controllerCount;
    int entryLength = 0;
    const auto entry = SetupImage::entryStart (bytes, listStart, count, id / perEntry, switchEntry, entryLength);
    // The field must fit wholly inside its entry: a signed word at 13 needs an entry of at least
    // 15 bytes, so a short or absent entry (negative start) yields no position.
    if (entry < 0 || field->position + ImageBytes::widthOf (field->kind) > entryLength)
        return false;

    position = entry + field->position;
    kind = field->kind;
    return true;
}

int subObjZone::getEntryValue (int id) const
{
    const juce::ScopedLock sl (lock);
    juce::int64 position = 0;
    ValueKind kind{};
    // A field that cannot be located reads 0, indistinguishable from a stored 0.
    return locateEntryField (id, false, false, position, kind) ? ImageBytes (image).read (position, kind) : 0;
}

int subObjZone::getLongEntryValue (int id) const
{
    const juce::ScopedLock sl (lock);
    juce::int64 position = 0;
    ValueKind kind{};
    return locateEntryField (id, true, false, position, kind) ? ImageBytes (image).read (position, kind) : 0;
}

void subObjZone::setEntryValue (int id, int value)
{
    const juce::ScopedLock sl (lock);
    juce::int64 position = 0;
    ValueKind kind{};
    // Writes only where getEntryValue would read; an unlocatable or unstored field leaves the
    // image unchanged.
    if (locateEntryField (id, false, true, position, kind))
        ImageBytes::write (image, position, kind, value);
}

void subObjZone::setLongEntryValue (int id, int value)
{
    const juce::ScopedLock sl (lock);
    juce::int64 position = 0;
    ValueKind kind{};
    // Same rule as setEntryValue, over the switch list with 100 fields per entry.
    if (locateEntryField (id, true, true, position, kind))
        ImageBytes::write (image, position, kind, value);
}
