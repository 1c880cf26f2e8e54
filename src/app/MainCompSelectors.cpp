// The main screen's program strip, setup selector and FX chain selector: their openers, the
// setup selector's words, applying a multi and the FX chain choices.
#include "app/MainComp.h"
#include "link/MidiCntrState.h"
#include "link/QuessaAudioProcessor.h"
#include "performance/ChMixerComp.h"

void MainComp::showProgramStrip (bool, int, int)
{
}
bool MainComp::stripShownForSelector() const
{
    return false;
}
void MainComp::stripTakesProgram (int, int)
{
}
void MainComp::showSetupSelector (bool, int, int)
{
}
void MainComp::showFxChainSelector (bool, int, int, int)
{
}
void MainComp::openFxChainSelectorFromEditor (int, int, int)
{
}
void MainComp::openMultiFavourite (int)
{
}
void MainComp::openProgramFavourite (int)
{
}
void MainComp::layoutSetupAndFxChainSelectors (const MainScreenLayout&, bool)
{
}
void MainComp::releaseSelectors()
{
}
void MainComp::setupSelectorEvent (ControlEvent)
{
}
void MainComp::applyMulti (int, bool)
{
}
void MainComp::applyFxChainSelection (const juce::Array<ControlEventQueue::Word>&)
{
}
void MainComp::restoreSetupSelector()
{
}
bool MainComp::routeSelectorMessage (juce::ChangeBroadcaster*)
{
    return false;
}
