#include "model/FxChainImage.h"

#include "model/ProgramImage.h"

int FxChainImage::findEffectListStart() const
{
    if (bytes.size() < minimumChainSize)
        return -1;
    for (int p = firstMarkerPosition; p <= lastMarkerPosition; ++p)
        if (bytes.contains (p) && bytes.u8 (p) == markerByte && bytes.u8 (p - 1) == 0 && bytes.u8 (p - 2) == 0)
            return p;
    return -1;
}

int FxChainImage::declaredEffectCount() const
{
    const int p = findEffectListStart();
    return p < 0 ? 0 : bytes.s8 (p + effectCountOffset);
}

int FxChainImage::indexEffects (juce::Array<FxEffectEntry>& effects) const
{
    effects.clearQuick();
    const int p = findEffectListStart();
    if (p < 0)
        return 0;

    const int count = bytes.s8 (p + effectCountOffset);
    juce::int64 w = p + effectListOffset;
    for (int j = 0; j < count && w < bytes.size(); ++j)
    {
        FxEffectEntry entry;
        entry.offset = (int)w;
        entry.code = bytes.u16 (w);
        entry.size = effectHeaderSize + 2 * bytes.u16 (w + effectWordCountOffset);
        effects.add (entry);
        w += entry.size;
    }
    return (int)juce::jmin (w, juce::jmax (bytes.size(), (juce::int64)p + effectListOffset));
}

int FxChainImage::parameterBlockSize (int effectListEnd) const
{
    const juce::int64 e = effectListEnd;
    if (e <= 0 || ! bytes.contains (e + 3) || bytes.u16 (e + 2) == 0)
        return emptyParameterBlockSize;

    const int count = bytes.u16 (e + 2);
    auto position = e + 4;
    for (int j = 0; j < count && position < bytes.size(); ++j)
        position += ProgramImage::recordHeaderSize + bytes.u16 (position + 6);
    return (int)juce::jmax ((juce::int64)emptyParameterBlockSize, juce::jmin (position, bytes.size()) - e);
}
