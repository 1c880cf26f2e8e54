#include "link/PopupValueMenuPresenter.h"

#include "model/ParDes.h"

int PopupValueMenuPresenter::present (juce::PopupMenu& menu)
{
#if JUCE_MODAL_LOOPS_PERMITTED
    return menu.showMenu (juce::PopupMenu::Options().withMousePosition());
#else
    juce::ignoreUnused (menu);
    return 0;
#endif
}

int presentStyledMenu (juce::PopupMenu& menu, ValueMenuPresenter* presenter)
{
    const auto look = ParDes::createPopupLookAndFeel();
    menu.setLookAndFeel (look.get());
    PopupValueMenuPresenter popup;
    const int id = (presenter != nullptr ? presenter : &popup)->present (menu);
    menu.setLookAndFeel (nullptr);
    return id;
}
