// Both state blobs through the processor: the bank state (setStateInformation) and the program
// state (setCurrentProgramStateInformation). Invariant: a state taken after a set, set again,
// gives the same state.
#include "link/QuessaAudioProcessor.h"
#include "support/FuzzSupport.h"
#include "support/StateObjectReset.h"

namespace
{
/** The processor, built once, and what puts its state back as it was built after each input. */
struct Target
{
    QuessaAudioProcessor processor;
    StateObjectReset reset{processor.state};
};

Target& target()
{
    static auto* t = new Target();
    return *t;
}

QuessaAudioProcessor& processor()
{
    return target().processor;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    auto& p = processor();
    const bool programState = (data[0] & 1) != 0;
    const int program = (data[0] >> 1) % 64;
    ++data;
    --size;
    if (programState)
    {
        p.setCurrentProgram (program);
        p.setCurrentProgramStateInformation (data, (int)size);
        juce::MemoryBlock first, second;
        p.getCurrentProgramStateInformation (first);
        p.setCurrentProgramStateInformation (first.getData(), (int)first.getSize());
        p.getCurrentProgramStateInformation (second);
        fuzzsupport::require (fuzzsupport::sameBytes (first, second), "program state set from itself");
    }
    else
    {
        p.setStateInformation (data, (int)size);
        juce::MemoryBlock first, second;
        p.getStateInformation (first);
        p.setStateInformation (first.getData(), (int)first.getSize());
        p.getStateInformation (second);
        fuzzsupport::require (fuzzsupport::sameBytes (first, second), "bank state set from itself");
        for (int i = 0; i < p.getNumPrograms(); i += 7)
            juce::ignoreUnused (p.getProgramName (i));
        p.setCurrentProgram (program);
    }
    fuzzsupport::drainMessages();
    target().reset.restore();
    return 0;
}

void writeFuzzSeeds()
{
    auto& p = processor();
    juce::MemoryBlock bank ("\x00", 1), prog ("\x01", 1);
    p.getStateInformation (bank);
    p.getCurrentProgramStateInformation (prog);
    fuzzsupport::addSeed ("bank", bank);
    fuzzsupport::addSeed ("program", prog);
}
