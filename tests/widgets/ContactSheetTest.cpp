// Renders every widget of the toolkit onto one sheet in the panel colours, checks that each
// of them draws something where it stands, and writes the sheet to the build folder's test
// images, for looking at.

#include "support/WidgetTestSupport.h"
#include "link/QuessaAudioProcessor.h"
#include "skins/SkinImages.h"
#include "support/AppDataSandbox.h"
#include "support/Snapshot.h"
#include "widgets/BigKnob.h"
#include "widgets/ContainerClass.h"
#include "widgets/LibBut.h"
#include "widgets/LscrollClass.h"
#include "widgets/Message_Box.h"
#include "widgets/QelBut.h"
#include "widgets/QelCont.h"
#include "widgets/QelLabel.h"
#include "widgets/RenameCnt.h"
#include "widgets/TextInputCont.h"
#include "widgets/Vu_Meter.h"
#include "widgets/WheelCnt.h"
#include "widgets/ZoneKeyClass.h"
#include "widgets/progBarSM.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace
{
// The sheet that every widget of the test is added to. It owns the widgets, paints the panel
// backgrounds, and paints the shadows of the drop-down buttons and the captions beneath its
// children, because JUCE paints a parent before its children.
struct Sheet : juce::Component
{
    // The test expects the snapshot to be 1100 wide and each widget's bounds to lie inside these
    // local bounds, so every position below must fit within 1100 x 1180.
    Sheet() { setSize (1100, 1180); }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff10181e));
        // The first panel colour is used twice, for the top-left panel and the bottom strip of
        // value controls.
        const juce::Colour panels[] = {juce::Colour (0xff202328), juce::Colour (0xff2a2a2a), juce::Colour (0xff191919)};
        g.setColour (panels[0]);
        g.fillRect (10, 10, 520, 250);
        g.setColour (panels[1]);
        g.fillRect (540, 10, 550, 250);
        g.setColour (panels[2]);
        g.fillRect (10, 270, 1080, 620);
        g.setColour (panels[0]);
        g.fillRect (10, 900, 1080, 270);
        // Only the buttons listed in shadowed get a shadow, painted here by the sheet. The buttons
        // themselves are painted afterwards, over it.
        for (auto* b : shadowed)
            b->drawShadow (g, 0);
        g.setColour (juce::Colour (0xff8a939e));
        g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
        for (auto& c : captions)
            g.drawText (c.first, c.second, juce::Justification::left, true);
    }

    // Adds the widget to owned, which deletes it with the sheet, and makes it a visible child. It
    // returns a reference so the caller can set it up in place. Because owned keeps the order of
    // creation, the index in the check loop's trace follows the order of the test.
    template <typename T> T& own (T* c)
    {
        owned.add (c);
        addAndMakeVisible (c);
        return *c;
    }

    // Every caption gets a fixed 300 x 14 box at the given point. Text that is too long is
    // shortened with an ellipsis, because drawText is called with true.
    void caption (const juce::String& text, int x, int y) { captions.push_back ({text, {x, y, 300, 14}}); }

    juce::OwnedArray<juce::Component> owned;
    std::vector<QelBut*> shadowed;
    std::vector<std::pair<juce::String, juce::Rectangle<int>>> captions;
};

/** True when painting a component (with its children) over a plain key colour changes a pixel.
    Two keys, so that a widget that fills itself with exactly one of them still shows. */
bool drawsSomething (juce::Component& c)
{
    // A component with no area cannot change a pixel, so it counts as drawing nothing and fails
    // the test.
    if (c.getWidth() <= 0 || c.getHeight() <= 0)
        return false;
    // Example: a widget that fills itself with exactly 0xffff00ff leaves every pixel equal to the
    // key in the first pass. Over the green key it changes them all, so it still counts as
    // drawing.
    for (auto key : {juce::Colour (0xffff00ff), juce::Colour (0xff00ff00)})
    {
        // The image starts cleared and transparent, then the whole of it is filled with the key.
        juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
        {
            juce::Graphics g (image);
            g.fillAll (key);
            // paintEntireComponent also paints the children, so a container such as the rename box
            // counts the drawing of its editor and buttons.
            c.paintEntireComponent (g, true);
        }
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        // Returns at the first pixel that differs from the key. A widget draws something as soon
        // as it changes one pixel.
        for (int y = 0; y < data.height; ++y)
            for (int x = 0; x < data.width; ++x)
                if (data.getPixelColour (x, y) != key)
                    return true;
    }
    return false;
}
} // namespace

TEST (ContactSheet, AllWidgetsOnOneSheet)
{
    Sheet sheet;

    // push buttons
    sheet.caption ("QelBut style 6 (tab, marker), 40 and 20 high", 20, 16);
    const char* tabs[] = {"MIXER", "CONTROLS", "PROGRAM"};
    // Three tabs at 110-pixel steps. Only the middle one is lit.
    for (int i = 0; i < 3; ++i)
    {
        auto& b = sheet.own (new QelBut (tabs[i], i, 6, false, 30, 12.0f));
        b.lit = i == 1;
        b.setLayoutBounds (20 + i * 110, 32, 100, 40);
    }
    // At y 52 and 20 high, this tab ends at 72, the same bottom edge as the 40-high tabs at y 32.
    auto& pressedTab = sheet.own (new QelBut ("pressed", 9, 6, false, 20, 12.0f));
    pressedTab.pressed = true;
    pressedTab.setLayoutBounds (350, 52, 100, 20);

    sheet.caption ("style 7/12 box: unlit, lit, pressed lit", 20, 80);
    // i = 0 is the unlit CANCEL box. i = 1 is a lit OK, and i = 2 is a lit OK that is also
    // pressed.
    for (int i = 0; i < 3; ++i)
    {
        auto& b = sheet.own (new QelBut (i == 0 ? "CANCEL" : "OK", i, 7, false, 20, 12.0f));
        b.lit = i > 0;
        b.pressed = i == 2;
        b.setLayoutBounds (20 + i * 90, 96, 80, 30);
    }

    sheet.caption ("style 23 panel: unlit, red, blue, cyan, pressed", 20, 132);
    for (int i = 0; i < 5; ++i)
    {
        // The first panel is LAYER; the others are ARP 1 to ARP 4.
        auto& b = sheet.own (new QelBut ((i == 0) ? "LAYER" : "ARP " + juce::String (i), i, 23, false, 20, 12.0f));
        b.lit = i > 0 && i < 4;
        // For the lit panels, i = 1 to 3, this gives variants 0, 1 and 2, shown in the caption's
        // order red, blue, cyan. The variant of the unlit first panel and the pressed last one is
        // set too, but they are not lit.
        b.litVariant = i - 1;
        b.pressed = i == 4;
        b.setLayoutBounds (20 + i * 100, 148, 92, 31);
    }

    sheet.caption ("style 24 and 25 drop-downs with shadow, style 140", 20, 190);
    auto& dark = sheet.own (new QelBut ("Bank A", 1, 24, false, 20, 12.0f));
    dark.setLayoutBounds (20, 206, 100, 24);
    auto& light = sheet.own (new QelBut ("Category", 2, 25, false, 20, 12.0f));
    light.setLayoutBounds (130, 206, 100, 24);
    sheet.shadowed = {&dark, &light};
    auto& fw = sheet.own (new QelBut ("Rename", 3, 140, false, 20, 13.0f));
    fw.setLayoutBounds (270, 211, 100, 19);

    // library buttons and message box
    sheet.caption ("LibBut normal / lit", 550, 16);
    auto& lib1 = sheet.own (new LibBut ("Load", 1));
    lib1.setBounds (550, 30, 100, 34);
    auto& lib2 = sheet.own (new LibBut ("Library", 2));
    lib2.lit = true;
    lib2.setBounds (660, 30, 100, 34);

    sheet.caption ("Message_Box", 550, 70);
    auto& box = sheet.own (new Message_Box ("Delete zone 3 of this multi?", 1, 400, 160));
    box.setTopLeftPosition (550, 86);

    // knob, wheels, scroll bars
    sheet.caption ("BigKnob", 20, 276);
    auto& knob = sheet.own (new BigKnob());
    // Only the position is set, so the knob must have a size of its own. Otherwise the checks at
    // the end fail on empty bounds.
    knob.setTopLeftPosition (20, 292);

    sheet.caption ("WheelCnt 0 / 64 / 127 (44 x 200) and 33 x 130", 160, 276);
    const int wheelValues[] = {0, 64, 127};
    // Three wheels at 54-pixel steps, with values 0, 64 and 127. Only the middle one gets true as
    // its second argument.
    for (int i = 0; i < 3; ++i)
    {
        auto& w = sheet.own (new WheelCnt (wheelValues[i], i == 1));
        // The drawing size is set to the same 44 x 200 as the bounds.
        w.drawWidth = 44;
        w.drawHeight = 200;
        w.setBounds (160 + i * 54, 292, 44, 200);
    }
    auto& smallWheel = sheet.own (new WheelCnt (90, false));
    smallWheel.drawWidth = 33;
    smallWheel.drawHeight = 130;
    smallWheel.setBounds (330, 292, 33, 130);

    sheet.caption ("LscrollClass style 0 / 1 / 2", 380, 276);
    auto& vbar = sheet.own (new LscrollClass());
    vbar.setBoundsAndStyle (380, 292, 16, 200, 0, false);
    vbar.position = 30;
    auto& range = sheet.own (new LscrollClass());
    range.setBoundsAndStyle (406, 292, 32, 200, 1, false);
    // Style 1 draws a range, so a low end and an anchor are set instead of a single position.
    range.rangeLow = 36;
    range.anchor = 84;
    auto& strip = sheet.own (new LscrollClass());
    strip.setBoundsAndStyle (448, 292, 44, 200, 2, false);
    auto& hbar = sheet.own (new LscrollClass());
    hbar.setBoundsAndStyle (20, 510, 300, 16, 0, true);
    hbar.position = 60;
    auto& sw = sheet.own (new LscrollClass());
    sw.setBoundsAndStyle (330, 503, 160, 30, 2, true);
    sw.toggleMode = 2;

    // meters
    sheet.caption ("Vu_Meter", 510, 276);
    // Four 5-pixel meters at 14-pixel steps, from empty (0) to the top level, 127.
    const int levels[] = {0, 40, 90, 127};
    for (int i = 0; i < 4; ++i)
    {
        auto& m = sheet.own (new Vu_Meter());
        m.level = levels[i];
        m.setBounds (510 + i * 14, 292, 5, 109);
    }

    // labels
    sheet.caption ("QelLabel styles 0 / 1 / 2", 620, 276);
    const int labelStyles[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i)
    {
        auto& l = sheet.own (new QelLabel());
        l.style = labelStyles[i];
        l.text = i == 0 ? "Program strip" : (i == 1 ? "C3" : "MIDI setup");
        l.fontName = "Arial";
        l.fontHeight = i == 1 ? 9.0f : 12.0f;
        l.fontStyle = i == 1 ? 1 : 0;
        l.textColour = juce::Colour (i == 0 ? 0xffe6c86c : 0xffbbbbbb);
        l.justification = 36;
        l.fillColour = juce::Colour (0xff000000);
        l.frameColour = juce::Colour (0xff5a6068);
        // The labels stack at y 292, 314 and 336. The middle "C3" label is the small one, 60 x 10.
        l.setBounds (620, 292 + i * 22, i == 1 ? 60 : 200, i == 1 ? 10 : 16);
    }

    // container and rename box
    sheet.caption ("ContainerClass filled, RenameCnt", 820, 276);
    auto& container = sheet.own (new ContainerClass());
    container.fillBackground = true;
    container.fillColour = juce::Colour (0xff222222);
    container.setBounds (820, 292, 60, 60);
    auto& rename = sheet.own (new RenameCnt());
    rename.setBounds (820, 360, 216, 43);
    // The rename box's editor and buttons are set up by hand as its children, not through own.
    // They take part in the check only through the rename box's own painting.
    rename.nameEditor = new juce::TextEditor();
    rename.nameEditor->setText ("Grand Piano 1");
    rename.nameEditor->setBounds (0, 0, 216, 24);
    rename.addAndMakeVisible (rename.nameEditor);
    rename.okButton = new QelBut ("OK", 1111, 140, false, 20, 13.0f);
    rename.addAndMakeVisible (rename.okButton);
    rename.okButton->setLayoutBounds (0, 27, 108, 16);
    rename.cancelButton = new QelBut ("Cancel", 1113, 140, false, 20, 13.0f);
    rename.addAndMakeVisible (rename.cancelButton);
    rename.cancelButton->setLayoutBounds (108, 27, 108, 16);

    // key strips
    sheet.caption ("ZoneKeyClass 505: range 36..59, full; 341: 48..72", 20, 540);
    // The first constructor argument equals the strip's width in each case: 505, 505 and 341.
    auto& keys = sheet.own (new ZoneKeyClass (505, 2));
    keys.low = 36;
    keys.high = 59;
    keys.setBounds (20, 556, 505, 35);
    auto& keysFull = sheet.own (new ZoneKeyClass (505, 2));
    keysFull.low = 0;
    keysFull.high = 127;
    keysFull.setBounds (20, 596, 505, 35);
    auto& keysSmall = sheet.own (new ZoneKeyClass (341, 2));
    keysSmall.low = 48;
    keysSmall.high = 72;
    keysSmall.setBounds (20, 636, 341, 14);

    // name input and progress overlay
    auto& input = sheet.own (new TextInputCont());
    input.open ("Name of the new library", "Live set", "Cancel", "OK", "NO", 1);
    input.setBounds (560, 560, 500, 180);

    // The lit count of 3 out of 8 matches the caption "3 of 8".
    auto& progress = sheet.own (new progBarSM (8, 500, 120));
    progress.litCount = 3;
    progress.setTopLeftPosition (20, 700);
    sheet.caption ("progBarSM over a page (3 of 8)", 20, 684);

    // value controls
    AppDataSandbox sandbox;
    QuessaAudioProcessor processor;
    // Every value control is bound to the one processor. The lambda passes the style last to setup
    // and returns the control so that extra fields can be set.
    auto qel = [&sheet, &processor] (int style, const juce::String& name, int x, int y, int w, int h, int min, int max,
                                     int value, const juce::String& text) -> QelCont&
    {
        auto& c = sheet.own (new QelCont (&processor));
        c.setup (1, name, x, y, w, h, min, max, style);
        c.setValueAndText (value, text);
        return c;
    };
    sheet.caption ("QelCont 0 / 8 value boxes, 1 / 101 markers, 200 / 201 lamps, 202 / 203 plates", 20, 906);
    qel (0, "Transpose", 20, 924, 120, 34, -24, 24, 12, "+12 ST");
    qel (8, "Mode", 150, 924, 100, 34, 0, 3, 1, "MONO");
    qel (0, {}, 260, 924, 90, 34, 0, 127, 64, "64");
    qel (1, "Sustain", 20, 968, 100, 20, 0, 1, 1, {});
    qel (1, "Sostenuto", 20, 990, 100, 20, 0, 1, 0, {});
    qel (101, "Arp", 130, 968, 40, 30, 0, 1, 1, {});
    qel (101, "Latch", 175, 968, 40, 30, 0, 1, 0, {});
    const int lampStyles[] = {200, 200, 201, 201};
    // Styles 200, 200, 201, 201 with values 0, 1, 0, 1 (i % 2), so each lamp style is shown both
    // off and on.
    for (int i = 0; i < 4; ++i)
        qel (lampStyles[i], {}, 230 + i * 24, 972, 17, 11, 0, 1, i % 2, {});
    qel (202, "Part", 20, 1018, 70, 30, 0, 15, 0, "Ch 1");
    auto& pre = qel (203, {}, 100, 1035, 34, 11, 0, 1, 0, {});
    // Both plates carry the same two texts. They differ only in their values, 0 and 1.
    pre.valueTexts = {"PRE", "POST"};
    auto& post = qel (203, {}, 140, 1035, 34, 11, 0, 1, 1, {});
    post.valueTexts = {"PRE", "POST"};

    sheet.caption ("13 switches, 3 knobs", 20, 1060);
    auto& swOn = qel (13, "Arp", 20, 1076, 60, 50, 0, 1, 1, {});
    swOn.switchText = "ON";
    auto& swOff = qel (13, "Hold", 90, 1076, 60, 50, 0, 1, 0, {});
    swOff.switchText = "OFF";
    qel (3, {}, 160, 1076, 60, 60, 0, 127, 0, "0");
    qel (3, {}, 225, 1076, 60, 60, 0, 127, 64, "64");
    qel (3, "Cutoff", 290, 1076, 60, 76, 0, 127, 127, "127");

    sheet.caption ("4 faders (states 0 / 1 / 2, named), 10 long faders, 77 drawbars", 370, 906);
    const int faderValues[] = {100, 64, 0};
    for (int i = 0; i < 3; ++i)
    {
        auto& f = qel (4, {}, 370 + i * 52, 924, 50, 185, 0, 127, faderValues[i], juce::String (faderValues[i]));
        // Each of the three faders gets a different indicator state: 0, 1 and 2.
        f.indicatorState = i;
    }
    qel (4, "Level", 526, 924, 50, 199, 0, 127, 90, "90");
    qel (10, {}, 586, 924, 50, 175, 0, 127, 127, "127");
    qel (10, "Pan", 640, 924, 50, 187, -64, 63, 0, "C");
    const SkinId bars[] = {SkinId::drawbarBrown, SkinId::drawbarBrown, SkinId::drawbarWhite,
                           SkinId::drawbarWhite, SkinId::drawbarBlack, SkinId::drawbarWhite,
                           SkinId::drawbarBlack, SkinId::drawbarBlack, SkinId::drawbarWhite};
    const int barValues[] = {8, 8, 8, 0, 0, 3, 0, 0, 5};
    // Nine drawbars at 40-pixel steps from x 700. The last one spans 1020 to 1060, so the smooth
    // drawbar at 1060, 30 wide, ends at 1090, inside the 1100-wide sheet.
    for (int i = 0; i < 9; ++i)
    {
        auto& bar = sheet.own (new QelCont (&processor));
        bar.image = skinImage (bars[i]);
        // The drawbars use style 77 and a range of 0 to 8; their index i is the first argument to
        // setup.
        bar.setup (i, {}, 700 + i * 40, 930, 40, 166, 0, 8, 77);
        bar.setValueAndText (barValues[i], juce::String (barValues[i]));
    }
    auto& smooth = sheet.own (new QelCont (&processor));
    smooth.image = skinImage (SkinId::drawbarBrown);
    // The same drawbar style as above, but with a range of 0 to 127.
    smooth.setup (9, {}, 1060, 930, 30, 166, 0, 127, 77);
    smooth.setValueAndText (100, "100");

    const auto image = snapshotOf (sheet);
    const auto file = saveTestImage (image, "widgets-contact-sheet");
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (image.getWidth(), 1100);

    // Every widget stands wholly on the sheet, is shown, and draws something of its own.
    ASSERT_FALSE (sheet.owned.isEmpty());
    for (int i = 0; i < sheet.owned.size(); ++i)
    {
        auto& widget = *sheet.owned[i];
        // Names each failure by the widget's index in owned, its type name as typeid gives it, and
        // its bounds.
        SCOPED_TRACE (juce::String (i) + ": " + typeid (widget).name() + " at " + widget.getBounds().toString());
        EXPECT_TRUE (widget.isVisible());
        EXPECT_FALSE (widget.getBounds().isEmpty());
        // The widget's bounds are in its parent's coordinates, which here are the sheet's, so they
        // can be compared directly with the sheet's local bounds.
        EXPECT_TRUE (sheet.getLocalBounds().contains (widget.getBounds()));
        EXPECT_TRUE (drawsSomething (widget));
    }
}
