#include "app/ApplicationSession.h"

#include "app/ApplicationShutdown.h"
#include "app/ArrangementRestore.h"
#include "app/MainComp.h"
#include "link/QuessaAudioProcessor.h"

ApplicationSession::ApplicationSession (const juce::String& windowName)
{
    auto newWindow = std::make_unique<LoomdaleApplication::MainWindow> (windowName);

    // The processor builds the whole run-time state and lives as long as the session; the
    // window only points at it. The arrangements are restored before the main screen exists.
    processor = std::make_unique<QuessaAudioProcessor>();
    ArrangementRestore::restore (*processor);

    mainScreen = &LoomdaleApplication::showMainScreen (*newWindow, *processor);
    window = std::move (newWindow);
}

ApplicationSession::~ApplicationSession()
{
    // The main screen goes with its window: its pages close and it stops listening to the
    // state object. Then the settings are saved, the banks written and the ports closed.
    mainScreen = nullptr;
    window = nullptr;
    ApplicationShutdown::saveAndClose (processor->state);
}
