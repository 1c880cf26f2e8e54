#pragma once

// The steps of the transfer page in the end-to-end scenarios, as the user takes them: the MIDI
// tab and RECEIVE DATA open the page, a type button its dialog, the ids are typed into From and
// To, START runs the range; the page closes the dialog when the range has ended.
#include "EndToEndSession.h"
#include "app/AppBar.h"
#include "librarian/ProgBar.h"
#include "librarian/RecTrn.h"
#include "widgets/MIDI_Setup.h"

class EndToEndTransferSteps : public EndToEndSession
{
protected:
    static constexpr int midiTab = 2;
    /** Generous: a lost reply costs a time-out and its repeat another. */
    static constexpr int rangeTimeoutMs = 60000;

    RecTrn* page() const { return screen().getTransferDialog(); }
    ProgBar* dialog() const { return page() != nullptr ? page()->progBar.get() : nullptr; }

    /** The MIDI tab, then RECEIVE DATA in its panel: the transfer page opens in receive mode. */
    void openReceivePage()
    {
        click (*screen().getTopBar()->tab (midiTab));
        ASSERT_TRUE (
            pumpUntil ([this] { return screen().getMidiSetup() != nullptr && screen().getMidiSetup()->isShowing(); }));
        settle(); // the panel asks the instrument who it is
        click (*screen().getMidiSetup()->receiveButton);
        ASSERT_TRUE (pumpUntil ([this] { return page() != nullptr && page()->isShowing(); }));
        EXPECT_EQ (page()->mode, ProgBar::receiveMode);
    }

    /** A click into an id editor, all its text selected by the keyboard and the id typed over it. */
    static void typeId (juce::TextEditor& editor, int id)
    {
        click (editor);
        editor.keyPressed (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0));
        typeText (editor, juce::String (id));
    }

    /** The type's button on the page, the range typed into the dialog, START. A reply time-out
        other than 0 replaces the dialog's own (tests of lost replies run faster with it). */
    void startRange (int type, int from, int to, const juce::String& title, int replyTimeoutMs = 0)
    {
        ASSERT_NE (page(), nullptr);
        click (*page()->buttonOf (type));
        ASSERT_TRUE (pumpUntil ([this] { return dialog() != nullptr && dialog()->isShowing(); }));
        if (replyTimeoutMs > 0)
            dialog()->setReplyTimeout (replyTimeoutMs);
        EXPECT_EQ (dialog()->titleLabel.getText(), title);
        EXPECT_FALSE (page()->exitButton->isVisible());
        typeId (dialog()->fromEditor, from);
        typeId (dialog()->toEditor, to);
        EXPECT_EQ (dialog()->fromEditor.getText(), juce::String (from));
        EXPECT_EQ (dialog()->toEditor.getText(), juce::String (to));
        click (dialog()->startButton);
        EXPECT_FALSE (dialog()->startButton.isVisible());
        EXPECT_FALSE (dialog()->fromEditor.isEnabled());
    }

    /** Waits until the transfer has ended and the page has closed its dialog by itself. */
    bool waitUntilDialogClosed()
    {
        return pumpUntil ([this] { return page() != nullptr && page()->progBar == nullptr; }, rangeTimeoutMs);
    }
};
