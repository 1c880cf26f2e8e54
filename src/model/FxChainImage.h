#pragma once

#include "model/ImageBytes.h"

/** One effect of an FX chain's effect list. */
struct FxEffectEntry
{
    int offset = 0;
    int code = 0;
    int size = 0;
};

/** The byte image of an FX chain: 20-byte name, a head that ends in the effect-list marker
    (bytes 00 00 14 at p - 2 .. p, p in 20..59), 348 bytes of chain data, the effect count at
    p + 349, the effects (code, 4 bytes, count w, 2 w bytes) and the parameter block, which has
    the form of a program's virtual-parameter block. Reads never leave the image. */
class FxChainImage
{
public:
    static constexpr int firstMarkerPosition = 20;
    static constexpr int lastMarkerPosition = 59;
    static constexpr int markerByte = 0x14;
    static constexpr int effectCountOffset = 349;
    static constexpr int effectListOffset = 350;
    static constexpr int effectHeaderSize = 8;
    static constexpr int effectWordCountOffset = 6;
    static constexpr int minimumChainSize = 21;
    static constexpr int emptyParameterBlockSize = 4;

    explicit FxChainImage (ImageBytes chainBytes) : bytes (chainBytes) {}

    /** p, or -1 when the chain is 20 bytes or less or no marker lies in 20..59. */
    int findEffectListStart() const;

    /** The effect count the chain declares (the signed byte at p + 349); 0 without a marker. */
    int declaredEffectCount() const;

    /** The effects in order; the walk ends at the image's end, so a count from bad data adds
        no more entries than the image can hold. Returns E, just past the last effect (0 without
        a marker). */
    int indexEffects (juce::Array<FxEffectEntry>& effects) const;
    /** E as indexEffects gives it, without listing the effects. */
    int effectListEnd() const;

    /** Length of the parameter block at E: at least 4, never reaching past the image. */
    int parameterBlockSize (int effectListEnd) const;

private:
    /** The walk of indexEffects; effects may be nullptr. */
    int walkEffects (juce::Array<FxEffectEntry>* effects) const;

    ImageBytes bytes;
};
