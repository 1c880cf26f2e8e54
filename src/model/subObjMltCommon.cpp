/*
 * Reads and writes the common block of a multi's byte image: its name, its zone count and numbered
 * parameters that a constant table maps to byte positions. Each accessor takes the store's
 * critical section, held by reference, before it touches the image. getParameter and setParameter
 * share one lookup, which gives the row and the index k within it. The row's readable and stored
 * flags decide which numbers can be read and which can be written.
 */
#include "model/subObjMltCommon.h"

#include "model/ImageBytes.h"
#include "model/SetupImage.h"

namespace
{
enum class CommonRule
{
    plain,
    /** The byte at position; when it is not 0, that byte plus the byte at extra + k. */
    plusSecondByte,
};

/** One row of the common parameters: numbers first .. first + count - 1 (k from 0) read at
    position + stride k. */
struct CommonParameter
{
    int first;
    int count;
    int position;
    int stride;
    ValueKind kind;
    bool readable;
    bool stored;
    CommonRule rule;
    int extra;
};

// Number 3107 falls in the row from 3100, so k is 7 and the byte read is 199 + 2 * 7 = 213. Rows
// with count 1 have stride 0. Number 3169 always reads as 0, and the rows from 3000, 3100, 3200
// and 4600 are never written.
constexpr CommonParameter commonParameters[] = {
    {3000, 16, 70, 1, ValueKind::byte, true, false, CommonRule::plusSecondByte, 86},
    {3100, 16, 199, 2, ValueKind::byte, true, false, CommonRule::plain, 0},
    {3162, 1, 294, 0, ValueKind::signedWord, true, true, CommonRule::plain, 0},
    {3164, 1, 296, 0, ValueKind::signedWord, true, true, CommonRule::plain, 0},
    {3167, 1, 301, 0, ValueKind::byte, true, true, CommonRule::plain, 0},
    {3169, 1, 303, 0, ValueKind::byte, false, true, CommonRule::plain, 0},
    {3171, 1, 307, 0, ValueKind::byte, true, true, CommonRule::plain, 0},
    {3173, 1, 309, 0, ValueKind::byte, true, true, CommonRule::plain, 0},
    {3174, 1, 312, 0, ValueKind::byte, true, true, CommonRule::plain, 0},
    {3175, 1, 313, 0, ValueKind::byte, true, true, CommonRule::plain, 0},
    {3200, 16, 231, 2, ValueKind::byte, true, false, CommonRule::plain, 0},
    {3300, 16, 102, 2, ValueKind::signedWord, true, true, CommonRule::plain, 0},
    {3400, 16, 134, 2, ValueKind::signedWord, true, true, CommonRule::plain, 0},
    {4600, 16, 429, 2, ValueKind::byte, true, false, CommonRule::plain, 0},
};

const CommonParameter* findCommonParameter (int number, int& k)
{
    for (const auto& row : commonParameters)
    {
        if (number >= row.first && number < row.first + row.count)
        {
            k = number - row.first;
            return &row;
        }
    }
    return nullptr;
}
} // namespace

subObjMltCommon::subObjMltCommon (juce::CriticalSection& storeLock) : lock (storeLock)
{
}

subObjMltCommon::~subObjMltCommon() = default;

juce::String subObjMltCommon::getName() const
{
    const juce::ScopedLock sl (lock);
    const ImageBytes bytes (image);
    juce::String name;
    // Zero bytes are skipped rather than ending the name, and each remaining byte becomes the
    // character with that code.
    for (int i = 0; i < SetupImage::nameLength && bytes.contains (i); ++i)
        if (const int c = bytes.u8 (i); c != 0)
            name << juce::String::charToString ((juce::juce_wchar)c);
    return name;
}

int subObjMltCommon::getParameter (int number) const
{
    const juce::ScopedLock sl (lock);
    int k = 0;
    const auto* row = findCommonParameter (number, k);
    if (row == nullptr || ! row->readable)
        return 0;

    const ImageBytes bytes (image);
    const int value = bytes.read (row->position + row->stride * k, row->kind);
    // For number 3005, a byte of 3 at 75 and a byte of 10 at 91 give 13; a zero at 75 gives 0
    // without reading the second byte.
    if (row->rule == CommonRule::plusSecondByte && value != 0)
        return value + bytes.read (row->extra + k, ValueKind::byte);
    return value;
}

void subObjMltCommon::setParameter (int number, int value)
{
    const juce::ScopedLock sl (lock);
    int k = 0;
    const auto* row = findCommonParameter (number, k);
    if (row == nullptr || ! row->stored)
        return;
    ImageBytes::write (image, row->position + row->stride * k, row->kind, value);
}

namespace
{
int zoneCountByteOf (const subObjMltCommon& common)
{
    // A loaded image keeps the count at byte 67; otherwise the older position is used.
    return common.loaded ? SetupImage::zoneCountByte : subObjMltCommon::olderZoneCountByte;
}
} // namespace

int subObjMltCommon::zoneCount() const
{
    const juce::ScopedLock sl (lock);
    // The stored byte is clamped to the range of 0 to 16 zones.
    return juce::jlimit (0, (int)SetupImage::maxZones, ImageBytes (image).u8 (zoneCountByteOf (*this)));
}

bool subObjMltCommon::zoneCountReadable() const
{
    const juce::ScopedLock sl (lock);
    return zoneCountByteOf (*this) < (int)image.getSize();
}

void subObjMltCommon::setZoneCount (int count)
{
    const juce::ScopedLock sl (lock);
    if (const int at = zoneCountByteOf (*this); at < (int)image.getSize())
        image[(size_t)at] = (char)count;
}
