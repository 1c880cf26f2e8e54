#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class MidiCntrState;

/** The port scan: steps every 200 ms through the computer's MIDI inputs and, for each,
    through its outputs, choosing one pair after the other and sending the identity
    request, until the instrument answers or every pair was tried. After its first step
    it shows "NOT CONNECTED!" with a link to a page on host settings.

    It sends its change message when it ends with the instrument found or when the user
    clicks it; the owner then closes it. A scan that ends without the instrument puts back
    the ports and port names that were chosen before it started. A reply counts only once
    the pair that was being tried has answered a request of its own: a reply seen during a
    step is confirmed by one more request on the same pair before the scan stops.

    Message thread only; targetFound is read as one byte. */
class MIDI_scan : public juce::Component, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    /** The page that the "Host setting" link opens in the web browser. */
    static constexpr const char* hostSettingPageAddress = "https://support.tavrelin.example/vx7/host-settings";

    explicit MIDI_scan (MidiCntrState* state);
    ~MIDI_scan() override;

    /** One step: chooses the next input (chooseInput 1) or the next output after the list
        indexes a (input) and b (output) chosen last, then sends the identity request. The
        owner starts the scan with (1, 0, 0). */
    void tryNextPort (int chooseInput, int a, int b);

    /** True once the scan has ended without the instrument (it then waits for a click). */
    bool hasEndedWithoutInstrument() const noexcept { return endedWithoutInstrument; }

    void timerCallback() override;
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;

    MidiCntrState* state;
    int stepInterval = 200;
    juce::uint8 nextIsInput = 0;
    juce::uint8 showMessage = 0;
    int inputIndex = 0;
    int outputIndex = 0;
    int inputCount = 0;
    int outputCount = 0;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    juce::Rectangle<int> panelBounds{214, 79, 600, 100};
    std::unique_ptr<juce::HyperlinkButton> hostSettingLink;

private:
    void rememberPorts();
    void restorePorts();
    void endWithoutInstrument();
    void endWithReport();

    bool portsRemembered = false;
    int rememberedInput = 0;
    int rememberedOutput = 0;
    juce::String rememberedInputName;
    juce::String rememberedOutputName;
    bool confirming = false;
    bool endedWithoutInstrument = false;
    bool restored = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_scan)
};
