#pragma once

#include "link/ValueMenuPresenter.h"

/** Pops the value menu up at the mouse position and waits until the user picks an item or
    dismisses the menu. */
class PopupValueMenuPresenter : public ValueMenuPresenter
{
public:
    int present (juce::PopupMenu& menu) override;
};

/** Shows a menu in the popup look of every menu of the application, through the presenter
    given or, with none, at the mouse position; returns the picked item's id, 0 if dismissed. */
int presentStyledMenu (juce::PopupMenu& menu, ValueMenuPresenter* presenter);
