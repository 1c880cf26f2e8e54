#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <juce_core/juce_core.h>

/** Marks harness code the fuzzer is not to learn from: its comparisons are no branches of the
    code under test, and tracing them costs time after every input. */
#if defined(__clang__)
#define VX7_FUZZ_HARNESS_CODE __attribute__ ((no_sanitize ("coverage")))
#else
#define VX7_FUZZ_HARNESS_CODE
#endif

/* What every fuzz target shares: the framework is started once with a private HOME (so the
   application folder is a fresh temporary one), messages posted while an input runs are
   dispatched after it, and a target's seed inputs, made by the application's own encoders, are
   written when VX7_FUZZ_SEEDS names a folder (the program then exits). */
namespace fuzzsupport
{
/** The application's folder in the private HOME, created, as a new run sees it: nothing recorded
    of its files (DataFolderFiles) and no file kept aside by an earlier input. */
juce::File applicationFolder();

/** Dispatches every message waiting on the message queue, without waiting for more. */
void drainMessages();

/** Writes one seed input. */
void addSeed (const juce::String& name, const juce::MemoryBlock& bytes);

/** Stops the run with a report when an invariant does not hold (libFuzzer records the input). */
void require (bool condition, const char* what);

/** Byte equality of two ranges, compared outside the sanitizer's and the fuzzer's view: the
    harness compares whole banks after every input, and the intercepted memcmp would check
    both ranges' shadow and hand every such comparison to the fuzzer as one the target made. */
bool sameMemory (const void* a, const void* b, size_t size) noexcept;

/** Byte equality of two blocks (empty ones included, which the framework's comparison hands to
    memcmp as null pointers). */
inline bool sameBytes (const juce::MemoryBlock& a, const juce::MemoryBlock& b)
{
    return a.getSize() == b.getSize() && (a.getSize() == 0 || sameMemory (a.getData(), b.getData(), a.getSize()));
}

/** Reads the fuzz input as a sequence of choices and byte runs. */
class Input
{
public:
    Input (const uint8_t* data, size_t size) : p (data), left (size) {}
    bool empty() const { return left == 0; }
    size_t remaining() const { return left; }
    int byte() { return left > 0 ? (--left, *p++) : 0; }
    int inRange (int lo, int hi)
    {
        return lo + (hi > lo ? (int)((unsigned)(byte() << 8 | byte()) % (unsigned)(hi - lo + 1)) : 0);
    }
    juce::MemoryBlock take (size_t n)
    {
        n = juce::jmin (n, left);
        juce::MemoryBlock b (p, n);
        p += n;
        left -= n;
        return b;
    }
    juce::MemoryBlock rest() { return take (left); }
    /** The next n bytes (fewer at the end) where they lie, without a copy; count tells how many. */
    const uint8_t* skip (size_t n, size_t& count)
    {
        count = juce::jmin (n, left);
        const auto* at = p;
        p += count;
        left -= count;
        return at;
    }

private:
    const uint8_t* p;
    size_t left;
};
} // namespace fuzzsupport

/** Each target defines its seeds: calls fuzzsupport::addSeed for each. */
void writeFuzzSeeds();
