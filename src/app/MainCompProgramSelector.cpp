// The main screen's program selector: made on first use, laid out while shown, and the words
// of its list applied to the channel.
#include "app/MainComp.h"
#include "link/MidiCntrState.h"
#include "link/QuessaAudioProcessor.h"
#include "performance/KeyBrd.h"
#include "selectors/iPrgSelClass.h"

void MainComp::showProgramSelector (bool show, int channel, int program)
{
    if (programSelector == nullptr)
    {
        programSelector = std::make_unique<iPrgSelClass> (&state());
        addChildComponent (*programSelector);
        programSelector->addListener (this);
    }

    if (show)
    {
        // In program mode the mixer's band above the selector joins here with the mixer.
        programSelectorShown = true;
        programSelector->open (channel, program, getWidth(), getHeight());
    }
    else
    {
        programSelectorShown = false;
        programSelector->close();
    }

    if (state().keyboardShown != 0 && keyboardPanel != nullptr)
        keyboardPanel->toFront (false);
}

void MainComp::layoutProgramSelector (const MainScreenLayout& layout)
{
    if (programSelector == nullptr || ! programSelectorShown)
        return;
    auto& selector = *programSelector;
    selector.shown = true;
    selector.setAlwaysOnTop (false);
    selector.setAlwaysOnTop (true);
    auto& s = state();
    s.previousScreenCode = s.screenCode;
    s.screenCode = iPrgSelClass::screenCode;
    selector.setBounds (layout.selectorArea);
    selector.setVisible (selector.shown);
    selector.repaint();
}

void MainComp::releaseProgramSelector()
{
    if (programSelector != nullptr)
        programSelector->removeListener (this);
    programSelector = nullptr;
    programSelectorShown = false;
}

void MainComp::programSelectorEvent (ControlEvent word)
{
    // The other words of the selector (editor, information, strip, favourites) are routed
    // with the pages they open.
    if (word.group != iPrgSelClass::eventGroup)
        return;
    if (word.kind == 7)
        applyChannelProgram (word.channel, word.value, true);
    else if (word.kind == 14)
        applyChannelProgram (word.channel, word.value, false);
}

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
}

void MainComp::programSelectorTakesRow (int row, int value)
{
    if (programSelector == nullptr || ! programSelectorShown)
        return;
    const auto& table = state().parameterTable;
    if (table.channel (row) == programSelector->channel && table.sendKind (row) == ParameterTable::programSelect)
        programSelector->programChanged (programSelector->channel, value);
}
