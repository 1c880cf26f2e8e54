/*
 * Fills the whole area with fillColour only while fillBackground is set.
 */
#include "widgets/ContainerClass.h"

ContainerClass::ContainerClass()
{
    setOpaque (true);
}

void ContainerClass::paint (juce::Graphics& g)
{
    if (fillBackground)
        g.fillAll (fillColour);
}
