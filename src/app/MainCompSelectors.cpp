// The main screen's program strip, setup selector and FX chain selector: their openers, the
// setup selector's words, applying a multi and the FX chain choices.
#include "app/MainComp.h"
#include "editors/setup/ZonesArray.h"
#include "link/MidiCntrState.h"
#include "link/QuessaAudioProcessor.h"
#include "link/ScreenCodes.h"
#include "model/ObjBankData.h"
#include "model/ObjSetupBankClass.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "selectors/FavoriteCont.h"
#include "selectors/PrgSelClass.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"

namespace
{
constexpr int setupSelectorScreenCode = 123;
constexpr int favouritePressDelayMs = 100;
constexpr int setupBankType = 155;

void bringToFront (juce::Component& page)
{
    page.setAlwaysOnTop (false);
    page.setAlwaysOnTop (true);
}
} // namespace

void MainComp::showFxChainSelector (bool, int, int, int)
{
}
void MainComp::openFxChainSelectorFromEditor (int, int, int)
{
}
void MainComp::applyFxChainSelection (const juce::Array<ControlEventQueue::Word>&)
{
}
bool MainComp::routeSelectorMessage (juce::ChangeBroadcaster*)
{
    return false;
}

//==============================================================================
// The setup selector.

void MainComp::showSetupSelector (bool show, int channel, int multi)
{
    if (show && closingPages)
        return; // closing every page opens none
    if (! show && (setupSelector == nullptr || ! setupSelectorShown || ! setupSelector->shown))
    {
        setupSelectorShown = false;
        return;
    }
    if (setupSelector == nullptr)
    {
        setupSelector = std::make_unique<StpSelClass> (&state());
        addChildComponent (*setupSelector);
        setupSelector->addListener (this);
    }

    if (show)
    {
        // The mixer gives way; its program rows still follow the channels.
        setupSelectorShown = true;
        parkMixer();
        refreshMixerProgramRows();
        setupSelector->open (channel, multi, getWidth(), pageBottom());
        return;
    }
    setupSelectorShown = false;
    setupSelector->close();
}

void MainComp::restoreSetupSelector()
{
    if (setupSelector == nullptr)
        return;
    setupSelectorShown = true;
    setupSelector->shown = true;
    if (! setupSelector->savedBounds.isEmpty())
        setupSelector->setBounds (setupSelector->savedBounds);
    bringToFront (*setupSelector);
    setupSelector->setVisible (true);
    storeScreenCode (state(), setupSelectorScreenCode);
}

void MainComp::setupSelectorEvent (ControlEvent word)
{
    auto& s = state();
    switch (word.kind)
    {
    case 7:
    case 14:
        applyMulti (word.value, word.kind == 7);
        break;
    case 13:
        hideEditors();
        showSetupEditor (false, word.value);
        break;
    case StpSelClass::editKind:
        if (word.group == StpSelClass::eventGroup)
        {
            const bool wasShown = isSetupEditorShown();
            hideEditors();
            showSetupEditor (! wasShown, 0);
        }
        break;
    case StpSelClass::reassignKind:
        if (setupSelector != nullptr && setupSelector->favourites != nullptr)
            showValueEntry (&setupSelector->favourites->assignControl);
        break;
    case StpSelClass::favouriteProgramKind:
        // The program becomes the channel's before the mode change opens the program selector
        // on it; the favourites panel's delayed press then applies and sends it.
        s.parameterTable.setValue (ParameterTable::stripRow (s.keyboardChannel - 1, ParameterTable::program),
                                   word.value);
        selectMode (1);
        openProgramFavourite (word.controlId);
        break;
    default:
        break;
    }
}

void MainComp::openProgramFavourite (int slot)
{
    if (programSelector == nullptr)
        return;
    programSelector->openFavorites();
    if (programSelector->favourites != nullptr)
        programSelector->favourites->schedulePress (slot, favouritePressDelayMs);
}

void MainComp::openMultiFavourite (int multi)
{
    if (setupSelector == nullptr || ! setupSelectorShown)
        return;
    auto& selector = *setupSelector;
    if (selector.favourites == nullptr)
        selector.openFavorites();
    if (selector.favourites != nullptr)
        selector.favourites->showAt (selector.getWidth(), selector.getHeight());
    selector.fillList (StpSelClass::allMode, 0);
    selector.list.selectById (multi, true);
}

void MainComp::applyMulti (int multi, bool send)
{
    auto& s = state();
    // The row keeps the multi: MULTI opens on it and a saved arrangement holds it.
    s.parameterTable.setValue (ParameterTable::currentMultiRow, multi);
    if (send)
        s.sendParameter (ParameterTable::currentMultiRow, multi);
    s.postParameterChange (ParameterTable::currentMultiRow, multi);

    auto* bank = s.objectStore.setupBank.get();
    if (multi >= 1 && bank != nullptr && s.objectStore.editMulti != nullptr)
        bank->loadSetupInto (multi, *s.objectStore.editMulti);

    if (setupSelector == nullptr || ! setupSelectorShown || bank == nullptr)
        return;
    // The preview: the multi's number, category, variant and name, and its zones.
    int category = 0, variant = 0;
    if (const auto* p = ObjBankData::parametersOf (setupBankType))
    {
        const juce::ScopedLock sl (bank->bankData.storeLock);
        const auto image = bank->bankData.slotImage (multi);
        category = image.s8 (p->categoryOffset);
        variant = image.s8 (p->secondCategoryOffset);
    }
    setupSelector->display.setContent (multi, category, variant, bank->bankData.getRecordName (multi), "", "", "");
    if (setupSelector->zones != nullptr && s.objectStore.editMulti != nullptr)
        setupSelector->zones->loadMulti (*s.objectStore.editMulti);
}

void MainComp::layoutSetupAndFxChainSelectors (const MainScreenLayout& layout, bool fxChainStep)
{
    if (fxChainStep)
        return;
    if (setupSelector == nullptr || ! setupSelectorShown)
        return;
    auto& selector = *setupSelector;
    selector.shown = true;
    bringToFront (selector);
    selector.setVisible (selector.shown);
    selector.setBounds (layout.pageArea);
    selector.repaint();
}

void MainComp::releaseSelectors()
{
    if (setupSelector != nullptr)
        setupSelector->removeListener (this);
    setupSelector = nullptr;
    setupSelectorShown = false;
}

//==============================================================================
// The program strip.

void MainComp::showProgramStrip (bool show, int channel, int program)
{
    if (programStrip == nullptr)
    {
        programStrip = std::make_unique<PrgSelClass> (processor);
        addChildComponent (*programStrip);
        programStrip->addListener (this);
    }

    if (show)
    {
        stripShown = true;
        programStrip->open (channel, program, getWidth(), pageBottom());
    }
    else
    {
        stripShown = false;
        programStrip->close();
        // In program mode the full mixer takes its place (not while every page closes).
        if (processor->currentMode == 1 && ! closingPages)
            showMixer (true);
    }

    if (state().keyboardShown != 0 && keyboardPanel != nullptr)
        bringToFront (*keyboardPanel);
}

bool MainComp::stripShownForSelector() const
{
    return programStrip != nullptr && stripShown;
}

void MainComp::stripTakesProgram (int channel, int program)
{
    if (programStrip != nullptr && stripShown)
        programStrip->scheduleRebuild (channel, program);
}

void MainComp::stripTakesRow (int row, int value)
{
    if (programStrip != nullptr && stripShown)
        programStrip->parameterChanged (row, value);
}

void MainComp::releaseProgramStrip()
{
    if (programStrip != nullptr)
        programStrip->removeListener (this);
    programStrip = nullptr;
    stripShown = false;
}
