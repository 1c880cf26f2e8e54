/*
 * A 36-pixel square that draws three grey bars; each mouse release stores libraryCommand and
 * broadcasts a change message.
 */
#include "app/AppSetBarBut.h"

AppSetBarBut::AppSetBarBut()
{
    setSize (36, 36);
}

void AppSetBarBut::mouseUp (const juce::MouseEvent&)
{
    command = libraryCommand;
    sendChangeMessage();
}

void AppSetBarBut::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xffbbbbbb));
    for (int y : {8, 14, 20})
        g.fillRect (8, y, 20, 3);
}
