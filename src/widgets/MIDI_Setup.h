#pragma once

#include "link/MIDI_SetupListener.h"
#include "widgets/QelBut.h"
#include "widgets/QelLabel.h"
#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class ValueMenuPresenter;

/** The port panel behind the MIDI tab: the chosen input and output in two boxes with a
    lamp each, popup menus of the port names, a status line and the buttons OK, RECEIVE
    DATA and TRANSMIT DATA (POLL is there but hidden). It reports every button and choice
    to its MIDI_SetupListeners; the application shell applies them and sets the selection
    and the lamps. Message thread only. */
class MIDI_Setup : public juce::Component, public qelbutListener, public juce::ChangeListener
{
public:
    static constexpr int okPressed = 203;
    static constexpr int pollPressed = 201;
    static constexpr int receivePressed = 2012;
    static constexpr int transmitPressed = 2013;
    static constexpr int inputChosen = 300;
    static constexpr int thirdChosen = 301;
    static constexpr int outputChosen = 302;

    MIDI_Setup();
    ~MIDI_Setup() override;

    /** Adds a listener unless it is there already; the list does not own it. */
    void addListener (MIDI_SetupListener* listener);
    void removeListener (MIDI_SetupListener* listener);

    /** inputNames becomes "NONE" followed by the inputs, outputNames "NONE" followed by
        the outputs. */
    void updatePortLists (const juce::StringArray& inputs, const juce::StringArray& outputs);

    /** Shows the menu of code 300 (inputs), 301 (the third choice, over the inputs) or 302
        (outputs) and reports the chosen list index; a list of "NONE" alone opens nothing. */
    void showPortMenu (int code);

    /** Who shows the port menus; nullptr: the popup at the mouse position. Not owned. */
    void setMenuPresenter (ValueMenuPresenter* presenter) noexcept { menuPresenter = presenter; }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void buttonClicked (QelBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    std::unique_ptr<QelLabel> statusLine;
    juce::uint8 inputLamp = 0;
    juce::uint8 outputLamp = 0;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    int selectedInput = 0;
    int thirdSelection = 0;
    int selectedOutput = 0;

    std::unique_ptr<QelBut> okButton;
    std::unique_ptr<QelBut> pollButton;
    std::unique_ptr<QelBut> receiveButton;
    std::unique_ptr<QelBut> transmitButton;

private:
    void report (int code, int value);

    WidgetListeners<MIDI_SetupListener> listeners;
    ValueMenuPresenter* menuPresenter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Setup)
};
