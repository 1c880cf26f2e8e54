#pragma once

#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class QelBut;

/** Listener of the push button. */
class qelbutListener
{
public:
    virtual ~qelbutListener() = default;
    virtual void buttonClicked (QelBut* source, int buttonId) = 0;
};

/** The image-skinned push button of the pages, selectors, dialogs and the top bar.
    It fires on the press of the mouse. Styles: 6 tab button with marker lamp, 7 and 12
    outlined box, 23 panel button with lit faces, 24 dark and 25 light drop-down body,
    140 framework text button inside. */
class QelBut : public juce::Component, public juce::Button::Listener
{
public:
    QelBut (const juce::String& text, int buttonId, int style, bool noPressLook, int boxHeight, float fontSize);
    ~QelBut() override;

    void addListener (qelbutListener* listener);
    void removeListener (qelbutListener* listener);

    /** Stores the layout rectangle (styles 6, 12 and 23 and the shadow draw from it),
        places the inner button of style 140, then sets the bounds. */
    void setLayoutBounds (int x, int y, int w, int h);

    /** Translucent rounded shadow behind a visible style-24 or style-25 button, drawn
        by the owner in its own coordinates; other buttons draw nothing. */
    void drawShadow (juce::Graphics& g, int xOffset);

    int buttonId;
    bool lit = false;
    int boxHeight;
    juce::String text;
    int litVariant = 0;
    juce::Colour textColour{0xffffffff};
    int style;
    float fontSize;
    std::unique_ptr<juce::TextButton> textButton;
    bool showMarker = false;
    bool noPressLook;
    juce::Rectangle<int> layoutBounds;
    bool pressed = false;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void buttonClicked (juce::Button* button) override;

private:
    void notifyListeners();
    void paintTab (juce::Graphics&);
    void paintBox (juce::Graphics&);
    void paintPanel (juce::Graphics&);
    void paintDropDown (juce::Graphics&);
    void drawCaption (juce::Graphics&, juce::Rectangle<int> area, juce::Colour colour);

    WidgetListeners<qelbutListener> listeners;
    juce::Image images[6];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelBut)
};
