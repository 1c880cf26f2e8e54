#include "performance/Mixer_Channel.h"

#include "widgets/QelCont.h"
#include "widgets/Vu_Meter.h"
#include "widgets/WidgetPaint.h"

// clang-format off
const Mixer_Channel::ControlSpec Mixer_Channel::controlSpecs[boundControlCount] = {
    // style  x     y    w    h    range         name      output texts
    {202,     2,    2,  54,  26,   0, 2048,    "Insert", false}, // insert FX chain
    {203,    12,   40,  34,  14,   0,    1,    "",       true},  // insert output
    {101,    36,   64,  14,  12,   0,    1,    "",       false}, // FX allocation
    {202,     2,   82,  54,  26,   0, 2048,    "Aux 1",  false}, // AUX 1 FX chain
    {3,       2,  110,  54,  60,   0,  100,    "",       false}, // AUX 1 level
    {203,    12,  170,  34,  11,   0,    1,    "",       true},  // AUX 1 output
    {202,     2,  190,  54,  26,   0, 2048,    "Aux 2",  false}, // AUX 2 FX chain
    {3,       2,  218,  54,  60,   0,  120,    "",       false}, // AUX 2 level
    {203,    12,  278,  34,  14,   0,    1,    "",       true},  // AUX 2 output
    {3,       2,  294,  54,  76, -64,   64,    "Pan",    false}, // pan
    {4,      14,  388,  42, 164, -96,   24,    "",       false}, // level
    {0,    -100, -100,  10,  10,   0, 2560,    "",       false}, // program
    {1,    -100,  348,  30,  14,   0,    1,    "",       false}, // solo
    {1,    -100,  368,  30,  14,   0,    1,    "",       false}, // mute
};
// clang-format on

const char* const Mixer_Channel::outputTexts[2] = {"PRG", "PRE"};
const juce::Rectangle<int> Mixer_Channel::meterBounds{8, 406, 5, 109};
const juce::Rectangle<int> Mixer_Channel::labelBounds{0, 553, 58, 18};

namespace
{
constexpr int levelCaptionHeight = 14;
} // namespace

Mixer_Channel::Mixer_Channel (QuessaAudioProcessor* processor, int channelIn, const juce::Image& backgroundIn)
    : channel (channelIn), background (backgroundIn)
{
    setSize (stripWidth, stripHeight);

    // The fader's caption is drawn once into the strip's own copy of the background.
    background.duplicateIfShared();
    if (background.isValid())
    {
        juce::Graphics g (background);
        g.setColour (juce::Colour (textColour));
        g.setFont (WidgetPaint::arial (12.0f));
        g.drawText ("Level", 0, controlSpecs[levelControl].y - levelCaptionHeight, stripWidth, levelCaptionHeight,
                    juce::Justification::centred, false);
    }
    // A background without alpha covers the whole strip: what lies beneath need not be painted.
    setOpaque (background.isValid() && ! background.hasAlphaChannel() && background.getWidth() >= stripWidth &&
               background.getHeight() >= stripHeight);

    meter = std::make_unique<Vu_Meter>();
    meter->setBounds (meterBounds);
    addAndMakeVisible (*meter);

    for (int k = 0; k < boundControlCount; ++k)
    {
        const auto& spec = controlSpecs[k];
        auto control = std::make_unique<QelCont> (processor);
        addChildComponent (*control);
        control->setup (k, spec.name, spec.x, spec.y, spec.w, spec.h, spec.minimum, spec.maximum, spec.style);
        control->nameColour = juce::Colour (textColour);
        control->valueColour = juce::Colour (textColour);
        if (spec.outputTexts)
            control->valueTexts = juce::StringArray (outputTexts, 2);
        controls[(size_t)k] = std::move (control);
    }

    categoryLabel = std::make_unique<NameSlot> (NameSlot::categoryLabel, 0);
    categoryLabel->setBounds (labelBounds);
    addAndMakeVisible (*categoryLabel);
}

Mixer_Channel::~Mixer_Channel() = default;

void Mixer_Channel::controlEvent (QelCont*, ControlEvent event)
{
    queue.post (event);
}

void Mixer_Channel::paint (juce::Graphics& g)
{
    g.drawImageAt (background, 0, 0);
}
