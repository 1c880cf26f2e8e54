#include "link/MIDI_scan.h"

#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "support/AppDataSandbox.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{
using Bytes = LoopbackMidiPorts::Bytes;

struct ChangeCount : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

/** The state object on the loopback ports, with a scan started as the about panel does.
    The scan's timer is never left to the message loop: each step is taken by calling its
    timer callback once the ports have delivered everything. */
struct PortScanTest : AppDataTest
{
    PortScanTest() { state.portNames = {"NONE", "NONE", "NONE"}; }

    ~PortScanTest() override
    {
        if (scan != nullptr)
            scan->removeChangeListener (&changes);
        scan.reset();
        state.portManager = nullptr;
    }

    void startScan()
    {
        state.scanActive = 1;
        scan = std::make_unique<MIDI_scan> (&state);
        scan->addChangeListener (&changes);
        manager.refreshDeviceList (true);
        manager.refreshDeviceList (false);
        for (auto* entry : manager.inputList)
            scan->inputNames.add (entry->name);
        for (auto* entry : manager.outputList)
            scan->outputNames.add (entry->name);
        scan->inputCount = scan->inputNames.size();
        scan->outputCount = scan->outputNames.size();
        state.targetFound = 0;
        scan->stepInterval = 200;
        scan->inputIndex = scan->outputIndex = 0;
        scan->tryNextPort (1, 0, 0);
        settle();
    }

    void settle()
    {
        EXPECT_TRUE (ports.waitUntilDelivered());
        if (sim != nullptr)
        {
            EXPECT_TRUE (sim->waitUntilIdle());
        }
        EXPECT_TRUE (ports.waitUntilDelivered());
    }

    /** One timer step; false once the scan no longer runs. */
    bool step()
    {
        if (! scan->isTimerRunning())
            return false;
        scan->timerCallback();
        settle();
        return true;
    }

    /** Steps until the scan stops; returns the number of steps taken. Once it has
        answered, the state object asks the instrument for its channel programs, which
        the simulation does not know yet: those complaints (and only those) are set aside. */
    int runToEnd()
    {
        int steps = 0;
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter (
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
            while (step())
                ++steps;
        }
        for (int i = 0; i < failures.size(); ++i)
            EXPECT_NE (std::string (failures.GetTestPartResult (i).message()).find ("f0 07 46 08 00 00 04 "),
                       std::string::npos)
                << failures.GetTestPartResult (i).message();
        return steps;
    }

    int reported()
    {
        scan->dispatchPendingMessages();
        return changes.count;
    }

    int identityRequestsOn (const juce::String& outputId) const
    {
        int n = 0;
        for (const auto& c : ports.captured())
            if (c.outputId == outputId && c.bytes == Bytes{0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7})
                ++n;
        return n;
    }

    LoopbackMidiPorts ports;
    std::unique_ptr<SimulatedVx7> sim;
    MidiCntrState state;
    MidiPortManager manager{ports};
    std::unique_ptr<MIDI_scan> scan;
    ChangeCount changes;

    void useManager() { state.portManager = &manager; }
};
} // namespace

TEST_F (PortScanTest, FindsTheInstrumentOnTheSecondPairAndKeepsThosePorts)
{
    ports.addPort (true, "Desk In", "desk-in");
    ports.addPort (false, "Desk Out", "desk-out");
    sim = std::make_unique<SimulatedVx7> (ports);
    sim->tolerateUnansweredRequests (true);
    useManager();

    startScan();
    const int steps = 1 + runToEnd();

    // input 1 with outputs 1, 2, past the end and a step without a choice; input 2 with
    // output 1, output 2 (the answer), one more request on that pair to confirm it, and
    // the step that reports
    EXPECT_EQ (steps, 10);
    EXPECT_EQ (reported(), 1);
    EXPECT_EQ (state.targetFound.load(), 1);
    EXPECT_EQ (manager.inputIndex, 1);
    EXPECT_EQ (manager.outputIndex, 1);
    EXPECT_EQ (manager.inputOpen, 1);
    EXPECT_EQ (manager.outputOpen, 1);
    EXPECT_EQ (state.portNames[0], SimulatedVx7::defaultName);
    EXPECT_EQ (state.portNames[1], SimulatedVx7::defaultName);
    EXPECT_FALSE (scan->hasEndedWithoutInstrument());
    EXPECT_EQ (identityRequestsOn (SimulatedVx7::defaultOutputId), 3); // input 1, then twice on input 2
}

TEST_F (PortScanTest, WithoutAnInstrumentEndsAfterItsStepsWithThePortsAsTheyWere)
{
    ports.addPort (true, "Desk In", "desk-in");
    ports.addPort (false, "Desk Out", "desk-out");
    useManager();
    state.selectInputPort (1);
    state.portNames.set (1, "Old Synth Out"); // remembered, but not there to open
    ASSERT_EQ (manager.inputIndex, 0);
    ASSERT_EQ (manager.outputOpen, 0);

    startScan();
    EXPECT_EQ (scan->showMessage, 0);
    EXPECT_TRUE (scan->getBounds().isEmpty());
    int steps = 1;
    while (step())
    {
        ++steps;
        EXPECT_EQ (scan->showMessage, 1);
    }

    // (1 + 1) x (1 + 3) steps of 200 ms, then the step that ends it
    EXPECT_EQ (steps, 9);
    EXPECT_TRUE (scan->hasEndedWithoutInstrument());
    EXPECT_TRUE (scan->isVisible());
    EXPECT_EQ (scan->getBounds(), juce::Rectangle<int> (214, 79, 600, 100));
    EXPECT_EQ (reported(), 0); // it waits for a click
    // requests reached the one output only in the two steps that had chosen it
    EXPECT_EQ (identityRequestsOn ("desk-out"), 2);

    // the ports and names from before the scan are back
    EXPECT_EQ (manager.inputIndex, 0);
    EXPECT_EQ (manager.inputOpen, 1);
    EXPECT_EQ (manager.outputOpen, 0);
    EXPECT_EQ (state.portNames[0], "Desk In");
    EXPECT_EQ (state.portNames[1], "Old Synth Out");

    scan->mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {5.0f, 5.0f}, {}, 1.0f, 0.0f,
                                       0.0f, 0.0f, 0.0f, scan.get(), scan.get(), juce::Time::getCurrentTime(),
                                       {5.0f, 5.0f}, juce::Time::getCurrentTime(), 1, false));
    EXPECT_EQ (reported(), 1);
}

TEST_F (PortScanTest, NoPortsAtAllStillStepsAndEnds)
{
    useManager();
    startScan();
    int steps = 1;
    while (step())
        ++steps;
    EXPECT_EQ (steps, 4); // input 1, output 1 (both past the end), a step without a choice, the end
    EXPECT_TRUE (scan->hasEndedWithoutInstrument());
    EXPECT_TRUE (ports.captured().empty());
}

TEST_F (PortScanTest, ALateReplyToThePairBeforeDoesNotStopTheScan)
{
    sim = std::make_unique<SimulatedVx7> (ports);
    sim->tolerateUnansweredRequests (true);
    ports.addPort (false, "Desk Out", "desk-out", 0); // outputs: Desk Out, then the instrument
    useManager();

    startScan();          // input 1: the instrument's
    ASSERT_TRUE (step()); // output 1: Desk Out, where nobody answers
    ASSERT_EQ (manager.outputIndex, 0);

    // an answer arrives that belongs to no request on Desk Out
    sim->send (SimulatedVx7::identityReply);
    settle();
    ASSERT_EQ (state.targetFound.load(), 1);

    ASSERT_TRUE (step()); // asks Desk Out once more: no answer
    EXPECT_EQ (state.targetFound.load(), 0);
    EXPECT_EQ (runToEnd(), 3); // so the scan goes on to output 2, confirms it, and reports
    EXPECT_EQ (reported(), 1);
    EXPECT_EQ (manager.outputIndex, 1);
    EXPECT_EQ (state.portNames[1], SimulatedVx7::defaultName);
}

TEST_F (PortScanTest, AClickWhileSearchingEndsTheScanAndPutsThePortsBack)
{
    ports.addPort (true, "Desk In", "desk-in");
    ports.addPort (false, "Desk Out", "desk-out");
    ports.addPort (false, "Rack Out", "rack-out");
    useManager();
    state.selectOutputPort (2);
    ASSERT_EQ (manager.outputIndex, 1);

    startScan();
    ASSERT_TRUE (step());
    ASSERT_EQ (manager.outputIndex, 0); // trying Desk Out
    scan->mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {5.0f, 5.0f}, {}, 1.0f, 0.0f,
                                       0.0f, 0.0f, 0.0f, scan.get(), scan.get(), juce::Time::getCurrentTime(),
                                       {5.0f, 5.0f}, juce::Time::getCurrentTime(), 1, false));
    EXPECT_FALSE (scan->isTimerRunning());
    EXPECT_EQ (reported(), 1);
    EXPECT_EQ (manager.outputIndex, 1);
    EXPECT_EQ (manager.outputOpen, 1);
    EXPECT_EQ (manager.inputOpen, 0);
    EXPECT_EQ (state.portNames[0], "NONE");
    EXPECT_EQ (state.portNames[1], "Rack Out");
}

TEST_F (PortScanTest, PaintsItsMessageOnlyAfterTheFirstStep)
{
    useManager();
    startScan();
    auto render = [this]
    {
        juce::Image image (juce::Image::ARGB, 600, 100, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        scan->paint (g);
        return image;
    };
    const auto before = render();
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 600; x += 7)
            ASSERT_EQ (before.getPixelAt (x, y).getAlpha(), 0);

    ASSERT_TRUE (step());
    const auto after = render();
    const auto fill = after.getPixelAt (300, 80);
    EXPECT_EQ (fill.getAlpha(), 0xee);
    EXPECT_NEAR (fill.getRed(), 0x15, 2);
    EXPECT_NEAR (fill.getGreen(), 0x22, 2);
    EXPECT_NEAR (fill.getBlue(), 0x2a, 2);
    EXPECT_GT (after.getPixelAt (300, 1).getBrightness(), 0.8f); // the white outline
    int white = 0;
    for (int y = 15; y < 32; ++y)
        for (int x = 10; x < 160; ++x)
            white += after.getPixelAt (x, y).getBrightness() > 0.9f ? 1 : 0;
    EXPECT_GT (white, 50); // "NOT CONNECTED!"
}

TEST (PortScanLink, HostSettingLinkUsesItsNamedAddress)
{
    MIDI_scan scan (nullptr);
    ASSERT_NE (scan.hostSettingLink, nullptr);
    EXPECT_EQ (scan.hostSettingLink->getButtonText(), "Host setting");
    EXPECT_EQ (scan.hostSettingLink->getURL().toString (false), juce::String (MIDI_scan::hostSettingPageAddress));
    EXPECT_EQ (scan.hostSettingLink->getBounds(), juce::Rectangle<int> (350, 10, 150, 24));
    EXPECT_EQ (scan.hostSettingLink->findColour (juce::HyperlinkButton::textColourId).getARGB(), 0xcc8ed3ffu);
    EXPECT_EQ (scan.getParentComponent(), nullptr);
    EXPECT_EQ (scan.stepInterval, 200);
    EXPECT_EQ (scan.panelBounds, juce::Rectangle<int> (214, 79, 600, 100));
}
