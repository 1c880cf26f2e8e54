/*
 * These tests check how InstrumentSysexHeader parses the head of a system-exclusive message, using
 * a table of whole and cut-off messages. read takes the bytes with the leading F0, and readKept
 * takes a block without it but must report the same fields and the same size. Any field whose byte
 * lies beyond the message reads -1, and bytes are taken as they stand, even F7 or a byte with its
 * high bit set. Further checks cover the predicates that classify a head and the constants that
 * name the bytes on the wire.
 */
#include "model/InstrumentSysexHeader.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using H = InstrumentSysexHeader;
using Bytes = std::vector<juce::uint8>;

// One row per message: the expected value of each header field, with -1 for a field the message is
// too short to hold.
struct HeaderCase
{
    const char* what;
    Bytes message; // the whole message, F0 first
    bool ownModel;
    int manufacturer, deviceId, messageType;
    int objectId, channel, part, index, format;
    int transferKind, objectTypeCode;
};

// clang-format off
const HeaderCase headerCases[] = {
    { "program part by channel",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x00, 0x00, 0x03, 0x01, 0x05, 0x01, 0x11, 0xf7 },
      true, 0x07, 0, 0x02, 0, 3, 1, 5, 1, -1, -1 },
    { "program by id",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x02, 0x2c, 0x20, 0x04, 0x00, 0x01, 0x11, 0xf7 },
      true, 0x07, 0, 0x02, 300, 0x20, 4, 0, 1, -1, -1 },
    { "master part 3",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x11, 0xf7 },
      true, 0x07, 0, 0x04, 0, 0, 3, 0, 1, -1, -1 },
    { "type 05",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xf7 },
      true, 0x07, 0, 0x05, 0, 0, 0, 0, 1, -1, -1 },
    { "whole multi by id",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x7f, 0x7f, 0x20, 0x33, 0x00, 0x01, 0x11, 0xf7 },
      true, 0x07, 0, 0x0b, 16383, 0x20, 0x33, 0, 1, -1, -1 },
    { "type 0D request",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x0d, 0x00, 0x01, 0x20, 0x10, 0x00, 0x00, 0xf7 },
      true, 0x07, 0, 0x0d, 1, 0x20, 0x10, 0, 0, -1, -1 },
    { "select multi",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x11, 0x00, 0x64, 0xf7 },
      true, 0x07, 0, 0x11, 100, 0xf7, -1, -1, -1, -1, -1 },
    { "select program",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x20, 0x02, 0x02, 0x2c, 0xf7 },
      true, 0x07, 0, 0x20, 2 * 128 + 2, 0x2c, 0xf7, -1, -1, -1, -1 },
    { "channel select",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x40, 0x03, 0xf7 },
      true, 0x07, 0, 0x40, 3 * 128 + 0xf7, -1, -1, -1, -1, -1, -1 },
    { "transfer info request for a program",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x20, 0x00, 0x0a, 0x01, 0x2c, 0x02, 0xf7 },
      true, 0x07, 0, 0x5a, 300, -1, -1, -1, -1, 0x20, 138 },
    { "transfer data reply for a multi",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x01, 0x00, 0x1b, 0x01, 0x05, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0xf7 },
      true, 0x07, 0, 0x5a, 5, -1, -1, -1, -1, 0x01, 155 },
    { "type 5B is read like 5A",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x5b, 0x03, 0x00, 0x0a, 0x01, 0x01, 0x00, 0xf7 },
      true, 0x07, 0, 0x5b, 1, -1, -1, -1, -1, 0x03, 138 },
    { "transfer message cut after its kind",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x05, 0x00, 0x0a },
      true, 0x07, 0, 0x5a, -1, -1, -1, -1, -1, 0x05, -1 },
    { "device id is read as it stands",
      { 0xf0, 0x07, 0x46, 0x08, 0x7f, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xf7 },
      true, 0x07, 0x7f, 0x02, 0, 0, 0, 0, 1, -1, -1 },
    { "another manufacturer byte is read but not required",
      { 0xf0, 0x41, 0x46, 0x08, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xf7 },
      true, 0x41, 0, 0x02, 0, 0, 0, 0, 1, -1, -1 },
    { "wrong family code",
      { 0xf0, 0x07, 0x45, 0x08, 0x00, 0x02, 0xf7 },
      false, 0x07, 0, 0x02, -1, -1, -1, -1, -1, -1, -1 },
    { "wrong model code",
      { 0xf0, 0x07, 0x46, 0x09, 0x00, 0x02, 0xf7 },
      false, 0x07, 0, 0x02, -1, -1, -1, -1, -1, -1, -1 },
    { "object message cut in its head",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x01, 0x02, 0x00 },
      true, 0x07, 0, 0x0b, 130, 0, -1, -1, -1, -1, -1 },
    { "id with only its high half",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x01 },
      true, 0x07, 0, 0x02, -1, -1, -1, -1, -1, -1, -1 },
    { "no message type",
      { 0xf0, 0x07, 0x46, 0x08, 0x00 },
      true, 0x07, 0, -1, -1, -1, -1, -1, -1, -1, -1 },
    { "shorter than the model code",
      { 0xf0, 0x07, 0x46 },
      false, 0x07, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
    { "F0 alone",
      { 0xf0 },
      false, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
    { "a status byte in the id is taken as it stands",
      { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x81, 0x00, 0x20, 0x04, 0x00, 0x01, 0x11, 0xf7 },
      true, 0x07, 0, 0x02, 0x81 * 128, 0x20, 4, 0, 1, -1, -1 },
};
// clang-format on

void expectFields (const H& h, const HeaderCase& c, int size)
{
    // size is the full length including F0 even for readKept, because the same expected size is
    // passed for both readers.
    EXPECT_EQ (h.size, size);
    EXPECT_EQ (h.ownModel, c.ownModel);
    EXPECT_EQ (h.manufacturer, c.manufacturer);
    EXPECT_EQ (h.deviceId, c.deviceId);
    EXPECT_EQ (h.messageType, c.messageType);
    EXPECT_EQ (h.objectId, c.objectId);
    EXPECT_EQ (h.channel, c.channel);
    EXPECT_EQ (h.part, c.part);
    EXPECT_EQ (h.index, c.index);
    EXPECT_EQ (h.format, c.format);
    EXPECT_EQ (h.transferKind, c.transferKind);
    EXPECT_EQ (h.objectTypeCode, c.objectTypeCode);
}
} // namespace

TEST (InstrumentSysexHeader, ReadsEveryFieldOfTheHeadOrMinusOneBeyondTheMessage)
{
    for (const auto& c : headerCases)
    {
        SCOPED_TRACE (c.what);
        // The objectId values in the table combine two bytes as high * 128 + low. For example,
        // 0x7f, 0x7f gives 16383, and 0x81, 0x00 gives 0x81 * 128.
        const auto size = (int)c.message.size();
        expectFields (H::read (c.message.data(), c.message.size()), c, size);

        // The kept message (without F0) reads the same at the same offsets.
        const juce::MemoryBlock kept (c.message.data() + 1, c.message.size() - 1);
        if (! kept.isEmpty())
            expectFields (H::readKept (kept), c, size);
    }
}

TEST (InstrumentSysexHeader, NamesTheHeadsItRecognises)
{
    const Bytes byId{0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x00, 0x05, 0x20, 0x33, 0x00, 0x01, 0xf7};
    const auto h = H::read (byId.data(), byId.size());
    EXPECT_TRUE (h.isAddressedById());
    // The full 13-byte message holds the whole object head. Dropping its last byte, as in the next
    // check, means it no longer does.
    EXPECT_TRUE (h.holdsObjectHead()); // 13 bytes: the head and F7
    EXPECT_TRUE (h.hasOwnManufacturer());
    EXPECT_FALSE (h.isObjectTransfer());

    const auto cut = H::read (byId.data(), byId.size() - 1);
    EXPECT_FALSE (cut.holdsObjectHead());

    // A different manufacturer byte still parses, and only hasOwnManufacturer reports the
    // difference. Message type 5B counts as an object transfer that is not addressed by id.
    const Bytes foreign{0xf0, 0x41, 0x46, 0x08, 0x00, 0x5b, 0x02, 0xf7};
    const auto f = H::read (foreign.data(), foreign.size());
    EXPECT_FALSE (f.hasOwnManufacturer());
    EXPECT_TRUE (f.isObjectTransfer());
    EXPECT_FALSE (f.isAddressedById());

    // A null pointer gives size 0 even when a length of 5 is passed, and an empty kept block is
    // not taken as the instrument's own model.
    EXPECT_EQ (H::read (nullptr, 5).size, 0);
    EXPECT_FALSE (H::readKept ({}).ownModel);
}

TEST (InstrumentSysexHeader, ConstantsAreTheBytesOnTheWire)
{
    EXPECT_EQ (Bytes (std::begin (H::frameHead), std::end (H::frameHead)), (Bytes{0xf0, 0x07, 0x46, 0x08}));
    EXPECT_EQ ((int)H::selectProgram, 0x20);
    EXPECT_EQ ((int)H::selectMulti, 0x11);
    EXPECT_EQ ((int)H::channelSelect, 0x40);
    EXPECT_EQ ((int)H::objectTransfer, 0x5a);
    EXPECT_EQ ((int)H::infoRequest, 0x20);
    EXPECT_EQ ((int)H::chunkRequest, 0x00);
    EXPECT_EQ ((int)H::infoReply, 0x05);
    EXPECT_EQ ((int)H::dataReply, 0x01);
    EXPECT_EQ ((int)H::acknowledge, 0x02);
    EXPECT_EQ ((int)H::negativeAcknowledge, 0x03);
    // dataOffset maps to position 11 in a kept message.
    EXPECT_EQ (H::keptIndex (H::dataOffset), 11);
}
