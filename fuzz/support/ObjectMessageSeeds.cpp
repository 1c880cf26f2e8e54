/*
 * Builds the seed messages an instrument would send, each a whole object message from F0 to F7.
 * `incoming` asks `MR2Class::buildObjectWrite` for a body, overwrites its first four bytes with
 * the instrument header and puts F0 in front. Program and multi objects by id carry record 1 of
 * banks 138 and 155, while part messages carry zero-filled data of set lengths. A message that
 * cannot be built comes back empty, and `add` leaves it out.
 */
#include "support/ObjectMessageSeeds.h"

#include "model/InstrumentSysexHeader.h"
#include "model/MR2Class.h"
#include "model/SevenBitPacking.h"

namespace
{
/** The instrument's message: F0, its four header bytes, then the head, data and F7. */
juce::MemoryBlock incoming (int type, int channelByte, int part, int index, const juce::MemoryBlock& data)
{
    juce::MemoryBlock body;
    // A failed build gives an empty block, which `add` below drops rather than seeding a broken
    // message.
    if (! MR2Class::buildObjectWrite (type, channelByte, part, index, data, 1, body))
        return {};
    auto* b = static_cast<juce::uint8*> (body.getData());
    b[0] = InstrumentSysexHeader::manufacturerId;
    b[1] = InstrumentSysexHeader::familyCode;
    b[2] = InstrumentSysexHeader::modelCode;
    b[3] = 0x00; // device id
    // Only F0 is added here; the built body is appended as it is.
    juce::MemoryBlock out ("\xf0", 1);
    out.append (body.getData(), body.getSize());
    return out;
}

juce::MemoryBlock zeros (int n)
{
    // A zero-filled block of n bytes.
    return juce::MemoryBlock ((size_t)n, true);
}
} // namespace

std::vector<std::pair<juce::String, juce::MemoryBlock>> objectMessageSeeds()
{
    std::vector<std::pair<juce::String, juce::MemoryBlock>> seeds;
    auto add = [&] (const juce::String& name, const juce::MemoryBlock& m)
    {
        if (! m.isEmpty())
            seeds.emplace_back (name, m);
    };

    MR2Class store;
    // Both banks are loaded so that record 1 of each can serve as the data of the by-id objects.
    store.loadBank (138);
    store.loadBank (155);
    const auto program = store.programBank->bankData.getRecord (1);
    const auto multi = store.setupBank->bankData.getRecord (1);
    add ("program-by-id", incoming (0x02, 0x20, 0x04, 0, program));
    add ("multi-by-id", incoming (0x0b, 0x20, 0x33, 0, multi));

    // Program parts: fixed lengths for parts 0-2, any length for 4, 6 and 11.
    const std::pair<int, int> programParts[] = {{0, 184}, {1, 376}, {2, 118}, {4, 64}, {6, 32}, {11, 40}};
    for (auto [part, size] : programParts)
        add ("program-part" + juce::String (part), incoming (0x02, 3, part, 1, zeros (size)));
    for (int part = 0; part < 4; ++part)
        add ("master-part" + juce::String (part), incoming (0x04, 0, part, 0, zeros (part == 3 ? 128 : 64)));
    // Multi parts: the name reply and the common reply at their lengths, zone records.
    add ("multi-part0", incoming (0x0b, 0, 0, 0, zeros (20)));
    add ("multi-part1", incoming (0x0b, 0, 1, 0, zeros (394)));
    add ("multi-part2", incoming (0x0b, 0, 2, 1, zeros (64)));
    juce::MemoryBlock records (500, true);
    // Byte 19 of each 8-byte step is set to 13: indexes 19, 27, up to 499, which makes 61 bytes in
    // the 500.
    for (int i = 19; i < 500; i += 8)
        records[(size_t)i] = 13;
    add ("multi-part5", incoming (0x0b, 0, 5, 2, records));
    add ("type0d", incoming (0x0d, 0, 1, 0, zeros (40)));
    add ("transfer", incoming (0x5a, 0, 0, 0, zeros (30)));
    // A fixed identity reply, F0 to F7, added as raw bytes without going through the builder.
    const juce::uint8 identity[] = {0xf0, 0x7e, 0x00, 0x06, 0x02, 0x07, 0x46, 0x00,
                                    0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7};
    add ("identity", juce::MemoryBlock (identity, sizeof (identity)));
    return seeds;
}
