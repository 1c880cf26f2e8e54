// The favourites panel: the file it shows and writes, its layout and its scheduled press.
#include "selectors/FavoriteCont.h"

#include "link/FavoritesBlock.h"
#include "link/QuessaAudioProcessor.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/ProgramTexts.h"
#include "selectors/ProgramSlotCategory.h"
#include "support/AppDataSandbox.h"
#include "support/SenderTestFixture.h"
#include "support/WidgetTestSupport.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace
{
class FavoriteContTest : public AppDataTest
{
protected:
    // Reads the whole favourites file; a missing file leaves the block empty.
    juce::MemoryBlock fileBytes() const
    {
        juce::MemoryBlock bytes;
        favoritesFilePath().loadFileAsData (bytes);
        return bytes;
    }

    // Copies up to count bytes from offset from as values 0 to 255 and stops at the block's end,
    // so a short file gives a short vector that fails the comparison instead of a read past the
    // end.
    static std::vector<int> favoriteContBytes (const juce::MemoryBlock& b, int from, int count)
    {
        std::vector<int> out;
        for (int i = from; i < from + count && i < (int)b.getSize(); ++i)
            out.push_back ((juce::uint8)b[(size_t)i]);
        return out;
    }

    // Takes the index-th entry of the program bank's listSlots (4, 0), so assignments use numbers
    // the bank lists.
    int usedProgram (int index) { return state.objectStore.programBank->bankData.listSlots (4, 0)[index]; }

    // processor is declared before state, so the reference binds to a processor that is already
    // constructed.
    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
};

/** Records the state code of every change message of the slot buttons. */
struct FavoriteContSlotRecorder : juce::ChangeListener
{
    // Listens to every slot button of the panel from construction on.
    explicit FavoriteContSlotRecorder (FavoriteCont& p) : panel (p)
    {
        for (auto* s : panel.slots)
            s->addChangeListener (this);
    }
    // Unregisters from every slot, so no slot calls back into a destroyed recorder.
    ~FavoriteContSlotRecorder() override
    {
        for (auto* s : panel.slots)
            s->removeChangeListener (this);
    }
    void changeListenerCallback (juce::ChangeBroadcaster* source) override
    {
        auto* b = dynamic_cast<FavBut*> (source);
        // The cast holds because only the panel's slots are registered.
        reports.emplace_back (panel.slots.indexOf (b), b->stateCode);
    }
    FavoriteCont& panel;
    std::vector<std::pair<int, int>> reports;
};
} // namespace

TEST_F (FavoriteContTest, AnAssignmentRewritesTheWhole96ByteFile)
{
    FavoriteCont panel (&state, FavoriteCont::programMode);
    ASSERT_FALSE (favoritesFilePath().exists());

    // The file holds 32 slots of 3 bytes each: a kind byte, then a big-endian number, so kind 0
    // with 300 = 0x012C is written as 00 01 2C.
    EXPECT_TRUE (panel.assignSlot (0, 0, 300));
    auto bytes = fileBytes();
    ASSERT_EQ (bytes.getSize(), 96u);
    EXPECT_EQ (favoriteContBytes (bytes, 0, 3), (std::vector<int>{0x00, 0x01, 0x2C}));
    EXPECT_EQ (favoriteContBytes (bytes, 3, 93), std::vector<int> (93, 0));

    // Slot 31 takes the last three bytes, offsets 93 to 95: kind 1, then 0x12 and 0x34.
    EXPECT_TRUE (panel.assignSlot (31, 1, 0x1234));
    bytes = fileBytes();
    ASSERT_EQ (bytes.getSize(), 96u);
    EXPECT_EQ (favoriteContBytes (bytes, 93, 3), (std::vector<int>{0x01, 0x12, 0x34}));
    EXPECT_EQ (favoriteContBytes (bytes, 0, 3), (std::vector<int>{0x00, 0x01, 0x2C})) << "the rest is kept";

    // A reassignment with 0 empties the slot and still rewrites the file.
    EXPECT_TRUE (panel.assignSlot (0, 0, 0));
    EXPECT_EQ (favoriteContBytes (fileBytes(), 0, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ (panel.slots[0]->number, 0);
    EXPECT_FALSE (panel.slots[0]->lcd.isVisible());
}

TEST_F (FavoriteContTest, AMissingOrShortFileShowsEmptySlots)
{
    {
        FavoriteCont panel (&state, FavoriteCont::programMode);
        for (auto* slot : panel.slots)
        {
            EXPECT_EQ (slot->number, 0);
            EXPECT_FALSE (slot->lcd.isVisible());
        }
    }

    // A file cut short after slot 0 and one byte of slot 1: slot 0 stands whole, the others
    // are empty, and nothing is read past the file's end.
    const int program = usedProgram (3);
    // Four bytes: slot 0's kind 0 and the program's high and low bytes, then only the kind byte of
    // slot 1.
    const char shortFile[] = {0, (char)(program >> 8), (char)(program & 0xff), 1};
    ASSERT_TRUE (favoritesFilePath().replaceWithData (shortFile, sizeof (shortFile)));
    FavoriteCont panel (&state, FavoriteCont::multiMode);
    EXPECT_EQ (panel.slots[0]->number, program);
    for (int i = 1; i < FavoriteCont::slotCount; ++i)
    {
        EXPECT_EQ (panel.slots[i]->number, 0) << i;
        EXPECT_FALSE (panel.slots[i]->lcd.isVisible()) << i;
    }

    // The next assignment writes a whole file.
    EXPECT_TRUE (panel.assignSlot (2, 1, 5));
    // A whole 96-byte file, not one extended from the 4 bytes read.
    EXPECT_EQ (fileBytes().getSize(), 96u);
}

TEST_F (FavoriteContTest, AFailedWriteKeepsTheOldFileAndTheSlotAsAssigned)
{
    FavoriteCont panel (&state, FavoriteCont::programMode);
    panel.setSize (1024, 704);
    ASSERT_TRUE (panel.assignSlot (0, 0, 300));
    const auto before = fileBytes();

    // The file-size limit stands in for a full disk.
    auto oldHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ::getrlimit (RLIMIT_FSIZE, &oldLimit);
    rlimit small = oldLimit;
    // A soft limit of 10 bytes makes the 96-byte write fail; SIGXFSZ is ignored first, so the
    // write returns an error instead of the signal ending the process.
    small.rlim_cur = 10;
    ::setrlimit (RLIMIT_FSIZE, &small);
    // The limit and the handler are restored right after this call, so later writes work normally.
    const bool written = panel.assignSlot (4, 0, 301);
    ::setrlimit (RLIMIT_FSIZE, &oldLimit);
    std::signal (SIGXFSZ, oldHandler);

    // assignSlot reports the failed write, but the panel and the block still hold 301 for slot 4.
    EXPECT_FALSE (written);
    EXPECT_EQ (fileBytes(), before);
    EXPECT_EQ (panel.slots[4]->number, 301);
    EXPECT_TRUE (panel.slots[4]->lcd.isVisible());

    // Painting does not read the file again, so the slot keeps what was assigned.
    paintOf (panel);
    EXPECT_EQ (panel.slots[4]->number, 301);
    EXPECT_EQ (FavoritesBlock::numberOf (state.favorites, 4), 301);

    // A block of another size is never written, nor written into.
    state.favorites.setSize (50);
    // In a 50-byte block slot 31 would start past the end and slot 2 would lie inside it, yet both
    // are refused.
    EXPECT_FALSE (panel.assignSlot (31, 1, 9));
    EXPECT_FALSE (panel.assignSlot (2, 1, 9));
    EXPECT_EQ (state.favorites.getSize(), 50u);
    EXPECT_EQ (fileBytes(), before);
}

TEST_F (FavoriteContTest, AChangeThroughOnePanelShowsInTheOtherWhenItIsShown)
{
    FavoriteCont programPanel (&state, FavoriteCont::programMode);
    FavoriteCont multiPanel (&state, FavoriteCont::multiMode);
    const int program = usedProgram (10);

    // Both panels share state, so the assignment reaches the shared block, but multiPanel picks it
    // up only when shown.
    ASSERT_TRUE (programPanel.assignSlot (3, 0, program));
    EXPECT_EQ (multiPanel.slots[3]->number, 0);
    paintOf (multiPanel);
    EXPECT_EQ (multiPanel.slots[3]->number, 0) << "not read on paint";

    // showAt reads the favourites again, so slot 3 now shows the program with kind 0.
    multiPanel.showAt (1024, 704);
    EXPECT_TRUE (multiPanel.isVisible());
    EXPECT_EQ (multiPanel.slots[3]->number, program);
    EXPECT_EQ (multiPanel.slots[3]->kind, 0);
}

TEST_F (FavoriteContTest, EachKindShowsItsOwnContent)
{
    FavoriteCont panel (&state, FavoriteCont::programMode);
    const int program = usedProgram (20);
    auto& programs = *state.objectStore.programBank;
    const int category = ProgramSlotCategory::of (programs.bankData, program).category;

    // Kind 0 uses layout 0 and takes the name, the category's short name and the type name from
    // the program bank.
    panel.showSlot (0, 0, program);
    const auto& lcd0 = panel.slots[0]->lcd;
    EXPECT_TRUE (lcd0.isVisible());
    EXPECT_EQ (lcd0.layout, 0);
    EXPECT_EQ (lcd0.number, program);
    EXPECT_EQ (lcd0.name, programs.getProgramName (program));
    EXPECT_EQ (lcd0.text1, categoryShortName (category));
    EXPECT_EQ (lcd0.text3, programs.getProgramTypeName (program));

    // Kind 1 uses layout 1 with the setup bank's name, an empty first text and category 0.
    panel.showSlot (1, 1, 7);
    const auto& lcd1 = panel.slots[1]->lcd;
    EXPECT_EQ (lcd1.layout, 1);
    EXPECT_EQ (lcd1.number, 7);
    EXPECT_EQ (lcd1.name, state.objectStore.setupBank->getSetupName (7));
    EXPECT_EQ (lcd1.text1, "");
    EXPECT_EQ (lcd1.category, 0);

    // Number 0 of either kind: empty. Kind 2: the display stays as it was.
    panel.showSlot (1, 1, 0);
    EXPECT_FALSE (lcd1.isVisible());
    // The slot still stores number 44 and kind 2.
    panel.showSlot (0, 2, 44);
    EXPECT_EQ (panel.slots[0]->number, 44);
    EXPECT_EQ (panel.slots[0]->kind, 2);
    EXPECT_EQ (lcd0.number, program);
    EXPECT_TRUE (lcd0.isVisible());
}

TEST_F (FavoriteContTest, LayoutCentresTheSlotsAndPutsExitInTheCorner)
{
    FavoriteCont panel (&state, FavoriteCont::programMode);
    // The assign control starts hidden; its name and value text id depend on the mode, 2100 for
    // programs and 2800 for multis.
    EXPECT_FALSE (panel.assignControl.isVisible());
    EXPECT_EQ (panel.assignControl.name, "Program Assign");
    EXPECT_EQ (panel.assignControl.valueTextId, 2100);
    EXPECT_EQ (panel.assignControl.maximum, 8191);

    panel.showAt (1024, 704);
    // Slots are 214 by 105, four per row, with steps of 224 across and 110 down: slot 31 is column
    // 3, row 7, so x = 14 + 3 * 224 = 686 and y = 34 + 7 * 110 = 804.
    EXPECT_EQ (panel.slots[0]->getBounds(), juce::Rectangle<int> (14, 34, 214, 105));
    EXPECT_EQ (panel.slots[5]->getPosition(), juce::Point<int> (238, 144));
    EXPECT_EQ (panel.slots[31]->getPosition(), juce::Point<int> (686, 804));
    // Exit stands 80 from the right and 60 from the bottom: 1024 - 80 = 944, 704 - 60 = 644, and
    // at 1224 by 600 it moves to 1144, 540.
    EXPECT_EQ (panel.exitButton.getBounds(), juce::Rectangle<int> (944, 644, 60, 36));

    panel.showAt (1224, 600);
    EXPECT_EQ (panel.slots[0]->getPosition(), juce::Point<int> (112, 34));
    EXPECT_EQ (panel.exitButton.getBounds(), juce::Rectangle<int> (1144, 540, 60, 36));

    FavoriteCont multiPanel (&state, FavoriteCont::multiMode);
    EXPECT_EQ (multiPanel.assignControl.name, "Multi Assign");
    EXPECT_EQ (multiPanel.assignControl.valueTextId, 2800);
}

TEST_F (FavoriteContTest, AScheduledPressIsAShortPressOfThatSlot)
{
    FavoriteCont panel (&state, FavoriteCont::programMode);
    // Registers before the press, so the change from slot 7 is recorded.
    FavoriteContSlotRecorder owner (panel);
    // Starts the panel's timer at 100 ms; nothing reaches the slots until it fires.
    panel.schedulePress (7, 100);
    ASSERT_TRUE (panel.isTimerRunning());
    EXPECT_EQ (panel.getTimerInterval(), 100);
    EXPECT_TRUE (owner.reports.empty());

    // Called directly instead of waiting for the timer: one change from slot 7 with state code
    // 501, after which both the panel's timer and the slot's timer stay stopped.
    panel.timerCallback();
    EXPECT_EQ (owner.reports, (std::vector<std::pair<int, int>>{{7, 501}}));
    EXPECT_FALSE (panel.isTimerRunning());
    EXPECT_FALSE (panel.slots[7]->holding);
    EXPECT_FALSE (panel.slots[7]->isTimerRunning()) << "no hold follows";
}

class FavoriteContSendTest : public SenderTest
{
};

TEST_F (FavoriteContSendTest, TheAssignControlNeverSends)
{
    FavoriteCont panel (&state, FavoriteCont::multiMode);
    // Drains what was sent before, so the later check sees only the assign control's output.
    sent();
    panel.assignControl.setValue (300, true, true);
    panel.assignControl.sendParameter();
    EXPECT_EQ (panel.assignControl.value, 300);
    // Waits until the ports have delivered everything in flight, so an empty result does not just
    // mean the check ran early.
    ASSERT_TRUE (ports.waitUntilDelivered());
    EXPECT_TRUE (sent().empty());
    // The control still records its one event; it only does not send it.
    EXPECT_EQ (panel.assignControl.events.size(), 1);
}
