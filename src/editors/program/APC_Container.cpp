/*
 * Builds the chooser panel: the preset list, filled from the arp bank when the panel is created,
 * and an EXIT button whose clicks this panel listens to. resized centres the list and puts EXIT 80
 * pixels from the right and 46 from the bottom.
 */
#include "editors/program/APC_Container.h"

#include "editors/program/ArpPGrid.h"

APC_Container::APC_Container (MidiCntrState* s) : state (s), grid (std::make_unique<ArpPGrid> (s, rowHeight))
{
    setOpaque (true);
    grid->fillFromBank();
    addAndMakeVisible (*grid);

    // The same button as the arpeggiator page's EXIT, in the same place.
    exit = std::make_unique<QelBut> ("EXIT", exitButtonId, 7, true, 20, 12.0f);
    addAndMakeVisible (*exit);
    exit->addListener (this);
}

APC_Container::~APC_Container()
{
    // The listener is removed while the button still exists.
    exit->removeListener (this);
}

void APC_Container::resized()
{
    grid->setBounds ((getWidth() - listWidth) / 2, (getHeight() - listHeight) / 2, listWidth, listHeight);
    exit->setLayoutBounds (getWidth() - 80, getHeight() - 46, 60, 36);
}
