#pragma once

#include "performance/NameSlot.h"
#include "widgets/ControlEventQueue.h"
#include "widgets/QelContListener.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class QelCont;
class QuessaAudioProcessor;
class Vu_Meter;

/** One channel's strip of the mixer: 14 value controls bound to the channel's strip rows
    (control k to row 16 x channel + k, whose sub-id is k), the level meter and the category
    label under the fader. It paints one stored background, cut from the page image with the
    fader's caption drawn into it; an opaque background marks the strip opaque. Message thread
    only. */
class Mixer_Channel : public juce::Component, public QelContListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int boundControlCount = 14;
    static constexpr int stripWidth = 58, stripHeight = 570;
    static constexpr int levelControl = 10;

    /** How control k is made: its style, bounds inside the strip, range and caption, and
        whether it steps through the output texts. */
    struct ControlSpec
    {
        int style;
        int x, y, w, h;
        int minimum, maximum;
        const char* name;
        bool outputTexts;
    };

    /** The controls by sub-id. The FX chain boxes (0, 3, 6) take 0 as well, the value the FX
        chain selector gives for no chain, so that it shows as none. Controls 11-13 lie outside
        the strip: they are never seen and take no clicks, yet keep the values. */
    static const ControlSpec controlSpecs[boundControlCount];
    static const char* const outputTexts[2];
    static constexpr juce::uint32 textColour = 0xffdddddd;

    static const juce::Rectangle<int> meterBounds;
    static const juce::Rectangle<int> labelBounds;

    Mixer_Channel (QuessaAudioProcessor* processor, int channel, const juce::Image& background);
    ~Mixer_Channel() override;

    /** Appends the event to the strip's queue and posts its change message. */
    void controlEvent (QelCont* source, ControlEvent event) override;

    void paint (juce::Graphics&) override;
    void resized() override {}

    const int channel;
    juce::Image background;
    std::array<std::unique_ptr<QelCont>, boundControlCount> controls;
    std::unique_ptr<Vu_Meter> meter;
    std::unique_ptr<NameSlot> categoryLabel;
    ControlEventQueue queue{*this};

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Mixer_Channel)
};
