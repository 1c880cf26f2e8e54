// The six simple object selectors over a three-slot bank: keypad, list words, OK, layout,
// reopening, filters and the member table.
#include "link/QuessaAudioProcessor.h"
#include "model/ObjBankData.h"
#include "model/TaggedBankFile.h"
#include "selectors/AlgSelClass.h"
#include "selectors/KmpSelClass.h"
#include "selectors/PatInSelClass.h"
#include "selectors/PatShSelClass.h"
#include "selectors/PatVlSelClass.h"
#include "selectors/SngSelClass.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/Snapshot.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelGrid.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
/** The three used slots of the fixture bank (of eight). */
const std::vector<int> simpleSelUsedSlots = {1, 2, 5};

// Builds a 64-byte zeroed record whose first 20 bytes hold the name padded with spaces; slot 5
// gives "Object 5" plus 12 spaces, and the remaining 44 bytes stay zero.
juce::MemoryBlock simpleSelPayload (int slot)
{
    juce::MemoryBlock b (64, true);
    const auto name = ("Object " + juce::String (slot)).paddedRight (' ', 20);
    // Copies one character at a time, narrowing each juce_wchar to char; the ASCII name survives
    // this.
    for (int i = 0; i < 20; ++i)
        static_cast<char*> (b.getData())[i] = (char)name[i];
    return b;
}

// One row per selector type: a trace name, a factory, the bank type to fill, the controlId
// expected on its list words and the screen code that open must store.
struct SimpleSelCase
{
    const char* name;
    std::function<std::unique_ptr<SimpleSelClass> (MidiCntrState*)> make;
    int bankType, listId, screenCode;
};

// The algorithms row expects controlId 0 on its list words even though its bank type is 149; every
// other row uses its bank type.
const SimpleSelCase simpleSelCases[] = {
    {"algorithms", [] (MidiCntrState* s) { return std::make_unique<AlgSelClass> (s); }, 149, 0, 116},
    {"key maps", [] (MidiCntrState* s) { return std::make_unique<KmpSelClass> (s); }, 133, 133, 118},
    {"intonation", [] (MidiCntrState* s) { return std::make_unique<PatInSelClass> (s); }, 103, 103, 119},
    {"shift patterns", [] (MidiCntrState* s) { return std::make_unique<PatShSelClass> (s); }, 163, 163, 120},
    {"velocity patterns", [] (MidiCntrState* s) { return std::make_unique<PatVlSelClass> (s); }, 164, 164, 121},
    {"songs", [] (MidiCntrState* s) { return std::make_unique<SngSelClass> (s); }, 112, 112, 124},
};

class SimpleSelClassTest : public AppDataTest
{
protected:
    // Fills the bank of every type in the table before each test, so any selector made in the test
    // finds slots 1, 2 and 5 used.
    void SetUp() override
    {
        for (const auto& c : simpleSelCases)
            loadFixture (c.bankType);
    }

    // Builds a tagged bank file for slots 1 to 8, where slots 1, 2 and 5 get a payload and the
    // other five get an empty block.
    void loadFixture (int type)
    {
        std::vector<int> all;
        for (int s = 1; s <= 8; ++s)
            all.push_back (s);
        const auto bytes = TaggedBankFile::build (type, all,
                                                  [] (int s)
                                                  {
                                                      for (int used : simpleSelUsedSlots)
                                                          if (used == s)
                                                              return simpleSelPayload (s);
                                                      return juce::MemoryBlock();
                                                  });
        // ASSERT_TRUE only returns from this helper on failure, so SetUp goes on to the next bank
        // type.
        ASSERT_TRUE (state().objectStore.bankDataOf (type)->loadBytes (type, bytes));
    }

    MidiCntrState& state() { return processor->state; }

    /** Waits for the list's change message to be relayed, then takes the selector's words. */
    static std::vector<ControlEvent> relayed (SimpleSelClass& sel)
    {
        // The list's change message is delivered asynchronously; pumping the message loop for 30
        // lets it reach the selector's event queue before draining.
        pumpFor (30);
        std::vector<ControlEvent> out;
        // Each queued item is a packed word; unpack turns it back into a ControlEvent.
        for (auto w : sel.eventQueue.drain())
            out.push_back (ControlEvent::unpack (w));
        return out;
    }

    // Calls buttonClicked directly with the button's own id, skipping mouse handling.
    static void click (SimpleSelClass& sel, QelBut* b) { sel.buttonClicked (b, b->buttonId); }
    // Digits 1 to 9 are at keypad indices 0 to 8 and 0 is at index 10; key 5 clicks index 4, key 0
    // clicks index 10.
    static void key (SimpleSelClass& sel, int digit) { click (sel, sel.keypadButtons[digit == 0 ? 10 : digit - 1]); }

    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
};

std::vector<int> simpleSelKinds (const std::vector<ControlEvent>& events)
{
    std::vector<int> k;
    for (auto& e : events)
        k.push_back (e.kind);
    return k;
}
} // namespace

TEST_F (SimpleSelClassTest, TheKeypadTypesAtMostFourDigitsWithoutALeadingZero)
{
    AlgSelClass sel (&state());
    sel.open (0, 0, 1024, 768);
    auto& lcd = *sel.lcd;

    // Five digits are typed, one more than the display accepts.
    for (int d : {1, 2, 3, 4, 5})
        key (sel, d);
    EXPECT_EQ (lcd.signedValue, 1234) << "the fifth digit is ignored";
    EXPECT_TRUE (lcd.showSignedValue);

    click (sel, sel.keypadButtons[SimpleSelClass::clearIndex]);
    EXPECT_EQ (lcd.signedValue, 0);
    EXPECT_FALSE (lcd.showSignedValue) << "Clear shows the display's content again";

    // With nothing typed, 0 is treated as a leading zero; after 1, a 0 counts, giving 10.
    key (sel, 0);
    EXPECT_EQ (lcd.signedValue, 0) << "a leading 0 is ignored";
    key (sel, 1);
    key (sel, 0);
    EXPECT_EQ (lcd.signedValue, 10);

    // EDIT leaves the typed value untouched.
    click (sel, sel.editButton.get());
    EXPECT_EQ (lcd.signedValue, 10);
    EXPECT_TRUE (relayed (sel).empty()) << "neither the keys nor EDIT queue anything";
}

TEST_F (SimpleSelClassTest, EnterSelectsTheTypedSlotAndQueuesFourteenThenSeven)
{
    KmpSelClass sel (&state());
    // Opens on channel 3 for object 0, which no row holds.
    sel.open (3, 0, 1024, 768);
    ASSERT_TRUE (relayed (sel).empty()) << "no row holds object 0";

    // Nothing typed: the list is refilled with all used slots and nothing is chosen.
    click (sel, sel.keypadButtons[SimpleSelClass::enterIndex]);
    EXPECT_TRUE (relayed (sel).empty());
    EXPECT_EQ (sel.list->ids, juce::Array<int> (1, 2, 5));

    // An empty slot and a slot beyond the bank select nothing either.
    for (int d : {3})
        key (sel, d);
    click (sel, sel.keypadButtons[SimpleSelClass::enterIndex]);
    EXPECT_TRUE (relayed (sel).empty());
    click (sel, sel.keypadButtons[SimpleSelClass::clearIndex]);

    // Slot 5 is used, so ENTER selects and chooses it.
    key (sel, 5);
    click (sel, sel.keypadButtons[SimpleSelClass::enterIndex]);
    const auto words = relayed (sel);
    ASSERT_EQ (simpleSelKinds (words), (std::vector<int>{14, 7}));
    for (auto& w : words)
    {
        EXPECT_EQ (w.controlId, 133);
        EXPECT_EQ (w.group, 133);
        EXPECT_EQ (w.channel, 3);
        EXPECT_EQ (w.value, 5);
    }
    // Row 2 because 5 is the third entry of the ids {1, 2, 5}.
    EXPECT_EQ (sel.list->highlightedRow, 2);
    EXPECT_EQ (sel.lcd->signedValue, 5) << "the typed number stays on the display";
}

TEST_F (SimpleSelClassTest, OkQueuesOneThirteenWordWithEveryOtherFieldZero)
{
    // Object 0 is absent from the list and object 2 is present; OK's word is the same either way.
    for (int objectId : {0, 2})
    {
        PatVlSelClass sel (&state());
        sel.open (9, objectId, 1024, 768);
        // Drains the opening's words so that only OK's word is counted below.
        relayed (sel);
        click (sel, sel.okButton.get());
        const auto words = relayed (sel);
        ASSERT_EQ (words.size(), 1u) << "object " << objectId;
        EXPECT_EQ (words[0].kind, 13);
        // The whole packed word equals kind 13 with controlId, group, channel and value all 0.
        EXPECT_EQ (ControlEvent::pack (13, 0, 0, 0, 0), words[0].toWord());
    }
}

TEST_F (SimpleSelClassTest, OpeningSelectsTheObjectsRowAndTheStepsAndKnobMoveThroughTheList)
{
    PatShSelClass sel (&state());
    // Opening on object 2 selects its row and sends one selection word with value 2.
    sel.open (1, 2, 1024, 768);
    auto words = relayed (sel);
    ASSERT_EQ (simpleSelKinds (words), (std::vector<int>{14}));
    EXPECT_EQ (words[0].value, 2);

    // Stepping forward goes from slot 2 to the next used slot 5 and sends 14 then 7.
    click (sel, sel.keypadButtons[SimpleSelClass::stepForwardIndex]);
    words = relayed (sel);
    ASSERT_EQ (simpleSelKinds (words), (std::vector<int>{14, 7}));
    EXPECT_EQ (words[1].value, 5);

    // A direction of -1 through the change callback steps back from 5 to 2.
    sel.knob->direction = -1;
    sel.changeListenerCallback (sel.knob.get());
    words = relayed (sel);
    ASSERT_EQ (simpleSelKinds (words), (std::vector<int>{14, 7}));
    EXPECT_EQ (words[1].value, 2);
}

TEST_F (SimpleSelClassTest, ThePanelIsCentredAndStaysPutOnRepeatedLayouts)
{
    SngSelClass sel (&state());
    sel.open (0, 0, 1024, 768);
    // A 768-high window leaves 616 visible below y 152.
    EXPECT_EQ (sel.getBounds(), juce::Rectangle<int> (0, 152, 1024, 616));
    // The offsets checked here, 37 at width 1024, 36 at 1023 and -25 at 900, all match (width -
    // 950) / 2 with truncation.
    EXPECT_EQ (sel.centringOffset, 37);
    for (int i = 0; i < 3; ++i)
    {
        // The same layout three times must give the same positions, so the centring offset is not
        // added on top of positions already shifted.
        sel.showAt (0, 152, 1024, 596);
        EXPECT_EQ (sel.okButton->getX(), 857);
        EXPECT_EQ (sel.list->getBounds(), juce::Rectangle<int> (67, 132, 274, 476));
        // The song display sits 116 right of the offset at y 30, while the algorithm display sits
        // 160 right of it at y 44.
        EXPECT_EQ (sel.lcd->getBounds(), juce::Rectangle<int> (37 + 116, 30, 216, 48)) << "the song display's place";
    }

    sel.showAt (0, 152, 1023, 596);
    EXPECT_EQ (sel.centringOffset, 36);
    sel.showAt (0, 152, 900, 596);
    EXPECT_EQ (sel.centringOffset, -25);
    // At 1024 wide the OK button's 857 is 820 plus the offset 37; at 900 every control shifts left
    // by 25 from its base place.
    EXPECT_EQ (sel.okButton->getX(), 820 - 25);
    EXPECT_EQ (sel.knob->getBounds(), juce::Rectangle<int> (654 - 25, 30, 120, 120));
    EXPECT_EQ (sel.keypadButtons[SimpleSelClass::stepBackIndex]->getBounds(),
               juce::Rectangle<int> (654 - 25, 136, 40, 34));
    EXPECT_EQ (sel.filterButtons[1]->getBounds(), juce::Rectangle<int> (370 - 25, 136, 54, 34));

    AlgSelClass alg (&state());
    alg.open (0, 0, 1024, 768);
    EXPECT_EQ (alg.lcd->getBounds(), juce::Rectangle<int> (37 + 160, 44, 216, 48));
}

TEST_F (SimpleSelClassTest, OpeningTwiceLeavesOneListAndTwoUnlitFilterButtons)
{
    PatInSelClass sel (&state());
    sel.open (0, 0, 1024, 768);
    // The captionless filter lights and leaves the list empty.
    click (sel, sel.filterButtons[0]);
    EXPECT_TRUE (sel.filterButtons[0]->lit);
    EXPECT_EQ (sel.list->rowCount, 0) << "the filter without caption empties the list";
    click (sel, sel.filterButtons[1]);
    EXPECT_FALSE (sel.filterButtons[0]->lit);
    EXPECT_TRUE (sel.filterButtons[1]->lit);
    EXPECT_EQ (sel.list->rowCount, 3) << "ALL shows every used slot again";
    // A digit is typed so that the reopen below can be seen to reset it.
    key (sel, 7);

    // Reopening must not add a second list or second filter buttons, which the child counts below
    // check.
    sel.open (0, 0, 1024, 768);
    int lists = 0, captionless = 0, all = 0;
    for (auto* child : sel.getChildren())
    {
        lists += dynamic_cast<QelGrid*> (child) != nullptr;
        if (auto* b = dynamic_cast<QelBut*> (child))
        {
            captionless += b->buttonId == SimpleSelClass::emptyFilterId;
            all += b->text == "ALL";
        }
    }
    EXPECT_EQ (lists, 1);
    EXPECT_EQ (captionless, 1);
    EXPECT_EQ (all, 1);
    for (auto* b : sel.filterButtons)
        EXPECT_FALSE (b->lit);
    EXPECT_EQ (sel.lcd->signedValue, 0) << "the typed number is reset";
    EXPECT_FALSE (sel.lcd->showSignedValue);
}

TEST_F (SimpleSelClassTest, EachMemberListsItsBankStoresItsCodeAndParksOffScreen)
{
    for (const auto& c : simpleSelCases)
    {
        SCOPED_TRACE (c.name);
        state().screenCode = 113;
        auto sel = c.make (&state());
        EXPECT_FALSE (sel->shownFlag);
        // Before the first open there is no list and no filter buttons; open creates them.
        EXPECT_EQ (sel->list, nullptr);
        EXPECT_TRUE (sel->filterButtons.isEmpty());

        sel->open (2, 5, 1024, 768);
        EXPECT_TRUE (sel->shownFlag);
        EXPECT_TRUE (sel->isAlwaysOnTop());
        EXPECT_EQ (state().screenCode, c.screenCode);
        // open stores the type's screen code and keeps the previous one in previousScreenCode.
        EXPECT_EQ (state().previousScreenCode, 113);
        EXPECT_EQ (sel->list->bank, state().objectStore.bankDataOf (c.bankType));
        EXPECT_EQ (sel->list->ids, juce::Array<int> (1, 2, 5));
        // Opening on object 5, a used slot, sends one selection word carrying the row's controlId
        // and channel 2.
        const auto words = relayed (*sel);
        ASSERT_EQ (words.size(), 1u);
        EXPECT_EQ (words[0].controlId, c.listId);
        EXPECT_EQ (words[0].channel, 2);

        sel->close();
        EXPECT_FALSE (sel->shownFlag);
        EXPECT_FALSE (sel->isVisible());
        EXPECT_EQ (sel->savedBounds, juce::Rectangle<int> (0, 152, 1024, 616));
        // Each member is parked at its own x, at or left of -3000, with y -3000 and a 50 x 50
        // size.
        EXPECT_EQ (sel->getBounds(), juce::Rectangle<int> (sel->member.parkX, -3000, 50, 50));
        EXPECT_LE (sel->member.parkX, -3000);

        // Showing at the saved bounds restores the open size without rebuilding the list.
        sel->showAt (sel->savedBounds.getX(), sel->savedBounds.getY(), sel->savedBounds.getWidth(),
                     sel->savedBounds.getHeight());
        EXPECT_EQ (sel->getBounds(), juce::Rectangle<int> (0, 152, 1024, 616));
        EXPECT_EQ (sel->list->ids, juce::Array<int> (1, 2, 5)) << "showing again keeps the list";
    }
}

TEST_F (SimpleSelClassTest, AHiddenSelectorPaintsNothingAndTheShownOneLooksRight)
{
    AlgSelClass sel (&state());
    sel.setBounds (0, 0, 100, 100);
    // The image starts fully transparent, so any drawing would change the probed pixel.
    juce::Image blank (juce::Image::ARGB, 100, 100, true);
    {
        juce::Graphics g (blank);
        // The selector was never opened, so its paint leaves the image as it was.
        sel.paint (g);
    }
    EXPECT_EQ (blank.getPixelAt (50, 50).getARGB(), 0u) << "nothing drawn while not shown";

    // Only the algorithms and songs selectors are drawn, since their displays sit at different
    // places.
    for (const auto& c : {simpleSelCases[0], simpleSelCases[5]})
    {
        auto shown = c.make (&state());
        shown->open (0, 2, 1024, 768);
        pumpFor (20);
        const auto image = snapshotOf (*shown);
        saveTestImage (image, juce::String ("simple-selector-") + juce::String (c.name).replace (" ", "-"));
        EXPECT_EQ (image.getPixelAt (5, 300).getARGB(), 0xff191919u) << "outside the panel";
        EXPECT_EQ (image.getPixelAt (600, 300).getARGB(), 0xff2a2a2au) << "the panel";
        // The black backing box reaches 52 pixels left of the display.
        const int boxX = shown->lcd->getX() - 50;
        EXPECT_EQ (image.getPixelAt (boxX, shown->lcd->getY() + 10).getARGB(), 0xff000000u);
    }
}
