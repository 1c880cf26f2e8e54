/*
 * Checks ProgramParameterRewrite::apply, which takes a pack mode, a parameter address, a value, a
 * writable program image and a tempo callback, and returns the value to send. For matching
 * addresses and modes it writes the value into a bit or bit field of one image byte and returns
 * that byte. For others it negates the value, passes it through unchanged, or swaps a clock source
 * value for a tempo. Cases check the returned value, the one byte that may change, and that bytes
 * outside the image read as zero and are never written.
 */
#include "link/ProgramParameterRewrite.h"

#include <gtest/gtest.h>

namespace
{
// One call: pack mode, address, value, the image byte involved with its value before and after,
// and the value apply must return.
struct RewriteCase
{
    const char* what;
    int packMode;
    ParameterAddressStream::Address address;
    int value;
    // With -1 the image stays all zero and the test checks only the return value.
    int programByte; // -1: no byte involved
    int byteBefore;
    int expectedByte;
    int expectedValue;
};

// clang-format off
const RewriteCase rewriteCases[] = {
    { "pack mode 0 sends the value unchanged",    0, { 1, 0, 5, 0, 0 },  1,  108, 0x00, 0x00, 1 },
    { "negated address with mode 6",              6, { 1, 0, 1, 0, 19 }, 12, -1,  0,    0,    -12 },
    { "same address with another mode",           5, { 1, 0, 1, 0, 19 }, 12, -1,  0,    0,    12 },
    // flag byte 108: bit (mode - 1) follows the value, the other bits stay
    { "108 mode 1 sets bit 0",                    1, { 1, 0, 5, 0, 0 },  1,  108, 0xa4, 0xa5, 0xa5 },
    { "108 mode 3 sets bit 2",                    3, { 1, 0, 5, 0, 0 },  1,  108, 0x81, 0x85, 0x85 },
    { "108 mode 2 clears bit 1 for 0",            2, { 1, 0, 5, 0, 0 },  0,  108, 0xff, 0xfd, 0xfd },
    { "108 mode 1 any non-zero value sets",       1, { 1, 0, 5, 0, 0 },  7,  108, 0x10, 0x11, 0x11 },
    { "108 mode 4 has no flag: value unchanged",  4, { 1, 0, 5, 0, 0 },  1,  108, 0x10, 0x10, 1 },
    // flag byte 61
    { "61 mode 5 sets bit 4",                     5, { 1, 0, 1, 0, 2 },  1,  61,  0x01, 0x11, 0x11 },
    { "61 mode 5 clears bit 4 for 0",             5, { 1, 0, 1, 0, 2 },  0,  61,  0x13, 0x03, 0x03 },
    { "61 mode 4 clears bit 3, keeps the rest",   4, { 1, 0, 1, 0, 2 },  0,  61,  0xff, 0xf7, 0xf7 },
    // split bytes 111 and 112
    { "111 mode 1 takes bits 0-6, keeps bit 7",   1, { 1, 0, 5, 0, 2 },  100, 111, 0x80, 0xe4, 0xe4 },
    { "111 mode 1 never spills into bit 7",       1, { 1, 0, 5, 0, 2 },  -1,  111, 0x00, 0x7f, 0x7f },
    { "111 mode 2 sets bit 7 from bit 0",         2, { 1, 0, 5, 0, 2 },  1,   111, 0x05, 0x85, 0x85 },
    { "112 mode 2 clears bit 7",                  2, { 1, 9, 5, 0, 3 },  0,   112, 0x85, 0x05, 0x05 },
    { "112 mode 3 sends the byte as it is",       3, { 1, 0, 5, 0, 3 },  50,  112, 0x85, 0x85, 0x85 },
};
// clang-format on

TEST (ProgramParameterRewrite, RewritesByTheFirstMatchingRule)
{
    for (const auto& c : rewriteCases)
    {
        // A 200-byte image is large enough for every byte the cases touch.
        std::vector<std::uint8_t> image (200, 0);
        if (c.programByte >= 0)
            image[(size_t)c.programByte] = (std::uint8_t)c.byteBefore;
        const auto before = image;

        // The tempo callback returns 0, as none of these addresses asks for a tempo.
        const int sent = ProgramParameterRewrite::apply (c.packMode, c.address, c.value, {image.data(), image.size()},
                                                         [] { return 0; });
        EXPECT_EQ (sent, c.expectedValue) << c.what;
        if (c.programByte >= 0)
        {
            EXPECT_EQ (image[(size_t)c.programByte], c.expectedByte) << c.what;
        }
        for (size_t i = 0; i < image.size(); ++i)
        {
            if ((int)i != c.programByte)
            {
                // Every other byte must keep its value, so only the named byte may change.
                EXPECT_EQ (image[i], before[i]) << c.what << " byte " << i;
            }
        }
    }
}

TEST (ProgramParameterRewrite, ClockSourceSendsZeroOrTheMasterTempo)
{
    // With pack mode 1, this address sends 0 for an external clock and otherwise the master tempo,
    // given in hundredths, divided by 100.
    const ParameterAddressStream::Address tempo{5, 0, 5, 0, 24};
    auto send = [&] (int value, int masterTempo)
    { return ProgramParameterRewrite::apply (1, tempo, value, {}, [=] { return masterTempo; }); };

    EXPECT_EQ (send (1, 12000), 0);   // external clock
    EXPECT_EQ (send (0, 12000), 120); // internal: the master tempo in whole beats per minute
    EXPECT_EQ (send (0, 9050), 90);
    EXPECT_EQ (send (0, 100), 1);
    // Tempos below 100 cannot give a whole beat per minute, so 120 is sent in their place; with
    // pack mode 0 the value goes through unchanged.
    EXPECT_EQ (send (0, 99), 120); // no usable tempo
    EXPECT_EQ (ProgramParameterRewrite::apply (0, tempo, 0, {}, [] { return 9050; }), 0);
}

TEST (ProgramParameterRewrite, BytesBeyondTheImageReadAsZeroAndAreNotWritten)
{
    std::vector<std::uint8_t> image (100, 0xff);
    // The image ends before byte 108, so the flag byte reads as 0, and setting bit 2 for mode 3
    // returns 4.
    EXPECT_EQ (ProgramParameterRewrite::apply (3, {1, 0, 5, 0, 0}, 1, {image.data(), image.size()}, {}), 4);
    // The same holds for byte 112 and for an empty image; an empty tempo callback is passed, since
    // these addresses never call it.
    EXPECT_EQ (ProgramParameterRewrite::apply (1, {1, 0, 5, 0, 3}, 9, {image.data(), image.size()}, {}), 9);
    EXPECT_EQ (ProgramParameterRewrite::apply (1, {1, 0, 5, 0, 3}, 9, {}, {}), 9);
    // None of these calls wrote to the image.
    EXPECT_EQ (image, std::vector<std::uint8_t> (100, 0xff));
}
} // namespace
