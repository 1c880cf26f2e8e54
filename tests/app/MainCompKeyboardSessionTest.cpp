// The keyboard panel, the footer's computer-keyboard player and the keyboard channel in the
// running application: the footer dragged up in one go raises a visible panel; notes held on
// the player are released when another window takes the keyboard focus; the keyboard channel
// chosen on the panel's menu or by the mixer shows on the panel's label and, on screen, as the
// mixer header's lit caption.
#include "EndToEndArrangementSteps.h"
#include "app/AppFoot.h"
#include "performance/KeyBrd.h"
#include "performance/KeyPlayClass.h"
#include "performance/Mixer_Channel.h"
#include "support/Snapshot.h"
#include "support/X11Probe.h"
#include "widgets/QelCont.h"
#include "widgets/QelLabel.h"

namespace
{
constexpr int keysTabIndex = 3, mixerTabIndex = 4;
/** The fill of the keyboard channel's caption in the mixer header. */
constexpr juce::uint32 keyboardSessionLitCaption = 0xff50575f;

struct MainCompKeyboardSessionTest : EndToEndArrangementSteps
{
    juce::DocumentWindow& window() const { return session->getWindow(); }

    /** A left click at a point of a component, given to the window's peer as the window system
        delivers it: the component under the point takes it, and the keyboard focus when it
        wants it. */
    void clickThroughPeer (juce::Component& c, juce::Point<int> p)
    {
        auto* peer = window().getPeer();
        ASSERT_NE (peer, nullptr);
        const auto at = window().getLocalPoint (&c, p).toFloat();
        const auto t = juce::Time::currentTimeMillis();
        const auto source = juce::MouseInputSource::InputSourceType::mouse;
        peer->handleMouseEvent (source, at, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, t);
        peer->handleMouseEvent (source, at, juce::ModifierKeys(), juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation, t + 40);
        pumpFor (20);
    }

    /** The main window brought to the front, active and holding the keyboard focus (the
        window system's focus events handled), then a click on the footer's computer-keyboard
        player. */
    void clickPlayerInActiveWindow()
    {
        window().toFront (true);
        ASSERT_TRUE (
            pumpUntil ([this] { return window().getPeer()->isFocused() && window().isActiveWindow(); }, 10000));
        handleQueuedWindowEvents();
        pumpFor (300);
        clickThroughPeer (screen().getFooter()->keyPlayer(), {100, 10});
    }

    /** A key pressed with Shift, given to the window's peer: it goes to the focused component.
        Its release is not sent (the key stays down). */
    void pressWithShift (int keyCode)
    {
        window().getPeer()->handleKeyPress (juce::KeyPress (keyCode, juce::ModifierKeys::shiftModifier, 0));
        settle();
    }

    /** The channels (1-16) whose caption the mixer header shows lit on screen now; the
        window's grab is saved under the name. */
    std::vector<int> litCaptionsOnScreen (const juce::String& name)
    {
        X11Probe probe;
        EXPECT_TRUE (probe.isOpen());
        pumpFor (100); // the window paints what was repainted
        const auto shot = probe.grab ((unsigned long)(juce::pointer_sized_int)window().getWindowHandle());
        saveTestImage (shot, name);
        auto& header = screen().getMixer()->getHeader();
        std::vector<int> lit;
        for (int n = 1; n <= 16; ++n)
        {
            const auto p = window().getLocalPoint (&header, juce::Point<int> (61 * (n - 1) + 3, 9));
            if (shot.isValid() && shot.getPixelAt (p.x, p.y).getARGB() == keyboardSessionLitCaption)
                lit.push_back (n);
        }
        return lit;
    }

    /** A note on at velocity 100, or a note off, as the player sends it. */
    static Bytes noteMessage (bool on, int channel, int note)
    {
        return {(std::uint8_t) ((on ? 0x90 : 0x80) + channel - 1), (std::uint8_t)note, (std::uint8_t) (on ? 100 : 0)};
    }

    void clickTab (int index)
    {
        click (*screen().getTopBar()->tab (index));
        settle();
    }
};

} // namespace

TEST_F (MainCompKeyboardSessionTest, AFooterDragTakenInOneMessageRaisesAVisiblePanelThatKeysLowers)
{
    startOnline();
    auto& panel = *screen().getKeyboardPanel();
    auto& footer = *screen().getFooter();
    ASSERT_FALSE (panel.isVisible());

    // Press, drags and release on the footer before the message loop runs: the main screen
    // gets one change message, with the release.
    const juce::Point<int> start (100, 10);
    auto* target = screen().getComponentAt (screen().getLocalPoint (&footer, start));
    ASSERT_EQ (target, &footer);
    press (footer, 100.0f, 10.0f);
    for (float y : {-50.0f, -120.0f, -200.0f})
        drag (footer, 100.0f, y, {100.0f, 10.0f});
    release (footer, 100.0f, -200.0f);
    settle();

    EXPECT_EQ (state().keyboardShown, 1);
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, screen().getHeight() - 460, screen().getWidth(), 460));
    EXPECT_EQ (panel.channelLabel->text, "Channel  1");

    clickTab (keysTabIndex);
    EXPECT_EQ (state().keyboardShown, 0);
    EXPECT_FALSE (panel.isVisible());
}

TEST_F (MainCompKeyboardSessionTest, NotesHeldOnTheKeyboardPlayerAreReleasedWhenAnotherWindowTakesTheFocus)
{
    startOnline();
    auto& player = screen().getFooter()->keyPlayer();
    clickPlayerInActiveWindow();
    ASSERT_TRUE (player.hasKeyboardFocus (false)) << "a click on the player gives it the focus";

    sim.clearReceived();
    pressWithShift ('Z');
    pressWithShift ('C');
    EXPECT_EQ (sim.received(), (std::vector<Bytes>{noteMessage (true, 1, 36), noteMessage (true, 1, 40)}));

    // The user switches to another window with both keys down; their releases go there.
    sim.clearReceived();
    {
        juce::DocumentWindow other ("other", juce::Colours::grey, 0);
        other.setBounds (50, 50, 300, 200);
        other.setVisible (true);
        other.toFront (true);
        ASSERT_TRUE (pumpUntil ([&] { return ! player.hasKeyboardFocus (false); }, 10000));
        settle();
        EXPECT_EQ (sim.received(), (std::vector<Bytes>{noteMessage (false, 1, 36), noteMessage (false, 1, 40)}));
        for (auto held : player.heldNotes)
            ASSERT_EQ (held, 0);
    }
}

TEST_F (MainCompKeyboardSessionTest, TheKeyboardChannelChosenOnThePanelOrByTheMixerShowsOnTheLabelAndTheHeader)
{
    startOnline();
    auto& panel = *screen().getKeyboardPanel();
    clickTab (mixerTabIndex);
    ASSERT_TRUE (screen().isMixerShown());
    clickTab (keysTabIndex);
    ASSERT_TRUE (panel.isVisible());
    EXPECT_EQ (litCaptionsOnScreen ("keyboard_channel_1"), std::vector<int>{1});

    // Channel 5 chosen on the panel's channel menu.
    sim.clearReceived();
    EndToEndPopupMenu::choose (window(), 4, [&] { click (*panel.channelLabel); });
    settle();
    EXPECT_EQ (state().keyboardChannel, 5);
    EXPECT_EQ (sim.received(), std::vector<Bytes>{channelSelect (4)});
    EXPECT_EQ (panel.channelLabel->text, "Channel  5");
    EXPECT_EQ (litCaptionsOnScreen ("keyboard_channel_5_from_the_panel"), std::vector<int>{5});

    // The mixer: the wheel over channel 9's Insert box sets its FX chain and makes channel 9
    // the keyboard channel.
    auto& insertBox = *screen().getMixer()->strip (8).controls[0];
    auto* target = window().getComponentAt (window().getLocalPoint (&insertBox, juce::Point<int> (20, 10)));
    ASSERT_EQ (target, &insertBox);
    wheel (*target, 0.5f);
    settle();
    EXPECT_EQ (state().keyboardChannel, 9);
    EXPECT_EQ (panel.channelLabel->text, "Channel  9");
    EXPECT_EQ (litCaptionsOnScreen ("keyboard_channel_9_from_the_mixer"), std::vector<int>{9});
}
