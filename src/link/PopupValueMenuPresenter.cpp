/*
 * Shows the menu modally at the mouse; without modal loops it returns 0 at once.
 */
#include "link/PopupValueMenuPresenter.h"

int PopupValueMenuPresenter::present (juce::PopupMenu& menu)
{
#if JUCE_MODAL_LOOPS_PERMITTED
    return menu.showMenu (juce::PopupMenu::Options().withMousePosition());
#else
    juce::ignoreUnused (menu);
    return 0;
#endif
}
