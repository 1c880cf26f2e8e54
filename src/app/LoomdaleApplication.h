#pragma once

#include "app/QuitSignalWatcher.h"
#include "app/WindowEventWake.h"
#include "model/AppLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class QuessaAudioProcessor;
class MainComp;
class ApplicationSession;
class AlreadyRunningWindow;
class DataFolderLock;

/** The application object: runs one ApplicationSession from start to quit (the processor, the
    restored arrangements, the main window and its main screen; at quit the window goes first,
    then the settings, the banks and the ports) and quits the normal way on a close request or
    on SIGTERM/SIGINT. One application runs on a data folder, which holds its lock
    (DataFolderLock): a second start on the same folder says that it is already running and
    ends, and so does a start where something at the lock's name keeps the lock from being
    used, saying what (the framework's own single-instance support cannot tell data folders
    apart, and cannot bring the running window to the front here). A start on a folder where
    nothing can be written runs without the lock and writes nothing; one on a folder that takes
    no locks runs and tells the user that another may run on it. */
class LoomdaleApplication : public juce::JUCEApplication
{
public:
    LoomdaleApplication();
    ~LoomdaleApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void systemRequestedQuit() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;

    /** The main window: a document window without system title bar whose content is
        the main screen. Keeps a pointer to the processor, which it does not own. */
    class MainWindow : public juce::DocumentWindow
    {
    public:
        explicit MainWindow (const juce::String& name);
        ~MainWindow() override;

        void closeButtonPressed() override;

        /** The main screen fills the whole window: the resizable border lies over its outer
            pixels, in front of it, and takes only presses on those pixels. */
        juce::BorderSize<int> getContentComponentBorder() override;
        void resized() override;

        QuessaAudioProcessor* processor = nullptr;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };

    /** Puts a new main screen on the processor into the window and shows the window at its
        place: no title bar, resizable by its border, shown once, already at its bounds; the
        main screen takes the window's content area. */
    static MainComp& showMainScreen (MainWindow& window, QuessaAudioProcessor& processor);

    /** The window's place at start. */
    static juce::Rectangle<int> startBounds();

private:
    AppLookAndFeel lookAndFeel;
    std::unique_ptr<DataFolderLock> instanceLock;
    std::unique_ptr<AlreadyRunningWindow> alreadyRunning;
    std::unique_ptr<ApplicationSession> session;
    QuitSignalWatcher quitSignals;
    WindowEventWake windowEvents;
};
