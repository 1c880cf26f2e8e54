/*
 * Shows a second start's message in a borderless window of its own, centred and brought to front.
 * The box's OK, its cancel and the window's close all ask the application to quit. The box is a
 * member shown as non-owned content, so it is detached before the member is destroyed.
 */
#include "app/AlreadyRunningWindow.h"

AlreadyRunningWindow::AlreadyRunningWindow (const juce::String& applicationName)
    : AlreadyRunningWindow (applicationName, messageFor (applicationName))
{
}

AlreadyRunningWindow::AlreadyRunningWindow (const juce::String& applicationName, const juce::String& text)
    : DocumentWindow (applicationName, juce::Colours::black, 0),
      box (text, 0, width, height, Message_Box::Buttons::okAlone)
{
    setUsingNativeTitleBar (false);
    setTitleBarHeight (0);
    box.addListener (this);
    setContentNonOwned (&box, false);
    centreWithSize (width, height);
    setVisible (true);
    toFront (true);
}

AlreadyRunningWindow::~AlreadyRunningWindow()
{
    box.removeListener (this);
    // The window does not own the box, so its content is cleared here before the member box is
    // destroyed with the window.
    clearContentComponent();
}

juce::String AlreadyRunningWindow::messageFor (const juce::String& applicationName)
{
    return applicationName + " is already running";
}

juce::String AlreadyRunningWindow::unsureMessageFor (const juce::String& applicationName, const juce::String& problem)
{
    return applicationName + " cannot make sure it is not already running: " + problem;
}

void AlreadyRunningWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}
