#pragma once

#include "librarian/ProgBar.h"
#include "widgets/ControlEventQueue.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelBut.h"
#include "widgets/QelGrid.h"
#include "widgets/RenameCnt.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

class MidiCntrState;
class ObjBankData;
class ValueMenuPresenter;

/** The dialog that stores the program being edited on a channel, or the multi being edited,
    into the instrument's memory under a user slot, with a name and (programs) a main and a
    sub category, and then reads the stored object back into the local bank.

    It proposes the first empty user slot (4096 on) of the bank; the list picks another.
    WRITE tells the instrument to store its edit buffer under the destination and the name;
    200 ms later the read-back strip (a single-mode ProgBar) fetches the object from the
    instrument, and once it is stored the dialog queues kind 26 (group = the object kind,
    value = the destination) for the main screen. The destination is taken at WRITE: picks
    in the list are ignored until the write is over, and the strip's own report of how its
    fetch ended decides the outcome. A read-back that the instrument refuses,
    answers with nothing, or does not answer at all, leaves the local slot as it was, queues
    nothing and says on the status line that the write was not confirmed. CANCEL queues kind
    13. The owner drains `events` on the dialog's change message and deletes the dialog. */
class WriteSnd : public juce::Component,
                 public juce::ChangeListener,
                 public qelbutListener,
                 public juce::ChangeBroadcaster,
                 private ProgBar::SingleFetchListener,
                 private juce::Timer
{
public:
    /** Object kinds (the group of the opening event). */
    static constexpr int programKind = 11, multiKind = 114;
    /** The mode of a write with read-back. */
    static constexpr int writeMode = 20;
    /** Button ids. */
    static constexpr int writeId = 1111, cancelId = 1113, renameId = 502, mainCategoryId = 503, subCategoryId = 505;
    /** Kinds of the words queued for the main screen. */
    static constexpr int finishedKind = 26, cancelledKind = 13;
    static constexpr int readBackDelayMs = 200;
    static constexpr int firstUserSlot = 4096;
    static constexpr int nameLimit = 16;

    /** Builds the dialog for an object kind, the MIDI channel index (0-15) of the program,
        the number of the edited program (programs; a multi shows the current multi) and a
        mode, over the main screen's area (width x height), and asks the instrument for
        fresh data of the edited object. */
    WriteSnd (MidiCntrState& state, int kind, int channel, int number, int mode, int width, int height);
    ~WriteSnd() override;

    void buttonClicked (QelBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    /** Opens the rename box with a text (cut to 16 characters). */
    void askName (const juce::String& text);
    void showMainCategoryMenu();
    void showSubCategoryMenu();
    /** Shows the read-back strip (made once) and arms it in single mode. */
    void showFetchProgress();

    /** Who shows the category menus; nullptr pops them up at the mouse. Not owned. */
    void setMenuPresenter (ValueMenuPresenter* presenter) noexcept { menuPresenter = presenter; }

    /** Tests shorten the read-back strip's reply time-out. */
    void setReadBackTimeout (int milliseconds) noexcept { readBackTimeoutMs = milliseconds; }

    /** The offset by which the dialog centres its children on a screen of a width. */
    static int centringOffset (int width) noexcept { return (width - 454) / 2; }

    /** Shows the open dialog again for a mode over (0, 0, width, height): its children
        centred anew, the first empty user slot proposed again and fresh data asked for. */
    void reopen (int mode, int width, int height);

    /** The first user slot (4096 on) of a bank whose record is empty; 4096 when all hold one. */
    static int firstFreeUserSlot (const ObjBankData& bank);

    /** The button of an id (RENAME's box buttons are not among them); nullptr when absent. */
    QelBut* buttonOf (int id) const;

    bool isProgram() const noexcept { return kind == programKind; }
    /** Whether the read-back of a write is under way. */
    bool isReadingBack() const noexcept { return readingBack; }
    /** Whether a write waits for its read-back or reads back. */
    bool isWriting() const { return readingBack || isTimerRunning(); }

    const int kind;
    /** The MIDI channel index (0-15) of the program: the dialog asks for, listens to and
        writes the program of this channel, whichever channel the keyboard plays. */
    const int channel;
    int mode;

    LCD_Comp lcd{-1, 216, 48};
    QelGrid grid;
    /** WRITE, CANCEL, RENAME and, for programs, the main and the sub category. */
    juce::OwnedArray<QelBut> buttons;
    std::unique_ptr<RenameCnt> renameBox;
    bool renameOpen = false;
    std::unique_ptr<ProgBar> readBackStrip;
    juce::Label statusLabel;
    ControlEventQueue events{*this};

private:
    void timerCallback() override;
    void singleFetchEnded (ProgBar& bar, bool stored) override;
    void placeChildren (int width);
    void write();
    void fillDisplay (int number);
    void chooseDestination();
    void askForFreshData();
    void closeRenameBox (bool takeName);
    void readBackEnded (bool confirmed);
    /** Hides a child and deletes it once the callback that closed it has returned. */
    void retire (std::unique_ptr<juce::Component> child);
    void setCategory (int category);
    int presentMenu (juce::PopupMenu& menu);
    ObjBankData& bank() const;

    MidiCntrState& state;
    juce::ChangeBroadcaster* editObject = nullptr;
    ValueMenuPresenter* menuPresenter = nullptr;
    bool readingBack = false;
    /** The destination taken at WRITE: what is read back and reported. */
    int writtenId = 0;
    int readBackTimeoutMs = ProgBar::replyTimeoutMs;
    std::vector<std::unique_ptr<juce::Component>> retired;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteSnd)
};
