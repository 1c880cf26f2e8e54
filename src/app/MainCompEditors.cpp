// The main screen's editors and dialogs: the program editors, the setup editor, the FX editor,
// the parameter information page, the copy pages, the write dialog, the library window, the
// MIDI setup panel, the transfer dialog and the value entry panel.
#include "app/MainComp.h"

void MainComp::showProgramEditor (bool, int) {}
void MainComp::showSetupEditor (bool, int) {}
void MainComp::showFxEditor (bool, int, int, int) {}
void MainComp::showParameterInfo (bool, int) {}
void MainComp::showZoneCopy (bool, int) {}
void MainComp::showLayerCopy (bool, int, int, int) {}
void MainComp::showWriteDialog (bool, int, int, int, int) {}
void MainComp::showLibraryWindow (bool) {}
void MainComp::showMidiSetup (bool) {}
void MainComp::showTransferDialog (bool, int) {}
void MainComp::showValueEntry (juce::Component*) {}

bool MainComp::routeEditorMessage (juce::ChangeBroadcaster*)
{
    return false;
}

void MainComp::closeEditors() {}
void MainComp::parkProgramEditors (bool) {}

bool MainComp::restoreEditorScreen (int)
{
    return false;
}
