#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A translucent cover laid over rows that cannot be used: it darkens what lies under
    it and tells its owner of every mouse press on it (a change message), so that the
    owner can close what it covers. */
class courtain : public juce::Component, public juce::ChangeBroadcaster
{
public:
    courtain() = default;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    static constexpr juce::uint32 coverColour = 0x99000000; // black at 60 % opacity

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (courtain)
};
