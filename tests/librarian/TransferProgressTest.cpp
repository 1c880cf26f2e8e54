// The engine's texts, clamps and reply matching, driven by hand: the state object has no
// output open, so requests go nowhere and each reply is handed in as the mailbox would.
#include "librarian/ProgBar.h"
#include "librarian/TransferObjectTypes.h"
#include "link/QuessaAudioProcessor.h"
#include "model/FIFO_Class.h"
#include "support/AppDataSandbox.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest.h>

namespace
{
// Drops the leading F0 and keeps the rest, including F7, which is how handleTransferMessage gets
// replies here.
juce::MemoryBlock kept (const SimulatedVx7::Bytes& message)
{
    return juce::MemoryBlock (message.data() + 1, message.size() - 1);
}

// A fixture with a processor and a progress dialog but no ports, so requests go nowhere and the
// tests supply each reply by hand.
class ProgressTest : public AppDataTest
{
protected:
    // Types the range into the editors and calls startTransfer directly, without going through the
    // start button.
    void startRange (int type, const juce::String& from, const juce::String& to)
    {
        bar.prepare (type, ProgBar::receiveMode, 0);
        bar.fromEditor.setText (from, false);
        bar.toEditor.setText (to, false);
        bar.startTransfer();
    }

    // Takes a copy of the mailbox's transfer state so the checks read fields without holding it.
    TransferState transfer() const { return state.objectStore.transferMailbox->copyTransferState(); }

    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
    ProgBar bar{state, 1024, 684};
};

TEST (TransferObjectTypes, StartClampsTheRangeByType)
{
    struct Case
    {
        int type, from, to, wantFrom, wantTo;
    };
    // clang-format off
    const Case cases[] = {
        { 138, 8191, 9000, 8190, 8191 }, // programs: From at most 8190, To at most 8191
        { 155, 8191, 9000, 8190, 8191 }, // multis alike
        { 156, 9000, 9000, 8191, 8192 }, // FX chains: 8191 and 8192
        { 138,    0,    5,    1,    5 }, // From at least 1
        { 138,  100,   50,  100,  100 }, // To at least From
        { 149,   -7,   -9,    1,    1 },
        { 112, 9000, 9500, 9000, 9500 }, // other types are not capped by type ...
        { 103, 20000, 30000, 16383, 16383 }, // ... but an id travels in two 7-bit groups
        { 999,   12,   20,   12,   20 },
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ (TransferObjectTypes::clampRange (c.type, c.from, c.to), std::make_pair (c.wantFrom, c.wantTo))
            << c.type << " " << c.from << " " << c.to;
}

TEST_F (ProgressTest, PrepareSetsTheTypesDefaultRangeAndTitle)
{
    struct Case
    {
        int type;
        const char* title;
        int first, last;
    };
    // clang-format off
    const Case cases[] = {
        { 133, "Receive Keymaps",           4096, 8191 },
        { 138, "Receive Programs",          4096, 8191 },
        { 155, "Receive Multi",             4096, 8191 },
        { 156, "Receive FX Chains",         4096, 8191 },
        { 112, "Receive Songs",                1, 8191 },
        { 158, "Receive Samples",              1, 8191 },
        { 163, "Receive Shift Patterns",       1, 8191 },
        { 164, "Receive Velocity Patterns",    1, 8191 },
        { 149, "Receive Algs",                 1, 2560 },
        { 103, "Receive Intonation Table",     1,  127 },
        { 151, "Receive FX Presets",           0, 4096 },
        { 168, "Receive ",                     0, 4096 },
    };
    // clang-format on
    for (const auto& c : cases)
    {
        // Types 151 and 168 default to 0 to 4096; 168 has an empty name after "Receive ".
        bar.prepare (c.type, ProgBar::receiveMode, 0);
        EXPECT_EQ (bar.titleLabel.getText(), c.title);
        EXPECT_EQ (bar.fromEditor.getText(), juce::String (c.first));
        EXPECT_EQ (bar.toEditor.getText(), juce::String (c.last));
    }
    // In transmit mode the title changes and the range editors and labels are hidden.
    bar.prepare (156, ProgBar::transmitMode, 0);
    EXPECT_EQ (bar.titleLabel.getText(), "Transmit FX Chains");
    bar.prepare (999, ProgBar::transmitMode, 0);
    EXPECT_EQ (bar.titleLabel.getText(), "Transmit ");
    EXPECT_FALSE (bar.fromEditor.isVisible());
    EXPECT_FALSE (bar.toLabel.isVisible());
}

TEST_F (ProgressTest, StartWritesTheClampedRangeBackAndArmsTheMailbox)
{
    // 8191 is above the program cap for From, so it drops to 8190; 9000 drops to 8191.
    startRange (138, "8191", "9000");
    EXPECT_EQ (bar.fromEditor.getText(), "8190");
    EXPECT_EQ (bar.toEditor.getText(), "8191");
    EXPECT_FALSE (bar.fromEditor.isEnabled());
    EXPECT_FALSE (bar.toEditor.isEnabled());
    const auto ts = transfer();
    EXPECT_EQ (ts.active, 1);
    // The mode, type, range and current id are written into the mailbox when the transfer starts.
    EXPECT_EQ (ts.transferMode, 786);
    EXPECT_EQ (ts.objectType, 138);
    EXPECT_EQ (ts.firstId, 8190);
    EXPECT_EQ (ts.lastId, 8191);
    EXPECT_EQ (ts.currentId, 8190);

    bar.stopTransfer();
    // From takes the leading number 42; To has no number and is raised to From, so both read 42.
    startRange (156, "  42 and more", "no number");
    EXPECT_EQ (bar.fromEditor.getText(), "42");
    EXPECT_EQ (bar.toEditor.getText(), "42");
}

TEST_F (ProgressTest, StatusTextsAndBarFollowTheReplies)
{
    startRange (155, "4100", "4102");
    // Right after start the bar fill is 1 pixel wide.
    EXPECT_EQ (bar.barFill.getWidth(), 1);

    // A refusal moves the status to "Checking..." and empties the bar at its origin.
    bar.handleTransferMessage (kept (SimulatedVx7::transferRefusal (155, 4100)));
    EXPECT_EQ (bar.statusLabel.getText(), "Checking...  ID#: 4100");
    EXPECT_EQ (bar.barFill.getWidth(), 0);
    EXPECT_EQ (bar.barFill.getBounds().getPosition(), juce::Point<int> (400, 300));

    // 4101 is the middle of the three ids; the name's control byte is shown as a blank and the
    // name is padded to 20 characters.
    bar.handleTransferMessage (kept (SimulatedVx7::transferInfoReply (155, 4101, 10, "Warm\x02Pad")));
    EXPECT_EQ (bar.statusLabel.getText(), "Receiving ID#: 4101 Warm Pad            ");
    EXPECT_EQ (bar.barFill.getWidth(), 192);
    EXPECT_EQ (bar.barFill.getHeight(), 24);
}

TEST_F (ProgressTest, OnlyTheReplyToTheOutstandingRequestIsTaken)
{
    startRange (138, "4096", "4097");
    // Another id, another type, a data reply, an acknowledge: none is an answer.
    bar.handleTransferMessage (kept (SimulatedVx7::transferInfoReply (138, 4097, 10, "Wrong Id")));
    bar.handleTransferMessage (kept (SimulatedVx7::transferInfoReply (155, 4096, 10, "Wrong Type")));
    bar.handleTransferMessage (kept (SimulatedVx7::transferDataReply (138, 4096, 0, SimulatedVx7::Bytes (10, 1))));
    bar.handleTransferMessage (kept (SimulatedVx7::transferRefusal (138, 4097)));
    // This hand-built message carries 0x02 at byte 6, where the info request has 0x20 and the
    // chunk request 0x00.
    bar.handleTransferMessage (kept ({0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x02, 0x00, 0x0a, 0x01, 0x00, 0x20, 0xf7}));
    // None of the five changed the current id, the size or the name.
    EXPECT_EQ (transfer().currentId, 4096);
    EXPECT_EQ (transfer().totalSize, 0);
    EXPECT_TRUE (bar.nameText.isEmpty());

    // The answer; then a chunk at another offset than the one asked is not appended.
    bar.handleTransferMessage (kept (SimulatedVx7::transferInfoReply (138, 4096, 3000, "Right")));
    EXPECT_EQ (transfer().totalSize, 3000);
    // After the info reply the engine waits for offset 0, so a chunk at 2048 is dropped.
    bar.handleTransferMessage (kept (SimulatedVx7::transferDataReply (138, 4096, 2048, SimulatedVx7::Bytes (952, 1))));
    EXPECT_EQ (transfer().collected.getSize(), 0u);
    // A chunk whose bytes fall short of its size field is not appended either.
    auto shortChunk = SimulatedVx7::transferDataReply (138, 4096, 0, SimulatedVx7::Bytes (2048, 1));
    // Erasing from byte 100 up to the last three bytes leaves a chunk whose data is shorter than
    // its size field of 2048.
    shortChunk.erase (shortChunk.begin() + 100, shortChunk.end() - 3);
    bar.handleTransferMessage (kept (shortChunk));
    EXPECT_EQ (transfer().collected.getSize(), 0u);
    // The chunk at the right offset with its full 2048 bytes is the first one appended.
    bar.handleTransferMessage (kept (SimulatedVx7::transferDataReply (138, 4096, 0, SimulatedVx7::Bytes (2048, 1))));
    EXPECT_EQ (transfer().collected.getSize(), 2048u);

    // After CANCEL nothing is taken any more.
    bar.stopTransfer();
    EXPECT_EQ (transfer().active, 0);
    // After stopTransfer the mailbox is inactive, so this chunk at the expected next offset is
    // ignored.
    bar.handleTransferMessage (kept (SimulatedVx7::transferDataReply (138, 4096, 2048, SimulatedVx7::Bytes (952, 1))));
    EXPECT_EQ (transfer().collected.getSize(), 2048u);
}

TEST_F (ProgressTest, ARangeOfOneIdKeepsTheBarEmpty)
{
    // With From equal to To the bar stays at width 0 even after the info reply.
    startRange (138, "4096", "4096");
    bar.handleTransferMessage (kept (SimulatedVx7::transferInfoReply (138, 4096, 10, "One")));
    EXPECT_EQ (bar.barFill.getWidth(), 0);
}
} // namespace
