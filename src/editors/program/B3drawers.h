#pragma once

#include "link/TavrRes.h"
#include "model/ParDes.h"
#include "skins/SkinTable.h"
#include "widgets/QelContListener.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

class ObjProgramEditClass;
class QelCont;
class QuessaAudioProcessor;

/** The nine drawbars of the organ program editor. They are no program parameters: each is
    bound to a controller row of the edited channel, so a drag sets the row through the
    processor (which sends the controller) and a controller value arriving for the channel
    moves the bar. One table of bars drives building, binding and loading. Message thread
    only. */
class B3drawers : public juce::Component, public QelContListener, public juce::ChangeBroadcaster
{
public:
    /** One drawbar: its footage, its controller, its skin and its x on the panel. */
    struct Bar
    {
        const char* footage;
        int controller;
        SkinId skin;
        int x;
    };

    static constexpr int barCount = 9;
    static const Bar bars[barCount];
    static constexpr int barY = 24, barWidth = 35, barHeight = 178;
    static constexpr int panelWidth = 944, panelHeight = 600;

    explicit B3drawers (QuessaAudioProcessor* processor);
    ~B3drawers() override;

    /** Drawbar k takes the controller row of its controller on the channel as its event id,
        the channel as its event channel and the row's class as its event group. */
    void bindToChannel (int channel);

    /** Rebuilds the working lists from the program's assignment entries: every entry whose
        controller number lies in 1..127, with its value capped at 127 and its name. */
    void readAssignments (const ObjProgramEditClass& program);

    /** The value of the first assignment entry on a controller; 0 when there is none. */
    int assignedValue (int controller) const;

    /** Shows a controller row's value on the bars bound to it, with the row's value text;
        nothing for a row of another channel. */
    void parameterChanged (int row, int value);

    QelCont& bar (int index) { return *drawbars[(size_t)index]; }

    void controlEvent (QelCont* source, ControlEvent event) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    QuessaAudioProcessor* processor;
    int channel = 0;
    float scale = 1.0f;

    // The working lists of the program's assignment entries.
    juce::StringArray assignmentNames;
    juce::Array<int> assignmentControllers;
    juce::Array<int> assignmentValues;

private:
    std::array<std::unique_ptr<QelCont>, barCount> drawbars;
    std::unique_ptr<TavrRes> tavrRes;
    std::unique_ptr<ParDes> parDes;
    juce::Image rail;
    /** The panel as last drawn, with the width and scale it was drawn for. */
    juce::Image panel;
    int panelDrawnWidth = 0;
    float panelDrawnScale = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (B3drawers)
};
