/*
 * Builds the organ drawbar panel from the bars table and keeps each drawbar tied to a controller
 * row. The constructor makes one control per table row, and the panel listens to each one.
 * bindToChannel gives every bar its row, channel and class. A drag arrives in controlEvent, which
 * mirrors it on the bars when it is on the panel's channel and always passes it to the processor.
 * Incoming values reach the bars through parameterChanged, and paint draws the static panel image
 * only when its width or scale changes.
 */
#include "editors/program/B3drawers.h"

#include "link/QuessaAudioProcessor.h"
#include "model/ObjProgramEditClass.h"
#include "model/ProgramImage.h"
#include "skins/SkinImages.h"
#include "widgets/QelCont.h"

// clang-format off
const B3drawers::Bar B3drawers::bars[barCount] = {
    // footage   controller  skin                   x
    { "16'",     19,         SkinId::drawbarBrown,  190 },
    { "5 1/3'",  20,         SkinId::drawbarBrown,  250 },
    { "8'",      21,         SkinId::drawbarWhite,  310 },
    { "4'",      22,         SkinId::drawbarWhite,  370 },
    { "2 2/3'",  23,         SkinId::drawbarBlack,  430 },
    { "2'",      4,          SkinId::drawbarWhite,  490 },
    { "1 3/5'",  5,          SkinId::drawbarBlack,  550 },
    { "1 1/3'",  6,          SkinId::drawbarBlack,  610 },
    { "1'",      7,          SkinId::drawbarWhite,  670 },
};
// clang-format on

namespace
{
constexpr int drawbarStyle = 77;
// Value changes are the only event kind controlEvent acts on; every other kind is dropped.
constexpr int valueChangedKind = 1;
constexpr juce::uint32 backgroundColour = 0xff191919;
constexpr juce::uint32 panelColour = 0xff202328;
constexpr juce::uint32 footageColour = 0xff68c6e1;
constexpr juce::uint32 shadowBandColour = 0x77000000;
} // namespace

B3drawers::B3drawers (QuessaAudioProcessor* p)
    : processor (p), tavrRes (std::make_unique<TavrRes>()), parDes (std::make_unique<ParDes>()),
      rail (skinImage (SkinId::drawbarRail))
{
    for (int k = 0; k < barCount; ++k)
    {
        auto bar = std::make_unique<QelCont> (processor);
        bar->setup (k, {}, bars[k].x, barY, barWidth, barHeight, 0, 127, drawbarStyle);
        bar->image = skinImage (bars[k].skin);
        addAndMakeVisible (*bar);
        bar->addListener (this);
        drawbars[(size_t)k] = std::move (bar);
    }
}

B3drawers::~B3drawers()
{
    // Each bar was given the panel as its listener in the constructor, so the panel unhooks itself
    // from every bar here.
    for (auto& bar : drawbars)
        bar->removeListener (this);
}

void B3drawers::bindToChannel (int newChannel)
{
    const auto& table = processor->state.parameterTable;
    for (int k = 0; k < barCount; ++k)
    {
        auto& bar = *drawbars[(size_t)k];
        // The row comes from the bar's controller on the channel. For example, bar 0 (16') uses
        // controller 19.
        const int row = ParameterTable::controllerRow (newChannel, bars[k].controller);
        bar.controlId = row;
        bar.channel = newChannel;
        bar.group = table.parameterClass (row);
    }
}

// The three lists run in parallel and are cleared first, so calling this again replaces them
// rather than appending to them.
void B3drawers::readAssignments (const ObjProgramEditClass& program)
{
    assignmentNames.clear();
    assignmentControllers.clear();
    assignmentValues.clear();

    // The store lock is held for the whole read, so the count and the entries come from one
    // consistent state.
    const juce::ScopedLock sl (program.getStoreLock());
    const int count = program.getAssignmentCount();
    const int named = ProgramImage (ImageBytes (program.image)).recordCount();
    for (int i = 0; i < count; ++i)
    {
        const int controller = program.getAssignmentCc (i);
        // Skipped entries leave no gap, so a list index can be lower than its entry index i. Names
        // still come from the entry index, and entries at or beyond the record count get " ".
        if (controller < 1 || controller > 127)
            continue;
        assignmentControllers.add (controller);
        // Values are capped at 127 but not raised from below.
        assignmentValues.add (juce::jmin (127, program.getAssignmentByte (i)));
        assignmentNames.add (i < named ? program.getVirtualParameterName (i) : juce::String (" "));
    }
}

int B3drawers::assignedValue (int controller) const
{
    // Only the first match counts. With controllers {20, 20} and values {5, 9}, controller 20
    // gives 5.
    const int at = assignmentControllers.indexOf (controller);
    return at >= 0 ? assignmentValues[at] : 0;
}

void B3drawers::parameterChanged (int row, int value)
{
    auto& s = processor->state;
    // The filter uses the channel field, not the channel last passed to bindToChannel.
    if (s.parameterTable.channel (row) != channel)
        return;
    // The text is looked up once and then shown on every bar bound to the row.
    const auto text = s.objectStore.getValueText (s.parameterTable.displayType (row), value);
    for (auto& bar : drawbars)
        if (bar->controlId == row)
            bar->setValueAndText (value, text);
}

void B3drawers::controlEvent (QelCont*, ControlEvent event)
{
    if (event.kind != valueChangedKind)
        return;
    const int row = event.controlId;
    // A drag on the panel's channel updates the bars, the dragged one included, before the
    // processor sends the value.
    if (event.channel == channel)
        parameterChanged (row, event.value);
    processor->setParameterValue (row, event.value);
}

void B3drawers::paint (juce::Graphics& g)
{
    // The panel (background, footages, rail and shadow band) is the same at every paint: it
    // is drawn once for the width and scale it is shown at.
    if (! panel.isValid() || panelDrawnWidth != getWidth() || panelDrawnScale != scale)
    {
        // The cache is always panelWidth by panelHeight (944 x 600). The fill and the rail follow
        // getWidth(), so any width beyond 944 is clipped. Scale only changes the footage font.
        panel = juce::Image (juce::Image::ARGB, panelWidth, panelHeight, true);
        panelDrawnWidth = getWidth();
        panelDrawnScale = scale;
        juce::Graphics o (panel);
        o.fillAll (juce::Colour (backgroundColour));
        processor->state.feelAndLook->fillPanel (o, 0, 0, getWidth(), panelHeight, juce::Colour (panelColour), true);

        o.setColour (juce::Colour (footageColour));
        o.setFont (juce::Font ("Arial", 13.0f * scale, juce::Font::plain));
        // Each caption is centred on its bar. For example, bar x 190 plus half of 35 gives a
        // centre near 207, which sits inside the rectangle from 107 to 307.
        for (const auto& b : bars)
            o.drawText (b.footage, juce::Rectangle<int> (b.x + barWidth / 2 - 100, 4, 200, 12),
                        juce::Justification::centred, false);

        o.drawImage (rail, 0, 17, getWidth(), 7, 0, 0, rail.getWidth(), rail.getHeight());
        // The shadow band starts at barY (24) and is drawn under the bars, because children paint
        // after this method.
        o.setColour (juce::Colour (shadowBandColour));
        o.fillRect (0, 24, panelWidth, 10);
    }
    g.drawImageAt (panel, 0, 0);
}
