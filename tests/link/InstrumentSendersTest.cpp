/*
 * Drives the send side of MidiCntrState through the SenderTest fixture and compares what reaches
 * the loopback output with exact MIDI bytes. Each test calls one or more senders, reads sent(),
 * and relies on it holding only the messages since the previous read. It then checks the side
 * effects on the state: queued status words, targetFound, the transfer mailbox and the object
 * store images. Store setup and reads are done under storeLock. WriteSetupTest adds an edit multi
 * with a zone count of 2 for writeSetup.
 */
#include "link/InstrumentSysex.h"
#include "link/MidiStatusWord.h"
#include "model/SetupImage.h"
#include "support/SenderTestFixture.h"

namespace
{
using Bytes = LoopbackMidiPorts::Bytes;

TEST_F (SenderTest, IdentityRequestIsAnnouncedAndSentAndTheInstrumentAnswers)
{
    // targetFound is set first so that its reset by requestIdentity shows.
    state.targetFound = 1;
    state.requestIdentity();
    EXPECT_EQ (state.targetFound.load(), 0);
    // A universal identity request addressed to every device (7F).
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7}}));
    const auto words = state.takeQueuedWords();
    EXPECT_EQ (words.statusWords, juce::Array<juce::uint32>{0x04000000u});
    // The simulated instrument receives the request.
    ASSERT_TRUE (sim.waitForReceived (1));
}

TEST_F (SenderTest, WithTheOutputClosedSendersStillDoTheirOtherWork)
{
    // With the output closed the senders still clear targetFound, queue the status word and arm
    // the mailbox, but nothing goes out.
    manager.closeDevice (false, manager.outputIndex);
    state.targetFound = 1;
    state.requestIdentity();
    state.requestObject (InstrumentSysexHeader::programObject, 12);
    state.sendNoteOn (1, 60, 100);
    state.sendProgramParameter (0, 1, 0, 0, 1, 0, 22, 5);

    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (state.targetFound.load(), 0);
    EXPECT_EQ (state.takeQueuedWords().statusWords, juce::Array<juce::uint32>{0x04000000u});
    EXPECT_EQ (state.objectStore.transferMailbox->active, 1);

    // With no port manager at all the senders must return without sending.
    state.portManager = nullptr; // before start-up: no port manager at all
    state.requestIdentity();
    state.sendNoteOn (1, 60, 100);
    EXPECT_TRUE (sent().empty());
}

TEST_F (SenderTest, SysexPayloadsGetTheFrameAndBrokenOnesAreNotSent)
{
    sim.tolerateUnansweredRequests (true);
    const std::uint8_t masterRequest[] = {9, 9, 9, 9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7};
    // The four placeholder bytes become the five-byte head F0 07 46 08 00, so 12 payload bytes go
    // out as 13.
    state.sendSysex (juce::MemoryBlock (masterRequest, sizeof (masterRequest)));
    EXPECT_EQ (sent(),
               (std::vector<Bytes>{{0xf0, 0x07, 0x46, 0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7}}));

    // 0x90 is a status byte, so this payload is refused, as are placeholders alone and an empty
    // block.
    const std::uint8_t withStatusByte[] = {0, 0, 0, 0, 0x02, 0x00, 0x90, 0xf7};
    const std::uint8_t placeholdersOnly[] = {0, 0, 0, 0};
    state.sendSysex (juce::MemoryBlock (withStatusByte, sizeof (withStatusByte)));
    state.sendSysex (juce::MemoryBlock (placeholdersOnly, sizeof (placeholdersOnly)));
    state.sendSysex ({});
    EXPECT_TRUE (sent().empty());
}

TEST_F (SenderTest, ChannelMessages)
{
    // Each case calls one sender and lists the exact messages expected, or none when an argument
    // is out of range. Channels run 1 to 16, with 0 taken as 1. Velocity 200 is limited to 127,
    // but 256 first keeps its low 8 bits, 0. The mod wheel value keeps its low 7 bits, so 200
    // becomes 72 (0x48). Pitch bend 8192 splits into LSB 0 and MSB 64.
    struct Case
    {
        const char* what;
        std::function<void (MidiCntrState&)> send;
        std::vector<Bytes> expected;
    };
    // clang-format off
    const Case cases[] = {
        { "note on, velocity limited",  [] (MidiCntrState& s) { s.sendNoteOn (16, 60, 200); },  { { 0x9f, 0x3c, 0x7f } } },
        { "velocity by its low 8 bits", [] (MidiCntrState& s) { s.sendNoteOn (1, 60, 256); },   { { 0x90, 0x3c, 0x00 } } },
        { "channel 0 is channel 1",     [] (MidiCntrState& s) { s.sendNoteOn (0, 61, 100); },   { { 0x90, 0x3d, 0x64 } } },
        { "channel 17",                 [] (MidiCntrState& s) { s.sendNoteOn (17, 60, 100); },  {} },
        { "negative channel",           [] (MidiCntrState& s) { s.sendNoteOn (-1, 60, 100); },  {} },
        { "note 128",                   [] (MidiCntrState& s) { s.sendNoteOn (1, 128, 100); },  {} },
        { "note off",                   [] (MidiCntrState& s) { s.sendNoteOff (16, 60); },      { { 0x8f, 0x3c, 0x00 } } },
        { "note off, negative note",    [] (MidiCntrState& s) { s.sendNoteOff (1, -1); },       {} },
        { "modulation",                 [] (MidiCntrState& s) { s.sendModWheel (3, 200); },     { { 0xb2, 0x01, 0x48 } } },
        { "modulation, channel 17",     [] (MidiCntrState& s) { s.sendModWheel (17, 1); },      {} },
        { "pitch bend centre",          [] (MidiCntrState& s) { s.sendPitchBend (2, 8192); },   { { 0xe1, 0x00, 0x40 } } },
        { "pitch bend top",             [] (MidiCntrState& s) { s.sendPitchBend (0, 16383); },  { { 0xe0, 0x7f, 0x7f } } },
    };
    // clang-format on
    for (const auto& c : cases)
    {
        // Reading sent() after each case ties its output to that case alone.
        c.send (state);
        EXPECT_EQ (sent(), c.expected) << c.what;
    }
}

TEST_F (SenderTest, ParameterStreamsAndChannelCommands)
{
    // a channel index of 15 or more goes out on channel 16
    state.sendProgramParameter (0, 1, 15, 0, 1, 0, 22, -20);
    state.sendProgramParameter (0, 1, 40, 0, 1, 0, 22, 8191);
    // The channel command goes out on channel index 3 (0xb3) with address 1, 0, 0, 0, 1 and value
    // 5 sent as 8197 = 64 * 128 + 5.
    state.sendChannelCommand (3, 1, 5);
    // clang-format off
    EXPECT_EQ (sent(), (std::vector<Bytes> {
        { 0xbf, 110, 1 }, { 0xbf, 111, 0 }, { 0xbf, 112, 1 }, { 0xbf, 113, 0 }, { 0xbf, 114, 22 }, { 0xbf, 118, 63 }, { 0xbf, 119, 108 },
        { 0xbf, 110, 1 }, { 0xbf, 111, 0 }, { 0xbf, 112, 1 }, { 0xbf, 113, 0 }, { 0xbf, 114, 22 }, { 0xbf, 118, 127 }, { 0xbf, 119, 127 },
        { 0xb3, 110, 1 }, { 0xb3, 111, 0 }, { 0xb3, 112, 0 }, { 0xb3, 113, 0 }, { 0xb3, 114, 1 }, { 0xb3, 118, 64 }, { 0xb3, 119, 5 },
    }));
    // clang-format on
}

TEST_F (SenderTest, PackModesRewriteTheChannelProgramAndSendTheWholeByte)
{
    {
        // The program image and master part 0 are prepared under storeLock, and the braces release
        // it before the senders run.
        const juce::ScopedLock sl (state.objectStore.storeLock);
        auto& image = state.objectStore.channelPrograms[3]->image;
        image.setSize (300, true);
        image[108] = (char)0xa0;
        image[61] = (char)0x1f;
        auto& part0 = state.objectStore.master->part0Data;
        part0.setSize (30, true);
        part0[23] = (char)0x2e; // 12000: 120 beats per minute
        part0[24] = (char)0xe0;
    }

    state.sendProgramParameter (1, 1, 3, 0, 5, 0, 0, 1);  // byte 108, bit 0 set
    state.sendProgramParameter (3, 1, 3, 0, 1, 0, 2, 0);  // byte 61, bit 2 cleared
    state.sendProgramParameter (2, 5, 0, 0, 5, 0, 24, 0); // internal clock: the master tempo
    state.sendProgramParameter (6, 1, 0, 0, 1, 0, 19, 5); // negated

    const auto out = sent();
    // Four streams of seven controllers make 28 messages.
    ASSERT_EQ (out.size(), 28u);
    // Rebuilds each stream's value from the data bytes of its controllers 118 and 119, MSB * 128 +
    // LSB, minus the 8192 offset.
    auto valueOf = [&] (int stream)
    { return out[(size_t)stream * 7 + 5][2] * 128 + out[(size_t)stream * 7 + 6][2] - 8192; };
    EXPECT_EQ (valueOf (0), 0xa1);
    EXPECT_EQ (valueOf (1), 0x1b);
    // Master bytes 23 and 24 hold 0x2ee0 = 12000, which goes out as 120.
    EXPECT_EQ (valueOf (2), 120);
    EXPECT_EQ (valueOf (3), -5);
    EXPECT_EQ (out[7][0], 0xb3); // on the channel of the rewritten program

    // Both bit edits are also kept in the stored image, not only sent.
    const juce::ScopedLock sl (state.objectStore.storeLock);
    const auto& image = state.objectStore.channelPrograms[3]->image;
    EXPECT_EQ ((std::uint8_t)image[108], 0xa1);
    EXPECT_EQ ((std::uint8_t)image[61], 0x1b);
}

TEST_F (SenderTest, ObjectNamesCarryOnlySevenBitCharacterCodes)
{
    // Ids split into two 7-bit bytes, so 300 = 2 * 128 + 44 is sent as 0x02 0x2c.
    state.sendObjectName (2, 300, 5, "Grand Piano");
    state.sendObjectName (0x0b, 7, 0, "ABCDEFGHIJKLMNOPQRST");
    state.sendObjectName (2, 1, 0, "");
    state.sendObjectName (2, 1, 0, juce::String::fromUTF8 ("\xc3\xa9\xc2\x80\xc2\x9fx~\x7f"));
    state.sendObjectName (2, 0, 0, "no id");

    auto nameMessage = [] (std::uint8_t type, std::uint8_t hi, std::uint8_t lo, std::uint8_t part, std::string text)
    {
        // Names are padded with spaces or cut to 16 characters.
        text.resize (16, ' ');
        Bytes m{0xf0, 0x07, 0x46, 0x08, 0x00, type, hi, lo, part, 0x00, 0x00, 0x11};
        for (char c : text)
            m.push_back ((std::uint8_t)c);
        for (std::uint8_t c : {0x00, 0x00, 0xf7})
            m.push_back (c);
        return m;
    };
    const auto out = sent();
    // Id 0 is not sent, so five calls give four messages.
    ASSERT_EQ (out.size(), 4u);
    EXPECT_EQ (out[0], nameMessage (0x02, 0x02, 0x2c, 0x05, "Grand Piano"));
    EXPECT_EQ (out[1], nameMessage (0x0b, 0x00, 0x07, 0x00, "ABCDEFGHIJKLMNOP"));
    EXPECT_EQ (out[2], nameMessage (0x02, 0x00, 0x01, 0x00, ""));
    // é, U+0080 and U+009F each become a space, while x, ~ and 0x7f stay.
    EXPECT_EQ (out[3], nameMessage (0x02, 0x00, 0x01, 0x00, "   x~\x7f"));
    // 12 head bytes, 16 name bytes and 00 00 F7 make 31.
    for (const auto& m : out)
        EXPECT_EQ (m.size(), 31u);
}

TEST_F (SenderTest, ObjectRequestArmsTheMailboxAndAsksForTheObjectInfo)
{
    sim.tolerateUnansweredRequests (true);
    auto& mailbox = *state.objectStore.transferMailbox;

    // Type 0x5a carries the mailbox object type in its low 7 bits (138 - 128 = 0x0a), then 01,
    // then the id low half first, so 300 goes out as 0x2c 0x02.
    state.requestObject (0x02, 300);
    EXPECT_EQ (sent(),
               (std::vector<Bytes>{{0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x20, 0x00, 0x0a, 0x01, 0x2c, 0x02, 0xf7}}));
    // The mailbox is armed for a single object, with first and last id both 300.
    EXPECT_EQ (mailbox.active, 1);
    EXPECT_EQ (mailbox.currentId, 300);
    EXPECT_EQ (mailbox.firstId, 300);
    EXPECT_EQ (mailbox.lastId, 300);
    EXPECT_EQ (mailbox.objectType, 138);
    EXPECT_EQ (mailbox.transferMode, 787);

    // A stale chunk offset is cleared by the next request.
    mailbox.chunkOffset = 9;
    state.requestObject (0x0b, 5);
    EXPECT_EQ (sent(),
               (std::vector<Bytes>{{0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x20, 0x00, 0x1b, 0x01, 0x05, 0x00, 0xf7}}));
    EXPECT_EQ (mailbox.objectType, 155);
    EXPECT_EQ (mailbox.chunkOffset, 0);

    // refused: the mailbox stays as it was
    mailbox.active = 0;
    mailbox.currentId = 77;
    // Id 0, type 0x04 and id 16384 = 128 * 128 are each refused.
    state.requestObject (0x02, 0);
    state.requestObject (0x04, 5);
    state.requestObject (0x02, 16384); // does not fit two 7-bit halves
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (mailbox.active, 0);
    EXPECT_EQ (mailbox.currentId, 77);
}

TEST_F (SenderTest, ZoneCommandIsNineControllersOnChannelOne)
{
    // Nine controllers on channel 1: 115 = 4, 111 = 0 and the zone in 112. The value goes into 113
    // as 64 plus its high 7 bits and into 114 as its low 7 bits, so 200 gives 65 and 72.
    // Controllers 116 to 119 are fixed at 64, 0, 64 and 0.
    state.sendSetupZoneCommand (10, 3);
    state.sendSetupZoneCommand (9, 200);
    // clang-format off
    EXPECT_EQ (sent(), (std::vector<Bytes> {
        { 0xb0, 115, 4 }, { 0xb0, 111, 0 }, { 0xb0, 112, 10 }, { 0xb0, 113, 64 }, { 0xb0, 114, 3 },
        { 0xb0, 116, 64 }, { 0xb0, 117, 0 }, { 0xb0, 118, 64 }, { 0xb0, 119, 0 },
        { 0xb0, 115, 4 }, { 0xb0, 111, 0 }, { 0xb0, 112, 9 }, { 0xb0, 113, 65 }, { 0xb0, 114, 72 },
        { 0xb0, 116, 64 }, { 0xb0, 117, 0 }, { 0xb0, 118, 64 }, { 0xb0, 119, 0 },
    }));
    // clang-format on
}

// Gives the edit multi a 100-byte common image with a zone count of 2 and empties every zone, so
// zones 0 and 1 are writable and 2 is not.
class WriteSetupTest : public SenderTest
{
protected:
    WriteSetupTest()
    {
        const juce::ScopedLock sl (state.objectStore.storeLock);
        auto& common = state.objectStore.editMulti->common->image;
        common.setSize (100, true);
        common[SetupImage::zoneCountByte] = 2;
        for (auto* z : state.objectStore.editMulti->zones) // start-up loaded multi 1: start empty
            z->image.reset();
    }

    // Copies one zone image under storeLock.
    juce::MemoryBlock storedZone (int zone)
    {
        const juce::ScopedLock sl (state.objectStore.storeLock);
        return state.objectStore.editMulti->zones[zone]->image;
    }

    static juce::MemoryBlock zone (std::initializer_list<int> bytes)
    {
        juce::MemoryBlock b;
        for (int v : bytes)
            b.append (&v, 1);
        return b;
    }
};

TEST_F (WriteSetupTest, StoresTheZoneKeepingItsNumberAndWritesTheNewBytes)
{
    ASSERT_TRUE (state.objectStore.editMulti->setZoneData (zone ({1, 2, 3, 7, 5, 6}), 1));
    // Clears the change code left by setZoneData, so the check below sees only the write's.
    state.objectStore.editMulti->takeChangeCodes();

    const auto newZone = zone ({9, 8, 7, 0x55, 4, 3, 2, 1});
    // Byte 3 of the stored zone (7) is kept over the new 0x55, while the message carries the new
    // bytes as given.
    state.writeSetup (newZone, 1);

    EXPECT_EQ (storedZone (1), zone ({9, 8, 7, 7, 4, 3, 2, 1})); // its own number stays
    EXPECT_EQ (state.objectStore.editMulti->takeChangeCodes(), juce::Array<juce::int16>{1});

    juce::MemoryBlock expectedWrite;
    ASSERT_TRUE (MR2Class::buildObjectWrite (0x0b, 0, 2, 1, newZone, 1, expectedWrite)); // the new bytes unchanged
    Bytes expected{0xf0, 0x07, 0x46, 0x08, 0x00};
    expected.insert (expected.end(), expectedWrite.begin() + 4, expectedWrite.end());
    const auto out = sent();
    ASSERT_EQ (out.size(), 1u);
    EXPECT_EQ (out[0], expected);
    // The head reads type 0x0b, id 00 00, channel 0, part 2, index 1 and format 1.
    EXPECT_EQ (Bytes (out[0].begin(), out[0].begin() + 12),
               (Bytes{0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x00, 0x00, 0x00, 0x02, 0x01, 0x01}));
}

TEST_F (WriteSetupTest, ShortZonesHaveNoNumberToKeep)
{
    // a zone of 3 bytes has no byte 3: nothing is kept and nothing is written past the bytes
    ASSERT_TRUE (state.objectStore.editMulti->setZoneData (zone ({1, 2, 3}), 0));
    // The stored zone has 3 bytes, so the 4-byte write keeps nothing, and the 3-byte write is
    // stored without padding.
    state.writeSetup (zone ({4, 5, 6, 0x33}), 0);
    EXPECT_EQ (storedZone (0), zone ({4, 5, 6, 0x33}));

    state.writeSetup (zone ({7, 8, 9}), 0);
    EXPECT_EQ (storedZone (0), zone ({7, 8, 9}));
    // Both writes are sent.
    EXPECT_EQ (sent().size(), 2u);
}

TEST_F (WriteSetupTest, RefusesEmptyBytesAndZonesAtOrAboveTheZoneCount)
{
    // Zone 2 equals the zone count and -1 is below zero. These and the empty block are all
    // refused, with nothing stored or sent.
    state.writeSetup (zone ({1, 2, 3, 4}), 2);
    state.writeSetup (zone ({1, 2, 3, 4}), -1);
    state.writeSetup ({}, 0);
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (storedZone (2).getSize(), 0u);
    EXPECT_EQ (storedZone (0).getSize(), 0u);
}
} // namespace
