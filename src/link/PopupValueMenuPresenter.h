#pragma once

#include "link/ValueMenuPresenter.h"

/** Pops the value menu up at the mouse position and waits until the user picks an item or
    dismisses the menu. */
class PopupValueMenuPresenter : public ValueMenuPresenter
{
public:
    int present (juce::PopupMenu& menu) override;
};
