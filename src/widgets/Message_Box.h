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

/** A translucent overlay with a message, OK and CANCEL and an optional time-out (the
    owner starts the box's timer with its wait). The box never closes itself. */
class Message_Box : public juce::Component, public qelbutListener, public juce::Timer
{
public:
    Message_Box (const juce::String& text, int boxId, int width, int height);
    ~Message_Box() override;

    void addListener (MSGBListener* listener);
    void removeListener (MSGBListener* listener);

    int boxId;
    juce::String text;
    int textTop;
    QelBut okButton;
    QelBut cancelButton;

    void buttonClicked (QelBut* source, int buttonId) override;
    void timerCallback() override;
    void paint (juce::Graphics&) override;

private:
    WidgetListeners<MSGBListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Message_Box)
};
