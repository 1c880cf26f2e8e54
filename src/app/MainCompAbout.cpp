// The main screen's about panel: the start-up cover and the panel of the ABOUT tab.
#include "app/AboutPanel.h"
#include "app/MainComp.h"
#include "link/MidiCntrState.h"

void MainComp::showAboutPanel (bool show, int timerMs)
{
    aboutShown = show;
    if (show)
    {
        if (aboutPanel != nullptr)
            showAboutPanel (false, 0); // one panel at a time
        aboutShown = true;
        aboutPanel = std::make_unique<AboutPanel> (&state(), timerMs);
        addAndMakeVisible (*aboutPanel);
        aboutPanel->setBounds (MainScreenLayout::forSize (getWidth(), getHeight()).aboutCover);
        aboutPanel->setAlwaysOnTop (true);
        aboutPanel->addChangeListener (this);
        aboutPanel->enterModalStateWhenShown();
        return;
    }

    if (aboutPanel == nullptr)
        return;
    if (aboutPanel->timerRunning)
        aboutPanel->stopTimer();
    aboutPanel->removeChangeListener (this);
    aboutPanel->setVisible (false);
    aboutPanel->exitModalState (0);
    // Its change message arrives asynchronously, so the panel is never on the stack here;
    // deleting it at once ends a running port search and its scan flag with it.
    removeChildComponent (aboutPanel.get());
    aboutPanel = nullptr;
}

void MainComp::aboutPanelDone()
{
    const bool wasCover = aboutPanel != nullptr && aboutPanel->startupCover;
    showAboutPanel (false, 0);
    if (wasCover)
        selectMode (1);
}
