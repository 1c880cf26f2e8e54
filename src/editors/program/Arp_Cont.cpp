/*
 * Builds the arpeggiator panel: one `TavCont` per `controlSpecs` row, each bound to the program or
 * setup address chosen by the context read once at build time. It shows one of three layouts (off,
 * classic or step) according to Mode. `requestArpData` sends a request; `loadArpData` silently
 * fills the controls from an `ArpDataBlock`, picks the layout and, in step mode, loads the rows of
 * `SeqArp_Cont`. User changes arrive in `changeListenerCallback`, and `reactTo` turns dependent
 * controls on or off. The key strip and step scroll bar feed values back the same way.
 * `buildControls` must run first: loading, callbacks and most painting do nothing until `built` is
 * set.
 */
#include "editors/program/Arp_Cont.h"

#include "editors/program/ArpDataBlock.h"
#include "editors/program/ArpSeqRow.h"
#include "editors/program/SeqArp_Cont.h"
#include "link/MidiCntrState.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"
#include "widgets/ZoneKeyClass.h"

namespace
{
// `H` in both coordinates marks entries with no placement; in program context `buildControls`
// leaves such controls unplaced.
constexpr int H = Arp_Cont::hiddenBounds;
using S = ArpSource;
} // namespace

// clang-format off
const ArpControlSpec Arp_Cont::controlSpecs[controlCount] = {
    // label               style  program bounds       setup bounds          range          start DT    par  source         byte
    { "",                  0,     H, H, 0, 0,          H, H, 0, 0,           0,    0,       0,    0,    0,   S::none,         0 },
    { "Beats",             0,     700, 66, 110, 40,    700, 66, 110, 40,     1,    384,     1,    504,  8,   S::unsignedByte, 13 },
    { "Duration",          0,     162, 226, 60, 40,    162, 226, 60, 40,     1,    100,     1,    509,  9,   S::unsignedByte, 15 },
    { "Duration Mode",     0,     40, 226, 110, 40,    40, 226, 110, 40,     0,    1,       0,    507,  26,  S::unsignedByte, 37 },
    { "Duration Pattern",  0,     162, 226, 130, 40,   162, 226, 130, 40,    -1,   100,     -1,   513,  27,  S::unsignedByte, 39 },
    { "Key Zone High",     50,    605, 82, 60, 40,     605, 82, 60, 40,      0,    127,     0,    518,  1,   S::unsignedByte, 5 },
    { "Key Zone Low",      50,    40, 82, 60, 40,      40, 82, 60, 40,       0,    127,     0,    518,  0,   S::unsignedByte, 4 },
    { "Latch",             0,     700, 16, 110, 40,    840, 16, 110, 40,     0,    9,       0,    501,  3,   S::unsignedByte, 7 },
    { "Limit Option",      0,     840, 16, 110, 40,    840, 66, 110, 40,     0,    6,       0,    506,  16,  S::unsignedByte, 23 },
    { "Mode",              0,     360, 16, 110, 40,    360, 16, 110, 40,     -1,   1,       -1,   505,  28,  S::mode,         ArpDataBlock::modeByte },
    { "Number Steps",      0,     700, 66, 110, 40,    700, 66, 110, 40,     1,    48,      1,    0,    33,  S::unsignedByte, ArpDataBlock::stepCountByte },
    { "Play Order",        0,     460, 226, 110, 40,   460, 226, 110, 40,    0,    8,       0,    502,  4,   S::unsignedByte, 8 },
    { "Amount",            0,     162, 126, 60, 40,    162, 126, 60, 40,     -88,  88,      -88,  512,  14,  S::signedByte,   21 },
    { "Shift Limit",       0,     460, 176, 110, 40,   460, 176, 110, 40,    0,    60,      0,    0,    15,  S::unsignedByte, 22 },
    { "Shift Mode",        0,     40, 126, 110, 40,    40, 126, 110, 40,     0,    1,       0,    508,  18,  S::unsignedByte, 26 },
    { "Shift Pattern",     0,     162, 126, 130, 40,   162, 126, 130, 40,    0,    8191,    0,    2400, 29,  S::unsignedByte, 45 },
    { "State",             1,     74, 3, 80, 40,       74, 3, 80, 40,        0,    1,       0,    500,  2,   S::unsignedByte, 6 },
    { "Tempo",             0,     490, 16, 110, 40,    460, -984, 110, 40,   19,   320,     19,   515,  24,  S::tempo,        ArpDataBlock::tempoByte },
    { "Fraction",          0,     600, 16, 70, 40,     -540, 16, 110, 40,    0,    99,      0,    516,  25,  S::fraction,     ArpDataBlock::tempoByte },
    { "Velocity",          0,     40, 176, 110, 40,    40, 176, 110, 40,     0,    23,      0,    511,  11,  S::unsignedByte, 18 },
    { "Fixed Velocity",    0,     162, 176, 110, 40,   162, 176, 110, 40,    1,    127,     1,    0,    12,  S::unsignedByte, 19 },
    { "Velocity Pattern",  0,     162, 176, 130, 40,   162, 176, 130, 40,    0,    8191,    0,    2500, 7,   S::unsignedByte, 11 },
    // the preset number: program address 1/0/10/0/2, setup 5/zone/0/0/37 (see bindControl)
    { "Arp Preset",        0,     H, H, 0, 0,          H, H, 0, 0,           1,    8191,    1,    2900, 2,   S::none,         0 },
    { "Sync Type",         0,     -500, 16, 110, 40,   540, 16, 110, 40,     0,    2,       0,    519,  19,  S::none,         0 },
    { "Sync To",           0,     H, H, 0, 0,          700, 16, 110, 40,     0,    35,      0,    520,  20,  S::none,         0 },
};
// clang-format on

namespace
{
// Used only for the Arp Preset binding, which replaces the table's parameter in setup context and
// its first address number in program context.
constexpr int setupPresetParameter = 37;
constexpr int programPresetAddress = 10;
} // namespace

// Reads a control's value from the block according to its source kind. `none` gives 0, and
// `loadArpData` skips those controls, so they keep their current value.
int Arp_Cont::sourceValue (const ArpControlSpec& spec, const ArpDataBlock& data)
{
    switch (spec.source)
    {
    case ArpSource::none:
        return 0;
    case ArpSource::unsignedByte:
        return data.u8 (spec.byte);
    case ArpSource::signedByte:
        return data.s8 (spec.byte);
    case ArpSource::mode:
        return data.mode();
    case ArpSource::tempo:
        return ArpDataBlock::tempoOf (data.tempoWord());
    case ArpSource::fraction:
        return ArpDataBlock::fractionOf (data.tempoWord());
    }
    // Reached only for a source value outside the listed kinds.
    return 0;
}

Arp_Cont::Arp_Cont (MidiCntrState* s) : state (s)
{
    setOpaque (true);
}

Arp_Cont::~Arp_Cont()
{
    // The timer is stopped first so a pending warning callback cannot run during teardown. The
    // null checks cover a panel whose `buildControls` never ran.
    stopTimer();
    for (auto* c : controls)
        c->removeChangeListener (this);
    if (keyStrip != nullptr)
        keyStrip->removeChangeListener (this);
    if (stepContainer != nullptr)
        stepContainer->removeChangeListener (this);
    if (stepScrollBar != nullptr)
        stepScrollBar->removeChangeListener (this);
}

void Arp_Cont::buildControls()
{
    // Runs once: later calls keep the first context and target even if `state` has changed since.
    if (built)
        return;
    built = true;
    // A null state counts as program context with target 0. Every binding below and each later
    // context check uses this value.
    setupContext = state != nullptr && state->arpContext == ArpDataBlock::setupContext;
    const int target = state != nullptr ? state->arpTarget : 0;

    for (int i = 0; i < controlCount; ++i)
        controls.add (new TavCont (state));
    presetButton = std::make_unique<TavCont> (state);

    for (int i = 0; i < controlCount; ++i)
    {
        const auto& spec = controlSpecs[i];
        auto& c = *controls[i];
        c.controlId = i;
        if (i == unused)
            continue;
        c.name = spec.label;
        c.valueTextId = spec.displayType;
        c.minimum = spec.minimum;
        c.maximum = spec.maximum;
        c.value = spec.startValue;
        // the binding of the context
        c.group = controlGroup;
        // Program context: kind 1, sub 0, first number 6, channel = target. Setup context: kind 5,
        // sub = target, first number 5, channel 0. The table's parameter is always the last
        // number.
        c.sendType = 0;
        c.addrKind = setupContext ? 5 : 1;
        c.addrSub = setupContext ? target : 0;
        c.addr1 = setupContext ? 5 : 6;
        c.addr2 = 0;
        c.addr3 = spec.parameter;
        c.channel = setupContext ? 0 : target;
        // Only Arp Preset departs from the table, giving the addresses noted at its row.
        if (i == arpPreset)
        {
            c.addr1 = setupContext ? 0 : programPresetAddress;
            c.addr3 = setupContext ? setupPresetParameter : spec.parameter;
        }
        // These two names are painted by this panel's `paint` instead of by the controls.
        c.hideName = i == keyZoneLow || i == keyZoneHigh;
    }
    // Every control, the unused one included, reports to this panel; `changeListenerCallback`
    // finds the sender by pointer.
    for (auto* c : controls)
        c->addChangeListener (this);

    // State is placed with fixed bounds and style 1 and shown at once, outside the per-spec loop
    // below.
    addChildComponent (*controls[state_]);
    controls[state_]->setBoundsAndStyle (74, 3, 80, 40, 1);
    controls[state_]->setVisible (true);

    auto& preset = *presetButton;
    preset.controlId = presetButtonId;
    preset.name = "Arp Preset";
    preset.minimum = 1;
    preset.maximum = 8191;
    preset.value = 1;
    preset.valueTextId = 2900;
    // The preset button has fixed geometry; its name is painted by `paint` in its `nameColour`.
    preset.setBoundsAndStyle (160, 33, 170, 38, 54);
    preset.valueColour = juce::Colours::white;
    preset.valueJustification = juce::Justification::centred;
    addChildComponent (preset);

    // Starting at 1 skips the unused entry. State is already placed. The `arpPreset` control is
    // bound but never added as a child; the visible preset is `presetButton`.
    for (int i = 1; i < controlCount; ++i)
    {
        if (i == state_ || i == arpPreset)
            continue;
        const auto& spec = controlSpecs[i];
        auto& c = *controls[i];
        addChildComponent (c);
        // In setup context every control gets its setup bounds. In program context, controls
        // marked hidden are added but never placed.
        if (setupContext)
            c.setBoundsAndStyle (spec.setupX, spec.setupY, spec.setupW, spec.setupH, spec.style);
        else if (spec.x != hiddenBounds)
            c.setBoundsAndStyle (spec.x, spec.y, spec.w, spec.h, spec.style);
        c.setValueSilently (spec.startValue);
        if (i == keyZoneLow || i == keyZoneHigh)
            c.dragStep = 4.0f;
    }
    // `addChildComponent` leaves everything invisible. Only Mode is shown here, and Sync To only
    // in setup context; the layout functions show the rest.
    controls[mode]->setVisible (true);
    controls[syncTo]->setVisible (setupContext);
    // the style resets the drag step by range; the key zone drags at 4 pixels per step
    controls[keyZoneLow]->dragStep = controls[keyZoneHigh]->dragStep = 4.0f;

    const auto& low = *controls[keyZoneLow];
    keyStrip = std::make_unique<ZoneKeyClass> (505, 2);
    keyStrip->scale = 1.0f;
    // The strip sits 60 px right of Key Zone Low, at the same top, 505 by 35 px.
    keyStrip->setBounds (low.getX() + 60, low.getY(), 505, 35);
    addChildComponent (*keyStrip);

    exitButton = std::make_unique<QelBut> ("EXIT", exitButtonId, 7, true, 20, 12.0f);
    exitButton->setLayoutBounds (906, 603, 60, 36);
    addAndMakeVisible (*exitButton);

    stepContainer = std::make_unique<SeqArp_Cont> (state);
    addChildComponent (*stepContainer);

    preset.setVisible (true);

    stepScrollBar = std::make_unique<LscrollClass>();
    stepScrollBar->setBoundsAndStyle (10, 60, 600, 20, 2, false);
    stepScrollBar->minimum = 0;
    // Initial range only: `updateStepScrollBar` replaces it with count - `visibleSteps` once steps
    // are shown.
    stepScrollBar->maximum = 1300;
    addChildComponent (*stepScrollBar);

    keyStrip->addChangeListener (this);
    stepContainer->addChangeListener (this);
    stepScrollBar->addChangeListener (this);

    // In setup context, a value-list event from Number Steps or Mode ends handling without
    // `reactTo`. Mode is hidden, and changing it there only shows the warning.
    if (setupContext)
    {
        controls[numberSteps]->clickOnlyNotifies = true;
        controls[mode]->clickOnlyNotifies = true;
        controls[mode]->setVisible (false);
    }
}

void Arp_Cont::requestArpData()
{
    if (state == nullptr)
        return;
    // Uses the current context and target in `state`, not the ones captured in `buildControls`; an
    // empty request is not sent.
    const auto request = ArpDataBlock::buildRequest (state->arpContext, state->arpTarget);
    if (request.getSize() > 0)
        state->sendSysex (request);
}

void Arp_Cont::loadArpData (const juce::MemoryBlock& block)
{
    // Data arriving before `buildControls` is dropped.
    if (! built)
        return;
    const ArpDataBlock data (block);
    for (int i = 1; i < controlCount; ++i)
        if (controlSpecs[i].source != ArpSource::none)
            controls[i]->setValueSilently (sourceValue (controlSpecs[i], data));
    // Sync Type has no source byte, so it is reset to 0 on every load.
    controls[syncType]->setValueSilently (0);

    // The loaded Mode picks the layout: -1 off, 0 classic, any other value step.
    switch (controls[mode]->value)
    {
    case -1:
        showOffLayout();
        break;
    case 0:
        showClassicLayout();
        break;
    default:
    {
        // If the block ends at or before the step count byte, step mode keeps the previous layout
        // and rows.
        if (data.size() <= ArpDataBlock::stepCountByte)
            break; // no step data: the layout stays as it was
        // The arrays lie where the block's own count puts them; the rows show no more steps
        // than Number Steps allows, so that every step index goes out as itself.
        const int declared = data.u8 (ArpDataBlock::stepCountByte);
        const auto& range = controlSpecs[numberSteps];
        // Clamped to Number Steps' range of 1..48: a declared 60 gives 48 and a declared 0 gives
        // 1. The array offsets below still use the declared count.
        const int steps = juce::jlimit (range.minimum, range.maximum, declared);
        controls[numberSteps]->setValueSilently (steps);
        // The layout is shown before the rows are filled; the scroll bar is updated again below
        // once the container has its new count and bounds.
        showStepLayout();
        for (int row = 0; row < ArpDataBlock::stepRowCount; ++row)
        {
            const int first = ArpDataBlock::stepArrayOffset (row, declared);
            // The note and velocity rows read signed bytes, matching their negative ranges;
            // duration and beat read unsigned bytes.
            const bool isSigned = row == ArpDataBlock::noteRow || row == ArpDataBlock::velocityRow;
            juce::Array<int> values;
            for (int s = 0; s < steps; ++s)
                values.add (isSigned ? data.s8 (first + s) : data.u8 (first + s));
            stepContainer->row (row).loadSteps (values);
        }
        stepContainer->setStepCount (steps);
        // The container is `visibleSteps` cells wide; longer sequences scroll.
        stepContainer->setBounds (14, 130, visibleSteps * ArpSeqRow::stepWidth, 490);
        stepContainer->setVisible (true);
        updateStepScrollBar();
        break;
    }
    }
}

void Arp_Cont::updateStepScrollBar()
{
    const int count = stepContainer->stepCount;
    // Equivalent to count > `visibleSteps`, with the container visible as well. For example, 48
    // steps with `visibleSteps` of 16 would give a maximum of 32, the first visible step at the
    // far end.
    if (visibleSteps * ArpSeqRow::stepWidth < count * ArpSeqRow::stepWidth && stepContainer->isVisible())
    {
        stepScrollBar->setBoundsAndStyle (14, stepContainer->getBottom() + 10, visibleSteps * ArpSeqRow::stepWidth, 30,
                                          2, true);
        stepScrollBar->minimum = 0;
        stepScrollBar->maximum = count - visibleSteps;
        // The position resets to 0 on every update, such as after a Number Steps change.
        stepScrollBar->position = 0;
        stepScrollBar->setVisible (true);
        stepScrollBar->repaint();
    }
    else
    {
        stepScrollBar->setVisible (false);
    }
}

//==============================================================================
void Arp_Cont::showControls (std::initializer_list<int> indexes, bool show)
{
    // Only toggles visibility; placement happened once in `buildControls`.
    for (int i : indexes)
        controls[i]->setVisible (show);
}

void Arp_Cont::copyKeysToStrip()
{
    // A one-way copy from the controls to the strip; the reverse path is in
    // `changeListenerCallback`.
    keyStrip->low = controls[keyZoneLow]->value;
    keyStrip->high = controls[keyZoneHigh]->value;
    keyStrip->repaint();
}

void Arp_Cont::showKeyStrip (bool show)
{
    if (show)
        copyKeysToStrip();
    keyStrip->setVisible (show);
}

void Arp_Cont::repaintKeyLabels()
{
    for (int i : {keyZoneLow, keyZoneHigh})
    {
        const auto& c = *controls[i];
        // Key Zone names are painted by this panel, so the area above each control is repainted on
        // layout changes, clipped to the panel.
        repaint (juce::Rectangle<int> (c.getX() - 20, c.getY() - 20, 100, 20).getIntersection (getLocalBounds()));
    }
}

void Arp_Cont::applyShiftMode (bool touchPlayOrder)
{
    const int v = controls[shiftMode]->value;
    // Values other than 0 and 1 leave the visibility as it was.
    if (v != 0 && v != 1)
        return;
    controls[amount]->setVisible (v == 0);
    controls[shiftPattern]->setVisible (v == 1);
    if (touchPlayOrder)
        controls[playOrder]->setVisible (v == 0);
}

void Arp_Cont::applyVelocityMode()
{
    const int v = controls[velocity]->value;
    // There is no guard here: any value other than 5 or 6 hides both.
    controls[fixedVelocity]->setVisible (v == 5);
    controls[velocityPattern]->setVisible (v == 6);
}

void Arp_Cont::applyDurationMode()
{
    const int v = controls[durationMode]->value;
    if (v != 0 && v != 1)
        return;
    controls[duration]->setVisible (v == 0);
    controls[durationPattern]->setVisible (v == 1);
}

void Arp_Cont::showOffLayout()
{
    // Mode is not listed, so where it is shown it stays visible and the mode can be switched back.
    showControls ({syncType, state_,        latch,           limitOption,  keyZoneLow, keyZoneHigh,     tempo,
                   fraction, beats,         shiftLimit,      shiftMode,    playOrder,  amount,          shiftPattern,
                   velocity, fixedVelocity, velocityPattern, durationMode, duration,   durationPattern, numberSteps},
                  false);
    showKeyStrip (false);
    stepContainer->setVisible (false);
    stepScrollBar->setVisible (false); // it scrolls nothing without the steps
    repaintKeyLabels();
}

void Arp_Cont::showClassicLayout()
{
    showControls ({syncType, state_, latch, limitOption, keyZoneLow, keyZoneHigh, tempo, fraction, beats, shiftLimit,
                   shiftMode, velocity, durationMode},
                  true);
    showKeyStrip (true);
    // In program context Fraction appears only above the lowest tempo; setup context leaves it as
    // shown above.
    if (! setupContext)
        controls[fraction]->setVisible (controls[tempo]->value > ArpDataBlock::lowestTempo);
    // The apply calls come after the general show so they can hide the alternatives; passing true
    // lets Play Order follow Shift Mode too.
    applyShiftMode (true);
    applyVelocityMode();
    applyDurationMode();
    showControls ({numberSteps}, false);
    stepContainer->setVisible (false);
    stepScrollBar->setVisible (false);
    repaintKeyLabels();
}

void Arp_Cont::showStepLayout()
{
    showControls ({syncType, state_, latch, limitOption, keyZoneLow, keyZoneHigh, tempo, fraction}, true);
    showKeyStrip (true);
    if (! setupContext)
        controls[fraction]->setVisible (controls[tempo]->value > ArpDataBlock::lowestTempo);
    // Classic-only controls are hidden, including Play Order and the pattern alternatives.
    showControls ({beats, shiftLimit, shiftMode, playOrder, amount, shiftPattern, velocity, fixedVelocity,
                   velocityPattern, durationMode, duration, durationPattern},
                  false);
    showControls ({numberSteps}, true);
    stepContainer->setVisible (true);
    // Reflects the container's current count; `loadArpData` sets a new count after this call and
    // updates again.
    updateStepScrollBar();
    repaintKeyLabels();
}

//==============================================================================
void Arp_Cont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Events before `buildControls` are ignored.
    if (! built)
        return;
    // Searches the controls for the sender; other sources are handled after the loop.
    for (int i = 0; i < controls.size(); ++i)
    {
        auto& c = *controls[i];
        if (&c != source)
            continue;
        // Mode cannot be changed in setup context: pending events are discarded and only the
        // warning appears, with no layout change or request.
        if (setupContext && i == mode)
        {
            c.events.clear();
            showModeWarning();
            return;
        }
        for (auto word : c.events.drain())
        {
            const auto kind = ControlEvent::unpack (word).kind;
            if (kind == TavCont::valueChangedKind && i == mode)
            {
                // A Mode change asks for fresh data, whose load picks the layout again; `reactTo`
                // below also switches the layout at once.
                requestArpData();
                requestArpData();
            }
            else if (kind == TavCont::valueListKind)
            {
                // Click-only controls stop here without `reactTo`.
                if (c.clickOnlyNotifies)
                    return;
                // The index is remembered and the event word reposted to this panel's own queue.
                // The loop stops here and `reactTo` is skipped.
                valueListControl = i;
                events.post (word);
                return;
            }
        }
        // Every other control change, even one that produced no event words, goes through
        // `reactTo`.
        reactTo (i);
        return;
    }

    if (source == keyStrip.get())
    {
        // Strip edits flow back into the Key Zone controls through `setValue` with both flags set.
        controls[keyZoneLow]->setValue (keyStrip->low, true, true);
        controls[keyZoneHigh]->setValue (keyStrip->high, true, true);
    }
    else if (source == stepScrollBar.get())
    {
        // The scroll position is a step index. Messages from `stepContainer` reach no branch and
        // do nothing here.
        stepContainer->scrollToStep (stepScrollBar->position);
    }
}

void Arp_Cont::reactTo (int index)
{
    const int v = controls[index]->value;
    switch (index)
    {
    case durationMode:
        applyDurationMode();
        break;
    case velocity:
        applyVelocityMode();
        break;
    case shiftMode:
        applyShiftMode (false); // Play Order waits for the next load
        break;
    case mode:
        // Mode 1 shows the step layout; other values leave the layout as it was, while
        // `loadArpData` treats every value but -1 and 0 as step mode.
        if (v == -1)
            showOffLayout();
        else if (v == 0)
            showClassicLayout();
        else if (v == 1)
            showStepLayout();
        break;
    case numberSteps:
        // The new count is applied at once, then data is requested again so the next load refills
        // the rows.
        stepContainer->setStepCount (v);
        updateStepScrollBar();
        requestArpData();
        break;
    case keyZoneLow:
    case keyZoneHigh:
        copyKeysToStrip();
        break;
    case tempo:
        // Same Fraction rule as in the classic and step layouts.
        if (! setupContext)
            controls[fraction]->setVisible (v > ArpDataBlock::lowestTempo);
        break;
    default:
        break;
    }
}

void Arp_Cont::showModeWarning()
{
    const auto& m = *controls[mode];
    // Each warning replaces the previous label; assigning the new `unique_ptr` destroys the old
    // one.
    warningLabel = std::make_unique<juce::Label> (juce::String(),
                                                  "The Arp Mode cannot be changed here. Select Arp Presets instead.");
    warningLabel->setFont (juce::Font (15.0f));
    warningLabel->setJustificationType (juce::Justification::centred);
    warningLabel->setEditable (false, false, false);
    warningLabel->setColour (juce::Label::textColourId, juce::Colour (0xffffff00));
    warningLabel->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    // Placed 25 px above Mode and 70 px right of its left edge.
    warningLabel->setBounds (m.getX() + 70, m.getY() - 25, 447, 24);
    addAndMakeVisible (*warningLabel);
    // Each new warning restarts the countdown; `timerCallback` removes the label after
    // `warningMs`.
    startTimer (warningMs);
}

void Arp_Cont::timerCallback()
{
    // One-shot: the timer stops before the label is dropped.
    stopTimer();
    warningLabel.reset();
}

void Arp_Cont::buttonClicked (QelBut*, int buttonId)
{
    if (buttonId == exitButtonId)
        setVisible (false);
}

void Arp_Cont::mouseDown (const juce::MouseEvent&)
{
    // A click on the panel outside its child controls requests fresh data.
    requestArpData();
}

void Arp_Cont::resized()
{
    // The Exit button exists only after `buildControls`. It is kept 80 px from the right and 46 px
    // from the bottom, so a 1000 by 700 panel puts it at 920, 654.
    if (exitButton != nullptr)
        exitButton->setLayoutBounds (getWidth() - 80, getHeight() - 46, 60, 36);
}

void Arp_Cont::paint (juce::Graphics& g)
{
    // Uses the shared panel fill when `feelAndLook` is present, otherwise a plain fill of the same
    // colour.
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), juce::Colour (0xff191919), false);
    else
        g.fillAll (juce::Colour (0xff191919));

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * fontScale, juce::Font::bold));
    // The title is drawn even before `buildControls`; everything below needs the built controls.
    g.drawText ("Arp", juce::Rectangle<int> (44, 16, 90, 14), juce::Justification::centredLeft, true);
    if (! built)
        return;

    // A name is centred in a 200-pixel strip 16 px above its control, with its font height scaled
    // by `fontScale`.
    auto label = [&] (const TavCont& c, juce::Colour colour)
    {
        g.setColour (colour);
        g.setFont (juce::Font ("Arial", c.nameFontHeight * fontScale, juce::Font::plain));
        g.drawText (c.name, juce::Rectangle<int> (c.getX() + c.getWidth() / 2 - 100, c.getY() - 16, 200, 12),
                    juce::Justification::centred, true);
    };
    // Only the Key Zone controls, whose own names are hidden, and the preset button get names
    // painted here.
    for (int i : {keyZoneLow, keyZoneHigh})
        if (controls[i]->isVisible())
            label (*controls[i], juce::Colours::white);
    if (presetButton->isVisible())
        label (*presetButton, presetButton->nameColour);
}
