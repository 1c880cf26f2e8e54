#include "editors/setup/SetupZoneCount.h"

#include "link/MidiCntrState.h"
#include "model/ImageBytes.h"
#include "model/SetupImage.h"

namespace
{
/** The count byte's position, or -1 when there is no multi. */
int countByteOf (const MidiCntrState* state, int& size)
{
    size = 0;
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return -1;
    const auto& multi = *state->objectStore.editMulti;
    size = (int)multi.common->image.getSize();
    return multi.common->loaded ? SetupImage::zoneCountByte : olderZoneCountByte;
}
} // namespace

int setupZoneCount (const MidiCntrState* state)
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return 0;
    const auto& multi = *state->objectStore.editMulti;
    const juce::ScopedLock sl (multi.getStoreLock());
    int size = 0;
    const int at = countByteOf (state, size);
    return at >= 0 ? ImageBytes (multi.common->image).u8 (at) : 0;
}

bool setupZoneCountReadable (const MidiCntrState* state)
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return false;
    const juce::ScopedLock sl (state->objectStore.editMulti->getStoreLock());
    int size = 0;
    const int at = countByteOf (state, size);
    return at >= 0 && at < size;
}
