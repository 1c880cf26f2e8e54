/*
 * Builds and runs the on-screen keyboard panel. The constructor lays out 36 keys, the octave
 * control, two wheels, the note labels, the channel label and the touch button, then sets octave
 * 3. Listener callbacks tie these children to the shared MidiCntrState. An octave change relabels
 * the notes and silences the channel. The channel label opens a 16-item menu whose choice updates
 * the state and sends a sysex, and the touch button toggles touchMode. Dragging the top strip
 * moves the panel up and down, and each change message carries a dragCode so the owner can tell a
 * drag release from a channel choice.
 */
#include "performance/KeyBrd.h"

#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "model/ParDes.h"
#include "performance/OctaveKeyClass.h"
#include "performance/PianoKey.h"
#include "performance/i_Image.h"
#include "widgets/QelLabel.h"
#include "widgets/WheelCnt.h"

namespace
{
// Per key of an octave: black or white and its x in the first octave (each octave adds 420).
constexpr bool keyIsBlack[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
// Key i of the panel takes x = keyX[i % 12] + 420 * (i / 12), so key 13, a black key, lands at 162
// + 420 = 582.
constexpr int keyX[12] = {130, 162, 190, 239, 250, 310, 343, 370, 411, 430, 477, 490};
constexpr int octavePixels = 420;
constexpr juce::uint32 panelColour = 0xff17191c;
constexpr juce::uint8 channelSelectType = 0x40;
const char* const touchOnText = "Touch Mode ON";
const char* const touchOffText = "Touch Mode OFF";
} // namespace

KeyBrd::KeyBrd (MidiCntrState* s) : state (s)
{
    setOpaque (true);

    dragStrip = std::make_unique<i_Image> (1);
    addAndMakeVisible (*dragStrip);
    // Mouse events over the strip are also delivered to this panel's handlers, which is what turns
    // the strip into a drag handle.
    dragStrip->addMouseListener (this, false);
    leftPanel = std::make_unique<i_Image> (2);
    addAndMakeVisible (*leftPanel);

    for (int i = 0; i < keyCount; ++i)
    {
        auto key = std::make_unique<PianoKey> (state);
        key->setOpaque (true);
        addAndMakeVisible (*key);
        const int n = i % 12;
        key->setKey (i, keyIsBlack[n], keyX[n] + octavePixels * (i / 12), keyRowY);
        // Black keys stay above the white keys they overlap.
        if (keyIsBlack[n])
            key->setAlwaysOnTop (true);
        keys[(size_t)i] = std::move (key);
    }

    octaveControl = std::make_unique<OctaveKeyClass>();
    octaveControl->scale = 1.2f;
    octaveControl->setBounds (360, 22, 322, 21);
    octaveControl->noteValue = 60;
    octaveControl->octave = 5;
    addAndMakeVisible (*octaveControl);
    octaveControl->addChangeListener (this);

    pitchWheel = std::make_unique<WheelCnt> (WheelCnt::centreValue, true);
    pitchWheel->setBounds (12, 160, 44, 200);
    pitchWheel->drawWidth = 44;
    pitchWheel->drawHeight = 200;
    addAndMakeVisible (*pitchWheel);
    modWheel = std::make_unique<WheelCnt> (0, false);
    modWheel->setBounds (76, 160, 44, 200);
    modWheel->drawWidth = 44;
    modWheel->drawHeight = 200;
    addAndMakeVisible (*modWheel);

    for (int i = 0; i < noteLabelCount; ++i)
    {
        auto label = std::make_unique<QelLabel>();
        label->style = 1;
        label->fillColour = juce::Colours::black;
        label->fontName = "Arial";
        label->fontHeight = 9.0f;
        label->fontStyle = juce::Font::bold;
        label->textColour = juce::Colour (0xffbbbbbb);
        label->justification = juce::Justification::centred;
        label->setBounds (130 + 60 * i, 51, 60, 10);
        label->setAlwaysOnTop (true);
        addAndMakeVisible (*label);
        noteLabels[(size_t)i] = std::move (label);
    }

    channelLabel = std::make_unique<QelLabel>();
    channelLabel->style = 2;
    channelLabel->fillColour = juce::Colours::black;
    channelLabel->frameColour = juce::Colour (0xff9f9f9f);
    channelLabel->fontName = "Arial";
    channelLabel->fontHeight = 14.0f;
    channelLabel->textColour = juce::Colours::white;
    channelLabel->justification = juce::Justification::centred;
    channelLabel->setBounds (878, 20, 84, 24);
    channelLabel->text = channelText (state->keyboardChannel);
    addAndMakeVisible (*channelLabel);
    channelLabel->addChangeListener (this);

    // The strip is at least 1024 pixels wide, even before the panel has a size.
    dragStrip->setBounds (0, 0, juce::jmax (1024, getWidth()), 51);
    leftPanel->setBounds (0, 51, 129, 400);

    touchButton = std::make_unique<QelBut> (state->touchMode != 0 ? touchOnText : touchOffText, 1, 6, false, 20, 12.0f);
    touchButton->setLayoutBounds (8, 70, 106, 22);
    touchButton->addListener (this);
    addAndMakeVisible (*touchButton);

    // Called last because it writes to octaveControl and the note labels, which must already
    // exist.
    setOctave (3);
}

KeyBrd::~KeyBrd()
{
    // A channel menu still up uses the look this panel owns.
    if (menuLook != nullptr)
        juce::PopupMenu::dismissAllActiveMenus();
    dragStrip->removeMouseListener (this);
    octaveControl->removeChangeListener (this);
    channelLabel->removeChangeListener (this);
    touchButton->removeListener (this);
}

juce::String KeyBrd::channelText (int channel)
{
    return "Channel  " + juce::String (channel);
}

void KeyBrd::setOctave (int d)
{
    state->keyboardOctave = d;
    // Octave 3 gives note 36 and octave 3. Octave 11 would give 132, clamped to 127, so the
    // control would show octave 10 while the state keeps 11.
    octaveControl->noteValue = juce::jlimit (0, 127, d * 12);
    octaveControl->octave = octaveControl->noteValue / 12;
    octaveControl->repaint();

    static const char* const letters[] = {"C", "D", "E", "F", "G", "A", "B"};
    // Only the first 21 labels, three runs of C to B, are relabelled. With octave 3 they read C-3
    // to B-5, and the last label keeps its text.
    for (int i = 0; i < noteLabelCount - 1; ++i)
    {
        noteLabels[(size_t)i]->text = juce::String (letters[i % 7]) + "-" + juce::String (d + i / 7);
        noteLabels[(size_t)i]->repaint();
    }
}

void KeyBrd::showChannelMenu()
{
    // The look is made on first use and then kept, because both open menus and the destructor
    // refer to it.
    if (menuLook == nullptr)
        menuLook = ParDes::createPopupLookAndFeel();
    juce::PopupMenu menu;
    menu.setLookAndFeel (menuLook.get());
    for (int c = 1; c <= 16; ++c)
        menu.addItem (c, "Channel " + juce::String (c));
    // The menu answers later. The safe pointer turns a callback that arrives after the panel is
    // gone into a no-op, and a dismissed menu reports 0, which is also ignored.
    juce::Component::SafePointer<KeyBrd> safe (this);
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (channelLabel.get()),
                        [safe] (int chosen)
                        {
                            if (safe != nullptr && chosen >= 1 && chosen <= 16)
                                safe->channelChosen (chosen);
                        });
}

void KeyBrd::channelChosen (int c)
{
    state->keyboardChannel = c;
    if (state->portManager != nullptr)
    {
        // The body is the type byte followed by the zero-based channel, so channel 16 sends 15.
        // Without a port manager nothing is sent, but the channel still changes.
        const juce::uint8 body[] = {channelSelectType, (juce::uint8) (c - 1)};
        state->portManager->sendFramedSysex (juce::MemoryBlock (body, sizeof (body)));
    }
    channelLabel->text = channelText (c);
    channelLabel->repaint();
    repaint();
    // The owner shows the new channel elsewhere too; no drag goes with this message.
    dragCode = noDragCode;
    sendChangeMessage();
}

void KeyBrd::buttonClicked (QelBut* source, int)
{
    if (source != touchButton.get())
        return;
    // touchMode is flipped between 0 and 1; any non-zero value counts as on.
    const bool wasOn = state->touchMode != 0;
    state->touchMode = wasOn ? 0 : 1;
    touchButton->text = wasOn ? touchOffText : touchOnText;
    touchButton->repaint();
    repaint();
}

void KeyBrd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == octaveControl.get())
    {
        setOctave (octaveControl->octave);
        // After an octave change, every one of the 128 notes on the keyboard channel gets a note
        // off, so a note started in the old octave does not stay on.
        for (int n = 0; n < 128; ++n)
            state->sendNoteOff (state->keyboardChannel, n);
    }
    else if (source == channelLabel.get())
    {
        showChannelMenu();
    }
}

bool KeyBrd::insideOctaveSpan (int x) const
{
    // Both ends are exclusive, so a pointer exactly on the control's edge counts as outside.
    return x > octaveControl->getX() && x < octaveControl->getRight();
}

void KeyBrd::mouseMove (const juce::MouseEvent& event)
{
    // Events may come from the drag strip, so positions are converted to this panel's coordinates
    // first.
    const auto e = event.getEventRelativeTo (this);
    const bool handle = e.y <= dragZoneBottom && ! insideOctaveSpan (e.x);
    setMouseCursor (handle ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
    // The strip covers the top of the panel, so it has to show the same cursor.
    dragStrip->setMouseCursor (getMouseCursor());
}

void KeyBrd::mouseDown (const juce::MouseEvent& event)
{
    const auto e = event.getEventRelativeTo (this);
    dragging = false;
    if (! insideOctaveSpan (e.x) && e.y <= dragZoneBottom)
    {
        // The grab height is kept so that mouseDrag can hold that point under the pointer.
        dragStartY = e.y;
        dragging = true;
    }
}

void KeyBrd::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging)
        return;
    const auto e = event.getEventRelativeTo (this);
    // Only y changes. Because e is relative to the panel, which has already moved, e.y -
    // dragStartY is the distance still left to go.
    setBounds (getX(), getY() + e.y - dragStartY, getWidth(), getHeight());
}

void KeyBrd::mouseUp (const juce::MouseEvent&)
{
    if (! dragging)
        return;
    // dragCode is set before the message so the owner, reading it in its callback, sees 126.
    dragCode = dragHandleCode;
    sendChangeMessage();
    dragging = false;
}

void KeyBrd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (panelColour));
}

void KeyBrd::resized()
{
    // Guarded so that a resize before the strip exists does nothing.
    if (dragStrip != nullptr)
        dragStrip->setBounds (0, 0, juce::jmax (1024, getWidth()), 51);
}

void KeyBrd::moved()
{
    if (channelLabel == nullptr)
        return;
    // Each move re-reads the channel from the state, so the label picks up whatever channel the
    // state holds now.
    channelLabel->text = channelText (state->keyboardChannel);
    channelLabel->repaint();
}
