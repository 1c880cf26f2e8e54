#include "FactoryBytes.h"
#include "FactoryPayloads.h"

#include <iterator>

// The factory FX chains: a head that ends in the effect-list marker, the chain data, the effect
// list (codes from the instrument's effect-id table) and a parameter block whose records name
// the chain's virtual parameters (ids from 40 up, apart from the programs' own ids).

namespace
{
struct Effect
{
    int code;  // effect id
    int words; // parameter words of the effect
};

struct Chain
{
    const char* name;
    int marker; // position of the effect-list marker, 30..58
    std::vector<Effect> effects;
    std::vector<const char*> parameters;
};

const Chain chains[] = {
    {"Large Hall", 30, {{1, 13}}, {"Reverb Time", "Pre Delay", "Reverb Mix"}},
    {"Small Room", 34, {{4, 13}}, {"Room Size", "Reverb Mix"}},
    {"Vintage Plate", 38, {{10, 12}}, {"Decay", "Damping", "Plate Mix"}},
    {"Stereo Delay", 42, {{150, 10}}, {"Delay Time", "Feedback", "Delay Mix"}},
    {"Tape Echo", 46, {{152, 11}, {284, 6}}, {"Echo Time", "Wow", "Echo Mix"}},
    {"Wide Chorus", 50, {{200, 8}}, {"Chorus Rate", "Chorus Depth"}},
    {"Jet Flanger", 54, {{225, 8}}, {"Flange Rate", "Resonance"}},
    {"Phase Shifter", 58, {{250, 7}}, {"Phase Rate", "Phase Depth"}},
    {"Vibe Tremolo", 30, {{270, 6}}, {"Trem Rate", "Trem Depth"}},
    {"Auto Pan", 34, {{275, 6}}, {"Pan Rate", "Pan Width"}},
    {"Rotary Speaker", 38, {{290, 16}, {297, 12}}, {"Rotor Speed", "Horn Balance", "Drive"}},
    {"Organ Drive", 42, {{298, 10}, {300, 8}}, {"Overdrive", "Tone"}},
    {"Amp Drive", 46, {{301, 8}, {350, 10}}, {"Gain", "Bass", "Treble"}},
    {"Bus Compressor", 50, {{330, 9}}, {"Threshold", "Ratio", "Makeup"}},
    {"Piano EQ", 54, {{351, 12}, {331, 9}}, {"Low Shelf", "Presence", "Squeeze"}},
    {"EP Chorus Delay", 58, {{400, 14}}, {"Chorus Depth", "Delay Time", "FX Mix"}},
    {"Wah Clav", 30, {{284, 8}, {251, 7}}, {"Wah Pedal", "Wah Range"}},
    {"Guitar Amp", 34, {{310, 10}, {151, 10}}, {"Amp Gain", "Cabinet", "Slap Delay"}},
    {"Air Enhancer", 38, {{370, 6}}, {"Enhance", "Air"}},
    {"Pitch Chorus", 42, {{381, 8}}, {"Detune", "Chorus Mix"}},
    {"Flange Delay", 46, {{450, 12}}, {"Flange Rate", "Delay Time"}},
    {"Vocal Room", 50, {{50, 12}}, {"Room Time", "Comp Amount"}},
    {"Synth Filter", 54, {{360, 9}, {153, 10}}, {"Cutoff", "Resonance", "Delay Mix"}},
    {"Drum Bus", 58, {{332, 9}, {352, 10}}, {"Punch", "Low End", "Crack"}},
};

constexpr int firstChainParameterId = 40;
constexpr int chainDataSize = 348;
} // namespace

juce::MemoryBlock factoryFXChainPayload (int slot)
{
    if (slot < 1 || slot > (int)std::size (chains))
        return {};
    const auto& chain = chains[slot - 1];

    FactoryBytes c;
    c.name (chain.name);
    c.fill ((size_t)chain.marker - 2 - 20, 1); // head, free of marker bytes
    c.u8 (0).u8 (0).u8 (0x14);
    for (int i = 0; i < chainDataSize; ++i)
        c.u8 ((i * 7 + slot) % 100 + 1);
    c.u8 ((int)chain.effects.size());
    for (const auto& e : chain.effects)
    {
        c.u16 (e.code).u16 (0).u16 (slot).u16 (e.words);
        for (int w = 0; w < e.words; ++w)
            c.u16 ((w * 11 + e.code) % 128);
    }
    c.u16 (0x0102).u16 ((int)chain.parameters.size());
    int id = firstChainParameterId;
    for (const char* p : chain.parameters)
        c.record ((uint32_t)id++, 64, p);
    return c.block();
}
