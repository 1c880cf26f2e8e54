// The program editor on the real main screen with the simulated VX7: opened from the program
// selector, an edit goes out as its stream, WRITE stores the program in a user slot (read back
// into the bank) and the selector comes back on the user bank with the written program chosen.
#include "app/MainComp.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "editors/program/ProgramEdit.h"
#include "librarian/ProgBar.h"
#include "librarian/RecTrn.h"
#include "librarian/WriteSnd.h"
#include "link/PortsFile.h"
#include "link/QuessaAudioProcessor.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "selectors/iPrgSelClass.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/ParameterStreamBytes.h"
#include "support/Snapshot.h"
#include "support/WidgetTestSupport.h"
#include "support/sim/SimulatedVx7.h"
#include "widgets/TavCont.h"

#include <gtest/gtest.h>

namespace
{
struct MainCompEditorsSimTest : AppDataTest
{
    using Bytes = LoopbackMidiPorts::Bytes;

    MainCompEditorsSimTest()
    {
        EXPECT_TRUE (PortsFile::save ({SimulatedVx7::defaultName, SimulatedVx7::defaultName, "NONE"}));
        processor = std::make_unique<QuessaAudioProcessor>();
    }

    ~MainCompEditorsSimTest() override
    {
        EXPECT_TRUE (sim.waitUntilIdle());
        EXPECT_TRUE (sim.unexpected().empty());
    }

    static Bytes partRequest (int channel, int part)
    {
        return {0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x00, 0x00, (std::uint8_t)channel, (std::uint8_t)part,
                0x00, 0x00, 0xf7};
    }

    static Bytes bytesOf (size_t length, int seed)
    {
        Bytes b (length);
        for (size_t i = 0; i < length; ++i)
            b[i] = (std::uint8_t) ((i * 7 + (size_t)seed) & 0x7f);
        return b;
    }

    std::vector<Bytes> receivedSince (size_t mark) const
    {
        const auto all = sim.received();
        return std::vector<Bytes> (all.begin() + (std::ptrdiff_t)juce::jmin (mark, all.size()), all.end());
    }

    void settle()
    {
        ASSERT_TRUE (sim.waitUntilIdle());
        ASSERT_TRUE (ports.waitUntilDelivered());
        pumpFor (50);
    }

    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};
    std::unique_ptr<QuessaAudioProcessor> processor;
};
} // namespace

TEST_F (MainCompEditorsSimTest, AnEditedProgramIsWrittenToAUserSlotAndChosenOnTheSelector)
{
    constexpr int channel = 2;
    auto& s = processor->state;
    s.keyboardChannel = channel + 1;
    auto& bank = s.objectStore.programBank->bankData;

    MainComp screen (processor.get());
    screen.setSize (1024, 768);
    ASSERT_TRUE (pumpUntil ([&] { return screen.getFooterStatus().endsWith ("ON-LINE"); }));
    // The start-up cover closes by itself once the instrument answered, into program mode.
    ASSERT_TRUE (pumpUntil ([&] { return ! screen.isAboutShown(); }, 5000));
    settle();

    // A layered program of the factory bank on the channel.
    int program = 0;
    for (const int slot : bank.listSlots (4, 0))
    {
        screen.applyChannelProgram (channel, slot, false);
        if (! screen.isOrganProgram (channel))
        {
            program = slot;
            break;
        }
    }
    ASSERT_GT (program, 0);
    settle();

    const auto virtualBlock = bytesOf (40, 9);
    const auto editedProgram = bytesOf (1200, 3);
    sim.setProgramPart (channel, 0, bytesOf (150, 0));
    sim.setProgramPart (channel, 4, virtualBlock);
    sim.setEditProgram (channel, editedProgram, virtualBlock);

    // The selector on the channel; its EDIT opens the program's editor.
    screen.showProgramSelector (true, channel, program);
    pumpFor (30);
    size_t mark = sim.received().size();
    auto* edit = screen.getProgramSelector()->commandButtons[iPrgSelClass::editCommand];
    screen.getProgramSelector()->buttonClicked (edit, edit->buttonId);
    ASSERT_TRUE (pumpUntil ([&] { return screen.isLayeredEditorShown(); }, 2000));
    auto* editor = screen.getLayeredEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_TRUE (screen.isLayeredEditorShown());
    EXPECT_TRUE (editor->isVisible());
    EXPECT_FALSE (screen.getProgramSelector()->isVisible());
    settle();
    EXPECT_EQ (receivedSince (mark), (std::vector<Bytes>{partRequest (channel, 0), partRequest (channel, 4)}));

    // An edit goes out as its parameter stream on the channel, and only that.
    mark = sim.received().size();
    editor->commonPage->cell (ProgComm_CommonCont::pitchBendUp).setValueByUser (12);
    settle();
    EXPECT_EQ (receivedSince (mark), wireStream (channel, {1, 0, 1, 0, 3}, 12));

    // WRITE opens the write dialog for the channel, which asks for the program's part 4.
    mark = sim.received().size();
    editor->buttonClicked (&editor->button (ProgramEdit::writeButton),
                           editor->button (ProgramEdit::writeButton).buttonId);
    ASSERT_TRUE (pumpUntil ([&] { return screen.getWriteDialog() != nullptr; }, 2000));
    settle();
    auto* dialog = screen.getWriteDialog();
    EXPECT_EQ (dialog->channel, channel);
    EXPECT_EQ (receivedSince (mark), (std::vector<Bytes>{partRequest (channel, 4)}));
    const int destination = dialog->lcd.number;
    EXPECT_EQ (destination, WriteSnd::firstFreeUserSlot (bank));
    ASSERT_GE (destination, 4096);

    // The write is read back into the bank; the dialog closes and so does the editor.
    dialog->buttonClicked (dialog->buttonOf (WriteSnd::writeId), WriteSnd::writeId);
    ASSERT_TRUE (pumpUntil ([&] { return screen.getWriteDialog() == nullptr; }, 5000));
    settle();
    const auto [heldBytes, heldName] = sim.transferObject (138, destination);
    ASSERT_FALSE (heldBytes.empty());
    const auto stored = bank.getRecord (destination);
    ASSERT_EQ (stored.getSize(), heldBytes.size() + 20);
    EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (stored.getData()) + 20, heldBytes.size()),
               juce::MemoryBlock (heldBytes.data(), heldBytes.size()));
    EXPECT_EQ (bank.getRecordName (destination).trim(), juce::String (heldName).trim());
    EXPECT_FALSE (screen.isWriteDialogShown());
    EXPECT_FALSE (screen.isLayeredEditorShown());
    EXPECT_FALSE (editor->isVisible());

    // The selector is back on the user bank with the written program chosen, applied and sent.
    auto* selector = screen.getProgramSelector();
    EXPECT_TRUE (screen.isProgramSelectorShown());
    EXPECT_TRUE (selector->isVisible());
    EXPECT_EQ (selector->channel, channel);
    EXPECT_EQ (selector->litBank, 1);
    EXPECT_EQ (selector->list.selectedId, destination);
    EXPECT_EQ (s.parameterTable.value (ParameterTable::stripRow (channel, ParameterTable::program)), destination);
    const Bytes select{0xF0,
                       0x07,
                       0x46,
                       0x08,
                       0x00,
                       0x20,
                       channel,
                       (std::uint8_t) (destination / 128),
                       (std::uint8_t) (destination % 128),
                       0xF7};
    const auto all = sim.received();
    EXPECT_NE (std::find (all.begin(), all.end(), select), all.end()) << "the written program is chosen";
}

TEST_F (MainCompEditorsSimTest, WhileAWriteOrATransferRunsNothingCoversTheTopLeftOfTheScreen)
{
    constexpr int channel = 0;
    MainComp screen (processor.get());
    screen.setSize (1024, 768);
    ASSERT_TRUE (pumpUntil ([&] { return screen.getFooterStatus().endsWith ("ON-LINE"); }));
    ASSERT_TRUE (pumpUntil ([&] { return ! screen.isAboutShown(); }, 5000));
    settle();

    // The write dialog over the screen leaves the window tools and the first tabs in sight at
    // the top left; they stay so while the written program is read back.
    const auto virtualBlock = bytesOf (40, 9);
    sim.setProgramPart (channel, 4, virtualBlock);
    sim.setEditProgram (channel, bytesOf (1200, 3), virtualBlock);
    screen.showWriteDialog (true, WriteSnd::programKind, channel, 1, WriteSnd::writeMode);
    settle();
    auto* dialog = screen.getWriteDialog();
    ASSERT_NE (dialog, nullptr);
    const auto idle = snapshotOf (screen);
    sim.holdReplies();
    dialog->buttonClicked (dialog->buttonOf (WriteSnd::writeId), WriteSnd::writeId);
    ASSERT_TRUE (pumpUntil ([&] { return dialog->isReadingBack() && sim.heldReplyCount() > 0; }));
    const auto writing = snapshotOf (screen);
    saveTestImage (writing, "main-screen-writing");
    const juce::Rectangle<int> toolsAndTabs (0, 0, 300, 50);
    int covered = 0;
    for (int y = toolsAndTabs.getY(); y < toolsAndTabs.getBottom(); ++y)
        for (int x = toolsAndTabs.getX(); x < toolsAndTabs.getRight(); ++x)
            covered += writing.getPixelAt (x, y) != idle.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (covered, 0) << "pixels of the window tools and tabs covered while the write is read back";
    sim.releaseHeldReplies();
    ASSERT_TRUE (pumpUntil ([&] { return screen.getWriteDialog() == nullptr; }, 5000));
    settle();

    // The transfer page shows nothing at its top left but its own background while a range is
    // received.
    for (int id = 4096; id <= 4098; ++id)
        sim.setTransferObject (138, id, bytesOf (3000, id), "Stage " + std::to_string (id));
    screen.showTransferDialog (true, ProgBar::receiveMode);
    auto* page = screen.getTransferDialog();
    ASSERT_NE (page, nullptr);
    press (*page->buttonOf (138), 5, 5);
    ASSERT_NE (page->progBar, nullptr);
    page->progBar->toEditor.setText ("4098", false);
    sim.holdRepliesFrom (138, 4097, SimulatedVx7::infoReply);
    press (page->progBar->startButton, 5, 5);
    ASSERT_TRUE (pumpUntil ([&] { return sim.heldReplyCount() > 0; }));
    pumpFor (20);
    const auto transferring = snapshotOf (screen);
    saveTestImage (transferring, "main-screen-transferring");
    const auto pageBackground = transferring.getPixelAt (5, page->getY() + 600);
    covered = 0;
    for (int y = page->getY(); y < page->getY() + 30; ++y)
        for (int x = 0; x < 400; ++x)
            covered += transferring.getPixelAt (x, y) != pageBackground ? 1 : 0;
    EXPECT_EQ (covered, 0) << "pixels of the page's top left covered while the range is received";
    press (page->progBar->cancelButton, 5, 5);
    sim.releaseHeldReplies();
    ASSERT_TRUE (pumpUntil ([&] { return page->progBar == nullptr; }));
    screen.showTransferDialog (false, ProgBar::receiveMode);
    settle();
}
