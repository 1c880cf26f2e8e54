/*
 * Lays out 16 program slots in a row and paints a caption above each one, marking the keyboard
 * channel that it reads from the processor's state at paint time. Slot i and caption i + 1 share
 * the same 61-pixel column.
 */
#include "performance/MixButt.h"

#include "link/MidiCntrState.h"
#include "link/QuessaAudioProcessor.h"
#include "widgets/WidgetPaint.h"

namespace
{
constexpr juce::uint32 lineColour = 0xff5b5b5b, captionColour = 0xffdddddd;
constexpr juce::uint32 litFill = 0xff50575f, litOutline = 0xff80abc0;
constexpr int captionWidth = 58, captionTop = 2, captionHeight = 14;
constexpr int litWidth = 59, litHeight = 18;
} // namespace

MixButt::MixButt (QuessaAudioProcessor* p) : processor (p)
{
    for (int i = 0; i < channelCount; ++i)
    {
        auto slot = std::make_unique<NameSlot> (NameSlot::programSlot, i);
        slot->setBounds (slotPitch * i, slotTop, NameSlot::width, NameSlot::slotHeight);
        addAndMakeVisible (*slot);
        slots[(size_t)i] = std::move (slot);
    }
    setSize (bandWidth, bandHeight);
}

MixButt::~MixButt() = default;

void MixButt::paint (juce::Graphics& g)
{
    // Without a processor the channel is 0, which no caption number matches, so no caption is lit.
    const int keyboardChannel = processor != nullptr ? processor->state.keyboardChannel : 0;
    const int h = getHeight();

    g.setColour (juce::Colour (lineColour));
    g.fillRect (0, 0, getWidth(), 1);

    for (int n = 1; n <= channelCount; ++n)
    {
        // Channel 1 starts at x = -1 and channel 16 at 914, so each separator sits one pixel left
        // of its slot's left edge.
        const int x = slotPitch * (n - 1) - 1;
        const auto caption = "Chn. " + juce::String (n);
        // The lit caption gets a filled, outlined box and no separator line.
        if (n == keyboardChannel)
        {
            g.setColour (juce::Colour (litFill));
            g.fillRect (x + 1, 0, litWidth, litHeight);
            g.setColour (juce::Colour (litOutline));
            g.drawRect (x + 1, 0, litWidth, litHeight, 1);
            g.setColour (juce::Colours::white);
            g.setFont (WidgetPaint::arial (12.0f, juce::Font::bold));
        }
        else
        {
            g.setColour (juce::Colour (lineColour));
            g.fillRect (x, 0, 1, h);
            g.setColour (juce::Colour (captionColour));
            g.setFont (WidgetPaint::arial (12.0f));
        }
        g.drawText (caption, x, captionTop, captionWidth, captionHeight, juce::Justification::centred, true);
    }
}
