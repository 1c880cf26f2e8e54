#include "app/LoomdaleApplication.h"

#include "app/AlreadyRunningWindow.h"
#include "app/ApplicationSession.h"
#include "app/MainComp.h"
#include "app/QuessaAudioProcessorEditor.h"
#include "link/QuessaAudioProcessor.h"
#include "model/AtomicFileWriter.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"
#include "model/DataFolderLock.h"
#include "skins/SkinPrefetch.h"

namespace
{
const char* const kApplicationName = "VX 7 Controller";
const char* const kApplicationVersion = "1.0.0";
constexpr int kWindowX = 100;
constexpr int kWindowY = 0;
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;
} // namespace

LoomdaleApplication::LoomdaleApplication() = default;

LoomdaleApplication::~LoomdaleApplication() = default;

const juce::String LoomdaleApplication::getApplicationName()
{
    return kApplicationName;
}
const juce::String LoomdaleApplication::getApplicationVersion()
{
    return kApplicationVersion;
}
bool LoomdaleApplication::moreThanOneInstanceAllowed()
{
    return true;
}
void LoomdaleApplication::anotherInstanceStarted (const juce::String&)
{
}

juce::Rectangle<int> LoomdaleApplication::startBounds()
{
    return {kWindowX, kWindowY, kWindowWidth, kWindowHeight};
}

void LoomdaleApplication::initialise (const juce::String&)
{
    // The large images the start builds (the shared knob, the keyboard panel, the hidden mixer
    // and the start-up cover) are read on worker threads while the state loads the banks.
    const SkinPrefetch startImages{SkinId::knobStrip,        SkinId::texturePage,     SkinId::textureDeep,
                                   SkinId::textureSlate,     SkinId::keyboardTexture, SkinId::wheelStrip,
                                   SkinId::mixerTexture,     SkinId::mixerShade,      SkinId::categoryIcons,
                                   SkinId::aboutPictureShown};

    const auto startedAt = juce::Time::getCurrentTime();
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    quitSignals.start (
        []
        {
            if (auto* app = juce::JUCEApplicationBase::getInstance())
                app->systemRequestedQuit();
        });
    windowEvents.start();

    // One application on a data folder: a second one would write over the first one's files.
    // Without the lock it runs where nothing can be written (the user hears that changes cannot
    // be kept, and nothing is written), and where the folder takes no locks (the user hears that
    // another may run); where something at the lock's name keeps it from being used, it does
    // not run and says what.
    using Outcome = DataFolderLock::Outcome;
    auto lock = Outcome::unsure;
    bool writable = true;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        instanceLock = std::make_unique<DataFolderLock> (applicationFolder());
        lock = instanceLock->getOutcome();
        if (lock != Outcome::folderNotWritable)
            break;
        // A folder found writable after all (it changed meanwhile) is tried again.
        writable = DataFolderFiles::checkFolderWritable();
        if (! writable)
            break;
    }
    if (lock == Outcome::heldElsewhere || lock == Outcome::unsure || (lock == Outcome::folderNotWritable && writable))
    {
        const auto problem = instanceLock->getProblem();
        instanceLock = nullptr;
        const auto name = getApplicationName();
        alreadyRunning = std::make_unique<AlreadyRunningWindow> (
            name, lock == Outcome::heldElsewhere ? AlreadyRunningWindow::messageFor (name)
                                                 : AlreadyRunningWindow::unsureMessageFor (name, problem));
        return;
    }

    // Temporary files of writes cut short by an earlier run go; then the folder's state is
    // checked, so that the user hears when changes cannot be kept.
    AtomicFileWriter::removeLeftovers (applicationFolder(), startedAt);
    if (lock != Outcome::folderNotWritable)
        DataFolderFiles::checkFolderWritable();
    if (lock == Outcome::locksUnsupported)
        DataFolderFiles::noteLocksUnsupported();

    QuessaAudioProcessorEditor::registerWithProcessor();
    session = std::make_unique<ApplicationSession> (getApplicationName());
}

MainComp& LoomdaleApplication::showMainScreen (MainWindow& window, QuessaAudioProcessor& processor)
{
    window.processor = &processor;

    auto* content = new MainComp (&processor);
    window.setContentOwned (content, false);
    content->setHostWindow (&window);

    window.setTitleBarHeight (0);
    window.setResizable (true, false);
    window.setBounds (startBounds());

    // The main screen fills the window's content area whatever size it was built at.
    const auto area = window.getContentComponentBorder().subtractedFrom (window.getLocalBounds());
    if (content->getBounds() != area)
        content->setBounds (area);

    window.setVisible (true);
    return *content;
}

void LoomdaleApplication::shutdown()
{
    quitSignals.stop();
    windowEvents.stop();

    // The window and its main screen go, then the settings, the banks and the ports.
    session = nullptr;
    alreadyRunning = nullptr;
    instanceLock = nullptr;

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void LoomdaleApplication::systemRequestedQuit()
{
    quit();
}

LoomdaleApplication::MainWindow::MainWindow (const juce::String& name)
    : DocumentWindow (
          name,
          juce::Desktop::getInstance().getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId),
          0)
{
    setUsingNativeTitleBar (false);
}

LoomdaleApplication::MainWindow::~MainWindow()
{
    clearContentComponent();
}

juce::BorderSize<int> LoomdaleApplication::MainWindow::getContentComponentBorder()
{
    return {};
}

void LoomdaleApplication::MainWindow::resized()
{
    DocumentWindow::resized();
    for (auto* child : getChildren())
        if (dynamic_cast<juce::ResizableBorderComponent*> (child) != nullptr)
            child->toFront (false);
}

void LoomdaleApplication::MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}
