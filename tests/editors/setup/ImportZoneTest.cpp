/*
 * Tests the dialog that copies one zone of a multi stored in the setup bank into a chosen zone of
 * the multi being edited. A test puts source multis in bank slots and opens the dialog for a
 * target zone. It then chooses a slot in the list and clicks a row of the overview. That click
 * sends the zone as a multi zone write and stores it in the edited multi. Target buttons move the
 * target, guards stop copies to missing zones or with no source, and DONE raises a close event.
 */
#include "SetupEditorTestSupport.h"
#include "editors/setup/Stp_Copy.h"
#include "editors/setup/ZonesArray.h"
#include "model/ObjSetupBankClass.h"
#include "model/SevenBitPacking.h"
#include "support/Snapshot.h"
#include "widgets/QelGrid.h"
#include "widgets/courtain.h"

using namespace setuptest;

namespace
{
/** A named multi of the given zones, zone i active with program programBase + i. */
ByteImage importZoneMulti (const std::string& name, int zones, int programBase = 10)
{
    // Bytes p and p + 1 hold a program number, high byte first, as the mix page reads 0x01, 0x2c
    // as 300. Byte 2 at 2 makes the zone active, and bytes 18 and 19 set its key range 5i..70 + i.
    const int p = riffOfBigZone() + 44;
    std::vector<ByteImage> list;
    for (int i = 0; i < zones; ++i)
        list.push_back (zoneWith (i, {{2, 2}, {18, 5 * i}, {19, 70 + i}, {p, 0}, {p + 1, programBase + i}}));
    auto setup = makeSetup (list);
    // The first 20 bytes of the setup are its name, padded with spaces.
    for (size_t i = 0; i < 20; ++i)
        setup.set (i, i < name.size() ? name[i] : ' ');
    return setup;
}

constexpr int importSourceSlot = 12;
} // namespace

class ImportZoneTest : public SenderTest
{
protected:
    ImportZoneTest()
    {
        // the multi being edited: four zones, named otherwise than setup-bank slot 0
        loadMulti (state, importZoneMulti ("Edited Multi", 4, 40));
        // Drains the change codes the load left, so a later takeChangeCodes shows only what a copy
        // adds.
        state.objectStore.editMulti->takeChangeCodes();
    }

    void putInBank (int slot, const ByteImage& setup)
    {
        state.objectStore.setupBank->bankData.replaceRecord (slot, setup.block(), nullptr, 0);
    }

    Stp_Copy& build (int targetZone)
    {
        dialog = std::make_unique<Stp_Copy> (&state, targetZone);
        dialog->open (1024, 704);
        return *dialog;
    }

    void choose (int slot)
    {
        dialog->list->selectById (slot, true);
        deliver ({dialog->list.get()});
    }

    void clickRow (int row)
    {
        // A press inside a row's program cell selects that row; delivering the cell and then the
        // overview lets the selection reach the dialog.
        auto& cell = dialog->overview->cell (row, ZonesArray::programAssign);
        press (cell, 5.0f, 5.0f);
        deliver ({&cell, dialog->overview.get()});
    }

    juce::MemoryBlock editedZone (int zone)
    {
        const juce::ScopedLock sl (state.objectStore.storeLock);
        return state.objectStore.editMulti->zones[zone]->image;
    }

    std::unique_ptr<Stp_Copy> dialog;
};

TEST_F (ImportZoneTest, TheHeadingNamesTheEditedMultiAndTheTargetZone)
{
    auto& d = build (2);
    EXPECT_TRUE (d.targetButtons[2]->lit);
    EXPECT_EQ (d.targetZone, 2);
    // Bank slot 0 has another name, so the heading's name comes from the edited multi; the zone is
    // shown 1-based, with 2 becoming Zone 3.
    EXPECT_NE (state.objectStore.setupBank->getSetupName (0).trim(), "Edited Multi");
    EXPECT_EQ (d.heading(), "Copy to Edited Multi Zone 3 From:");

    // before the first choice only the heading, the list and DONE show
    EXPECT_TRUE (d.list->isVisible());
    EXPECT_TRUE (d.doneButton->isVisible());
    EXPECT_FALSE (d.overview->isVisible());
    EXPECT_FALSE (d.statusLabel->isVisible());
    for (auto& b : d.targetButtons)
        EXPECT_FALSE (b->isVisible());
    EXPECT_EQ (d.list->objectKind, Stp_Copy::listId);
    EXPECT_EQ (d.getBounds(), juce::Rectangle<int> (0, 0, 1024, 680));
    EXPECT_EQ (d.list->getBounds(), juce::Rectangle<int> (20, 40, 274, 612));

    // a target button moves the target and its light
    d.buttonClicked (d.targetButtons[0].get(), 0);
    EXPECT_EQ (d.targetZone, 0);
    EXPECT_TRUE (d.targetButtons[0]->lit);
    EXPECT_FALSE (d.targetButtons[2]->lit);
    EXPECT_EQ (d.heading(), "Copy to Edited Multi Zone 1 From:");
}

TEST_F (ImportZoneTest, TheOverviewGrowsWithTheSourceAndTheTargetsFollowTheEditedMulti)
{
    putInBank (importSourceSlot, importZoneMulti ("Five Zones", 5));
    putInBank (importSourceSlot + 1, importZoneMulti ("Three Zones", 3));
    auto& d = build (1);

    choose (importSourceSlot);
    EXPECT_TRUE (d.overview->isVisible());
    EXPECT_TRUE (d.statusLabel->isVisible());
    EXPECT_EQ (d.sourceNumber, importSourceSlot);
    EXPECT_EQ (d.sourceName, "Five Zones");
    // The overview's height follows the source's zone count: 160 for five zones against 136 for
    // three.
    EXPECT_EQ (d.overview->getBounds(), juce::Rectangle<int> (342, 74, 594, 160));
    // the multi being edited has four zones: four targets, whatever the source has
    for (int i = 0; i < Stp_Copy::targetCount; ++i)
        EXPECT_EQ (d.targetButtons[(size_t)i]->isVisible(), i < 4) << i;

    choose (importSourceSlot + 1);
    EXPECT_EQ (d.overview->getBounds(), juce::Rectangle<int> (342, 74, 594, 136));
    EXPECT_EQ (d.overview->zoneCount, 3);
    for (int i = 0; i < Stp_Copy::targetCount; ++i)
        EXPECT_EQ (d.targetButtons[(size_t)i]->isVisible(), i < 4) << i;
    EXPECT_TRUE (sent().empty());
}

TEST_F (ImportZoneTest, AClickOnARowCopiesThatZoneIntoTheTarget)
{
    putInBank (importSourceSlot, importZoneMulti ("  Source Multi", 3, 10));
    auto& d = build (1);
    choose (importSourceSlot);
    EXPECT_EQ (d.statusLabel->getText(), "");
    sent();

    clickRow (2);
    // Source zone 2 holds program 10 + 2 = 12, so the status names that program's text; the
    // leading spaces of the source name are trimmed away.
    const auto programText = state.objectStore.getValueText (2100, 12).trimEnd();
    EXPECT_EQ (d.overview->selectedRow, 2);
    EXPECT_EQ (d.statusLabel->getText(), "Source Multi: zone 3: " + programText + " - Copied.");

    // the zone went out as a zone write of the multi (type 0B, part 2, zone 1, format 1) ...
    juce::MemoryBlock source;
    {
        const juce::ScopedLock sl (state.objectStore.storeLock);
        source = d.sourceMulti->zones[2]->image;
    }
    const auto out = sent();
    ASSERT_EQ (out.size(), 1u);
    const auto& m = out[0];
    ASSERT_GT (m.size(), 13u);
    // The message is twelve header bytes, then the seven-bit packed zone image, then 0xf7, so the
    // packed length is size minus 13. Once unpacked, it must match the source zone byte for byte.
    EXPECT_EQ (Bytes (m.begin(), m.begin() + 12),
               (Bytes{0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x00, 0x00, 0x00, 0x02, 0x01, 0x01}));
    EXPECT_EQ (m.back(), 0xf7);
    const size_t packed = m.size() - 13;
    std::vector<juce::uint8> unpacked (SevenBitPacking::unpackedSize (packed));
    SevenBitPacking::unpack (m.data() + 12, packed, unpacked.data());
    ASSERT_EQ (unpacked.size(), source.getSize());
    EXPECT_EQ (0, memcmp (unpacked.data(), source.getData(), source.getSize()));

    // ... and into the multi being edited, which keeps the zone's own number
    auto stored = editedZone (1);
    ASSERT_EQ (stored.getSize(), source.getSize());
    // Byte 3 keeps the target's own number 1 rather than the source's 2, while byte 19 carries the
    // source's 70 + 2 = 72.
    EXPECT_EQ (stored[3], 1);
    EXPECT_EQ (stored[19], 72);
    // Exactly one change code, 1, comes from the copy.
    EXPECT_EQ (state.objectStore.editMulti->takeChangeCodes(), (juce::Array<juce::int16>{1}));

    // another choice in the list clears the selection and the label
    choose (importSourceSlot);
    EXPECT_EQ (d.overview->selectedRow, -1);
    EXPECT_EQ (d.statusLabel->getText(), "");
}

TEST_F (ImportZoneTest, GuardsCopyNothing)
{
    putInBank (importSourceSlot, importZoneMulti ("Source", 5));
    // a target the multi being edited does not have (its fifth zone of four)
    auto& d = build (4);
    choose (importSourceSlot);
    sent();
    const auto before = editedZone (3);
    clickRow (0);
    // Row 0 still gets its status text, program 10, but without Copied.; nothing is sent and the
    // edited zones stay as they were.
    EXPECT_EQ (d.statusLabel->getText(), "Source: zone 1: " + state.objectStore.getValueText (2100, 10).trimEnd());
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (editedZone (3), before);

    // before any choice there is no source: a selection shows its text but copies nothing
    auto& fresh = build (0);
    // Setting the row directly and calling the callback imitates a selection made before any list
    // choice.
    fresh.overview->selectedRow = 0;
    fresh.changeListenerCallback (fresh.overview.get());
    EXPECT_FALSE (fresh.statusLabel->getText().endsWith ("Copied."));
    EXPECT_TRUE (sent().empty());
    EXPECT_TRUE (state.objectStore.editMulti->takeChangeCodes().isEmpty());
}

TEST_F (ImportZoneTest, DoneAsksToClose)
{
    auto& d = build (0);
    ChangeCounter told (d);
    d.buttonClicked (d.doneButton.get(), Stp_Copy::doneId);
    // DONE gives one change message and one event word, of kind 13.
    EXPECT_EQ (told.deliver(), 1);
    const auto words = eventsOf (d.events.drain());
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 13);
}

TEST_F (ImportZoneTest, Snapshot)
{
    putInBank (importSourceSlot, importZoneMulti ("Split Layer", 5));
    auto& d = build (1);
    choose (importSourceSlot);
    clickRow (3);
    saveTestImage (snapshotOf (d), "import_zone_dialog");
}
