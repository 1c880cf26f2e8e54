// The main screen's program selector with the simulated VX7: a choice goes out as the
// instrument's program select, and a program change at the instrument shows on the selector.
#include "app/MainComp.h"
#include "link/PortsFile.h"
#include "link/QuessaAudioProcessor.h"
#include "model/ObjProgramBankClass.h"
#include "selectors/iPrgSelClass.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/WidgetTestSupport.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest.h>

namespace
{
struct MainCompProgramSelectorTest : AppDataTest
{
    using Bytes = LoopbackMidiPorts::Bytes;

    MainCompProgramSelectorTest()
    {
        EXPECT_TRUE (PortsFile::save ({SimulatedVx7::defaultName, SimulatedVx7::defaultName, "NONE"}));
        processor = std::make_unique<QuessaAudioProcessor>();
    }

    ~MainCompProgramSelectorTest() override
    {
        EXPECT_TRUE (sim.waitUntilIdle());
        EXPECT_TRUE (sim.unexpected().empty());
    }

    /** The program selects (message type 20) the instrument received so far. */
    std::vector<Bytes> programSelects() const
    {
        std::vector<Bytes> out;
        for (const auto& m : sim.received())
            if (m.size() == 10 && m[0] == 0xF0 && m[5] == 0x20)
                out.push_back (m);
        return out;
    }

    void typeOnKeypad (iPrgSelClass& selector, const juce::String& keys)
    {
        for (auto* b : selector.keypadButtons.buttons)
            if (b->text == "CLEAR")
                press (*b, 5, 5);
        for (const auto c : keys)
            for (auto* b : selector.keypadButtons.buttons)
                if (b->text == juce::String::charToString (c))
                    press (*b, 5, 5);
    }

    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};
    std::unique_ptr<QuessaAudioProcessor> processor;
};
} // namespace

TEST_F (MainCompProgramSelectorTest, AChoiceIsSentAndTheInstrumentsChangeShows)
{
    auto& s = processor->state;
    const auto used = s.objectStore.programBank->bankData.listSlots (4, 0);
    int chosen = 0, played = 0;
    for (const int slot : used)
        if (slot > 256 && chosen == 0)
            chosen = slot;
        else if (slot > 128 && slot != chosen && chosen != 0)
        {
            played = slot;
            break;
        }
    ASSERT_GT (chosen, 0);
    ASSERT_GT (played, 0);

    MainComp screen (processor.get());
    ASSERT_TRUE (pumpUntil ([&] { return screen.getFooterStatus().endsWith ("ON-LINE"); }));

    // Opening on channel 3's program selects it without sending it.
    screen.showProgramSelector (true, 2, 1);
    auto* selector = screen.getProgramSelector();
    ASSERT_NE (selector, nullptr);
    EXPECT_TRUE (screen.isProgramSelectorShown());
    pumpUntil ([&] { return selector->display.number == 1; }, 2000);
    EXPECT_EQ (selector->display.number, 1);
    ASSERT_TRUE (sim.waitUntilIdle());
    EXPECT_TRUE (programSelects().empty());

    // A number typed and entered: the channel's program row takes it and the instrument gets
    // the program select with the program's high and low seven bits.
    typeOnKeypad (*selector, juce::String (chosen));
    press (*selector->keypadButtons[11], 5, 5); // ENTER
    ASSERT_TRUE (pumpUntil ([&] { return ! programSelects().empty(); }));
    pumpFor (20);
    ASSERT_TRUE (sim.waitUntilIdle());
    const auto selects = programSelects();
    ASSERT_EQ (selects.size(), 1u);
    EXPECT_EQ (selects[0], (Bytes{0xF0, 0x07, 0x46, 0x08, 0x00, 0x20, 0x02, (std::uint8_t) (chosen / 128),
                                  (std::uint8_t) (chosen % 128), 0xF7}));
    EXPECT_EQ (s.parameterTable.value (ParameterTable::stripRow (2, ParameterTable::program)), chosen);
    EXPECT_EQ (selector->display.number, chosen);
    EXPECT_EQ (selector->display.text2, "Ch. 3");

    // The player changes the program at the instrument (bank select, then program change).
    sim.send ({0xB2, 0x20, (std::uint8_t) (played / 128)});
    sim.send ({0xC2, (std::uint8_t) (played % 128)});
    ASSERT_TRUE (pumpUntil ([&] { return selector->display.number == played; }));
    EXPECT_EQ (selector->display.name, s.objectStore.programBank->getProgramName (played));

    // Another channel's change leaves the display alone.
    sim.send ({0xC5, 3});
    ASSERT_TRUE (ports.waitUntilDelivered());
    pumpFor (50);
    EXPECT_EQ (selector->display.number, played);
    ASSERT_TRUE (sim.waitUntilIdle());
    EXPECT_EQ (programSelects().size(), 1u) << "nothing goes back to the instrument";
}

TEST_F (MainCompProgramSelectorTest, TheLayoutPlacesTheShownSelectorBelowTheMixerBand)
{
    MainComp screen (processor.get());
    screen.showProgramSelector (true, 0, 1);
    screen.setSize (1024, 768);
    auto* selector = screen.getProgramSelector();
    EXPECT_EQ (selector->getBounds(), juce::Rectangle<int> (0, 152, 1024, 596));
    EXPECT_TRUE (selector->isVisible());
    EXPECT_EQ (processor->state.screenCode, 122);

    screen.showProgramSelector (false, 0, 1);
    EXPECT_FALSE (screen.isProgramSelectorShown());
    EXPECT_FALSE (selector->isVisible());
    screen.setSize (1000, 700);
    EXPECT_EQ (selector->getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50)) << "stays parked";
    pumpFor (20);
}
