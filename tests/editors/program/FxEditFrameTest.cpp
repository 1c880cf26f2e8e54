/*
 * Tests FxEditClass as a hidden child of a 1024x768 main component, in front of which another page
 * is shown. The tests cover the empty state the frame starts in and what open records. They also
 * check where the frame places itself, the event EXIT emits, and where EXIT sits at several sizes.
 * screenCode starts at 115 so the tests can see it saved as the screen to return to.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/FxEditClass.h"
#include "widgets/LCD_Comp.h"

using namespace programtest;

class FxEditFrameTest : public AppDataTest
{
protected:
    FxEditFrameTest()
    {
        main.setSize (1024, 768);
        // Added hidden and before otherPage, so open must both show the frame and bring it to the
        // front.
        main.addChildComponent (frame);
        main.addAndMakeVisible (otherPage);
        otherPage.setBounds (0, 64, 1024, 684);
        state.screenCode = 115;
    }

    void clickExit()
    {
        auto& exit = frame.exitButton();
        press (exit, 5.0f, 5.0f);
        release (exit, 5.0f, 5.0f);
    }

    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
    juce::Component main, otherPage;
    // Declared after state, so the pointer refers to a bound reference.
    FxEditClass frame{&state};
};

TEST_F (FxEditFrameTest, BuiltWithAnEmptyDisplayAndExit)
{
    EXPECT_EQ (frame.display().getBounds(), juce::Rectangle<int> (0, 0, 216, 48));
    EXPECT_TRUE (frame.display().isVisible());
    EXPECT_EQ (frame.display().name, "");
    EXPECT_EQ (frame.display().shownNumber(), "");
    EXPECT_TRUE (frame.exitButton().isVisible());
    EXPECT_EQ (frame.exitButton().text, "EXIT");
    EXPECT_FALSE (frame.isOpen);
}

TEST_F (FxEditFrameTest, OpenedTwiceKeepsTheLastRequestAndTheScreenToReturnTo)
{
    frame.open (2, 3, 17, main.getWidth(), main.getHeight());
    EXPECT_TRUE (frame.isOpen);
    EXPECT_TRUE (frame.isVisible());
    EXPECT_EQ (frame.getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    EXPECT_EQ (main.getIndexOfChildComponent (&frame), main.getNumChildComponents() - 1) << "in front";
    EXPECT_EQ (state.screenCode, 1171);
    EXPECT_EQ (state.previousScreenCode, 115);

    frame.open (5, 6, 40, main.getWidth(), main.getHeight());
    // A second open does not add the frame again; it only replaces channel, slot and chain number.
    EXPECT_EQ (main.getNumChildComponents(), 2);
    EXPECT_EQ (std::make_tuple (frame.channel, frame.slot, frame.chainNumber), std::make_tuple (5, 6, 40));
    EXPECT_EQ (state.screenCode, 1171);
    EXPECT_EQ (state.previousScreenCode, 115) << "EXIT still leads back to the screen before the frame";

    // one EXIT, one word
    clickExit();
    ASSERT_EQ (frame.events.size(), 1);
    // Each click adds one packed word, and the words accumulate.
    EXPECT_EQ (frame.events[0], ControlEvent::pack (13, 0, 0, 0, 0));
    clickExit();
    EXPECT_EQ (frame.events.size(), 2);

    frame.close();
    EXPECT_FALSE (frame.isOpen);
    EXPECT_FALSE (frame.isVisible());
    // Closing parks the frame off screen at a 50x50 size.
    EXPECT_EQ (frame.getBounds(), juce::Rectangle<int> (-3200, -3000, 50, 50));
}

TEST_F (FxEditFrameTest, ExitStaysInsideTheFrameAtEverySize)
{
    struct Case
    {
        int width, height;
        juce::Rectangle<int> exit;
    };
    // EXIT is 60x36 at width - 70, height - 113: 1024 - 70 = 954 and 768 - 113 = 655. With the
    // frame at y 64, its bottom is at 755, inside 768.
    for (auto c : {Case{1024, 768, {954, 655, 60, 36}}, Case{1280, 1024, {1210, 911, 60, 36}},
                   Case{800, 600, {730, 487, 60, 36}}})
    {
        main.setSize (c.width, c.height);
        frame.open (0, 0, 1, c.width, c.height);
        EXPECT_EQ (frame.exitButton().getBounds(), c.exit) << c.width;
        EXPECT_TRUE (frame.getLocalBounds().contains (frame.exitButton().getBounds())) << c.width;
        EXPECT_TRUE (main.getLocalBounds().contains (frame.exitButton().getBounds() + frame.getPosition()));
    }
}

TEST_F (FxEditFrameTest, OtherButtonsAreIgnored)
{
    QelBut stranger ("EXIT", 0, 7, false, 20, 12.0f);
    // A button that is not the frame's own produces nothing, even one labelled EXIT.
    frame.buttonClicked (&stranger, 0);
    EXPECT_TRUE (frame.events.isEmpty());
}
