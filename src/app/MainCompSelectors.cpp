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
#include "selectors/FxcSelClass.h"
#include "selectors/PrgSelClass.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"

namespace
{
constexpr int setupSelectorScreenCode = 123;
/** The FX slots (insert, AUX 1, AUX 2) and where each keeps its chain in a program image (two
    bytes, high first). */
struct FxChainSlot
{
    int slot;
    int imageOffset;
};
constexpr FxChainSlot fxChainSlots[] = {{0, 109}, {3, 121}, {6, 133}};
const juce::Rectangle<int> fxChainSelectorParking{-3200, -3000, 50, 50};
constexpr int favouritePressDelayMs = 100;
constexpr int setupBankType = 155;

void bringToFront (juce::Component& page)
{
    page.setAlwaysOnTop (false);
    page.setAlwaysOnTop (true);
}
} // namespace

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
    // The multi shown in the preview is the one the multi write dialog shows.
    s.objectStore.currentMulti = multi;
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
    {
        // A selector parked under the FX editor stays parked.
        if (fxChainSelector != nullptr && fxChainSelectorShown && fxChainSelector->shown)
        {
            auto& selector = *fxChainSelector;
            const auto r = layout.pageArea;
            selector.showForTarget (selector.channel, selector.slot, r.getX(), r.getY(), r.getWidth(), r.getHeight(),
                                    selector.chain);
        }
        return;
    }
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
    if (fxChainSelector != nullptr)
        fxChainSelector->removeChangeListener (this);
    fxChainSelector = nullptr;
    fxChainSelectorShown = false;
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

//==============================================================================
// The FX chain selector.

void MainComp::showFxChainSelector (bool show, int slot, int channel, int chain)
{
    if (show)
    {
        if (closingPages)
            return; // closing every page opens none
        if (! fxChainSelectorShown || fxChainSelector == nullptr)
            fxChainReturnScreen = state().screenCode;
        fxChainSelectorShown = true;
        if (fxChainSelector == nullptr)
        {
            fxChainSelector = std::make_unique<FxcSelClass> (&state());
            addChildComponent (*fxChainSelector);
            fxChainSelector->addChangeListener (this);
        }
        fxChainSelector->open (channel, slot, chain, getWidth(), getHeight());
        return;
    }

    if (fxChainSelector == nullptr)
        return;
    fxChainSelectorShown = false;
    fxChainSelector->close();
    fxChainSelector->removeChangeListener (this);
    closedPages().close (fxChainSelector);
    restoreScreen (state().previousScreenCode);
}

void MainComp::openFxChainSelectorFromEditor (int slot, int channel, int chain)
{
    // The editor is parked but stays open for the routing: it comes back when the selector
    // closes.
    parkProgramEditors (false);
    showFxChainSelector (true, slot, channel, chain);
}

bool MainComp::routeSelectorMessage (juce::ChangeBroadcaster* source)
{
    if (fxChainSelector == nullptr || ! fxChainSelectorShown || source != fxChainSelector.get())
        return false;
    applyFxChainSelection (fxChainSelector->queue.drain());
    return true;
}

void MainComp::applyFxChainSelection (const juce::Array<ControlEventQueue::Word>& words)
{
    auto& s = state();
    for (const auto word : words)
    {
        const auto e = ControlEvent::unpack (word);
        switch (e.kind)
        {
        case 7:
        case 14:
        {
            for (const auto& fx : fxChainSlots)
            {
                if (fx.slot != e.group || e.channel < 0 || e.channel >= MidiCntrState::numChannels)
                    continue;
                if (e.kind == 7)
                {
                    if (mixer != nullptr)
                        mixer->applyControlEvent (e, true); // stores and sends the row
                }
                else
                {
                    refreshMixerRow (ParameterTable::stripRow (e.channel, e.group), e.value);
                }
                // The channel's program keeps the chain.
                const juce::ScopedLock sl (s.objectStore.storeLock);
                if (auto* program = s.objectStore.channelPrograms[e.channel])
                    if ((int)program->image.getSize() > fx.imageOffset + 1)
                    {
                        auto* bytes = static_cast<juce::uint8*> (program->image.getData());
                        bytes[fx.imageOffset] = (juce::uint8) ((e.value >> 8) & 0xff);
                        bytes[fx.imageOffset + 1] = (juce::uint8) (e.value & 0xff);
                    }
            }
            if (fxChainSelector != nullptr && fxChainSelectorShown)
                fxChainSelector->setTarget (e.channel, e.group, e.value);
            // The program editors' FX pages follow (the editors' part).
            editorsTakeFxChain (e.channel);
            break;
        }
        case 13:
            showFxChainSelector (false, 0, 0, 0);
            return; // the rest of the queue went with the selector
        case 15:
            if (fxChainSelector != nullptr)
            {
                // Parked, not closed: the FX editor's EXIT closes it.
                fxChainSelector->shown = false;
                fxChainSelector->setVisible (false);
                fxChainSelector->setBounds (fxChainSelectorParking);
            }
            showFxEditor (true, e.group, e.channel, e.value);
            break;
        default:
            break;
        }
    }
}
