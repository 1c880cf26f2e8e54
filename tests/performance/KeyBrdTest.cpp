/*
 * Checks the on-screen keyboard panel: 36 keys laid out from a table, note labels, velocity taken
 * from the press position, touch mode, the octave control, channel selection and dragging the
 * panel by its handle. Tests call the components' mouse handlers directly with events built by
 * mouseAt, so no real mouse or window is involved. They read the MIDI that went out through
 * sent(). on and off build the note-on and note-off bytes the keys are expected to send, for a
 * 1-based channel.
 */
#include "performance/KeyBrd.h"

#include "performance/OctaveKeyClass.h"
#include "performance/PianoKey.h"
#include "performance/i_Image.h"
#include "support/SenderTestFixture.h"
#include "support/Snapshot.h"
#include "support/WidgetTestSupport.h"
#include "widgets/QelLabel.h"

namespace
{
using Bytes = LoopbackMidiPorts::Bytes;

// Builds a left-button event at (x, y) in c's coordinates, with c as both the event and the
// originating component, and the current time for both the event and the press.
juce::MouseEvent mouseAt (juce::Component& c, int x, int y)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> p ((float)x, (float)y);
    return juce::MouseEvent (source, p, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f,
                             0.0f, 0.0f, &c, &c, now, p, now, 1, false);
}

Bytes on (int channel, int note, int velocity)
{
    // The status byte is 0x90 plus channel − 1, so channel 1 gives 0x90 and channel 16 gives 0x9F.
    // Note-off uses 0x80 the same way, with velocity 0.
    return {(std::uint8_t) (0x90 + channel - 1), (std::uint8_t)note, (std::uint8_t)velocity};
}
Bytes off (int channel, int note)
{
    return {(std::uint8_t) (0x80 + channel - 1), (std::uint8_t)note, 0};
}

class KeyBrdTest : public SenderTest
{
protected:
    // At 1300 pixels wide, key 35, which starts at x 1330, lies past the panel's right edge.
    KeyBrdTest() { panel.setBounds (0, 0, 1300, KeyBrd::panelHeight); }

    /** Presses key i at y and releases it; returns what went out. */
    std::vector<Bytes> pressAndRelease (int index, int y)
    {
        // Down and up go to the same point, so the release lands on the key that was pressed.
        auto& key = *panel.keys[(size_t)index];
        key.mouseDown (mouseAt (key, 10, y));
        key.mouseUp (mouseAt (key, 10, y));
        return sent();
    }

    KeyBrd panel{&state};
};
} // namespace

TEST_F (KeyBrdTest, TheVelocityComesFromWhereTheKeyIsPressed)
{
    struct Case
    {
        bool black;
        int y;
        int velocity;
    };
    // Each case is {black key, y, velocity}. A white key gives 5 down to y 119, rises one per
    // pixel to 127 at y 241, then falls to 5 at y 370 and 0 beyond. A black key peaks at 127 at y
    // 127 and falls to 18 by y 236; near the top it gives 5.
    const Case cases[] = {{false, 0, 5},     {false, 114, 5},   {false, 115, 5}, {false, 119, 5}, {false, 120, 6},
                          {false, 241, 127}, {false, 242, 126}, {false, 370, 5}, {false, 371, 0}, {true, 127, 127},
                          {true, 128, 126},  {true, 236, 18},   {true, 2, 5}};
    for (const auto& c : cases)
        EXPECT_EQ (PianoKey::velocityAt (c.black, c.y), c.velocity) << c.black << " " << c.y;

    // key 0 is C (white), key 1 C sharp (black): octave 3 puts them at notes 36 and 37
    EXPECT_EQ (pressAndRelease (0, 114), (std::vector<Bytes>{on (1, 36, 5), off (1, 36)}));
    EXPECT_EQ (pressAndRelease (0, 241), (std::vector<Bytes>{on (1, 36, 127), off (1, 36)}));
    EXPECT_EQ (pressAndRelease (0, 242), (std::vector<Bytes>{on (1, 36, 126), off (1, 36)}));
    EXPECT_EQ (pressAndRelease (1, 128), (std::vector<Bytes>{on (1, 37, 126), off (1, 37)}));
    // Velocity 0 at y 371 sends neither a note-on nor a note-off, and no key is left held by the
    // mouse.
    EXPECT_TRUE (pressAndRelease (0, 371).empty());
    EXPECT_EQ (state.keyHeldByMouse, 0);
}

TEST_F (KeyBrdTest, KeysSitInTheirTableAndTheLastPlaysSeventyOneAtOctaveThree)
{
    EXPECT_EQ (panel.keys[0]->getBounds(), juce::Rectangle<int> (130, 61, 60, 390));
    // Key 13 is a black key: narrower, shorter, and kept always on top so it stays in front of its
    // white neighbours.
    EXPECT_EQ (panel.keys[13]->getBounds(), juce::Rectangle<int> (582, 61, 39, 237));
    EXPECT_EQ (panel.keys[35]->getBounds(), juce::Rectangle<int> (1330, 61, 60, 390));
    EXPECT_TRUE (panel.keys[13]->isAlwaysOnTop());
    EXPECT_EQ (panel.noteLabels[0]->text, "C-3");
    // Twenty-one labels run from C-3 to B-5 at octave 3; the label slots after them are empty.
    EXPECT_EQ (panel.noteLabels[20]->text, "B-5");
    EXPECT_TRUE (panel.noteLabels[21]->text.isEmpty());

    // At octave 3 the base is 36, so key 35 plays 36 + 35 = 71, and y 200 on a white key gives
    // velocity 86.
    EXPECT_EQ (pressAndRelease (35, 200), (std::vector<Bytes>{on (1, 71, 86), off (1, 71)}));

    // octave 9 puts key 35 at note 143: nothing goes out
    panel.setOctave (9);
    EXPECT_TRUE (pressAndRelease (35, 200).empty());
}

TEST_F (KeyBrdTest, TheKeyRepaintsFromItsTimerAfterFortyMilliseconds)
{
    auto& key = *panel.keys[4];
    // The press sends the note at once but defers the down drawing to a timer of repaintDelayMs.
    key.mouseDown (mouseAt (key, 10, 200));
    EXPECT_TRUE (key.sounding);
    EXPECT_TRUE (key.isTimerRunning());
    EXPECT_EQ (key.getTimerInterval(), PianoKey::repaintDelayMs);
    key.timerCallback();
    EXPECT_FALSE (key.isTimerRunning());
    (void)snapshotOf (key);
    EXPECT_TRUE (key.drawnDown);
    key.mouseUp (mouseAt (key, 10, 200));
    EXPECT_FALSE (key.sounding);
    (void)sent();
}

TEST_F (KeyBrdTest, InTouchModeEnteringAKeyPlaysItAndLeavingReleasesIt)
{
    // Each buttonClicked call toggles touch mode, and the button label follows the state.
    panel.buttonClicked (panel.touchButton.get(), 1);
    EXPECT_EQ (state.touchMode, 1);
    EXPECT_EQ (panel.touchButton->text, "Touch Mode ON");

    auto& key = *panel.keys[2];
    // In touch mode, moving over key 2 at y 300 plays note 38 with velocity 68 without a click,
    // and leaving the key releases it.
    key.mouseMove (mouseAt (key, 10, 300));
    key.mouseExit (mouseAt (key, 70, 300));
    EXPECT_EQ (sent(), (std::vector<Bytes>{on (1, 38, 68), off (1, 38)}));

    panel.buttonClicked (panel.touchButton.get(), 1);
    EXPECT_EQ (state.touchMode, 0);
    EXPECT_EQ (panel.touchButton->text, "Touch Mode OFF");
    key.mouseMove (mouseAt (key, 10, 300));
    EXPECT_TRUE (sent().empty());
}

TEST_F (KeyBrdTest, ReleasingTheOctaveControlSends128NoteOffsAndRelabelsTheKeys)
{
    auto& control = *panel.octaveControl;
    EXPECT_EQ (control.noteValue, 36);
    EXPECT_EQ (control.octave, 3);

    // 4 white keys of 3.573 pixels (scaled 1.2) past the left margin: the octave two up
    const int x = (int)(1.2 * (3.573 * 14 + 30.0)) + 2;
    control.mouseDown (mouseAt (control, x, 10));
    EXPECT_EQ (control.noteValue, 24);
    control.mouseDown (mouseAt (control, -1, 10)); // outside: ignored
    EXPECT_EQ (control.noteValue, 24);
    control.mouseUp (mouseAt (control, x, 10));
    // The panel's change callback is called directly to apply the control's new octave, instead of
    // waiting for a broadcast message.
    panel.changeListenerCallback (&control);

    EXPECT_EQ (state.keyboardOctave, 2);
    EXPECT_EQ (panel.noteLabels[0]->text, "C-2");
    const auto bytes = sent();
    // Changing the octave silences channel 1 with 128 note-offs, notes 0 to 127 in order.
    ASSERT_EQ (bytes.size(), 128u);
    for (int n = 0; n < 128; ++n)
        EXPECT_EQ (bytes[(size_t)n], off (1, n));
}

TEST_F (KeyBrdTest, ChannelSixteenSendsTheChannelSelectionAndRelabels)
{
    EXPECT_EQ (panel.channelLabel->text, "Channel  1");
    ChangeCounter messages (panel);
    // dragCode is preset as if a drag had just ended, so the test shows that channelChosen clears
    // it and the owner's change callback finds no drag to act on.
    panel.dragCode = KeyBrd::dragHandleCode; // an earlier drag's
    panel.channelChosen (16);
    // Choosing channel 16 sends one system-exclusive message framed by F0 and F7, relabels the
    // panel with two spaces after "Channel", and stores 16 in the state.
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xF0, 0x07, 0x46, 0x08, 0x00, 0x40, 0x0F, 0xF7}}));
    EXPECT_EQ (panel.channelLabel->text, "Channel  16");
    EXPECT_EQ (state.keyboardChannel, 16);
    // the owner hears of it, with no drag to act on
    EXPECT_EQ (messages.deliver(), 1);
    EXPECT_EQ (panel.dragCode, KeyBrd::noDragCode);

    // Keys now play on channel 16.
    EXPECT_EQ (pressAndRelease (0, 200), (std::vector<Bytes>{on (16, 36, 86), off (16, 36)}));
}

TEST_F (KeyBrdTest, TheHandleDragsThePanelAndEndsWithOneChangeMessage)
{
    // A hand-written listener counts change callbacks, so the test can run the message loop and
    // see the asynchronous message arrive.
    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } counter;
    panel.addChangeListener (&counter);
    panel.setBounds (0, 300, 1300, KeyBrd::panelHeight);

    // below the handle and over the octave control: no drag
    panel.mouseDown (mouseAt (panel, 100, 46));
    EXPECT_FALSE (panel.dragging);
    panel.mouseDown (mouseAt (panel, 400, 10));
    EXPECT_FALSE (panel.dragging);
    panel.mouseUp (mouseAt (panel, 400, 10));

    panel.mouseDown (mouseAt (panel, 100, 10));
    EXPECT_TRUE (panel.dragging);
    // Dragging to y -90 from a press at y 10 moves the panel up 100 pixels, from y 300 to 200.
    panel.mouseDrag (mouseAt (panel, 100, -90));
    EXPECT_EQ (panel.getY(), 200);
    panel.mouseUp (mouseAt (panel, 100, 10));
    EXPECT_FALSE (panel.dragging);
    EXPECT_EQ (panel.dragCode, KeyBrd::dragHandleCode);
    // The end-of-drag change message is asynchronous, so the dispatch loop runs for 50 ms before
    // the count is checked.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (counter.count, 1);
    panel.removeChangeListener (&counter);

    // the strip widens with the panel, never below 1024
    EXPECT_EQ (panel.dragStrip->getWidth(), 1300);
    panel.setSize (900, KeyBrd::panelHeight);
    EXPECT_EQ (panel.dragStrip->getWidth(), 1024);
}

TEST_F (KeyBrdTest, Snapshot)
{
    // Key 7 is pressed and its timer fired, so the snapshot shows it drawn down; afterwards it is
    // released and its output drained.
    panel.keys[7]->mouseDown (mouseAt (*panel.keys[7], 10, 200));
    panel.keys[7]->timerCallback();
    const auto image = snapshotOf (panel);
    EXPECT_EQ (image.getWidth(), 1300);
    saveTestImage (image, "keyboard_panel");
    panel.keys[7]->mouseUp (mouseAt (*panel.keys[7], 10, 200));
    (void)sent();
}
