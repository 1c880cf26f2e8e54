// The processor's editor: its size, the corner's limits, the size kept in the processor,
// and a link to the instrument that outlives the editor.
#include "app/QuessaAudioProcessorEditor.h"

#include "app/AboutPanel.h"
#include "app/MainComp.h"
#include "link/MidiPortManager.h"
#include "link/PortsFile.h"
#include "link/QuessaAudioProcessor.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/WidgetTestSupport.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest.h>

namespace
{
// Fixture that registers the editor with the processor before each test and holds the loopback
// MIDI ports and the processor each test builds; the sandboxed app data comes from AppDataTest.
struct QuessaAudioProcessorEditorTest : AppDataTest
{
    void SetUp() override { QuessaAudioProcessorEditor::registerWithProcessor(); }

    // Takes ownership of whatever createEditor returns; if it is not a QuessaAudioProcessorEditor,
    // a failure is recorded and null is returned.
    std::unique_ptr<QuessaAudioProcessorEditor> openEditor()
    {
        auto* editor = processor->createEditor();
        auto* typed = dynamic_cast<QuessaAudioProcessorEditor*> (editor);
        EXPECT_NE (typed, nullptr);
        return std::unique_ptr<QuessaAudioProcessorEditor> (typed);
    }

    /** Drags the editor's corner by (dx, dy) as the mouse does. */
    static void dragCorner (QuessaAudioProcessorEditor& editor, float dx, float dy)
    {
        auto& corner = *editor.resizeCorner;
        // Presses at (8, 8), inside the 16 by 16 corner, then drags and releases relative to that
        // same start point.
        press (corner, 8.0f, 8.0f);
        drag (corner, 8.0f + dx, 8.0f + dy, {8.0f, 8.0f});
        release (corner, 8.0f + dx, 8.0f + dy);
    }

    LoopbackMidiPorts ports;
    std::unique_ptr<QuessaAudioProcessor> processor;
};
} // namespace

TEST_F (QuessaAudioProcessorEditorTest, OpensAtItsDefaultSizeWithTheCornerOnTop)
{
    processor = std::make_unique<QuessaAudioProcessor>();
    processor->state.startupCoverShown = true;
    auto editor = openEditor();
    ASSERT_NE (editor, nullptr);
    // The corner's bounds follow from this size: 1028 - 16 = 1012 and 730 - 16 = 714.
    EXPECT_EQ (editor->getBounds().getWidth(), 1028);
    EXPECT_EQ (editor->getHeight(), 730);
    ASSERT_NE (editor->mainComp, nullptr);
    EXPECT_EQ (editor->mainComp->getBounds(), juce::Rectangle<int> (0, 0, 1028, 730));
    EXPECT_EQ (editor->resizeCorner->getBounds(), juce::Rectangle<int> (1012, 714, 16, 16));
    // Index 1 puts the corner after the main screen among the children, so it is drawn over it.
    EXPECT_EQ (editor->getIndexOfChildComponent (editor->resizeCorner), 1) << "the corner lies over the screen";
    EXPECT_EQ (editor->getAudioProcessor(), processor.get());
    // Setting startupCoverShown before opening is what keeps the About panel from appearing.
    EXPECT_EQ (editor->mainComp->getAboutPanel(), nullptr) << "the cover was shown earlier in this process";
}

TEST_F (QuessaAudioProcessorEditorTest, TheCornerKeepsTheSizeWithinItsLimitsAndTheNextEditorOpensAtIt)
{
    processor = std::make_unique<QuessaAudioProcessor>();
    processor->state.startupCoverShown = true;
    {
        auto editor = openEditor();
        struct Case
        {
            float dx, dy;
            int width, height;
        };
        // Each case starts from the previous case's size. From 1028 by 730, -900 on both axes
        // clamps to the minimum 452 by 150. +2000 clamps to the maximum 1233 by 1092. From there,
        // -333 and -130 give 900 by 962.
        for (auto c :
             {Case{-900.0f, -900.0f, 452, 150}, Case{2000.0f, 2000.0f, 1233, 1092}, Case{-333.0f, -130.0f, 900, 962}})
        {
            dragCorner (*editor, c.dx, c.dy);
            EXPECT_EQ (editor->getWidth(), c.width) << c.dx;
            EXPECT_EQ (editor->getHeight(), c.height) << c.dy;
            EXPECT_EQ (editor->mainComp->getBounds(), juce::Rectangle<int> (0, 0, c.width, c.height));
            EXPECT_EQ (editor->resizeCorner->getBounds(), juce::Rectangle<int> (c.width - 16, c.height - 16, 16, 16));
            // The processor keeps each new size, which lets a later editor open at it.
            EXPECT_EQ (processor->editorWidth, c.width);
            EXPECT_EQ (processor->editorHeight, c.height);
        }
    }
    // The first editor has been destroyed at the end of the block, so this size can only come from
    // the processor's stored 900 by 962.
    auto next = openEditor();
    EXPECT_EQ (next->getWidth(), 900);
    EXPECT_EQ (next->getHeight(), 962);
}

TEST_F (QuessaAudioProcessorEditorTest, AnEditorClosedAndOpenedAgainStillReachesTheInstrument)
{
    SimulatedVx7 sim (ports);
    // Points the saved port selection at the simulated instrument before the processor is built.
    ASSERT_TRUE (PortsFile::save ({SimulatedVx7::defaultName, SimulatedVx7::defaultName, "NONE"}));
    processor = std::make_unique<QuessaAudioProcessor>();
    processor->state.startupCoverShown = true;
    const auto bankFile = sandbox.vx7Folder().getChildFile ("VX7_Program Data.dat");
    // Only whether the bank file's existence changes is checked, so any state it had before is
    // recorded here.
    const bool bankFileBefore = bankFile.existsAsFile();

    auto editor = openEditor();
    ASSERT_TRUE (sim.waitForReceived (1)) << "the first editor's screen asks for the identity";
    ASSERT_TRUE (pumpUntil ([&] { return editor->mainComp->getFooterStatus() == "TAVRELIN VX 7: ON-LINE"; }));
    // Destroys the first editor while the processor lives on.
    editor = nullptr;

    // The editor's screen went; the ports, the banks and the settings are the application's.
    ASSERT_NE (processor->state.portManager, nullptr);
    // Both values are expected to remain 1 after the editor goes.
    EXPECT_EQ (processor->state.portManager->outputOpen, 1);
    EXPECT_EQ (processor->state.portManager->inputOpen, 1);
    EXPECT_EQ (bankFile.existsAsFile(), bankFileBefore) << "closing an editor writes no bank";

    // Clears the log so the wait below counts only what the second editor's screen sends.
    sim.clearReceived();
    editor = openEditor();
    ASSERT_TRUE (sim.waitForReceived (1)) << "the second editor's screen still reaches the instrument";
    // The second editor must send exactly these request bytes first.
    EXPECT_EQ (sim.received().front(), (SimulatedVx7::Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    ASSERT_TRUE (pumpUntil ([&] { return editor->mainComp->getFooterStatus() == "TAVRELIN VX 7: ON-LINE"; }));
    // The simulated instrument saw no message it did not expect.
    EXPECT_TRUE (sim.unexpected().empty());
}

TEST_F (QuessaAudioProcessorEditorTest, TheEditorListensToTheProcessorWhileItLives)
{
    processor = std::make_unique<QuessaAudioProcessor>();
    processor->state.startupCoverShown = true;

    /** The editor, counting the processor's change messages it hears. */
    struct HearingEditor : QuessaAudioProcessorEditor
    {
        using QuessaAudioProcessorEditor::QuessaAudioProcessorEditor;
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            // Calls the base handler first, so the editor's own reaction still runs, then records
            // the source.
            QuessaAudioProcessorEditor::changeListenerCallback (source);
            heard.push_back (source);
        }
        std::vector<juce::ChangeBroadcaster*> heard;
    };

    // An editor closed leaves no listener behind: the next one alone hears the message.
    std::make_unique<HearingEditor> (*processor).reset();
    HearingEditor editor (*processor);
    // Being synchronous, the callback runs before the check without pumping messages.
    processor->sendSynchronousChangeMessage();
    EXPECT_EQ (editor.heard, std::vector<juce::ChangeBroadcaster*>{processor.get()});
}
