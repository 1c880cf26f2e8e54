/*
 * Shows a page of object-type buttons and an EXIT button, and runs one transfer at a time through
 * a modal ProgBar dialog. A type button creates or reuses the dialog, sets the state's receive
 * mode to 1, hides EXIT and prepares the dialog for that type. CANCEL, while the receive mode is
 * nonzero, cancels the mailbox transfer and starts a timer, and closeTransferDialog runs once
 * closeDelayMs has passed since the press, clearing the receive mode, showing EXIT and deleting
 * the dialog.
 */
#include "librarian/RecTrn.h"

#include "link/MidiCntrState.h"

namespace
{
constexpr int pageTop = 64;
constexpr int buttonStyle = 140;
constexpr float buttonFontSize = 16.0f;

// One entry of the button table: label, button id, bounds and whether it starts visible.
struct PageButton
{
    const char* text;
    int id;
    int x, y, w, h;
    bool shown;
};

// clang-format off
constexpr PageButton pageButtons[] = {
    { "EXIT",        RecTrn::exitCode, 660, 240, 100, 30, true  },
    { "All Objects", 999,              120,  40, 140, 30, false }, // created and placed, never shown
    { "Programs",    138,              120,  90, 140, 30, true  },
    { "Multi",       155,              120, 140, 140, 30, true  },
    { "FX Chains",   156,              120, 190, 140, 30, true  },
    { "Key Maps",    133,              120, 240, 140, 30, true  },
};
// clang-format on
} // namespace

RecTrn::RecTrn (MidiCntrState& s, int modeIn, int width, int height) : mode (modeIn), state (s)
{
    // EXIT is the first row of the table, so it becomes the first button and the one exitButton
    // points to.
    for (const auto& b : pageButtons)
    {
        auto* button = buttons.add (new QelBut (b.text, b.id, buttonStyle, false, b.h, buttonFontSize));
        button->setLayoutBounds (b.x, b.y, b.w, b.h);
        button->addListener (this);
        // The hidden button is still a child with its bounds, so it can be shown later without
        // building it again.
        if (b.shown)
            addAndMakeVisible (button);
        else
            addChildComponent (button);
    }
    exitButton = buttons.getFirst();

    setBounds (0, pageTop, width, height);
    setAlwaysOnTop (true);
    setVisible (true);
}

RecTrn::~RecTrn()
{
    stopTimer();
    // An open dialog is closed first so the receive mode is cleared and its CANCEL no longer
    // points at this page.
    if (progBar != nullptr)
        closeTransferDialog();
    for (auto* b : buttons)
        b->removeListener (this);
}

QelBut* RecTrn::buttonOf (int id) const
{
    for (auto* b : buttons)
        if (b->buttonId == id)
            return b;
    return nullptr;
}

void RecTrn::buttonClicked (QelBut* button, int)
{
    // Presses on any other button while the dialog is open are ignored.
    if (progBar != nullptr)
    {
        // While the dialog is open only its CANCEL counts here.
        if (button == &progBar->cancelButton && state.receiveMode.load() != 0)
        {
            // The transfer ends at once: replies still on their way find nothing to answer.
            state.objectStore.transferMailbox->cancelTransfer (true);
            // The press time lets timerCallback keep the dialog up the full delay even if the
            // timer fires early.
            cancelledAt = juce::Time::getMillisecondCounter();
            startTimer (closeDelayMs);
        }
        return;
    }

    if (button == exitButton)
    {
        resultCode = exitCode;
        sendChangeMessage();
        return;
    }

    // Only buttons owned by this page open a dialog, with the button's id as the object type.
    if (buttons.contains (button))
        openTransferDialog (button->buttonId, mode);
}

void RecTrn::openTransferDialog (int type, int dialogMode)
{
    if (progBar == nullptr)
    {
        // The dialog covers the whole page and is kept between transfers once made.
        progBar = std::make_unique<ProgBar> (state, getWidth(), getHeight());
        addAndMakeVisible (*progBar);
    }
    state.receiveMode.store (1);
    progBar->setAlwaysOnTop (true);
    // The progress fill is reset to one pixel wide so each transfer starts with an empty bar.
    progBar->barFill.setBounds (progBar->barFill.getX(), progBar->barFill.getY(), 1, progBar->barFill.getHeight());
    progBar->cancelButton.addListener (this);
    progBar->enterModalState (true);
    progBar->prepare (type, dialogMode, 0);
    exitButton->setVisible (false);
}

void RecTrn::timerCallback()
{
    // The framework's timer can call back early after its thread has been idle: the dialog
    // stays the whole delay after CANCEL.
    const auto waited = (int)(juce::Time::getMillisecondCounter() - cancelledAt);
    // The subtraction is done on the unsigned counter, so it stays correct across a wrap; for
    // example a press at 1000 and a callback at 1150 give 150, and the timer is set again for the
    // remaining 50 ms.
    if (waited >= 0 && waited < closeDelayMs)
    {
        startTimer (closeDelayMs - waited);
        return;
    }
    stopTimer();
    closeTransferDialog();
}

void RecTrn::closeTransferDialog()
{
    // The receive mode is cleared and EXIT shown even when there is no dialog, so a close always
    // leaves the page usable.
    state.receiveMode.store (0);
    exitButton->setVisible (true);
    if (progBar == nullptr)
        return;
    progBar->cancelButton.removeListener (this);
    // The modal state is left before the dialog is removed and destroyed.
    progBar->exitModalState (0);
    removeChildComponent (progBar.get());
    progBar.reset();
}

void RecTrn::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageColour));
}
