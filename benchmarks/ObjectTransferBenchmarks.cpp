// Storing the instrument's object replies against the speed of the MIDI cable: a 10 KB
// program reply takes about 3.6 s on a 31250-baud link (10 bits per byte), so storing it
// must cost a tiny fraction of that.
#include "model/MR2Class.h"
#include "model/ObjectMessage.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int programSize = 10 * 1024;
constexpr int programId = 1;
constexpr double cableBitsPerSecond = 31250.0;
constexpr double bitsPerCableByte = 10.0;

juce::MemoryBlock programBankWithOneProgram (const juce::MemoryBlock& program)
{
    juce::MemoryOutputStream out;
    out << "Prog*Bank>";
    for (int slot : {1, 2})
    {
        const auto digits = juce::String (slot).paddedLeft ('0', 4);
        out << "Prog*Dat*>" << digits << "Prog_Dat*>";
        if (slot == 1)
            out << program;
        out << "<Prog_Dat*"
            << "<Prog*Dat*" << digits;
    }
    out << "<Prog*Bank";
    return out.getMemoryBlock();
}

/** The program reply as the dispatcher hands it over: the message without its F0. */
juce::MemoryBlock programReply (const juce::MemoryBlock& program)
{
    juce::MemoryBlock kept;
    MR2Class::buildObjectWrite (InstrumentSysexHeader::programObject, InstrumentSysexHeader::addressedById, 4, 0,
                                program, 1, kept);
    const juce::uint8 frame[] = {0x07, 0x46, 0x08, 0x00};
    kept.copyFrom (frame, 0, sizeof (frame));
    kept[InstrumentSysexHeader::keptIndex (InstrumentSysexHeader::idHighOffset)] =
        (char)ObjectMessage::idHigh (programId);
    kept[InstrumentSysexHeader::keptIndex (InstrumentSysexHeader::idLowOffset)] =
        (char)ObjectMessage::idLow (programId);
    return kept;
}

juce::MemoryBlock randomProgram()
{
    juce::Random random (42);
    juce::MemoryBlock program ((size_t)programSize);
    for (size_t i = 0; i < program.getSize(); ++i)
        program[i] = (char)random.nextInt (256);
    return program;
}

void setCableCounters (benchmark::State& state, size_t messageBytes)
{
    const auto cableSeconds = (double)messageBytes * bitsPerCableByte / cableBitsPerSecond;
    state.counters["wireBytes"] = (double)messageBytes;
    state.counters["cableMs"] = cableSeconds * 1000.0;
    state.SetBytesProcessed ((int64_t)state.iterations() * (int64_t)messageBytes);
}
} // namespace

// Unpack and store a whole program received by id into the program bank's received object.
static void BM_ReceiveProgramById10K (benchmark::State& state)
{
    MR2Class store;
    const auto program = randomProgram();
    store.programBank->bankData.loadBytes (138, programBankWithOneProgram (program));
    const auto kept = programReply (program);

    for (auto _ : state)
    {
        store.receiveProgramById (kept, programId);
        benchmark::DoNotOptimize (store.programBank->receivedObject.getData());
    }

    if (store.programBank->receivedObject != program)
        state.SkipWithError ("the stored program differs from the one sent");

    setCableCounters (state, kept.getSize() + 1);
}
BENCHMARK (BM_ReceiveProgramById10K)->Unit (benchmark::kMicrosecond);

// The same amount of data as a program part on a channel (the virtual parameter part).
static void BM_ReceiveProgramPart10K (benchmark::State& state)
{
    MR2Class store;
    auto kept = programReply (randomProgram());
    kept[InstrumentSysexHeader::keptIndex (InstrumentSysexHeader::channelOffset)] = 0;

    for (auto _ : state)
        store.receiveProgramPart (kept, 0, 4, 0);

    setCableCounters (state, kept.getSize() + 1);
}
BENCHMARK (BM_ReceiveProgramPart10K)->Unit (benchmark::kMicrosecond);
