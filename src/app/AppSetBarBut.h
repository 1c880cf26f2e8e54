#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The top bar's menu button (three bars): a release stores the library window's
    command in command and posts a change message; the top bar listens. */
class AppSetBarBut : public juce::Component, public juce::ChangeBroadcaster
{
public:
    AppSetBarBut();

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    static constexpr int libraryCommand = 128;

    int command = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppSetBarBut)
};
