#pragma once

#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LibBut;

/** Listener of the library button. */
class LibButListener
{
public:
    virtual ~LibButListener() = default;
    virtual void libButtonClicked (LibBut* source, int buttonId) = 0;
};

/** The image button of the library screens; fires on the press, its look does not
    change on a press. */
class LibBut : public juce::Component
{
public:
    LibBut (const juce::String& text, int buttonId);

    void addListener (LibButListener* listener);
    void removeListener (LibButListener* listener);

    juce::String text;
    int buttonId;
    float fontSize = 12.0f;
    bool lit = false;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    WidgetListeners<LibButListener> listeners;
    juce::Image body, cap, bodyLit, capLit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibBut)
};
