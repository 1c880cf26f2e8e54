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
    alone, in the middle. A message of one line lies in a band across the middle; a longer one
    (each '\n' starts a line, a line wider than the box wraps) is laid out in the middle in a
    font small enough for it and the buttons to fit the box. The box never closes itself. */
class Message_Box : public juce::Component, public qelbutListener, public juce::Timer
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

    void buttonClicked (QelBut* source, int buttonId) override;
    void timerCallback() override;
    void paint (juce::Graphics&) override;

private:
    WidgetListeners<MSGBListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Message_Box)
};
