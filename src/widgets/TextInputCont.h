#pragma once

#include "widgets/LibBut.h"
#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

/** Listener of the name input: which question (request id) was answered with which
    button. */
class textmsgListener
{
public:
    virtual ~textmsgListener() = default;
    virtual void textInputDone (int requestId, int buttonId) = 0;
};

/** The name-entry panel of the library screens: a prompt, a one-line editor and up to
    three buttons. Opened again for each question; owners read the entered text from
    the editor. */
class TextInputCont : public juce::Component, public LibButListener, public juce::ChangeBroadcaster
{
public:
    TextInputCont();
    ~TextInputCont() override;

    void addListener (textmsgListener* listener);
    void removeListener (textmsgListener* listener);

    /** Sets the prompt and text, remembers the request id; each button takes its text
        and is shown only when that text is not empty. */
    void open (const juce::String& prompt, const juce::String& text, const juce::String& button1,
               const juce::String& button2, const juce::String& button3, int requestId);

    enum ButtonSlot
    {
        firstButton,
        secondButton,
        thirdButton,
        buttonCount
    };

    LibBut& button (ButtonSlot slot) { return *buttons[slot]; }

    juce::Label prompt;
    juce::TextEditor editor;
    int requestId = 0;
    juce::Colour backgroundColour{0xff191919};

    void libButtonClicked (LibBut* source, int buttonId) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    std::unique_ptr<LibBut> buttons[buttonCount];
    WidgetListeners<textmsgListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextInputCont)
};
