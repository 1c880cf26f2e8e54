/*
 * Tests the layer copy page Prg_Copy. The fixture writes a tagged bank whose slots hold programs
 * of 20, 8 and 32 layers, a 30-byte record and empty slots. It then loads a six-layer program into
 * channel 3 and opens the page to copy into that channel's layer 5. Choosing a slot in the list
 * loads it as the source and fills the LayerSumSm rows and the scroll bar. Clicking a row copies
 * that layer into the channel's edit object and sends one packed object write. The helpers build
 * named programs with layers at fixed offsets and repack the expected data.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/ButtonLayerSm.h"
#include "editors/program/LayerSumSm.h"
#include "editors/program/Prg_Copy.h"
#include "model/TaggedBankFile.h"
#include "widgets/LscrollClass.h"
#include "widgets/QelGrid.h"
#include "widgets/TavCont.h"

#include <map>

using namespace programtest;

namespace prgcopytest
{
// Bank slot numbers used by the fixture; emptySlot gets no record from the bank builder's lambda.
constexpr int twentyLayers = 5, eightLayers = 6, emptySlot = 7, fullProgram = 8, tinySlot = 9;
// Layer k starts at byte 249 + 318·k, and its name occupies layer bytes 290 to 309.
constexpr size_t firstLayer = 249, layerSize = 318;

/** A program of n layers named name; layer i is filled with i + 1 and carries the name
    "Layer i" unless names gives it one. */
ByteImage programNamed (const std::string& name, int layers, std::map<int, std::string> names = {})
{
    auto p = makeProgram (layers, {}, {});
    for (size_t i = 0; i < 20; ++i)
        p.set (i, i < name.size() ? name[i] : ' ');
    for (int k = 0; k < layers; ++k)
    {
        auto it = names.find (k);
        // Twenty spaces are appended so any shorter name is padded, and only the first 20
        // characters are written. "LayerNameHere0123456" is exactly 20 characters.
        const auto layerName = (it != names.end() ? it->second : "Layer " + std::to_string (k)) + std::string (20, ' ');
        for (size_t i = 0; i < 20; ++i)
            p.set (firstLayer + layerSize * (size_t)k + 290 + i, layerName[i]);
    }
    return p;
}

/** A 30-byte program record: a name and ten bytes more. */
juce::MemoryBlock tinyProgram()
{
    const std::string name = "Tiny                0123456789";
    return juce::MemoryBlock (name.data(), name.size());
}

/** The seven-bit packing of the instrument, written out: each group of up to seven bytes read
    as one little-endian number, sent seven bits at a time (r bytes give r + 1). */
Bytes packed (const ByteImage& data, size_t from, size_t count)
{
    Bytes out;
    for (size_t at = 0; at < count; at += 7)
    {
        // r is 7 for each full group and the remainder for the last one. A 318-byte layer is 45
        // groups of 7 giving 8 bytes each (360), plus 3 bytes giving 4, so 364 in all.
        const size_t r = std::min<size_t> (7, count - at);
        std::uint64_t n = 0;
        for (size_t i = 0; i < r; ++i)
            n |= (std::uint64_t)data.bytes[from + at + i] << (8 * i);
        for (size_t j = 0; j <= r; ++j)
            out.push_back ((std::uint8_t) ((n >> (7 * j)) & 0x7f));
    }
    return out;
}
} // namespace prgcopytest

using namespace prgcopytest;

class PrgCopyTest : public SenderTest
{
protected:
    PrgCopyTest()
    {
        // The page trims leading and trailing spaces, so this name shows as "Twenty Layers".
        source = programNamed ("  Twenty Layers  ", 20, {{2, "Bright Strings"}, {4, "LayerNameHere0123456"}});
        // layer 4's key map, named in place of the placeholder
        source.set (firstLayer + layerSize * 4 + 142, 0x00).set (firstLayer + layerSize * 4 + 143, 0x07);
        // Slots 1, 2 and emptySlot are absent from this map, so the builder receives an empty
        // block for each of them.
        const std::map<int, juce::MemoryBlock> slots = {{twentyLayers, source.block()},
                                                        {eightLayers, programNamed ("Eight", 8).block()},
                                                        {fullProgram, programNamed ("Full", 32).block()},
                                                        {tinySlot, tinyProgram()}};
        state.objectStore.programBank->bankData.loadBytes (
            138, TaggedBankFile::build (138, {1, 2, twentyLayers, eightLayers, emptySlot, fullProgram, tinySlot},
                                        [&] (int s)
                                        {
                                            auto it = slots.find (s);
                                            return it == slots.end() ? juce::MemoryBlock() : it->second;
                                        }));
        loadChannelProgram (state, 3, programNamed ("Target", 6).block());
        // Clears the change codes recorded by the load itself, so later checks see only the code
        // the copy records.
        state.objectStore.channelPrograms[3]->takeChangeCodes();
        // Channel 3 is the target channel and 5 the target layer, as the copy test confirms
        // through layers[5] and change code 5.
        page = std::make_unique<Prg_Copy> (&state, 3, 5);
        page->open (1024, 768);
    }

    void choose (int slot)
    {
        // Selects with notification, then dispatches so the list's change reaches the page before
        // the test goes on.
        page->list().selectById (slot, true);
        page->list().dispatchPendingMessages();
    }

    void clickRow (int index)
    {
        auto& row = page->layers().row (index);
        click (row);
        // Delivered to the row first and then to the layers panel, the order in which the click
        // travels up.
        deliver ({&row, &page->layers()});
    }

    std::vector<int> shownRows()
    {
        std::vector<int> shown;
        // Checks all LayerSumSm::rowCount rows; rows past the source's layer count are hidden.
        for (int k = 0; k < LayerSumSm::rowCount; ++k)
            if (page->layers().row (k).isVisible())
                shown.push_back (k);
        return shown;
    }

    static std::vector<int> upTo (int n)
    {
        std::vector<int> v;
        for (int k = 0; k < n; ++k)
            v.push_back (k);
        return v;
    }

    ByteImage source;
    std::unique_ptr<Prg_Copy> page;
};

TEST_F (PrgCopyTest, BeforeAChoiceOnlyTheListTheCaptionAndExitShow)
{
    EXPECT_TRUE (page->isOpen);
    // Opened at 1024 x 768, the page takes a height of 744.
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 0, 1024, 744));
    EXPECT_TRUE (page->isAlwaysOnTop());
    EXPECT_TRUE (page->list().isVisible());
    EXPECT_GT (page->list().rowCount, 0);
    EXPECT_EQ (page->list().highlightedRow, -1) << "nothing chosen";
    EXPECT_EQ (page->list().objectKind, 11);
    EXPECT_TRUE (page->exitButton().isVisible());
    for (juce::Component* hidden : {(juce::Component*)&page->cancelButton(), (juce::Component*)&page->layers(),
                                    (juce::Component*)&page->scroller(), (juce::Component*)&page->status()})
        EXPECT_FALSE (hidden->isVisible());

    // the layout below the main screen's 768 pixels
    EXPECT_EQ (page->list().getBounds(), juce::Rectangle<int> (20, 40, 274, 680));
    EXPECT_EQ (page->layers().getBounds(), juce::Rectangle<int> (314, 40, 556, 600));
    EXPECT_EQ (page->scroller().getBounds(), juce::Rectangle<int> (886, 40, 36, 600));
    EXPECT_EQ (page->exitButton().getPosition(), juce::Point<int> (962, 40));
    EXPECT_EQ (page->status().getBounds(), juce::Rectangle<int> (344, 10, 500, 24));

    // a row click before any choice copies nothing
    clickRow (0);
    EXPECT_TRUE (sent().empty());
    EXPECT_TRUE (state.objectStore.channelPrograms[3]->takeChangeCodes().isEmpty());
}

TEST_F (PrgCopyTest, TwentyLayersShowTheScrollBarAndEightHideIt)
{
    choose (twentyLayers);
    EXPECT_TRUE (page->hasSource);
    EXPECT_EQ (page->sourceProgram, twentyLayers);
    EXPECT_EQ (page->sourceName, "Twenty Layers");
    EXPECT_TRUE (page->layers().isVisible());
    EXPECT_TRUE (page->scroller().isVisible());
    // Row 5 sits at y 200, a row pitch of 40. Scrolling by 130 moves row 0 to -130 and row 5 to
    // 70.
    EXPECT_EQ (page->scroller().maximum, 600);
    EXPECT_EQ (page->scroller().position, 0);
    EXPECT_EQ (shownRows(), upTo (20));
    EXPECT_EQ (page->layers().row (2).layerName, juce::String ("Bright Strings").paddedRight (' ', 20));
    // Layer 4's placeholder name is replaced by the value text for its key map 7.
    EXPECT_EQ (page->layers().row (4).layerName, state.objectStore.getValueText (2700, 7)) << "placeholder name";
    EXPECT_EQ (page->layers().row (3).cell (ButtonLayerSm::level).value, 4) << "layer 3 is filled with 4";
    // The status names the source, the 1-based layer number and the 20-character layer name of the
    // first row.
    EXPECT_EQ (page->status().getText(), "Twenty Layers: layer 1: " + juce::String ("Layer 0").paddedRight (' ', 20));

    // the bar moves the rows
    page->scroller().scrollBy (130);
    page->scroller().dispatchPendingMessages();
    EXPECT_EQ (page->layers().row (0).getY(), -130);
    EXPECT_EQ (page->layers().row (5).getY(), 200 - 130);

    // Choosing an 8-layer source hides the bar and puts the rows back at offset 0.
    choose (eightLayers);
    EXPECT_FALSE (page->scroller().isVisible());
    EXPECT_EQ (shownRows(), upTo (8));
    EXPECT_EQ (page->sourceName, "Eight");
    EXPECT_EQ (page->layers().row (0).getY(), 0) << "rows back at the top";
    EXPECT_TRUE (sent().empty()) << "choosing sends nothing";
}

TEST_F (PrgCopyTest, EveryRowOfAThirtyTwoLayerSourceCanBeScrolledIntoView)
{
    choose (fullProgram);
    EXPECT_EQ (shownRows(), upTo (32));
    auto& bar = page->scroller();
    // Scrolls far past the end; the position is limited so the last row still ends inside the
    // panel.
    bar.scrollBy (10000);
    bar.dispatchPendingMessages();
    const auto last = page->layers().row (31).getBounds();
    EXPECT_GE (last.getY(), 0);
    EXPECT_LE (last.getBottom(), page->layers().getHeight()) << "the last layer lies inside the list";
}

TEST_F (PrgCopyTest, AClickOnTheThirdRowCopiesLayerThreeAndWritesItOnce)
{
    choose (twentyLayers);
    // Empties what the simulator has received, so the single write below is all it holds.
    sim.clearReceived();
    clickRow (2);

    // into the channel's edit object, announced by the target layer's index
    auto& target = *state.objectStore.channelPrograms[3];
    // Row index 2 is the third layer, starting at 249 + 2·318.
    const juce::MemoryBlock layer3 (source.bytes.data() + firstLayer + 2 * layerSize, layerSize);
    EXPECT_EQ (target.layers[5]->data, layer3);
    EXPECT_EQ (target.takeChangeCodes(), juce::Array<juce::int16> ({5}));

    // one object write: program, channel 3, part 1 (a layer), layer 5, data format 1
    Bytes expected{0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x00, 0x00, 0x03, 0x01, 0x05, 0x01};
    const auto data = packed (source, firstLayer + 2 * layerSize, layerSize);
    ASSERT_EQ (data.size(), 364u);
    expected.insert (expected.end(), data.begin(), data.end());
    expected.push_back (0xf7);
    EXPECT_EQ (sent(), std::vector<Bytes> ({expected}));
    // The same bytes must also reach the simulated instrument, with nothing it did not expect.
    ASSERT_TRUE (sim.waitForReceived (1));
    EXPECT_EQ (sim.received(), std::vector<Bytes> ({expected}));
    EXPECT_TRUE (sim.unexpected().empty());

    EXPECT_EQ (page->status().getText(),
               "Twenty Layers: layer 3: " + juce::String ("Bright Strings").paddedRight (' ', 20) + " - Copied.");

    // another row replaces the target layer again
    clickRow (0);
    // The second copy overwrites layer 5 again and sends exactly one more write.
    EXPECT_EQ (target.layers[5]->data, juce::MemoryBlock (source.bytes.data() + firstLayer, layerSize));
    EXPECT_EQ (sent().size(), 1u);
}

TEST_F (PrgCopyTest, ShortSlotsShowNoRowsAndAnEmptySlotKeepsTheLoadedSource)
{
    // 30 bytes: loaded as the source, too short for rows
    choose (eightLayers);
    // The 30 bytes hold the name "Tiny" but no layer, so the source loads while every row stays
    // hidden.
    choose (tinySlot);
    EXPECT_EQ (shownRows(), std::vector<int>());
    EXPECT_EQ (page->sourceProgram, tinySlot);
    EXPECT_EQ (page->sourceName, "Tiny");

    // an empty slot (the list offers none; a word for one may still come) leaves the source
    choose (eightLayers);
    // A list word naming emptySlot is posted directly, since the list has no row for it. It sets
    // sourceProgram and hides the rows but keeps the "Eight" edit object.
    page->list().events.post (ControlEvent::pack (7, 11, 11, 0, emptySlot));
    page->list().dispatchPendingMessages();
    EXPECT_EQ (shownRows(), std::vector<int>());
    EXPECT_EQ (page->sourceProgram, emptySlot);
    EXPECT_EQ (page->sourceEdit->getName().trim(), "Eight") << "the source edit object is left as it was";
    EXPECT_TRUE (page->list().events.isEmpty());
    EXPECT_TRUE (sent().empty());
}

TEST_F (PrgCopyTest, ExitAndCancelEachQueueOneExitWord)
{
    // Cancel is hidden before any choice, but a direct press and release still queues its word.
    for (auto* b : {&page->exitButton(), &page->cancelButton()})
    {
        press (*b, 5.0f, 5.0f);
        release (*b, 5.0f, 5.0f);
        const auto words = eventsOf (page->events);
        ASSERT_EQ (words.size(), 1u);
        EXPECT_EQ (page->events[0], ControlEvent::pack (13, 0, 0, 0, 0));
        page->events.clear();
    }
}
