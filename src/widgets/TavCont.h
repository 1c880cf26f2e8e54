#pragma once

#include "skins/SkinTable.h"
#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The editors' parameter cell: one instrument parameter shown as a value box, a switch,
    a knob or a vertical slider, bound to a parameter address. A user change is sent to the
    instrument at once as a parameter stream and reported to the page as a ControlEvent of
    kind 17 in the cell's queue, followed by a change message. A press on a value box with
    a long range queues kind 19 instead: the page relays it and the value entry panel sets
    the chosen value back with setValue. Setup-editor cells also read and write their value
    in the multi being edited. Message thread only; the queue has no lock.

    Styles: 0 value box, 54 drop-down value box, 53 plain value text, 50 value box that
    drags, 1 marker switch, 101 centred marker switch, 51 "MAIN"/"SEC." switch, 52
    "PRE"/"POST" switch, 3 knob, 4 vertical slider. */
class TavCont : public juce::Component, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    static constexpr int valueChangedKind = 17;
    static constexpr int valueListKind = 19;

    explicit TavCont (MidiCntrState* state);
    ~TavCont() override;

    /** Stores the layout rectangle and the style, sets the style's colours, images and
        scaling from the current range, then the component's bounds. */
    void setBoundsAndStyle (int x, int y, int w, int h, int style);
    /** Sets the range to 0..max and recomputes the style's scaling; a value outside the new
        range is brought inside silently (no event, nothing sent). */
    void setRange (int max);
    /** Clamps; when the result differs, stores it and repaints. No event, nothing sent. */
    void setValueSilently (int newValue);
    /** Clamps and stores as setValueSilently; with notify queues kind 17 and sends a change
        message even when the value did not change; with send sends the parameter. */
    void setValue (int newValue, bool notify, bool send);
    /** The path of every user change: nothing at all when the clamped value is the current
        one, else store, queue kind 17, change message and send. */
    void setValueByUser (int newValue);
    /** The next value, the minimum after the maximum. */
    void stepValue();
    /** Queues kind 19 (controlId and channel, group 0, value 0) and sends a change message. */
    void requestValueList();
    /** Sends the bound parameter; nothing when addrKind is 0. */
    void sendParameter();
    /** Reads the value from the multi being edited by group and controlId (zone for the
        zone groups), as setValueSilently. */
    void readFromMulti (int zone);
    /** Stores the value into the multi being edited by group and controlId. */
    void writeToMulti (int zone);
    /** Copies the part of the parent's image under the cell; the paint draws it first. */
    void captureBackground (const juce::Image& parentImage);

    // Set by the owning page.
    int controlId = 0;
    int group = 0;
    int channel = 0;
    int addrKind = 0;
    int addrSub = 0;
    int addr1 = 0, addr2 = 0, addr3 = 0;
    int sendType = 0;
    bool sendToAllChannels = false;
    bool sendLinked = false;
    int minimum = 0;
    int maximum = 127;
    int valueTextId = 0;
    juce::String name;
    bool hideName = true;
    juce::Colour nameColour{0xddffffff};
    juce::Colour valueColour{0xffffffff};
    float nameFontHeight = 13.0f;
    float valueFontHeight = 13.0f;
    int valueFontStyle = juce::Font::plain;
    juce::Justification nameJustification{juce::Justification::centred};
    juce::Justification valueJustification{36};
    float uiScale = 1.0f;
    bool clickOnlyNotifies = false;
    int markerVariant = 0;
    /** The page's own body image in place of the style's first image (count: the style's);
        taken at the next setBoundsAndStyle. A drop-down box of its own is drawn to the
        cell's width (181 at most). */
    SkinId bodyImage = SkinId::count;

    // Kept by the cell.
    int value = 0;
    int style = 0;
    juce::Rectangle<float> layout;
    ControlEventQueue events{*this};
    float dragStep = 2.0f;
    float dragScale = 0.0f;
    int thumbLength = 14;
    int sliderPos = 0;
    int knobFrame = 0;
    bool dragging = false;
    int valueAtPress = 0;
    juce::Point<float> pressPoint;
    bool hasBackground = false;
    juce::Image backgroundImage;

    /** The address 4 of the linked send for the addresses 2 to 4. */
    static int linkedAddress4 (int address2, int address3, int address4);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void timerCallback() override {}

    /** A row of the table of styles (press action, look, colours, images). */
    struct Style;

private:
    const Style& currentStyle() const;
    void applyScaling();
    void updatePosition();
    int clampToRange (int v) const;
    bool storeValue (int v);
    void queue (int kind, int group, int value);
    void paintValueText (juce::Graphics&, float y);
    void paintSlider (juce::Graphics&);
    void paintKnob (juce::Graphics&);

    MidiCntrState* state;
    juce::Image images[3];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavCont)
};
