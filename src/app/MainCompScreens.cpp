// The main screen's switching between screens: closing every page, showing the previous
// screen again, opening a screen by code or object kind, the six simple selectors and the
// port name lists.
#include "app/MainComp.h"
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "link/QuessaAudioProcessor.h"
#include "link/ScreenCodes.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/kontrols.h"
#include "selectors/AlgSelClass.h"
#include "selectors/FxcSelClass.h"
#include "selectors/KmpSelClass.h"
#include "selectors/PatInSelClass.h"
#include "selectors/PatShSelClass.h"
#include "selectors/PatVlSelClass.h"
#include "selectors/SngSelClass.h"
#include "selectors/iPrgSelClass.h"

namespace
{
/** The six simple selectors: the object kind that opens each, its class and screen code. */
struct SimpleSelectorEntry
{
    // The object kind that openScreen matches to pick this selector; for example, kind 133 selects
    // row 1.
    int objectKind;
    // Its screenCode is what restoreScreen matches against the saved previous screen code.
    const SimpleSelClass::Member& member;
    // Factory used by showSimpleSelector the first time this selector is needed.
    std::unique_ptr<SimpleSelClass> (*make) (MidiCntrState*);
};

// One instantiation per selector class lets the table hold plain function pointers that return the
// common base.
template <typename Selector> std::unique_ptr<SimpleSelClass> makeSimpleSelector (MidiCntrState* state)
{
    return std::make_unique<Selector> (state);
}

// Order matters: the table is indexed by SimpleSelector value (the same index as simpleSelectors
// and simpleSelectorShown), so each row must sit at its enum's position.
const SimpleSelectorEntry simpleSelectorTable[MainComp::simpleSelectorCount] = {
    {787, AlgSelClass::memberData, makeSimpleSelector<AlgSelClass>},
    {133, KmpSelClass::memberData, makeSimpleSelector<KmpSelClass>},
    {103, PatInSelClass::memberData, makeSimpleSelector<PatInSelClass>},
    {163, PatShSelClass::memberData, makeSimpleSelector<PatShSelClass>},
    {164, PatVlSelClass::memberData, makeSimpleSelector<PatVlSelClass>},
    {112, SngSelClass::memberData, makeSimpleSelector<SngSelClass>},
};

// These three codes are toggled by openScreen over the current screen, without closing any page
// first.
constexpr int aboutCode = 102, midiSetupCode = 104, keyboardCode = 105;
// For these codes openScreen closes every page and then opens nothing.
constexpr int closeOnlyCodes[] = {110, 115};
constexpr int setupEditorCode = 114, setupSelectorCode = 123;
} // namespace

// Bottom edge of the page area at the current size; selectors and the strip are opened above it.
int MainComp::pageBottom() const
{
    return MainScreenLayout::forSize (getWidth(), getHeight()).pageArea.getBottom();
}

//==============================================================================
void MainComp::hideEditors()
{
    // Re-entrancy guard: each close below ends in restoreScreen, which returns while closingPages
    // is set, so closing one page never reopens another. The ScopedValueSetter puts the flag back
    // when this function returns.
    if (closingPages)
        return;
    const juce::ScopedValueSetter<bool> closing (closingPages, true);

    if (controlsShown)
        showControls (false);
    if (mixerShown)
        showMixer (false);

    // The setup editor, the program editors, the parameter information page, the FX editor.
    closeEditors();

    const auto closeSimple = [this] (SimpleSelector which)
    {
        auto* selector = simpleSelectors[(size_t)which].get();
        // Both flags must agree and the selector must exist; otherwise showSimpleSelector would
        // create a selector only to close it.
        if (simpleSelectorShown[(size_t)which] && selector != nullptr && selector->shownFlag)
            showSimpleSelector (which, false, 0, 0);
    };
    closeSimple (algorithmSelector);
    // The FX chain selector closes whether shown or parked under the FX editor.
    if (fxChainSelectorShown && fxChainSelector != nullptr)
        showFxChainSelector (false, 0, 0, 0);
    closeSimple (keymapSelector);
    closeSimple (intonationSelector);
    closeSimple (shiftPatternSelector);
    closeSimple (velocityPatternSelector);

    if (programSelectorShown)
    {
        if (programSelector != nullptr && programSelector->shown)
            showProgramSelector (false, 0, 0);
        // The flag is cleared even when the selector was already hidden.
        programSelectorShown = false;
    }
    // Called unconditionally; when nothing is shown it only clears setupSelectorShown and returns.
    showSetupSelector (false, 0, 0);
    closeSimple (songSelector);

    // The keyboard panel is lowered and hidden.
    state().keyboardShown = 0;
    if (keyboardPanel != nullptr)
    {
        // The panel is moved to its lowered place along the bottom edge before layoutPages runs,
        // and is hidden only afterwards.
        keyboardPanel->setBounds (0, getHeight() - KeyBrd::panelHeight, getWidth(), KeyBrd::panelHeight);
        layoutPages();
        keyboardPanel->setVisible (false);
    }
    repaint();
}

// Brings back a screen that was already built, at its saved bounds, without reopening its content.
// A missing page leaves nothing shown.
void MainComp::restoreScreen (int screenCode)
{
    // Closing every page shows nothing again.
    if (closingPages)
        return;
    auto& s = state();
    // Turning always-on-top off and then on again raises the page above the other always-on-top
    // children.
    const auto bringToFront = [] (juce::Component& page)
    {
        page.setAlwaysOnTop (false);
        page.setAlwaysOnTop (true);
    };

    switch (screenCode)
    {
    case kontrols::screenCode:
        if (controlsPage == nullptr)
            return;
        controlsShown = true;
        // Empty saved bounds leave the page where it already is.
        if (! controlsSavedBounds.isEmpty())
            controlsPage->setPageBounds (controlsSavedBounds.getX(), controlsSavedBounds.getY(),
                                         controlsSavedBounds.getWidth(), controlsSavedBounds.getHeight());
        storeScreenCode (s, kontrols::screenCode);
        controlsPage->setVisible (true);
        return;
    case ChMixerComp::screenCode:
    {
        if (mixer == nullptr)
            return;
        // The whole mixer, at its last whole bounds (the page when it was only the band).
        mixerShown = true;
        mixerBand = false;
        // Without saved whole bounds, the mixer fills the page area.
        const auto r = mixerSavedBounds.isEmpty() ? MainScreenLayout::forSize (getWidth(), getHeight()).pageArea
                                                  : mixerSavedBounds;
        mixer->setPageBounds (r.getX(), r.getY(), r.getWidth(), r.getHeight());
        mixer->setVisible (true);
        storeScreenCode (s, ChMixerComp::screenCode);
        return;
    }
    case iPrgSelClass::screenCode:
        if (programSelector == nullptr)
            return;
        programSelectorShown = true;
        programSelector->shown = true;
        if (! programSelector->savedBounds.isEmpty())
            programSelector->setBounds (programSelector->savedBounds);
        bringToFront (*programSelector);
        programSelector->setVisible (true);
        storeScreenCode (s, iPrgSelClass::screenCode);
        return;
    case setupSelectorCode:
        restoreSetupSelector();
        return;
    default:
        break;
    }

    // Looks up the code among the six selectors' screen codes. For example, KmpSelClass's code
    // gives i = 1.
    for (int i = 0; i < simpleSelectorCount; ++i)
        if (simpleSelectorTable[i].member.screenCode == screenCode)
        {
            auto* selector = simpleSelectors[(size_t)i].get();
            if (selector == nullptr)
                return;
            simpleSelectorShown[(size_t)i] = true;
            // Without saved bounds, the selector takes the layout's selector area.
            const auto r = selector->savedBounds.isEmpty()
                               ? MainScreenLayout::forSize (getWidth(), getHeight()).selectorArea
                               : selector->savedBounds;
            selector->shownFlag = true;
            selector->showAt (r.getX(), r.getY(), r.getWidth(), r.getHeight());
            return;
        }

    // The editors' screens (114, 115, 1151); other codes show nothing.
    restoreEditorScreen (screenCode);
}

// Three codes toggle a panel over the current screen. Any other code first closes every page and
// then opens by code; failing that, it opens by object kind. A close request (show false) also
// passes through hideEditors.
void MainComp::openScreen (int code, bool show, int kind, int channel, int value)
{
    switch (code)
    {
    case keyboardCode:
        showKeyboard (show);
        return;
    case midiSetupCode:
        showMidiSetup (show);
        return;
    case aboutCode:
        showAboutPanel (show, value);
        return;
    default:
        break;
    }

    hideEditors();

    for (const int closeOnly : closeOnlyCodes)
        if (code == closeOnly)
            return;
    switch (code)
    {
    case kontrols::screenCode:
        showControls (show);
        return;
    case ChMixerComp::screenCode:
        showMixer (show);
        return;
    case setupEditorCode:
        showSetupEditor (show, value);
        return;
    default:
        break;
    }

    // Kinds 0, 3 and 6 are the FX slots, so kind is passed on as the slot.
    switch (kind)
    {
    case 0:
    case 3:
    case 6:
        showFxChainSelector (show, kind, channel, value);
        return;
    case 11:
        showProgramSelector (show, channel, value);
        return;
    // This is an object kind, matched separately from the screen code setupEditorCode (also 114)
    // above.
    case 114:
        showSetupSelector (show, channel, value);
        return;
    default:
        break;
    }
    // The six kinds are distinct, so at most one selector opens; an unknown kind opens nothing.
    for (int i = 0; i < simpleSelectorCount; ++i)
        if (simpleSelectorTable[i].objectKind == kind)
            showSimpleSelector ((SimpleSelector)i, show, channel, value);
}

//==============================================================================
void MainComp::showSimpleSelector (SimpleSelector which, bool show, int channel, int objectId)
{
    // A reference to the owning pointer, so that a selector created here stays in the array.
    auto& selector = simpleSelectors[(size_t)which];
    if (selector == nullptr)
    {
        // Created on first use, whether showing or closing, and reused afterwards; this class
        // listens to its change messages.
        selector = simpleSelectorTable[which].make (&state());
        addChildComponent (*selector);
        selector->addChangeListener (this);
    }

    if (show)
    {
        simpleSelectorShown[(size_t)which] = true;
        selector->open (channel, objectId, getWidth(), pageBottom());
        return;
    }
    simpleSelectorShown[(size_t)which] = false;
    selector->close();
    // After closing, the previous screen comes back, unless every page is closing, in which case
    // restoreScreen returns at once.
    restoreScreen (state().previousScreenCode);
}

void MainComp::showAlgorithmSelector (bool show, int channel, int objectId)
{
    showSimpleSelector (algorithmSelector, show, channel, objectId);
}

void MainComp::showKeymapSelector (bool show, int channel, int objectId)
{
    showSimpleSelector (keymapSelector, show, channel, objectId);
}

void MainComp::showIntonationSelector (bool show, int channel, int objectId)
{
    showSimpleSelector (intonationSelector, show, channel, objectId);
}

void MainComp::showShiftPatternSelector (bool show, int channel, int objectId)
{
    showSimpleSelector (shiftPatternSelector, show, channel, objectId);
}

void MainComp::showVelocityPatternSelector (bool show, int channel, int objectId)
{
    showSimpleSelector (velocityPatternSelector, show, channel, objectId);
}

void MainComp::showSongSelector (bool show, int channel, int objectId)
{
    showSimpleSelector (songSelector, show, channel, objectId);
}

// Precondition: the selector must exist, since the pointer is used without a check.
void MainComp::drainSimpleSelectorEvents (SimpleSelector which)
{
    auto* selector = simpleSelectors[(size_t)which].get();
    // Only kind 13 acts, closing the selector; every other drained word is dropped.
    for (const auto word : selector->eventQueue.drain())
        if (ControlEvent::unpack (word).kind == 13) // OK; rows chosen change nothing here
            showSimpleSelector (which, false, 0, 0);
}

// Relayout for a resize: only a shown selector moves, and it takes the new selector area instead
// of its saved bounds.
void MainComp::layoutSimpleSelector (SimpleSelector which, const MainScreenLayout& layout)
{
    auto* selector = simpleSelectors[(size_t)which].get();
    if (selector == nullptr || ! simpleSelectorShown[(size_t)which])
        return;
    const auto r = layout.selectorArea;
    selector->showAt (r.getX(), r.getY(), r.getWidth(), r.getHeight());
}

void MainComp::releaseSimpleSelectors()
{
    // Listeners are removed before any selector is destroyed, so no change message reaches this
    // object from a dying selector.
    for (auto& selector : simpleSelectors)
        if (selector != nullptr)
            selector->removeChangeListener (this);
    for (auto& selector : simpleSelectors)
        selector = nullptr;
    // Resets every shown flag to false.
    simpleSelectorShown = {};
}

//==============================================================================
void MainComp::refreshMidiInputList (MidiPortManager& ports)
{
    // The system ports are listed before the lock is taken, so the lock is held only while the
    // name list is replaced.
    const auto devices = ports.listSystemPorts (true);
    const juce::ScopedLock sl (ports.lock);
    ports.inputNames.clear();
    for (const auto& d : devices)
        ports.inputNames.add (d.name);
}

void MainComp::refreshMidiOutputList (MidiPortManager& ports)
{
    // As for inputs: the lock guards only the clearing and refilling of outputNames.
    const auto devices = ports.listSystemPorts (false);
    const juce::ScopedLock sl (ports.lock);
    ports.outputNames.clear();
    for (const auto& d : devices)
        ports.outputNames.add (d.name);
}
