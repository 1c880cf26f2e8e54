/*
 * Checks the channel mixer page: sixteen strips centred on the page, fourteen controls per strip
 * bound to that channel's parameter-table rows, a header of name slots filled from each channel's
 * program bytes, and one composed page image cut into strip backgrounds. The fixture builds a page
 * on the SenderTest processor and state, loads program images into the state's object store, and
 * unpacks the words the page queues for the main screen. Tests drive the page through showProgram,
 * controlEvent and applyControlEvent, or through simulated mouse and wheel input. They then
 * compare the parameter table, the control values, the queued words and the MIDI bytes returned by
 * sent(), which drains what went out since its last call.
 */
#include "performance/ChMixerComp.h"

#include "link/FeelAndLook.h"
#include "link/ParameterTable.h"
#include "model/ProgramTexts.h"
#include "performance/MixButt.h"
#include "performance/Mixer_Channel.h"
#include "performance/NameSlot.h"
#include "support/ByteImage.h"
#include "support/SenderTestFixture.h"
#include "support/Snapshot.h"
#include "support/WidgetTestSupport.h"
#include "widgets/QelCont.h"
#include "widgets/Vu_Meter.h"

namespace
{
using MixerWords = std::vector<std::array<int, 5>>;

// Every test starts from a 1024-wide page placed 64 pixels down. The layout test changes the
// bounds for each case, and the snapshot moves the page to y 0.
class ChMixerCompTest : public SenderTest
{
protected:
    ChMixerCompTest() { page.setPageBounds (0, 64, 1024, 684); }

    // Maps a channel and a strip sub-parameter index, such as ParameterTable::pan, to the table
    // row that holds that channel's value.
    static int row (int channel, int sub) { return ParameterTable::stripRow (channel, sub); }

    // A strip's control index k is the same number as the ParameterTable sub-parameter index, so
    // tests pass ParameterTable constants as k and use the same k with row().
    QelCont& control (int channel, int k) { return *page.strip (channel).controls[(size_t)k]; }
    NameSlot& slot (int channel) { return *page.getHeader().slots[(size_t)channel]; }

    /** Loads a program image with this name and category bytes into a channel's program. */
    void loadChannelProgram (int channel, const std::string& name, int category, int subCategory)
    {
        // The name fills the first 20 bytes, and the image is extended to 200 bytes so that the
        // category at byte 30 and the subcategory at byte 31 exist. A shorter image, as in the
        // showProgram test, reads both as 0.
        ByteImage p;
        p.text (name).padTo (20).padTo (200).set (30, category).set (31, subCategory);
        state.objectStore.channelPrograms[channel]->loadProgram (p.block());
    }

    /** The page's words after its change message, as {kind, id, group, channel, value}. */
    MixerWords pageWords()
    {
        // Draining empties the page's queue, so a second call returns nothing until the page
        // queues a new word.
        MixerWords out;
        for (auto word : page.queue.drain())
        {
            const auto e = ControlEvent::unpack (word);
            out.push_back ({e.kind, e.controlId, e.group, e.channel, e.value});
        }
        return out;
    }

    // Built on the fixture's processor; the constructor body then sets the bounds that the layout
    // numbers assume.
    ChMixerComp page{&processor};
};
} // namespace

TEST_F (ChMixerCompTest, StripsAreCentredOnPagesWiderThanNineHundredSeventyThree)
{
    // Each case is {page width, x of strip 0, x of strip 15}. Strips sit 61 pixels apart and are
    // 58 wide, so sixteen of them span 15 × 61 + 58 = 973. Wider pages centre them at (width −
    // 973) / 2 rounded down: 1024 gives 25 and strip 15 at 25 + 915 = 940, 976 gives 1, and 974
    // gives 0. Pages of 973 or narrower keep x 0.
    const std::vector<std::array<int, 3>> cases = {{1024, 25, 940}, {972, 0, 915}, {973, 0, 915},    {974, 0, 915},
                                                   {976, 1, 916},   {900, 0, 915}, {1280, 153, 1068}};
    for (auto [width, first, last] : cases)
    {
        page.setPageBounds (0, 64, width, 684);
        EXPECT_EQ (page.strip (0).getX(), first) << width;
        EXPECT_EQ (page.strip (15).getX(), last) << width;
        // Only a strip's x moves; in every case it sits 88 pixels down, under the header, at 58 ×
        // 570.
        EXPECT_EQ (page.strip (15).getBounds().withX (0), juce::Rectangle<int> (0, 88, 58, 570)) << width;
        // The header starts at the same x as strip 0 but keeps the full page width.
        EXPECT_EQ (page.getHeader().getBounds(), juce::Rectangle<int> (first, 0, width, 88)) << width;
    }
    EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (0, 64, 1280, 684));
    // Slot positions are relative to the header, so slot 15 keeps x 915 even though the header is
    // shifted by 153 at width 1280.
    EXPECT_EQ (slot (15).getBounds(), juce::Rectangle<int> (915, 18, 58, 70));

    // Until setPageBounds is called, a page has its own default size of 944 by 682.
    ChMixerComp fresh (&processor);
    EXPECT_EQ (fresh.getBounds().getWidth(), 944);
    EXPECT_EQ (fresh.getBounds().getHeight(), 682);
}

TEST_F (ChMixerCompTest, EveryStripBindsFourteenControlsToItsChannelsRows)
{
    // The page reports fourteen bound controls; the loop checks those same fourteen on three
    // different strips.
    EXPECT_EQ (page.getBoundControlCount(), 14);
    for (int c : {0, 9, 15})
        for (int k = 0; k < 14; ++k)
        {
            auto& ctl = control (c, k);
            EXPECT_EQ (ctl.controlId, k);
            EXPECT_EQ (ctl.channel, c);
            // All strip controls share group 15, so only the channel field tells strips apart.
            EXPECT_EQ (ctl.group, 15);
            EXPECT_TRUE (ctl.isVisible());
            EXPECT_EQ (ctl.valueColour, juce::Colour (0xffdddddd));
            // Controls 0 to 10 lie inside their strip's local bounds, and controls 11 to 13 lie
            // outside them.
            const bool inside = page.strip (c).getLocalBounds().contains (ctl.getBounds());
            EXPECT_EQ (inside, k < 11) << "control " << k;
        }
    // Ranges differ per control: control 7 tops out at 120, control 10 goes down to -96, and
    // control 1 is a two-state box labelled PRG and PRE.
    EXPECT_EQ (control (3, 7).maximum, 120);
    EXPECT_EQ (control (3, 10).minimum, -96);
    EXPECT_EQ (control (3, 1).valueTexts, juce::StringArray ("PRG", "PRE"));
    // The meter's x of 8 shows that its bounds are relative to its strip rather than to the page.
    EXPECT_EQ (page.meter (4).getBounds(), juce::Rectangle<int> (8, 406, 5, 109));
    EXPECT_EQ (page.strip (4).categoryLabel->getBounds(), juce::Rectangle<int> (0, 553, 58, 18));
}

TEST_F (ChMixerCompTest, ProgramNumbersHaveAtLeastFourDigits)
{
    // Numbers are zero-padded to four digits; a longer number such as 12345 is not cut.
    const std::vector<std::pair<int, const char*>> cases = {
        {7, "0007"}, {5, "0005"}, {2048, "2048"}, {12345, "12345"}, {0, "0000"}};
    for (auto [program, text] : cases)
        EXPECT_EQ (ChMixerComp::programNumberText (program), text);
}

TEST_F (ChMixerCompTest, NamesSplitOntoTwoLines)
{
    struct SplitCase
    {
        const char* name;
        const char* line1;
        const char* line2;
    };
    // Each case is {name, first line, second line}. A name of nine characters or fewer, or one
    // with no blank, stays on line one. Otherwise the name splits at the first blank, unless the
    // first word has two characters and a second blank exists; then it splits at the second blank.
    // Trailing blanks stay on line two.
    const SplitCase cases[] = {
        {"Standard Grand", "Standard", "Grand"},
        {"Grand Piano         ", "Grand", "Piano         "}, // first word of five: the first blank
        {"EP 73 Rhodes Suit   ", "EP 73", "Rhodes Suit   "}, // first word of two: the second blank
        {"Wurly Classic", "Wurly", "Classic"},
        {"B3 Jazzorgan", "B3", "Jazzorgan"},      // short first word, no second blank
        {"Old Grand", "Old Grand", ""},           // nine characters
        {"Stringensemble", "Stringensemble", ""}, // no blank
        {"", "", ""},
    };
    // A new program slot starts out showing Standard and Grand, so the first case already replaces
    // both lines.
    NameSlot slotUnderTest (NameSlot::programSlot, 0);
    EXPECT_EQ (slotUnderTest.nameLine1, "Standard");
    EXPECT_EQ (slotUnderTest.nameLine2, "Grand");
    for (const auto& c : cases)
    {
        slotUnderTest.setName (c.name);
        EXPECT_EQ (slotUnderTest.nameLine1, c.line1) << c.name;
        EXPECT_EQ (slotUnderTest.nameLine2, c.line2) << c.name;
    }
}

TEST_F (ChMixerCompTest, ShowProgramFillsOnlyThatChannelsSlotLabelAndStrip)
{
    loadChannelProgram (15, "EP 73 Rhodes Suit   ", 2, 2);
    // Both pans are set only in the table. showProgram must pull channel 15's pan into its control
    // and leave channel 14's control alone.
    state.parameterTable.setValue (row (15, ParameterTable::pan), -20);
    state.parameterTable.setValue (row (14, ParameterTable::pan), 30);
    const auto before = slot (14).numberText;

    // showProgram takes one channel's program row and a program number; the name and category come
    // from that channel's loaded program.
    page.showProgram (row (15, ParameterTable::program), 7);
    EXPECT_EQ (slot (15).numberText, "0007");
    EXPECT_EQ (slot (15).nameLine1, "EP 73");
    EXPECT_EQ (slot (15).nameLine2, "Rhodes Suit   ");
    EXPECT_EQ (slot (15).category, 2);
    EXPECT_EQ (slot (15).subCategory, 2);
    EXPECT_EQ (NameSlot::iconCell (2, 2), juce::Point<int> (2, 2));
    // Category 2 shows as E.PIANO on the strip's label.
    EXPECT_EQ (page.strip (15).categoryLabel->labelText, "E.PIANO");
    EXPECT_EQ (control (15, ParameterTable::pan).value, -20);
    // The shown text must match what the object store returns for the row's display type and the
    // value -20.
    EXPECT_EQ (control (15, ParameterTable::pan).valueText,
               state.objectStore.getValueText (state.parameterTable.displayType (row (15, 9)), -20));

    EXPECT_EQ (slot (14).numberText, before);
    EXPECT_NE (control (14, ParameterTable::pan).value, 30);
    EXPECT_TRUE (sent().empty()) << "showing sends nothing";

    // a program image too short for the category bytes reads them as 0
    ByteImage shortImage;
    shortImage.text ("Tiny");
    state.objectStore.channelPrograms[3]->loadProgram (shortImage.block());
    // 2048 already has four digits, so it shows unpadded.
    page.showProgram (row (3, ParameterTable::program), 2048);
    EXPECT_EQ (slot (3).numberText, "2048");
    EXPECT_EQ (slot (3).category, 0);
    EXPECT_EQ (page.strip (3).categoryLabel->labelText, categoryShortName (0));
}

TEST_F (ChMixerCompTest, AFaderMoveSetsAndSendsItsRow)
{
    auto& fader = control (15, ParameterTable::level);
    // An event from the page's own fader with value -1 both stores the value and sends seven
    // control-change messages. All have status 0xbf, MIDI channel 16, on controllers 110 to 114,
    // 118 and 119.
    page.controlEvent (&fader, ControlEvent{1, ParameterTable::level, 15, 15, -1});
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xbf, 110, 1},
                                           {0xbf, 111, 0},
                                           {0xbf, 112, 1},
                                           {0xbf, 113, 0},
                                           {0xbf, 114, 20},
                                           {0xbf, 118, 63},
                                           {0xbf, 119, 127}}));
    EXPECT_EQ (state.parameterTable.value (row (15, ParameterTable::level)), -1);
    EXPECT_EQ (fader.value, -1);
    EXPECT_TRUE (pageWords().empty()) << "only the FX chain boxes tell the main screen";

    // a drag on the fader itself reports through the page
    fader.setValueAndText (0, {});
    // Pressing at y 80 and dragging to y 10 moves the fader up 70 pixels, which lands on 21 from a
    // start of 0.
    press (fader, 20, 80);
    drag (fader, 20, 10);
    release (fader, 20, 10);
    EXPECT_EQ (fader.value, 21);
    EXPECT_EQ (state.parameterTable.value (row (15, ParameterTable::level)), 21);
    EXPECT_FALSE (sent().empty());

    // an event from a control that is not the page's is ignored
    QelCont stranger (&processor);
    page.controlEvent (&stranger, ControlEvent{1, ParameterTable::level, 15, 15, 5});
    EXPECT_TRUE (sent().empty());
}

TEST_F (ChMixerCompTest, OutputBoxesStepAndTheAllocationToggleSetsItsRow)
{
    // Showing a program first loads the strip's controls from the table, so the output box starts
    // at the stored value.
    page.showProgram (row (2, ParameterTable::program), 1);
    auto& output = control (2, ParameterTable::insertOutput);
    const int start = state.parameterTable.value (row (2, ParameterTable::insertOutput));
    EXPECT_EQ (output.value, start);
    press (output, 5, 5);
    release (output, 5, 5);
    // One click flips the insert output between 0 and 1. valueTexts index 0 is PRG and index 1 is
    // PRE.
    EXPECT_EQ (state.parameterTable.value (row (2, ParameterTable::insertOutput)), 1 - start);
    EXPECT_EQ (output.value, 1 - start);
    EXPECT_EQ (output.valueTexts[output.value], start == 0 ? "PRE" : "PRG");
    press (output, 5, 5);
    release (output, 5, 5);
    EXPECT_EQ (output.value, start);
    // Each of the two clicks sent the same seven-message stream that a fader move sends.
    EXPECT_EQ (sent().size(), 2u * 7u) << "two address streams";

    auto& alloc = control (2, ParameterTable::fxAllocation);
    alloc.setValueAndText (0, {});
    // The allocation toggle acts on the press alone, with no release.
    press (alloc, 5, 5);
    EXPECT_EQ (state.parameterTable.value (row (2, ParameterTable::fxAllocation)), 1);
    EXPECT_EQ (alloc.value, 1);
    auto& aux1Output = control (2, ParameterTable::aux1Output);
    aux1Output.setValueAndText (0, {});
    press (aux1Output, 5, 5);
    release (aux1Output, 5, 5);
    EXPECT_EQ (state.parameterTable.value (row (2, ParameterTable::aux1Output)), 1);
    EXPECT_TRUE (sent().empty()) << "the allocation and the AUX outputs are only stored";
    EXPECT_TRUE (pageWords().empty());
}

TEST_F (ChMixerCompTest, TheFxBoxesTurnByTheWheelAndTellTheMainScreen)
{
    // ChangeCounter counts the page's change callbacks once they are delivered.
    ChangeCounter changes (page);
    for (int k : {0, 3, 6})
    {
        auto& box = control (5, k);
        press (box, 10, 10);
        release (box, 10, 10);
        EXPECT_TRUE (pageWords().empty()) << "a click does nothing";

        // From 4, a wheel delta of +0.5 steps the box by one, to 5.
        box.setValueAndText (4, {});
        wheel (box, 0.5f);
        EXPECT_EQ (state.parameterTable.value (row (5, k)), 5);
        EXPECT_EQ (box.value, 5);
        // Each wheel move queues one word: kind 12, control id 0, the box index as group, and
        // channel 5.
        EXPECT_EQ (pageWords(), (MixerWords{{12, 0, k, 5, 0}}));
    }
    // The three queued words arrive through a single change callback.
    EXPECT_EQ (changes.deliver(), 1);
    // Each wheel step also sent a seven-message stream.
    EXPECT_EQ (sent().size(), 3u * 7u);
}

TEST_F (ChMixerCompTest, NoFxChainShowsAsNoneNotAsChainOne)
{
    // The FX chain selector's SELECT NONE arrives as chain 0.
    state.parameterTable.setValue (row (7, ParameterTable::aux2Chain), 12);
    // Kind 7 with apply set writes the event's value into the row named by its control id and
    // channel, and sends it. Here that replaces the stored 12 with 0.
    page.applyControlEvent (ControlEvent{7, ParameterTable::aux2Chain, 0, 7, 0}, true);
    auto& box = control (7, ParameterTable::aux2Chain);
    EXPECT_EQ (box.value, 0);
    EXPECT_EQ (box.valueText, "NONE");
    EXPECT_EQ (state.parameterTable.value (row (7, ParameterTable::aux2Chain)), 0);
    EXPECT_EQ (sent().size(), 7u);

    // from none the wheel steps to chain 1, and back down to none
    wheel (box, 0.5f);
    EXPECT_EQ (box.value, 1);
    wheel (box, -0.5f);
    EXPECT_EQ (box.value, 0);
    EXPECT_EQ (state.parameterTable.value (row (7, ParameterTable::aux2Chain)), 0);
    sent();

    // events of other kinds, or without apply, change nothing
    page.applyControlEvent (ControlEvent{14, ParameterTable::aux2Chain, 0, 7, 9}, true);
    page.applyControlEvent (ControlEvent{7, ParameterTable::aux2Chain, 0, 7, 9}, false);
    EXPECT_EQ (box.value, 0);
    EXPECT_TRUE (sent().empty());
}

TEST_F (ChMixerCompTest, AReleasedProgramSlotQueuesItsChannel)
{
    ChangeCounter changes (page);
    auto& s = slot (9);
    // The slot reports on release, wherever the release happens.
    press (s, 10, 10);
    EXPECT_TRUE (s.pressed);
    release (s, 300, 300); // wherever the button comes up
    EXPECT_FALSE (s.pressed);
    // The slot holds its message until its pending messages are dispatched, and only then hands it
    // to the page.
    s.dispatchPendingMessages();
    // Slots report with group 11 and their own channel.
    EXPECT_EQ (pageWords(), (MixerWords{{12, 0, 11, 9, 0}}));
    EXPECT_TRUE (s.queue.isEmpty());
    EXPECT_EQ (changes.deliver(), 1);

    // a category label is connected to nothing
    auto& label = *page.strip (9).categoryLabel;
    press (label, 5, 5);
    release (label, 5, 5);
    label.dispatchPendingMessages();
    EXPECT_TRUE (pageWords().empty());
}

TEST_F (ChMixerCompTest, ThePageImageIsComposedOnceAndCutIntoTheStrips)
{
    const auto& look = *state.feelAndLook;
    EXPECT_TRUE (look.mixerImagesLoaded);
    // The frame images are loaded into the shared look and kept there for later pages.
    const auto texture = look.mixerImages[ChMixerComp::texture];
    EXPECT_EQ (texture.getWidth(), 1009);
    EXPECT_EQ (texture.getHeight(), 114);
    EXPECT_EQ (look.mixerImages[ChMixerComp::shade].getBounds(), juce::Rectangle<int> (0, 0, 953, 253));

    const auto& image = page.getPageImage();
    // The page image is 984 × 682, wider than the 973 pixels the strips span.
    EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 984, 682));
    for (int c : {0, 7, 15})
    {
        const auto& background = page.strip (c).background;
        ASSERT_EQ (background.getBounds(), juce::Rectangle<int> (0, 0, 58, 570));
        for (auto [x, y] : {std::pair{0, 0}, {30, 300}, {57, 569}, {12, 30}})
            EXPECT_EQ (background.getPixelAt (x, y), image.getPixelAt (61 * c + x, 88 + y)) << c;
    }
    // a later page takes the frame set the first one loaded
    auto& shared = state.feelAndLook->mixerImages[ChMixerComp::edgeTop];
    // Replacing a shared frame image and then building a second page shows that the second page
    // reuses the loaded image rather than loading it again.
    shared = juce::Image (juce::Image::ARGB, 50, 7, true);
    const auto marker = shared;
    ChMixerComp second (&processor);
    EXPECT_TRUE (shared == marker);

    // the strip outline of the template is drawn over the texture
    EXPECT_NE (image.getPixelAt (61 * 3, 88 + 100), image.getPixelAt (61 * 3 + 30, 88 + 100));
}

TEST_F (ChMixerCompTest, Snapshot)
{
    const char* names[] = {"Standard Grand",  "EP 73 Rhodes Suit", "Clav Funk", "B3 Jazz Organ",
                           "String Ensemble", "Brass Section",     "Voice Pad", "Saw Lead"};
    // The eight names repeat every eight channels. Category, subcategory, levels, pan, output,
    // allocation and insert chain are derived from c, so strips differ; every fourth channel has
    // insert chain 0.
    for (int c = 0; c < 16; ++c)
    {
        loadChannelProgram (c, names[c % 8], 1 + c % 10, c % 3);
        auto& table = state.parameterTable;
        table.setValue (row (c, ParameterTable::aux1Level), (c * 13) % 100);
        table.setValue (row (c, ParameterTable::aux2Level), (c * 29) % 120);
        table.setValue (row (c, ParameterTable::pan), (c * 8) - 64);
        table.setValue (row (c, ParameterTable::level), -(c * 6) % 96);
        table.setValue (row (c, ParameterTable::insertOutput), c % 2);
        table.setValue (row (c, ParameterTable::fxAllocation), (c / 2) % 2);
        table.setValue (row (c, ParameterTable::insertChain), c % 4 == 0 ? 0 : c);
        page.showProgram (row (c, ParameterTable::program), 1 + c * 37);
        // Meter levels are set directly on the meters, with values between 0 and 127.
        page.meter (c).level = (c * 17) % 128;
    }
    state.keyboardChannel = 3;
    page.setPageBounds (0, 0, 1024, 684);
    saveTestImage (snapshotOf (page), "mixer_page");
}
