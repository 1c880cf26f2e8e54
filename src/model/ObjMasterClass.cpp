/*
 * Keeps the four master parts, mapping each part number through masterParts to its block member
 * and the change code its arrival records. storePart replaces the block and sets changeCode under
 * the store lock, then sends the change message only after the lock is released.
 */
#include "model/ObjMasterClass.h"

namespace
{
struct MasterPart
{
    juce::MemoryBlock ObjMasterClass::*block;
    int changeCode;
};

constexpr MasterPart masterParts[ObjMasterClass::partCount] = {
    {&ObjMasterClass::part0Data, 3},
    {&ObjMasterClass::part1Data, 2},
    {&ObjMasterClass::part2Data, 1},
    {&ObjMasterClass::part3Data, 4},
};
} // namespace

ObjMasterClass::ObjMasterClass (juce::CriticalSection& storeLock)
    : part2Data ((size_t)initialPartSize, true), part1Data ((size_t)initialPartSize, true),
      part0Data ((size_t)initialPartSize, true), part3Data ((size_t)initialPartSize, true), lock (storeLock)
{
}

ObjMasterClass::~ObjMasterClass() = default;

juce::MemoryBlock* ObjMasterClass::partData (int part)
{
    if (part < 0 || part >= partCount)
        return nullptr;
    // A pointer to member applied to this object: part 0 gives part0Data, part 2 gives part2Data.
    return &(this->*(masterParts[part].block));
}

int ObjMasterClass::changeCodeForPart (int part)
{
    return part >= 0 && part < partCount ? masterParts[part].changeCode : 0;
}

bool ObjMasterClass::storePart (int part, const juce::MemoryBlock& data)
{
    {
        const juce::ScopedLock sl (lock);
        auto* block = partData (part);
        if (block == nullptr)
            return false;
        *block = data;
        changeCode = changeCodeForPart (part);
    }
    sendChangeMessage();
    return true;
}
