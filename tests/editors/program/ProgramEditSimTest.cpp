/*
 * These tests drive a ProgramEdit whose state's device port is opened to a simulated instrument.
 * The sim holds channel 3's common block (part 0) and virtual block (part 4) and answers the
 * requests the editor sends. Each test acts on the editor, calls settle so every answer has
 * arrived and been handled, and then checks both what the sim received and what the editor shows.
 * Requests are compared against programEditSimRequest, in which only the channel and part bytes
 * vary.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/ButtonLayerClass.h"
#include "editors/program/LayerSumCont.h"
#include "editors/program/Pad_Cntrol.h"
#include "editors/program/Pad_Edit.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "editors/program/ProgramEdit.h"
#include "model/ObjProgramEditClass.h"
#include "support/MessagePump.h"
#include "widgets/TavCont.h"

using namespace programtest;

namespace
{
Bytes programEditSimRequest (int channel, int part)
{
    // This is the request expected for one part of a channel's program, with the channel and the
    // part each taking one byte.
    return {0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x00, 0x00, (std::uint8_t)channel, (std::uint8_t)part,
            0x00, 0x00, 0xf7};
}

/** Bytes of a length, each the low 7 bits of its position plus a seed. */
Bytes programEditSimBytes (size_t length, int seed)
{
    Bytes b (length);
    for (size_t i = 0; i < length; ++i)
        b[i] = (std::uint8_t) ((i + (size_t)seed) & 0x7f);
    return b;
}
} // namespace

/** The editor on the state object whose input and output lead to the simulated VX7. */
class ProgramEditSimTest : public SenderTest
{
protected:
    ProgramEditSimTest()
    {
        manager.refreshDeviceList (true);
        // Opening device 0 needs the list refreshed first.
        manager.openDevice (true, 0, &state);
        // This loads a program with two layers, so rows 0 and 1 of the summaries are used.
        loadChannelProgram (state, channel, programWith ({{30, 3}}, 2));
        sim.setProgramPart (channel, 0, programEditSimBytes (150, 0)); // the common block
        // The editor asks for parts 0 and 4 when it opens, and the sim answers with these bytes.
        sim.setProgramPart (channel, 4, virtualBlock);
    }

    /** Waits until the instrument has answered everything and the answers have been handled. */
    void settle()
    {
        // The sim must be idle (every answer sent), then the ports must be delivered, and then the
        // pump lets message-thread handlers run. An ASSERT here returns from settle only, not from
        // the test.
        ASSERT_TRUE (sim.waitUntilIdle());
        ASSERT_TRUE (ports.waitUntilDelivered());
        pumpFor (50);
    }

    juce::MemoryBlock held (juce::MemoryBlock ObjProgramEditClass::*part)
    {
        auto& program = *state.objectStore.channelPrograms[channel];
        // The part is copied out under the program's store lock, and the lock is released on
        // return.
        const juce::ScopedLock lock (program.getStoreLock());
        return program.*part;
    }

    static constexpr int channel = 3;
    // Member order sets this before the constructor body passes it to the sim.
    const Bytes virtualBlock = programEditSimBytes (40, 9);
    ProgramEdit editor{&processor};
};

TEST_F (ProgramEditSimTest, OpeningBringsTheProgramsPartsInAndShowsThem)
{
    ASSERT_TRUE (editor.openForChannel (channel, {0, 64, 1024, 704}));
    settle();
    EXPECT_EQ (sim.received(),
               (std::vector<Bytes>{programEditSimRequest (channel, 0), programEditSimRequest (channel, 4)}));
    EXPECT_EQ (held (&ObjProgramEditClass::part4Data), juce::MemoryBlock (virtualBlock.data(), virtualBlock.size()));
    // Two layers show rows 0 and 1 only.
    EXPECT_TRUE (editor.layerSummaries->row (1).isVisible());
    EXPECT_FALSE (editor.layerSummaries->row (2).isVisible());

    // The instrument sends a new layer 2 (as after a layer copy): the editor shows it and asks
    // for the common block again.
    sim.clearReceived();
    auto layer = layerWith ({{208, -20}});
    setName (layer, "Warm Strings");
    const Bytes layerBytes (static_cast<const std::uint8_t*> (layer.getData()),
                            static_cast<const std::uint8_t*> (layer.getData()) + layer.getSize());
    sim.send (SimulatedVx7::programPartReply (channel, 1, 1, layerBytes));
    settle();
    EXPECT_EQ (editor.layerSummaries->row (1).layerName, "Warm Strings");
    EXPECT_EQ (editor.layerSummaries->row (1).cell (ButtonLayerClass::level).value, -20);
    // A new layer reloads the editor, which asks for part 0 and nothing else.
    EXPECT_EQ (sim.received(), (std::vector<Bytes>{programEditSimRequest (channel, 0)}));

    // PADS: the pad settings come in and the page shows them.
    Bytes pads (300, 0);
    pads[19] = 2;
    pads[27] = 4;
    pads[(size_t)ObjProgramEditClass::padKeyByte (6, 3)] = 64;
    pads[(size_t)ObjProgramEditClass::padVelocityByte (6, 3)] = 99;
    pads[287] = 0xff; // velocity mode -1: velocities per key
    sim.setProgramPart (channel, 11, pads);
    sim.clearReceived();
    // Clicking PADS asks for part 11, and its answer fills the page.
    editor.buttonClicked (&editor.button (ProgramEdit::padsButton), 972);
    settle();
    EXPECT_EQ (sim.received(), (std::vector<Bytes>{programEditSimRequest (channel, 11)}));
    ASSERT_NE (editor.padsPage, nullptr);
    EXPECT_EQ (editor.padsPage->cell (Pad_Edit::padsControl).value, 2);
    EXPECT_EQ (editor.padsPage->cell (Pad_Edit::padsChannel).value, 4);
    EXPECT_EQ (editor.padsPage->panel (6).cell (3).value, 64);
    EXPECT_EQ (editor.padsPage->panel (6).cell (8 + 3).value, 99);
    EXPECT_TRUE (editor.padsPage->panel (6).cell (8 + 3).isVisible());
    // Every message the sim received matched something it expected.
    EXPECT_TRUE (sim.unexpected().empty());
}

TEST_F (ProgramEditSimTest, AnEditReachesTheInstrumentAsItsStream)
{
    ASSERT_TRUE (editor.openForChannel (channel, {0, 64, 1024, 704}));
    settle();
    sim.clearReceived();
    editor.commonPage->cell (ProgComm_CommonCont::pitchBendUp).setValueByUser (12);
    // The part-11 answer has to be in place before the pads click is settled.
    sim.setProgramPart (channel, 11, Bytes (300, 0));
    editor.buttonClicked (&editor.button (ProgramEdit::padsButton), 972);
    settle();
    editor.padsPage->cell (Pad_Edit::padsControl).setValueByUser (1);
    settle();

    auto expected = wireStream (channel, {1, 0, 1, 0, 3}, 12);
    expected.push_back (programEditSimRequest (channel, 11));
    for (auto& m : wireStream (channel, {1, 0, 7, 0, 32}, 1))
        expected.push_back (m);
    // The order is the common edit, then the pads request from the click, then the pads control
    // edit.
    EXPECT_EQ (sim.received(), expected);
    EXPECT_TRUE (sim.unexpected().empty());
}
