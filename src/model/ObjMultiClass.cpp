#include "model/ObjMultiClass.h"

#include "model/SetupImage.h"

ObjMultiClass::ObjMultiClass (juce::CriticalSection& storeLock)
    : common (std::make_unique<subObjMltCommon> (storeLock)), lock (storeLock)
{
    for (int i = 0; i < zoneCount; ++i)
        zones.add (new subObjZone (storeLock));
}

ObjMultiClass::~ObjMultiClass() = default;

bool ObjMultiClass::setZoneData (const juce::MemoryBlock& bytes, int zone)
{
    {
        const juce::ScopedLock sl (lock);
        const ImageBytes commonBytes (common->image);
        const int count = commonBytes.u8 (SetupImage::zoneCountByte);
        if (zone < 0 || zone >= zoneCount || zone > count + 1 ||
            (commonBytes.size() < SetupImage::zoneCountByte && zone > 1))
            return false;

        zones.getUnchecked (zone)->loadZone (bytes);
        changeCodes.addIfNotAlreadyThere ((juce::int16)zone);
    }
    sendChangeMessage();
    return true;
}

void ObjMultiClass::recordChangeCode (int code)
{
    const juce::ScopedLock sl (lock);
    // A code still waiting is not added again: while no setup editor listens to take them,
    // the replies of a whole session leave one entry per code.
    changeCodes.addIfNotAlreadyThere ((juce::int16)code);
}

juce::Array<juce::int16> ObjMultiClass::takeChangeCodes()
{
    const juce::ScopedLock sl (lock);
    juce::Array<juce::int16> taken;
    taken.swapWith (changeCodes);
    return taken;
}

int ObjMultiClass::getZoneCount() const
{
    const juce::ScopedLock sl (lock);
    return juce::jmin ((int)SetupImage::maxZones, ImageBytes (image).u8 (SetupImage::zoneCountByte));
}

void ObjMultiClass::indexZones()
{
    const juce::ScopedLock sl (lock);
    if (zoneStarts.size() <= 3)
    {
        for (auto* list : {&zoneStarts, &zoneLengths})
        {
            list->clearQuick();
            list->insertMultiple (0, 0, zoneCount);
        }
        conversionMarks.clearQuick();
        conversionMarks.insertMultiple (0, 0, zoneCount);
    }
    if (riffListsConverted.size() < zoneCount)
        riffListsConverted.insertMultiple (riffListsConverted.size(), 0, zoneCount - riffListsConverted.size());

    // Zones that this image does not hold keep no start or length of an earlier image.
    const int count = image.getSize() < (size_t)SetupImage::minimumIndexedSize ? 0 : getZoneCount();
    for (int i = count; i < zoneStarts.size(); ++i)
    {
        zoneStarts.set (i, 0);
        zoneLengths.set (i, 0);
    }

    juce::int64 p = SetupImage::firstZoneByte;
    for (int i = 0; i < count; ++i)
    {
        const auto layout = SetupImage::walkZone (ImageBytes (image), p);
        // A list is converted once per image: converting it again would rotate a list whose
        // entries all lead with the moved controller on every indexing, and mark the zone each time.
        if (riffListsConverted[i] == 0 && SetupImage::convertRiffList (image, layout.riffBlockStart))
            conversionMarks.set (i, 1);
        riffListsConverted.set (i, 1);
        zoneStarts.set (i, (int)juce::jmin (p, (juce::int64)image.getSize()));
        zoneLengths.set (i, (int)juce::jmax ((juce::int64)0, layout.end - zoneStarts[i]));
        p = layout.end;
    }
}

void ObjMultiClass::loadImage (const juce::MemoryBlock& setup)
{
    const juce::ScopedLock sl (lock);
    image = setup;
    riffListsConverted.clearQuick();

    common->loaded = true;
    common->image.reset();
    if (const auto head = ImageBytes (image).slice (0, SetupImage::commonSize); ! head.isEmpty())
        common->image.append (head.data(), (size_t)head.size());

    // One indexing pass converts each zone once; the zone copies are cut from the converted
    // image and are not converted again. A zone that the image does not index (a short
    // image) is loaded empty rather than cut at an earlier image's positions.
    indexZones();
    const ImageBytes bytes (image);
    const int count = getZoneCount();
    for (int i = 0; i < count; ++i)
    {
        juce::MemoryBlock zone;
        if (const auto slice = bytes.slice (zoneStarts[i], zoneLengths[i]); ! slice.isEmpty())
            zone.append (slice.data(), (size_t)slice.size());
        zones.getUnchecked (i)->loadZone (zone, false);
    }
}
