// The FX chain selector over a crafted FX chain bank: the effect-code table, the category lists
// (built once, read within each chain's own slot), the words it queues and its layout.
#include "selectors/FxcSelClass.h"

#include "link/QuessaAudioProcessor.h"
#include "model/FxChainImage.h"
#include "model/ObjFXChainClass.h"
#include "model/TaggedBankFile.h"
#include "selectors/FxEffectCodes.h"
#include "support/AppDataSandbox.h"
#include "support/ByteImage.h"
#include "support/Snapshot.h"
#include "support/WidgetTestSupport.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelGrid.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace
{
constexpr int fxcSelMarker = 30;

// Effect ids of the table.
constexpr int fxcSelChor = 200, fxcSelPchr = 381, fxcSelRvrb = 1, fxcSelCDly = 400, fxcSelEq = 350, fxcSelVocl = 53;

/** A chain named name whose effect list holds the ids given, each with one parameter word; the
    declared count is the number of ids unless countByte is given. */
ByteImage fxcSelChain (const std::string& name, const std::vector<int>& ids, int countByte = -1, int category = 3,
                       int variant = 0)
{
    ByteImage c;
    c.text ((name + std::string (20, ' ')).substr (0, 20)).padTo (fxcSelMarker + 1);
    c.set (26, category).set (27, variant);
    c.set (fxcSelMarker - 2, 0).set (fxcSelMarker - 1, 0).set (fxcSelMarker, 0x14);
    c.padTo (fxcSelMarker + 349);
    c.u8 (countByte >= 0 ? countByte : (int)ids.size());
    for (int id : ids)
        c.u16 (id).u16 (0).u16 (0).u16 (1).u16 (0x4040);
    c.u16 (0x0102).u16 (0);
    return c;
}

juce::MemoryBlock fxcSelBank (const std::map<int, ByteImage>& chains)
{
    std::vector<int> slots;
    for (const auto& [slot, image] : chains)
        slots.push_back (slot);
    return TaggedBankFile::build (156, slots, [&] (int s) { return chains.at (s).block(); });
}

/** The crafted bank of the category tests: slot -> chain. */
std::map<int, ByteImage> fxcSelChains()
{
    std::map<int, ByteImage> c;
    c[1] = fxcSelChain ("Pitch Chorus", {fxcSelPchr, fxcSelChor}); // twice under Chorus
    c[2] = fxcSelChain ("Sixteen", std::vector<int> (16, fxcSelChor));
    std::vector<int> fifteen (15, fxcSelVocl); // a code that leads nowhere
    fifteen[7] = fxcSelEq;
    c[3] = fxcSelChain ("Fifteen", fifteen);
    c[4] = fxcSelChain ("No effects", {fxcSelChor}, 0);
    c[5] = fxcSelChain ("Negative count", {fxcSelChor}, 0x90);
    c[6] = fxcSelChain ("Beyond the table", {1501, 0xffff, fxcSelCDly});
    ByteImage noList;
    noList.text ("No effect list      ").padTo (500);
    c[7] = noList;
    c[8119] = fxcSelChain ("Last categorised", {fxcSelRvrb});
    c[8120] = fxcSelChain ("Too far", {fxcSelChor, fxcSelRvrb});
    return c;
}

class FxcSelClassTest : public AppDataTest
{
protected:
    void load (const juce::MemoryBlock& bank) { ASSERT_TRUE (chains().bankData.loadBytes (156, bank)); }

    MidiCntrState& state() { return processor->state; }
    ObjFXChainClass& chains() { return *state().objectStore.fxChainBank; }
    juce::Array<int> categoryList (int c) { return chains().catalogueLists[(size_t)c]; }

    /** Hands the list's pending change message to the selector, then takes its words. */
    static std::vector<ControlEvent> relayed (FxcSelClass& sel)
    {
        if (sel.list != nullptr)
            sel.list->dispatchPendingMessages();
        std::vector<ControlEvent> out;
        for (auto w : sel.queue.drain())
            out.push_back (ControlEvent::unpack (w));
        return out;
    }

    static void click (FxcSelClass& sel, QelBut* b) { sel.buttonClicked (b, b->buttonId); }
    static void key (FxcSelClass& sel, int digit) { click (sel, sel.keypad[digit == 0 ? 10 : digit - 1]); }
    static QelBut* categoryButton (FxcSelClass& sel, int category) { return sel.categories[category + 1]; }

    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
};

/** A press and release of a button with the mouse. */
void fxcSelTap (QelBut& b)
{
    press (b, 5, 5);
    release (b, 5, 5);
}

void fxcSelExpectWord (const ControlEvent& e, int kind, int slot, int channel, int value)
{
    EXPECT_EQ (e.kind, kind);
    EXPECT_EQ (e.controlId, slot);
    EXPECT_EQ (e.group, slot);
    EXPECT_EQ (e.channel, channel);
    EXPECT_EQ (e.value, value);
}
} // namespace

TEST (FxEffectCodesTest, CodesAndCategoriesOfTheTable)
{
    using namespace FxEffectCodes;
    struct Case
    {
        int id;
        const char* code;
        juce::uint32 categories;
    };
    const Case cases[] = {
        {0, "    ", 0},
        {1, "Rvrb", 1u << reverb},
        {3, "GRvb", 1u << reverb},
        {16, "    ", 0},
        {56, "RvCm", (1u << reverb) | (1u << compressor)},
        {156, "Dly ", 1u << delay},
        {192, "Dly ", 1u << delay},
        {252, "    ", 0},
        {297, "Roto", 0},
        {319, "DstC", (1u << distortion) | (1u << chorus)},
        {350, "EQ  ", 1u << eq},
        {381, "Pchr", (1u << pitcher) | (1u << chorus)},
        {428, "CDRv", (1u << chorus) | (1u << reverb)},
        {480, "PchF", 1u << flanger},
        {580, "QB8a", 1u << organ},
        {600, "Reso", 0},
        {1500, "    ", 0},
        {1501, "", 0},
        {-1, "", 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (codeOf (c.id), c.code) << c.id;
        EXPECT_EQ (codeOf (c.id).length(), juce::String (c.code).length()) << "trailing blanks count";
        EXPECT_EQ (categoriesOf (c.id), c.categories) << c.id;
    }

    // 55 distinct codes over the 1501 ids; no code leads to Echo or Drums.
    juce::StringArray codes;
    juce::uint32 reached = 0;
    for (int id = 0; id <= lastEffectId; ++id)
    {
        if (codeOf (id) != "    ")
            codes.addIfNotAlreadyThere (codeOf (id));
        reached |= categoriesOf (id);
    }
    EXPECT_EQ (codes.size(), 55);
    EXPECT_EQ (reached, ((1u << categoryCount) - 1) & ~((1u << echo) | (1u << drums)));
    EXPECT_EQ (categoryName (echo), "Echo");
    EXPECT_EQ (categoryName (eq), "EQ");
    EXPECT_EQ (categoryName (categoryCount), "");
}

TEST_F (FxcSelClassTest, CategoryListsOfTheCraftedBank)
{
    load (fxcSelBank (fxcSelChains()));
    FxcSelClass::buildCategoryLists (chains());
    ASSERT_TRUE (chains().catalogueBuilt);

    using namespace FxEffectCodes;
    // Slot 1 twice under Chorus in adjacent rows (Pchr and Chor); slot 2 (16 effects) and 8120
    // nowhere; slots 4 and 5 (count 0 and negative), 7 (no effect list) nowhere; ids above 1500
    // have no code, so slot 6 is listed by its third effect only.
    EXPECT_EQ (categoryList (chorus), juce::Array<int> (1, 1, 6));
    EXPECT_EQ (categoryList (pitcher), juce::Array<int> (1));
    EXPECT_EQ (categoryList (delay), juce::Array<int> (6));
    EXPECT_EQ (categoryList (eq), juce::Array<int> (3));
    EXPECT_EQ (categoryList (reverb), juce::Array<int> (8119));
    for (int c :
         {flanger, phaser, tremolo, panner, organ, echo, distortion, compressor, enhancer, filter, drums, guitar})
        EXPECT_TRUE (categoryList (c).isEmpty()) << categoryName (c);

    // Built once per run: chains that come later are missing until the next run.
    load (fxcSelBank ({{1, fxcSelChain ("Organ", {290})}}));
    FxcSelClass::buildCategoryLists (chains());
    EXPECT_TRUE (categoryList (organ).isEmpty());
    EXPECT_EQ (categoryList (chorus), juce::Array<int> (1, 1, 6));
}

TEST_F (FxcSelClassTest, TheEffectWalkStaysInsideEachChainsSlot)
{
    // Chain 1 declares two effects, but its first one claims parameter words up to the start
    // of slot 2, whose first bytes read as the Chorus id 200.
    auto first = fxcSelChain ("Overrun", {0, 0});
    ByteImage second;
    second.u8 (0).u8 (fxcSelChor).text ("Second chain        ").padTo (100);

    auto build = [&]
    {
        load (fxcSelBank ({{1, first}, {2, second}}));
        return chains().bankData.getSlotOffset (2) - chains().bankData.getSlotOffset (1);
    };
    const int firstEffect = fxcSelMarker + FxChainImage::effectListOffset;
    int distance = build();
    if ((distance - firstEffect - FxChainImage::effectHeaderSize) % 2 != 0)
    {
        first.u8 (0); // one byte more puts the next entry on an even distance
        distance = build();
    }
    first.set16 ((size_t)firstEffect + FxChainImage::effectWordCountOffset,
                 (distance - firstEffect - FxChainImage::effectHeaderSize) / 2);
    build();

    // Read on past the slot's end, the second entry would be a Chorus effect.
    const auto& bank = chains().bankData;
    const FxChainImage unbounded (ImageBytes (bank.bytes).slice (bank.getSlotOffset (1), 1 << 20));
    juce::Array<FxEffectEntry> effects;
    unbounded.indexEffects (effects);
    ASSERT_EQ (effects.size(), 2);
    ASSERT_EQ (effects[1].code, fxcSelChor);

    FxcSelClass::buildCategoryLists (chains());
    EXPECT_TRUE (categoryList (FxEffectCodes::chorus).isEmpty());
}

TEST (FxcSelCategoryListsTest, ABankWithoutSlotsGivesEmptyLists)
{
    juce::CriticalSection lock;
    ObjFXChainClass unloaded (lock); // no data and no slots
    FxcSelClass::buildCategoryLists (unloaded);
    EXPECT_TRUE (unloaded.catalogueBuilt);
    for (const auto& l : unloaded.catalogueLists)
        EXPECT_TRUE (l.isEmpty());
}

TEST_F (FxcSelClassTest, LayoutAtWidth1024AndTheDisplay)
{
    load (fxcSelBank (fxcSelChains()));
    state().screenCode = 115;
    FxcSelClass sel (&state());
    sel.open (2, 3, 6, 1024, 768);

    EXPECT_TRUE (sel.shown);
    EXPECT_TRUE (sel.isVisible());
    EXPECT_EQ (sel.getBounds(), juce::Rectangle<int> (0, 64, 1024, 684));
    EXPECT_EQ (state().screenCode, 117);
    EXPECT_EQ (state().previousScreenCode, 115);

    EXPECT_EQ (sel.panel, juce::Rectangle<int> (7, 0, 1010, 660));
    EXPECT_EQ (sel.commands[FxcSelClass::exitIndex]->getBounds(), juce::Rectangle<int> (937, 684 - 70, 60, 36));
    EXPECT_EQ (sel.commands[FxcSelClass::selectNoneIndex]->getBounds(), juce::Rectangle<int> (377, 480, 100, 36));
    EXPECT_EQ (sel.list->getBounds(), juce::Rectangle<int> (43, 36, 274, 544));
    EXPECT_EQ (sel.lcd->getBounds(), juce::Rectangle<int> (393, 44, 212, 104));
    EXPECT_EQ (sel.knob->getBounds(), juce::Rectangle<int> (667, 28, 120, 120));
    EXPECT_EQ (sel.keypad[0]->getBounds(), juce::Rectangle<int> (793, 28, 45, 34));
    EXPECT_EQ (sel.keypad[13]->getBounds(), juce::Rectangle<int> (723, 136, 45, 34));
    EXPECT_EQ (sel.categories[0]->getBounds(), juce::Rectangle<int> (377, 300, 72, 36));
    EXPECT_EQ (sel.categories[17]->getBounds(), juce::Rectangle<int> (377 + 5 * 84, 420, 72, 36));
    EXPECT_EQ (sel.categories[FxcSelClass::allIndex]->getBounds(), juce::Rectangle<int> (377, 242, 68, 34));

    // Placed again (the main screen's layout pass) at another width: nothing drifts.
    sel.showForTarget (2, 3, 0, 64, 1210, 700, 6);
    sel.showForTarget (2, 3, 0, 64, 1024, 684, 6);
    EXPECT_EQ (sel.categories[0]->getBounds(), juce::Rectangle<int> (377, 300, 72, 36));
    EXPECT_EQ (sel.commands[FxcSelClass::exitIndex]->getBounds(), juce::Rectangle<int> (937, 614, 60, 36));

    // The display: number, category bytes, name and caption of the chain in force.
    EXPECT_EQ (sel.lcd->number, 6);
    EXPECT_EQ (sel.lcd->name, "Beyond the table    ");
    EXPECT_EQ (sel.lcd->category, 3);
    EXPECT_EQ (sel.lcd->text2, "Ch. 3   AUX 1");
    EXPECT_EQ (sel.lcd->secondTextX, 140);

    // Another target only stores the chain.
    sel.setTarget (5, 3, 1);
    EXPECT_EQ (sel.chain, 1);
    EXPECT_EQ (sel.lcd->number, 6);
    sel.setTarget (2, 3, 1);
    EXPECT_EQ (sel.lcd->name, "Pitch Chorus        ");

    EXPECT_EQ (FxcSelClass::caption (0, 0), "Ch. 1   Insert");
    EXPECT_EQ (FxcSelClass::caption (15, 6), "Ch. 16   AUX 2");
    EXPECT_EQ (FxcSelClass::caption (0, 1), "");

    sel.close();
    EXPECT_FALSE (sel.shown);
    EXPECT_FALSE (sel.isVisible());
    EXPECT_EQ (sel.getBounds(), juce::Rectangle<int> (-3200, -3000, 50, 50));
}

TEST_F (FxcSelClassTest, WordsOfOpeningSelectNoneAndExit)
{
    load (fxcSelBank (fxcSelChains()));
    FxcSelClass sel (&state());
    sel.open (4, 6, 8119, 1024, 768);

    auto words = relayed (sel);
    ASSERT_EQ (words.size(), 1u);
    fxcSelExpectWord (words[0], 14, 6, 4, 8119);

    // SELECT NONE goes through the list: a choice of chain 0 on the shown channel and slot.
    ChangeCounter changes (sel);
    fxcSelTap (*sel.commands[FxcSelClass::selectNoneIndex]);
    words = relayed (sel);
    ASSERT_EQ (words.size(), 1u);
    fxcSelExpectWord (words[0], 7, 6, 4, 0);
    EXPECT_EQ (changes.deliver(), 1);

    fxcSelTap (*sel.commands[FxcSelClass::exitIndex]);
    words = relayed (sel);
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 13);
    EXPECT_EQ (ControlEvent::pack (13, 0, 0, 0, 0), words[0].toWord());
}

TEST_F (FxcSelClassTest, KeypadStepsAndKnobChooseChains)
{
    load (fxcSelBank (fxcSelChains()));
    FxcSelClass sel (&state());
    sel.open (0, 0, 0, 1024, 768);
    ASSERT_TRUE (relayed (sel).empty()) << "no row holds chain 0";
    ASSERT_EQ (sel.list->ids, juce::Array<int> (1, 2, 3, 4, 5, 6, 7, 8119, 8120));

    for (int d : {0, 8, 1, 2, 0, 9})
        key (sel, d);
    EXPECT_EQ (sel.lcd->signedValue, 8120) << "no leading 0, no fifth digit";
    click (sel, sel.keypad[11]); // Enter
    auto words = relayed (sel);
    ASSERT_EQ (words.size(), 2u);
    fxcSelExpectWord (words[0], 14, 0, 0, 8120);
    fxcSelExpectWord (words[1], 7, 0, 0, 8120);

    click (sel, sel.keypad[9]); // Clear
    EXPECT_EQ (sel.lcd->signedValue, 0);
    EXPECT_FALSE (sel.lcd->showSignedValue);
    key (sel, 9);
    click (sel, sel.keypad[11]);
    EXPECT_TRUE (relayed (sel).empty()) << "a number not in the list selects nothing";

    sel.list->selectById (3, false);
    relayed (sel);
    click (sel, sel.keypad[12]); // "-"
    words = relayed (sel);
    ASSERT_EQ (words.size(), 2u);
    fxcSelExpectWord (words[1], 7, 0, 0, 2);
    click (sel, sel.keypad[13]); // "+"
    words = relayed (sel);
    ASSERT_EQ (words.size(), 2u);
    fxcSelExpectWord (words[1], 7, 0, 0, 3);

    wheel (*sel.knob, -1.0f);
    sel.knob->dispatchPendingMessages();
    words = relayed (sel);
    ASSERT_EQ (words.size(), 2u);
    EXPECT_EQ (words[1].kind, 7);
    EXPECT_EQ (words[1].value, sel.knob->direction > 0 ? 4 : 2);
}

TEST_F (FxcSelClassTest, CategoryButtonsFilterTheList)
{
    load (fxcSelBank (fxcSelChains()));
    FxcSelClass sel (&state());
    sel.open (1, 0, 1, 1024, 768);
    relayed (sel);
    EXPECT_FALSE (chains().catalogueBuilt) << "built at the first category press";

    auto* chorus = categoryButton (sel, FxEffectCodes::chorus);
    fxcSelTap (*chorus);
    EXPECT_TRUE (chains().catalogueBuilt);
    EXPECT_EQ (sel.list->ids, juce::Array<int> (1, 1, 6));
    EXPECT_EQ (sel.list->highlightedRow, -1);
    EXPECT_EQ (sel.list->topRow, 0);
    EXPECT_TRUE (chorus->lit);
    EXPECT_TRUE (relayed (sel).empty()) << "a filter queues nothing";

    for (int empty : {FxEffectCodes::echo, FxEffectCodes::drums})
    {
        fxcSelTap (*categoryButton (sel, empty));
        EXPECT_TRUE (sel.list->ids.isEmpty());
        EXPECT_EQ (sel.list->rowCount, 0);
    }
    fxcSelTap (*categoryButton (sel, FxEffectCodes::eq));
    EXPECT_EQ (sel.list->ids, juce::Array<int> (3));

    // "------" is shown but inert: the list and the lit button stay.
    auto* inert = sel.categories[0];
    EXPECT_EQ (inert->text, "------");
    EXPECT_TRUE (inert->isVisible());
    fxcSelTap (*inert);
    EXPECT_FALSE (inert->lit);
    EXPECT_TRUE (categoryButton (sel, FxEffectCodes::eq)->lit);
    EXPECT_EQ (sel.list->ids, juce::Array<int> (3));

    // ALL shows every used chain, slot 8120 too, and only one button is lit.
    fxcSelTap (*sel.categories[FxcSelClass::allIndex]);
    EXPECT_EQ (sel.list->ids, juce::Array<int> (1, 2, 3, 4, 5, 6, 7, 8119, 8120));
    int lit = 0;
    for (auto* b : sel.categories)
        lit += b->lit ? 1 : 0;
    EXPECT_EQ (lit, 1);

    // A later selector reads the lists the bank keeps.
    FxcSelClass again (&state());
    again.open (1, 3, 0, 1024, 768);
    again.filterByCategory (1 + FxEffectCodes::pitcher);
    EXPECT_EQ (again.list->ids, juce::Array<int> (1));
}

TEST_F (FxcSelClassTest, Snapshot)
{
    load (fxcSelBank (fxcSelChains()));
    FxcSelClass sel (&state());
    sel.open (0, 3, 1, 1024, 768);
    fxcSelTap (*categoryButton (sel, FxEffectCodes::chorus));
    sel.list->selectIndex (0);
    relayed (sel);

    const auto image = snapshotOf (sel);
    EXPECT_EQ (image.getWidth(), 1024);
    saveTestImage (image, "fx-chain-selector");
}
