#include "app/LoomdaleApplication.h"

#include "app/MainComp.h"
#include "link/QuessaAudioProcessor.h"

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

LoomdaleApplication::~LoomdaleApplication()
{
    mainWindow = nullptr;
}

const juce::String LoomdaleApplication::getApplicationName() { return kApplicationName; }
const juce::String LoomdaleApplication::getApplicationVersion() { return kApplicationVersion; }
bool LoomdaleApplication::moreThanOneInstanceAllowed() { return true; }
void LoomdaleApplication::anotherInstanceStarted (const juce::String&) {}

void LoomdaleApplication::initialise (const juce::String&)
{
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);

    auto window = std::make_unique<MainWindow> (getApplicationName());

    // The processor lives as long as the application runs; the window only points at it.
    processor = std::make_unique<QuessaAudioProcessor>();
    window->processor = processor.get();

    auto* content = new MainComp (processor.get());
    window->setContentOwned (content, false);
    content->setHostWindow (window.get());

    window->setTitleBarHeight (0);
    window->setResizable (true, false);
    window->setVisible (true);
    window->setBounds (kWindowX, kWindowY, kWindowWidth, kWindowHeight);
    window->setVisible (true);

    mainWindow = std::move (window);

    quitSignals.start ([] {
        if (auto* app = juce::JUCEApplicationBase::getInstance())
            app->systemRequestedQuit();
    });
}

void LoomdaleApplication::shutdown()
{
    quitSignals.stop();
    mainWindow = nullptr;
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void LoomdaleApplication::systemRequestedQuit()
{
    quit();
}

LoomdaleApplication::MainWindow::MainWindow (const juce::String& name)
    : DocumentWindow (name,
                      juce::Desktop::getInstance().getDefaultLookAndFeel().findColour (
                          juce::ResizableWindow::backgroundColourId),
                      0)
{
    setUsingNativeTitleBar (false);
}

LoomdaleApplication::MainWindow::~MainWindow()
{
    clearContentComponent();
}

void LoomdaleApplication::MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}
