#pragma once

#include "selectors/PrgSelListener.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelBut.h"
#include "widgets/QelCont.h"
#include "widgets/QelContListener.h"
#include "widgets/QelLabel.h"
#include "widgets/WidgetListeners.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

class ProgPanel;
class QuessaAudioProcessor;
class MidiCntrState;

/** The channel program strip: the parameter view of the program that plays on one MIDI
    channel. A display of the program, the channel's level, pan, FX chains and AUX sends, one
    control per controller the program assigns and, for an organ program, the nine drawbars
    and nine organ switches. Every control is bound to one row of the parameter table: moving
    it sets the row through the processor (which sends it), and a row change from anywhere
    shows through parameterChanged.

    The strip owns the program panel, a program chooser that covers it while the panel flag
    is set; the strip handles the panel's buttons and passes the words of its list to its own
    listeners, called from the last added to the first. Message thread only. */
class PrgSelClass : public juce::Component,
                    public QelContListener,
                    public juce::ChangeListener,
                    public qelbutListener,
                    private juce::Timer
{
public:
    static constexpr int screenCode = 122;
    static constexpr int maxControls = 50;
    static constexpr int organLayoutKey = 99;
    static constexpr int firstDrawbar = 7, firstOrganSwitch = 16, firstOrganAssigned = 25;
    static constexpr int rebuildDelayMs = 50;

    explicit PrgSelClass (QuessaAudioProcessor* processor);
    ~PrgSelClass() override;

    /** Adds a listener when it is not in the list yet. */
    void addListener (PrgSelListener* listener);
    void removeListener (PrgSelListener* listener);

    /** Shows the strip for a channel over (0, 152, width, height - 152), with the program
        panel while the panel flag is set, and lays it out for the program. */
    void open (int channel, int program, int width, int height);
    /** Hides the strip and parks it off screen. */
    void close();

    /** Lays the strip out for a program of the strip's channel; other channels are ignored. */
    void rebuild (int channel, int program);
    /** (Re)starts the one-shot rebuild for a program of the strip's channel; several within
        the delay give one rebuild, for the last. Other channels are ignored. */
    void scheduleRebuild (int channel, int program);
    /** A parameter row changed: the controls bound to it show the value; the channel's
        program row schedules a rebuild. Rows of other channels are ignored. */
    void parameterChanged (int row, int value);

    /** The controllers assigned by the channel's program, in the order the strip shows them
        (assignment types 1, 4, 2, 3), each once and only within 1..127. */
    static std::vector<int> assignedControllers (MidiCntrState& state, int channel);
    /** Controllers that the organ panel serves itself (drawbars, switches and rotary). */
    static bool isOrganPanelController (int controller);

    void paint (juce::Graphics&) override;
    void resized() override;
    void controlEvent (QelCont* source, ControlEvent event) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;
    void timerCallback() override;

    QuessaAudioProcessor* const processor;
    MidiCntrState& state;
    std::unique_ptr<ProgPanel> panel;
    bool panelShown = false;
    bool shown = false;
    int channel = 0;
    int program = 0;
    bool timerRunning = false;
    int pendingChannel = 0, pendingProgram = 0;
    LCD_Comp lcd{0, 280, 150};
    QelLabel nameLabel;
    std::array<std::unique_ptr<QelCont>, maxControls> controls;
    int controlCount = 0;
    std::array<int, maxControls> x{}, y{}, w{}, h{};
    int layoutKey = 0, drawnKey = -1;
    juce::Image background;
    juce::Image backgroundPicture;
    int width = 0;
    int firstSwitch = firstOrganSwitch;
    std::array<juce::uint8, 128> controllerStyleTable{};

private:
    void buildMixerRows (bool organ);
    void buildOrganRows();
    void buildStandardRows();
    void addAssignedControllers (bool skipOrganPanel);
    void bindControl (int index, int row);
    void drawBackground();
    void showRowValue (QelCont& control, int row, int value);
    void exitPanel();

    WidgetListeners<PrgSelListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrgSelClass)
};
