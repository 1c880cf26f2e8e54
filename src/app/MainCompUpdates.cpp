// The main screen's side of the state object's queues: the drain on the message thread, the
// mode tabs and the one-shot mode check.
#include "app/AppBar.h"
#include "app/MainComp.h"
#include "editors/program/B3drawers.h"
#include "editors/program/ProgramQB8Edit.h"
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "link/ParameterChangeWord.h"
#include "link/QuessaAudioProcessor.h"
#include "performance/kontrols.h"
#include "widgets/MIDI_Setup.h"

#include <cmath>

namespace
{
// Status bytes of the MidiStatusWord (bits 24-31): channel messages above 0x8F.
constexpr int noteOnStatus = 0x90;
constexpr int controllerStatus = 0xB0;
constexpr int pitchBendStatus = 0xE0;
constexpr int lastStatusCode = 0x8F;
constexpr int instrumentAnsweredCode = 3;
constexpr int identityRequestSentCode = 4;
constexpr int modeAppliedCode = 11;
constexpr int modWheelController = 1;

const char* const offlineText = "OFF-LINE";
const char* const onlineSuffix = ": ON-LINE";
} // namespace

void MainComp::stateChanged()
{
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    // Both queues are taken as one step under the state object's queue guard; words appended
    // afterwards wait for the next update. The guard is not held while the words are applied.
    const auto words = state().takeQueuedWords();

    for (const auto word : words.statusWords)
        applyStatusWord (word);

    for (const auto word : words.parameterChanges)
        if (ParameterChangeWord::kind (word) == (int)ParameterChangeWord::changedRowKind)
            applyParameterChange (ParameterChangeWord::row (word), parameterWordValue (word));
}

int MainComp::parameterWordValue (juce::uint64 word) noexcept
{
    const auto raw = (int)(word & 0xffffu);
    return raw > 32769 ? raw - 65536 : raw;
}

void MainComp::applyStatusWord (juce::uint32 word)
{
    const auto status = (int)(word >> 24);
    const auto channel = (int)((word >> 16) & 0xf);

    if (status > lastStatusCode)
    {
        switch (status)
        {
        case pitchBendStatus:
        {
            // The keyboard panel's pitch wheel takes the value on the keyboard channel; the
            // CONTROLS page, when shown, records it for the channel.
            keyboardWheelsTake (true, channel, (int)((word >> 7) & 0x7f));
            break;
        }
        case controllerStatus:
            if (((word >> 8) & 0x7f) == modWheelController)
            {
                // The keyboard panel's mod wheel on the keyboard channel and the CONTROLS
                // page take bits 0-6.
                keyboardWheelsTake (false, channel, (int)(word & 0x7f));
            }
            break;
        case noteOnStatus:
            // The mixer's meter of the channel takes the velocity, while the mixer is shown.
            showNoteOnMeter (channel, (int)(word & 0x7f));
            break;
        default:
            break;
        }
        return;
    }

    switch (status)
    {
    case instrumentAnsweredCode:
        instrumentAnswered();
        break;
    case identityRequestSentCode:
        showFooterStatus (offlineText);
        if (midiSetup != nullptr && midiSetupShown)
        {
            midiSetup->statusLine->text = offlineText;
            midiSetup->statusLine->repaint();
        }
        break;
    case modeAppliedCode:
        updateModeButtons();
        break;
    default:
        break;
    }
}

void MainComp::instrumentAnswered()
{
    auto& s = state();
    const auto text = s.getInstrumentName() + onlineSuffix;
    showFooterStatus (text);

    if (midiSetup == nullptr || ! midiSetupShown)
        return;

    if (s.scanActive != 0 && s.portManager != nullptr)
    {
        // The start-up port search found the instrument: the panel shows the ports it opened.
        auto& ports = *s.portManager;
        ports.refreshDeviceList (true);
        ports.refreshDeviceList (false);
        const juce::ScopedLock sl (ports.lock);
        midiSetup->updatePortLists (ports.inputNames, ports.outputNames);
        midiSetup->selectedInput = ports.inputIndex + 1;
        midiSetup->selectedOutput = ports.outputIndex + 1;
        midiSetup->inputLamp = ports.inputOpen;
        midiSetup->outputLamp = ports.outputOpen;
        midiSetup->repaint();
    }

    midiSetup->statusLine->text = text;
    midiSetup->statusLine->repaint();
}

void MainComp::applyParameterChange (int row, int value)
{
    const auto& table = state().parameterTable;
    switch (table.parameterClass (row))
    {
    case ParameterTable::controllerClass:
        // The program strip, the organ editor's drawbars and the CONTROLS page show the
        // controller value, each while shown.
        stripTakesRow (row, value);
        if (organEditor != nullptr && organEditorShown && organEditor->isOpen)
            organEditor->drawbars->parameterChanged (row, value);
        if (controlsPage != nullptr && controlsShown)
            controlsPage->showControlValue (row, value);
        break;
    case ParameterTable::stripClass:
        if (mixerShown)
            refreshMixerRow (row, value);
        // Then the program selector of the row's channel (program rows of send kind 2) and the
        // program strip, each while shown.
        programSelectorTakesRow (row, value);
        stripTakesRow (row, value);
        break;
    default:
        if (row == ParameterTable::modeRow)
            armModeCheck();
        break;
    }
    juce::ignoreUnused (value);
}

void MainComp::updateModeButtons()
{
    const auto mode = state().parameterTable.value (ParameterTable::modeRow);
    if (mode == 1 || mode == 2)
        lightModeTabs (mode);

    // The CONTROLS page, when shown, refreshes every channel, and the mixer's program rows
    // follow the channels' program rows even while it is hidden.
    if (controlsPage != nullptr && controlsShown)
        controlsPage->refreshAllChannels();
    refreshMixerProgramRows();
}

void MainComp::lightModeTabs (int mode)
{
    if (topBar == nullptr)
        return;
    const auto light = [] (QelBut* tab, bool lit)
    {
        if (tab != nullptr && tab->lit != lit)
        {
            tab->lit = lit;
            tab->repaint();
        }
    };
    light (topBar->tab (AppBar::programTabIndex), mode == 1);
    light (topBar->tab (AppBar::multiTabIndex), mode == 2);
}

void MainComp::armModeCheck()
{
    pendingModeRow = ParameterTable::modeRow;
    modeCheckDueMs = juce::Time::getMillisecondCounterHiRes() + modeCheckDelayMs;
    startTimer (modeCheckDelayMs); // restarts a running check
}

void MainComp::timerCallback()
{
    stopTimer();
    if (pendingModeRow != ParameterTable::modeRow)
        return;

    // The framework's timer may call back early after a restart (it counts time that passed
    // before the restart); the check keeps its own due time and waits out the rest.
    const auto remainingMs = modeCheckDueMs - juce::Time::getMillisecondCounterHiRes();
    if (remainingMs > 0.0)
    {
        startTimer (juce::jmax (1, (int)std::ceil (remainingMs)));
        return;
    }

    pendingModeRow = 0;
    const auto mode = state().parameterTable.value (ParameterTable::modeRow);
    if (mode != chosenMode)
        instrumentChangedMode();
}

void MainComp::instrumentChangedMode()
{
    hideEditors();
    showMixer (true);
}
