// The routes a user takes through the real main screen in its window, each click sent to the
// component under its point: closing every page reopens none, the FX editor's EXIT returns to
// the screen its FX chain selector was opened over, the mixer band stays a band, the mode tabs
// open a blank arrangement on object 1, the parameter info page is centred, the program
// selector lights no category over a list of all programs, CONTROLS shows every row of strips
// and the program strip's FX chain boxes draw no drop-down arrow.
#include "EndToEndSession.h"
#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "app/LoomdaleApplication.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/ProgComm_FXCont.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/VinfoPclass.h"
#include "editors/program/vptGrid.h"
#include "link/ParameterTable.h"
#include "model/ObjProgramBankClass.h"
#include "performance/ChMixerComp.h"
#include "performance/ChannelCntrClass.h"
#include "performance/KeyPlayClass.h"
#include "performance/MixButt.h"
#include "performance/NameSlot.h"
#include "performance/kontrols.h"
#include "selectors/FxcSelClass.h"
#include "selectors/KeypadEntry.h"
#include "selectors/PrgSelClass.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "support/Snapshot.h"
#include "widgets/LscrollClass.h"
#include "widgets/QelCont.h"

namespace
{
enum class RoutesMode
{
    program,
    multi
};

struct MainScreenRoutesTest : EndToEndSession
{
    static constexpr int keysTab = 3, mixerTab = 4, controlsTab = 5;

    void SetUp() override
    {
        EndToEndSession::SetUp();
        // The editors ask the instrument for the data of their program; these routes are about
        // the screens, so the requests the simulated instrument cannot answer are let pass.
        sim.tolerateUnansweredRequests (true);
        start();
        ASSERT_TRUE (waitOnline());
        ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
        settle();
    }

    juce::Component& window() const { return *screen().getTopLevelComponent(); }

    void clickTab (int index) { click (*screen().getTopBar()->tab (index)); }

    /** The program selector on a channel, in program mode below the mixer band (PROGRAM), in
        multi mode from the mixer's program slot of the channel (MULTI, MIXER). */
    iPrgSelClass* openProgramSelector (RoutesMode mode, int channel)
    {
        if (mode == RoutesMode::program)
        {
            state().keyboardChannel = channel + 1;
            clickTab (AppBar::programTabIndex);
        }
        else
        {
            clickTab (AppBar::multiTabIndex);
            clickTab (mixerTab);
            if (! screen().isMixerShown())
                return nullptr;
            click (*screen().getMixer()->getHeader().slots[channel]);
        }
        settle();
        auto* selector = screen().getProgramSelector();
        return selector != nullptr && screen().isProgramSelectorShown() ? selector : nullptr;
    }

    /** From the program selector on show: a layered program of its list is chosen, then EDIT
        opens its editor. */
    ProgramEdit* openLayeredEditor (iPrgSelClass& selector)
    {
        const int program = layeredProgramOnView (selector.list, state().objectStore.programBank->bankData, 0);
        if (program < 1 || ! clickListRow (selector.list, program))
            return nullptr;
        settle();
        click (*selector.commandButtons[iPrgSelClass::editCommand]);
        if (! pumpUntil ([this] { return screen().isLayeredEditorShown(); }, 5000))
            return nullptr;
        settle();
        return screen().getLayeredEditor();
    }

    /** What a click in the middle of the page area lands on lies in this page. */
    bool pageOnTop (juce::Component& page) const
    {
        const auto area = juce::Rectangle<int> (0, 64, screen().getWidth(), screen().getHeight() - 84);
        auto* hit = screen().getComponentAt (area.getCentre());
        return hit != nullptr && (hit == &page || page.isParentOf (hit));
    }
};

/** The main screen as start-up builds it in its window, without an instrument: the cover stays. */
struct MainScreenCoverTest : AppDataTest
{
    LoopbackMidiPorts ports;
    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
};
} // namespace

TEST_F (MainScreenRoutesTest, TheFxEditorsExitReturnsToTheEditorTheFxChainSelectorWasOpenedOver)
{
    for (const auto mode : {RoutesMode::program, RoutesMode::multi})
    {
        SCOPED_TRACE (mode == RoutesMode::program ? "program mode" : "multi mode");
        constexpr int channel = 1;
        auto* selector = openProgramSelector (mode, channel);
        ASSERT_NE (selector, nullptr);
        EXPECT_EQ (screen().isMixerShown(), mode == RoutesMode::program) << "the band in program mode only";
        auto* editor = openLayeredEditor (*selector);
        ASSERT_NE (editor, nullptr);
        EXPECT_TRUE (pageOnTop (*editor));

        // The FX page's insert chain asks for the FX chain selector; the editor gives way.
        click (editor->fxPage->cell (ProgComm_FXCont::insertChain));
        ASSERT_TRUE (pumpUntil ([this] { return screen().isFxChainSelectorShown(); }, 5000));
        auto* chooser = screen().getFxChainSelector();
        ASSERT_NE (chooser, nullptr);
        EXPECT_TRUE (chooser->isVisible());
        EXPECT_FALSE (editor->isVisible());

        // EDIT (no control of the selector sends it, so its word is queued as the selector
        // would queue it) parks the selector under the FX editor.
        chooser->queue.post (ControlEvent{15, 0, chooser->slot, chooser->channel, chooser->chain});
        ASSERT_TRUE (pumpUntil ([this] { return screen().isFxEditorShown(); }, 5000));
        auto* fxEditor = screen().getFxEditor();
        ASSERT_NE (fxEditor, nullptr);
        EXPECT_FALSE (chooser->isVisible());

        // EXIT: everything closes, the parked selector too, and the editor shows again alone.
        click (fxEditor->exitButton());
        settle();
        EXPECT_EQ (screen().getFxEditor(), nullptr);
        EXPECT_EQ (screen().getFxChainSelector(), nullptr) << "the parked selector is closed";
        EXPECT_FALSE (screen().isFxChainSelectorShown());
        EXPECT_TRUE (screen().isLayeredEditorShown());
        EXPECT_TRUE (editor->isVisible());
        EXPECT_TRUE (pageOnTop (*editor));
        EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
        EXPECT_FALSE (screen().isProgramSelectorShown());
        EXPECT_FALSE (screen().getProgramSelector()->isVisible()) << "closing every page reopens no selector";
        EXPECT_FALSE (screen().isMixerShown());
        EXPECT_FALSE (screen().getMixer()->isVisible()) << "nor the mixer band";
        EXPECT_EQ (state().screenCode, ProgramEdit::screenCode);
        saveTestImage (snapshotOf (window()),
                       mode == RoutesMode::program ? "routes-fx-exit-program-mode" : "routes-fx-exit-multi-mode");

        // The editor's own EXIT still brings the program selector.
        click (editor->button (ProgramEdit::exitButton));
        settle();
        EXPECT_TRUE (screen().isProgramSelectorShown());
        EXPECT_FALSE (screen().isLayeredEditorShown());
    }
}

TEST_F (MainScreenRoutesTest, ControlsChosenOverAnEditorShowsEveryRowOfStripsAndNoMixerBehind)
{
    auto* selector = openProgramSelector (RoutesMode::program, 0);
    ASSERT_NE (selector, nullptr);
    auto* editor = openLayeredEditor (*selector);
    ASSERT_NE (editor, nullptr);

    clickTab (controlsTab);
    settle();
    ASSERT_TRUE (screen().isControlsShown());
    auto& controls = *screen().getControlsPage();
    EXPECT_TRUE (pageOnTop (controls));
    EXPECT_FALSE (screen().isMixerShown());
    EXPECT_FALSE (screen().getMixer()->isVisible()) << "no mixer behind CONTROLS";
    EXPECT_FALSE (screen().isProgramSelectorShown());
    EXPECT_FALSE (screen().isLayeredEditorShown());
    EXPECT_FALSE (editor->isVisible());

    // At 1024 x 768 the page is 684 high: the four rows of strips lie inside it, and what lies
    // under a strip's lowest row is that strip.
    EXPECT_EQ (controls.getBounds(), juce::Rectangle<int> (0, 64, 1024, 684));
    for (int k = 0; k < kontrols::channelCount; ++k)
    {
        auto& strip = *controls.strips[(size_t)k];
        EXPECT_TRUE (controls.getLocalBounds().contains (strip.getBounds())) << "strip " << k + 1;
        const auto lowest =
            screen().getLocalPoint (&strip, juce::Point<int> (strip.getWidth() / 2, strip.getHeight() - 1));
        auto* hit = screen().getComponentAt (lowest);
        EXPECT_TRUE (hit == &strip || strip.isParentOf (hit)) << "strip " << k + 1;
    }
    // The strips stay clear of the knob panel above them.
    EXPECT_GT (controls.strips[0]->getY(), controls.originY + kontrols::contentHeight);
    saveTestImage (snapshotOf (window()), "routes-controls-1024x768");
}

TEST_F (MainScreenRoutesTest, TheMixerBandStaysABandThroughKeysTheFooterAndResizes)
{
    auto* selector = openProgramSelector (RoutesMode::program, 0);
    ASSERT_NE (selector, nullptr);
    auto& mixer = *screen().getMixer();
    const auto band = [this] { return juce::Rectangle<int> (0, 64, screen().getWidth(), MainComp::mixerBandHeight); };
    ASSERT_EQ (mixer.getBounds(), band());

    // KEYS raises the keyboard panel and lowers it again.
    clickTab (keysTab);
    EXPECT_EQ (mixer.getBounds(), band()) << "KEYS";
    clickTab (keysTab);
    EXPECT_EQ (mixer.getBounds(), band()) << "KEYS again";

    // A press on the footer's handle (left of the computer-keyboard player), then its release.
    auto& footer = *screen().getFooter();
    const auto point = screen().getLocalPoint (&footer, juce::Point<int> (200, footer.getHeight() / 2));
    const auto [target, local] = clickTarget (screen(), point);
    ASSERT_EQ (target, &footer);
    press (*target, local.x, local.y);
    pumpFor (20);
    EXPECT_EQ (mixer.getBounds(), band()) << "footer press";
    release (*target, local.x, local.y);
    pumpFor (20);

    // The window made larger, then back.
    window().setSize (1180, 860);
    pumpFor (20);
    EXPECT_EQ (mixer.getBounds(), band()) << "resized";
    EXPECT_EQ (selector->getBounds(), juce::Rectangle<int> (0, 152, 1180, 860 - 172));
    window().setSize (1024, 768);
    pumpFor (20);
    EXPECT_EQ (mixer.getBounds(), band());
    EXPECT_TRUE (screen().isMixerShown());
    EXPECT_TRUE (pageOnTop (*selector)) << "what lies under the page's centre is the selector";

    // MIXER then shows the whole mixer again, at the full page.
    clickTab (mixerTab);
    EXPECT_EQ (mixer.getBounds(), juce::Rectangle<int> (0, 64, 1024, 684));
}

TEST_F (MainScreenRoutesTest, ABlankArrangementOpensMultiOneAndAProgramRowOfZeroProgramOne)
{
    // The blank arrangement holds multi 0; a channel's program row may hold 0 too. Each tab
    // opens its selector on object 1.
    constexpr int channel = 3;
    state().keyboardChannel = channel + 1;
    struct Case
    {
        int tab, row;
        std::function<QelGridBase*()> shownList;
    };
    const Case cases[] = {
        {AppBar::multiTabIndex, ParameterTable::currentMultiRow,
         [this]() -> QelGridBase*
         {
             auto* s = screen().getSetupSelector();
             return s != nullptr && screen().isSetupSelectorShown() ? &s->list : nullptr;
         }},
        {AppBar::programTabIndex, ParameterTable::stripRow (channel, ParameterTable::program),
         [this]() -> QelGridBase*
         {
             auto* s = screen().getProgramSelector();
             return s != nullptr && screen().isProgramSelectorShown() ? &s->list : nullptr;
         }},
    };
    for (const auto& c : cases)
    {
        state().parameterTable.setValue (c.row, 0);
        clickTab (c.tab);
        settle();
        auto* list = c.shownList();
        ASSERT_NE (list, nullptr) << c.tab;
        EXPECT_GE (list->highlightedRow, 0) << "a row is chosen on tab " << c.tab;
        EXPECT_EQ (list->ids[list->highlightedRow], 1) << c.tab;
    }
}

TEST_F (MainScreenRoutesTest, TheParameterInfoPageIsCentredOnTheScreen)
{
    struct Case
    {
        int width, contentX;
    };
    for (const auto c : {Case{1024, 37}, Case{1233, 141}})
    {
        window().setSize (c.width, 768);
        pumpFor (20);
        auto* selector = openProgramSelector (RoutesMode::program, 0);
        ASSERT_NE (selector, nullptr);
        click (*selector->commandButtons[iPrgSelClass::infoCommand]);
        ASSERT_TRUE (pumpUntil ([this] { return screen().isParameterInfoShown(); }, 5000));
        auto& page = *screen().getParameterInfo();
        EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (0, 64, c.width, 704));
        EXPECT_EQ (page.contentX, c.contentX) << c.width;
        EXPECT_EQ (page.grid().getX(), c.contentX + 84) << c.width;
        EXPECT_EQ (page.scroller().getX(), c.contentX + 890) << c.width;
        EXPECT_EQ (page.button (VinfoPclass::exitButtonId).getBounds(),
                   juce::Rectangle<int> (c.contentX + 875, 620, 80, 32))
            << c.width;
        saveTestImage (snapshotOf (window()), "routes-parameter-info-" + juce::String (c.width));

        click (page.button (VinfoPclass::exitButtonId));
        ASSERT_TRUE (pumpUntil ([this] { return ! screen().isParameterInfoShown(); }, 5000));
    }
}

TEST_F (MainScreenRoutesTest, NoCategoryStaysLitOverAListOfAllPrograms)
{
    auto* selector = openProgramSelector (RoutesMode::program, 0);
    ASSERT_NE (selector, nullptr);
    auto& category = *selector->categoryButtons[2];
    click (category);
    ASSERT_TRUE (category.lit);
    EXPECT_EQ (selector->listMode, 2);

    // A typed number and ENTER list all programs.
    click (*selector->keypadButtons[0]); // "1"
    for (auto* key : selector->keypadButtons.buttons)
        if (key->buttonId == KeypadEntry::enterId)
            click (*key);
    settle();
    EXPECT_EQ (selector->listMode, 4);
    EXPECT_FALSE (category.lit) << "ENTER";
    saveTestImage (snapshotOf (window()), "routes-program-selector-after-enter");

    // Opened again, the selector lists all programs with no category lit.
    click (category);
    ASSERT_TRUE (category.lit);
    clickTab (AppBar::multiTabIndex);
    clickTab (AppBar::programTabIndex);
    settle();
    ASSERT_TRUE (screen().isProgramSelectorShown());
    EXPECT_EQ (selector->listMode, 4);
    EXPECT_FALSE (category.lit) << "opened again";
}

TEST_F (MainScreenRoutesTest, TheProgramStripsFxChainBoxesDrawNoDropDownArrow)
{
    auto* selector = openProgramSelector (RoutesMode::program, 0);
    ASSERT_NE (selector, nullptr);
    click (*selector->commandButtons[iPrgSelClass::parametersCommand]);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isProgramStripShown(); }, 5000));
    pumpFor (100); // the strip's rebuild
    auto& strip = *screen().getProgramStrip();

    // The chevron of a drop-down box is drawn in 0xff7d8793 within its right end.
    const auto chevronPixels = [] (QelCont& box)
    {
        const auto image = snapshotOf (box);
        int n = 0;
        for (int y = 16; y < 32; ++y)
            for (int x = box.getWidth() - 14; x < box.getWidth(); ++x)
            {
                const auto p = image.getPixelAt (x, y);
                n += std::abs (p.getRed() - 0x7d) < 24 && std::abs (p.getBlue() - 0x93) < 24 && p.getBlue() > p.getRed()
                         ? 1
                         : 0;
            }
        return n;
    };
    int boxes = 0;
    for (auto& control : strip.controls)
    {
        if (! control->isVisible() || control->style != 0)
            continue;
        const int setting = control->controlId % ParameterTable::stripRowsPerChannel;
        const bool chain = setting == ParameterTable::insertChain || setting == ParameterTable::aux1Chain ||
                           setting == ParameterTable::aux2Chain;
        EXPECT_TRUE (chain) << control->name;
        EXPECT_FALSE (control->dropDownArrow) << control->name;
        EXPECT_EQ (chevronPixels (*control), 0) << control->name;
        ++boxes;
    }
    EXPECT_EQ (boxes, 3) << "Insert, Aux 1 FX, Aux 2 FX";
    saveTestImage (snapshotOf (window()), "routes-program-strip");
}

TEST_F (MainScreenCoverTest, TheStartupCoverIsModalInTheWindowAndKeepsTheKeysFromThePagesBeneath)
{
    ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "needs an X display (run under Xvfb)";
    LoomdaleApplication::MainWindow window ("VX 7 Controller");
    auto& screen = LoomdaleApplication::showMainScreen (window, *processor);
    pumpFor (50);

    auto* cover = screen.getAboutPanel();
    ASSERT_NE (cover, nullptr);
    ASSERT_TRUE (cover->startupCover);
    EXPECT_TRUE (cover->isShowing());
    EXPECT_TRUE (cover->isCurrentlyModal()) << "modal in the window";
    EXPECT_TRUE (cover->hasKeyboardFocus (false)) << "the cover takes the keys";
    auto* peer = window.getPeer();
    ASSERT_NE (peer, nullptr);

    // Even with the focus on the computer-keyboard player beneath, Shift+P (octave up) goes to
    // the cover.
    auto& player = screen.getFooter()->keyPlayer();
    const int octave = player.octaveBase;
    player.grabKeyboardFocus();
    peer->handleKeyPress (juce::KeyPress ('P', juce::ModifierKeys::shiftModifier, 'P'));
    pumpFor (20);
    EXPECT_EQ (player.octaveBase, octave) << "the key did not reach the player";

    // A click at the MIXER tab's point lands on the cover, which closes; no mixer opens.
    auto* tab = screen.getTopBar()->tab (4);
    const auto at = window.getLocalPoint (tab, tab->getLocalBounds().getCentre()).toFloat();
    const auto now = juce::Time::currentTimeMillis();
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys::leftButtonModifier,
                            0.0f, 0.0f, now);
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys(), 0.0f, 0.0f,
                            now + 10);
    ASSERT_TRUE (pumpUntil ([&] { return screen.getAboutPanel() == nullptr; }, 3000));
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    EXPECT_FALSE (screen.isMixerShown() && screen.getMixer()->getHeight() > MainComp::mixerBandHeight)
        << "the click was the cover's";

    // With the cover gone the same key reaches the player.
    player.grabKeyboardFocus();
    peer->handleKeyPress (juce::KeyPress ('P', juce::ModifierKeys::shiftModifier, 'P'));
    pumpFor (20);
    EXPECT_EQ (player.octaveBase, octave + 12);
}
