#pragma once

#include "widgets/QelBut.h"
#include "widgets/QelContListener.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class ChannelCntrClass;
class QelCont;
class QuessaAudioProcessor;

/** The CONTROLS page: 15 knobs and 15 switches bound to the controllers of one channel at a
    time, 16 channel buttons that choose the channel, and 16 channel strips that show every
    channel's controls in miniature. Moving a control sets its controller row through the
    processor; controller changes from the instrument arrive through showControlValue.
    Message thread only. */
class kontrols : public juce::Component,
                 public QelContListener,
                 public qelbutListener,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    explicit kontrols (QuessaAudioProcessor* processor);
    ~kontrols() override;

    static constexpr int screenCode = 111;
    static constexpr int cellCount = 15;
    static constexpr int channelCount = 16;
    static constexpr int contentWidth = 950, contentHeight = 358;
    static constexpr int controllerClass = 17;

    /** Controller of knob k and of switch k (cell k = 5 x row + column). */
    static const int knobController[cellCount];
    static const int switchController[cellCount];
    /** Caption of cell k. */
    static const char* const captions[cellCount];

    void setPageBounds (int x, int y, int w, int h);
    void selectChannel (int channel);
    void showControlValue (int row, int value);
    void refreshAllChannels();
    void setPitchWheel (int channel, int value);
    void setModWheel (int channel, int value);

    void controlEvent (QelCont* source, ControlEvent event) override;
    void buttonClicked (QelBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics&) override;
    void drawBackground (juce::Graphics& g, int x0, int y0);

    // Positions of cell k from the content origin.
    static juce::Point<int> knobPosition (int k) { return {60 + 90 * (k % 5), 28 + 112 * (k / 5)}; }
    static juce::Point<int> switchPosition (int k) { return {75 + 90 * (k % 5), 102 + 112 * (k / 5)}; }
    static juce::Point<int> buttonPosition (int k) { return {620 + 60 * (k % 4), 34 + 50 * (k / 4)}; }
    static juce::Point<int> stripPosition (int k) { return {-8 + 244 * (k % 4), 368 + 82 * (k / 4)}; }

    int shownChannel = 0;
    float scale = 1.0f;
    /** The content origin's y on a page tall enough for every row of strips. */
    static constexpr int topMargin = 4;
    int originX = 0, originY = topMargin;
    /** How far the strips sit above their place, on a page too low for them. */
    int stripLift = 0;
    int pageWidth = 0, pageHeight = 0;

    std::array<std::unique_ptr<QelCont>, cellCount> knobs;
    std::array<std::unique_ptr<QelCont>, cellCount> switches;
    std::array<std::unique_ptr<QelBut>, channelCount> channelButtons;
    std::array<std::unique_ptr<ChannelCntrClass>, channelCount> strips;

private:
    void bind (QelCont& control, int controller, int channel);

    QuessaAudioProcessor* processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (kontrols)
};
