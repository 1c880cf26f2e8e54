#include "performance/KeyPlayClass.h"

#include "link/SenderTestFixture.h"

#include <set>

namespace
{
using Bytes = LoopbackMidiPorts::Bytes;

/** The player with a keyboard of its own: the test says which key codes are down. */
struct TestPlayer : KeyPlayClass
{
    using KeyPlayClass::KeyPlayClass;
    // Answers from down instead of the real keyboard, so keyStateChanged sees exactly the keys the
    // test holds.
    bool isKeyCodeDown (int keyCode) const override { return down.count (keyCode) > 0; }
    std::set<int> down;
};

class KeyPlayTest : public SenderTest
{
protected:
    /** A key goes down (with Shift unless told otherwise): the framework's key press and
        key state change, in that order. Returns whether the press was used. */
    bool keyDown (int keyCode, bool shift = true)
    {
        // The key is marked down before either framework call, so both calls see it held.
        player.down.insert (keyCode);
        const auto used =
            player.keyPressed (juce::KeyPress (keyCode, shift ? juce::ModifierKeys::shiftModifier : 0, 0));
        // A key-state change follows every press, as it does in the framework; the player may
        // release notes here whose keys are already up.
        player.keyStateChanged (true);
        return used;
    }

    /** A key goes up: the framework's key state change. Returns its result. */
    bool keyUp (int keyCode)
    {
        player.down.erase (keyCode);
        // keyStateChanged(false) returns whether it released a note.
        return player.keyStateChanged (false);
    }

    // Presses and releases the key, with Shift, the given number of times.
    void typeKey (int keyCode, int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            keyDown (keyCode);
            keyUp (keyCode);
        }
    }

    static Bytes on (int channel, int note, int velocity)
    {
        return {(std::uint8_t) (0x90 + channel - 1), (std::uint8_t)note, (std::uint8_t)velocity};
    }
    static Bytes off (int channel, int note) { return {(std::uint8_t) (0x80 + channel - 1), (std::uint8_t)note, 0}; }

    TestPlayer player{&state};
};
} // namespace

TEST_F (KeyPlayTest, StartsAtOctaveThreeVelocityHundredWantingTheFocus)
{
    EXPECT_EQ (player.velocity, 100);
    EXPECT_EQ (player.octaveBase, 36);
    EXPECT_TRUE (player.displayText.isEmpty());
    // The player must want keyboard focus, or key presses would not reach it.
    EXPECT_TRUE (player.getWantsKeyboardFocus());
    EXPECT_EQ (player.getBounds(), juce::Rectangle<int> (0, 0, 10, 10));
    for (auto held : player.heldNotes)
        ASSERT_EQ (held, 0);
}

TEST_F (KeyPlayTest, ShiftZPlaysTheLowestNoteOnceAndItsReleaseSendsOneNoteOff)
{
    EXPECT_TRUE (keyDown ('Z'));
    // Note 36 goes out with the default velocity of 100 on channel 1.
    EXPECT_EQ (sent(), (std::vector<Bytes>{on (1, 36, 100)}));
    EXPECT_EQ (player.displayText, "Play Chn: 1 Key: C3 Vel: 100");
    EXPECT_EQ (player.heldNotes[36], 1);
    EXPECT_TRUE (player.isTimerRunning());
    // The action starts the 750 ms timer that later clears displayText.
    EXPECT_EQ (player.getTimerInterval(), 750);

    // holding: the key repeats, other keys come and go
    EXPECT_TRUE (player.keyPressed (juce::KeyPress ('Z', juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (player.keyStateChanged (true));
    EXPECT_TRUE (sent().empty());

    // keyUp returns true because it released note 36; the next change has nothing to release and
    // returns false.
    EXPECT_TRUE (keyUp ('Z'));
    EXPECT_EQ (sent(), (std::vector<Bytes>{off (1, 36)}));
    EXPECT_EQ (player.heldNotes[36], 0);
    EXPECT_FALSE (player.keyStateChanged (false));
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (player.displayText, "Play Chn: 1 Key: C3 Vel: 100") << "the text stays until its time is up";

    player.timerCallback();
    EXPECT_TRUE (player.displayText.isEmpty());
    EXPECT_FALSE (player.isTimerRunning());
}

TEST_F (KeyPlayTest, TwelveKeysPlayTheTwelveSemitonesOnTheKeyboardChannel)
{
    struct Case
    {
        char key;
        int note;
        const char* name;
    };
    // Each case is {key, note, name}. The keys follow a piano octave, with S, D, G, H and J as the
    // black keys, from C3 = 36 to B3 = 47.
    const Case cases[] = {{'Z', 36, "C3"},  {'S', 37, "C#3"}, {'X', 38, "D3"},  {'D', 39, "D#3"},
                          {'C', 40, "E3"},  {'V', 41, "F3"},  {'G', 42, "F#3"}, {'B', 43, "G3"},
                          {'H', 44, "G#3"}, {'N', 45, "A3"},  {'J', 46, "A#3"}, {'M', 47, "B3"}};
    state.keyboardChannel = 16;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.key);
        keyDown (c.key);
        EXPECT_EQ (player.displayText, juce::String ("Play Chn: 16 Key: ") + c.name + " Vel: 100");
        keyUp (c.key);
        EXPECT_EQ (sent(), (std::vector<Bytes>{on (16, c.note, 100), off (16, c.note)}));
    }
    // the channel is read at each send
    state.keyboardChannel = 3;
    typeKey ('Z');
    EXPECT_EQ (sent(), (std::vector<Bytes>{on (3, 36, 100), off (3, 36)}));
}

TEST_F (KeyPlayTest, EachReleasedKeyReleasesItsOwnNote)
{
    keyDown ('Z');
    keyDown ('X');
    keyDown ('M');
    sent();
    // lowercase key codes count as down too
    player.down.erase ('X');
    player.down.insert ('x');
    // The 'x' in the set keeps X counted as down, so this change releases nothing.
    EXPECT_FALSE (player.keyStateChanged (false));
    player.down.erase ('x');
    player.down.erase ('M');
    player.down.erase ('Z');
    // Each keyStateChanged(false) releases at most one note, lowest first: 36, then 38, then 47.
    // After that it returns false.
    EXPECT_TRUE (player.keyStateChanged (false));
    EXPECT_TRUE (player.keyStateChanged (false));
    EXPECT_TRUE (player.keyStateChanged (false));
    EXPECT_FALSE (player.keyStateChanged (false));
    EXPECT_EQ (sent(), (std::vector<Bytes>{off (1, 36), off (1, 38), off (1, 47)})) << "one note per call, table order";
}

TEST_F (KeyPlayTest, ShiftSpaceSendsANoteOffForEveryNote)
{
    keyDown ('Z');
    keyDown ('C');
    sent();
    // The all-notes-off goes to the current channel, 2, not to channel 1 where the notes were
    // played.
    state.keyboardChannel = 2;
    EXPECT_TRUE (keyDown (' '));
    std::vector<Bytes> expected;
    for (int note = 0; note < 128; ++note)
        expected.push_back (off (2, note));
    EXPECT_EQ (sent(), expected);
    EXPECT_EQ (player.displayText, "All Notes OFF");
    for (auto held : player.heldNotes)
        ASSERT_EQ (held, 0);
    // the keys' releases find nothing left to release
    EXPECT_FALSE (keyUp ('Z'));
    EXPECT_FALSE (keyUp ('C'));
    EXPECT_TRUE (sent().empty());
}

TEST_F (KeyPlayTest, OctaveKeysStayWithinTheRangeAndShowTheOctaveEachTime)
{
    // O lowers octaveBase by 12, from 36 to 24. The text shows octaveBase / 12 − 2, here 0.
    typeKey ('O');
    EXPECT_EQ (player.octaveBase, 24);
    EXPECT_EQ (player.displayText, "Octave 0");
    typeKey ('O', 2);
    EXPECT_EQ (player.octaveBase, 0);
    EXPECT_EQ (player.displayText, "Octave -2");
    // Clearing the text first shows that a press at the limit still rewrites it, although
    // octaveBase stays at 0.
    player.displayText.clear();
    typeKey ('O');
    EXPECT_EQ (player.octaveBase, 0);
    EXPECT_EQ (player.displayText, "Octave -2");

    // From 108, P raises octaveBase to 120, shown as octave 8; the next P stays at 120.
    player.octaveBase = 108;
    typeKey ('P');
    EXPECT_EQ (player.octaveBase, 120);
    EXPECT_EQ (player.displayText, "Octave 8");
    player.displayText.clear();
    typeKey ('P');
    EXPECT_EQ (player.octaveBase, 120);
    EXPECT_EQ (player.displayText, "Octave 8");
    EXPECT_TRUE (sent().empty());
}

TEST_F (KeyPlayTest, VelocityKeysStepByFiveBetweenZeroAndHundredTwentyFive)
{
    // Twenty U presses from 100 step down by 5 to exactly 0, and a further press stays at 0.
    typeKey ('U', 20);
    EXPECT_EQ (player.velocity, 0);
    EXPECT_EQ (player.displayText, "Note Velocity: 0");
    typeKey ('U');
    EXPECT_EQ (player.velocity, 0);
    typeKey ('Z');
    // A velocity of 0 is still sent, as a note-on with velocity 0.
    EXPECT_EQ (sent(), (std::vector<Bytes>{on (1, 36, 0), off (1, 36)}));

    player.velocity = 120;
    typeKey ('I');
    EXPECT_EQ (player.velocity, 125);
    player.displayText.clear();
    typeKey ('I');
    EXPECT_EQ (player.velocity, 125);
    EXPECT_EQ (player.displayText, "Note Velocity: 125");
}

TEST_F (KeyPlayTest, KeysWithoutShiftAndOtherKeysPlayNothing)
{
    struct Case
    {
        const char* what;
        int keyCode;
        bool shift;
        bool used;
    };
    // Each case is {label, key code, Shift, used}. The arrows, F5 and F6 are reported as used, yet
    // in these cases nothing is sent or shown and neither octave nor velocity changes. F1, Shift+1
    // and Shift+A are not used.
    const Case cases[] = {
        {"Z without Shift", 'Z', false, false},
        {"Space without Shift", ' ', false, false},
        {"left arrow", juce::KeyPress::leftKey, false, true},
        {"right arrow with Shift", juce::KeyPress::rightKey, true, true},
        {"up arrow", juce::KeyPress::upKey, false, true},
        {"down arrow", juce::KeyPress::downKey, false, true},
        {"F5", juce::KeyPress::F5Key, false, true},
        {"F6", juce::KeyPress::F6Key, true, true},
        {"F1", juce::KeyPress::F1Key, true, false},
        {"Shift+1", '1', true, false},
        {"Shift+A", 'A', true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (keyDown (c.keyCode, c.shift), c.used);
        keyUp (c.keyCode);
        EXPECT_TRUE (sent().empty());
        EXPECT_TRUE (player.displayText.isEmpty());
        EXPECT_EQ (player.octaveBase, 36);
        EXPECT_EQ (player.velocity, 100);
    }
}

TEST_F (KeyPlayTest, HandleKeyKnowsSeventeenCharacters)
{
    manager.closeDevice (false, manager.outputIndex); // what the keys play goes nowhere
    std::string used;
    // handleKey is tried on every byte value. It takes lowercase characters, unlike the uppercase
    // key codes keyDown uses, and accepts sixteen letters plus '@'.
    for (int character = 0; character < 256; ++character)
        if (player.handleKey (character))
            used += (char)character;
    EXPECT_EQ (used, "@bcdghijmnopsuvxz");
}

TEST_F (KeyPlayTest, AReleaseLooksAtTheOctaveOfTheMoment)
{
    // Z goes down at octave 3, and then P moves octaveBase to 48 while Z is held.
    keyDown ('Z');
    typeKey ('P');
    EXPECT_FALSE (keyUp ('Z')) << "note 48 is not held";
    EXPECT_EQ (sent(), (std::vector<Bytes>{on (1, 36, 100)})) << "note 36 keeps sounding";
    EXPECT_EQ (player.heldNotes[36], 1);

    // back at the old octave, the next key state change finds the z key up
    EXPECT_TRUE (keyDown ('O'));
    EXPECT_EQ (sent(), (std::vector<Bytes>{off (1, 36)}));
    keyUp ('O');

    // held across both octave changes, the key releases its note when it comes up
    keyDown ('Z');
    typeKey ('P');
    typeKey ('O');
    EXPECT_EQ (sent(), (std::vector<Bytes>{on (1, 36, 100)}));
    // The repeated press marks Z down again and finds note 36 already held.
    keyDown ('Z'); // auto-repeat
    EXPECT_TRUE (sent().empty()) << "a held note is not played again";
    EXPECT_TRUE (keyUp ('Z'));
    EXPECT_EQ (sent(), (std::vector<Bytes>{off (1, 36)}));
}

TEST_F (KeyPlayTest, AtTheTopOctaveKeysAboveNote127SendAndMarkNothing)
{
    player.octaveBase = 120;
    typeKey ('B'); // semitone 7: note 127
    EXPECT_EQ (sent(), (std::vector<Bytes>{on (1, 127, 100), off (1, 127)}));
    player.displayText.clear();
    // H, N, J and M would be notes 128 to 131. The press is still used, but nothing is sent, shown
    // or marked held, so the release returns false.
    for (int key : {'H', 'N', 'J', 'M'})
    {
        EXPECT_TRUE (keyDown (key));
        EXPECT_FALSE (keyUp (key));
    }
    EXPECT_TRUE (sent().empty());
    EXPECT_TRUE (player.displayText.isEmpty());
    for (auto held : player.heldNotes)
        ASSERT_EQ (held, 0);
}

TEST_F (KeyPlayTest, PaintsItsLineInItsColoursOverItsBackground)
{
    player.setSize (200, 20);
    // A black background and white text mean that bright pixels can only come from the text.
    player.backgroundColour = juce::Colour (0xff000000);
    player.textColour = juce::Colour (0xffffffff);
    auto brightPixels = [this]
    {
        const auto image = player.createComponentSnapshot (player.getLocalBounds(), true, 1.0f);
        int n = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                n += image.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;
        return n;
    };
    // With no display text, nothing bright is painted.
    EXPECT_EQ (brightPixels(), 0);
    keyDown ('Z');
    // After Shift+Z the note text is painted, giving more than 40 bright pixels.
    EXPECT_GT (brightPixels(), 40);
    keyUp ('Z');
}
