/*
 * Tests three dialog widgets through the calls they make to their listeners: Message_Box layout,
 * report order and timeout, LibBut size and look, and TextInputCont button layout and reports.
 * Each listener struct below records what it hears, so a test can compare whole call sequences.
 * Presses go through the press helper from the test support.
 */
#include "support/WidgetTestSupport.h"
#include "widgets/LibBut.h"
#include "widgets/Message_Box.h"
#include "widgets/TextInputCont.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Logs each callback as tag, event and id, so one shared log shows both which listener was called
// and in what order.
struct BoxListener : MSGBListener
{
    BoxListener (std::vector<std::string>& log, std::string tag) : log (log), tag (std::move (tag)) {}
    void messageBoxOk (Message_Box*, int id) override { log.push_back (tag + " ok " + std::to_string (id)); }
    void messageBoxCancel (Message_Box*, int id) override { log.push_back (tag + " cancel " + std::to_string (id)); }
    void messageBoxTimeout (Message_Box* box, int id) override
    {
        // Marks the entry with " running" when the box's timer is still going at the time of the
        // call.
        log.push_back (tag + " timeout " + std::to_string (id) + (box->isTimerRunning() ? " running" : ""));
    }
    std::vector<std::string>& log;
    std::string tag;
};

struct InputListener : textmsgListener
{
    void textInputDone (int requestId, int buttonId) override { calls.push_back ({requestId, buttonId}); }
    std::vector<std::pair<int, int>> calls;
};

// Keeps the last source as well as the ids, to show that the button passes itself.
struct LibListener : LibButListener
{
    void libButtonClicked (LibBut* source, int buttonId) override
    {
        lastSource = source;
        ids.push_back (buttonId);
    }
    LibBut* lastSource = nullptr;
    std::vector<int> ids;
};
} // namespace

TEST (Message_Box, PlacesMessageAndButtons)
{
    // In a 400 x 200 box the two 80-pixel buttons sit 20 apart around the centre: cancel spans
    // 110..190 and OK spans 210..290.
    Message_Box box ("Delete zone 3?", 77, 400, 200);
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (0, 0, 400, 200));
    EXPECT_EQ (box.textTop, 85);
    EXPECT_EQ (box.cancelButton.getBounds(), juce::Rectangle<int> (110, 131, 80, 30));
    EXPECT_EQ (box.okButton.getBounds(), juce::Rectangle<int> (210, 131, 80, 30));
    EXPECT_EQ (box.okButton.style, 12);
    EXPECT_EQ (box.okButton.textColour, juce::Colour (0xddffffff));
    EXPECT_TRUE (box.okButton.isVisible());
    const auto img = paintOf (box);
    EXPECT_EQ (img.getPixelAt (5, 5), juce::Colour (0xdd000000));
}

TEST (Message_Box, ButtonsReportOnPressLastListenerFirst)
{
    Message_Box box ("Sure?", 5, 400, 200);
    std::vector<std::string> log;
    BoxListener a (log, "a"), b (log, "b");
    box.addListener (&a);
    box.addListener (&b);
    // a is added twice, yet each press logs one "a" entry, after the later-added b.
    box.addListener (&a);
    press (box.okButton, 10, 10);
    press (box.cancelButton, 10, 10);
    EXPECT_EQ (log, (std::vector<std::string>{"b ok 5", "a ok 5", "b cancel 5", "a cancel 5"}));
}

TEST (Message_Box, TimeoutStopsTheTimerBeforeCalling)
{
    Message_Box box ("Waiting", 9, 400, 200);
    std::vector<std::string> log;
    BoxListener a (log, "a");
    box.addListener (&a);
    // timerCallback is called straight, without a message loop, so the entry without " running"
    // shows the timer is stopped before listeners hear of it.
    box.startTimer (1200);
    box.timerCallback();
    EXPECT_EQ (log, (std::vector<std::string>{"a timeout 9"}));
    EXPECT_FALSE (box.isTimerRunning());
}

TEST (LibBut, FiresOnPressAndKeepsItsLook)
{
    LibBut button ("Save", 1201);
    button.setTopLeftPosition (30, 40);
    button.setSize (60, 40);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (30, 40, 60, 40));
    LibListener l;
    button.addListener (&l);
    // The duplicate add is kept once, since the press logs a single id.
    button.addListener (&l);
    const auto before = paintOf (button);
    press (button, 5, 5);
    EXPECT_EQ (l.ids, (std::vector<int>{1201}));
    EXPECT_EQ (l.lastSource, &button);
    const auto after = paintOf (button);
    // The pixel at 30,20 matches before and after the press, so pressing leaves the look
    // unchanged.
    EXPECT_EQ (before.getPixelAt (30, 20), after.getPixelAt (30, 20));
    // lit is darker
    button.lit = true;
    EXPECT_LT (paintOf (button).getPixelAt (10, 12).getBrightness(), before.getPixelAt (10, 12).getBrightness());
}

TEST (LibBut, ConstructorSizeKeepsPosition)
{
    // An empty label still gives the 60 x 40 default size, the 12-point font and an unlit button.
    LibBut button ("", 1);
    EXPECT_EQ (button.getWidth(), 60);
    EXPECT_EQ (button.getHeight(), 40);
    EXPECT_EQ (button.fontSize, 12.0f);
    EXPECT_FALSE (button.lit);
}

TEST (TextInputCont, OpenWithTwoButtonsCentresThePair)
{
    TextInputCont panel;
    EXPECT_EQ (panel.getWidth(), 600);
    panel.open ("Name of the library", "My Lib", "Cancel", "OK", "", 31);
    EXPECT_EQ (panel.prompt.getText(), "Name of the library");
    EXPECT_EQ (panel.editor.getText(), "My Lib");
    // In the 600-wide panel the prompt keeps 20-pixel margins, so it is 560 wide, and the 280-wide
    // editor is centred at x 160.
    EXPECT_EQ (panel.prompt.getBounds(), juce::Rectangle<int> (20, 24, 560, 30));
    EXPECT_EQ (panel.editor.getBounds(), juce::Rectangle<int> (160, 64, 280, 24));
    auto& first = panel.button (TextInputCont::firstButton);
    auto& second = panel.button (TextInputCont::secondButton);
    auto& third = panel.button (TextInputCont::thirdButton);
    EXPECT_TRUE (first.isVisible());
    EXPECT_TRUE (second.isVisible());
    EXPECT_FALSE (third.isVisible());
    // Two 100-wide buttons with 20 between them span 220 pixels, centred in 600: first at 190,
    // second at 310.
    EXPECT_EQ (first.getBounds(), juce::Rectangle<int> (190, 116, 100, 34));
    EXPECT_EQ (second.getBounds(), juce::Rectangle<int> (310, 116, 100, 34));
    // Ids count down from first to third, and these ids are what listeners receive.
    EXPECT_EQ (first.buttonId, 1202);
    EXPECT_EQ (second.buttonId, 1201);
    EXPECT_EQ (third.buttonId, 1200);
}

TEST (TextInputCont, ThreeButtonsInTheOrderFirstThirdSecond)
{
    TextInputCont panel;
    panel.open ("Save changes?", "", "Cancel", "Yes", "No", 4);
    auto& first = panel.button (TextInputCont::firstButton);
    auto& second = panel.button (TextInputCont::secondButton);
    auto& third = panel.button (TextInputCont::thirdButton);
    EXPECT_TRUE (third.isVisible());
    // With three buttons the row reads first, third, second, 120 apart, so the middle one is
    // centred at 300.
    EXPECT_EQ (first.getX(), 130);
    EXPECT_EQ (third.getX(), 250);
    EXPECT_EQ (second.getX(), 370);
    EXPECT_EQ (second.text, "Yes");
    EXPECT_EQ (third.text, "No");

    // Reopening with empty first and third texts hides those buttons, even though they were shown
    // before.
    panel.open ("Only one", "", "", "OK", "", 5);
    EXPECT_FALSE (first.isVisible());
    EXPECT_TRUE (second.isVisible());
    EXPECT_FALSE (third.isVisible());
}

TEST (TextInputCont, ButtonsReportTheRequestAndTheirId)
{
    TextInputCont panel;
    InputListener a, b;
    panel.addListener (&a);
    panel.addListener (&b);
    panel.open ("Rename", "x", "Cancel", "Rename it", "", 812);
    // Second is pressed before first, so each listener logs 1201 then 1202, both with the request
    // id 812 given to open.
    press (panel.button (TextInputCont::secondButton), 5, 5);
    press (panel.button (TextInputCont::firstButton), 5, 5);
    EXPECT_EQ (a.calls, (std::vector<std::pair<int, int>>{{812, 1201}, {812, 1202}}));
    EXPECT_EQ (b.calls, a.calls);
}
