#pragma once

#include "model/ImageBytes.h"

#include <juce_core/juce_core.h>

/** The bytes of one arpeggiator as the arpeggiator page loads them: a block whose first four
    bytes are a header, followed by the arpeggiator's settings. Offsets count from the first
    byte after the header; a byte at or past the end reads 0.

    In step-sequencer mode the settings end in four step arrays (note, velocity, duration,
    beat), each behind a one-byte length field. The fields stand where the long form of the
    zone's arpeggiator block has them (SetupImage::arpLongLengthFields, counted there with the
    header): each length is followed by its bytes and five more bytes before the next field,
    so with n steps the arrays begin at 52, 58 + n, 64 + 2n and 70 + 3n. */
class ArpDataBlock
{
public:
    static constexpr int headerSize = 4;
    static constexpr int tempoByte = 16;       // big-endian, hundredths of a bpm
    static constexpr int modeByte = 41;        // bit 7 set: off, 0 classic, 1 step sequencer
    static constexpr int stepCountByte = 51;   // the number of steps n
    static constexpr int lowestTempo = 19;     // stands for the system tempo
    static constexpr int stepModeMinimum = 52; // step data needs more bytes than the count byte's offset

    enum StepRow
    {
        noteRow,
        velocityRow,
        durationRow,
        beatRow,
        stepRowCount
    };

    /** Copies the block without its header. */
    explicit ArpDataBlock (const juce::MemoryBlock& block);

    int size() const { return (int)settings.getSize(); }
    int u8 (int offset) const { return view().u8 (offset); }
    int s8 (int offset) const { return view().s8 (offset); }

    /** byte 16 x 256 + byte 17 (a missing byte reads 0). */
    int tempoWord() const { return u8 (tempoByte) * 256 + u8 (tempoByte + 1); }
    /** -1 when bit 7 of the mode byte is set, else the byte. */
    int mode() const;
    /** The offset of the first value of a step array, for n steps. */
    static int stepArrayOffset (int row, int steps);

    /** The tempo control's value for a tempo word: 19 below 2000, else word / 100. */
    static int tempoOf (int word) { return word < 2000 ? lowestTempo : word / 100; }
    static int fractionOf (int word) { return word % 100; }

    /** The request for the arpeggiator of the page's target: context 1 part 6 of the program
        on the channel, context 13 the zone of the multi being edited; empty for any other
        context. The block carries the four placeholder bytes of MidiCntrState::sendSysex. */
    static juce::MemoryBlock buildRequest (int context, int target);

    static constexpr int programContext = 1;
    static constexpr int setupContext = 13;

private:
    ImageBytes view() const { return ImageBytes (settings); }
    juce::MemoryBlock settings;
};
