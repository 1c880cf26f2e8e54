/*
 * A footer that owns the computer-keyboard player, draws the status text and reports mouse press,
 * drag and release to its owner. Each mouse event overwrites dragCode and dragPosition before a
 * change message, and the release keeps the last drag position.
 */
#include "app/AppFoot.h"

#include "performance/KeyPlayClass.h"
#include "widgets/WidgetPaint.h"

AppFoot::AppFoot (MidiCntrState* stateIn) : state (stateIn)
{
    player = std::make_unique<KeyPlayClass> (state);
    addAndMakeVisible (*player);
    player->setBounds (400, 0, 200, 20);
    player->setWantsKeyboardFocus (true);
    // An alpha of 0 makes the player's background transparent over the strip the main screen
    // paints.
    player->backgroundColour = juce::Colour (0x000a0a0a);
    player->textColour = juce::Colour (0xffffffff);
}

AppFoot::~AppFoot() = default;

void AppFoot::mouseMove (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void AppFoot::mouseDown (const juce::MouseEvent& e)
{
    // a drag measures from the press, so the press position goes with its code: a click
    // without a drag never moves the panel by an old distance
    dragPosition = e.getPosition();
    dragCode = DragHandle::pressed;
    sendChangeMessage();
}

void AppFoot::mouseDrag (const juce::MouseEvent& e)
{
    dragPosition = e.getPosition();
    dragCode = DragHandle::dragged;
    sendChangeMessage();
}

void AppFoot::mouseUp (const juce::MouseEvent&)
{
    dragCode = DragHandle::released;
    sendChangeMessage();
}

void AppFoot::paint (juce::Graphics& g)
{
    if (statusText.isEmpty())
        return;
    g.setColour (juce::Colour (0xffffffff));
    g.setFont (WidgetPaint::arial ((float)(textSize + 1)));
    // A 500-wide line from textX lies inside textArea unless the footer is narrower than textX +
    // 500.
    g.drawText (statusText, textX, textY - 2, 500, textSize + 4, juce::Justification::centredLeft, false);
}

juce::Rectangle<int> AppFoot::textArea() const
{
    // For example, a 1024-wide footer with textX 10 gives right 810, so the area is 800 wide.
    const int right = juce::jmin (getWidth(), textX + 800);
    return {textX, 0, right - textX, getHeight()};
}

void AppFoot::repaintText()
{
    const auto area = textArea();
    if (! area.isEmpty())
        repaint (area);
}
