#pragma once

#include "widgets/ControlEventQueue.h"
#include "widgets/QelContListener.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class FeelAndLook;
class MixButt;
class Mixer_Channel;
class QelCont;
class QuessaAudioProcessor;
class Vu_Meter;

/** The 16-channel mixer page: a header band with a program slot per channel, and a strip per
    channel whose controls set the channel's strip rows through the processor (which sends
    them). The page composes its look once, in the constructor, into one image from which
    every strip takes its background, so that a repaint blends no texture.

    The page tells the main screen through its queue (after a change message):
      kind 12, group 11, the slot's channel: a program slot was clicked;
      kind 12, group 0, 3 or 6, the strip's channel: an FX chain box of that strip moved.
    Message thread only. */
class ChMixerComp : public juce::Component,
                    public QelContListener,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster
{
public:
    static constexpr int screenCode = 113;
    static constexpr int channelCount = 16;
    static constexpr int stripPitch = 61, stripTop = 88;
    static constexpr int pageWidth = 944, pageHeight = 682;
    static constexpr int imageWidth = 984, imageHeight = 682;
    static constexpr int slotWordKind = 12;

    /** The slots of the frame set in the painting resources (FeelAndLook::mixerImages). */
    enum FrameImage
    {
        edgeTop,
        edgeBottom,
        edgeLeft,
        edgeRight,
        cornerTopLeft,
        cornerTopRight,
        cornerBottomRight,
        cornerBottomLeft,
        texture,
        shade,
        frameImageCount
    };

    explicit ChMixerComp (QuessaAudioProcessor* processor);
    ~ChMixerComp() override;

    /** Places the page; the strips are centred on a page 974 pixels wide or wider. */
    void setPageBounds (int x, int y, int width, int height);

    /** Shows the program of the row's channel (the row is the channel's program row): the
        number in at least four digits, the name and category from the channel's program,
        then every other control of the strip from its row. Load the program into the channel
        first; program only gives the number. */
    void showProgram (int row, int program);
    /** Shows one row's value and its text on its control; rows without a control (sub-id 14,
        15, or no strip row) change nothing. */
    void showControlValue (int row, int value);
    /** Applies a value event from outside the strips (the FX chain selector's choice relayed
        by the main screen): kinds 1 and 7 with apply set show and set row 16 x channel +
        control id. */
    void applyControlEvent (ControlEvent event, bool apply);

    void controlEvent (QelCont* source, ControlEvent event) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void paint (juce::Graphics&) override;
    void resized() override {}

    /** The number text of a program: at least four digits, zeros in front. */
    static juce::String programNumberText (int program);

    int getBoundControlCount() const noexcept { return boundControlCount; }
    int getStripOffset() const noexcept { return stripOffset; }
    const juce::Image& getPageImage() const noexcept { return pageImage; }
    Mixer_Channel& strip (int channel) const { return *strips[(size_t)channel]; }
    Vu_Meter& meter (int channel) const;
    MixButt& getHeader() const noexcept { return *header; }

    /** Words for the main screen; it drains them after each change message. */
    ControlEventQueue queue{*this};

private:
    static juce::Image renderStripTemplate();
    static void loadFrameImages (FeelAndLook& look);
    juce::Image renderPageImage (FeelAndLook& look) const;
    void refresh (int row, int value);

    QuessaAudioProcessor* processor;
    juce::Image pageImage;
    std::array<std::unique_ptr<Mixer_Channel>, channelCount> strips;
    std::unique_ptr<MixButt> header;
    int boundControlCount = 0;
    int stripOffset = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChMixerComp)
};
