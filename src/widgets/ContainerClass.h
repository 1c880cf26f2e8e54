#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class QelBut;

/** A plain container, optionally filled, optionally holding a button that the owner
    places in its layout. */
class ContainerClass : public juce::Component
{
public:
    ContainerClass();

    juce::Colour fillColour{0x55000000};
    bool fillBackground = false;
    bool hasButton = false;
    QelBut* button = nullptr; // not owned

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContainerClass)
};
