#include "widgets/Message_Box.h"

#include "widgets/WidgetPaint.h"

namespace
{
constexpr int buttonStyle = 7;
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 30;
} // namespace

Message_Box::Message_Box (const juce::String& textIn, int boxIdIn, int width, int height)
    : boxId (boxIdIn), text (textIn), textTop ((height - 30) / 2), okButton ("OK", 0, buttonStyle, false, 20, 12.0f),
      cancelButton ("CANCEL", 0, buttonStyle, false, 20, 12.0f)
{
    setBounds (0, 0, width, height);
    const int left = (width - 180) / 2;
    struct Placement
    {
        QelBut* button;
        int x;
    };
    const Placement placements[] = {{&okButton, left + 100}, {&cancelButton, left}};
    for (const auto& p : placements)
    {
        p.button->textColour = juce::Colour (0xddffffff);
        p.button->addListener (this);
        addChildComponent (*p.button);
        p.button->setLayoutBounds (p.x, textTop + 46, buttonWidth, buttonHeight);
        p.button->setVisible (true);
    }
}

Message_Box::~Message_Box()
{
    stopTimer();
}

void Message_Box::addListener (MSGBListener* listener)
{
    listeners.add (listener);
}

void Message_Box::removeListener (MSGBListener* listener)
{
    listeners.remove (listener);
}

void Message_Box::buttonClicked (QelBut* source, int)
{
    if (source == &okButton)
        listeners.call ([this] (MSGBListener& l) { l.messageBoxOk (this, boxId); });
    else if (source == &cancelButton)
        listeners.call ([this] (MSGBListener& l) { l.messageBoxCancel (this, boxId); });
}

void Message_Box::timerCallback()
{
    stopTimer();
    listeners.call ([this] (MSGBListener& l) { l.messageBoxTimeout (this, boxId); });
}

void Message_Box::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xdd000000));
    g.setColour (juce::Colours::white);
    g.setFont (WidgetPaint::arial (18.0f));
    g.drawText (text, 0, textTop, getWidth(), 30, juce::Justification::centred, true);
}
