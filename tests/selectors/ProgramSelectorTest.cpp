// The program selector: its words, keypad, filters, layout and favourites.
#include "link/FavoritesBlock.h"
#include "link/QuessaAudioProcessor.h"
#include "model/ObjProgramBankClass.h"
#include "selectors/FavoriteCont.h"
#include "selectors/iPrgSelClass.h"
#include "support/AppDataSandbox.h"
#include "support/Snapshot.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Collects every word the selector sends to its listeners, in arrival order, so a test can compare
// whole words or just their kinds.
struct ProgramSelectorRecorder : iPrgSelListener
{
    void programSelectorEvent (ControlEvent e) override { words.push_back (e); }

    /** The kinds received so far, then forgets them. */
    std::vector<int> takeKinds()
    {
        // Copies only the kinds and then empties words, so the next call sees only what arrived
        // after this one.
        std::vector<int> kinds;
        for (const auto& w : words)
            kinds.push_back (w.kind);
        words.clear();
        return kinds;
    }

    // Tests clear this right after open and after each step, so only the words of the step under
    // test remain.
    std::vector<ControlEvent> words;
};

// Two words match when kind, controlId, group, channel and value all agree; the brace lists in the
// tests give these fields in that order, for example {14, 11, 11, 3, highSlot} is kind 14 on
// channel 3 with the slot as value.
bool programSelectorSameWord (const ControlEvent& a, const ControlEvent& b)
{
    return a.kind == b.kind && a.controlId == b.controlId && a.group == b.group && a.channel == b.channel &&
           a.value == b.value;
}

// Fixture that owns a processor, a selector bound to the processor's state and a recorder that is
// registered before any test step runs; the constructor picks three slots from the bank for the
// tests to use.
class ProgramSelectorTest : public AppDataTest
{
protected:
    ProgramSelectorTest()
    {
        selector.addListener (&recorder);
        // listSlots (4, 0) yields the same ids the selector lists in mode 4 with argument 0, so
        // used[0] is the first row of the opened list; the list must not be empty.
        const auto used = bank().listSlots (4, 0);
        usedSlot = used[0];
        // highSlot is the first listed slot above 256 and stays 0 when there is none.
        for (const int s : used)
            if (s > 256)
            {
                highSlot = s;
                break;
            }
        // emptySlot is the lowest slot from 1 to 8191 whose payload is at most 20 bytes, which the
        // tests treat as holding no program; the loop stops at the first hit, and the value stays
        // 0 if none is found.
        for (int s = 1; s < 8192 && emptySlot == 0; ++s)
            if (bank().getPayloadSize (s) <= 20)
                emptySlot = s;
    }

    ObjBankData& bank() { return state.objectStore.programBank->bankData; }

    /** Hands the list's pending words to the selector. */
    void deliver() { selector.list.dispatchPendingMessages(); }

    // Sends only a press at (5, 5), inside the button, with no release; the tests treat that as a
    // click.
    void click (QelBut* button) { press (*button, 5, 5); }

    // Takes the first keypad button whose text equals the label; if none has it, FAIL() marks the
    // test failed and returns before any click.
    void clickKey (const juce::String& label)
    {
        for (auto* b : selector.keypadButtons.buttons)
            if (b->text == label)
                return click (b);
        FAIL() << "no key " << label;
    }

    // Writes the channel's program row directly into the parameter table, so the command buttons
    // act on this program and not on the one the selector was opened with.
    void setChannelProgramRow (int channel, int program)
    {
        state.parameterTable.setValue (ParameterTable::stripRow (channel, ParameterTable::program), program);
    }

    // Members are initialised in declaration order, so the processor and its state exist before
    // the selector is built on &state.
    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
    iPrgSelClass selector{&state};
    ProgramSelectorRecorder recorder;
    // A value of 0 means "not found"; every test that needs one of these slots asserts that it is
    // above 0 first.
    int usedSlot = 0, highSlot = 0, emptySlot = 0;
};
} // namespace

TEST_F (ProgramSelectorTest, OpeningSelectsTheChannelsProgramAndKeepsTheScreenCode)
{
    ASSERT_GT (highSlot, 0);
    // Set beforehand so the test can see open move it into previousScreenCode.
    state.screenCode = 113;
    selector.open (3, highSlot, 1024, 748);
    EXPECT_TRUE (selector.shown);
    EXPECT_TRUE (selector.isVisible());
    // The height of 748 leaves 748 - 152 = 596 pixels below y 152.
    EXPECT_EQ (selector.getBounds(), juce::Rectangle<int> (0, 152, 1024, 596));
    EXPECT_EQ (state.screenCode, 122);
    EXPECT_EQ (state.previousScreenCode, 113);
    EXPECT_EQ (selector.listMode, 4);

    // Opening queues exactly one word, kind 14 for channel 3 with the program as value, and the
    // recorder only gets it once the list's pending words are delivered.
    deliver();
    ASSERT_EQ (recorder.words.size(), 1u);
    EXPECT_TRUE (programSelectorSameWord (recorder.words[0], {14, 11, 11, 3, highSlot}));

    // Closing parks the selector off screen at (-3600, -3000) with a size of 50 by 50 and keeps
    // the open bounds in savedBounds.
    selector.close();
    EXPECT_FALSE (selector.shown);
    EXPECT_FALSE (selector.isVisible());
    EXPECT_EQ (selector.getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50));
    EXPECT_EQ (selector.savedBounds, juce::Rectangle<int> (0, 152, 1024, 596));
}

TEST_F (ProgramSelectorTest, EditAndInfoSendOnlyForAProgramThatIsThere)
{
    ASSERT_GT (emptySlot, 0);
    selector.open (2, usedSlot, 1024, 748);
    // Delivering and then clearing drops the word that open sent, so the counts below cover only
    // the button clicks.
    deliver();
    recorder.words.clear();

    // With an empty slot on the channel's row, Edit and Info send nothing at all.
    setChannelProgramRow (2, emptySlot);
    click (selector.commandButtons[iPrgSelClass::editCommand]);
    click (selector.commandButtons[iPrgSelClass::infoCommand]);
    EXPECT_TRUE (recorder.words.empty()) << "nothing for an empty slot";

    // PARAMETERS always sends.
    click (selector.commandButtons[iPrgSelClass::parametersCommand]);
    ASSERT_EQ (recorder.words.size(), 1u);
    // Parameters sends kind 25 with value 0, whatever slot the row holds.
    EXPECT_TRUE (programSelectorSameWord (recorder.words[0], {25, 0, 11, 2, 0}));
    recorder.words.clear();

    setChannelProgramRow (2, highSlot);
    click (selector.commandButtons[iPrgSelClass::editCommand]);
    click (selector.commandButtons[iPrgSelClass::infoCommand]);
    ASSERT_EQ (recorder.words.size(), 2u);
    // Edit sends kind 15 with value 0, and Info sends kind 16 with the program number in controlId
    // and value 0.
    EXPECT_TRUE (programSelectorSameWord (recorder.words[0], {15, 0, 11, 2, 0}));
    EXPECT_TRUE (programSelectorSameWord (recorder.words[1], {16, highSlot, 11, 2, 0}));
}

TEST_F (ProgramSelectorTest, TheKeypadTypesAtMostFourDigitsWithoutALeadingZero)
{
    struct Case
    {
        std::vector<const char*> keys;
        juce::String shown;
    };
    // A fifth digit is dropped, a leading zero is ignored, a zero after a digit is kept, CLEAR
    // wipes earlier digits, and 1000 still fits in four digits.
    const Case cases[] = {
        {{"1", "2", "3", "4", "5"}, "1234"},
        {{"0"}, ""},
        {{"0", "0", "7"}, "7"},
        {{"7", "0"}, "70"},
        {{"9", "CLEAR", "4"}, "4"},
        {{"1", "0", "0", "0", "9"}, "1000"},
    };
    selector.open (0, usedSlot, 1024, 748);
    for (const auto& c : cases)
    {
        // The clear at the start of each case keeps one case's digits from running into the next.
        click (selector.keypadButtons[9]); // CLEAR
        for (auto* key : c.keys)
            clickKey (key);
        // shownNumber is compared as text, so a number with no digits shows as an empty string.
        EXPECT_EQ (selector.display.shownNumber(), c.shown) << c.shown;
    }
}

TEST_F (ProgramSelectorTest, EnterChoosesAUsedSlotAndNothingElse)
{
    ASSERT_GT (highSlot, 0);
    selector.open (5, usedSlot, 1024, 748);
    deliver();
    recorder.words.clear();

    // The slot is typed digit by digit from its decimal text.
    for (const char c : juce::String (highSlot))
        clickKey (juce::String::charToString (c));
    clickKey ("ENTER");
    deliver();
    // Enter on a used slot sends the same pair as choosing a row: kind 14 and then kind 7, both on
    // channel 5 with the slot as value.
    ASSERT_EQ (recorder.words.size(), 2u);
    EXPECT_TRUE (programSelectorSameWord (recorder.words[0], {14, 11, 11, 5, highSlot}));
    EXPECT_TRUE (programSelectorSameWord (recorder.words[1], {7, 11, 11, 5, highSlot}));
    recorder.words.clear();

    // Cleared first so the empty slot's digits are not appended to the ones typed before.
    click (selector.keypadButtons[9]);
    for (const char c : juce::String (emptySlot))
        clickKey (juce::String::charToString (c));
    clickKey ("ENTER");
    deliver();
    // Entering an empty slot sends nothing and leaves no row highlighted (-1).
    EXPECT_TRUE (recorder.words.empty());
    EXPECT_EQ (selector.list.highlightedRow, -1);
    EXPECT_EQ (selector.listMode, 4) << "the list is refilled all the same";
}

TEST_F (ProgramSelectorTest, StepsAndTheKnobChooseTheNeighbouringRow)
{
    selector.open (0, usedSlot, 1024, 748);
    deliver();
    recorder.words.clear();
    // The ids are copied before stepping so the expected rows can be read off them.
    const auto ids = selector.list.ids;

    // The open program is used[0] of the mode-4 list and so sits in row 0; "+" therefore moves to
    // ids[1].
    clickKey ("+");
    deliver();
    EXPECT_EQ (recorder.takeKinds(), (std::vector<int>{14, 7}));
    EXPECT_EQ (selector.list.selectedId, ids[1]);

    // Setting the direction and calling the callback directly stands in for one knob step back,
    // from ids[1] to ids[0], with the same two words as "+".
    selector.knob.direction = -1;
    selector.changeListenerCallback (&selector.knob);
    deliver();
    EXPECT_EQ (recorder.takeKinds(), (std::vector<int>{14, 7}));
    EXPECT_EQ (selector.list.selectedId, ids[0]);
}

TEST_F (ProgramSelectorTest, BankAndCategoryButtonsFilterAndUnlightEachOther)
{
    selector.open (0, usedSlot, 1024, 748);
    deliver();
    recorder.words.clear();
    auto* factory = selector.bankButtons[0];
    auto* user = selector.bankButtons[1];
    auto* organ = selector.categoryButtons[4];
    EXPECT_EQ (organ->textColour, juce::Colour (0xff00abdfu));
    // litVariant 2 and the cyan text colour are the fixed looks of these two buttons, checked
    // before any click.
    EXPECT_EQ (factory->litVariant, 2);

    click (organ);
    EXPECT_TRUE (organ->lit);
    EXPECT_EQ (selector.listMode, 2);
    EXPECT_EQ (selector.listArgument, 4);
    // A category filter lists exactly the bank's listSlots (2, category), here category 4.
    EXPECT_EQ (selector.list.ids, bank().listSlots (2, 4));

    // A bank button unlights the category button and switches to mode 1, with argument 0 for the
    // first bank and 1 for the second.
    click (factory);
    EXPECT_TRUE (factory->lit);
    EXPECT_FALSE (organ->lit);
    EXPECT_EQ (selector.listMode, 1);
    EXPECT_EQ (selector.listArgument, 0);
    EXPECT_EQ (selector.list.ids, bank().listSlots (1, 0));

    click (user);
    EXPECT_FALSE (factory->lit);
    EXPECT_EQ (selector.listArgument, 1);

    // The category and ALL clicks check the reverse: a category unlights a bank button, and ALL
    // (mode 4) unlights the category.
    click (selector.categoryButtons[1]);
    EXPECT_FALSE (user->lit);
    click (selector.bankButtons[2]); // ALL
    EXPECT_FALSE (selector.categoryButtons[1]->lit);
    EXPECT_EQ (selector.listMode, 4);
    deliver();
    EXPECT_TRUE (recorder.words.empty()) << "filters send nothing";
}

TEST_F (ProgramSelectorTest, LayoutAtWidth1024)
{
    selector.open (0, usedSlot, 1024, 748); // 1024 x 596 below the mixer band
    // At width 1024 these positions are the reference; the resizes below are measured against
    // them.
    EXPECT_EQ (selector.display.getBounds(), juce::Rectangle<int> (380, 22, 280, 150));
    EXPECT_EQ (selector.knob.getBounds(), juce::Rectangle<int> (700, 28, 110, 110));
    EXPECT_EQ (selector.list.getBounds(), juce::Rectangle<int> (20, 22, 320, 522)); // 9 rows of 58
    EXPECT_EQ (selector.keypadButtons[2]->getRight(), 1000);
    EXPECT_EQ (selector.commandButtons[iPrgSelClass::editCommand]->getPosition(), juce::Point<int> (412, 200));
    EXPECT_EQ (selector.commandButtons[iPrgSelClass::favoritesCommand]->getX(), 740);
    EXPECT_EQ (selector.bankButtons[2]->getPosition(), juce::Point<int> (420, 288));
    EXPECT_EQ (selector.categoryButtons[10]->getPosition(), juce::Point<int> (638, 432));
    EXPECT_EQ (selector.categoryButtons[0]->getPosition(), juce::Point<int> (-980, -1000)); // out of sight
    EXPECT_FALSE (selector.categoryButtons[11]->isVisible());
    EXPECT_FALSE (selector.commandButtons[iPrgSelClass::exitCommand]->isVisible());

    // A narrow selector keeps an offset of 10; a height below 146 leaves the list in place.
    selector.setSize (800, 145);
    // At width 1224 everything shifts right by 100, half of the 200 extra pixels: the display
    // moves from 380 to 480 and the list from 20 to 120.
    EXPECT_EQ (selector.display.getX(), 370);
    EXPECT_EQ (selector.list.getBounds(), juce::Rectangle<int> (20, 22, 320, 522));
    selector.setSize (1224, 146);
    EXPECT_EQ (selector.display.getX(), 480);
    // A height of 146 gives a list of 116 pixels, two rows of 58, just as 522 is nine rows.
    EXPECT_EQ (selector.list.getBounds(), juce::Rectangle<int> (120, 22, 320, 116));
}

TEST_F (ProgramSelectorTest, TheDisplayShowsTheProgramOfItsOwnChannelOnly)
{
    ASSERT_GT (highSlot, 0);
    selector.open (4, usedSlot, 1024, 748);
    // A program change for channel 5 does not reach the display of a selector opened on channel 4,
    // so its number stays 0.
    selector.programChanged (5, highSlot);
    EXPECT_EQ (selector.display.number, 0);

    selector.programChanged (4, highSlot);
    auto& programs = *state.objectStore.programBank;
    EXPECT_EQ (selector.display.number, highSlot);
    EXPECT_EQ (selector.display.name, programs.getProgramName (highSlot));
    // The selector was opened with channel 4 and shows "Ch. 5", so channels are displayed
    // one-based.
    EXPECT_EQ (selector.display.text2, "Ch. 5");
    EXPECT_EQ (selector.display.text3, programs.getProgramTypeName (highSlot));

    // A double click on the list, and any press on the display, ask for the program strip.
    recorder.words.clear();
    // Of the two grid events only one sends a word, kind 25 with value 0 on channel 4.
    selector.gridEvent (&selector.list, 15, highSlot);
    selector.gridEvent (&selector.list, 16, highSlot);
    ASSERT_EQ (recorder.words.size(), 1u);
    EXPECT_TRUE (programSelectorSameWord (recorder.words[0], {25, 0, 11, 4, 0}));
    recorder.words.clear();
    // A press on the display sends at least one word, and the first is the same kind 25 request.
    press (selector.display, 10, 10);
    ASSERT_FALSE (recorder.words.empty());
    EXPECT_TRUE (programSelectorSameWord (recorder.words[0], {25, 0, 11, 4, 0}));
}

TEST_F (ProgramSelectorTest, ListenersAreAddedOnceAndCalledLastAddedFirst)
{
    std::vector<int> order;
    struct Tagged : iPrgSelListener
    {
        Tagged (std::vector<int>& o, int t) : out (o), tag (t) {}
        void programSelectorEvent (ControlEvent) override { out.push_back (tag); }
        std::vector<int>& out;
        int tag;
    } first (order, 1), second (order, 2);
    // The recorder is removed so only the two tagged listeners record anything.
    selector.removeListener (&recorder);
    selector.addListener (&first);
    selector.addListener (&second);
    // Adding first again changes nothing: it is still called once, and still after second.
    selector.addListener (&first);
    click (selector.commandButtons[iPrgSelClass::parametersCommand]);
    EXPECT_EQ (order, (std::vector<int>{2, 1}));
}

TEST_F (ProgramSelectorTest, FavouritePressChoosesAndAHoldAsksForReassignment)
{
    ASSERT_GT (highSlot, 0);
    // The block is zero-filled (the true argument), so every slot that is not set stays empty.
    juce::MemoryBlock block ((size_t)FavoritesBlock::size, true);
    FavoritesBlock::setSlot (block, 0, FavoritesBlock::kindProgram, highSlot);
    FavoritesBlock::setSlot (block, 1, FavoritesBlock::kindMulti, 12);
    // The block is saved before open so the panel reads these two favourites when it is first
    // shown.
    ASSERT_TRUE (FavoritesBlock::save (block));

    selector.open (6, usedSlot, 1024, 748);
    deliver();
    recorder.words.clear();
    // The panel is created on the first FAVORITES click and covers the whole selector.
    click (selector.commandButtons[iPrgSelClass::favoritesCommand]);
    auto* panel = selector.favourites.get();
    ASSERT_NE (panel, nullptr);
    EXPECT_TRUE (panel->isVisible());
    EXPECT_EQ (panel->getBounds(), selector.getLocalBounds());

    // A program: chosen in the list with notification, and the slot takes the highlight.
    auto* slot0 = panel->slots[0];
    // Pressing and releasing a program slot chooses that program just as Enter does, with kinds 14
    // and then 7.
    press (*slot0, 20, 20);
    release (*slot0, 20, 20);
    deliver();
    ASSERT_EQ (recorder.words.size(), 2u);
    EXPECT_TRUE (programSelectorSameWord (recorder.words[0], {14, 11, 11, 6, highSlot}));
    EXPECT_TRUE (programSelectorSameWord (recorder.words[1], {7, 11, 11, 6, highSlot}));
    EXPECT_TRUE (slot0->highlight);
    recorder.words.clear();

    // A multi: only the favourite word.
    press (*panel->slots[1], 20, 20);
    release (*panel->slots[1], 20, 20);
    deliver();
    ASSERT_EQ (recorder.words.size(), 1u);
    EXPECT_TRUE (programSelectorSameWord (recorder.words[0], {24, 1, 11, 6, 12}));
    recorder.words.clear();

    // An empty slot takes the highlight from the others.
    press (*panel->slots[5], 20, 20);
    release (*panel->slots[5], 20, 20);
    EXPECT_TRUE (panel->slots[5]->highlight);
    EXPECT_FALSE (slot0->highlight);
    EXPECT_TRUE (recorder.words.empty());

    // Held for 1000 ms: what the press sends, then 19; the slot loses its highlight.
    press (*slot0, 20, 20);
    deliver();
    EXPECT_EQ (recorder.takeKinds(), (std::vector<int>{14, 7}));
    EXPECT_TRUE (slot0->highlight);
    slot0->timerCallback();
    EXPECT_EQ (recorder.takeKinds(), (std::vector<int>{19}));
    EXPECT_EQ (panel->reassignSlot, 0);
    EXPECT_FALSE (slot0->highlight);
    release (*slot0, 20, 20);

    // The value entry sets the assign control: the slot takes the program (kind 0, also over
    // a multi) and the list chooses it.
    press (*panel->slots[1], 20, 20);
    panel->slots[1]->timerCallback();
    release (*panel->slots[1], 20, 20);
    EXPECT_EQ (recorder.takeKinds(), (std::vector<int>{24, 19}));
    EXPECT_EQ (panel->reassignSlot, 1);
    // Setting the assign control and dispatching its messages synchronously stands in for the
    // value entry.
    panel->assignControl.setValue (usedSlot, true, true);
    panel->assignControl.dispatchPendingMessages();
    deliver();
    EXPECT_EQ (recorder.takeKinds(), (std::vector<int>{14, 7}));
    EXPECT_EQ (panel->slots[1]->number, usedSlot);
    EXPECT_EQ (panel->slots[1]->kind, 0);
    // The file read back has slot 1 as a program with usedSlot, while slot 0 keeps highSlot.
    const auto file = FavoritesBlock::load();
    EXPECT_EQ (FavoritesBlock::kindOf (file, 1), FavoritesBlock::kindProgram);
    EXPECT_EQ (FavoritesBlock::numberOf (file, 1), usedSlot);
    EXPECT_EQ (FavoritesBlock::numberOf (file, 0), highSlot);
    // No events are left queued on the assign control once the reassignment is done.
    EXPECT_TRUE (panel->assignControl.events.isEmpty());

    // EXIT parks the panel; FAVORITES shows the same panel again.
    click (&panel->exitButton);
    EXPECT_FALSE (panel->isVisible());
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (-100, -100, 0, 0));
    click (selector.commandButtons[iPrgSelClass::favoritesCommand]);
    EXPECT_EQ (selector.favourites.get(), panel);
    EXPECT_TRUE (panel->isVisible());
}

TEST_F (ProgramSelectorTest, Snapshots)
{
    juce::MemoryBlock block ((size_t)FavoritesBlock::size, true);
    const auto used = bank().listSlots (4, 0);
    // Six program favourites are taken from every seventh listed slot, used[0] up to used[35], so
    // the bank must list at least 36 slots.
    for (int i = 0; i < 6; ++i)
        FavoritesBlock::setSlot (block, i, FavoritesBlock::kindProgram, used[i * 7]);
    FavoritesBlock::setSlot (block, 6, FavoritesBlock::kindMulti, 3);
    ASSERT_TRUE (FavoritesBlock::save (block));

    selector.open (0, usedSlot, 1024, 748);
    deliver();
    selector.programChanged (0, usedSlot);
    click (selector.categoryButtons[1]);
    click (selector.categoryButtons[1]);
    // The second row is selected so the picture shows a selection apart from the open program.
    selector.list.selectIndex (1);
    auto image = snapshotOf (selector);
    // One pixel near the bottom-left corner is checked against a fixed colour before the image is
    // saved.
    EXPECT_EQ (image.getPixelAt (5, image.getHeight() - 5).getARGB(), 0xff10181eu);
    saveTestImage (image, "ProgramSelector");

    click (selector.commandButtons[iPrgSelClass::favoritesCommand]);
    // A press and release on slot 2 gives the panel picture a highlighted slot.
    press (*selector.favourites->slots[2], 20, 20);
    release (*selector.favourites->slots[2], 20, 20);
    auto panelImage = snapshotOf (*selector.favourites);
    EXPECT_EQ (panelImage.getPixelAt (5, panelImage.getHeight() - 5).getARGB(), 0xff191919u);
    saveTestImage (panelImage, "FavouritesPanel");
}

TEST_F (ProgramSelectorTest, AFavouriteWhoseWriteFailedStaysUntilTheNextWriteSavesIt)
{
    ASSERT_GT (highSlot, 0);
    // A folder in the file's place: nothing can be written there, whoever runs the test.
    const auto favouritesFile = favoritesFilePath();
    // Creating a child inside the favourites path makes that path a folder, so every write of the
    // file fails.
    ASSERT_TRUE (favouritesFile.getChildFile ("inside").create().wasOk());

    selector.open (6, usedSlot, 1024, 748);
    deliver();
    click (selector.commandButtons[iPrgSelClass::favoritesCommand]);
    auto* panel = selector.favourites.get();
    ASSERT_NE (panel, nullptr);
    // Press, a hold through timerCallback, release, then the value entry: the full reassignment of
    // one slot.
    auto reassign = [&] (int slot, int number)
    {
        press (*panel->slots[slot], 20, 20);
        panel->slots[slot]->timerCallback();
        release (*panel->slots[slot], 20, 20);
        panel->assignControl.setValue (number, true, true);
        panel->assignControl.dispatchPendingMessages();
        deliver();
    };
    reassign (1, usedSlot);
    // The slot shows the new number even though the write failed.
    EXPECT_EQ (panel->slots[1]->number, usedSlot);

    // Shown again: the file has not changed, so the block keeps the new entry.
    click (&panel->exitButton);
    // The file is unchanged, so showing the panel again does not reload it, and the unsaved entry
    // survives.
    click (selector.commandButtons[iPrgSelClass::favoritesCommand]);
    EXPECT_EQ (panel->slots[1]->number, usedSlot) << "the entry whose write failed is gone";

    // The next write that succeeds saves it with the new one.
    ASSERT_TRUE (favouritesFile.deleteRecursively());
    reassign (2, highSlot);
    const auto saved = FavoritesBlock::load();
    EXPECT_EQ (FavoritesBlock::numberOf (saved, 1), usedSlot);
    EXPECT_EQ (FavoritesBlock::numberOf (saved, 2), highSlot);

    // A file changed elsewhere (the other selector's panel) is read again when shown.
    auto other = saved;
    FavoritesBlock::setSlot (other, 3, FavoritesBlock::kindMulti, 12);
    ASSERT_TRUE (FavoritesBlock::save (other));
    click (&panel->exitButton);
    click (selector.commandButtons[iPrgSelClass::favoritesCommand]);
    EXPECT_EQ (panel->slots[3]->number, 12);
    EXPECT_EQ (panel->slots[3]->kind, FavoritesBlock::kindMulti);
}
