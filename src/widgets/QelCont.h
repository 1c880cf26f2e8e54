#pragma once

#include "widgets/QelContListener.h"
#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>

class QuessaAudioProcessor;

/** The knob, fader, switch, value box, drawbar and indicator of the performance
    surfaces, the channel strip, the organ editor and the mixer. It never changes its own
    value: it reports what the user asks for to its listeners as ControlEvent words, and
    the owner answers with setValueAndText once it has set the underlying parameter.

    Styles: 0 value box, 8 drop-down value box, 1 marker switch, 101 marker switch at the
    top, 5 marker switch without a look of its own, 3 knob, 9 knob without a look of its
    own, 4 fader, 10 long fader, 13 two-state switch, 77 drawbar, 200 four-image
    indicator, 201 three-image indicator, 202 label plate (stepped by the mouse wheel
    only), 203 text plate.

    Words reported: kind 1 value dragged or wheeled, 2 mouse entered, 3 mouse left,
    4 click in the value box's text band (offer the values), 6 switch toggled, 7 value
    stepped with wrap-around. Message thread only. */
class QelCont : public juce::Component
{
public:
    explicit QelCont (QuessaAudioProcessor* model);
    ~QelCont() override;

    void addListener (QelContListener* listener);
    void removeListener (QelContListener* listener);

    /** Sets the id, name, layout, range and style, the style's colours, images and
        scaling, and the value to min - 1 so that the first value set is a change. */
    void setup (int id, const juce::String& name, int x, int y, int w, int h, int min, int max, int style);

    /** Stores the value (clamped to the range) and its display text and moves the knob
        or fader to it; reports nothing. Repaints at once when repaintWhenSet, else only
        marks the control as needing a repaint. */
    void setValueAndText (int value, const juce::String& text);

    /** Copies the part of the parent's image under the control, drawn first from then on. */
    void captureBackground (const juce::Image& parentImage);

    /** The fader's scale ticks at x = 36, offset down by yOffset. */
    void drawFaderScale (juce::Graphics& g, float yOffset);

    bool reportHover = false;
    int controlId = 0;
    int group = 0;
    int channel = 0;
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int style = 0;
    juce::String name;
    juce::String valueText;
    juce::StringArray valueTexts;
    juce::String switchText;
    juce::Image image;
    juce::Colour nameColour{0xddffffff};
    juce::Colour valueColour{0xffffffff};
    int indicatorState = 0;
    /** Styles 0 and 8: the box's right end carries the drop-down arrow that says a click
        offers the values; a box that only displays goes without (set after setup, which
        puts the arrow back). */
    bool dropDownArrow = true;
    bool repaintWhenSet = true;
    float uiScale = 1.0f;
    float dragStep = 2.0f;

    // Read back by the owner and the tests.
    int getKnobFrame() const noexcept { return knobFrame; }
    float getFaderScale() const noexcept { return faderScale; }
    int getFaderPosition() const noexcept { return faderPosition; }
    int getThumbLength() const noexcept { return thumbLength; }
    bool isDragging() const noexcept { return dragging; }
    bool isClicked() const noexcept { return clicked; }
    /** Set when a value was stored without a repaint; cleared by the next paint. */
    bool isRepaintPending() const noexcept { return repaintPending; }
    /** The layout rectangle given to setup. */
    juce::Rectangle<int> getLayoutBounds() const noexcept { return layout; }
    /** The offset, upwards, of a drawbar's image for a value (style 77). */
    static int drawbarOffset (int value, int maximum);

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void report (int kind, int eventValue);
    void reportIfChanged (int newValue);
    int clampToRange (int v) const noexcept;
    int nextValue() const noexcept;
    void updatePosition();
    void startDrag (const juce::MouseEvent& e);

    void paintValueBox (juce::Graphics&);
    void paintMarker (juce::Graphics&);
    void paintKnob (juce::Graphics&);
    void paintFader (juce::Graphics&);
    void paintLongFader (juce::Graphics&);
    void paintSwitch (juce::Graphics&);
    void paintDrawbar (juce::Graphics&);
    void paintIndicator (juce::Graphics&);
    void paintLabelPlate (juce::Graphics&);
    void paintTextPlate (juce::Graphics&);

    QuessaAudioProcessor* processor;
    WidgetListeners<QelContListener> listeners;

    juce::Image styleImages[4]; // the style's own images after the first (see setup)
    /** The value box's right end without the arrow, made when first drawn. */
    juce::Image plainBoxEnd;
    juce::Image background;
    juce::Rectangle<int> layout;

    int knobFrame = 0;
    int knobRange = 0;
    float faderScale = 0.0f;
    int faderTravel = 0;
    int faderPosition = 0;
    int thumbLength = 0;

    bool dragging = false;
    bool clicked = false;
    int pressValue = 0;
    juce::Point<float> pressPosition;
    bool repaintPending = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelCont)
};
