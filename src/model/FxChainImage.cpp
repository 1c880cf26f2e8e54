/*
 * Reads the structure of an FX chain image. It finds the effect-list marker, walks the declared
 * effects by their word counts, and measures the parameter block that follows, clamping each
 * result to the image.
 */
#include "model/FxChainImage.h"

#include "model/ProgramImage.h"

#include <cstring>

int FxChainImage::findEffectListStart() const
{
    if (bytes.size() < minimumChainSize)
        return -1;
    // Each marker byte found, then the two zeros before it.
    const auto* d = bytes.data();
    // The search stops at 59 or at the image's last byte; p starts at 20, so p - 2 is never below
    // 18.
    const auto last = juce::jmin ((juce::int64)lastMarkerPosition, bytes.size() - 1);
    for (auto p = (juce::int64)firstMarkerPosition; p <= last; ++p)
    {
        const auto* hit = static_cast<const juce::uint8*> (std::memchr (d + p, markerByte, (size_t)(last - p + 1)));
        if (hit == nullptr)
            return -1;
        p = hit - d;
        // A marker byte without two zeros before it is skipped, and the search resumes just after
        // it.
        if (d[p - 1] == 0 && d[p - 2] == 0)
            return (int)p;
    }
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
    return walkEffects (&effects);
}

int FxChainImage::effectListEnd() const
{
    return walkEffects (nullptr);
}

int FxChainImage::walkEffects (juce::Array<FxEffectEntry>* effects) const
{
    const int p = findEffectListStart();
    if (p < 0)
        return 0;

    // A negative count from the signed byte lists no effects.
    const int count = bytes.s8 (p + effectCountOffset);
    juce::int64 w = p + effectListOffset;
    for (int j = 0; j < count && w < bytes.size(); ++j)
    {
        FxEffectEntry entry;
        entry.offset = (int)w;
        entry.code = bytes.u16 (w);
        entry.size = effectHeaderSize + 2 * bytes.u16 (w + effectWordCountOffset);
        if (effects != nullptr)
            effects->add (entry);
        w += entry.size;
    }
    // Example: with p = 30, two effects with word counts 3 and 0 sit at 380 (14 bytes) and 394 (8
    // bytes), so E = 402 when the image reaches it. Past the image's end, E is the image size, but
    // never less than p + 350.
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
