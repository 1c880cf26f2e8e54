// The main screen's mixer: built hidden at start, shown and laid out, and fed the channel
// rows, the program rows and the note-ons that light its meters.
#include "app/MainComp.h"
#include "link/MidiStatusWord.h"
#include "link/ParameterTable.h"
#include "performance/ChMixerComp.h"
#include "performance/MixButt.h"
#include "performance/Mixer_Channel.h"
#include "support/ByteImage.h"
#include "support/MessagePump.h"
#include "support/SenderTestFixture.h"
#include "widgets/QelCont.h"
#include "widgets/Vu_Meter.h"

namespace
{
/** A main screen whose drain steps the test can call one word at a time. */
class MainCompMixerScreen : public MainComp
{
public:
    using MainComp::applyParameterChange;
    using MainComp::applyStatusWord;
    using MainComp::MainComp;
};

// Same start as the keyboard fixture, but on the subclass that makes the screen's drain steps
// public, so a test can apply one status word or parameter change without the queue.
class MainCompMixerTest : public SenderTest
{
protected:
    MainCompMixerTest()
    {
        screen.setSize (1024, 798);
        pumpFor (50);
        (void)sent();
    }

    // The table row of one mixer parameter of a channel; channels are 0-based here, as the 0 and
    // 15 checks show.
    static int row (int channel, int sub) { return ParameterTable::stripRow (channel, sub); }

    ChMixerComp& mixer() { return *screen.getMixer(); }

    MainCompMixerScreen screen{&processor};
};
} // namespace

TEST_F (MainCompMixerTest, TheMixerIsBuiltHiddenWithEveryChannelsProgram)
{
    ASSERT_NE (screen.getMixer(), nullptr);
    EXPECT_EQ (mixer().getParentComponent(), &screen);
    EXPECT_FALSE (mixer().isVisible());
    EXPECT_FALSE (screen.isMixerShown());
    // Checks the first and last of the 16 channels: each header slot shows the program stored in
    // the table, formatted by the mixer's own programNumberText.
    for (int c : {0, 15})
    {
        const int program = state.parameterTable.value (row (c, ParameterTable::program));
        EXPECT_EQ (mixer().getHeader().slots[(size_t)c]->numberText, ChMixerComp::programNumberText (program));
    }
}

TEST_F (MainCompMixerTest, TheShownMixerFillsThePageAreaWithItsStripsCentred)
{
    screen.showMixer (true);
    EXPECT_TRUE (mixer().isVisible());
    // 714 = 798 - 64 - 20: the mixer starts below the 64-pixel top bar and leaves the bottom 20
    // pixels for the footer. 113 is the mixer's screen code.
    EXPECT_EQ (mixer().getBounds(), juce::Rectangle<int> (0, 64, 1024, 714)) << "clear of the footer";
    EXPECT_EQ (state.screenCode, 113);

    screen.setSize (1024, 768);
    EXPECT_EQ (mixer().getBounds(), juce::Rectangle<int> (0, 64, 1024, 684));
    EXPECT_EQ (mixer().strip (0).getX(), 25);
    // Strip origins are 61 pixels apart: (940 - 25) / 15 = 61.
    EXPECT_EQ (mixer().strip (15).getX(), 940);

    screen.showMixer (false);
    EXPECT_FALSE (mixer().isVisible());
    EXPECT_FALSE (screen.isMixerShown());
    // Hiding parks the mixer off-screen at x = -4000, and later layouts leave it there.
    EXPECT_EQ (mixer().getBounds(), juce::Rectangle<int> (-4000, 50, 50, 50));
    screen.setSize (1000, 768);
    EXPECT_EQ (mixer().getBounds(), juce::Rectangle<int> (-4000, 50, 50, 50)) << "a hidden mixer stays parked";
}

TEST_F (MainCompMixerTest, ANoteOnAtOrAboveTheMetersLevelRestartsItsDecay)
{
    auto& meter = mixer().meter (4);
    screen.applyStatusWord (MidiStatusWord::noteOn (4, 60, 90));
    // Before showMixer the meter ignores note-ons: no level and no decay timer.
    EXPECT_EQ (meter.level, 0) << "the hidden mixer's meters stay dark";
    EXPECT_FALSE (meter.isTimerRunning());

    screen.showMixer (true);
    screen.applyStatusWord (MidiStatusWord::noteOn (4, 60, 90));
    EXPECT_EQ (meter.level, 90);
    EXPECT_TRUE (meter.isTimerRunning());
    EXPECT_EQ (meter.getTimerInterval(), 60);

    // With the timer stopped, any later restart shows as isTimerRunning becoming true.
    meter.stopTimer(); // so that a restart shows
    screen.applyStatusWord (MidiStatusWord::noteOn (4, 61, 40));
    // Velocity 40 is below the held 90, so neither the level nor the timer changes.
    EXPECT_EQ (meter.level, 90);
    EXPECT_FALSE (meter.isTimerRunning()) << "a softer note leaves the meter alone";

    screen.applyStatusWord (MidiStatusWord::noteOn (4, 62, 100));
    EXPECT_EQ (meter.level, 100);
    EXPECT_TRUE (meter.isTimerRunning());
    EXPECT_EQ (meter.getTimerInterval(), 60);
    EXPECT_EQ (mixer().meter (5).level, 0) << "only the note's channel";

    screen.applyStatusWord (MidiStatusWord::noteOn (4, 62, 100));
    EXPECT_TRUE (meter.isTimerRunning()) << "an equal velocity restarts it too";

    // through the state object's queue and the drain
    state.postStatusWord (MidiStatusWord::noteOn (9, 40, 77));
    ASSERT_TRUE (pumpUntil ([&] { return mixer().meter (9).level > 0; }));
    // Only an upper bound: the decay timer may already have lowered the level from 77 by the time
    // the pump sees it.
    EXPECT_LE (mixer().meter (9).level, 77);
}

TEST_F (MainCompMixerTest, StripRowsReachTheShownMixerAndProgramRowsAlways)
{
    screen.applyParameterChange (row (4, ParameterTable::pan), 33);
    // While the mixer is hidden, a strip row is dropped rather than kept in the control.
    EXPECT_NE (mixer().strip (4).controls[ParameterTable::pan]->value, 33) << "hidden: dropped";

    screen.showMixer (true);
    screen.applyParameterChange (row (4, ParameterTable::pan), 33);
    EXPECT_EQ (mixer().strip (4).controls[ParameterTable::pan]->value, 33);

    // a program row shows the program of the channel's edit object
    ByteImage program;
    // A program image: the name padded to 20 bytes, the block to 64, and byte 30 set. Loading it
    // into channel 6's edit object gives the slot text and category label checked below.
    program.text ("Grand Piano").padTo (20).padTo (64).set (30, 1);
    state.objectStore.channelPrograms[6]->loadProgram (program.block());
    screen.applyParameterChange (row (6, ParameterTable::program), 7);
    auto& slot = *mixer().getHeader().slots[6];
    // The program number shows as four digits; the name's first line holds the part before the
    // space.
    EXPECT_EQ (slot.numberText, "0007");
    EXPECT_EQ (slot.nameLine1, "Grand");
    EXPECT_EQ (mixer().strip (6).categoryLabel->labelText, "PIANO");

    // hidden again, the program rows still follow at the mode refresh
    screen.showMixer (false);
    state.parameterTable.setValue (row (6, ParameterTable::program), 12);
    // The mode-button refresh rereads the program rows from the table, even with the mixer hidden.
    screen.updateModeButtons();
    EXPECT_EQ (slot.numberText, "0012");

    // a controller row is not the mixer's
    screen.showMixer (true);
    const int before = mixer().strip (0).controls[7]->value;
    screen.applyParameterChange (ParameterTable::controllerRow (0, 7), 99);
    // Control 7 of strip 0 keeps its value: controller rows are not applied to the mixer.
    EXPECT_EQ (mixer().strip (0).controls[7]->value, before);
}

TEST_F (MainCompMixerTest, AControlMoveOnTheShownMixerSendsItsRow)
{
    screen.showMixer (true);
    auto& pan = *mixer().strip (4).controls[ParameterTable::pan];
    // A kind-1 event for strip 4's pan at -20 sends the row's whole message, every byte a
    // controller on status 0xb4, and leaves -20 in the control.
    mixer().controlEvent (&pan, ControlEvent{1, ParameterTable::pan, 15, 4, -20});
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xb4, 10, 43},
                                           {0xb4, 110, 1},
                                           {0xb4, 111, 0},
                                           {0xb4, 112, 1},
                                           {0xb4, 113, 0},
                                           {0xb4, 114, 22},
                                           {0xb4, 118, 63},
                                           {0xb4, 119, 108}}));
    EXPECT_EQ (pan.value, -20);
}
