// Stand-ins for the screen switching that joins from its own branch; removed at that merge.
#include "app/MainComp.h"
#include "link/MidiPortManager.h"
#include "selectors/iPrgSelClass.h"

// Each page is closed only if its shown flag is set. The program selector closes only when both
// its flag and its own shown field agree. The flag is cleared either way, so it never stays set
// for a selector that was never made.
void MainComp::hideEditors()
{
    if (controlsShown)
        showControls (false);
    if (mixerShown)
        showMixer (false);
    closeEditors();
    if (programSelectorShown && programSelector != nullptr && programSelector->shown)
        showProgramSelector (false, 0, 0);
    programSelectorShown = false;
}

void MainComp::restoreScreen (int screenCode)
{
    restoreEditorScreen (screenCode);
}

void MainComp::openScreen (int code, bool show, int, int, int)
{
    juce::ignoreUnused (code, show);
    hideEditors();
}

void MainComp::showFxChainSelector (bool, int, int, int)
{
}
void MainComp::openFxChainSelectorFromEditor (int, int, int)
{
}
void MainComp::selectWrittenMulti (int)
{
}

// The list is cleared first, so repeated refreshes never duplicate names; it is then rebuilt from
// the system input ports in listing order.
void MainComp::refreshMidiInputList (MidiPortManager& ports)
{
    ports.inputNames.clear();
    for (const auto& d : ports.listSystemPorts (true))
        ports.inputNames.add (d.name);
}

// Rebuilt from scratch like the input list, from the system output ports.
void MainComp::refreshMidiOutputList (MidiPortManager& ports)
{
    ports.outputNames.clear();
    for (const auto& d : ports.listSystemPorts (false))
        ports.outputNames.add (d.name);
}
