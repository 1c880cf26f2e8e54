// The transfer engine of the progress dialog (ProgBar) answered by any instrument messages: a
// bulk receive of a range of one type, or the write dialog's read-back of one program or multi.
// The replies come in through the state object's incoming MIDI path in receive mode, as from
// the port. The input chooses the transfer, then a sequence of replies: a message given whole,
// or a reply built by the simulated instrument's encoders to answer where the transfer stands
// (info reply, data reply, refusal, multi-by-id reply) from the input's size, name and bytes;
// or a press of CANCEL. Invariants: the collected object never grows past its announced size,
// and a stopped transfer asks for nothing more.
//
// The state object (with its banks loaded, as at start, then cut to their first 32 slots) and
// both dialogs are built once; after each input the engine is stopped, every bank the input
// changed loaded again from the bytes it started with and the rest of the state object put back
// (StateObjectReset), so that each input starts from the same state.
#include "librarian/ProgBar.h"
#include "librarian/TransferObjectTypes.h"
#include "link/MidiCntrState.h"
#include "model/FIFO_Class.h"
#include "support/FuzzSupport.h"
#include "support/StateObjectReset.h"
#include "support/sim/SimulatedVx7.h"

#include <map>
#include <string>
#include <vector>

namespace
{
using Bytes = SimulatedVx7::Bytes;

/** The types a bulk receive is started for (999: the receive-all entry). */
const int rangeTypes[] = {103, 112, 133, 138, 149, 151, 155, 156, 158, 163, 164, 168, TransferObjectTypes::allObjects};
/** The banks an input can change: the stored types' and the multi-info records. */
const int bankTypes[] = {103, 112, 133, 138, 149, 155, 156, 160, 163, 164, 168};

enum Step
{
    wholeMessage,
    infoReply,
    dataReply,
    refusal,
    multiInfoReply,
    cancelPress,
    stepCount
};

/** The slots each bank keeps: storing into a bank moves the rest of it, and a bank an input
    changed is compared and loaded again, so small banks keep inputs fast. */
constexpr int keptSlots = 32;

/** Cuts every bank of the state object before the tag of its slot keptSlots + 1. */
bool keepFirstSlots (MidiCntrState& state)
{
    for (int type : bankTypes)
        if (auto* bank = state.objectStore.bankDataOf (type))
        {
            const int at = bank->getSlotOffset (keptSlots + 1) - bank->payloadSkip;
            if (at > 0 && at < (int)bank->bytes.getSize())
                bank->loadBytes (type, juce::MemoryBlock (bank->bytes.getData(), (size_t)at));
        }
    return true;
}

struct Engine
{
    Engine()
    {
        // The banks as the state object's start loaded them.
        for (int type : bankTypes)
            if (auto* bank = state.objectStore.bankDataOf (type))
                loaded[type] = bank->bytes;
        // Both engines take every reply the mailbox keeps; the one that asked for nothing
        // ignores it.
        for (auto* bar : {&range, &single})
            bar->setReplyTimeout (1 << 28); // no time-out within an input
        single.prepare (TransferObjectTypes::programType, ProgBar::receiveMode, 1);
    }

    /** Leaves the engine, the mailbox and the banks as they were before the input. */
    void reset (ProgBar& bar)
    {
        auto& mailbox = *state.objectStore.transferMailbox;
        bar.stopTransfer();
        fuzzsupport::require (! bar.isTransferRunning() && mailbox.copyTransferState().active == 0,
                              "a stopped transfer asks for nothing more");
        fuzzsupport::drainMessages();
        {
            const juce::ScopedLock lock (mailbox.mailboxLock);
            static_cast<TransferState&> (mailbox) = TransferState();
        }
        mailbox.setStateCode (0);
        for (auto& [type, bytes] : loaded)
        {
            auto& bank = *state.objectStore.bankDataOf (type);
            if (! fuzzsupport::sameBytes (bank.bytes, bytes))
                bank.loadBytes (type, bytes);
        }
        stateReset.restore(); // what a reply outside the transfer changes in the state object
    }

    MidiCntrState state;
    bool banksCut = keepFirstSlots (state);
    StateObjectReset stateReset{state};
    ProgBar range{state, 1024, 684}, single{state, 1024, 684};
    std::map<int, juce::MemoryBlock> loaded;
};

Engine& engine()
{
    static auto* e = new Engine();
    return *e;
}

/** Hands a whole message (F0 to F7) to the state object as the port does. */
void deliver (MidiCntrState& state, const Bytes& message)
{
    if (message.empty())
        return;
    state.handleIncomingMidiMessage (nullptr, juce::MidiMessage (message.data(), (int)message.size(), 0.0));
    fuzzsupport::drainMessages();
}

Bytes bytesOf (const juce::MemoryBlock& b)
{
    const auto* p = static_cast<const std::uint8_t*> (b.getData());
    return Bytes (p, p + b.getSize());
}

std::string textOf (const juce::MemoryBlock& b)
{
    return std::string (static_cast<const char*> (b.getData()), b.getSize());
}

/** Bytes of the input, padded with zeros to n. */
Bytes takePadded (fuzzsupport::Input& in, int n)
{
    auto b = bytesOf (in.take ((size_t)n));
    b.resize ((size_t)n, 0);
    return b;
}

void step (fuzzsupport::Input& in, MidiCntrState& state, ProgBar& bar)
{
    const auto ts = state.objectStore.transferMailbox->copyTransferState();
    const int type = ts.objectType, id = ts.currentId;
    switch (in.byte() % stepCount)
    {
    case wholeMessage:
    {
        Bytes message{0xf0};
        const auto body = bytesOf (in.take ((size_t)in.inRange (0, 700)));
        message.insert (message.end(), body.begin(), body.end());
        deliver (state, message);
        break;
    }
    case infoReply:
    {
        const int size = in.inRange (0, 9000);
        const auto name = in.take ((size_t)in.inRange (0, 24));
        deliver (state, SimulatedVx7::transferInfoReply (type, id, size, textOf (name)));
        break;
    }
    case dataReply:
    {
        // At the collected length for the rest of the object (at most a chunk), or anywhere.
        const int collected = (int)ts.collected.getSize();
        const bool inOrder = (in.byte() & 1) == 0;
        const int offset = inOrder ? collected : in.inRange (0, 9000);
        const int size = inOrder ? juce::jlimit (0, ObjectTransferMessage::maxChunkSize, ts.totalSize - collected)
                                 : in.inRange (0, 2100);
        deliver (state, SimulatedVx7::transferDataReply (type, id, offset, takePadded (in, size)));
        break;
    }
    case refusal:
        deliver (state, SimulatedVx7::transferRefusal (type, in.byte() & 1 ? id : id + 1));
        break;
    case multiInfoReply:
    {
        // One of the range's multis, the one asked for first.
        const int span = juce::jmax (1, ts.lastId - ts.firstId + 1);
        const int multi = ts.firstId + in.byte() % span;
        const auto text = in.take ((size_t)in.inRange (0, 60));
        deliver (state, SimulatedVx7::multiByIdReply (multi, textOf (text), takePadded (in, in.inRange (0, 600))));
        break;
    }
    case cancelPress:
        bar.cancelButton.buttonClicked (bar.cancelButton.textButton.get());
        fuzzsupport::drainMessages();
        break;
    default:
        break;
    }
    const auto after = state.objectStore.transferMailbox->copyTransferState();
    fuzzsupport::require (after.totalSize <= 0 || (int)after.collected.getSize() <= after.totalSize,
                          "no more collected than the object's size");
}

/** The input's first bytes: a range receive (its type, first id and length) or a single fetch
    (a program or a multi, and its id). */
juce::MemoryBlock head (bool singleFetch, int typeIndex, int firstId, int count)
{
    const juce::uint8 b[] = {(juce::uint8) (singleFetch ? 1 : 0), (juce::uint8)typeIndex, (juce::uint8) (firstId >> 8),
                             (juce::uint8)firstId, (juce::uint8) (count - 1)};
    return juce::MemoryBlock (b, sizeof (b));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& e = engine();
    fuzzsupport::Input in (data, size);
    const bool singleFetch = (in.byte() & 1) != 0;
    const int typeIndex = in.byte();
    const int firstId = in.inRange (0, 16383);
    const int count = in.byte() % 4 + 1;
    auto& bar = singleFetch ? e.single : e.range;
    e.state.receiveMode.store (1); // as while a progress dialog is open

    if (singleFetch)
        bar.fetchSingleObject (typeIndex & 1 ? 0x0b : 0x02, firstId);
    else
    {
        const int type = rangeTypes[(size_t)typeIndex % std::size (rangeTypes)];
        bar.prepare (type, ProgBar::receiveMode, 0);
        bar.fromEditor.setText (juce::String (firstId), false);
        bar.toEditor.setText (juce::String (firstId + count - 1), false);
        bar.startButton.buttonClicked (bar.startButton.textButton.get());
    }
    fuzzsupport::drainMessages();
    while (! in.empty())
        step (in, e.state, bar);
    e.reset (bar);
    return 0;
}

void writeFuzzSeeds()
{
    auto seed = [] (const juce::String& name, juce::MemoryBlock head, std::initializer_list<juce::uint8> steps)
    {
        for (auto b : steps)
            head.append (&b, 1);
        fuzzsupport::addSeed (name, head);
    };
    const int programs = 3, multis = 6; // indexes in rangeTypes
    // Two programs: each announced with 2100 bytes (two chunks, the bytes zero), then read.
    seed ("programs", head (false, programs, 2, 2),
          {infoReply, 0x08, 0x34,      0,    4,    'O', 'n', 'e',       ' ', dataReply, 0,
           dataReply, 0,    infoReply, 0x08, 0x34, 0,   0,   dataReply, 0,   dataReply, 0});
    // A refused id, then one announced with size 0, then one read.
    seed ("refused", head (false, programs, 10, 3),
          {refusal, 1, infoReply, 0, 0, 0, 0, infoReply, 0, 41, 0, 0, dataReply, 0});
    // A multi, then its multi-info record.
    seed ("multi", head (false, multis, 3, 1),
          {infoReply, 0, 101, 0, 0, dataReply, 0, multiInfoReply, 0, 0, 4, 'I', 'n', 'f', 'o', 0, 30});
    // The write dialog's read-back of a program and of a multi; one cancelled.
    seed ("readback-program", head (true, 0, 7, 1), {infoReply, 0, 41, 0, 0, dataReply, 0});
    seed ("readback-multi", head (true, 1, 7, 1), {infoReply, 0, 101, 0, 0, dataReply, 0});
    seed ("cancelled", head (false, programs, 1, 4), {infoReply, 0, 41, 0, 0, cancelPress, dataReply, 0});
    // The instrument's info reply given whole.
    auto whole = head (false, programs, 5, 1);
    const auto reply = SimulatedVx7::transferInfoReply (138, 5, 40, "Whole");
    const juce::uint8 w[] = {wholeMessage, 0, (juce::uint8) (reply.size() - 1 + 1)};
    whole.append (w, sizeof (w));
    whole.append (reply.data() + 1, reply.size() - 1);
    fuzzsupport::addSeed ("whole-info", whole);
}
