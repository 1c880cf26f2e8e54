/*
 * Feeds replies built by MR2Class::buildObjectWrite into the store's receive operations and checks
 * where each one lands. Program parts go to a channel's edit program, master parts to the master
 * object, multi parts to the edit multi, objects by id to the program and setup banks, and multi
 * info text into a bank slot. Each check reads the stored bytes under storeLock and the change
 * codes queued since the last check, and wrong lengths, channels, zones, ids and short messages
 * must change nothing. The helpers build bank files, program images carrying virtual-parameter
 * records, and replies of exact kept lengths. The last test runs receives on a second thread while
 * the test thread reads under the lock.
 */
#include "model/MR2Class.h"
#include "model/ObjectMessage.h"
#include "model/SevenBitPacking.h"
#include "support/ByteVectors.h"
#include "support/MessagePump.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace
{
// Object types written into the built replies.
constexpr int programType = 0x02, masterType = 0x04, multiType = 0x0b;

/** A reply as the instrument sends it, without its F0: 07 46 08 00, the head, the packed
    data and F7. */
juce::MemoryBlock reply (int type, int channelByte, int part, int index, const juce::MemoryBlock& data, int id = 0)
{
    // Builds the message through the store's own writer, then rewrites its first four bytes so it
    // reads as an instrument reply.
    juce::MemoryBlock kept;
    EXPECT_TRUE (MR2Class::buildObjectWrite (type, channelByte, part, index, data, 1, kept));
    const juce::uint8 frame[] = {0x07, 0x46, 0x08, 0x00};
    kept.copyFrom (frame, 0, sizeof (frame));
    // keptIndex maps a header offset into this F0-less block; the id is split into its two header
    // bytes for the by-id receives.
    kept[InstrumentSysexHeader::keptIndex (InstrumentSysexHeader::idHighOffset)] = (char)ObjectMessage::idHigh (id);
    kept[InstrumentSysexHeader::keptIndex (InstrumentSysexHeader::idLowOffset)] = (char)ObjectMessage::idLow (id);
    return kept;
}

/** A reply whose kept length is exactly length: data of the size that packs to fit. */
juce::MemoryBlock replyOfLength (int type, int channelByte, int part, int index, int length, int first = 1)
{
    // The packed bytes are what remains of the length after the minimum kept size; unpackedSize
    // gives the data size that packs into them.
    const auto packedSize = (size_t)(length - ObjectMessage::minimumKeptSize);
    auto dataSize = SevenBitPacking::unpackedSize (packedSize);
    auto kept = reply (type, channelByte, part, index, patternBlock (dataSize, first));
    // Packed sizes of the form 8k + 1 hold no data byte: pad with one lone 7-bit byte.
    while ((int)kept.getSize() < length)
        kept.insert ("\x00", 1, kept.getSize() - 1);
    EXPECT_EQ ((int)kept.getSize(), length);
    return kept;
}

/** A TaggedBankFile of the given tags with one payload per slot (1-based); wrapped banks
    carry the inner tags round each payload. */
juce::MemoryBlock bankFile (const juce::String& word, const juce::String& letters, const juce::String& inner,
                            const std::vector<juce::MemoryBlock>& payloads)
{
    juce::MemoryOutputStream out;
    out << word << "Bank>";
    // Two payloads, for example, give slots 0001, 0002 and an empty 0003.
    for (size_t i = 0; i <= payloads.size(); ++i) // one more, empty slot closes the last
    {
        const auto digits = juce::String ((int)i + 1).paddedLeft ('0', 4);
        out << word << letters << ">" << digits;
        // A wrapped slot carries inner + ">" after the digits and "<" + inner before the closing
        // slot tag.
        if (inner.isNotEmpty())
            out << inner << ">";
        if (i < payloads.size())
            out << payloads[i];
        if (inner.isNotEmpty())
            out << "<" << inner;
        out << "<" << word << letters << digits;
    }
    out << "<" << word << "Bank";
    return out.getMemoryBlock();
}

juce::MemoryBlock programBankFile (const std::vector<juce::MemoryBlock>& programs)
{
    return bankFile ("Prog*", "Dat*", "Prog_Dat*", programs);
}

/** Big-endian writes into a test image. */
void put16 (juce::MemoryBlock& block, size_t at, int value)
{
    // High byte first: 0x7000 is stored as 0x70, 0x00.
    block[at] = (char)(value >> 8);
    block[at + 1] = (char)value;
}

/** A program image with n layers and the given virtual-parameter records (id, text), the
    assignment list marker after them and a few trailing bytes. */
juce::MemoryBlock programImage (int layers, const std::vector<std::pair<int, juce::String>>& records)
{
    // The block starts at 250 + 318 bytes per layer (2 layers give 886); a 32-layer image uses
    // 10425.
    const size_t start = layers == 32 ? 10425 : 250 + 318 * (size_t)layers;
    juce::MemoryOutputStream block;
    // Block head: bytes 1 and 2, then a 16-bit record count.
    block.writeByte (1);
    block.writeByte (2);
    block.writeShortBigEndian ((short)records.size());
    for (const auto& [id, text] : records)
    {
        // Each record is a 32-bit id, the 16-bit value 64 and a 16-bit text length, followed by
        // the text, so it takes 8 + text length bytes.
        block.writeIntBigEndian (id);
        block.writeShortBigEndian (64);
        block.writeShortBigEndian ((short)text.length());
        block << text;
    }
    const auto blockSize = block.getDataSize();
    // The bytes 0, 3, 0, 0 and "tail" follow the records; the extract tests expect blocks to end
    // before them.
    block.writeByte (0);
    block.writeByte (3);
    block.writeShortBigEndian (0);
    block << "tail";

    // Zeroed up to the block start, with the name in bytes 0-19 and the layer count in byte 60.
    juce::MemoryBlock image (start, true);
    image.copyFrom ("Test program        ", 0, 20);
    image[60] = (char)layers;
    image.append (block.getData(), block.getDataSize());
    image.setSize (image.getSize(), true);
    (void)blockSize;
    return image;
}

juce::MemoryBlock blockBytes (const juce::MemoryBlock& image, int layers, size_t size)
{
    // Uses the same start rule as programImage, so the expected bytes line up with the image.
    const size_t start = layers == 32 ? 10425 : 250 + 318 * (size_t)layers;
    return juce::MemoryBlock (static_cast<const char*> (image.getData()) + start, size);
}

juce::MemoryBlock sub (const juce::MemoryBlock& block, size_t from, size_t size)
{
    return juce::MemoryBlock (static_cast<const char*> (block.getData()) + from, size);
}

struct CountingListener : juce::ChangeListener
{
    // Counts the broadcasts that reach it.
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
    int calls = 0;
};

class ObjectTransfer : public ::testing::Test
{
protected:
    // Pumps the message loop briefly so queued asynchronous messages run before the fixture's
    // store goes away.
    ~ObjectTransfer() override { pumpFor (5); }

    // takeChangeCodes drains the queue, so each call sees only the codes from receives since the
    // previous call.
    std::vector<int> codesOf (ObjProgramEditClass& program)
    {
        std::vector<int> codes;
        for (auto c : program.takeChangeCodes())
            codes.push_back (c);
        return codes;
    }

    std::vector<int> codesOf (ObjMultiClass& multi)
    {
        std::vector<int> codes;
        for (auto c : multi.takeChangeCodes())
            codes.push_back (c);
        return codes;
    }

    MR2Class store;
};
} // namespace

TEST_F (ObjectTransfer, ProgramPartsLandInTheChannelsEditObject)
{
    auto& program = *store.channelPrograms[2];

    const auto layer = patternBlock (318, 3);
    // A part-1 reply for index 5 fills layer 5 with the 318 bytes and queues code 5.
    store.receiveProgramPart (reply (programType, 2, 1, 5, layer), 2, 1, 5);
    EXPECT_EQ (program.layers[5]->data, layer);
    EXPECT_EQ (codesOf (program), (std::vector<int>{5}));

    const auto part4 = patternBlock (700, 4), part6 = patternBlock (33, 6), pads = patternBlock (400, 11);
    store.receiveProgramPart (reply (programType, 2, 4, 0, part4), 2, 4, 0);
    store.receiveProgramPart (reply (programType, 2, 6, 0, part6), 2, 6, 0);
    store.receiveProgramPart (reply (programType, 2, 11, 0, pads), 2, 11, 0);
    // 118 and 184 are exact accepted lengths; the next test shows that 117 and 119 are refused for
    // part 2.
    store.receiveProgramPart (replyOfLength (programType, 2, 2, 0, 118), 2, 2, 0);
    store.receiveProgramPart (replyOfLength (programType, 2, 0, 0, 184), 2, 0, 0);
    store.receiveProgramPart (reply (programType, 2, 3, 0, patternBlock (20)), 2, 3, 0);

    const juce::ScopedLock lock (store.storeLock);
    EXPECT_EQ (program.part4Data, part4);
    EXPECT_EQ (program.part6Data, part6);
    EXPECT_EQ (program.padSettings, pads);
    // Six replies queue only four codes; the list fixes both which codes appear and their order.
    EXPECT_EQ (codesOf (program), (std::vector<int>{33, 36, 37, 35}));
    for (int channel : {0, 1, 3, 15})
        EXPECT_TRUE (store.channelPrograms[channel]->takeChangeCodes().isEmpty()) << channel;
}

TEST_F (ObjectTransfer, ProgramPartRepliesOfWrongLengthOrChannelChangeNothing)
{
    auto& program = *store.channelPrograms[0];
    const auto before = program.layers[1]->data;

    // Layer replies of 375 and 377 kept bytes leave layer 1 and the code queue untouched.
    for (int length : {375, 377})
        store.receiveProgramPart (replyOfLength (programType, 0, 1, 1, length), 0, 1, 1);
    store.receiveProgramPart (replyOfLength (programType, 0, 2, 0, 117), 0, 2, 0);
    store.receiveProgramPart (replyOfLength (programType, 0, 2, 0, 119), 0, 2, 0);
    EXPECT_EQ (program.layers[1]->data, before);
    EXPECT_TRUE (codesOf (program).empty());

    // The channel argument, not the reply's channel byte, selects the program; -1, 16, 0x20 and
    // 127 reach no program.
    for (int channel : {-1, 16, 0x20, 127})
        store.receiveProgramPart (reply (programType, 0, 4, 0, patternBlock (40)), channel, 4, 0);
    for (auto* p : store.channelPrograms)
        EXPECT_TRUE (p->takeChangeCodes().isEmpty());
}

TEST_F (ObjectTransfer, ShortMessagesAreIgnoredByEveryReceiveOperation)
{
    CountingListener listener;
    store.master->addChangeListener (&listener);
    store.editMulti->addChangeListener (&listener);
    store.channelPrograms[0]->addChangeListener (&listener);
    store.programBank->addChangeListener (&listener);
    store.setupBank->addChangeListener (&listener);

    // Every kept size below minimumKeptSize goes to each receive operation, including every multi
    // part kind.
    for (size_t size = 0; size < (size_t)ObjectMessage::minimumKeptSize; ++size)
    {
        const auto kept = patternBlock (size, 0x10);
        store.receiveProgramPart (kept, 0, 4, 0);
        store.receiveProgramPart (kept, 0, 1, 0);
        store.receiveMasterPart (kept, 0);
        for (int part : {0, 1, 2, 5, 0x33})
            store.receiveMultiPart (kept, part, 0);
        store.receiveProgramById (kept, 1);
        store.receiveSetupById (kept, 1);
        store.multiInfoBank.storeReceivedObject (kept);
        store.receiveType13Reply (kept, 0x10);
    }

    // Broadcasts arrive asynchronously, so the loop is pumped before the calls are counted.
    pumpFor (20);
    EXPECT_EQ (listener.calls, 0);
    const juce::ScopedLock lock (store.storeLock);
    EXPECT_TRUE (store.channelPrograms[0]->part4Data.isEmpty());
    // The master's part 0 starts as 200 zero bytes and must stay that way.
    EXPECT_EQ (store.master->part0Data, juce::MemoryBlock (200, true));
    EXPECT_TRUE (store.editMulti->receivedMulti.isEmpty());
    EXPECT_TRUE (store.setupBank->receivedObject.isEmpty());
    store.master->removeChangeListener (&listener);
    store.editMulti->removeChangeListener (&listener);
    store.channelPrograms[0]->removeChangeListener (&listener);
    store.programBank->removeChangeListener (&listener);
    store.setupBank->removeChangeListener (&listener);
}

TEST_F (ObjectTransfer, MasterPartsAndTheirChangeCodes)
{
    // Parts 0 to 3 set change codes 3, 2, 1 and 4.
    const int codes[] = {3, 2, 1, 4};
    for (int part = 0; part < 4; ++part)
    {
        // Data of 128 to 131 bytes, one more for each part.
        const auto data = patternBlock ((size_t)(16 * 8 + part), part);
        store.receiveMasterPart (reply (masterType, 0, part, 0, data), part);
        const juce::ScopedLock lock (store.storeLock);
        EXPECT_EQ (*store.master->partData (part), data) << part;
        EXPECT_EQ (store.master->changeCode, codes[part]) << part;
    }

    // After a part-4 reply the change code still reads 4.
    store.receiveMasterPart (reply (masterType, 0, 4, 0, patternBlock (5)), 4);
    EXPECT_EQ (store.master->changeCode, 4);
}

TEST_F (ObjectTransfer, MultiNameAndCommonRepliesWriteTheCommonBlock)
{
    auto& multi = *store.editMulti;
    // A 462-byte zero common block for the replies to fill.
    multi.common->image = juce::MemoryBlock (462, true);

    // Name reply: 20 name bytes as they are (a zero byte included), then common bytes 23-67.
    juce::MemoryBlock name ("Gig\0Set             ", 20);
    auto kept = reply (multiType, 0, 0, 0, patternBlock (45, 100));
    // The 20 raw name bytes go in front of the packed data, which gives the 84-byte reply the
    // receive expects.
    kept.insert (name.getData(), name.getSize(), InstrumentSysexHeader::keptIndex (InstrumentSysexHeader::dataOffset));
    ASSERT_EQ (kept.getSize(), 84u);
    store.receiveMultiPart (kept, 0, 0);

    const auto common = [&] (int from, int size)
    {
        const juce::ScopedLock lock (store.storeLock);
        return juce::MemoryBlock (static_cast<const char*> (multi.common->image.getData()) + from, (size_t)size);
    };
    EXPECT_EQ (common (0, 20), name);
    // Bytes 20-22 stay zero; the 45 data bytes fill 23 to 67.
    EXPECT_EQ (common (20, 3), juce::MemoryBlock (3, true));
    EXPECT_EQ (common (23, 45), patternBlock (45, 100));
    EXPECT_EQ (codesOf (multi), (std::vector<int>{16}));

    // A part-1 reply of 463 kept bytes fills bytes 68 onward with 394 bytes; byte 67 keeps the
    // last byte of the name reply's data.
    store.receiveMultiPart (replyOfLength (multiType, 0, 1, 0, 463, 7), 1, 0);
    EXPECT_EQ (common (68, 394), patternBlock (394, 7));
    EXPECT_EQ (common (67, 1), sub (patternBlock (45, 100), 44, 1));
    EXPECT_EQ (codesOf (multi), (std::vector<int>{17}));

    // Other lengths change nothing.
    for (int length : {83, 85})
        store.receiveMultiPart (replyOfLength (multiType, 0, 0, 0, length, 50), 0, 0);
    for (int length : {462, 464})
        store.receiveMultiPart (replyOfLength (multiType, 0, 1, 0, length, 50), 1, 0);
    EXPECT_EQ (common (0, 20), name);
    EXPECT_EQ (common (68, 394), patternBlock (394, 7));
    EXPECT_TRUE (codesOf (multi).empty());
}

TEST_F (ObjectTransfer, MultiNameReplyWritesNothingPastAShortCommonBlock)
{
    auto& multi = *store.editMulti;
    // Only 30 bytes: the name fills 0-19, the data fills 23-29, and the block keeps its size.
    multi.common->image = juce::MemoryBlock (30, true);
    auto kept = reply (multiType, 0, 0, 0, patternBlock (45, 100));
    kept.insert ("ABCDEFGHIJKLMNOPQRST", 20, InstrumentSysexHeader::keptIndex (InstrumentSysexHeader::dataOffset));
    store.receiveMultiPart (kept, 0, 0);

    const juce::ScopedLock lock (store.storeLock);
    ASSERT_EQ (multi.common->image.getSize(), 30u);
    EXPECT_EQ (sub (multi.common->image, 0, 20), juce::MemoryBlock ("ABCDEFGHIJKLMNOPQRST", 20));
    EXPECT_EQ (sub (multi.common->image, 23, 7), patternBlock (7, 100));
}

TEST_F (ObjectTransfer, MultiZoneAndWholeMultiReplies)
{
    auto& multi = *store.editMulti;
    const auto zone = patternBlock (120, 1);
    store.receiveMultiPart (reply (multiType, 0, 2, 1, zone), 2, 1);
    store.receiveMultiPart (reply (multiType, 0, 2, 9, zone), 2, 9); // beyond the zone count: refused
    EXPECT_EQ (codesOf (multi), (std::vector<int>{1}));

    const auto whole = patternBlock (3000, 9);
    // Part 0x33 stores the whole multi and queues code 200; the part-7 reply queues nothing.
    store.receiveMultiPart (reply (multiType, 0, 0x33, 0, whole), 0x33, 0);
    store.receiveMultiPart (reply (multiType, 0, 7, 0, whole), 7, 0);
    EXPECT_EQ (codesOf (multi), (std::vector<int>{200}));

    const juce::ScopedLock lock (store.storeLock);
    EXPECT_EQ (multi.zones[1]->image, zone);
    EXPECT_EQ (multi.receivedMulti, whole);
}

TEST_F (ObjectTransfer, ZonePart5RecordsFillEntriesAndTheZoneByte)
{
    auto& multi = *store.editMulti;

    // 46 records from byte 19: record k has length 13 + (k % 3) for even k, 12 for odd k;
    // record bytes are k * 16 + position inside the record.
    juce::MemoryBlock data (19, true);
    // The first byte of each record holds its length: k = 0, 2, 4, 6 give 13, 15, 14, 13.
    for (int k = 0; k < 46; ++k)
    {
        const int length = k % 2 == 0 ? 13 + k % 3 : 12;
        for (int b = 0; b < length; ++b)
        {
            const auto byte = (char)(b == 0 ? length : (k * 16 + b) & 0x7f);
            data.append (&byte, 1);
        }
    }
    const juce::uint8 after[] = {0, 0, 0, 0, 0, 0, 0, 0, 0x5a, 0x11}; // byte 8 after the records
    data.append (after, sizeof (after));

    // Zone 3 queues code 103, and zone 4 below queues 104.
    store.receiveMultiPart (reply (multiType, 0, 5, 3, data), 5, 3);
    EXPECT_EQ (codesOf (multi), (std::vector<int>{103}));

    {
        const juce::ScopedLock lock (store.storeLock);
        ASSERT_EQ (multi.part5Entries.getSize(), 500u);
        ASSERT_EQ (multi.part5ZoneBytes.getSize(), 16u);
        EXPECT_EQ ((int)(juce::uint8)multi.part5ZoneBytes[3], 0x5a);
        // Entry k holds bytes 5-12 of record k for even k, and zeros for the 12-byte odd records;
        // the first 45 entries of 8 bytes are checked.
        for (int k = 0; k < 45; ++k)
            for (int b = 0; b < 8; ++b)
                ASSERT_EQ ((int)(juce::uint8)multi.part5Entries[(size_t)(8 * k + b)],
                           k % 2 == 0 ? (k * 16 + 5 + b) & 0x7f : 0)
                    << k << " " << b;
    }

    // The last unpacked byte reads as 0: with the zone byte last, zone 4 gets 0.
    data.setSize (data.getSize() - 1);
    // With the last byte cut, the zone byte falls off the end of the data.
    store.receiveMultiPart (reply (multiType, 0, 5, 4, data), 5, 4);
    EXPECT_EQ (codesOf (multi), (std::vector<int>{104}));

    // A zone outside 0..15 is dropped.
    store.receiveMultiPart (reply (multiType, 0, 5, 16, data), 5, 16);
    store.receiveMultiPart (reply (multiType, 0, 5, 127, data), 5, 127);
    EXPECT_TRUE (codesOf (multi).empty());

    const juce::ScopedLock lock (store.storeLock);
    EXPECT_EQ ((int)(juce::uint8)multi.part5ZoneBytes[3], 0x5a);
    EXPECT_EQ ((int)(juce::uint8)multi.part5ZoneBytes[4], 0);
}

TEST_F (ObjectTransfer, ZonePart5WithNoRecordsClearsEveryEntry)
{
    auto& multi = *store.editMulti;
    // Two data bytes hold no records, so every entry and zone byte reads zero.
    store.receiveMultiPart (reply (multiType, 0, 5, 0, patternBlock (2)), 5, 0);
    const juce::ScopedLock lock (store.storeLock);
    EXPECT_EQ (multi.part5Entries, juce::MemoryBlock (500, true));
    EXPECT_EQ (multi.part5ZoneBytes, juce::MemoryBlock (16, true));
}

TEST_F (ObjectTransfer, ProgramByIdIsKeptOnlyForASlotThatHoldsAProgram)
{
    // Slot 1 holds a one-layer program, slot 2 is empty, and bankFile adds an empty slot 3.
    ASSERT_TRUE (store.programBank->bankData.loadBytes (138, programBankFile ({programImage (1, {}), {}})));
    CountingListener listener;
    store.programBank->addChangeListener (&listener);

    const auto program = programImage (2, {{1, "Drive"}});
    store.receiveProgramById (reply (programType, 0x20, 4, 0, program, 1), 1);
    // The bank broadcasts asynchronously, so the loop is pumped until the listener has seen it.
    EXPECT_TRUE (pumpUntil ([&] { return listener.calls == 1; }));
    {
        const juce::ScopedLock lock (store.storeLock);
        EXPECT_EQ (store.programBank->receivedObject, program);
        EXPECT_EQ (store.programBank->changeCode, 33);
        EXPECT_EQ (store.programBank->receivedId, 1);
    }

    // Id 2 is an empty slot, and 0, 9000 and -1 name no slot: nothing is stored and no broadcast
    // follows.
    for (int id : {2, 0, 9000, -1})
        store.receiveProgramById (reply (programType, 0x20, 4, 0, patternBlock (40), 2), id);
    pumpFor (20);
    EXPECT_EQ (listener.calls, 1);
    EXPECT_EQ (store.programBank->receivedId, 1);
    store.programBank->removeChangeListener (&listener);
}

TEST_F (ObjectTransfer, SetupByIdIsKeptWhateverTheSlotHolds)
{
    CountingListener listener;
    store.setupBank->addChangeListener (&listener);
    const auto setup = patternBlock (1500, 2);
    // No setup bank is loaded, yet id 300 is kept.
    store.receiveSetupById (reply (multiType, 0x20, 0x33, 0, setup, 300), 300);
    EXPECT_TRUE (pumpUntil ([&] { return listener.calls == 1; }));
    const juce::ScopedLock lock (store.storeLock);
    EXPECT_EQ (store.setupBank->receivedObject, setup);
    EXPECT_EQ (store.setupBank->receivedId, 300);
    store.setupBank->removeChangeListener (&listener);
}

TEST_F (ObjectTransfer, MultiInfoTextReplacesTheSlotsPayload)
{
    auto& bank = store.multiInfoBank.bankData;
    // A multi info bank of type 160 with three empty slots.
    ASSERT_TRUE (bank.loadBytes (160, bankFile ("MLTi*", "Dat*", {}, {{}, {}, {}})));
    const auto slot2 = [&]
    {
        const juce::ScopedLock lock (store.storeLock);
        const auto offset = bank.getSlotOffset (2);
        // A negative payload size is clamped so it reads as an empty string.
        const auto size = juce::jmax (0, bank.getPayloadSize (2));
        return juce::String::fromUTF8 (static_cast<const char*> (bank.bytes.getData()) + offset, size);
    };

    // Ten zero bytes, with byte 8 set to 1; the text starts at byte 10.
    auto multi = juce::MemoryBlock (10, true);
    multi[8] = 1;
    multi.append ("Live set\x13tail", 13);
    store.multiInfoBank.storeReceivedObject (reply (multiType, 0x20, 0x33, 0, multi, 2));
    // The text stops before the 0x13 byte.
    EXPECT_EQ (slot2(), "Live set");

    multi[8] = 0;
    multi[9] = 2;
    multi.copyFrom ("Encore", 10, 6);
    store.multiInfoBank.storeReceivedObject (reply (multiType, 0x20, 0x33, 0, multi, 2));
    // "Encore" overwrites the first six bytes of "Live set", leaving "Encoreet".
    EXPECT_EQ (slot2(), "Encoreet");

    // Bytes 8 and 9 both 0: the slot is emptied.
    multi[9] = 0;
    store.multiInfoBank.storeReceivedObject (reply (multiType, 0x20, 0x33, 0, multi, 2));
    EXPECT_EQ (slot2(), "");

    // An id without a slot tag changes nothing.
    const auto before = store.multiInfoBank.bankData.getBankBytes();
    // The bank holds slots 1-4, so ids 50 and 0 have no slot tag.
    multi[8] = 1;
    store.multiInfoBank.storeReceivedObject (reply (multiType, 0x20, 0x33, 0, multi, 50));
    store.multiInfoBank.storeReceivedObject (reply (multiType, 0x20, 0x33, 0, multi, 0));
    EXPECT_EQ (store.multiInfoBank.bankData.getBankBytes(), before);
}

TEST_F (ObjectTransfer, ExtractVirtualParameterBlock)
{
    const auto longText = juce::String::repeatedString ("Info ", 60); // 300 bytes: a 16-bit length
    const auto noRecords = programImage (3, {});
    // The records are 8 + 6 and 8 + 300 bytes long.
    const auto twoRecords = programImage (5, {{1, "Cutoff"}, {128, longText}});
    const auto fullProgram = programImage (32, {{7, "Swell"}});
    // Holds 300 records on a 31-layer program.
    const auto hundredRecords = []
    {
        std::vector<std::pair<int, juce::String>> records;
        for (int i = 0; i < 300; ++i)
            records.push_back ({i, "P" + juce::String (i)});
        return programImage (31, records);
    }();
    ASSERT_TRUE (store.programBank->bankData.loadBytes (
        138, programBankFile ({noRecords, twoRecords, fullProgram, {}, hundredRecords})));

    // out starts non-empty to show that extract replaces its contents.
    juce::MemoryBlock out = blockOf ({1});
    store.extractVirtualParameterBlock (1, out);
    // Three layers, no records: only the head bytes 1 and 2 and a zero count.
    EXPECT_EQ (bytesIn (out), (std::vector<int>{1, 2, 0, 0}));

    store.extractVirtualParameterBlock (2, out);
    EXPECT_EQ (out, blockBytes (twoRecords, 5, 4 + 8 + 6 + 8 + 300));

    store.extractVirtualParameterBlock (3, out);
    // A 32-layer program's block starts at 10425 and opens with byte 1.
    EXPECT_EQ (out, blockBytes (fullProgram, 32, 4 + 8 + 5));
    EXPECT_EQ ((int)out[0], 1);

    store.extractVirtualParameterBlock (5, out);
    size_t size = 4;
    for (int i = 0; i < 300; ++i)
        size += 8 + (size_t)juce::String ("P" + juce::String (i)).length();
    EXPECT_EQ (out, blockBytes (hundredRecords, 31, size));

    // Slot 4 is empty, and 0, -3 and 9000 name no slot, so each leaves out empty.
    for (int slot : {4, 0, -3, 9000})
    {
        store.extractVirtualParameterBlock (slot, out);
        EXPECT_TRUE (out.isEmpty()) << slot;
    }
}

TEST_F (ObjectTransfer, ExtractStopsAtTheEndOfAProgramThatClaimsMore)
{
    // A record count of 65535 and a record length running past the program: the block ends
    // with the program, never inside the next slot.
    auto program = programImage (0, {{1, "Trim"}});
    // Offset 252 is the record count, and 260 is the first record's text length.
    put16 (program, 250 + 2, 0xffff);
    put16 (program, 250 + 4 + 6, 0x7000);
    auto corruptLayers = programImage (0, {});
    corruptLayers[60] = (char)0xf0; // a negative layer count: no block

    ASSERT_TRUE (store.programBank->bankData.loadBytes (138, programBankFile ({program, corruptLayers})));
    juce::MemoryBlock out;
    store.extractVirtualParameterBlock (1, out);
    // The block runs from 250 to the end of the program image.
    EXPECT_EQ (out, blockBytes (program, 0, program.getSize() - 250));
    store.extractVirtualParameterBlock (2, out);
    EXPECT_TRUE (out.isEmpty());
}

TEST_F (ObjectTransfer, ReceivingOnTheInputThreadWhileTheMessageThreadReads)
{
    auto& program = *store.channelPrograms[4];
    std::atomic<bool> done{false};
    // Two part-4 replies: 600 zero bytes and 900 bytes of 0x5a; a reader must see one of them
    // whole.
    const auto replyA = reply (programType, 4, 4, 0, juce::MemoryBlock (600, true));
    auto filled = juce::MemoryBlock (900);
    filled.fillWith (0x5a);
    const auto replyB = reply (programType, 4, 4, 0, filled);
    const auto masterA = reply (masterType, 0, 3, 0, patternBlock (128));
    const auto zoneRecords = reply (multiType, 0, 5, 2, patternBlock (400, 13));

    std::thread input (
        [&]
        {
            for (int i = 0; i < 5000; ++i)
            {
                store.receiveProgramPart (i % 2 == 0 ? replyA : replyB, 4, 4, 0);
                store.receiveMasterPart (masterA, 3);
                store.receiveMultiPart (zoneRecords, 5, 2);
            }
            done = true;
        });

    int reads = 0, faults = 0;
    // Runs until the input thread is done and at least 1000 reads have been made, stopping at the
    // first fault.
    while ((! done || reads < 1000) && faults == 0)
    {
        ++reads;
        const juce::ScopedLock lock (store.storeLock);
        const auto& part4 = program.part4Data;
        // The expected fill byte follows from the size that was read.
        const auto expected = part4.getSize() == 900 ? (char)0x5a : (char)0;
        if (! (part4.getSize() == 600 || part4.getSize() == 900 || part4.isEmpty()))
            ++faults;
        // Samples every 97th byte.
        for (size_t i = 0; i < part4.getSize(); i += 97)
            faults += part4[i] != expected ? 1 : 0;
        // part3Data is either its initial 200 bytes or the 128 received ones.
        faults += store.master->part3Data.getSize() == 128 || store.master->part3Data.getSize() == 200 ? 0 : 1;
        faults += store.editMulti->part5Entries.isEmpty() || store.editMulti->part5Entries.getSize() == 500 ? 0 : 1;
        // Drains the program's change codes every 64 reads, under the same lock, while the input
        // thread keeps adding to them.
        if (reads % 64 == 0)
            program.takeChangeCodes();
    }

    // Joined before the fault count is checked.
    input.join();
    EXPECT_EQ (faults, 0);
    pumpFor (10);
}
