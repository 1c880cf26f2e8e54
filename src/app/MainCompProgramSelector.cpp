// The main screen's program selector: made on first use, laid out while shown, and the words
// of its list applied to the channel.
#include "app/MainComp.h"
#include "link/MidiCntrState.h"
#include "link/QuessaAudioProcessor.h"
#include "link/ScreenCodes.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "selectors/FavoriteCont.h"
#include "selectors/iPrgSelClass.h"

void MainComp::showProgramSelector (bool show, int channel, int program)
{
    // Built on the first call, even one that hides. The listener is added once, at creation.
    if (programSelector == nullptr)
    {
        programSelector = std::make_unique<iPrgSelClass> (&state());
        addChildComponent (*programSelector);
        programSelector->addListener (this);
    }

    if (show)
    {
        // In program mode the mixer's program band stays above the selector.
        if (processor->currentMode == 1 && mixer != nullptr)
        {
            mixerShown = true;
            // A band, so parkMixer will not save these bounds over the mixer's full-page bounds.
            mixerBand = true;
            mixer->setPageBounds (0, MainScreenLayout::topBarHeight, getWidth(), mixerBandHeight);
            mixer->setVisible (true);
            storeScreenCode (state(), ChMixerComp::screenCode);
        }
        programSelectorShown = true;
        // Opened across the full width, down to the bottom of the page area.
        programSelector->open (channel, program, getWidth(), pageBottom());
    }
    else
    {
        programSelectorShown = false;
        programSelector->close();
    }

    // The program strip follows the selector: shown again on its channel, closed with it.
    if (stripShownForSelector())
        showProgramStrip (show, channel, program);

    // A raised keyboard panel is kept in front of the selector.
    if (state().keyboardShown != 0 && keyboardPanel != nullptr)
        keyboardPanel->toFront (false);
}

void MainComp::layoutProgramSelector (const MainScreenLayout& layout)
{
    // Runs on each layout pass, but only while the selector's flag is set.
    if (programSelector == nullptr || ! programSelectorShown)
        return;
    auto& selector = *programSelector;
    selector.shown = true;
    // Resetting the always-on-top flag and setting it again raises the selector among the other
    // always-on-top children.
    selector.setAlwaysOnTop (false);
    selector.setAlwaysOnTop (true);
    auto& s = state();
    // The screen code is stored again on every layout.
    storeScreenCode (s, iPrgSelClass::screenCode);
    selector.setBounds (layout.selectorArea);
    selector.setVisible (selector.shown);
    selector.repaint();
}

void MainComp::releaseProgramSelector()
{
    // The listener is removed before the selector is destroyed.
    if (programSelector != nullptr)
        programSelector->removeListener (this);
    programSelector = nullptr;
    programSelectorShown = false;
}

void MainComp::programSelectorEvent (ControlEvent word)
{
    auto& s = state();
    switch (word.kind)
    {
    // Kinds 7 and 14 in the selector's own group apply a program, and only kind 7 also sends it.
    // Kind 14 in other groups updates the mixer row, but only while the mixer is shown.
    case 7:
    case 14:
        if (word.group == iPrgSelClass::eventGroup)
            applyChannelProgram (word.channel, word.value, word.kind == 7);
        else if (word.kind == 14 && mixerShown)
            refreshMixerRow (ParameterTable::stripRow (word.channel, word.controlId), word.value);
        break;
    case 13:
        hideEditors();
        showProgramSelector (false, word.channel, word.value);
        break;
    case iPrgSelClass::editKind:
        hideEditors();
        showProgramEditor (true, word.channel);
        break;
    case iPrgSelClass::infoKind:
        showParameterInfo (true, word.channel);
        break;
    case iPrgSelClass::reassignKind:
        if (programSelector != nullptr && programSelector->favourites != nullptr)
            showValueEntry (&programSelector->favourites->assignControl);
        break;
    case iPrgSelClass::favouriteMultiKind:
        selectMode (2);
        openMultiFavourite (word.value);
        break;
    case iPrgSelClass::stripKind:
    {
        // Uses the keyboard channel, not the word's channel, and that channel's current program.
        const int c = s.keyboardChannel - 1;
        showProgramStrip (true, c, s.parameterTable.value (ParameterTable::stripRow (c, ParameterTable::program)));
        break;
    }
    default:
        break;
    }
}

// The state is updated, then the program is optionally sent and always posted. Only after that are
// the selector and the strip told, so they show the stored program.
void MainComp::applyChannelProgram (int channel, int program, bool send)
{
    auto& s = state();
    const int row = ParameterTable::stripRow (channel, ParameterTable::program);
    s.setChannelProgram (program, s.parameterTable.channel (row));
    if (send)
        s.sendParameter (row, program);
    s.postParameterChange (row, program);

    if (programSelector != nullptr && programSelectorShown)
        programSelector->programChanged (channel, program);
    stripTakesProgram (channel, program);
}

void MainComp::programSelectorTakesRow (int row, int value)
{
    if (programSelector == nullptr || ! programSelectorShown)
        return;
    const auto& table = state().parameterTable;
    // Only rows on the selector's channel whose send kind is a program select move it.
    if (table.channel (row) == programSelector->channel && table.sendKind (row) == ParameterTable::programSelect)
        programSelector->programChanged (programSelector->channel, value);
}
