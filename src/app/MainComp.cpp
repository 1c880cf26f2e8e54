// The main screen's construction, its starting screen, layout and painting.
#include "app/MainComp.h"

#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/Prg_Copy.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramQB8Edit.h"
#include "editors/program/VinfoPclass.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Stp_Copy.h"
#include "librarian/Lib_Manager_Win.h"
#include "librarian/RecTrn.h"
#include "librarian/WriteSnd.h"
#include "link/MidiCntrState.h"
#include "link/QuessaAudioProcessor.h"
#include "link/ScreenCodes.h"
#include "model/FileMan.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/kontrols.h"
#include "selectors/FxcSelClass.h"
#include "selectors/PrgSelClass.h"
#include "selectors/SimpleSelClass.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "skins/SkinImages.h"
#include "widgets/MIDI_Setup.h"
#include "widgets/WinMovCan.h"
#include "widgets/i_Control.h"

namespace
{
constexpr int sizeWhileBuilding[] = {1028, 730};
constexpr int startSize[] = {1024, 798};
constexpr int widthSetting = 6;
constexpr int heightSetting = 7;
constexpr int startupCoverMs = 1000;
} // namespace

MainComp::MainComp (QuessaAudioProcessor* p) : AudioProcessorEditor (p), processor (p)
{
    setOpaque (true);
    footerStripImage = skinImage (SkinId::footerStrip);
    buildUi();

    // From here on every word the state object queues reaches stateChanged; words queued
    // before (the identity request's status word) are applied at the first update.
    state().addStateListener (this);
    triggerAsyncUpdate();
}

MainComp::~MainComp()
{
    stopTimer();
    cancelPendingUpdate();

    // The pages, in the order they close. Those of later parts of the screen come first in
    // this order: mixer, CONTROLS page, the selectors, keyboard panel; then the MIDI setup
    // panel; then about panel, dialogs, parameter info page, library window, program
    // selector, editors; then the value entry panel; then program strip, copy dialogs, FX
    // editor; the top bar and footer last.
    if (mixer != nullptr)
        mixer->removeChangeListener (this);
    mixer = nullptr;
    mixerShown = false;
    if (controlsPage != nullptr)
        controlsPage->removeChangeListener (this);
    controlsPage = nullptr;
    controlsShown = false;
    keyboardPanel = nullptr;
    midiSetup = nullptr;
    midiSetupShown = false;
    releaseSimpleSelectors();
    releaseSelectors();
    releaseEditors();
    releaseProgramStrip();
    releaseProgramSelector();
    showAboutPanel (false, 0);
    juce::PopupMenu::dismissAllActiveMenus();
    fileMan = nullptr;
    valueEntry = nullptr;
    valueEntryShown = false;
    if (topBar != nullptr)
    {
        topBar->windowTools().removeListener (this);
        topBar->removeChangeListener (this);
    }
    topBar = nullptr;
    if (footer != nullptr)
        footer->removeChangeListener (this);
    footer = nullptr;
    pagesToDelete.deletePending();

    state().removeStateListener (this);
    footerStripImage = {};
}

MidiCntrState& MainComp::state() const
{
    return processor->state;
}

void MainComp::setHostWindow (juce::DocumentWindow* window)
{
    hostWindow = window;
}

void MainComp::buildUi()
{
    auto& s = state();
    s.receiveMode.store (0);

    // The keyboard panel with its wheels, hidden, always on top, at (0, H - 460, W, 460).
    buildKeyboardPanel();

    topBar = std::make_unique<AppBar> (&s);
    addAndMakeVisible (*topBar);
    topBar->setBounds (0, 0, 1028, MainScreenLayout::topBarHeight);
    topBar->addChangeListener (this);
    topBar->windowTools().addListener (this);

    footer = std::make_unique<AppFoot> (&s);
    addAndMakeVisible (*footer);
    footer->addChangeListener (this);

    setSize (sizeWhileBuilding[0], sizeWhileBuilding[1]);
    s.requestIdentity();
    uiBuilt = true;

    // The mixer, hidden.
    buildMixer();

    // Once per process the start-up about panel covers the screen, modal, with its one-shot
    // check of the instrument's answer.
    if (! s.startupCoverShown)
    {
        showAboutPanel (true, startupCoverMs);
        aboutPanel->startupCover = true;
    }
    s.startupCoverShown = true;

    updateModeButtons();
    setSize (startSize[0], startSize[1]);
}

void MainComp::layoutPages()
{
    const auto layout = MainScreenLayout::forSize (getWidth(), getHeight());

    // 1. Top bar and its window tools.
    if (topBar != nullptr)
    {
        topBar->setBounds (layout.topBar);
        topBar->windowTools().setBounds (layout.windowTools);
    }

    // 2. Mixer, when shown: the whole page, or the band above the program selector.
    if (mixer != nullptr && mixerShown)
    {
        const auto area = mixerBand ? layout.pageArea.withHeight (mixerBandHeight) : layout.pageArea;
        mixer->setPageBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
        mixer->setVisible (true);
        storeScreenCode (state(), ChMixerComp::screenCode);
    }

    // 3. CONTROLS page, when shown.
    if (controlsPage != nullptr && controlsShown)
    {
        const auto area = layout.pageArea;
        controlsPage->setPageBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
        storeScreenCode (state(), kontrols::screenCode);
        controlsPage->setVisible (true);
    }

    // 4-6. Algorithm and key map selectors, the FX chain selector, intonation, shift and
    // velocity pattern selectors.
    layoutSimpleSelector (algorithmSelector, layout);
    layoutSimpleSelector (keymapSelector, layout);
    layoutSetupAndFxChainSelectors (layout, true);
    layoutSimpleSelector (intonationSelector, layout);
    layoutSimpleSelector (shiftPatternSelector, layout);
    layoutSimpleSelector (velocityPatternSelector, layout);

    // 7. Program selector, when shown.
    layoutProgramSelector (layout);

    // 8. Setup selector.
    layoutSetupAndFxChainSelectors (layout, false);

    // 9. The program editors (layout.editorArea).
    layoutEditorPages (layout);

    // 10. Song selector.
    layoutSimpleSelector (songSelector, layout);

    // 11. Write dialog at its own position, W x H; MIDI setup panel at its own, W x (H - 84).
    if (writeDialog != nullptr && writeDialogShown)
        writeDialog->setBounds (MainScreenLayout::sizedAt (writeDialog->getPosition(), layout.writeDialogSize));
    if (midiSetup != nullptr && midiSetupShown)
        midiSetup->setBounds (MainScreenLayout::sizedAt (midiSetup->getPosition(), layout.midiSetupSize));

    // 12. Footer.
    if (footer != nullptr)
        footer->setBounds (layout.footer);

    // 13. Keyboard panel, when visible, at (0, its y, W, 460).
    if (keyboardPanel != nullptr && keyboardPanel->isVisible())
        keyboardPanel->setBounds (0, keyboardPanel->getY(), getWidth(), KeyBrd::panelHeight);

    // 14. The value entry panel is parked.
    if (valueEntry != nullptr)
    {
        valueEntry->setBounds (layout.valueEntryParking);
        valueEntry->isOpen = false;
        valueEntryShown = false;
        valueEntry->setVisible (false);
    }

    // 15. About panel over the whole screen, while shown.
    if (aboutPanel != nullptr && aboutShown)
        aboutPanel->setBounds (layout.aboutCover);
}

void MainComp::resized()
{
    if (! uiBuilt)
        return;

    auto& s = state();
    if (s.keyboardShown != 0)
    {
        // The raised keyboard panel is lowered and hidden around a layout pass.
        s.keyboardShown = 0;
        if (keyboardPanel != nullptr)
            keyboardPanel->setBounds (0, getHeight() - KeyBrd::panelHeight, getWidth(), KeyBrd::panelHeight);
        layoutPages();
        if (keyboardPanel != nullptr)
            keyboardPanel->setVisible (false);
    }

    // A hidden panel waits docked at the bottom, so that the first raise (the panel is built
    // before the screen has a size) shows it in place.
    if (keyboardPanel != nullptr && ! keyboardPanel->isVisible())
        keyboardPanel->setBounds (0, getHeight() - KeyBrd::panelHeight, getWidth(), KeyBrd::panelHeight);

    layoutPages();

    while (s.settings.size() <= heightSetting)
        s.settings.add ("0");
    s.settings.set (widthSetting, juce::String (getWidth()));
    s.settings.set (heightSetting, juce::String (getHeight()));
}

void MainComp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));

    if (state().keyboardShown == 0 && footerStripImage.isValid())
    {
        const auto strip = MainScreenLayout::forSize (getWidth(), getHeight()).footerStrip;
        g.drawImage (footerStripImage, strip.getX(), strip.getY(), strip.getWidth(), strip.getHeight(), 0,
                     footerBandTop, footerStripImage.getWidth(), footerBandHeight);
    }
}

juce::String MainComp::getFooterStatus() const
{
    return footer != nullptr ? footer->statusText : juce::String();
}

void MainComp::showFooterStatus (const juce::String& text)
{
    if (footer == nullptr)
        return;
    footer->statusText = text;
    footer->repaintText();
}
