#include "editors/program/APC_Container.h"

#include "editors/program/ArpPGrid.h"

APC_Container::APC_Container (MidiCntrState* s) : state (s), grid (std::make_unique<ArpPGrid> (s, rowHeight))
{
    setOpaque (true);
    grid->fillFromBank();
    addAndMakeVisible (*grid);
}

APC_Container::~APC_Container() = default;

void APC_Container::resized()
{
    grid->setBounds ((getWidth() - listWidth) / 2, (getHeight() - listHeight) / 2, listWidth, listHeight);
}
