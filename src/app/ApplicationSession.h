#pragma once

#include "app/LoomdaleApplication.h"

#include <memory>

class QuessaAudioProcessor;
class MainComp;

/** One run of the application in this process, from start to quit. Made, it builds what the
    application builds at start: the processor with the whole run-time state (which opens the
    remembered ports), the restored arrangements, then the main window with its main screen,
    shown. Deleted, it does what the application does at quit: the window (and with it the main
    screen) goes first; then the settings are saved, the banks written and the ports closed.
    Message thread. */
class ApplicationSession
{
public:
    explicit ApplicationSession (const juce::String& windowName);
    ~ApplicationSession();

    QuessaAudioProcessor& getProcessor() const noexcept { return *processor; }
    LoomdaleApplication::MainWindow& getWindow() const noexcept { return *window; }
    MainComp& getMainScreen() const noexcept { return *mainScreen; }

private:
    std::unique_ptr<QuessaAudioProcessor> processor;
    std::unique_ptr<LoomdaleApplication::MainWindow> window;
    MainComp* mainScreen = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ApplicationSession)
};
