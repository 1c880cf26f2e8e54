// What the instrument sends, fed to the state object as the MIDI input thread would.
#include "link/InstrumentIdentity.h"
#include "link/MidiCntrState.h"
#include "link/MidiStatusWord.h"
#include "support/AppDataSandbox.h"

#include <gtest/gtest.h>

namespace
{
// Packs the listed values, each cut to a byte, into one MidiMessage, so a test can feed a whole
// message or a loose piece of a split sysex.
juce::MidiMessage raw (std::initializer_list<int> bytes)
{
    std::vector<juce::uint8> b;
    for (int v : bytes)
        b.push_back ((juce::uint8)v);
    return juce::MidiMessage (b.data(), (int)b.size());
}

class IncomingMidiTest : public AppDataTest
{
protected:
    // Calls the MIDI input callback directly with no source device, as the input thread would.
    void feed (const juce::MidiMessage& m) { state.handleIncomingMidiMessage (nullptr, m); }
    void feed (std::initializer_list<int> bytes) { feed (raw (bytes)); }

    // Takes the queue through takeQueuedWords and keeps only its status words, so a later call
    // sees only what was posted after this one.
    juce::Array<juce::uint32> statusWords() { return state.takeQueuedWords().statusWords; }

    // Counts identityReplied among the drained status words. Because the queue is drained, each
    // count covers only the feeds since the previous call.
    int identityReplies()
    {
        int count = 0;
        for (auto w : statusWords())
            count += (w == MidiStatusWord::identityReplied) ? 1 : 0;
        return count;
    }

    MidiCntrState state;
};

// A complete universal identity reply (F0 7E, device 00, sub-IDs 06 02) whose bytes from index 5
// on map to the target instrument in the model table.
const std::initializer_list<int> kVx7Reply = {0xf0, 0x7e, 0x00, 0x06, 0x02, 0x07, 0x46, 0x00,
                                              0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7};
} // namespace

// Each row feeds raw reply bytes to InstrumentIdentity::read and checks three things: whether a
// name is set, which name, and whether the reply counts as the target. The name is compared only
// when one is set.
TEST (InstrumentIdentity, ModelTable)
{
    struct Case
    {
        std::vector<int> bytes;
        bool nameSet;
        const char* name;
        bool target;
    };
    // Rows vary the bytes from index 6 on. Two replies differing only in byte 9 (0x0b against
    // 0x22) get different names. A reply that stops right after byte 6 still sets the
    // unknown-device name, while one that stops before it sets none.
    const Case cases[] = {
        {kVx7Reply, true, "TAVRELIN VX 7", true},
        {{0xf0, 0x7e, 0, 6, 2, 7, 0x46, 0, 0x05, 0, 0, 0, 0, 0, 0xf7}, true, "Connected - Device Unknown", false},
        {{0xf0, 0x7e, 0, 6, 2, 7, 0x46, 0, 0x02, 0, 0, 0, 0, 0, 0xf7}, true, "TAVRELIN Z4400", false},
        {{0xf0, 0x7e, 0, 6, 2, 7, 0x41, 0, 0x03, 0, 0, 0, 0, 0, 0xf7}, true, "MR3 SE", false},
        {{0xf0, 0x7e, 0, 6, 2, 7, 0x44, 0, 0x03, 0, 0, 0, 0, 0, 0xf7}, true, "TAVRELIN VX5", false},
        {{0xf0, 0x7e, 0, 6, 2, 7, 0x10, 0x40, 0x00, 0x0b, 0, 0, 0, 0, 0xf7}, true, "TAVRELIN VX3", false},
        {{0xf0, 0x7e, 0, 6, 2, 7, 0x10, 0x40, 0x00, 0x22, 0, 0, 0, 0, 0xf7}, true, "Connected - Device Unknown", false},
        // Step B replaces step A.
        {{0xf0, 0x7e, 0, 6, 2, 7, 0x42, 0x40, 0x01, 0x40, 0, 0, 0, 0, 0xf7}, true, "TAVRELIN VANTOR SE", false},
        // No row: the name stays.
        {{0xf0, 0x7e, 0, 6, 2, 7, 0x12, 0x00, 0x08, 0x00, 0, 0, 0, 0, 0xf7}, false, "", false},
        // Our own request echoed back, and replies too short to read.
        {{0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7}, false, "", false},
        {{0xf0, 0x7e, 0, 6, 2, 7, 0xf7}, false, "", false},
        {{0xf0, 0x7e, 0, 6, 2, 7, 0x46, 0xf7}, true, "Connected - Device Unknown", false},
    };
    for (const auto& c : cases)
    {
        std::vector<juce::uint8> bytes (c.bytes.begin(), c.bytes.end());
        const auto r = InstrumentIdentity::read (bytes.data(), (int)bytes.size());
        EXPECT_EQ (r.nameSet, c.nameSet) << c.name;
        if (c.nameSet)
        {
            EXPECT_EQ (r.name, c.name);
        }
        EXPECT_EQ (r.isTarget, c.target) << c.name;
    }
}

// Only a reply that maps to a row renames the instrument, and only the target sets targetFound.
// The first feed has no row, so the name set beforehand stays.
TEST_F (IncomingMidiTest, IdentityReplyNamesTheInstrumentAndPostsItsWord)
{
    state.setInstrumentName ("before");
    feed ({0xf0, 0x7e, 0, 6, 2, 7, 0x12, 0x00, 0x08, 0x00, 0, 0, 0, 0, 0xf7});
    EXPECT_EQ (state.getInstrumentName(), "before");
    EXPECT_EQ (state.targetFound.load(), 0);
    EXPECT_EQ (identityReplies(), 1) << "every identity reply is announced";

    feed (raw (kVx7Reply));
    EXPECT_EQ (state.getInstrumentName(), "TAVRELIN VX 7");
    EXPECT_EQ (state.targetFound.load(), 1);
    EXPECT_EQ (identityReplies(), 1);

    // Not a universal message: ignored.
    feed ({0xf0, 0x7d, 0, 6, 2, 7, 0x46, 0, 0x05, 0, 0, 0, 0, 0, 0xf7});
    // 0x7d in place of 0x7e takes the message off the universal identity path, so no word is
    // posted.
    EXPECT_EQ (identityReplies(), 0);
}

// The state keeps an assembly buffer across callbacks, so a sysex split over several messages is
// dispatched only once its F7 arrives. Real-time bytes, a foreign status byte, a new F0 and a
// partial-message callback are each handled differently.
TEST_F (IncomingMidiTest, SysexAssembly)
{
    // Split in two: dispatched once, whole.
    feed ({0xf0, 0x7e, 0x00, 0x06, 0x02, 0x07, 0x46});
    EXPECT_EQ (identityReplies(), 0);
    feed ({0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7});
    EXPECT_EQ (identityReplies(), 1);
    EXPECT_EQ (state.targetFound.load(), 1);

    // Real-time bytes inside are left out.
    state.targetFound.store (0);
    feed ({0xf0, 0x7e, 0x00, 0x06, 0x02});
    // Timing clock 0xf8 arrives alone between parts and must neither end nor spoil the open
    // message. The 0xfe inside the last part is skipped the same way.
    feed ({0xf8});
    feed ({0x07, 0x46, 0x00, 0xfe, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7});
    EXPECT_EQ (identityReplies(), 1);
    EXPECT_EQ (state.targetFound.load(), 1);

    // Cut short by a new status byte: dropped, and its rest finds nothing open.
    for (auto cut : {raw ({0x90, 60, 0}), raw ({0xf2, 0x00, 0x00})})
    {
        // A note on and a song-position message each cut the open sysex. The tail that follows
        // starts with a data byte and has no F0, so it is dropped too.
        feed ({0xf0, 0x7e, 0x00, 0x06, 0x02, 0x07, 0x46});
        feed (cut);
        feed ({0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7});
        EXPECT_EQ (identityReplies(), 0);
    }

    // A new F0 replaces an unfinished message.
    feed ({0xf0, 0x01, 0x02});
    // The stray F0 01 02 is abandoned when the full reply's F0 arrives, so exactly one reply is
    // counted.
    feed (raw (kVx7Reply));
    EXPECT_EQ (identityReplies(), 1);

    // A partial-message callback does not hand on an unfinished message.
    feed ({0xf0, 0x7e, 0x00, 0x06, 0x02, 0x07, 0x46});
    // An empty partial callback, with no bytes and a null pointer, leaves the open message in
    // place, and the tail fed next still completes it.
    state.handlePartialSysexMessage (nullptr, nullptr, 0, 0.0);
    EXPECT_EQ (identityReplies(), 0);
    feed ({0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7});
    EXPECT_EQ (identityReplies(), 1);
}

TEST_F (IncomingMidiTest, OversizedSysexIsDroppedWhole)
{
    // Ten bytes over maxSysexBytes, starting with F0 and otherwise filled with data byte 0x01.
    std::vector<juce::uint8> big (MidiCntrState::maxSysexBytes + 10, 0x01);
    big.front() = 0xf0;
    feed (juce::MidiMessage (big.data(), 64));
    for (size_t at = 64; at + 4096 < big.size(); at += 4096)
        feed (juce::MidiMessage (big.data() + at, 4096));
    feed ({0x06, 0xf7});
    EXPECT_EQ (identityReplies(), 0);
    // After the drop the buffer is empty and the following reply is read normally, so the
    // oversized message leaves no state behind.
    EXPECT_TRUE (state.sysexBuffer.isEmpty());
    feed (raw (kVx7Reply));
    EXPECT_EQ (identityReplies(), 1);
}

TEST_F (IncomingMidiTest, NotesBendAndControllers)
{
    // Status 0x92 is channel index 2. The note table is indexed by note number and holds 1 while
    // the note sounds.
    feed ({0x92, 60, 100});
    EXPECT_EQ (state.noteTable[60].load(), 1);
    feed ({0x92, 60, 0}); // note on with velocity 0 is a note off
    EXPECT_EQ (state.noteTable[60].load(), 0);
    feed ({0x81, 61, 64});
    feed ({0xe3, 0x7f, 0x40});
    auto words = statusWords();
    ASSERT_EQ (words.size(), 4);
    // Status words pack the type nibble, channel index, data 1 and data 2 one byte each, so 0x92
    // 60 100 gives 0x90 02 3c 64. The velocity-0 note on is posted as a note off with 0, and the
    // note off 0x81 61 64 is also posted with velocity 0.
    EXPECT_EQ (words[0], 0x90023c64u);
    EXPECT_EQ (words[1], 0x80023c00u);
    EXPECT_EQ (words[2], 0x80013d00u);
    // Pitch bend keeps the 14-bit value in the low half: LSB 0x7f plus MSB 0x40 times 128 gives
    // 8319.
    EXPECT_EQ (words[3], 0xe0030000u + 0x40 * 128 + 0x7f);

    // Controller 1 posts its word even when the value is unchanged; others only change the row.
    feed ({0xb4, 1, 33});
    // The repeat is posted again as 0xb0040121, which is channel 4, controller 1, value 33.
    feed ({0xb4, 1, 33});
    feed ({0xb4, 7, 90});
    words = statusWords();
    ASSERT_EQ (words.size(), 2);
    EXPECT_EQ (words[0], 0xb0040121u);
    EXPECT_EQ (words[1], 0xb0040121u);
    // Controller rows start at 256 with 128 per channel, so channel 4, controller 7 is row 256 +
    // 512 + 7 = 775.
    EXPECT_EQ (state.parameterTable.value (256 + 128 * 4 + 7), 90);

    // All notes off clears every note, posts nothing and leaves the controller rows alone.
    feed ({0x90, 10, 1});
    feed ({0x91, 20, 1});
    // Discards the note-on words, so the check below sees only what controller 123 posts.
    statusWords();
    const int row123 = 256 + 128 * 0 + 123;
    const int before = state.parameterTable.value (row123);
    // Controller 123 on channel 0.
    feed ({0xb0, 123, 0});
    EXPECT_EQ (state.noteTable[10].load() + state.noteTable[20].load(), 0);
    EXPECT_TRUE (statusWords().isEmpty());
    EXPECT_TRUE (state.takeQueuedWords().parameterChanges.isEmpty());
    EXPECT_EQ (state.parameterTable.value (row123), before);
}

TEST_F (IncomingMidiTest, ProgramChangesWithBankSelect)
{
    // Program rows are 16 per channel plus 11, so channel 5 is row 91.
    const int row = 16 * 5 + 11;
    // Bank select LSB (controller 32) with value 2 is held for the next program change, and the
    // words it queued are thrown away.
    feed ({0xb5, 32, 2});
    state.takeQueuedWords();
    feed ({0xc5, 2});
    // The program number is bank times 128 plus program, 2 * 128 + 2 = 258, while the program
    // change table keeps the raw 2.
    EXPECT_EQ (state.programNumberTable[5].load(), 258);
    EXPECT_EQ (state.programChangeTable[5].load(), 2);
    EXPECT_EQ (state.parameterTable.value (row), 258);
    auto changes = state.takeQueuedWords().parameterChanges;
    ASSERT_EQ (changes.size(), 1);
    // A parameter change packs 1 at bit 48, the row from bit 32 and the value in the low bits: 1
    // << 48 | 91 << 32 | 258.
    EXPECT_EQ (changes[0], (1ull << 48) | ((juce::uint64)row << 32) | 258u);

    // The same program change again changes nothing and posts nothing.
    feed ({0xc5, 2});
    EXPECT_TRUE (state.takeQueuedWords().parameterChanges.isEmpty());

    // Changed here, then the instrument goes back to 258: taken, not lost.
    state.setChannelProgram (7, 5);
    state.takeQueuedWords();
    feed ({0xc5, 2});
    EXPECT_EQ (state.parameterTable.value (row), 258);
    changes = state.takeQueuedWords().parameterChanges;
    ASSERT_FALSE (changes.isEmpty());
    EXPECT_EQ ((int)(changes.getLast() & 0xffff), 258);

    // Program number 0 (bank 0, program change 0) is neither stored nor announced.
    feed ({0xb6, 32, 0});
    // Row 107 is channel 6.
    const int before = state.parameterTable.value (16 * 6 + 11);
    state.takeQueuedWords();
    feed ({0xc6, 0});
    EXPECT_EQ (state.parameterTable.value (16 * 6 + 11), before);
    EXPECT_TRUE (state.takeQueuedWords().parameterChanges.isEmpty());
}

namespace
{
/** A whole object message F0 07 46 08 00 <type> <id hi> <id lo> <channel> <part> <index>
    <format> <packed data> F7, with the manufacturer and family bytes replaceable. */
juce::MidiMessage objectMessage (int type, int idHigh, int idLow, int channelByte, int part, int format,
                                 size_t dataSize, int manufacturer = 0x07, int family = 0x46)
{
    // Data byte i is i * 7 + 1 cast to char, so each position holds a known value.
    juce::MemoryBlock data (dataSize);
    for (size_t i = 0; i < dataSize; ++i)
        data[i] = (char)(i * 7 + 1);
    juce::MemoryBlock payload;
    // buildObjectWrite takes no id and fills a payload whose first four bytes are placeholders.
    // The message replaces them with F0, the chosen manufacturer and family bytes, 08 and 00.
    EXPECT_TRUE (MR2Class::buildObjectWrite (type, channelByte, part, 0, data, format, payload));
    std::vector<juce::uint8> m{0xf0, (juce::uint8)manufacturer, (juce::uint8)family, 0x08, 0x00};
    const auto* p = static_cast<const juce::uint8*> (payload.getData());
    m.insert (m.end(), p + 4, p + payload.getSize());
    // Indices 6 and 7 are the id halves, written after the payload is copied.
    m[6] = (juce::uint8)idHigh;
    m[7] = (juce::uint8)idLow;
    return juce::MidiMessage (m.data(), (int)m.size());
}

// One dispatch case: the message, whether receive mode is on, and where the message should land in
// a fresh state's object store.
struct Routing
{
    const char* what;
    juce::MidiMessage message;
    bool receiveMode;
    bool toMailbox;
    int multiReceivedId; // the setup bank's receivedId afterwards
    bool storesPart6;    // part 6 of the program on channel index 2
    bool storesPart3;    // the master object's channel programs
};
} // namespace

TEST_F (IncomingMidiTest, SysexDispatchRoutesByTheHead)
{
    // A multiReceivedId of 5 shows the setup bank took the multi with id 0:5, and 0 that it did
    // not. Type 0x0b with format 1 and data reaches the bank, while another family byte, format 3
    // or no data keeps it out.
    const Routing routings[] = {
        {"a whole multi by id", objectMessage (0x0b, 0, 5, 0x20, 0x33, 1, 20), false, false, 5, false, false},
        {"another manufacturer byte is not checked", objectMessage (0x0b, 0, 5, 0x20, 0x33, 1, 20, 0x41), false, false,
         5, false, false},
        {"another family is ignored", objectMessage (0x0b, 0, 5, 0x20, 0x33, 1, 20, 0x07, 0x45), false, false, 0, false,
         false},
        {"receive mode sends every reply to the mailbox", objectMessage (0x0b, 0, 5, 0x20, 0x33, 1, 20), true, true, 0,
         false, false},
        {"an object transfer message goes to the mailbox", objectMessage (0x5a, 0, 5, 0x20, 0x33, 1, 20), false, true,
         0, false, false},
        {"type 5B is ignored", objectMessage (0x5b, 0, 5, 0x20, 0x33, 1, 20), false, false, 0, false, false},
        {"a reply of another data format is ignored", objectMessage (0x0b, 0, 5, 0x20, 0x33, 3, 20), false, false, 0,
         false, false},
        {"a 13-byte reply holds no data and is ignored", objectMessage (0x0b, 0, 5, 0x20, 0x33, 1, 0), false, false, 0,
         false, false},
        {"program part 6 on a channel", objectMessage (0x02, 0, 0, 2, 6, 1, 30), false, false, 0, true, false},
        {"master part 3", objectMessage (0x04, 0, 0, 0, 3, 1, 128), false, false, 0, false, true},
    };

    for (const auto& r : routings)
    {
        SCOPED_TRACE (r.what);
        // A fresh state for each case keeps one case's stored objects out of the next.
        MidiCntrState s;
        s.receiveMode.store (r.receiveMode ? 1 : 0);
        s.handleIncomingMidiMessage (nullptr, r.message);

        // All four destinations are checked in every case, so a message that lands in the wrong
        // place also fails.
        EXPECT_EQ (! s.objectStore.transferMailbox->copyKeptMessage().isEmpty(), r.toMailbox);
        EXPECT_EQ (s.objectStore.setupBank->receivedId, r.multiReceivedId);
        EXPECT_EQ (! s.objectStore.channelPrograms[2]->part6Data.isEmpty(), r.storesPart6);
        EXPECT_EQ (s.objectStore.master->part3Data.getSize() == 128, r.storesPart3);
    }
}
