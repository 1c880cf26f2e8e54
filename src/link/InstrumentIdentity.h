#pragma once

#include <juce_core/juce_core.h>

/** Reads the Universal Identity Reply: the name it gives the instrument by the model table, and
    whether it is the VX7. */
class InstrumentIdentity
{
public:
    static const char* const unknownDevice; // "Connected - Device Unknown"
    static const char* const vx7Name;       // "TAVRELIN VX 7"

    struct Result
    {
        bool nameSet = false;  // false: the name stays as it was
        juce::String name;
        bool isTarget = false; // the VX7 answered
    };

    /** The complete message, F0 to F7 (byte 3 is 06). A message shorter than 7 bytes sets no
        name; shorter replies read the bytes they have and take the missing ones as 0. */
    static Result read (const juce::uint8* message, int length);
};
