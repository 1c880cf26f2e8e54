// The main screen's routing: the change messages of the chrome and the pages, the top bar's
// commands, the mode choice, the MIDI setup panel's codes and the window tools.
#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/MainComp.h"
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "link/ParameterTable.h"
#include "link/QuessaAudioProcessor.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "selectors/SimpleSelClass.h"
#include "widgets/MIDI_Setup.h"

void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The keyboard panel, its wheels and the footer's drag handle (MainCompPerformance.cpp).
    if (routeKeyboardMessage (source))
        return;
    if (topBar != nullptr && source == topBar.get())
    {
        handleAppBarCommand (topBar->command);
        return;
    }
    if (mixer != nullptr && mixerShown && source == mixer.get())
    {
        drainMixerEvents();
        return;
    }
    if (aboutPanel != nullptr && aboutShown && source == aboutPanel.get())
    {
        aboutPanelDone();
        return;
    }
    for (int i = 0; i < simpleSelectorCount; ++i)
        if (simpleSelectors[(size_t)i] != nullptr && simpleSelectorShown[(size_t)i] &&
            source == simpleSelectors[(size_t)i].get())
        {
            drainSimpleSelectorEvents ((SimpleSelector)i);
            return;
        }
    if (routeSelectorMessage (source))
        return;
    // The editors and dialogs, each with its queue.
    routeEditorMessage (source);
}

void MainComp::buttonClicked (QelBut*, int)
{
}

void MainComp::midiSetupEvent (int code, int value)
{
    if (midiSetup != nullptr && midiSetupShown)
        handleMidiSetupEvent (code, value);
}

void MainComp::handleMidiSetupEvent (int code, int value)
{
    auto& s = state();
    switch (code)
    {
    case MIDI_Setup::pollPressed:
        s.requestIdentity();
        break;
    case MIDI_Setup::okPressed:
        closeMidiSetup();
        s.requestIdentity();
        break;
    case MIDI_Setup::inputChosen:
    case MIDI_Setup::outputChosen:
    {
        const bool input = code == MIDI_Setup::inputChosen;
        if (input)
            s.selectInputPort (value);
        else
            s.selectOutputPort (value);
        if (midiSetup != nullptr)
        {
            const bool open =
                s.portManager != nullptr && (input ? s.portManager->inputOpen : s.portManager->outputOpen) != 0;
            (input ? midiSetup->selectedInput : midiSetup->selectedOutput) = value;
            (input ? midiSetup->inputLamp : midiSetup->outputLamp) = open ? 1 : 0;
            midiSetup->repaint (midiSetup->getLocalBounds().getIntersection ({214, 120, 600, 425}));
        }
        s.requestIdentity();
        s.loadSaveSettings (1);
        break;
    }
    case MIDI_Setup::thirdChosen:
        s.requestIdentity();
        s.loadSaveSettings (1);
        break;
    case MIDI_Setup::receivePressed:
    case MIDI_Setup::transmitPressed:
        closeMidiSetup();
        s.loadSaveSettings (1);
        showTransferDialog (true, code);
        break;
    default:
        break;
    }
}

void MainComp::closeMidiSetup()
{
    midiSetupShown = false;
    state().loadPortsFile (1);
    if (midiSetup == nullptr)
        return;
    midiSetup->setVisible (false);
    // The panel may be on the stack (its own button called us): it goes once the call returns.
    closedPages().close (midiSetup);
}

void MainComp::handleAppBarCommand (int command)
{
    if (isTransferDialogShown())
        return;
    if (midiSetupShown)
    {
        closeMidiSetup();
        return;
    }

    switch (command)
    {
    case 301:
        selectMode (1);
        break;
    case 302:
        selectMode (2);
        break;
    case 816:
        hideEditors();
        showMixer (true);
        break;
    case 817:
        hideEditors();
        showControls (true);
        break;
    case 77:
        showMidiSetup (true);
        break;
    case 967: // KEYS: raises a lowered keyboard panel, lowers a raised one
        showKeyboard (state().keyboardShown == 0);
        break;
    case 888: // ABOUT: an about panel without timer, or the open one closes
        openScreen (102, ! aboutShown, 0, 0, 0);
        break;
    case 128:
        showLibraryWindow (true);
        break;
    case AppBar::moveCommand:
        windowToolClicked (AppBar::moveCommand);
        break;
    case 75:
        showMainMenu();
        break;
    case 127:
        showArrangementMenu();
        break;
    case 969:
    {
        // Toggles the FX chain selector, unless the write dialog is up.
        const bool show = ! isWriteDialogShown();
        hideEditors();
        showFxChainSelector (show, 0, 0, 0);
        break;
    }
    default:
        break;
    }
}

void MainComp::selectMode (int mode)
{
    // Closing every page chooses no mode (the setup editor closing on the way is no EXIT).
    if (closingPages)
        return;
    chosenMode = mode;
    const int value = mode == 1 ? 1 : 2;
    processor->currentMode = value;
    processor->setParameterValue (ParameterTable::modeRow, value);

    lightModeTabs (value);

    auto& s = state();
    if (value == 1)
    {
        const int c = s.keyboardChannel - 1;
        const int program = numberInRow (ParameterTable::stripRow (c, ParameterTable::program));
        hideEditors();
        showProgramSelector (true, c, program);
    }
    else
    {
        const int multi = numberInRow (ParameterTable::currentMultiRow);
        hideEditors();
        showSetupSelector (true, 0, multi);
    }

    if (s.keyboardShown != 0 && keyboardPanel != nullptr)
    {
        keyboardPanel->setAlwaysOnTop (false);
        keyboardPanel->setAlwaysOnTop (true);
    }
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
