// Incoming MIDI: what the instrument sends, on the MIDI input thread. Channel messages update
// the per-channel tables and the parameter table and queue words for the user interface;
// SysEx is assembled here and dispatched whole.
#include "link/InstrumentIdentity.h"
#include "link/InstrumentSysex.h"
#include "link/MidiCntrState.h"
#include "link/MidiStatusWord.h"
#include "link/ParameterTable.h"
#include "model/InstrumentSysexHeader.h"
#include "model/ObjectMessage.h"

namespace
{
constexpr juce::uint8 kSysexStart = InstrumentSysexHeader::sysexStart;
constexpr juce::uint8 kSysexEnd = InstrumentSysexHeader::sysexEnd;
constexpr int kAllNotesOff = 123;
constexpr int kModulation = 1;
constexpr int kBankSelectLsb = 32;
constexpr int kProgramSetting = 11; // strip row 16 x channel + 11
constexpr int kLastChannelLevelRow = 250;

// The Universal Identity Reply: byte numbers of the whole message, F0 being byte 0.
constexpr int kIdentitySubId = 3;
constexpr int kIdentityMarker = 0x06;
constexpr int kUniversalNonRealTime = 0x7e;

// The master object's part 3: each channel's program, big-endian 16 bits at 8 x channel + 2.
constexpr int kPart3Stride = 8, kPart3ProgramOffset = 2;
constexpr size_t kPart3FullSize = kPart3Stride * 15 + kPart3ProgramOffset + 2;

bool isRealTime (juce::uint8 b)
{
    return b >= 0xf8;
}

bool isStatus (juce::uint8 b)
{
    return b >= 0x80;
}

int programRowOf (int channel)
{
    return 16 * channel + kProgramSetting;
}
} // namespace

void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (data == nullptr || size <= 0)
        return;

    const juce::uint8 status = data[0];
    const int c = status & 0x0f;
    const int kind = status & 0xf0;

    if (isStatus (status) && status < kSysexStart)
    {
        // A channel message inside an open SysEx cuts it short: what was assembled is dropped.
        sysexBuffer.reset();

        if (message.isNoteOnOrOff() || message.isControllerOfType (kAllNotesOff))
        {
            updateNoteState (message);
            return;
        }
        if (kind == 0xe0)
        {
            queuePitchBend (message);
            return;
        }
        if (kind == 0xc0 && size >= 2)
        {
            handleProgramChange (c, data[1] & 0x7f);
            return;
        }
        if (kind == 0xb0 && size >= 3)
        {
            const int controller = data[1] & 0x7f, value = data[2] & 0x7f;
            if (controller == kBankSelectLsb)
                bankSelectTable[(size_t)c].store (value);
            setControllerValue (c, controller, value);
            if (controller == kModulation)
                postStatusWord (MidiStatusWord::controller (c, kModulation, value));
        }
        return;
    }

    if (status == kSysexStart)
    {
        sysexBuffer.reset();
        appendToSysex (data, size);
    }
    else if (! sysexBuffer.isEmpty())
    {
        // The rest of an open SysEx: data bytes and its closing F7. Real-time bytes may stand inside
        // it and are left out; any other status byte cuts it short.
        juce::HeapBlock<juce::uint8> kept ((size_t)size);
        int keptCount = 0;
        for (int i = 0; i < size; ++i)
        {
            const auto b = data[i];
            if (isRealTime (b))
                continue;
            if (isStatus (b) && b != kSysexEnd)
            {
                sysexBuffer.reset();
                return;
            }
            kept[keptCount++] = b;
            if (b == kSysexEnd)
                break;
        }
        appendToSysex (kept.get(), keptCount);
    }
    else
    {
        return;
    }

    const auto n = sysexBuffer.getSize();
    if (n >= 2 && (juce::uint8)sysexBuffer[0] == kSysexStart && (juce::uint8)sysexBuffer[n - 1] == kSysexEnd)
    {
        const juce::MemoryBlock complete (sysexBuffer);
        sysexBuffer.reset();
        handleSysex (complete);
    }
}

void MidiCntrState::appendToSysex (const juce::uint8* bytes, int count)
{
    if (sysexBuffer.getSize() + (size_t)count > maxSysexBytes)
    {
        sysexBuffer.reset(); // an oversized message is dropped whole; its rest finds no open buffer
        return;
    }
    sysexBuffer.append (bytes, (size_t)count);
}

void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double)
{
    // Only complete messages reach the dispatcher: the framework delivers the whole message when
    // its F7 has arrived, and an unfinished buffer waits for it.
}

void MidiCntrState::handleProgramChange (int channel, int programChange)
{
    programChangeTable[(size_t)channel].store (programChange);
    const int number = bankSelectTable[(size_t)channel].load() * 128 + programChange;
    if (number < 1)
        return;

    // Compared with the program last applied to the channel from either side, so the instrument
    // going back to a program after a change made here is not taken as "no change".
    if (number == rememberedPrograms[(size_t)channel].load() && number == programNumberTable[(size_t)channel].load())
        return;
    programNumberTable[(size_t)channel].store (number);

    const int row = programRowOf (channel);
    const int before = parameterTable.value (row);
    setChannelProgram (number, channel);
    const int after = parameterTable.value (row);
    if (after != before)
        postParameterChange (row, after);
}

void MidiCntrState::updateNoteState (const juce::MidiMessage& message)
{
    const int c = message.getChannel() - 1;
    if (message.isControllerOfType (kAllNotesOff))
    {
        for (auto& note : noteTable)
            note.store (0);
        return;
    }
    const int note = message.getNoteNumber() & 0x7f;
    if (message.isNoteOn())
    {
        const int velocity = message.getVelocity() & 0x7f;
        noteTable[(size_t)note].store (1);
        postStatusWord (MidiStatusWord::noteOn (c, note, velocity));
    }
    else
    {
        noteTable[(size_t)note].store (0);
        postStatusWord (MidiStatusWord::noteOff (c, note));
    }
}

void MidiCntrState::queuePitchBend (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int c = data[0] & 0x0f;
    const int bend = message.getRawDataSize() >= 3 ? ((data[2] & 0x7f) << 7) | (data[1] & 0x7f) : 0;
    postStatusWord (MidiStatusWord::pitchBend (c, bend));
}

void MidiCntrState::handleSysex (const juce::MemoryBlock& message)
{
    const auto* m = static_cast<const juce::uint8*> (message.getData());
    const int n = (int)message.getSize();
    if (n < 4)
        return;

    if (m[kIdentitySubId] == kIdentityMarker)
    {
        if (m[1] != kUniversalNonRealTime)
            return;
        const auto identity = InstrumentIdentity::read (m, n);
        if (identity.nameSet)
            setInstrumentName (identity.name);
        if (identity.isTarget)
            targetFound.store (1);
        sendParameter (kLastChannelLevelRow, -1);
        postStatusWord (MidiStatusWord::identityReplied);
        sendSysex (juce::MemoryBlock (InstrumentSysex::channelProgramsRequestPayload.data(),
                                      InstrumentSysex::channelProgramsRequestPayload.size()));
        return;
    }

    using H = InstrumentSysexHeader;
    const auto header = H::read (m, (size_t)n);
    if (! header.ownModel)
        return;

    const juce::MemoryBlock kept (m + 1, (size_t)n - 1);
    if (receiveMode.load() != 0 || header.messageType == H::objectTransfer)
    {
        objectStore.transferMailbox->storeIncomingMessage (kept);
        return;
    }

    // An object message with data: its head, at least one data byte and F7.
    if (header.messageType == H::type5B || header.size <= H::objectHeadSize ||
        header.format != ObjectMessage::dataFormat)
        return;

    if (header.isAddressedById())
    {
        if (header.messageType == H::multiObject && header.part == ObjectMessage::wholeMultiPart)
        {
            objectStore.receiveSetupById (kept, header.objectId);
            objectStore.multiInfoBank.storeReceivedObject (kept);
        }
        else if (header.messageType == H::programObject && header.part == ObjectMessage::programByIdPart)
        {
            objectStore.receiveProgramById (kept, header.objectId);
        }
        return;
    }

    switch (header.messageType)
    {
    case H::programObject:
        objectStore.receiveProgramPart (kept, header.channel, header.part, header.index);
        break;
    case H::masterObject:
        objectStore.receiveMasterPart (kept, header.part);
        if (header.part == ObjectMessage::masterChannelProgramsPart)
            resyncChannelPrograms();
        break;
    case H::type05:
        break; // accepted only at its own length; its data is not kept
    case H::multiObject:
        objectStore.receiveMultiPart (kept, header.part, header.index);
        break;
    case H::type0D:
        objectStore.receiveType13Reply (kept, header.part);
        break;
    default:
        break;
    }
}

void MidiCntrState::resyncChannelPrograms()
{
    int instrumentPrograms[numChannels]{};
    {
        const juce::ScopedLock sl (objectStore.storeLock);
        const auto& part3 = objectStore.master->part3Data;
        if (part3.getSize() < kPart3FullSize)
            return; // only a whole part 3 says what every channel plays
        const auto* bytes = static_cast<const juce::uint8*> (part3.getData());
        for (int ch = 0; ch < numChannels; ++ch)
        {
            const size_t at = (size_t)(kPart3Stride * ch + kPart3ProgramOffset);
            instrumentPrograms[ch] = (bytes[at] << 8) | bytes[at + 1];
        }
    }

    for (int ch = 0; ch < numChannels; ++ch)
    {
        const int row = programRowOf (ch);
        const int stored = parameterTable.value (row);
        const int current = stored < 2 ? 1 : stored;
        const int instrument = instrumentPrograms[ch];
        if (instrument >= 1 && instrument != current)
            applyParameterRow (row, instrument, 0);
    }
}
