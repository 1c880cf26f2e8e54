#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows the state object's value menu and waits for the user's choice. The production
    presenter pops the menu up at the mouse position; tests answer it without a display. */
class ValueMenuPresenter
{
public:
    virtual ~ValueMenuPresenter() = default;

    /** Shows the menu (its look already set) and returns the picked item's id, or 0 when
        the menu was dismissed. */
    virtual int present (juce::PopupMenu& menu) = 0;
};
