// The main screen's routing of the chrome: the top bar's commands, the mode choice and the
// window tools. The pages' own events join here with the pages.
#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/MainComp.h"
#include "link/ParameterTable.h"
#include "link/QuessaAudioProcessor.h"

void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The keyboard panel, its wheels and the footer's drag handle (MainCompPerformance.cpp).
    if (routeKeyboardMessage (source))
        return;
    if (routeEditorMessage (source))
        return;
    if (topBar != nullptr && source == topBar.get())
        handleAppBarCommand (topBar->command);
    else if (aboutPanel != nullptr && aboutShown && source == aboutPanel.get())
        aboutPanelDone();
}

void MainComp::buttonClicked (QelBut*, int)
{
}

void MainComp::midiSetupEvent (int, int)
{
}

void MainComp::handleAppBarCommand (int command)
{
    switch (command)
    {
    case 301:
        selectMode (1);
        break;
    case 302:
        selectMode (2);
        break;
    case 967: // KEYS: raises a lowered keyboard panel, lowers a raised one
        showKeyboard (state().keyboardShown == 0);
        break;
    case 888: // ABOUT: an about panel without timer, or the open one closes
        showAboutPanel (! aboutShown, 0);
        break;
    case AppBar::moveCommand:
        windowToolClicked (AppBar::moveCommand);
        break;
    default: // the pages' commands come with the pages
        break;
    }
}

void MainComp::selectMode (int mode)
{
    chosenMode = mode;
    const int value = mode == 1 ? 1 : 2;
    processor->currentMode = value;
    processor->setParameterValue (ParameterTable::modeRow, value);

    lightModeTabs (value);
}

void MainComp::windowToolClicked (WindowToolCode code)
{
    switch (code)
    {
    case 120:
        if (hostWindow != nullptr)
            hostWindow->setMinimised (true);
        break;
    case 121:
        if (hostWindow != nullptr)
            hostWindow->setFullScreen (! hostWindow->isFullScreen());
        break;
    case 122:
        if (auto* app = juce::JUCEApplicationBase::getInstance())
            app->systemRequestedQuit();
        break;
    case 123:
        if (hostWindow != nullptr && topBar != nullptr)
            hostWindow->setBounds (hostWindow->getBounds() + (topBar->dragPosition - topBar->pressPosition));
        break;
    default:
        break;
    }
}
