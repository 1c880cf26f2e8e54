/*
 * Checks the request builders, each of which fills a caller's block with a twelve-byte request:
 * four zero placeholder bytes, then a type byte, parameter bytes and a closing 0xF7. One table
 * pairs each builder call with the body expected after the placeholders. A second table lists
 * arguments every builder must refuse, which it does by returning false and leaving the block
 * empty.
 */
#include "model/RequestBodies.h"

#include "support/ByteVectors.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
using Builder = std::function<bool (juce::MemoryBlock&)>;

// One accepted call: a label for SCOPED_TRACE, a builder bound to its arguments, and the eight
// bytes expected after the placeholders.
struct BodyCase
{
    const char* name;
    Builder build;
    std::vector<int> body; // message bytes 5-12
};

// For multi by id the id is split into two 7-bit bytes, high first: 300 is 2 × 128 + 44, giving
// 0x02 0x2c, and 16383 gives 0x7f 0x7f. In these cases the byte after them is 0x20 for a nonzero
// id and 0 for id 0.
const BodyCase bodyCases[] = {
    {"program common, channel 0",
     [] (auto& b) { return buildProgramCommonRequest (b, 0); },
     {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7}},
    {"program common, channel 15",
     [] (auto& b) { return buildProgramCommonRequest (b, 15); },
     {0x02, 0x00, 0x00, 0x0f, 0x00, 0x00, 0x00, 0xf7}},
    {"program virtual, channel 9",
     [] (auto& b) { return buildProgramVirtualRequest (b, 9); },
     {0x02, 0x00, 0x00, 0x09, 0x04, 0x00, 0x00, 0xf7}},
    {"program pads, channel 3",
     [] (auto& b) { return buildProgramPadRequest (b, 3); },
     {0x02, 0x00, 0x00, 0x03, 0x0b, 0x00, 0x00, 0xf7}},
    {"multi name",
     [] (auto& b) { return buildMultiNameRequest (b); },
     {0x0b, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7}},
    {"multi common",
     [] (auto& b) { return buildMultiCommonRequest (b); },
     {0x0b, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0xf7}},
    {"multi zone 3",
     [] (auto& b) { return buildMultiZoneRequest (b, 3); },
     {0x0b, 0x00, 0x00, 0x00, 0x02, 0x03, 0x00, 0xf7}},
    {"multi zone part 5, zone 15",
     [] (auto& b) { return buildMultiZonePart5Request (b, 15); },
     {0x0b, 0x00, 0x00, 0x00, 0x05, 0x0f, 0x00, 0xf7}},
    {"multi by id 0",
     [] (auto& b) { return buildMultiByIdRequest (b, 0); },
     {0x0b, 0x00, 0x00, 0x00, 0x33, 0x00, 0x00, 0xf7}},
    {"multi by id 300",
     [] (auto& b) { return buildMultiByIdRequest (b, 300); },
     {0x0b, 0x02, 0x2c, 0x20, 0x33, 0x00, 0x00, 0xf7}},
    {"multi by id 16383",
     [] (auto& b) { return buildMultiByIdRequest (b, 16383); },
     {0x0b, 0x7f, 0x7f, 0x20, 0x33, 0x00, 0x00, 0xf7}},
    {"type 0D, id 0", [] (auto& b) { return buildRequest0D (b, 0); }, {0x0d, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0xf7}},
    {"type 0D, id 1", [] (auto& b) { return buildRequest0D (b, 1); }, {0x0d, 0x00, 0x01, 0x20, 0x10, 0x00, 0x00, 0xf7}},
};

// Each argument lies outside what its builder takes: channels and zones below 0 or above 127, and
// ids below 0 or above 16383, the largest value that two 7-bit bytes hold.
const std::pair<const char*, Builder> refusedCases[] = {
    {"program common, channel -1", [] (auto& b) { return buildProgramCommonRequest (b, -1); }},
    {"program common, channel 128", [] (auto& b) { return buildProgramCommonRequest (b, 128); }},
    {"program virtual, channel 200", [] (auto& b) { return buildProgramVirtualRequest (b, 200); }},
    {"program pads, channel 128", [] (auto& b) { return buildProgramPadRequest (b, 128); }},
    {"multi zone -1", [] (auto& b) { return buildMultiZoneRequest (b, -1); }},
    {"multi zone 128", [] (auto& b) { return buildMultiZoneRequest (b, 128); }},
    {"multi zone part 5, zone 300", [] (auto& b) { return buildMultiZonePart5Request (b, 300); }},
    {"multi by id -1", [] (auto& b) { return buildMultiByIdRequest (b, -1); }},
    {"multi by id 16384", [] (auto& b) { return buildMultiByIdRequest (b, 16384); }},
    {"type 0D, id -300", [] (auto& b) { return buildRequest0D (b, -300); }},
    {"type 0D, id 20000", [] (auto& b) { return buildRequest0D (b, 20000); }},
};
} // namespace

TEST (RequestBodies, EveryBuilderGivesPlaceholdersAndItsBody)
{
    for (const auto& c : bodyCases)
    {
        SCOPED_TRACE (c.name);
        auto out = blockOf ({0x55, 0x55}); // replaced, not appended to
        // ASSERT_TRUE returns from the whole test on failure, so a refused build ends every
        // remaining case instead of comparing bytes.
        ASSERT_TRUE (c.build (out));

        auto expected = std::vector<int>{0, 0, 0, 0};
        expected.insert (expected.end(), c.body.begin(), c.body.end());
        EXPECT_EQ (bytesIn (out), expected);
    }
}

TEST (RequestBodies, ArgumentsThatDoNotFitADataByteAreRefused)
{
    for (const auto& [name, build] : refusedCases)
    {
        SCOPED_TRACE (name);
        auto out = blockOf ({0x55, 0x55});
        EXPECT_FALSE (build (out));
        // A refusal also drops the two 0x55 bytes, so nothing from before survives a failed build.
        EXPECT_TRUE (out.isEmpty());
    }
}
