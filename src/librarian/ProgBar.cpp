// The progress dialog's face: its children, the dialog's preparation for a type and its
// painting. The transfer engine is in ProgBarTransfer.cpp.
#include "librarian/ProgBar.h"

#include "librarian/TransferObjectTypes.h"
#include "link/MidiCntrState.h"
#include "widgets/WidgetPaint.h"

namespace
{
// The fill starts at the same origin as the background: fillBounds keeps the fill's x and y and
// changes only its width, so the fill grows rightwards over the track.
constexpr int barX = 400, barY = 300, barHeight = 24;

/** The children's places in the dialog's large form. */
struct Place
{
    int x, y, w, h;
};
constexpr Place barPlace{barX, barY, ProgBar::barWidth, barHeight};
constexpr Place cancelPlace{580, 340, 90, 30};
constexpr Place startPlace{690, 340, 90, 30};
constexpr Place fromLabelPlace{408, 240, 80, 16};
constexpr Place fromEditorPlace{408, 260, 80, 24};
constexpr Place toLabelPlace{508, 240, 80, 16};
constexpr Place toEditorPlace{508, 260, 80, 24};
constexpr Place statusPlace{400, 200, 440, 24};
constexpr Place titlePlace{400, 170, 440, 24};
// The holder spans x = -417 to -267, wholly left of the dialog's origin, so it can take the
// keyboard focus without being seen. This keeps the editors from getting the focus when the dialog
// opens.
constexpr Place focusHolderPlace{-417, 264, 150, 24};

constexpr juce::uint32 barColour = 0xff767681, barOnColour = 0xff9b9ba6;
constexpr juce::uint32 fillColour = 0xff37a6c8, fillOnColour = 0xff113f48;
constexpr juce::uint32 shadeColour = 0x88000000, trackColour = 0xff050606;
constexpr float labelFontSize = 16.0f, titleFontSize = 18.0f, editorFontSize = 18.0f;
constexpr float trackCorner = 10.0f;

void place (juce::Component& c, const Place& p)
{
    c.setBounds (p.x, p.y, p.w, p.h);
}

void styleLabel (juce::Label& label, float size)
{
    label.setFont (WidgetPaint::arial (size));
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    // No border, so a label's text starts at the x of its Place.
    label.setBorderSize ({});
}

void styleEditor (juce::TextEditor& editor)
{
    editor.setMultiLine (false);
    editor.setFont (WidgetPaint::arial (editorFontSize));
    // An id: digits only, as many as the largest id has.
    editor.setInputRestrictions (juce::String (TransferObjectTypes::largestId).length(), "0123456789");
}

void styleBar (juce::TextButton& bar, juce::uint32 colour, juce::uint32 onColour)
{
    bar.setColour (juce::TextButton::buttonColourId, juce::Colour (colour));
    bar.setColour (juce::TextButton::buttonOnColourId, juce::Colour (onColour));
    // The bars are used only as coloured rectangles. Clicks pass through them.
    bar.setInterceptsMouseClicks (false, false);
}
} // namespace

// The mailbox is dereferenced here, so the object store's transfer mailbox must exist before any
// dialog is built.
ProgBar::ProgBar (MidiCntrState& s, int width, int height) : state (s), mailbox (*s.objectStore.transferMailbox)
{
    styleBar (barBackground, barColour, barOnColour);
    styleBar (barFill, fillColour, fillOnColour);
    place (barBackground, barPlace);
    // Zero width until the engine reports progress; a transfer's start sets it to 1.
    barFill.setBounds (barX, barY, 0, barHeight);

    cancelButton.setLayoutBounds (cancelPlace.x, cancelPlace.y, cancelPlace.w, cancelPlace.h);
    startButton.setLayoutBounds (startPlace.x, startPlace.y, startPlace.w, startPlace.h);

    styleLabel (fromLabel, labelFontSize);
    styleLabel (toLabel, labelFontSize);
    styleLabel (statusLabel, labelFontSize);
    styleLabel (titleLabel, titleFontSize);
    place (fromLabel, fromLabelPlace);
    place (toLabel, toLabelPlace);
    place (statusLabel, statusPlace);
    place (titleLabel, titlePlace);

    styleEditor (fromEditor);
    styleEditor (toEditor);
    place (fromEditor, fromEditorPlace);
    place (toEditor, toEditorPlace);

    place (focusHolder, focusHolderPlace);

    // Children added later sit in front, so the fill must come after the background to be painted
    // over it.
    for (juce::Component* c : std::initializer_list<juce::Component*>{
             &barBackground, &barFill, &cancelButton, &startButton, &fromLabel, &fromEditor, &toLabel, &toEditor,
             &statusLabel, &titleLabel, &focusHolder})
        addAndMakeVisible (c);

    cancelButton.addListener (this);
    startButton.addListener (this);
    setSize (width, height);
    // Registered last: a reply arriving on the MIDI input thread must find the children, listeners
    // and size already set up.
    mailbox.addReplyReceiver (this);
}

ProgBar::~ProgBar()
{
    // First no reply reaches the engine any more (a reply being taken is finished first).
    mailbox.removeReplyReceiver (this);
    // Done after the receiver is removed, so that no reply can queue another update once this one
    // is cancelled.
    cancelPendingUpdate();
    {
        // A dialog that goes while it waits for a reply takes its transfer with it, so that
        // no later dialog can take the replies still on their way.
        const juce::ScopedLock sl (engineLock);
        // Taking engineLock waits for any step that is still running on another thread.
        if (awaiting != Awaiting::nothing)
            mailbox.cancelTransfer (true);
    }
    stopTimer();
    cancelButton.removeListener (this);
    startButton.removeListener (this);
}

void ProgBar::prepare (int type, int mode, int single)
{
    // The read-back strip keeps its type, mode and title untouched. With firstId equal to lastId,
    // progressWidth gives 0, so its bar stays empty.
    if (single == 1)
    {
        {
            const juce::ScopedLock sl (engineLock); // replies read them on the MIDI input thread
            singleMode = true;
            firstId = lastId = 1;
        }
        for (juce::Component* c : std::initializer_list<juce::Component*>{&fromEditor, &toEditor, &fromLabel, &toLabel,
                                                                          &cancelButton, &startButton})
            c->setVisible (false);
        return;
    }

    preparedType = type;
    dialogMode = mode;
    // The receive-all entry borrows the program range for its editors' text and for firstId and
    // lastId.
    const auto& range =
        TransferObjectTypes::of (type == TransferObjectTypes::allObjects ? TransferObjectTypes::programType : type);
    {
        const juce::ScopedLock sl (engineLock);
        firstId = range.firstId;
        lastId = range.lastId;
    }

    if (type == TransferObjectTypes::allObjects)
        for (juce::Component* c : std::initializer_list<juce::Component*>{&fromEditor, &toEditor, &fromLabel, &toLabel})
            c->setVisible (false);

    // The name comes from the type as given, so the receive-all entry's title carries its own name
    // rather than the program name.
    const juce::String name (TransferObjectTypes::of (type).name);
    if (mode == receiveMode)
        titleLabel.setText ("Receive " + name, juce::dontSendNotification);
    else if (mode == transmitMode)
        titleLabel.setText ("Transmit " + name, juce::dontSendNotification);

    fromEditor.setText (juce::String (range.firstId), false);
    toEditor.setText (juce::String (range.lastId), false);
    statusLabel.setText ({}, juce::dontSendNotification);
    focusHolder.toFront (false);
    focusHolder.setVisible (true);
    // Focus is grabbed only when the holder is on screen; a component that is not showing cannot
    // take the keyboard focus.
    if (focusHolder.isShowing())
        focusHolder.grabKeyboardFocus();

    // The status line and bar are set inside an engine step, and that step's end shows them here
    // on the message thread.
    if (mode == receiveMode)
        showProgress();
}

void ProgBar::buttonClicked (QelBut* button, int)
{
    if (button == &startButton)
    {
        // In transmit mode START does nothing here.
        if (dialogMode == receiveMode)
            startTransfer();
    }
    else if (button == &cancelButton)
    {
        stopTransfer();
    }
}

juce::Rectangle<int> ProgBar::fillBounds (int width) const
{
    return {barFill.getX(), barFill.getY(), width, barHeight};
}

void ProgBar::showProgress()
{
    const EngineStep step (*this);
    const int current = mailbox.copyTransferState().currentId;
    // The object's name, once an info reply has given one, replaces the "Checking..." text.
    setStatus (nameText.isNotEmpty() ? "Receiving ID#: " + juce::String (current) + " " + nameText
                                     : "Checking...  ID#: " + juce::String (current));

    setBarWidth (progressWidth (current));
}

int ProgBar::progressWidth (int current) const
{
    // A one-id range would divide by zero, so its bar stays empty.
    if (lastId == firstId)
        return 0;
    // For example, with firstId 1 and lastId 128, current 64 gives 384 × 63 / 127 ≈ 190.5, which
    // truncates to 190.
    const int width = (int)((double)barWidth * (double)(current - firstId) / (double)(lastId - firstId));
    // An id below the range still shows a sliver 1 wide. An id past the end is held at the full
    // width of 384.
    return width < 0 ? 1 : juce::jmin (width, barWidth);
}

void ProgBar::paint (juce::Graphics& g)
{
    // The write dialog's read-back strip shows nothing of its own (its parent shows the
    // outcome), so nothing of it covers what lies under it.
    if (singleMode)
        return;
    // The translucent shade darkens whatever lies under the dialog.
    g.fillAll (juce::Colour (shadeColour));
    // The bar's track lies under the bar, not at the dialog's corner.
    g.setColour (juce::Colour (trackColour));
    g.fillRoundedRectangle (barBackground.getBounds().toFloat(), trackCorner);
}
