/*
 * Builds and runs the CONTROLS page. The constructor creates the 15 knob and switch cells, the 16
 * channel buttons and the 16 ChannelCntrClass strips, binds the cells to channel 0, and gives each
 * cell a snapshot of the content background. selectChannel rebinds the cells to another channel's
 * controller rows and reloads their values from the parameter table. showControlValue routes a
 * row's new value to the bound cells when its channel is shown, and always to that channel's
 * strip. Moving a cell shows its value and then sets the row through the processor.
 */
#include "performance/kontrols.h"

#include "link/FeelAndLook.h"
#include "link/MidiCntrState.h"
#include "link/ParameterTable.h"
#include "link/QuessaAudioProcessor.h"
#include "performance/ChannelCntrClass.h"
#include "widgets/QelCont.h"
#include "widgets/WidgetPaint.h"

// Controllers 14, 15 and 16 appear in both tables (knobs 9-11 and switches 11-13), so one row can
// be bound to a knob and a switch at the same time.
const int kontrols::knobController[cellCount] = {19, 20, 21, 22, 23, 4, 5, 6, 7, 14, 15, 16, 17, 18, 24};
const int kontrols::switchController[cellCount] = {31, 32, 33, 34, 36, 8, 9, 10, 11, 12, 13, 14, 15, 16, 37};
const char* const kontrols::captions[cellCount] = {"ZN1 VOL / P1",  "ZN2 VOL / P2",   "ZN3 VOL / P3",   "ZN4 VOL / P4",
                                                   "ZN5 VOL / P5",  "FILTER 1 / DB1", "FILTER 2 / DB2", "ATTACK / DB3",
                                                   "RELEASE / DB4", "MOTION / DB5",   "FX 1 / DB6",     "FX 2 / DB7",
                                                   "DELAY /DB8 ",   "REVERB / DB9",   "DLY FB / P6"};

namespace
{
constexpr int knobStyle = 3, switchStyle = 13;
constexpr int knobW = 80, knobH = 56, switchW = 50, switchH = 26;
constexpr int buttonW = 50, buttonH = 36;
// Strip column k shows knob k; column switchColumnBase + k shows switch k.
constexpr int stripColumnSwitch = ChannelCntrClass::switchColumnBase;
constexpr juce::uint32 pageColour = 0xff10181e, contentColour = 0xff202328, boxColour = 0xff141414,
                       titleColour = 0xff191a1e, barColour = 0xffd9d9d9;
} // namespace

kontrols::kontrols (QuessaAudioProcessor* p) : processor (p)
{
    setOpaque (false);

    // Each cell gets its column (k % 5) as the first setup value and a range of 0-127. Each switch
    // is captioned with its column number, 1 to 5.
    for (int k = 0; k < cellCount; ++k)
    {
        const auto kp = knobPosition (k), sp = switchPosition (k);
        auto knob = std::make_unique<QelCont> (processor);
        addChildComponent (*knob);
        knob->setup (k % 5, {}, kp.x, kp.y, knobW, knobH, 0, 127, knobStyle);
        auto sw = std::make_unique<QelCont> (processor);
        addChildComponent (*sw);
        sw->setup (k % 5, {}, sp.x, sp.y, switchW, switchH, 0, 127, switchStyle);
        sw->switchText = juce::String (k % 5 + 1);
        knobs[(size_t)k] = std::move (knob);
        switches[(size_t)k] = std::move (sw);
    }
    // Cells are bound to channel 0's rows before they are shown or listened to.
    for (int k = 0; k < cellCount; ++k)
    {
        bind (*knobs[(size_t)k], knobController[k], 0);
        bind (*switches[(size_t)k], switchController[k], 0);
    }
    for (int k = 0; k < cellCount; ++k)
    {
        knobs[(size_t)k]->setVisible (true);
        switches[(size_t)k]->setVisible (true);
        knobs[(size_t)k]->addListener (this);
        switches[(size_t)k]->addListener (this);
    }

    for (int k = 0; k < channelCount; ++k)
    {
        auto button = std::make_unique<QelBut> (juce::String (k + 1), 0, 23, false, 20, 12.0f);
        addAndMakeVisible (*button);
        button->addListener (this);
        channelButtons[(size_t)k] = std::move (button);
    }

    for (int k = 0; k < channelCount; ++k)
    {
        auto strip = std::make_unique<ChannelCntrClass> (processor, k);
        addAndMakeVisible (*strip);
        strip->addChangeListener (this);
        // Strips are drawn at half the page scale; scale is still 1 at this point, so they start
        // at 0.5.
        strip->scale = scale * 0.5f;
        strips[(size_t)k] = std::move (strip);
    }

    // Every control keeps its own copy of the background under it.
    juce::Image background (juce::Image::ARGB, contentWidth, contentHeight, true);
    {
        juce::Graphics g (background);
        // The snapshot is drawn at the content origin (0, 0), the same origin the cell positions
        // are measured from.
        drawBackground (g, 0, 0);
    }
    for (int k = 0; k < cellCount; ++k)
    {
        knobs[(size_t)k]->captureBackground (background);
        switches[(size_t)k]->captureBackground (background);
    }
}

kontrols::~kontrols()
{
    // All listeners are removed from the strips, buttons and cells before those members are
    // destroyed.
    for (auto& strip : strips)
        strip->removeChangeListener (this);
    for (auto& button : channelButtons)
        button->removeListener (this);
    for (int k = 0; k < cellCount; ++k)
    {
        knobs[(size_t)k]->removeListener (this);
        switches[(size_t)k]->removeListener (this);
    }
}

void kontrols::bind (QelCont& control, int controller, int channel)
{
    // The row comes from the channel and controller number; the control's group is the parameter
    // class of that row.
    const int row = ParameterTable::controllerRow (channel, controller);
    control.controlId = row;
    control.group = processor->state.parameterTable.parameterClass (row);
    control.channel = channel;
}

void kontrols::setPageBounds (int x, int y, int w, int h)
{
    setBounds (x, y, w, h);
    pageWidth = w;
    pageHeight = h;
    // originX centres the content and goes negative on a page narrower than 950.
    originX = (w - contentWidth) / 2;

    // A page lower than the strips reach (697 pixels) moves the strips up toward the knob
    // panel, leaving one pixel between them, then the whole content up toward the page's top,
    // so that every row of strips shows (a 768-pixel screen gives a 684-pixel page).
    const int shortBy =
        juce::jmax (0, topMargin + stripPosition (channelCount - 1).y + ChannelCntrClass::stripHeight - h);
    // On a 684-pixel page, shortBy is 13, but the strips can rise only 368 - 358 - 1 = 9, so
    // stripLift is 9.
    stripLift = juce::jmin (shortBy, stripPosition (0).y - contentHeight - 1);
    // The remaining 4 pixels move the whole content up, but never by more than topMargin: here
    // originY becomes 0.
    originY = topMargin - juce::jmin (shortBy - stripLift, topMargin);

    for (int k = 0; k < cellCount; ++k)
    {
        const auto kp = knobPosition (k), sp = switchPosition (k);
        knobs[(size_t)k]->setBounds (originX + kp.x, originY + kp.y, knobW, knobH);
        switches[(size_t)k]->setBounds (originX + sp.x, originY + sp.y, switchW, switchH);
    }
    for (int k = 0; k < channelCount; ++k)
    {
        const auto bp = buttonPosition (k), stp = stripPosition (k);
        channelButtons[(size_t)k]->setLayoutBounds (originX + bp.x, originY + bp.y, buttonW, buttonH);
        // Only the strips are lifted; the cells and buttons stay at their places from the origin.
        strips[(size_t)k]->setBounds (originX + stp.x, originY + stp.y - stripLift, ChannelCntrClass::stripWidth,
                                      ChannelCntrClass::stripHeight);
    }
}

void kontrols::selectChannel (int channel)
{
    // A channel outside 0-15 is ignored. Choosing the shown channel again unlights and then
    // relights the same button.
    if (channel < 0 || channel >= channelCount)
        return;
    auto& old = *channelButtons[(size_t)shownChannel];
    old.lit = false;
    old.repaint();
    channelButtons[(size_t)channel]->lit = true;
    channelButtons[(size_t)channel]->repaint();
    shownChannel = channel;

    for (int k = 0; k < cellCount; ++k)
    {
        bind (*knobs[(size_t)k], knobController[k], channel);
        bind (*switches[(size_t)k], switchController[k], channel);
    }
    const auto& table = processor->state.parameterTable;
    // After rebinding, each cell shows the table value as a plain number. showControlValue uses
    // the object store's value text instead.
    for (auto* set : {&knobs, &switches})
        for (auto& control : *set)
        {
            const int v = table.value (control->controlId);
            control->setValueAndText (v, juce::String (v));
        }
}

void kontrols::showControlValue (int row, int value)
{
    auto& s = processor->state;
    const int channel = s.parameterTable.channel (row);
    // Rows whose channel is outside 0-15 are ignored.
    if (channel < 0 || channel >= channelCount)
        return;

    if (channel == shownChannel)
    {
        const auto text = s.objectStore.getValueText (s.parameterTable.displayType (row), value);
        // These loops do not stop at the first match, because a shared controller updates both a
        // knob and a switch, along with both strip columns.
        for (int k = 0; k < cellCount; ++k)
            if (knobs[(size_t)k]->controlId == row)
            {
                knobs[(size_t)k]->setValueAndText (value, text);
                strips[(size_t)channel]->setValue (k, value);
            }
        for (int k = 0; k < cellCount; ++k)
            if (switches[(size_t)k]->controlId == row)
            {
                switches[(size_t)k]->setValueAndText (value, text);
                strips[(size_t)channel]->setValue (stripColumnSwitch + k, value);
            }
        return;
    }

    // For a channel that is not shown, only its strip is updated. Knob columns are checked before
    // switch columns, and only the first match is set.
    for (int k = 0; k < cellCount; ++k)
        if (ParameterTable::controllerRow (channel, knobController[k]) == row)
        {
            strips[(size_t)channel]->setValue (k, value);
            return;
        }
    for (int k = 0; k < cellCount; ++k)
        if (ParameterTable::controllerRow (channel, switchController[k]) == row)
        {
            strips[(size_t)channel]->setValue (stripColumnSwitch + k, value);
            return;
        }
}

void kontrols::refreshAllChannels()
{
    const auto& table = processor->state.parameterTable;
    for (int ch = 0; ch < channelCount; ++ch)
    {
        // Every channel's knob and switch rows are pushed through showControlValue; shared
        // controllers are pushed twice.
        for (int controller : knobController)
        {
            const int row = ParameterTable::controllerRow (ch, controller);
            showControlValue (row, table.value (row));
        }
        for (int controller : switchController)
        {
            const int row = ParameterTable::controllerRow (ch, controller);
            showControlValue (row, table.value (row));
        }
    }
}

void kontrols::setPitchWheel (int channel, int value)
{
    // Wheel values go to the channel's fixed pitch and mod strip columns. Out-of-range channels
    // are ignored.
    if (channel >= 0 && channel < channelCount)
        strips[(size_t)channel]->setValue (ChannelCntrClass::pitchColumn, value);
}

void kontrols::setModWheel (int channel, int value)
{
    if (channel >= 0 && channel < channelCount)
        strips[(size_t)channel]->setValue (ChannelCntrClass::modColumn, value);
}

void kontrols::controlEvent (QelCont*, ControlEvent event)
{
    // Only event kinds 1 and 6 change a value; all other events are dropped.
    if (event.kind != 1 && event.kind != 6)
        return;
    const int row = event.controlId;
    // The cells' value is redrawn only for the shown channel, but the processor is told in either
    // case.
    if (event.channel == shownChannel)
        showControlValue (row, event.value);
    processor->setParameterValue (row, event.value);
}

void kontrols::buttonClicked (QelBut* source, int)
{
    // The button is found by pointer; buttonId is not used.
    for (int k = 0; k < channelCount; ++k)
        if (source == channelButtons[(size_t)k].get())
            selectChannel (k);
}

void kontrols::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A change message from strip k makes channel k the shown channel.
    for (int k = 0; k < channelCount; ++k)
        if (source == strips[(size_t)k].get())
            selectChannel (k);
}

void kontrols::paint (juce::Graphics& g)
{
    auto& look = *processor->state.feelAndLook;
    look.fillPanel (g, 0, 0, getWidth(), getHeight(), juce::Colour (pageColour), true);
    drawBackground (g, originX, originY);

    const auto b0 = buttonPosition (0) + juce::Point<int> (originX, originY);
    // gw spans from button 0's left edge to button 3's right edge: 3 x 60 + 50 = 230. The box adds
    // 20 on each side, with a 3-pixel bar at each edge and a title bar at the top.
    const int gw = buttonPosition (3).x + buttonW - buttonPosition (0).x;
    look.fillPanel (g, b0.x - 20, b0.y - 10, gw + 40, 210, juce::Colour (boxColour), false);
    g.setColour (juce::Colour (barColour));
    g.fillRect (b0.x - 20, b0.y - 10, 3, 210);
    g.fillRect (b0.x + gw + 20, b0.y - 10, 3, 210);
    g.setColour (juce::Colour (titleColour));
    g.fillRect (b0.x - 20, originY + 2, gw + 40, 18);
    g.setColour (juce::Colours::white);
    g.setFont (WidgetPaint::font ("Arial", 12.0f, juce::Font::bold));
    g.drawText ("CONTROL", b0.x - 20, originY, gw + 40, 22, juce::Justification::centred, false);
}

void kontrols::drawBackground (juce::Graphics& g, int x0, int y0)
{
    // paint and the constructor's snapshot both use this drawing, so the cells' captured
    // backgrounds match what is painted around them.
    processor->state.feelAndLook->fillPanel (g, x0, y0, contentWidth, contentHeight, juce::Colour (contentColour),
                                             true);
    g.setColour (juce::Colour (boxColour));
    for (int k = 0; k < cellCount; ++k)
    {
        const auto kp = knobPosition (k);
        // The 80 x 106 box starts 4 pixels above the knob and reaches below the switch at +74 to
        // +100. The inset drawn next frames the knob itself.
        g.fillRect (x0 + kp.x, y0 + kp.y - 4, 80, 106);
    }
    g.setColour (juce::Colour (contentColour));
    for (int k = 0; k < cellCount; ++k)
    {
        const auto kp = knobPosition (k);
        g.fillRect (x0 + kp.x + 8, y0 + kp.y + 2, 64, 54);
    }
    g.setColour (juce::Colour (boxColour));
    g.fillRect (x0 + 60, y0 + 2, 440, 18);
    g.setColour (juce::Colours::white);
    g.setFont (WidgetPaint::font ("Arial", 12.0f, juce::Font::bold));
    g.drawText ("CONTROL", x0 + 60, y0, 440, 22, juce::Justification::centred, false);

    g.setFont (WidgetPaint::font ("Arial", 11.0f, juce::Font::plain));
    for (int k = 0; k < cellCount; ++k)
    {
        const auto sp = switchPosition (k);
        const int x = x0 + knobPosition (k).x;
        // Each caption sits 18 pixels above its switch, centred across the knob box's 80-pixel
        // width.
        g.drawText (captions[k], x, y0 + sp.y - 18, 80, 20, juce::Justification::centred, true);
    }
}
