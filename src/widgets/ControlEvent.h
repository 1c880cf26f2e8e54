#pragma once

#include <juce_core/juce_core.h>

/** The 64-bit event word of the user interface, in its unpacked form.

    Word layout, from the most significant bits down: kind (bits 48-63), control id
    (32-47), group (20-31), channel (16-19), value (0-15, read back as signed 16-bit).
    Group and channel are packed together as group * 16 + channel, so a channel above
    15 spills into the group and a group above 4095 is cut. */
struct ControlEvent
{
    using Word = juce::uint64;

    int kind = 0;
    int controlId = 0;
    int group = 0;
    int channel = 0;
    int value = 0;

    /** Builds the word from its fields. */
    static Word pack (int kind, int controlId, int group, int channel, int value);

    /** Reads the fields of a word; the value comes back signed. */
    static ControlEvent unpack (Word word);

    /** This event as a word (through pack). */
    Word toWord() const { return pack (kind, controlId, group, channel, value); }
};
