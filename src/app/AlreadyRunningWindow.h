#pragma once

#include "widgets/Message_Box.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The window a second start on the same data folder shows instead of the application: the
    application's message box saying that it is already running (or that it cannot make sure
    it is not, and why), with OK alone, which quits. */
class AlreadyRunningWindow : public juce::DocumentWindow, private MSGBListener
{
public:
    static constexpr int width = 600, height = 200;

    explicit AlreadyRunningWindow (const juce::String& applicationName);
    /** The window with another text (the start could not tell whether one runs). */
    AlreadyRunningWindow (const juce::String& applicationName, const juce::String& text);
    ~AlreadyRunningWindow() override;

    /** The text shown: the application's name, then " is already running". */
    static juce::String messageFor (const juce::String& applicationName);
    /** The text of a start that cannot tell whether another one runs on the data folder: the
        application's name, " cannot make sure it is not already running: ", then the problem,
        which names the lock file and the cause. */
    static juce::String unsureMessageFor (const juce::String& applicationName, const juce::String& problem);

    void closeButtonPressed() override;
    /** The box fills the whole window. */
    juce::BorderSize<int> getContentComponentBorder() override { return {}; }

private:
    void messageBoxOk (Message_Box*, int) override { closeButtonPressed(); }
    void messageBoxCancel (Message_Box*, int) override { closeButtonPressed(); }
    void messageBoxTimeout (Message_Box*, int) override {}

    Message_Box box;

    JUCE_DECLARE_NON_COPYABLE (AlreadyRunningWindow)
};
