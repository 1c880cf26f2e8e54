/*
 * Holds the program being edited: its whole image, the layer copies cut from it, the pad-settings
 * block and the change codes waiting for an editor. loadProgramBytes copies an image and cuts each
 * layer from it, while the name, virtual-parameter and assignment readers parse the image in place
 * through ProgramImage. Methods that touch these blocks take the object-store lock.
 */
#include "model/ObjProgramEditClass.h"

#include "model/ProgramImage.h"

#include <functional>

namespace
{
/** Where a pad setting lies in the pad-settings part (the per-key fields from their pad's
    first byte). */
constexpr int keyBase = ObjProgramEditClass::padKeyBase;
constexpr int velocityBase = ObjProgramEditClass::padVelocityBase;

// One pad setting: its id, its byte position in padSettings, whether it repeats per key, and the
// kind its value is read as.
struct PadField
{
    int id;
    int position;
    bool perKey;
    ValueKind kind;
};

// Per-key fields hold keysPerPad entries per pad: id 132 at column 2, row 1 reads position
// padKeyBase + keysPerPad + 2.
constexpr PadField padFields[] = {
    {130, 27, false, ValueKind::padByte},     {131, 19, false, ValueKind::padByte},
    {132, keyBase, true, ValueKind::padByte}, {134, 291, false, ValueKind::byte},
    {135, 287, false, ValueKind::padByte},    {136, velocityBase, true, ValueKind::padByte},
    {2103, 22, false, ValueKind::word},
};
} // namespace

ObjProgramEditClass::ObjProgramEditClass (juce::CriticalSection& storeLock)
    : virtualParameters (std::make_unique<VirtualParameterTable>()),
      common (std::make_unique<SubObjProgramCommClass>()), lock (storeLock)
{
    for (int i = 0; i < layerCount; ++i)
        layers.add (new SubObjLayerClass());
}

ObjProgramEditClass::~ObjProgramEditClass() = default;

void ObjProgramEditClass::loadProgram (const juce::MemoryBlock& programImage)
{
    loadProgramBytes (ImageBytes (programImage));
}

void ObjProgramEditClass::loadProgramBytes (const ImageBytes& programImage)
{
    const juce::ScopedLock sl (lock);
    if (programImage.isEmpty())
    {
        image.reset();
        return;
    }

    const auto size = (size_t)programImage.size();
    auto* own = static_cast<const juce::uint8*> (image.getData());
    // std::less and std::less_equal give a total order even on unrelated pointers, so this tests
    // whether the view starts inside image's own buffer.
    if (std::less_equal<>() (own, programImage.data()) && std::less<>() (programImage.data(), own + image.getSize()))
    {
        // A view of this image itself: taken as a copy before the image is replaced.
        juce::MemoryBlock copy (programImage.data(), size);
        loadProgramBytes (ImageBytes (copy));
        return;
    }
    // A block of another size is allocated afresh rather than grown, which would copy the old
    // bytes first.
    if (image.getSize() != size)
        image.reset();
    image.replaceAll (programImage.data(), size);
    // An image too short to hold the layer count leaves every layer as it was; layers past the
    // count are also left untouched.
    if (image.getSize() <= (size_t)ProgramImage::layerCountByte)
        return;

    const ImageBytes bytes (image);
    const int n = juce::jmin ((int)layerCount, ProgramImage (bytes).layerCount());
    for (int i = 0; i < n; ++i)
    {
        // layerSize bytes: the layer's bytes in the image, zeros past the image's end.
        auto& layer = layers.getUnchecked (i)->data;
        const auto slice = bytes.slice (ProgramImage::firstLayerByte + (juce::int64)ProgramImage::layerSize * i,
                                        ProgramImage::layerSize);
        layer.setSize ((size_t)ProgramImage::layerSize);
        if (slice.size() < ProgramImage::layerSize)
            layer.fillWith (0);
        if (! slice.isEmpty())
            layer.copyFrom (slice.data(), 0, (size_t)slice.size());
    }
}

juce::String ObjProgramEditClass::getName() const
{
    const juce::ScopedLock sl (lock);
    return ProgramImage (ImageBytes (image)).getName();
}

void ObjProgramEditClass::setLayerData (const juce::MemoryBlock& data, int layer)
{
    // A layer outside 0..layerCount - 1 is ignored and no message is sent.
    if (layer < 0 || layer >= layerCount)
        return;
    {
        const juce::ScopedLock sl (lock);
        layers.getUnchecked (layer)->data = data;
        changeCodes.addIfNotAlreadyThere ((juce::int16)layer);
    }
    sendChangeMessage();
}

void ObjProgramEditClass::recordChangeCode (int code)
{
    const juce::ScopedLock sl (lock);
    // A code still waiting is not added again: with no editor open to take them, the replies
    // of a whole session leave one entry per code.
    changeCodes.addIfNotAlreadyThere ((juce::int16)code);
}

juce::Array<juce::int16> ObjProgramEditClass::takeChangeCodes()
{
    const juce::ScopedLock sl (lock);
    juce::Array<juce::int16> taken;
    // The swap empties changeCodes under the lock, so a code recorded afterwards waits for the
    // next call.
    taken.swapWith (changeCodes);
    return taken;
}

int ObjProgramEditClass::getPadSetting (int id, int column, int row)
{
    const juce::ScopedLock sl (lock);
    // A block shorter than padSettingsMinimum is grown to padSettingsExtendedSize, its added bytes
    // zeroed, before any field is read.
    if (padSettings.getSize() < (size_t)padSettingsMinimum)
        padSettings.setSize ((size_t)padSettingsExtendedSize, true);

    for (const auto& field : padFields)
    {
        if (field.id != id)
            continue;
        auto position = (juce::int64)field.position;
        if (field.perKey)
        {
            // A per-key field outside the pad grid gives 0, as does an unknown id.
            if (column < 0 || column >= keysPerPad || row < 0 || row >= padCount)
                return 0;
            position += keysPerPad * row + column;
        }
        return ImageBytes (padSettings).read (position, field.kind);
    }
    return 0;
}

juce::String ObjProgramEditClass::getVirtualParameterName (int index) const
{
    const juce::ScopedLock sl (lock);
    const ImageBytes bytes (image);
    const ProgramImage program (bytes);
    const int k = program.recordCount();
    // A name is given only for an index below the record count, and only when the records span at
    // least two headers.
    if (k == 0 || index < 0 || index >= k)
        return {};

    const auto first = program.recordStart (0);
    if (program.recordsEnd() - first < 2 * ProgramImage::recordHeaderSize)
        return {};

    const auto record = program.recordStart (index);
    const auto textStart = record + ProgramImage::recordHeaderSize;
    // The text is clipped at the image's end; zero bytes inside it are skipped rather than ending
    // the name.
    const auto textEnd = juce::jmin (textStart + program.recordTextLength (record), bytes.size());

    juce::String name;
    for (auto i = textStart; i < textEnd; ++i)
        if (const int c = bytes.u8 (i); c != 0)
            name << juce::String::charToString ((juce::juce_wchar)c);
    return name;
}

int ObjProgramEditClass::getAssignmentCount() const
{
    const int m = getAssignmentEntryCount();
    // When 4 + 4 × m is below 20, that is m below 4, the count is 0: m = 3 gives 0, m = 4 gives 4.
    return 4 + 4 * m < 20 ? 0 : m;
}

int ObjProgramEditClass::getAssignmentEntryCount() const
{
    const juce::ScopedLock sl (lock);
    const ImageBytes bytes (image);
    const ProgramImage program (bytes);
    const auto r = program.recordsEnd();
    // The bytes at r + 2 and r + 3 must lie in the image; entries start at r + 4.
    if (r < 0 || ! bytes.contains (r + 2, 2))
        return 0;

    // Only entries that lie inside the image count.
    const auto room = juce::jmax ((juce::int64)0, (bytes.size() - (r + 4)) / ProgramImage::assignmentEntrySize);
    // The raw count is clamped to 0..room, room being the whole entries between r + 4 and the
    // image's end.
    return (int)juce::jlimit ((juce::int64)0, room, (juce::int64)program.rawAssignmentCount());
}

bool ObjProgramEditClass::setAssignmentEntryByte (int index, int entryByte, int value)
{
    const juce::ScopedLock sl (lock);
    // Since index is below the clamped entry count, the byte written below lies inside the image.
    if (index < 0 || index >= getAssignmentEntryCount() || entryByte < 0 ||
        entryByte >= ProgramImage::assignmentEntrySize)
        return false;
    const auto r = ProgramImage (ImageBytes (image)).recordsEnd();
    const auto at = r + 4 + (juce::int64)ProgramImage::assignmentEntrySize * index + entryByte;
    // Only the low 8 bits are stored: 300 is written as 44.
    static_cast<juce::uint8*> (image.getData())[at] = (juce::uint8) (value & 0xff);
    return true;
}

int ObjProgramEditClass::assignmentEntryByte (int index, int entryByte) const
{
    const juce::ScopedLock sl (lock);
    // Reads go through getAssignmentCount, so fewer than 4 entries read as 0 although
    // setAssignmentEntryByte accepts them.
    const int m = getAssignmentCount();
    if (m == 0 || index < 0 || index >= m)
        return 0;
    const ImageBytes bytes (image);
    const auto r = ProgramImage (bytes).recordsEnd();
    return bytes.u8 (r + 4 + (juce::int64)ProgramImage::assignmentEntrySize * index + entryByte);
}

int ObjProgramEditClass::getAssignmentByte (int index) const
{
    return assignmentEntryByte (index, 2);
}

int ObjProgramEditClass::getAssignmentCc (int index) const
{
    return assignmentEntryByte (index, 3);
}
