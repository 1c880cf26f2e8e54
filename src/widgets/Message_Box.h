#pragma once

#include "widgets/QelBut.h"
#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>

class Message_Box;

/** Listener of the message box: OK, CANCEL and the time-out. */
class MSGBListener
{
public:
    virtual ~MSGBListener() = default;
    virtual void messageBoxOk (Message_Box* box, int boxId) = 0;
    virtual void messageBoxCancel (Message_Box* box, int boxId) = 0;
    virtual void messageBoxTimeout (Message_Box* box, int boxId) = 0;
};

/** A translucent overlay with a message and an optional time-out (the owner starts the box's
    timer with its wait). A box that asks offers OK and CANCEL; a box that only tells offers OK
    alone, in the middle. Such a box takes the keyboard focus when it shows in a window that has
    the focus, and later whenever the focus goes to the window or to what the box covers (its
    parent and all in it), never from another application: Return and Escape, without
    modifiers, then act as a click on OK. When the box leaves the screen holding the focus, the
    focus goes back where it was before.

    A message of one line lies in a band across the middle. A longer one is laid out in lines
    centred in the middle: each '\n' starts a paragraph, and a paragraph wraps only at spaces
    outside double-quoted spans (a quoted name, with what is glued to it, stays on one line).
    The font is the largest from 18 down to 10 at which every piece fits the box's width and
    every line fits above the buttons. At 10 a piece still too wide is broken at characters, and
    when the lines still do not fit, the paragraphs that fit whole are shown and then a line
    "and N more" for the N paragraphs with text not shown whole (an empty line
    is neither counted nor left just before it). The text and the buttons always lie
    inside the box. The box never closes itself. */
class Message_Box : public juce::Component, public qelbutListener, public juce::Timer, private juce::FocusChangeListener
{
public:
    enum class Buttons
    {
        okAndCancel, ///< a question
        okAlone      ///< a message to take note of
    };

    Message_Box (const juce::String& text, int boxId, int width, int height, Buttons buttons = Buttons::okAndCancel);
    ~Message_Box() override;

    void addListener (MSGBListener* listener);
    void removeListener (MSGBListener* listener);

    int boxId;
    juce::String text;
    /** The band of the text: its top and height (30 for one line), the buttons below it. */
    int textTop;
    int textHeight;
    QelBut okButton;
    QelBut cancelButton;

    /** The lines a text longer than one line is painted in, in a box of this size, and the
        font height they are painted at. */
    struct Lines
    {
        juce::StringArray lines;
        float fontHeight = 0.0f;
    };
    static Lines linesFor (const juce::String& text, int width, int height);

    void buttonClicked (QelBut* source, int buttonId) override;
    void timerCallback() override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

private:
    void globalFocusChanged (juce::Component* focused) override;
    /** Takes the keyboard focus when the box shows in a window that has it; gives it back when
        the box no longer shows. */
    void showingChanged();
    void takeFocus();

    WidgetListeners<MSGBListener> listeners;
    /** OK alone: Return and Escape act as a click on it. */
    const bool okOnKeys;
    /** The component that had the keyboard focus before the box took it. */
    juce::Component::SafePointer<juce::Component> focusBefore;
    /** Whether the box held the focus when it last showed. */
    bool holdsFocus = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Message_Box)
};
