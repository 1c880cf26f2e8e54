// Every receive operation of the object store and the transfer mailbox, with any kept message
// and any arguments. The first bytes choose the operation and its arguments; the rest is the
// kept message (the instrument's message without its F0).
#include "link/MidiCntrState.h"
#include "model/MR2Class.h"
#include "support/FuzzSupport.h"
#include "support/ObjectMessageSeeds.h"
#include "support/StateObjectReset.h"

namespace
{
MR2Class& store()
{
    return StateObjectTarget::get().state.objectStore;
}

// The input's first byte modulo operationCount picks one of these, and seed() writes the
// enumerator's value. operationCount must therefore stay last.
enum Operation
{
    programById,
    setupById,
    programPart,
    masterPart,
    multiPart,
    type13,
    mailboxStore,
    mailboxMaster,
    mailboxProgramPart,
    mailboxMultiPart,
    mailboxById,
    mailboxByIdFlagged,
    extractVirtual,
    operationCount
};

// Builds an input in the layout LLVMFuzzerTestOneInput reads: the operation byte, then a, b and c
// as two big-endian bytes each, then the message without its first byte (F0). For example, a = 5
// is stored as 7, giving bytes 0x00 0x07.
juce::MemoryBlock seed (Operation op, int a, int b, int c, const juce::MemoryBlock& incoming)
{
    a += 2; // as Input::inRange (-2, ...) reads them back
    b += 2;
    c += 2;
    juce::MemoryBlock s;
    const juce::uint8 head[] = {(juce::uint8)op, (juce::uint8) (a >> 8), (juce::uint8)a, (juce::uint8) (b >> 8),
                                (juce::uint8)b,  (juce::uint8) (c >> 8), (juce::uint8)c};
    s.append (head, sizeof (head));
    s.append (static_cast<const char*> (incoming.getData()) + 1, incoming.getSize() - 1);
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    fuzzsupport::Input in (data, size);
    const int op = in.byte() % operationCount;
    // a ranges to 20000 for ids; b and c range to 140 for part, channel and index arguments.
    const int a = in.inRange (-2, 20000), b = in.inRange (-2, 140), c = in.inRange (-2, 140);
    const auto kept = in.rest();
    auto& s = store();
    auto& mailbox = *s.transferMailbox;

    switch (op)
    {
    case programById:
        s.receiveProgramById (kept, a);
        break;
    case setupById:
        s.receiveSetupById (kept, a);
        break;
    case programPart:
        // Maps a into -2..17. For example, a seed for channel 0 writes a = 2, and 2 % 20 - 2 gives
        // channel 0 back.
        s.receiveProgramPart (kept, a % 20 - 2, b, c);
        break;
    case masterPart:
        s.receiveMasterPart (kept, b);
        break;
    case multiPart:
        s.receiveMultiPart (kept, b, c);
        break;
    case type13:
        s.receiveType13Reply (kept, b);
        break;
    case mailboxStore:
        mailbox.storeIncomingMessage (kept);
        // Storing must keep the exact bytes given and set the mailbox's state code to messageKept.
        fuzzsupport::require (fuzzsupport::sameBytes (mailbox.copyKeptMessage(), kept),
                              "the mailbox keeps the message");
        fuzzsupport::require (mailbox.getStateCode() == FIFO_Class::messageKept, "the mailbox's state code");
        break;
    case mailboxMaster:
        mailbox.handleMasterReply (kept, b);
        break;
    case mailboxProgramPart:
        mailbox.handleProgramPartReply (kept, a, b);
        break;
    case mailboxMultiPart:
        mailbox.handleMultiPartReply (kept, b);
        break;
    case mailboxById:
        mailbox.handleObjectReplyById (kept, a, b, c);
        break;
    case mailboxByIdFlagged:
        // This variant takes a raw pointer and length instead of a memory block.
        mailbox.handleObjectReplyByIdFlagged (static_cast<const juce::uint8*> (kept.getData()), kept.getSize(), a, b,
                                              c);
        break;
    case extractVirtual:
    {
        // A program is received under id a first, so the extraction for the same id can find
        // something; the extracted block is discarded.
        s.receiveProgramById (kept, a);
        juce::MemoryBlock block;
        s.extractVirtualParameterBlock (a, block);
        break;
    }
    default:
        break;
    }
    // Pending messages are handled, then the state object is put back so the next input starts
    // from the same state.
    fuzzsupport::drainMessages();
    StateObjectTarget::get().reset.restore();
    return 0;
}

void writeFuzzSeeds()
{
    for (auto& [name, message] : objectMessageSeeds())
    {
        const auto* m = static_cast<const juce::uint8*> (message.getData());
        // Header fields are read at fixed offsets up to index 10, so shorter messages and those
        // with 0x7e as their second byte get no seed.
        if (message.getSize() < 13 || m[1] == 0x7e)
            continue;
        // The id spans two 7-bit bytes: for example, 0x01 and 0x05 give 128 + 5 = 133.
        const int type = m[5], id = m[6] * 128 + m[7], channel = m[8], part = m[9], index = m[10];
        Operation op = mailboxStore;
        // Channel 0x20 chooses a receive by id. Otherwise the type byte picks the part receiver,
        // and any other type is seeded as a plain mailbox store.
        if (channel == 0x20)
            op = type == 0x02 ? programById : setupById;
        else if (type == 0x02)
            op = programPart;
        else if (type == 0x04)
            op = masterPart;
        else if (type == 0x0b)
            op = multiPart;
        else if (type == 0x0d)
            op = type13;
        const int a = op == programPart ? channel + 2 : id;
        fuzzsupport::addSeed (name, seed (op, a, part, index, message));
        // Each message is also seeded for the mailbox's by-id handler with the same arguments.
        fuzzsupport::addSeed (name + "-mailbox", seed (mailboxById, a, part, index, message));
    }
}
