/*
 * Checks the 64-bit layout of ControlEvent words. The kind sits in the top 16 bits and the control
 * id in the next 16. Below them a 16-bit slot holds group times 16 plus channel, and the signed
 * value fills the low 16 bits. Pack, unpack and toWord must agree both ways, and oversized fields
 * are cut to their own slots.
 */
#include "widgets/ControlEvent.h"

#include <gtest/gtest.h>

TEST (ControlEvent, PacksEachFieldIntoItsBits)
{
    struct Case
    {
        int kind, controlId, group, channel, value;
        ControlEvent::Word word;
    };
    // The first case traced: 0x0011 is the kind, 0x1234 the id, 0x0053 is group 5 shifted four
    // bits plus channel 3, and 0x0064 is the value 100.
    const Case cases[] = {
        {0x11, 0x1234, 5, 3, 100, 0x0011123400530064ull},
        {7, 11, 11, 4, 512, 0x0007000b00b40200ull},
        {1, 2305, 0, 0, 2, 0x0001090100000002ull},
        {0x13, 0xffff, 4095, 15, 0, 0x0013ffffffff0000ull},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (ControlEvent::pack (c.kind, c.controlId, c.group, c.channel, c.value), c.word);
        const auto e = ControlEvent::unpack (c.word);
        EXPECT_EQ (e.kind, c.kind);
        EXPECT_EQ (e.controlId, c.controlId);
        EXPECT_EQ (e.group, c.group);
        EXPECT_EQ (e.channel, c.channel);
        EXPECT_EQ (e.value, c.value);
        EXPECT_EQ (e.toWord(), c.word);
    }
}

TEST (ControlEvent, ChannelAboveFifteenSpillsIntoTheGroup)
{
    // Group 3 times 16 plus channel 18 is 66, or 0x42, which unpacks as group 4 and channel 2.
    const auto word = ControlEvent::pack (1, 0, 3, 18, 0);
    EXPECT_EQ ((word >> 16) & 0xffff, 0x0042u);
    const auto e = ControlEvent::unpack (word);
    EXPECT_EQ (e.group, 4);
    EXPECT_EQ (e.channel, 2);
}

TEST (ControlEvent, ValueIsSignedSixteenBits)
{
    const auto word = ControlEvent::pack (1, 0, 0, 0, -1);
    EXPECT_EQ (word & 0xffff, 0xffffu);
    EXPECT_EQ (ControlEvent::unpack (word).value, -1);
    EXPECT_EQ (ControlEvent::unpack (ControlEvent::pack (1, 0, 0, 0, -32768)).value, -32768);
    EXPECT_EQ (ControlEvent::unpack (ControlEvent::pack (1, 0, 0, 0, 32767)).value, 32767);
    // wider values are cut to their low 16 bits
    EXPECT_EQ (ControlEvent::unpack (ControlEvent::pack (1, 0, 0, 0, 0x18000)).value, -32768);
}

TEST (ControlEvent, OversizedFieldsAreCutAndDoNotTouchNeighbours)
{
    // The kind 0x10001 and the id 0x12345 keep only their low 16 bits. The group 4096, shifted
    // four bits, leaves nothing in its slot and nothing in the value below it.
    const auto word = ControlEvent::pack (0x10001, 0x12345, 4096, 0, 0);
    const auto e = ControlEvent::unpack (word);
    EXPECT_EQ (e.kind, 1);
    EXPECT_EQ (e.controlId, 0x2345);
    EXPECT_EQ (e.group, 0); // a group above 4095 is cut
    EXPECT_EQ (e.value, 0);
    // a negative control id fills only its own 16 bits
    EXPECT_EQ (ControlEvent::pack (0, -1, 0, 0, 0), 0x0000ffff00000000ull);
}
