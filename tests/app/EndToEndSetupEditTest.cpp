// Edit a multi and write it back: the MULTI tab opens the setup selector, a click in its list
// chooses a multi, EDIT opens the setup editor on its first zone, a drag on the zone's Key Zone
// Low goes out as the cell's stream and the instrument keeps it in the zone, WRITE opens the
// write dialog, a click in its list picks a user slot and its WRITE has the instrument store
// the multi there; the read-back brings it into the multi bank, and quitting writes the file.
#include "EndToEndSession.h"
#include "app/AppBar.h"
#include "editors/setup/Setp_Zone.h"
#include "editors/setup/SetupEdit.h"
#include "librarian/WriteSnd.h"
#include "link/ParameterTable.h"
#include "model/BankFilePaths.h"
#include "model/MR2Class.h"
#include "model/ObjBankData.h"
#include "model/ObjMultiClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/subObjMltCommon.h"
#include "model/subObjZone.h"
#include "selectors/StpSelClass.h"
#include "support/Snapshot.h"
#include "widgets/TavCont.h"

namespace
{
struct EndToEndSetupEditTest : EndToEndSession
{
    static constexpr int recordPrefix = 20, commonSize = 462;
    static constexpr int statusByte = 2, keyLowByte = 18, activeStatus = 2;

    static Bytes multiRequest (int part, int zone)
    {
        return {0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x00, 0x00, 0x00, (std::uint8_t)part, (std::uint8_t)zone,
                0x00, 0xf7};
    }

    static Bytes multiSelect (int multi)
    {
        return {0xf0, 0x07, 0x46, 0x08, 0x00, 0x11, (std::uint8_t) (multi / 128), (std::uint8_t) (multi % 128), 0xf7};
    }

    static bool contains (const std::vector<Bytes>& messages, const Bytes& m)
    {
        return std::find (messages.begin(), messages.end(), m) != messages.end();
    }

    /** Whether the multi being edited has a first zone with room below its key range. */
    bool editMultiFits() const
    {
        auto& multi = *state().objectStore.editMulti;
        if (multi.getZoneCount() < 1)
            return false;
        const auto zone = bytesOf (multi.zones[0]->image);
        return zone.size() > (size_t)keyLowByte + 1 && zone[keyLowByte] >= 10 && zone[keyLowByte] < 128;
    }
};
} // namespace

TEST_F (EndToEndSetupEditTest, AZoneChangedWithTheMouseIsWrittenWithItsMultiToAUserSlotAndReadBack)
{
    start();
    ASSERT_TRUE (waitOnline());
    ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
    settle();
    auto& bank = state().objectStore.setupBank->bankData;

    // The MULTI tab opens the setup selector.
    click (*screen().getTopBar()->tab (AppBar::multiTabIndex));
    ASSERT_TRUE (pumpUntil ([this] { return screen().isSetupSelectorShown(); }, 5000));
    auto* selector = screen().getSetupSelector();
    ASSERT_NE (selector, nullptr);

    // A click on a multi in the list chooses it: it is sent and becomes the multi being edited.
    int multi = 0;
    size_t mark = sim.received().size();
    for (const int slot : selector->list.shownIds())
    {
        if (slot == state().parameterTable.value (ParameterTable::currentMultiRow))
            continue;
        ASSERT_TRUE (clickListRow (selector->list, slot));
        settle();
        if (editMultiFits())
        {
            multi = slot;
            break;
        }
    }
    ASSERT_GT (multi, 0) << "a multi on view with room below its first zone's key range";
    EXPECT_EQ (state().parameterTable.value (ParameterTable::currentMultiRow), multi);
    EXPECT_TRUE (contains (receivedSince (mark), multiSelect (multi)));

    // The instrument now holds that multi in its edit buffer.
    const auto record = bytesOf (bank.getRecord (multi));
    auto& editMulti = *state().objectStore.editMulti;
    const auto common = bytesOf (editMulti.common->image);
    // The multi being edited is the bank's (its zones indexed, which may convert a block).
    EXPECT_EQ (editMulti.image.getSize(), record.size());
    EXPECT_EQ (common, Bytes (record.begin(), record.begin() + commonSize));
    std::vector<Bytes> zones;
    for (int z = 0; z < editMulti.getZoneCount(); ++z)
        zones.push_back (bytesOf (editMulti.zones[z]->image));
    ASSERT_EQ (common.size(), (size_t)commonSize);
    sim.setEditMulti (common, zones);
    sim.keepParameterAt ({5, 0, 0, 0, 0}, statusByte);
    sim.keepParameterAt ({5, 0, 0, 0, 15}, keyLowByte);

    // EDIT opens the setup editor on the ZONE page of the first zone, which asks for the zone.
    mark = sim.received().size();
    click (*selector->commandButtons[StpSelClass::editCommand]);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isSetupEditorShown(); }, 5000));
    settleQuietly();
    auto* editor = screen().getSetupEditor();
    ASSERT_NE (editor, nullptr);
    ASSERT_NE (editor->zonePage, nullptr);
    {
        // The zone, its part 5, the common block and the whole multi first; then more of the
        // same as the replies come in (and the zone written back where the editor converted it).
        const auto sent = receivedSince (mark);
        ASSERT_GE (sent.size(), 4u);
        EXPECT_EQ (std::vector<Bytes> (sent.begin(), sent.begin() + 4),
                   (std::vector<Bytes>{multiRequest (2, 0), multiRequest (5, 0), multiRequest (1, 0),
                                       multiRequest (0x33, 0)}));
        for (const auto& m : sent)
            EXPECT_TRUE (m.size() >= 13 && m[5] == 0x0b && m[8] == 0) << "only the multi's parts";
    }
    // What the instrument holds before the edits.
    Bytes original (common.begin() + recordPrefix, common.end());
    for (const auto& z : sim.editMultiZones())
        original.insert (original.end(), z.begin(), z.end());

    // A muted zone shows only its Status; a click on it makes the zone play (sent at once) and
    // brings its other cells.
    auto& status = editor->zonePage->cell (Setp_Zone::status);
    auto& low = editor->zonePage->cell (Setp_Zone::keyZoneLow);
    if (status.value != activeStatus)
    {
        EXPECT_FALSE (low.isVisible());
        mark = sim.received().size();
        click (status);
        settle();
        EXPECT_EQ (status.value, activeStatus);
        EXPECT_EQ (channelMessagesSince (mark), wireStream (0, {5, 0, 0, 0, 0}, activeStatus));
    }
    ASSERT_TRUE (low.isVisible());

    // A drag down on Key Zone Low lowers it, one step per 4 pixels; each step goes out at once.
    const int oldLow = low.value;
    EXPECT_EQ (oldLow, zones[0][keyLowByte]);
    {
        auto& top = *screen().getTopLevelComponent();
        const auto centre = top.getLocalPoint (&low, low.getLocalBounds().getCentre());
        ASSERT_EQ (top.getComponentAt (centre), &low) << "Key Zone Low is under the mouse";
    }
    mark = sim.received().size();
    const auto from = low.getLocalBounds().getCentre().toFloat();
    press (low, from.x, from.y);
    drag (low, from.x, from.y + 8.0f, from);
    drag (low, from.x, from.y + 20.0f, from);
    release (low, from.x, from.y + 20.0f);
    settle();
    const int newLow = oldLow - 5;
    EXPECT_EQ (low.value, newLow);
    auto expected = wireStream (0, {5, 0, 0, 0, 15}, oldLow - 2);
    for (const auto& m : wireStream (0, {5, 0, 0, 0, 15}, newLow))
        expected.push_back (m);
    EXPECT_EQ (channelMessagesSince (mark), expected);
    EXPECT_EQ (sim.editMultiZones()[0][keyLowByte], newLow) << "the instrument keeps it in the zone";
    saveTestImage (snapshotOf (*editor), "EndToEndSetupEdit_editor");

    // WRITE opens the write dialog for the multi, which asks for the current multi.
    mark = sim.received().size();
    click (*editor->commandButtons[SetupEdit::writeButton]);
    ASSERT_TRUE (pumpUntil ([this] { return screen().getWriteDialog() != nullptr; }, 5000));
    settleQuietly();
    auto* dialog = screen().getWriteDialog();
    EXPECT_FALSE (dialog->isProgram());
    EXPECT_TRUE (contains (receivedSince (mark), multiRequest (0x33, 0)));
    const juce::String name = dialog->lcd.name;
    EXPECT_EQ (name.trim(), bank.getRecordName (multi).trim());

    // A click in its list picks an empty user slot (not the one it proposed).
    // Its WRITE has the instrument store the multi under the slot with the name; the read-back
    // brings it into the multi bank and the dialog closes.
    const auto [destination, firstSent] = writeToEmptyUserSlot (*dialog, bank, 1);
    ASSERT_GE (destination, WriteSnd::firstUserSlot);
    EXPECT_EQ (firstSent, nameMessage (multiNameType, destination, 0, name));

    // The instrument holds the edited multi under the slot.
    auto edited = original;
    edited[(size_t)(commonSize - recordPrefix + statusByte)] = (std::uint8_t)activeStatus;
    edited[(size_t)(commonSize - recordPrefix + keyLowByte)] = (std::uint8_t)newLow;
    const auto [held, heldName] = sim.transferObject (155, destination);
    EXPECT_EQ (held, edited);
    EXPECT_EQ (juce::String (heldName), name.paddedRight (' ', 16).substring (0, 16));
    EXPECT_EQ (sim.editMultiZones()[0][keyLowByte], newLow);

    // The store: the user slot holds the read-back with its name; the setup selector is back
    // with the written multi chosen.
    EXPECT_EQ (bytesOf (bank.getRecord (destination), recordPrefix), edited);
    EXPECT_EQ (bank.getRecordName (destination).trim(), name.trim());
    EXPECT_TRUE (screen().isSetupSelectorShown());
    EXPECT_EQ (screen().getSetupSelector()->list.selectedId, destination);
    EXPECT_EQ (state().parameterTable.value (ParameterTable::currentMultiRow), destination);

    // The file: quitting writes the multi bank, which holds the slot as it was read back.
    quit();
    juce::CriticalSection lock;
    ObjBankData onDisk (lock);
    ASSERT_TRUE (onDisk.loadFile (155, multiDataFilePath()));
    EXPECT_EQ (bytesOf (onDisk.getRecord (destination), recordPrefix), edited);
    EXPECT_EQ (onDisk.getRecordName (destination).trim(), name.trim());
    EXPECT_EQ (bytesOf (onDisk.getRecord (multi)), record) << "the chosen multi stays as it was";
}
