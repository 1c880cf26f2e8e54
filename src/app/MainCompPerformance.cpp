// The main screen's keyboard panel and CONTROLS page: building the panel, docking it after a
// drag of its own handle or of the footer, the wheels, and opening the CONTROLS page.
#include "app/AppFoot.h"
#include "app/MainComp.h"
#include "link/MidiCntrState.h"
#include "link/QuessaAudioProcessor.h"
#include "link/ScreenCodes.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/MixButt.h"
#include "performance/OctaveKeyClass.h"
#include "performance/kontrols.h"
#include "widgets/QelLabel.h"
#include "widgets/WheelCnt.h"

namespace
{
/** A footer dragged this far above its top (or farther) raises the panel. */
constexpr int footerRaiseDistance = 171;
/** The panel follows the footer drag this far above the mouse. */
constexpr int footerDragLead = 20;
} // namespace

// The panel starts hidden and always on top, placed along the bottom edge. MainComp listens to the
// panel, its octave control and both wheels, and routeKeyboardMessage sorts their messages.
void MainComp::buildKeyboardPanel()
{
    keyboardPanel = std::make_unique<KeyBrd> (&state());
    addChildComponent (*keyboardPanel);
    keyboardPanel->setAlwaysOnTop (true);
    keyboardPanel->addChangeListener (this);
    keyboardPanel->octaveControl->addChangeListener (this);
    keyboardPanel->setBounds (0, getHeight() - KeyBrd::panelHeight, getWidth(), KeyBrd::panelHeight);
    keyboardPanel->modWheel->addChangeListener (this);
    keyboardPanel->pitchWheel->addChangeListener (this);
}

// The stored flag is set first, then the panel snaps to the bottom edge whether raised or lowered.
void MainComp::dockKeyboardPanel (bool raised)
{
    state().keyboardShown = raised ? 1 : 0;
    keyboardPanel->setBounds (0, getHeight() - KeyBrd::panelHeight, getWidth(), KeyBrd::panelHeight);
    // A raised panel is shown even when the press that showed it never came through: the
    // footer's press, drags and release may arrive as one change message.
    if (raised)
        updateKeyboardChannelLabel();
    else
        keyboardPanel->setVisible (false);
    repaint();
}

// Returns true when the source is the panel, one of its controls or the footer, so the caller
// stops looking. Returns false otherwise, including when no panel exists.
bool MainComp::routeKeyboardMessage (juce::ChangeBroadcaster* source)
{
    if (keyboardPanel == nullptr || source == nullptr)
        return false;
    auto& s = state();
    auto& panel = *keyboardPanel;

    if (source == &panel)
    {
        showKeyboardChannel(); // a channel chosen on the panel
        // After the panel's own handle is released, it stays raised if its top ended at or above
        // highestDockedTop; otherwise it is lowered.
        if (s.keyboardShown != 0 && panel.dragCode == DragHandle::released)
            dockKeyboardPanel (panel.getY() <= KeyBrd::highestDockedTop);
        return true;
    }
    if (source == panel.modWheel.get() || source == panel.pitchWheel.get())
    {
        // Wheel moves are consumed but not sent while the panel is lowered.
        if (s.keyboardShown == 0)
            return true;
        const bool mod = source == panel.modWheel.get();
        // The value is clamped to 0..127. Pitch bend is scaled by 128, so 64 sends 8192 and 127
        // sends 16256.
        const int value = juce::jlimit (0, 127, (int)(mod ? panel.modWheel->value : panel.pitchWheel->value));
        if (mod)
            s.sendModWheel (s.keyboardChannel, value);
        else
            s.sendPitchBend (s.keyboardChannel, value * 128);
        if (controlsPage != nullptr && controlsShown)
        {
            // The CONTROLS page counts channels from 0, hence the minus one.
            if (mod)
                controlsPage->setModWheel (s.keyboardChannel - 1, value);
            else
                controlsPage->setPitchWheel (s.keyboardChannel - 1, value);
        }
        return true;
    }
    if (source == panel.octaveControl.get())
        return true; // the panel itself answers its octave control
    if (footer != nullptr && source == footer.get())
    {
        // Footer drags only act while the panel is lowered.
        if (s.keyboardShown != 0)
            return true;
        // The drag offset from the press; a negative value means upward.
        const int dy = footer->dragPosition.y;
        switch (footer->dragCode)
        {
        case DragHandle::pressed:
            // On press the panel is placed at the footer's top, the pages are laid out again, and
            // the panel is shown.
            panel.setBounds (0, footer->getY(), getWidth(), KeyBrd::panelHeight);
            layoutPages();
            updateKeyboardChannelLabel();
            break;
        case DragHandle::dragged:
            // The panel follows the drag 20 pixels above it. With the footer at y 700 and dy -100,
            // the panel's top is 580.
            panel.setBounds (0, footer->getY() + dy - footerDragLead, getWidth(), KeyBrd::panelHeight);
            break;
        case DragHandle::released:
            // The panel is raised only after an upward drag of at least 171 pixels: dy -171 raises
            // it, dy -170 lowers it.
            dockKeyboardPanel (dy <= -footerRaiseDistance);
            break;
        default:
            break;
        }
        return true;
    }
    return false;
}

// Raising leaves the panel where it is and only lays out and shows it. Lowering snaps it to the
// bottom, lays out again, then hides it.
void MainComp::showKeyboard (bool raise)
{
    if (keyboardPanel == nullptr)
        return;
    state().keyboardShown = raise ? 1 : 0;
    if (raise)
    {
        layoutPages();
        updateKeyboardChannelLabel();
        return;
    }
    keyboardPanel->setBounds (0, getHeight() - KeyBrd::panelHeight, getWidth(), KeyBrd::panelHeight);
    layoutPages();
    keyboardPanel->setVisible (false);
    repaint();
}

void MainComp::updateKeyboardChannelLabel()
{
    if (keyboardPanel == nullptr)
        return;
    showKeyboardChannel();
    // Brings the panel to the front and makes it visible. This is the only place in this file that
    // shows the panel.
    keyboardPanel->toFront (false);
    keyboardPanel->setVisible (true);
}

void MainComp::showKeyboardChannel()
{
    if (keyboardPanel != nullptr)
    {
        auto& label = *keyboardPanel->channelLabel;
        // The label text is built from the 1-based keyboard channel.
        label.text = KeyBrd::channelText (state().keyboardChannel);
        label.repaint();
    }
    if (mixer != nullptr)
        mixer->getHeader().repaint(); // its lit caption
}

void MainComp::showControls (bool show)
{
    // The program editors give way either way (parked, closed for the routing).
    parkProgramEditors (true);
    if (! show)
    {
        controlsShown = false;
        if (controlsPage != nullptr)
        {
            // Bounds are saved only from a visible page, so hiding twice keeps the last real
            // position.
            if (controlsPage->isVisible())
                controlsSavedBounds = controlsPage->getBounds();
            controlsPage->setBounds (-2000, -2000, 50, 50);
            controlsPage->setVisible (false);
        }
        return;
    }
    if (controlsPage == nullptr)
    {
        // Built on the first show and kept afterwards.
        controlsPage = std::make_unique<kontrols> (processor);
        addChildComponent (*controlsPage);
        controlsPage->addChangeListener (this);
    }
    controlsShown = true;
    controlsPage->selectChannel (0);
    const auto area = MainScreenLayout::forSize (getWidth(), getHeight()).pageArea;
    controlsPage->setPageBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    storeScreenCode (state(), kontrols::screenCode);
    controlsPage->setVisible (true);
    // The values are refreshed only after the page is visible and placed.
    controlsPage->refreshAllChannels();
}

void MainComp::keyboardWheelsTake (bool pitch, int channel, int value)
{
    // The given channel counts from 0. Channel 2 moves the keyboard's wheel only when the keyboard
    // channel is 3, while the CONTROLS page takes every channel.
    const bool onKeyboardChannel = channel + 1 == state().keyboardChannel;
    if (keyboardPanel != nullptr && onKeyboardChannel)
        (pitch ? keyboardPanel->pitchWheel : keyboardPanel->modWheel)->setValue (value);
    if (controlsPage != nullptr && controlsShown)
    {
        if (pitch)
            controlsPage->setPitchWheel (channel, value);
        else
            controlsPage->setModWheel (channel, value);
    }
}
