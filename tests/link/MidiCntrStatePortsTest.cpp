/*
 * Checks how MidiCntrState turns a port choice into opening or closing a port through a
 * MidiPortManager over loopback ports, and which name it keeps in portNames. Choices count from 1
 * into the manager's lists, and 0 means none; slot 0 of portNames holds the input's name and slot
 * 1 the output's. The fixture gives the state its manager in the constructor and takes it away in
 * the destructor body. That body runs before the manager is destroyed, because the manager is
 * declared after the state.
 */
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "support/AppDataSandbox.h"
#include "support/sim/LoopbackMidiPorts.h"

#include <gtest/gtest.h>

namespace
{
struct PortChoiceTest : AppDataTest
{
    PortChoiceTest()
    {
        ports.addPort (true, "Desk In", "desk-in");
        // A non-ASCII name, built from UTF-8, checks that the remembered name comes back
        // unchanged.
        ports.addPort (true, juce::String::fromUTF8 ("Käse In"), "kaese-in");
        ports.addPort (false, "Desk Out", "desk-out");
        state.portNames = {"NONE", "NONE", "NONE"};
        state.portManager = &manager;
    }
    ~PortChoiceTest() override { state.portManager = nullptr; }

    LoopbackMidiPorts ports;
    MidiCntrState state;
    MidiPortManager manager{ports};
};
} // namespace

TEST_F (PortChoiceTest, ChoosingByListIndexOpensThePortAndRemembersItsName)
{
    state.selectInputPort (2);
    EXPECT_EQ (manager.inputIndex, 1);
    EXPECT_EQ (manager.inputOpen, 1);
    EXPECT_EQ (state.portNames[0], juce::String::fromUTF8 ("Käse In"));
    EXPECT_EQ (ports.openInputCount(), 1);

    state.selectInputPort (1); // the other input: the first one closes
    EXPECT_EQ (manager.inputIndex, 0);
    EXPECT_EQ (ports.openInputCount(), 1);
    EXPECT_EQ (state.portNames[0], "Desk In");

    state.selectOutputPort (1);
    EXPECT_EQ (manager.outputIndex, 0);
    EXPECT_EQ (manager.outputOpen, 1);
    EXPECT_EQ (state.portNames[1], "Desk Out");
    EXPECT_EQ (state.portNames[2], "NONE");
}

TEST_F (PortChoiceTest, NoneClosesThePortAndRemembersNone)
{
    state.selectInputPort (1);
    state.selectOutputPort (1);
    state.selectInputPort (0);
    state.selectOutputPort (0);
    EXPECT_EQ (manager.inputOpen, 0);
    EXPECT_EQ (manager.outputOpen, 0);
    EXPECT_EQ (manager.inputIndex, -1); // no index left pointing at the closed port
    EXPECT_EQ (manager.outputIndex, -1);
    EXPECT_EQ (ports.openInputCount(), 0);
    EXPECT_EQ (ports.openOutputCount(), 0);
    EXPECT_EQ (state.portNames[0], "NONE");
    EXPECT_EQ (state.portNames[1], "NONE");
}

TEST_F (PortChoiceTest, AnIndexPastTheEndClosesThePortAndKeepsTheName)
{
    state.selectOutputPort (1);
    // Choice 2 would be list index 1, which is past the single output, so the open output is
    // closed.
    state.selectOutputPort (2);
    EXPECT_EQ (manager.outputOpen, 0);
    EXPECT_EQ (manager.outputIndex, -1);
    EXPECT_EQ (ports.openOutputCount(), 0);
    EXPECT_EQ (state.portNames[1], "Desk Out");
}

TEST_F (PortChoiceTest, ARefusedPortStaysClosed)
{
    // The loopback ports refuse desk-out, so the open fails, but the chosen name is still stored.
    ports.setRefused ("desk-out", true);
    state.selectOutputPort (1);
    EXPECT_EQ (manager.outputOpen, 0);
    EXPECT_EQ (manager.outputIndex, -1);
    EXPECT_EQ (state.portNames[1], "Desk Out");
}

TEST (PortChoiceWithoutManager, DoesNothing)
{
    MidiCntrState state;
    // With no manager, both choices leave portNames exactly as they were.
    state.releasePortManager();
    state.portNames = {"A", "B", "NONE"};
    state.selectInputPort (1);
    state.selectOutputPort (0);
    EXPECT_EQ (state.portNames, juce::StringArray ({"A", "B", "NONE"}));
}
