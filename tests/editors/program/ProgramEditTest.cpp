/*
 * Unit tests for ProgramEdit: the fixture loads a default program on all 16 channels, and the sim
 * lets requests go unanswered. Requests the editor sends are read and drained with sent(), while
 * button and relay words go to editor.events and are read through takeWords. Change codes reach
 * the editor through direct calls to changeListenerCallback, so reactions happen at once. The
 * tests cover opening and refusal, the words buttons queue, the import layer menu, layout, layer
 * rows, the LCD, routing of change codes, the arp and pads pages, and value-list relays.
 */
#include "editors/program/ProgramEdit.h"

#include "ProgramEditorTestSupport.h"
#include "editors/program/Arp_Cont.h"
#include "editors/program/ButtonLayerClass.h"
#include "editors/program/Edit_Arp.h"
#include "editors/program/LayerSumCont.h"
#include "editors/program/Pad_Cntrol.h"
#include "editors/program/Pad_Edit.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "editors/program/ProgComm_FXCont.h"
#include "link/ParameterTable.h"
#include "support/MessagePump.h"
#include "widgets/LCD_Comp.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"

using namespace programtest;

namespace
{
/** The request of a part of the program on a channel, as it goes out. */
Bytes programEditRequest (int channel, int part)
{
    return {0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x00, 0x00, (std::uint8_t)channel, (std::uint8_t)part,
            0x00, 0x00, 0xf7};
}

// The x, y, width and height passed to openForChannel.
const juce::Array<int> programEditBounds{0, 64, 1024, 704};
} // namespace

class ProgramEditTest : public SenderTest
{
protected:
    ProgramEditTest()
    {
        // Nothing answers the part requests these tests send.
        sim.tolerateUnansweredRequests (true);
        // Every channel gets a program so that any channel can be opened.
        for (int ch = 0; ch < 16; ++ch)
            loadChannelProgram (state, ch, programWith ({}));
    }

    void setProgramRow (int channel, int value)
    {
        // The buttons take their word value from this row, as with row 5 giving value 5 below.
        state.parameterTable.setValue (ParameterTable::stripRow (channel, ParameterTable::program), value);
    }

    void open (int channel)
    {
        ASSERT_TRUE (editor.openForChannel (channel, programEditBounds));
        // This drains the opening requests so later sent() checks start empty.
        sent();
    }

    /** Records codes in a channel's program object and hands its change message to the editor. */
    void reportCodes (int channel, std::initializer_list<int> codes)
    {
        auto* program = state.objectStore.channelPrograms[channel];
        for (int c : codes)
            program->recordChangeCode (c);
        // The direct call runs the editor's reaction now instead of on a later message.
        editor.changeListenerCallback (program);
    }

    std::vector<ControlEvent> takeWords()
    {
        auto words = eventsOf (editor.events);
        // Clearing the queue means each call returns only words queued since the last one.
        editor.events.clear();
        return words;
    }

    ProgramEdit editor{&processor};
};

TEST_F (ProgramEditTest, OpeningAsksForTheCommonBlockThenTheVirtualParameters)
{
    state.screenCode = 3;
    ASSERT_TRUE (editor.openForChannel (0, programEditBounds));
    // Part 0 is asked for first, then part 4.
    EXPECT_EQ (sent(), (std::vector<Bytes>{programEditRequest (0, 0), programEditRequest (0, 4)}));
    EXPECT_TRUE (editor.isOpen);
    EXPECT_TRUE (editor.isVisible());
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    // Opening sets screen code 115 and keeps the screen code from before.
    EXPECT_EQ (state.screenCode, 115);
    EXPECT_EQ (state.previousScreenCode, 3);

    // Missing bounds count as 0; another channel reopens on that channel.
    ASSERT_TRUE (editor.openForChannel (9, {5, 6}));
    EXPECT_EQ (sent(), (std::vector<Bytes>{programEditRequest (9, 0), programEditRequest (9, 4)}));
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (5, 6, 0, 0));
    EXPECT_EQ (editor.channel, 9);
}

TEST_F (ProgramEditTest, AnOrganProgramIsRefusedAndNothingChanges)
{
    // Byte 157 at 120 is refused; 119 below is accepted.
    loadChannelProgram (state, 3, programWith ({{157, 120}}));
    state.screenCode = 7;
    EXPECT_FALSE (editor.openForChannel (3, programEditBounds));
    EXPECT_FALSE (editor.isVisible());
    EXPECT_FALSE (editor.isOpen);
    EXPECT_EQ (state.screenCode, 7);
    EXPECT_TRUE (sent().empty());

    // Byte 157 of another value, or an image too short for it, is a layered program.
    loadChannelProgram (state, 3, programWith ({{157, 119}}));
    EXPECT_TRUE (editor.openForChannel (3, programEditBounds));
}

TEST_F (ProgramEditTest, ButtonsQueueTheirWordsForTheMainScreen)
{
    open (2);
    setProgramRow (2, 0);
    editor.buttonClicked (&editor.button (ProgramEdit::exitButton), 1111);
    setProgramRow (2, 5);
    editor.buttonClicked (&editor.button (ProgramEdit::infoButton), 78);
    editor.buttonClicked (&editor.button (ProgramEdit::writeButton), 969);
    const auto words = takeWords();
    ASSERT_EQ (words.size(), 3u);
    struct Expected
    {
        int kind, value;
    };
    // EXIT, INFO and WRITE in the order clicked, with INFO and WRITE carrying the row's 5.
    const Expected expected[] = {{13, 1}, {16, 5}, {20, 5}};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (words[i].kind, expected[i].kind);
        EXPECT_EQ (words[i].controlId, 0);
        EXPECT_EQ (words[i].group, 11);
        EXPECT_EQ (words[i].channel, 2);
        EXPECT_EQ (words[i].value, expected[i].value);
    }
    // The exact word: kind 13 in bits 48-63, group 11 and channel 2 in bits 16-31, value 5.
    editor.buttonClicked (&editor.button (ProgramEdit::exitButton), 1111);
    // Bits 32-47 hold controlId 0 and the low 16 bits hold the value 5. events[0] is this word
    // because takeWords emptied the queue.
    EXPECT_EQ (editor.events[0], 0x000D000000B20005ull);
}

TEST_F (ProgramEditTest, ImportLayerOffersEveryLayerAndQueuesTheTargetLayer)
{
    loadChannelProgram (state, 0, programWith ({}, 3));
    open (0);
    const auto menu = editor.importLayerMenu();
    ASSERT_EQ (menu.getNumItems(), 3);
    juce::PopupMenu::MenuItemIterator items (menu);
    for (int n = 1; items.next(); ++n)
    {
        // Item IDs run 1 to n, one for each layer.
        EXPECT_EQ (items.getItem().itemID, n);
        EXPECT_EQ (items.getItem().text, "Copy to Layer " + juce::String (n));
    }

    setProgramRow (0, 5);
    // Choosing 3 queues controlId 2 with the row's value 5, while 0 queues nothing.
    editor.importLayerChosen (3);
    editor.importLayerChosen (0); // dismissed
    const auto words = takeWords();
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 22);
    EXPECT_EQ (words[0].controlId, 2);
    EXPECT_EQ (words[0].group, 11);
    EXPECT_EQ (words[0].channel, 0);
    EXPECT_EQ (words[0].value, 5);

    // No layers: an empty menu.
    loadChannelProgram (state, 0, programWith ({{60, 0}}));
    EXPECT_EQ (editor.importLayerMenu().getNumItems(), 0);
}

TEST_F (ProgramEditTest, LayoutAtTheMainWindowsWidthAndNarrower)
{
    open (0);
    // Buttons step by 115 (100 wide plus 15) from 405.
    const int x[] = {405, 520, 635, 750, 865};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ (editor.button (ProgramEdit::infoButton + k).getBounds(), juce::Rectangle<int> (x[k], 2, 100, 36))
            << k;
    // 1024 - 80 = 944 and 704 - 60 = 644, so EXIT keeps those distances from the bottom-right
    // corner.
    EXPECT_EQ (editor.button (ProgramEdit::exitButton).getBounds(), juce::Rectangle<int> (944, 644, 60, 36));
    EXPECT_TRUE (editor.button (ProgramEdit::exitButton).isAlwaysOnTop());
    EXPECT_EQ (editor.lcd->getBounds(), juce::Rectangle<int> (70, 4, 216, 48));
    // (1024 - 944) / 2 = 40 centres the 944-wide pages.
    EXPECT_EQ (editor.commonPage->getBounds(), juce::Rectangle<int> (40, 58, 944, 106));
    EXPECT_EQ (editor.fxPage->getBounds(), juce::Rectangle<int> (40, 174, 944, 106));
    EXPECT_EQ (editor.layerSummaries->getBounds(), juce::Rectangle<int> (40, 290, 1000, 400));

    editor.setSize (900, 600); // narrower than the pages: the margin stays 20
    EXPECT_EQ (editor.commonPage->getX(), 20);
    // The buttons move with the margin: 405 - 20 = 385.
    EXPECT_EQ (editor.button (ProgramEdit::infoButton).getX(), 385);
    // 900 - 80 = 820 and 600 - 60 = 540.
    EXPECT_EQ (editor.button (ProgramEdit::exitButton).getBounds(), juce::Rectangle<int> (820, 540, 60, 36));
}

TEST_F (ProgramEditTest, TheLayerCountDecidesTheRowsAndTheScrollBar)
{
    struct Case
    {
        int layers;
        bool scrollBar;
        int maximum;
    };
    // The bar appears from 8 layers, with a maximum of 50 per layer past 7: (8 - 7) * 50 = 50 and
    // (32 - 7) * 50 = 1250.
    for (auto c : {Case{7, false, 0}, Case{8, true, 50}, Case{32, true, 1250}})
    {
        loadChannelProgram (state, 1, programWith ({}, c.layers));
        open (1);
        for (int i = 0; i < LayerSumCont::rowCount; ++i)
            EXPECT_EQ (editor.layerSummaries->row (i).isVisible(), i < c.layers) << c.layers << " row " << i;
        EXPECT_EQ (editor.layerSummaries->scrollBar->isVisible(), c.scrollBar) << c.layers;
        if (c.scrollBar)
        {
            EXPECT_EQ (editor.layerSummaries->scrollBar->maximum, c.maximum);
        }
    }
    // 0xff in byte 60 reads as a count of -1.
    loadChannelProgram (state, 1, programWith ({{60, 0xff}}));
    open (1);
    EXPECT_FALSE (editor.layerSummaries->row (0).isVisible()) << "a negative count shows no rows";
    EXPECT_FALSE (editor.layerSummaries->scrollBar->isVisible());
}

TEST_F (ProgramEditTest, TheLcdShowsTheChannelsProgram)
{
    // The program loaded into the channel's edit object, not the one the instrument reported.
    state.rememberedPrograms[4].store (321);
    state.programNumberTable[4].store (5);
    loadChannelProgram (state, 4, programWith ({{30, 2}, {31, 1}}));
    open (4);
    EXPECT_EQ (editor.lcd->number, 321);
    EXPECT_EQ (editor.lcd->category, 2);
    EXPECT_EQ (editor.lcd->variant, 1);
    // The text shows the channel counted from 1: 4 + 1 = 5.
    EXPECT_EQ (editor.lcd->text2, "Ch. 5");
    EXPECT_EQ (editor.lcd->text3, "ZALT");
    EXPECT_EQ (editor.lcd->name, state.objectStore.channelPrograms[4]->getName());
}

TEST_F (ProgramEditTest, ChangeCodesReachTheRightPage)
{
    open (1);

    // A layer of another channel reloads nothing, and that channel's list is emptied.
    reportCodes (4, {0});
    EXPECT_TRUE (sent().empty());
    EXPECT_TRUE (state.objectStore.channelPrograms[4]->changeCodes.isEmpty());

    // Two layer codes reload the editor twice; the virtual parameter block reloads nothing.
    reportCodes (1, {0, 5, 33});
    EXPECT_EQ (sent(), (std::vector<Bytes>{programEditRequest (1, 0), programEditRequest (1, 0)}));

    // The pad settings reload an open pads page, and nothing without one.
    reportCodes (1, {37});
    EXPECT_TRUE (sent().empty());
    editor.buttonClicked (&editor.button (ProgramEdit::padsButton), 972);
    sent();
    state.objectStore.channelPrograms[1]->padSettings.setSize (400, true);
    // Byte 19 at 2 shows the panels once the page reloads.
    static_cast<juce::uint8*> (state.objectStore.channelPrograms[1]->padSettings.getData())[19] = 2;
    reportCodes (1, {37});
    EXPECT_EQ (editor.padsPage->cell (Pad_Edit::padsControl).value, 2);
    EXPECT_TRUE (editor.padsPage->panel (0).isVisible());

    // The common block reloads the common and FX pages only.
    loadChannelProgram (state, 1, programWith ({{62, 7}}));
    // Code 32 updates the pitch bend cell from the reloaded block without sending a request.
    reportCodes (1, {32});
    EXPECT_EQ (editor.commonPage->cell (ProgComm_CommonCont::pitchBendUp).value, 7);
    EXPECT_TRUE (sent().empty());
}

TEST_F (ProgramEditTest, ArpeggiatorDataReachesAnOpenArpeggiatorPage)
{
    open (1);
    auto* program = state.objectStore.channelPrograms[1];
    reportCodes (1, {36}); // no page: ignored
    editor.buttonClicked (&editor.button (ProgramEdit::arpButton), 971);
    for (int mode : {0, -1})
    {
        program->part6Data.setSize (64, true);
        program->part6Data.fillWith (0);
        // The arp mode is byte 4 + 41 of part 6, so -1 is stored as 0xff.
        static_cast<juce::uint8*> (program->part6Data.getData())[4 + 41] = (juce::uint8) (mode & 0xff);
        reportCodes (1, {36});
        EXPECT_EQ (editor.arpPage->panel->control (Arp_Cont::mode).value, mode);
    }
}

TEST_F (ProgramEditTest, AValueListRequestOfALayerCellIsRelayedWithItsCell)
{
    loadChannelProgram (state, 0, programWith ({}, 2));
    open (0);
    auto& row = editor.layerSummaries->row (1);
    auto& level = row.cell (ButtonLayerClass::level);
    level.requestValueList();
    // The request passes from the cell through its row and the summaries, and the editor queues
    // one word carrying the cell's controlId 76.
    deliver ({&level, &row, editor.layerSummaries.get()});
    const auto words = takeWords();
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 19);
    EXPECT_EQ (words[0].controlId, 76);
    EXPECT_EQ (editor.listCell.getComponent(), &level);
    EXPECT_TRUE (editor.layerSummaries->events.isEmpty());
}

TEST_F (ProgramEditTest, ArpOpensOnePageAndPadsAsksForThePadSettingsEachTime)
{
    open (6);
    editor.buttonClicked (&editor.button (ProgramEdit::arpButton), 971);
    auto* first = editor.arpPage.get();
    editor.buttonClicked (&editor.button (ProgramEdit::arpButton), 971);
    EXPECT_EQ (editor.arpPage.get(), first);
    // Opening the arp page sets arpContext to 1 and arpTarget to the editor's channel.
    EXPECT_EQ (state.arpContext, 1);
    EXPECT_EQ (state.arpTarget, 6);
    EXPECT_EQ (first->getBounds(), editor.getLocalBounds());
    sent();

    editor.buttonClicked (&editor.button (ProgramEdit::padsButton), 972);
    auto* pads = editor.padsPage.get();
    editor.buttonClicked (&editor.button (ProgramEdit::padsButton), 972);
    EXPECT_EQ (editor.padsPage.get(), pads);
    // Each PADS click reuses the page but asks for part 11 again.
    EXPECT_EQ (sent(), (std::vector<Bytes>{programEditRequest (6, 11), programEditRequest (6, 11)}));
    EXPECT_EQ (pads->channel, 6);
    // Panel cells take the page's channel too.
    EXPECT_EQ (pads->panel (15).cell (15).channel, 6);
    EXPECT_EQ (pads->getBounds(), editor.getLocalBounds());

    // Each page's EXIT takes it away.
    editor.buttonClicked (editor.arpPage->panel->exitButton.get(), 1111);
    editor.buttonClicked (pads->exitButton.get(), 1111);
    EXPECT_EQ (editor.arpPage, nullptr);
    EXPECT_EQ (editor.padsPage, nullptr);
    // Closing a page by EXIT queues no word.
    EXPECT_TRUE (editor.events.isEmpty());
}

TEST_F (ProgramEditTest, TheRememberedCellDoesNotOutliveItsPage)
{
    open (0);
    editor.buttonClicked (&editor.button (ProgramEdit::padsButton), 972);
    auto& pads = *editor.padsPage;
    auto& panel = pads.panel (5);
    auto& key = panel.cell (2);
    key.requestValueList();
    deliver ({&key, &panel, &pads});
    ASSERT_EQ (editor.listCell.getComponent(), &key);
    EXPECT_EQ (takeWords().size(), 1u);

    editor.buttonClicked (pads.exitButton.get(), 1111);
    // listCell clears once the key cell is deleted, which happens on the message loop after EXIT,
    // so the test pumps until then.
    EXPECT_TRUE (pumpUntil ([this] { return editor.listCell == nullptr; }));
}

TEST_F (ProgramEditTest, ThePadsPageGoesWithTheEditorsClosingOrAnotherChannel)
{
    open (0);
    editor.buttonClicked (&editor.button (ProgramEdit::padsButton), 972);
    open (0); // shown again on the same channel: the page still lies over the editor
    EXPECT_NE (editor.padsPage, nullptr);

    open (3); // another channel: the page would send to channel 1
    EXPECT_EQ (editor.padsPage, nullptr);

    editor.buttonClicked (&editor.button (ProgramEdit::padsButton), 972);
    editor.buttonClicked (&editor.button (ProgramEdit::arpButton), 971);
    editor.close();
    EXPECT_EQ (editor.padsPage, nullptr);
    EXPECT_EQ (editor.arpPage, nullptr);
    EXPECT_FALSE (editor.isOpen);
    EXPECT_FALSE (editor.isVisible());
    // A closed editor is parked at (-4000, -3000), 50 x 50.
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
}

TEST_F (ProgramEditTest, EveryPageRelaysItsOldestValueListRequest)
{
    open (0);
    editor.buttonClicked (&editor.button (ProgramEdit::arpButton), 971);
    editor.buttonClicked (&editor.button (ProgramEdit::padsButton), 972);
    auto& arp = *editor.arpPage->panel;

    struct Case
    {
        const char* page;
        TavCont* cell;
        std::vector<juce::ChangeBroadcaster*> chain;
    };
    auto& common = editor.commonPage->cell (ProgComm_CommonCont::song);
    auto& fx = editor.fxPage->cell (ProgComm_FXCont::insertChain);
    auto& beats = arp.control (Arp_Cont::beats);
    auto& padsProgram = editor.padsPage->cell (Pad_Edit::padsProgram);
    const Case cases[] = {
        {"common", &common, {&common, editor.commonPage.get()}},
        {"fx", &fx, {&fx, editor.fxPage.get()}},
        {"pads", &padsProgram, {&padsProgram, editor.padsPage.get()}},
        {"arp", &beats, {&beats, &arp}},
    };
    for (const auto& c : cases)
    {
        c.cell->setValueByUser (c.cell->value + 1); // a kind-17 word first: not passed on
        c.cell->requestValueList();
        // Messages are dispatched from the cell up through its page, in order.
        for (auto* b : c.chain)
            b->dispatchPendingMessages();
        const auto words = takeWords();
        ASSERT_EQ (words.size(), 1u) << c.page;
        EXPECT_EQ (words[0].kind, 19) << c.page;
        EXPECT_EQ (words[0].controlId, c.cell->controlId) << c.page;
        // listCell follows the latest request, so here it names the cell of this case.
        EXPECT_EQ (editor.listCell.getComponent(), c.cell) << c.page;
    }

    // The arpeggiator page's EXIT takes the cell asked last with it.
    editor.buttonClicked (arp.exitButton.get(), 1111);
    EXPECT_TRUE (pumpUntil ([this] { return editor.arpPage == nullptr && editor.listCell == nullptr; }));
}
