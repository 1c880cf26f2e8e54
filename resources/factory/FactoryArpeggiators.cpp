#include "FactoryBytes.h"
#include "FactoryPayloads.h"

#include <iterator>

// The factory arpeggiator presets: the 20-byte name, then the arpeggiator's settings as the
// arpeggiator editor reads them (its data block without the 4-byte header): key zone, state,
// play order, beats and duration, tempo, velocity, shift, the mode at 41 (0 classic, 1 step
// sequencer) and, for step presets, the number of steps at 51 with the note, velocity, duration
// and beat rows (at 52, 58 + n, 64 + 2n and 70 + 3n).

namespace
{
struct ArpPreset
{
    const char* name;
    int playOrder;
    int beats;
    int duration;
    int steps; // 0: classic
};

const ArpPreset presets[] = {
    {"Up 8ths", 0, 2, 2, 0},     {"Down 8ths", 1, 2, 2, 0},   {"Up Down 16ths", 2, 4, 1, 0},
    {"Chord Pulse", 3, 2, 3, 0}, {"Bass Step 8", 0, 2, 2, 8}, {"Trance Gate 16", 0, 4, 1, 16},
};

constexpr int modeByte = 41;
constexpr int stepCountByte = 51;
constexpr int noteRow = 52;
constexpr int classicSize = 60;
} // namespace

juce::MemoryBlock factoryArpPayload (int slot)
{
    if (slot < 1 || slot > (int)std::size (presets))
        return {};
    const auto& preset = presets[slot - 1];
    const int n = preset.steps;

    FactoryBytes data;
    data.padTo (n > 0 ? (size_t)(74 + 4 * n) : (size_t)classicSize);
    data.set (4, 0).set (5, 127).set (6, 1).set (7, 0).set (8, preset.playOrder);
    data.set (13, preset.beats).set (15, preset.duration).set16 (16, 12000).set (18, 0).set (19, 100);
    data.set (modeByte, n > 0 ? 1 : 0);
    // A classic preset keeps one step, the least that Number Steps shows.
    data.set (stepCountByte, n > 0 ? n : 1);
    if (n > 0)
    {
        for (int s = 0; s < n; ++s)
        {
            data.set ((size_t)(noteRow + s), (s * 7) % 12);         // note offset
            data.set ((size_t)(58 + n + s), s % 4 == 0 ? 120 : 90); // velocity
            data.set ((size_t)(64 + 2 * n + s), 2);                 // duration
            data.set ((size_t)(70 + 3 * n + s), 1);                 // beat (the row after the durations)
        }
    }

    FactoryBytes record;
    record.name (preset.name).append (data);
    return record.block();
}
