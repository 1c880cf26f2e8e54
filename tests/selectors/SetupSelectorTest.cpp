// The setup selector: its words, keypad, filters, layout, parking and favourites.
#include "editors/setup/ZonesArray.h"
#include "link/FavoritesBlock.h"
#include "link/QuessaAudioProcessor.h"
#include "model/ObjSetupBankClass.h"
#include "selectors/FavoriteCont.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "support/AppDataSandbox.h"
#include "support/Snapshot.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Collects every word the selector sends, in arrival order, so a test can inspect them after
// deliver(); tests clear words themselves to forget earlier ones.
struct SetupSelectorRecorder : StpSelListener
{
    void setupSelectorEvent (ControlEvent e) override { words.push_back (e); }

    /** The kinds received so far, then forgets them. */
    std::vector<int> takeKinds()
    {
        // Copies only the kind of each word, in order, then empties words so that a later call
        // sees only words that arrive after this one.
        std::vector<int> kinds;
        for (const auto& w : words)
            kinds.push_back (w.kind);
        words.clear();
        return kinds;
    }

    std::vector<ControlEvent> words;
};

// Compares kind, controlId, group, channel and value; any other field of ControlEvent is ignored,
// so a brace-built expectation such as {14, 114, 114, 5, used[2]} only has to match those five.
bool setupSelectorSameWord (const ControlEvent& a, const ControlEvent& b)
{
    return a.kind == b.kind && a.controlId == b.controlId && a.group == b.group && a.channel == b.channel &&
           a.value == b.value;
}

// Each test gets a fresh processor, a setup selector built on its state, and the recorder already
// registered, so even the words sent while opening are captured.
class SetupSelectorTest : public AppDataTest
{
protected:
    SetupSelectorTest()
    {
        selector.addListener (&recorder);
        // used holds the slot numbers that listSlots (4, 0) returns for the setup bank; tests
        // index it in that order and assert its size before reading used[2] or used[3].
        used = bank().listSlots (4, 0);
    }

    ObjBankData& bank() { return state.objectStore.setupBank->bankData; }

    /** Hands the list's pending words to the selector. */
    void deliver() { selector.list.dispatchPendingMessages(); }

    // Sends only a press at (5, 5), which lies inside any button; no release follows, and the
    // tests expect the button's action from that press alone.
    void click (QelBut* button) { press (*button, 5, 5); }

    // Clicks the first keypad button whose text equals label, so "+" or "CLEAR" can be named as
    // they read on screen.
    void clickKey (const juce::String& label)
    {
        for (auto* b : selector.keypadButtons.buttons)
            if (b->text == label)
                return click (b);
        // Reached only when no button matched; FAIL records a fatal failure and returns from this
        // helper, while the calling test goes on.
        FAIL() << "no key " << label;
    }

    /** Opens the selector as the main screen does in a 1024 x 768 window (1024 x 704 below the
        top bar) and forgets the words of the opening. */
    void openAt1024 (int channel = 0)
    {
        // A 1024 x 768 window places the selector at y 64 with height 704; the first entry of used
        // is the multi that is opened.
        selector.open (channel, used[0], 1024, 768);
        deliver();
        // Dispatching before clearing makes sure the opening's selection word has arrived, so it
        // cannot show up later in a test's checks.
        recorder.words.clear();
    }

    // Press and release at (20, 20), then dispatch, so both the slot's own word and any list
    // selection it triggers are recorded.
    void pressSlot (FavBut& slot)
    {
        press (slot, 20, 20);
        release (slot, 20, 20);
        deliver();
    }

    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
    // Members are built in declaration order, so processor must come before state and state before
    // selector, which takes a pointer to it.
    StpSelClass selector{&state};
    SetupSelectorRecorder recorder;
    juce::Array<int> used;
};
} // namespace

TEST_F (SetupSelectorTest, OpeningSelectsTheMultiStoresNoScreenCodeAndClosingParks)
{
    // used[2] is opened below, so at least three slots are needed.
    ASSERT_GE (used.size(), 3);
    EXPECT_FALSE (selector.isVisible());
    EXPECT_TRUE (selector.zones->isPicking()); // nothing done on the overview reaches the instrument
    EXPECT_EQ (selector.display.shownNumber(), "");
    // Both codes are set to values that open must leave alone; unlike the simple selectors, this
    // one stores no screen code.
    state.screenCode = 113;
    state.previousScreenCode = 120;
    selector.open (5, used[2], 1024, 768);
    EXPECT_TRUE (selector.shown);
    EXPECT_TRUE (selector.isVisible());
    // 768 minus the 704 visible height leaves the 64-pixel top bar above the selector.
    EXPECT_EQ (selector.getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    EXPECT_EQ (state.screenCode, 113);
    EXPECT_EQ (state.previousScreenCode, 120);
    EXPECT_EQ (selector.listMode, StpSelClass::allMode);
    EXPECT_EQ (selector.list.rowCount, used.size());

    deliver();
    ASSERT_EQ (recorder.words.size(), 1u);
    // The opening's only word is kind 14 for controlId and group 114 on channel 5, carrying the
    // opened multi used[2].
    EXPECT_TRUE (setupSelectorSameWord (recorder.words[0], {14, 114, 114, 5, used[2]}));

    selector.close();
    EXPECT_FALSE (selector.shown);
    EXPECT_FALSE (selector.isVisible());
    // Closing parks the selector far off screen at a 50 x 50 size and keeps the open bounds in
    // savedBounds for a later show.
    EXPECT_EQ (selector.getBounds(), juce::Rectangle<int> (-3800, -3000, 50, 50));
    EXPECT_EQ (selector.savedBounds, juce::Rectangle<int> (0, 64, 1024, 704));
    EXPECT_EQ (state.screenCode, 113);
}

TEST_F (SetupSelectorTest, LayoutAt1024By704AndSmallerSizes)
{
    openAt1024();
    EXPECT_EQ (selector.getHeight(), 704);
    EXPECT_EQ (selector.display.getBounds(), juce::Rectangle<int> (362, 16, 280, 150));
    EXPECT_EQ (selector.knob.getBounds(), juce::Rectangle<int> (665, 17, 120, 120));
    // The list stays at x 28 regardless of the horizontal layout of the right-hand controls.
    EXPECT_EQ (selector.list.getBounds(), juce::Rectangle<int> (28, 16, 320, 638)); // 11 rows of 58
    EXPECT_EQ (selector.zones->getBounds(), juce::Rectangle<int> (362, 228, 670, 426));
    EXPECT_EQ (selector.keypadButtons[2]->getRight(), 959);
    EXPECT_EQ (selector.keypadButtons[13]->getBounds(), juce::Rectangle<int> (665, 125, 48, 34)); // "-"
    EXPECT_EQ (selector.bankButtons[2]->getBounds(), juce::Rectangle<int> (362, 190, 84, 34));    // ALL
    EXPECT_EQ (selector.bankButtons[0]->getX(), 562);                                             // FACTORY
    EXPECT_EQ (selector.commandButtons[StpSelClass::editCommand]->getBounds(), juce::Rectangle<int> (662, 190, 84, 36));
    EXPECT_EQ (selector.commandButtons[StpSelClass::favoritesCommand]->getBounds(),
               juce::Rectangle<int> (762, 190, 100, 36));

    // A height of 151 or less leaves the list where it was; the overview gets no height.
    selector.setSize (800, 151);
    // The display's x does not follow the width in one straight line: 800 wide gives 352, 1024
    // gives 362 and 1224 gives 462.
    EXPECT_EQ (selector.display.getX(), 352);
    EXPECT_EQ (selector.list.getBounds(), juce::Rectangle<int> (28, 16, 320, 638));
    EXPECT_EQ (selector.zones->getBounds(), juce::Rectangle<int> (352, 228, 670, 0));
    selector.setSize (1224, 152);
    EXPECT_EQ (selector.display.getX(), 462);
    // At 1224 x 152 the list moves right by 100 along with the display and shrinks to a height of
    // 116.
    EXPECT_EQ (selector.list.getBounds(), juce::Rectangle<int> (128, 16, 320, 116));
}

TEST_F (SetupSelectorTest, EditAlwaysSendsItsWord)
{
    openAt1024 (9);
    // The first EDIT click records one word; the list change that follows adds selection words.
    click (selector.commandButtons[StpSelClass::editCommand]);
    selector.list.selectByOffset (1); // whatever multi is chosen
    deliver();
    // Keeps only the first EDIT word and drops the selection words, so the second click's word is
    // the only other entry.
    recorder.words.erase (recorder.words.begin() + 1, recorder.words.end());
    click (selector.commandButtons[StpSelClass::editCommand]);
    ASSERT_EQ (recorder.words.size(), 2u);
    for (const auto& w : recorder.words)
        EXPECT_TRUE (setupSelectorSameWord (w, {15, 0, 114, 9, 0}));
}

TEST_F (SetupSelectorTest, KeypadBanksStepsAndKnob)
{
    ASSERT_GE (used.size(), 3);
    openAt1024 (1);

    // at most four digits, no leading zero, CLEAR starts again
    for (const auto* key : {"0", "1", "2", "3", "4", "5"})
        clickKey (key);
    EXPECT_EQ (selector.display.signedValue, 1234);
    clickKey ("CLEAR");
    EXPECT_EQ (selector.display.signedValue, 0);

    // ENTER chooses a used slot with notification
    for (const char c : juce::String (used[1]))
        clickKey (juce::String::charToString (c));
    clickKey ("ENTER");
    deliver();
    ASSERT_EQ (recorder.words.size(), 2u);
    EXPECT_TRUE (setupSelectorSameWord (recorder.words[0], {14, 114, 114, 1, used[1]}));
    // ENTER yields a selection word (14) followed by a choice word (7), both for the typed slot on
    // channel 1.
    EXPECT_TRUE (setupSelectorSameWord (recorder.words[1], {7, 114, 114, 1, used[1]}));
    recorder.words.clear();

    // "+" steps to the next used slot in the list, here from used[1] to used[2].
    clickKey ("+");
    deliver();
    EXPECT_EQ (recorder.words.back().value, used[2]);
    recorder.words.clear();
    selector.knob.direction = -1;
    // Calls the callback directly as if the knob had broadcast a change; a direction of -1 steps
    // back one used slot, from used[2] to used[1].
    selector.changeListenerCallback (&selector.knob);
    deliver();
    EXPECT_EQ (recorder.words.back().value, used[1]);
    recorder.words.clear();

    // FACTORY lists slots below 4096, USER from 4096, ALL every used slot; one lit at a time
    click (selector.bankButtons[0]);
    EXPECT_EQ (selector.listMode, StpSelClass::rangeMode);
    EXPECT_EQ (selector.listArgument, 0);
    for (const int id : selector.list.ids)
        EXPECT_LT (id, 4096);
    EXPECT_TRUE (selector.bankButtons[0]->lit);
    // USER keeps range mode with argument 1, lists ids from 4096 up, and turns FACTORY's light
    // off.
    click (selector.bankButtons[1]);
    EXPECT_EQ (selector.listArgument, 1);
    for (const int id : selector.list.ids)
        EXPECT_GE (id, 4096);
    EXPECT_FALSE (selector.bankButtons[0]->lit);
    click (selector.bankButtons[2]);
    EXPECT_EQ (selector.listMode, StpSelClass::allMode);
    EXPECT_EQ (selector.list.rowCount, used.size());
    // The bank filters only refill the list; none of the three clicks sends a word.
    EXPECT_TRUE (recorder.words.empty());
}

TEST_F (SetupSelectorTest, FavouritesChooseMultisPassProgramsOnAndReassignToMultis)
{
    ASSERT_GE (used.size(), 4);
    // A zero-filled block of the favourites size; slot 0 holds multi used[3] and slot 1 holds
    // program 300, saved before the panel is first opened so it reads them.
    juce::MemoryBlock block ((size_t)FavoritesBlock::size, true);
    FavoritesBlock::setSlot (block, 0, FavoritesBlock::kindMulti, used[3]);
    FavoritesBlock::setSlot (block, 1, FavoritesBlock::kindProgram, 300);
    ASSERT_TRUE (FavoritesBlock::save (block));

    openAt1024 (4);
    click (selector.bankButtons[0]); // a filter the favourite replaces
    click (selector.commandButtons[StpSelClass::favoritesCommand]);
    auto* panel = selector.favourites.get();
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->mode, FavoriteCont::multiMode);
    EXPECT_TRUE (panel->isVisible());
    // The favourites panel covers the whole selector.
    EXPECT_EQ (panel->getBounds(), selector.getLocalBounds());
    selector.openFavorites(); // made once only
    EXPECT_EQ (selector.favourites.get(), panel);

    // A multi: chosen in the list of every used slot with notification; the slot is highlighted.
    pressSlot (*panel->slots[0]);
    // Choosing a multi favourite clears the FACTORY filter back to the list of all used slots, so
    // the multi can be found in the list.
    EXPECT_EQ (selector.listMode, StpSelClass::allMode);
    ASSERT_EQ (recorder.words.size(), 2u);
    EXPECT_TRUE (setupSelectorSameWord (recorder.words[0], {14, 114, 114, 4, used[3]}));
    EXPECT_TRUE (setupSelectorSameWord (recorder.words[1], {7, 114, 114, 4, used[3]}));
    EXPECT_TRUE (panel->slots[0]->highlight);
    recorder.words.clear();

    // A program: only the favourite word, with the program number.
    pressSlot (*panel->slots[1]);
    ASSERT_EQ (recorder.words.size(), 1u);
    // A program favourite sends only kind 24 with controlId 1, group 114, channel 4 and the
    // program number 300, and it does not touch the list.
    EXPECT_TRUE (setupSelectorSameWord (recorder.words[0], {24, 1, 114, 4, 300}));
    recorder.words.clear();

    // An empty slot only takes the highlight.
    pressSlot (*panel->slots[7]);
    EXPECT_TRUE (recorder.words.empty());
    EXPECT_TRUE (panel->slots[7]->highlight);
    EXPECT_FALSE (panel->slots[0]->highlight);

    // Held: 24 as for the press, then 19; reassigning stores a multi over the program.
    press (*panel->slots[1], 20, 20);
    panel->slots[1]->timerCallback();
    release (*panel->slots[1], 20, 20);
    ASSERT_EQ (recorder.words.size(), 2u);
    EXPECT_EQ (recorder.words[0].kind, 24);
    // The hold adds kind 19 with only group 114 and channel 4 set, and marks slot 1 as the one
    // awaiting reassignment.
    EXPECT_TRUE (setupSelectorSameWord (recorder.words[1], {19, 0, 114, 4, 0}));
    recorder.words.clear();
    EXPECT_EQ (panel->reassignSlot, 1);
    // Sets the assign control with notification, then dispatches its pending messages so the
    // change is handled now; deliver then forwards the list words 14 and 7.
    panel->assignControl.setValue (used[2], true, true);
    panel->assignControl.dispatchPendingMessages();
    deliver();
    EXPECT_EQ (recorder.takeKinds(), (std::vector<int>{14, 7}));
    EXPECT_EQ (panel->slots[1]->kind, FavoriteCont::multiMode);
    EXPECT_EQ (panel->slots[1]->number, used[2]);
    // The reassignment is written to the favourites file: slot 1 becomes multi used[2] while slot
    // 0 keeps used[3].
    const auto file = FavoritesBlock::load();
    ASSERT_EQ ((int)file.getSize(), FavoritesBlock::size);
    EXPECT_EQ (FavoritesBlock::kindOf (file, 1), FavoritesBlock::kindMulti);
    EXPECT_EQ (FavoritesBlock::numberOf (file, 1), used[2]);
    EXPECT_EQ (FavoritesBlock::numberOf (file, 0), used[3]);
    EXPECT_TRUE (panel->assignControl.events.isEmpty());

    // A value of 0 empties the slot and chooses nothing.
    panel->reassignSlot = 0;
    panel->assignControl.setValue (0, true, true);
    panel->assignControl.dispatchPendingMessages();
    deliver();
    EXPECT_TRUE (recorder.words.empty());
    EXPECT_EQ (FavoritesBlock::numberOf (FavoritesBlock::load(), 0), 0);
    // An emptied slot keeps the multi kind in the file; only its number drops to 0.
    EXPECT_EQ (FavoritesBlock::kindOf (FavoritesBlock::load(), 0), FavoritesBlock::kindMulti);

    // EXIT parks the panel; FAVORITES shows the same one again.
    click (&panel->exitButton);
    EXPECT_FALSE (panel->isVisible());
    // EXIT hides the panel and moves it to (-100, -100) with zero size rather than destroying it.
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (-100, -100, 0, 0));
    click (selector.commandButtons[StpSelClass::favoritesCommand]);
    EXPECT_EQ (selector.favourites.get(), panel);
    EXPECT_TRUE (panel->isVisible());
}

TEST_F (SetupSelectorTest, AChangeThroughTheProgramSelectorsPanelShowsHere)
{
    openAt1024();
    click (selector.commandButtons[StpSelClass::favoritesCommand]);
    auto* panel = selector.favourites.get();
    ASSERT_NE (panel, nullptr);
    // Slot 3 starts empty, since no favourites were saved in this test.
    EXPECT_EQ (panel->slots[3]->number, 0);
    click (&panel->exitButton);

    iPrgSelClass programs{&state};
    // A program selector working on the same state writes favourite 3, which this selector's panel
    // has already read once.
    programs.open (0, 1, 1024, 748);
    programs.openFavorites();
    // Takes the first slot that listSlots (4, 0) returns for the program bank, as a program that
    // exists.
    const int program = state.objectStore.programBank->bankData.listSlots (4, 0)[0];
    programs.assignFavorite (3, program);

    // Showing the panel again picks up the program favourite, so the panel rereads its slots when
    // it is shown instead of keeping what it read when it was made.
    click (selector.commandButtons[StpSelClass::favoritesCommand]);
    EXPECT_EQ (panel->slots[3]->kind, FavoriteCont::programMode);
    EXPECT_EQ (panel->slots[3]->number, program);
}

TEST_F (SetupSelectorTest, ListenersAreAddedOnceAndCalledLastAddedFirst)
{
    std::vector<int> order;
    struct Tagged : StpSelListener
    {
        Tagged (std::vector<int>& o, int t) : out (o), tag (t) {}
        void setupSelectorEvent (ControlEvent) override { out.push_back (tag); }
        std::vector<int>& out;
        int tag;
    };
    Tagged one (order, 1), two (order, 2);
    // Removes the recorder so that only the two tagged listeners answer.
    selector.removeListener (&recorder);
    selector.addListener (&one);
    selector.addListener (&two);
    // Adding one a second time leaves a single registration and does not move it ahead of two.
    selector.addListener (&one);
    openAt1024();
    order.clear();
    click (selector.commandButtons[StpSelClass::editCommand]);
    // One EDIT click calls two first and then one, each once.
    EXPECT_EQ (order, (std::vector<int>{2, 1}));
}

TEST_F (SetupSelectorTest, Snapshots)
{
    juce::MemoryBlock block ((size_t)FavoritesBlock::size, true);
    // Up to five multi favourites from used, so fewer are set when the bank has fewer slots; slot
    // 5 holds program 1.
    for (int i = 0; i < 5 && i < used.size(); ++i)
        FavoritesBlock::setSlot (block, i, FavoritesBlock::kindMulti, used[i]);
    FavoritesBlock::setSlot (block, 5, FavoritesBlock::kindProgram, 1);
    ASSERT_TRUE (FavoritesBlock::save (block));

    openAt1024();
    auto& multi = *state.objectStore.editMulti;
    // Fills the display directly with the first used multi and its name, so the image shows a
    // filled display.
    selector.display.setContent (used[0], 0, 0, state.objectStore.setupBank->getSetupName (used[0]), "", "", "");
    selector.zones->loadMulti (multi);
    click (selector.bankButtons[2]);
    selector.list.selectIndex (0);
    auto image = snapshotOf (selector);
    // Checks one pixel near the bottom-left corner against a fixed colour before the image is
    // saved.
    EXPECT_EQ (image.getPixelAt (5, image.getHeight() - 5).getARGB(), 0xff10181eu);
    saveTestImage (image, "SetupSelector");

    click (selector.commandButtons[StpSelClass::favoritesCommand]);
    // The second image shows the favourites panel with slot 1 pressed and highlighted.
    pressSlot (*selector.favourites->slots[1]);
    saveTestImage (snapshotOf (selector), "SetupSelectorFavourites");
}
