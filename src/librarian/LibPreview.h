#pragma once

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

class ObjProgramBankClass;

/** The preview of a library entry's arrangement: its name as the title and, for each of the
    16 MIDI channels, the program number, the program's name and its category icon. Draws
    nothing but its background while `empty` is set (from construction until the first
    arrangement is shown). */
class LibPreview : public juce::Component
{
public:
    static constexpr int numChannels = 16;
    static constexpr int width = 280;
    static constexpr int height = 520;

    struct Channel
    {
        juce::String number; // "0007"
        juce::String name;
        int category = 0;
        int variant = 0; // the sub-category
    };

    LibPreview();

    /** Shows an arrangement: clears `empty`, repaints. */
    void showArrangement (const juce::String& title, const std::array<Channel, numChannels>& channels);

    /** The channels of an arrangement record (300 bytes; nullptr: program 0 everywhere): each
        channel's program number, and the name and category bytes of that program bank slot. */
    static std::array<Channel, numChannels> channelsOf (const juce::uint8* record, ObjProgramBankClass& programs);

    /** The number text of a program: four digits with leading zeros, more when it needs them. */
    static juce::String numberText (int program);

    juce::String title;
    std::array<juce::String, numChannels> channelLabels;
    std::array<Channel, numChannels> channels;
    bool empty = true;

    void paint (juce::Graphics&) override;

private:
    juce::Image categoryIcons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibPreview)
};
