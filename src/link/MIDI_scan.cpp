/*
 * Runs a port scan on a one-shot timer. Each step chooses the next input or output through the
 * state object, restarts the timer and sends the identity request. The next tick reads targetFound
 * to decide whether to step on, confirm the reply or end. The ports and names in use before the
 * first step are remembered once, and are put back only when the scan ends or is stopped without
 * the instrument. Ending with the instrument, or a click, sends the change message to the owner.
 */
#include "link/MIDI_scan.h"

#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"

namespace
{
const juce::Colour panelFill (0xee15222a);
const juce::Colour panelOutline (0xddffffff);
const juce::Colour linkColour (0xcc8ed3ff);
} // namespace

MIDI_scan::MIDI_scan (MidiCntrState* stateToUse)
    : state (stateToUse),
      hostSettingLink (std::make_unique<juce::HyperlinkButton> ("Host setting", juce::URL (hostSettingPageAddress)))
{
    hostSettingLink->setColour (juce::HyperlinkButton::textColourId, linkColour);
    hostSettingLink->setBounds (350, 10, 150, 24);
    addAndMakeVisible (*hostSettingLink);
}

MIDI_scan::~MIDI_scan()
{
    stopTimer();
}

void MIDI_scan::rememberPorts()
{
    portsRemembered = true;
    if (state->portManager != nullptr)
    {
        const juce::ScopedLock sl (state->portManager->lock);
        // The +1 turns the port manager's device index into a list index, where 0 is NONE; without
        // a port manager both remembered indexes stay 0.
        rememberedInput = state->portManager->inputIndex + 1;
        rememberedOutput = state->portManager->outputIndex + 1;
    }
    rememberedInputName = state->portNames[0];
    rememberedOutputName = state->portNames[1];
}

void MIDI_scan::restorePorts()
{
    // Runs at most once, and only after rememberPorts, so a click after a scan that ended without
    // the instrument does not select the ports a second time.
    if (! portsRemembered || restored)
        return;
    restored = true;
    // Selecting writes the current list's names into portNames entries 0 and 1, so the remembered
    // names are written back after it.
    state->selectInputPort (rememberedInput);
    state->selectOutputPort (rememberedOutput);
    // the remembered names stay, also those of ports that were not there to open
    if (state->portNames.size() >= 2)
    {
        state->portNames.set (0, rememberedInputName);
        state->portNames.set (1, rememberedOutputName);
    }
}

void MIDI_scan::tryNextPort (int chooseInput, int a, int b)
{
    if (state == nullptr)
        return;
    if (! portsRemembered)
        rememberPorts();
    // Each new pair needs a fresh reply of its own before the scan confirms it.
    confirming = false;

    nextIsInput = (juce::uint8)chooseInput;
    if (chooseInput != 0)
    {
        // Worked order: the owner's (1, 0, 0) chooses input 1 and resets outputIndex to 0. The
        // next ticks call (0, 1, 0) and (0, 1, 1), choosing outputs 1 and 2, until b passes
        // outputCount. Then nextIsInput turns 1, so the following tick calls (1, 1, b) and input 2
        // is tried.
        inputIndex = a + 1;
        if (a > inputCount)
        {
            // every input was tried
            if (state->targetFound.load() == 0)
                endWithoutInstrument();
            else
                endWithReport();
            return;
        }
        state->selectInputPort (a + 1);
        outputIndex = 0;
        nextIsInput = 0;
    }
    else
    {
        outputIndex = b + 1;
        // When the outputs run out, none is chosen in this step; the request still goes out, and
        // the next tick moves on to the next input.
        if (b <= outputCount)
            state->selectOutputPort (b + 1);
        else
            nextIsInput = 1;
    }

    // requestIdentity clears targetFound, so the tick one stepInterval later sees only a reply to
    // this request or a late one from the pair before.
    startTimer (stepInterval);
    state->requestIdentity();
}

void MIDI_scan::endWithoutInstrument()
{
    // No change message here: the panel stays visible and waits for a click, and mouseDown sends
    // the message.
    stopTimer();
    endedWithoutInstrument = true;
    restorePorts();
    toFront (false);
    setVisible (true);
}

void MIDI_scan::endWithReport()
{
    stopTimer();
    sendChangeMessage();
}

void MIDI_scan::timerCallback()
{
    // Stopping first makes every tick one-shot; each path that goes on restarts the timer itself.
    stopTimer();
    if (state == nullptr)
        return;

    if (state->targetFound.load() != 1)
    {
        tryNextPort (nextIsInput, inputIndex, outputIndex);
        // From the first step without the instrument on, the panel takes its bounds and paint
        // draws the message.
        showMessage = 1;
        setBounds (panelBounds);
        return;
    }

    if (! confirming)
    {
        // The answer may be a late one to the pair before; ask the pair on trial once more.
        confirming = true;
        startTimer (stepInterval);
        state->requestIdentity();
        return;
    }

    // found: the pair chosen last stays open and its names stay remembered
    endWithReport();
}

void MIDI_scan::paint (juce::Graphics& g)
{
    if (showMessage != 1)
        return;

    const auto box = juce::Rectangle<float> (1.0f, 1.0f, (float)getWidth() - 2.0f, (float)getHeight() - 2.0f);
    g.setColour (panelFill);
    g.fillRoundedRectangle (box, 10.0f);
    g.setColour (panelOutline);
    g.drawRoundedRectangle (box, 10.0f, 3.0f);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 17.0f, juce::Font::bold));
    g.drawSingleLineText ("NOT CONNECTED!", 10, 30);
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    g.drawSingleLineText ("- Check USB/MIDI cables.", 30, 55);
}

void MIDI_scan::mouseDown (const juce::MouseEvent&)
{
    // A click ends the scan at any stage, and the owner closes it on the change message.
    stopTimer();
    // a scan stopped before the instrument answered puts the earlier ports back
    if (state != nullptr && state->targetFound.load() == 0)
        restorePorts();
    sendChangeMessage();
}
