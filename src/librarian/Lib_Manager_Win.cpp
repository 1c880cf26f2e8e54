/*
 * Builds and tears down the library manager's window. open makes a window with no title bar, gives
 * it a new manager as owned content, sizes both to the main window, and shows it on top.
 * getManager finds the manager again through the content component, and the destructor deletes it.
 */
#include "librarian/Lib_Manager_Win.h"

#include "librarian/Lib_Manager_Comp.h"

Lib_Manager_Win::Lib_Manager_Win (bool addToDesktop)
    : juce::DocumentWindow ({}, juce::Colour (0xff000000), 0, addToDesktop)
{
    setUsingNativeTitleBar (false);
    setTitleBarHeight (0);
}

Lib_Manager_Win::~Lib_Manager_Win()
{
    clearContentComponent();
}

Lib_Manager_Comp* Lib_Manager_Win::getManager() const noexcept
{
    return dynamic_cast<Lib_Manager_Comp*> (getContentComponent());
}

std::unique_ptr<Lib_Manager_Win> Lib_Manager_Win::open (QuessaAudioProcessor& processor,
                                                        juce::Rectangle<int> mainWindowBounds,
                                                        juce::ChangeListener* owner, bool addToDesktop)
{
    auto window = std::make_unique<Lib_Manager_Win> (addToDesktop);
    auto* manager = new Lib_Manager_Comp (processor);
    // The window owns the manager from here on; setWindow lets the manager move and close the
    // window it sits in.
    window->setContentOwned (manager, true);
    manager->setWindow (window.get());
    manager->setBounds (0, 0, mainWindowBounds.getWidth(), mainWindowBounds.getHeight());
    window->setBounds (mainWindowBounds.getX(), 0, mainWindowBounds.getWidth(), mainWindowBounds.getHeight());
    if (owner != nullptr)
        manager->addChangeListener (owner);
    window->setAlwaysOnTop (false);
    // Turning the flag off first makes the second call a change, so always-on-top is applied even
    // if it was already set.
    window->setAlwaysOnTop (true);
    window->setVisible (true);
    return window;
}
