// The main screen's editors and dialogs: the program editors, the setup editor, the FX editor,
// the parameter information page, the copy pages, the write dialog, the library window, the
// MIDI setup panel, the transfer dialog and the value entry panel.
//
// Pages that stay once made (the editors, the parameter information page, the value entry
// panel) are parked off screen when they close; the others are deleted when they close, through
// the deferred delete, since the message that closes them may come from their own callbacks.
#include "app/DataFolderNotice.h"
#include "app/MainComp.h"
#include "editors/program/B3drawers.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/Prg_Copy.h"
#include "editors/program/ProgComm_FXCont.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramQB8Edit.h"
#include "editors/program/VinfoPclass.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Stp_Copy.h"
#include "librarian/Lib_Manager_Comp.h"
#include "librarian/Lib_Manager_Win.h"
#include "librarian/RecTrn.h"
#include "librarian/WriteSnd.h"
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "link/ParameterTable.h"
#include "link/QuessaAudioProcessor.h"
#include "model/ObjProgramEditClass.h"
#include "model/ProgramImage.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "widgets/LCD_Comp.h"
#include "widgets/MIDI_Setup.h"
#include "widgets/QelCont.h"
#include "widgets/TavCont.h"
#include "widgets/i_Control.h"

namespace
{
/** Park positions of the pages that stay once made. */
constexpr int editorParkX = -4000, setupEditorParkX = -4150, parkY = -3000, parkedSize = 50;

constexpr int multiMode = 2;
/** The organ editor's display: its layout, size and place. */
constexpr int organLcdLayout = -1, organLcdWidth = 212, organLcdHeight = 104;
constexpr int organLcdX = 40, organLcdY = 2;
/** The FX chain cells of the program editors: the control ids of slots 0 (insert), 3 and 6. */
constexpr int fxChainCellIds[] = {84, 96, 108};

/** Brings a page in front of its always-on-top siblings. */
void bringToFront (juce::Component& page)
{
    page.setAlwaysOnTop (false);
    page.setAlwaysOnTop (true);
}

void park (juce::Component& page, int x)
{
    page.setVisible (false);
    page.setBounds (x, parkY, parkedSize, parkedSize);
}

/** The FX slot (0, 3, 6) of a program editor's FX chain cell; -1 for any other cell. */
int fxChainSlotOf (const TavCont& cell)
{
    for (int i = 0; i < 3; ++i)
        if (cell.controlId == fxChainCellIds[i])
            return 3 * i;
    return -1;
}
} // namespace

//==============================================================================
// The program editors.

bool MainComp::isOrganProgram (int channel) const
{
    const auto* program = state().objectStore.channelPrograms[channel];
    if (program == nullptr)
        return false;
    const juce::ScopedLock sl (program->getStoreLock());
    return ProgramImage (ImageBytes (program->image)).isOrgan();
}

void MainComp::buildOrganEditor()
{
    organEditor = std::make_unique<ProgramQB8Edit> (processor);
    auto& editor = *organEditor;
    editor.setOpaque (true);

    // EXIT keeps its pressed look; INFO, ARP and WRITE show none.
    for (auto* b : {editor.exitButton.get(), editor.infoButton.get(), editor.arpButton.get(), editor.writeButton.get()})
    {
        b->textColour = juce::Colour (0xffffffff);
        b->showMarker = false;
        if (b != editor.exitButton.get())
            b->noPressLook = true;
    }

    editor.drawbars->setOpaque (true);
    editor.drawbars->channel = 0;
    editor.drawbars->bindToChannel (0);

    auto& lcd = *editor.lcd;
    lcd.setContent (0, 0, 0, "Nam", {}, {}, {});
    lcd.setBounds (organLcdX, organLcdY, lcd.getWidth(), lcd.getHeight());
    lcd.repaint();
    lcd.setVisible (true);
    juce::ignoreUnused (organLcdLayout, organLcdWidth, organLcdHeight);

    addChildComponent (editor);
    editor.addChangeListener (this);
}

void MainComp::showProgramEditor (bool show, int channel)
{
    if (! show)
    {
        // Each flag is cleared before the pages close: closing the organ editor closes a shown
        // layered editor through this same operation, so the second step finds it closed.
        if (organEditorShown && organEditor != nullptr)
            hideProgramEditor (*organEditor, organEditorShown);
        if (layeredEditorShown && layeredEditor != nullptr)
            hideProgramEditor (*layeredEditor, layeredEditorShown);
        return;
    }

    const bool organ = isOrganProgram (channel);
    if (organ)
    {
        organEditorShown = true;
        if (organEditor == nullptr)
            buildOrganEditor();
    }
    else
    {
        layeredEditorShown = true;
        if (layeredEditor == nullptr)
        {
            layeredEditor = std::make_unique<ProgramEdit> (processor);
            addChildComponent (*layeredEditor);
            layeredEditor->addChangeListener (this);
        }
    }

    // The program selector gives way; the main screen still counts it as shown.
    if (programSelector != nullptr)
        programSelector->close();

    const auto area = MainScreenLayout::forSize (getWidth(), getHeight()).editorArea;
    const juce::Array<int> bounds{area.getX(), area.getY(), area.getWidth(), area.getHeight()};
    if (organ)
        organEditor->openForChannel (channel, bounds);
    else
        layeredEditor->openForChannel (channel, bounds);
}

void MainComp::hideProgramEditor (juce::Component& editor, bool& shownFlag)
{
    if (auto* layered = dynamic_cast<ProgramEdit*> (&editor))
    {
        layered->savedBounds = layered->getBounds();
        layered->close();
        layered->button (ProgramEdit::exitButton).setVisible (true);
    }
    else if (auto* organ = dynamic_cast<ProgramQB8Edit*> (&editor))
    {
        organ->close();
    }
    park (editor, editorParkX);
    shownFlag = false;

    // Closed on the way to another screen (every page closing), the editor leaves the screen
    // to that one: no program selector, no mixer band.
    if (closingPages)
        return;
    hideEditors();

    const int c = state().keyboardChannel - 1;
    showProgramSelector (true, c, numberInRow (ParameterTable::stripRow (c, ParameterTable::program)));
}

void MainComp::parkProgramEditors (bool clearFlags)
{
    if (organEditor != nullptr && organEditorShown)
    {
        organEditor->close();
        if (clearFlags)
            organEditorShown = false;
    }
    if (layeredEditor != nullptr && layeredEditorShown)
    {
        layeredEditor->savedBounds = layeredEditor->getBounds();
        layeredEditor->close();
        if (clearFlags)
            layeredEditorShown = false;
    }
}

void MainComp::editorsTakeFxChain (int channel)
{
    if (layeredEditor != nullptr && layeredEditorShown)
        layeredEditor->fxPage->loadChannel (channel);
    if (organEditor != nullptr && organEditorShown)
        organEditor->fxPage->loadChannel (channel);
}

void MainComp::drainProgramEditorQueue (bool organ)
{
    auto& queue = organ ? organEditor->events : layeredEditor->events;
    TavCont* cell = organ ? organEditor->listCell : layeredEditor->listCell.getComponent();
    const auto words = queue.drain();
    for (auto w : words)
    {
        const auto word = ControlEvent::unpack (w);
        switch (word.kind)
        {
        case 13:
            showProgramEditor (false, 0);
            break;
        case 16:
            showParameterInfo (true, word.channel);
            break;
        case 19:
            if (cell == nullptr)
                break;
            if (const int slot = fxChainSlotOf (*cell); slot >= 0)
            {
                // The FX chain selector takes the cell's choice; the rest of the queue is dropped.
                if (organ)
                    showFxChainSelector (true, slot, cell->channel, cell->value);
                else
                    openFxChainSelectorFromEditor (slot, cell->channel, cell->value);
                return;
            }
            showValueEntry (cell);
            break;
        case 20:
        case 21:
            showWriteDialog (true, word.group, word.channel, word.value, word.kind);
            break;
        case 22:
            showLayerCopy (true, word.channel, word.controlId, 0);
            break;
        case 23:
            showLayerCopy (true, word.channel, word.controlId, 1);
            break;
        default:
            break;
        }
    }
}

//==============================================================================
// The setup editor and the zone copy page.

void MainComp::showSetupEditor (bool show, int multi)
{
    setupEditorShown = show;
    if (setupEditor == nullptr)
    {
        setupEditor = std::make_unique<SetupEdit> (&state());
        addChildComponent (*setupEditor);
        setupEditor->addChangeListener (this);
    }

    if (show)
    {
        bringToFront (*setupEditor);
        const auto area = MainScreenLayout::forSize (getWidth(), getHeight()).editorArea;
        setupEditor->showAt (multi, area.getX(), area.getY(), area.getWidth(), area.getHeight());
        return;
    }

    setupEditor->closePage();
    setupEditor->savedBounds = setupEditor->getBounds();
    setupEditor->shown = false;
    park (*setupEditor, setupEditorParkX);

    // The editor's own EXIT brings the setup selector back in multi mode. Closed on the way to
    // another screen (every page closing), it leaves the screen and the mode to that screen.
    if (closingPages)
        return;
    restoreSetupSelector();
    processor->currentMode = multiMode;
    processor->setParameterValue (ParameterTable::modeRow, multiMode);
}

void MainComp::showZoneCopy (bool show, int zone)
{
    if (! show)
    {
        zoneCopyShown = false;
        if (zoneCopy != nullptr)
            zoneCopy->removeChangeListener (this);
        pagesToDelete.close (zoneCopy);
        if (setupEditor != nullptr)
        {
            const auto area = MainScreenLayout::forSize (getWidth(), getHeight()).editorArea;
            setupEditor->showAt (0, area.getX(), area.getY(), area.getWidth(), area.getHeight());
        }
        return;
    }

    zoneCopyShown = true;
    if (zoneCopy == nullptr)
    {
        zoneCopy = std::make_unique<Stp_Copy> (&state(), zone);
        addChildComponent (*zoneCopy);
        zoneCopy->addChangeListener (this);
    }

    // The setup editor gives way; the main screen still counts it as shown.
    if (setupEditor != nullptr)
    {
        setupEditor->closePage();
        setupEditor->savedBounds = setupEditor->getBounds();
        setupEditor->shown = false;
        park (*setupEditor, setupEditorParkX);
    }

    zoneCopy->open (getWidth(), getHeight());
    bringToFront (*zoneCopy);
    zoneCopy->setVisible (true);
    zoneCopy->repaint();
}

//==============================================================================
// The layer copy page.

void MainComp::showLayerCopy (bool show, int channel, int layer, int mode)
{
    if (! show)
    {
        layerCopyShown = false;
        if (layerCopy != nullptr)
            layerCopy->removeChangeListener (this);
        pagesToDelete.close (layerCopy);
        if (layeredEditor != nullptr)
        {
            const auto area = MainScreenLayout::forSize (getWidth(), getHeight()).editorArea;
            layeredEditor->openForChannel (layeredEditor->channel,
                                           {area.getX(), area.getY(), area.getWidth(), area.getHeight()});
        }
        return;
    }

    layerCopyShown = true;
    if (layerCopy == nullptr)
    {
        layerCopy = std::make_unique<Prg_Copy> (&state(), channel, layer);
        layerCopy->mode = mode;
        addChildComponent (*layerCopy);
        layerCopy->addChangeListener (this);
    }

    // The layered editor gives way; the main screen still counts it as shown.
    if (layeredEditor != nullptr)
    {
        layeredEditor->savedBounds = layeredEditor->getBounds();
        layeredEditor->close();
        layeredEditor->button (ProgramEdit::exitButton).setVisible (true);
    }

    layerCopy->open (getWidth(), getHeight());
    layerCopy->repaint();
}

//==============================================================================
// The FX edit frame and the parameter information page.

void MainComp::showFxEditor (bool show, int slot, int channel, int chain)
{
    if (show)
    {
        if (fxEditor == nullptr)
        {
            fxEditor = std::make_unique<FxEditClass> (&state());
            fxEditor->setOpaque (true);
            addChildComponent (*fxEditor);
            fxEditor->addChangeListener (this);
            fxEditor->open (channel, slot, chain, getWidth(), getHeight());
        }
    }
    else if (fxEditorShown && fxEditor != nullptr)
    {
        fxEditor->close();
        fxEditor->removeChangeListener (this);
        pagesToDelete.close (fxEditor);
        fxEditorShown = false;
        restoreScreen (state().previousScreenCode);
    }
    fxEditorShown = show;
}

void MainComp::showParameterInfo (bool show, int channel)
{
    parameterInfoShown = show;
    if (parameterInfo == nullptr)
    {
        parameterInfo = std::make_unique<VinfoPclass> (&state());
        parameterInfo->setOpaque (true);
        addChildComponent (*parameterInfo);
        parameterInfo->addChangeListener (this);
    }

    if (show)
        parameterInfo->open (channel, getWidth(), getHeight());
    else
        parameterInfo->close();
}

//==============================================================================
// The write dialog and the library window.

void MainComp::showWriteDialog (bool show, int kind, int channel, int number, int mode)
{
    if (! show)
    {
        writeDialogShown = false;
        if (writeDialog == nullptr)
            return;
        const int k = writeDialog->kind;
        writeDialog->removeChangeListener (this);
        pagesToDelete.close (writeDialog);
        writeDialogClosed (k, number);
        return;
    }

    writeDialogShown = true;
    if (writeDialog == nullptr)
    {
        // The dialog works on the channel it is opened for, whatever the keyboard channel is.
        writeDialog = std::make_unique<WriteSnd> (state(), kind, channel, number, mode, getWidth(), getHeight());
        addChildComponent (*writeDialog);
        writeDialog->addChangeListener (this);
    }
    else
    {
        writeDialog->reopen (mode, getWidth(), getHeight());
    }
    writeDialog->setVisible (true);
    bringToFront (*writeDialog);
}

void MainComp::writeDialogClosed (int kind, int number)
{
    if (kind == WriteSnd::multiKind)
    {
        if (setupEditor != nullptr)
            showSetupEditor (false, 0);
        processor->currentMode = multiMode;
        processor->setParameterValue (ParameterTable::modeRow, multiMode);
        selectWrittenMulti (number);
        return;
    }

    if (organEditor != nullptr)
        showProgramEditor (false, 0);
    if (layeredEditor != nullptr)
        showProgramEditor (false, 0);
    if (programSelector != nullptr)
    {
        // The selector lists the user bank with the written program chosen, which applies it.
        auto* user = programSelector->bankButtons[1];
        programSelector->buttonClicked (user, user->buttonId);
        programSelector->list.selectById (number, true);
        programSelector->buttonClicked (user, user->buttonId);
    }
}

void MainComp::showLibraryWindow (bool show)
{
    if (! show)
    {
        if (libraryWindow == nullptr)
            return;
        // A notice shown over the window moves back over the screen.
        if (dataFolderNotice != nullptr)
            dataFolderNotice->setHost (nullptr);
        libraryWindow = nullptr;
        // The screen paints again where the window lay at once, without waiting for the
        // system's word that it is uncovered (which may come only with the next mouse move).
        repaint();
        return;
    }

    if (libraryWindow != nullptr)
    {
        libraryWindow->toFront (true);
        libraryWindow->setVisible (false);
        libraryWindow->setVisible (true);
        return;
    }

    const auto main = hostWindow != nullptr ? hostWindow->getBounds() : getScreenBounds();
    libraryWindow = Lib_Manager_Win::open (*processor, main, this, libraryWindowOnDesktop);
    libraryWindow->setVisible (true);
    // The window covers the screen: what its files gave (the library's, when it could not be
    // read) and any notice shown or to come are told over it while it is open.
    if (dataFolderNotice != nullptr)
    {
        dataFolderNotice->setHost (libraryWindow->getManager());
        dataFolderNotice->showPending();
    }
}

//==============================================================================
// The MIDI setup panel, the transfer dialog and the value entry panel.

void MainComp::showMidiSetup (bool show)
{
    if (! show)
    {
        closeMidiSetup();
        return;
    }
    midiSetupShown = true;
    auto& s = state();

    // A new panel each time: the callers open it only while none is open.
    if (midiSetup != nullptr)
    {
        midiSetup->removeListener (this);
        pagesToDelete.close (midiSetup);
    }
    midiSetup = std::make_unique<MIDI_Setup>();
    // OK and RECEIVE DATA show; POLL and TRANSMIT DATA are there but hidden.
    midiSetup->pollButton->setVisible (false);
    midiSetup->transmitButton->setVisible (false);
    addChildComponent (*midiSetup);
    midiSetup->addListener (this);

    if (auto* ports = s.portManager)
    {
        refreshMidiInputList (*ports);
        refreshMidiOutputList (*ports);
        midiSetup->updatePortLists (ports->inputNames, ports->outputNames);
        midiSetup->selectedInput = ports->inputIndex + 1;
        midiSetup->selectedOutput = ports->outputIndex + 1;
        midiSetup->thirdSelection = ports->thirdIndex + 1;
        midiSetup->inputLamp = ports->inputOpen;
        midiSetup->outputLamp = ports->outputOpen;
    }

    bringToFront (*midiSetup);
    midiSetup->setBounds (0, MainScreenLayout::topBarHeight, getWidth(), getHeight());
    midiSetup->setVisible (true);
    s.requestIdentity();
}

void MainComp::showTransferDialog (bool show, int mode)
{
    if (show && ! transferDialogShown)
    {
        transferDialog = std::make_unique<RecTrn> (state(), mode, getWidth(), getHeight());
        addChildComponent (*transferDialog);
        transferDialog->addChangeListener (this);
        bringToFront (*transferDialog);
        transferDialog->mode = mode;
        transferDialog->setBounds (0, MainScreenLayout::topBarHeight, getWidth(), getHeight());
        transferDialog->setVisible (true);
    }
    else if (! show && transferDialogShown)
    {
        if (transferDialog != nullptr)
            transferDialog->removeChangeListener (this);
        pagesToDelete.close (transferDialog);
    }
    transferDialogShown = show;
}

void MainComp::showValueEntry (juce::Component* control)
{
    auto* cell = dynamic_cast<TavCont*> (control);
    if (valueEntry == nullptr)
    {
        valueEntry = std::make_unique<i_Control> (&state());
        addChildComponent (*valueEntry);
    }

    valueEntryShown = true;
    valueEntry->setBounds (getLocalBounds());
    bringToFront (*valueEntry);
    valueEntry->openFor (cell);
}

//==============================================================================
// Routing, closing and restoring.

bool MainComp::routeEditorMessage (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return false;

    if (transferDialog != nullptr && source == transferDialog.get())
    {
        if (transferDialogShown && transferDialog->resultCode == RecTrn::exitCode)
            showTransferDialog (false, 0);
        return true;
    }
    if (setupEditor != nullptr && source == setupEditor.get())
    {
        if (setupEditorShown)
            drainSetupEditorEvents();
        return true;
    }
    if (layeredEditor != nullptr && source == layeredEditor.get())
    {
        if (layeredEditorShown)
            drainProgramEditorEvents();
        return true;
    }
    if (organEditor != nullptr && source == organEditor.get())
    {
        if (organEditorShown)
            drainQb8EditorEvents();
        return true;
    }
    if (zoneCopy != nullptr && source == zoneCopy.get())
    {
        if (zoneCopyShown)
            showZoneCopy (false, 0);
        return true;
    }
    if (layerCopy != nullptr && source == layerCopy.get())
    {
        if (layerCopyShown)
            showLayerCopy (false, 0, 0, 0);
        return true;
    }
    if (writeDialog != nullptr && source == writeDialog.get())
    {
        if (writeDialogShown)
            drainWriteDialogEvents();
        return true;
    }
    if (parameterInfo != nullptr && source == parameterInfo.get())
    {
        if (parameterInfoShown)
            drainParameterInfoEvents();
        return true;
    }
    if (fxEditor != nullptr && source == fxEditor.get())
    {
        if (fxEditorShown)
            handleFxEditorEvents();
        return true;
    }
    if (libraryWindow != nullptr)
        if (auto* manager = libraryWindow->getManager(); manager != nullptr && source == manager)
        {
            if (manager->resultCode == Lib_Manager_Comp::closeRequestCode)
                showLibraryWindow (false);
            return true;
        }
    return false;
}

void MainComp::drainSetupEditorEvents()
{
    const auto words = setupEditor->events.drain();
    for (auto w : words)
    {
        const auto word = ControlEvent::unpack (w);
        switch (word.kind)
        {
        case 13:
            showSetupEditor (false, 0);
            break;
        case 19:
            if (setupEditor != nullptr && setupEditor->valueListCell != nullptr)
                showValueEntry (setupEditor->valueListCell);
            break;
        case 20:
        case 21:
            showWriteDialog (true, word.group, 0, word.value, word.kind);
            break;
        case 22:
            showZoneCopy (true, word.channel);
            break;
        default:
            break;
        }
    }
}

void MainComp::drainProgramEditorEvents()
{
    drainProgramEditorQueue (false);
}

void MainComp::drainQb8EditorEvents()
{
    drainProgramEditorQueue (true);
}

void MainComp::drainWriteDialogEvents()
{
    for (auto w : writeDialog->events)
    {
        const auto word = ControlEvent::unpack (w);
        if (word.kind == WriteSnd::finishedKind)
        {
            writeDialog->events.clear();
            showWriteDialog (false, word.group, 0, word.value, 0);
            return;
        }
        if (word.kind == WriteSnd::cancelledKind)
        {
            writeDialog->events.clear();
            writeDialogShown = false;
            writeDialog->removeChangeListener (this);
            pagesToDelete.close (writeDialog);
            return;
        }
    }
    writeDialog->events.clear();
}

void MainComp::drainParameterInfoEvents()
{
    const auto words = parameterInfo->events.drain();
    for (auto w : words)
    {
        const auto word = ControlEvent::unpack (w);
        switch (word.kind)
        {
        case 13:
            showParameterInfo (false, 0);
            break;
        case 19:
            if (parameterInfo != nullptr)
                showValueEntry (&parameterInfo->valueControl());
            break;
        case 20:
        case 21:
            showParameterInfo (false, 0);
            showWriteDialog (true, word.group, word.channel, word.value, word.kind);
            break;
        default:
            break;
        }
    }
}

void MainComp::handleFxEditorEvents()
{
    for (auto w : fxEditor->events)
    {
        const auto word = ControlEvent::unpack (w);
        if (word.kind == FxEditClass::exitKind)
        {
            // The rest of the queue goes with the editor. Every page closes, the FX chain
            // selector under the editor too, and the screen the selector was opened over
            // shows again.
            fxEditor->events.clear();
            const int returnTo = fxChainSelectorShown ? fxChainReturnScreen : state().previousScreenCode;
            openScreen (FxEditClass::screenCode, false, word.group, word.channel, word.value);
            restoreScreen (returnTo);
            return;
        }
    }
    fxEditor->events.clear();
}

void MainComp::closeEditors()
{
    if (setupEditorShown)
        showSetupEditor (false, 0);
    if (layeredEditorShown)
        showProgramEditor (false, 0);
    if (organEditorShown)
        showProgramEditor (false, 0);
    if (parameterInfoShown && parameterInfo != nullptr)
    {
        parameterInfoShown = false;
        parameterInfo->removeChangeListener (this);
        pagesToDelete.close (parameterInfo);
    }
    if (fxEditorShown && fxEditor != nullptr && fxEditor->isOpen)
        showFxEditor (false, 0, 0, 0);
}

bool MainComp::restoreEditorScreen (int screenCode)
{
    const auto area = MainScreenLayout::forSize (getWidth(), getHeight()).editorArea;
    const juce::Array<int> bounds{area.getX(), area.getY(), area.getWidth(), area.getHeight()};
    switch (screenCode)
    {
    case SetupEdit::screenCode:
        if (setupEditor == nullptr)
            return true;
        {
            const auto r = setupEditor->savedBounds;
            setupEditorShown = true;
            setupEditor->showAt (0, r.getX(), r.getY(), r.getWidth(), r.getHeight());
        }
        return true;
    case ProgramEdit::screenCode:
        if (layeredEditor != nullptr)
        {
            layeredEditorShown = true;
            layeredEditor->openForChannel (layeredEditor->channel, bounds);
        }
        return true;
    case ProgramQB8Edit::screenCode:
        if (organEditor != nullptr)
        {
            organEditorShown = true;
            organEditor->openForChannel (organEditor->channel, bounds);
        }
        return true;
    default:
        return false;
    }
}

void MainComp::layoutEditorPages (const MainScreenLayout& layout)
{
    const auto area = layout.editorArea;
    const juce::Array<int> bounds{area.getX(), area.getY(), area.getWidth(), area.getHeight()};
    if (organEditor != nullptr && organEditorShown && organEditor->isOpen)
        organEditor->openForChannel (organEditor->channel, bounds);
    if (layeredEditor != nullptr && layeredEditorShown && layeredEditor->isOpen)
        layeredEditor->openForChannel (layeredEditor->channel, bounds);
    // The parameter information page and the FX edit frame follow the window too, and stay in
    // front of the editors they were opened over, so that their EXIT stays on screen.
    if (parameterInfo != nullptr && parameterInfoShown && parameterInfo->isOpen)
    {
        parameterInfo->setBounds (area);
        bringToFront (*parameterInfo);
    }
    if (fxEditor != nullptr && fxEditorShown && fxEditor->isOpen)
    {
        fxEditor->setBounds (area);
        bringToFront (*fxEditor);
    }
}

void MainComp::releaseEditors()
{
    libraryWindow = nullptr;
    for (juce::ChangeBroadcaster* page : std::initializer_list<juce::ChangeBroadcaster*>{
             organEditor.get(), layeredEditor.get(), setupEditor.get(), fxEditor.get(), parameterInfo.get(),
             zoneCopy.get(), layerCopy.get(), writeDialog.get(), transferDialog.get()})
        if (page != nullptr)
            page->removeChangeListener (this);
    transferDialog = nullptr;
    writeDialog = nullptr;
    parameterInfo = nullptr;
    layerCopy = nullptr;
    zoneCopy = nullptr;
    fxEditor = nullptr;
    organEditor = nullptr;
    layeredEditor = nullptr;
    setupEditor = nullptr;
    organEditorShown = layeredEditorShown = setupEditorShown = fxEditorShown = false;
    parameterInfoShown = zoneCopyShown = layerCopyShown = writeDialogShown = transferDialogShown = false;
}

void MainComp::selectWrittenMulti (int number)
{
    if (setupSelector == nullptr)
        return;
    // The selector lists the user bank with the written multi chosen, which applies it.
    auto* user = setupSelector->bankButtons[1];
    setupSelector->buttonClicked (user, user->buttonId);
    setupSelector->list.selectById (number, true);
    setupSelector->buttonClicked (user, user->buttonId);
}
