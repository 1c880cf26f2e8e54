/*
 * Tests the MIDI port panel: its port menus, the codes its listeners receive, the rows that open
 * each menu, its buttons and what it paints. A ScriptedPresenter stands in for the pop-up menu,
 * recording the items and returning a preset answer, so no display is needed. The fixture sets the
 * panel's bounds to 0,64, 1024 x 704, and adds two listeners, one of them twice, which must still
 * hear each report once. Listeners are called most recently added first.
 */
#include "widgets/MIDI_Setup.h"

#include "support/WidgetTestSupport.h"
#include "link/ValueMenuPresenter.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
/** Answers the port menus without a display: records the items and picks a preset id. */
struct ScriptedPresenter : ValueMenuPresenter
{
    // Counts each showing and copies every item's id and text, then returns answer as if the user
    // had chosen that id; 0 acts as a dismissed menu.
    int present (juce::PopupMenu& menu) override
    {
        ++shown;
        items.clear();
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.push_back ({it.getItem().itemID, it.getItem().text});
        return answer;
    }

    int answer = 0;
    int shown = 0;
    std::vector<std::pair<int, juce::String>> items;
};

struct RecordingListener : MIDI_SetupListener
{
    RecordingListener (std::vector<std::tuple<char, int, int>>& logToUse, char tagToUse)
        : log (logToUse), tag (tagToUse)
    {
    }
    void midiSetupEvent (int code, int value) override { log.emplace_back (tag, code, value); }
    std::vector<std::tuple<char, int, int>>& log;
    char tag;
};

struct PortPanelTest : ::testing::Test
{
    PortPanelTest()
    {
        panel.setBounds (0, 64, 1024, 704);
        panel.setMenuPresenter (&presenter);
        panel.addListener (&first);
        panel.addListener (&second);
        panel.addListener (&first); // only once
    }

    MIDI_Setup panel;
    ScriptedPresenter presenter;
    std::vector<std::tuple<char, int, int>> log;
    RecordingListener first{log, 'a'}, second{log, 'b'};
};
} // namespace

TEST_F (PortPanelTest, OutputMenuOffersNoneAndEveryPortAndReportsTheChoice)
{
    // The menu ids start at 1 for NONE and rise by one for each port, so answer 3 is Port 2. It is
    // stored as selectedOutput 2, the id minus one, and reported with code 302.
    panel.updatePortLists ({"Desk In"}, {"Port 1", "Port 2"});
    presenter.answer = 3;
    panel.showPortMenu (MIDI_Setup::outputChosen);

    ASSERT_EQ (presenter.shown, 1);
    const std::vector<std::pair<int, juce::String>> expected{{1, "NONE"}, {2, "Port 1"}, {3, "Port 2"}};
    EXPECT_EQ (presenter.items, expected);
    EXPECT_EQ (panel.selectedOutput, 2);
    EXPECT_EQ (panel.selectedInput, 0);
    // every listener, the most recently added first
    const std::vector<std::tuple<char, int, int>> reports{{'b', 302, 2}, {'a', 302, 2}};
    EXPECT_EQ (log, reports);
}

TEST_F (PortPanelTest, InputAndThirdMenusListTheInputs)
{
    panel.updatePortLists ({"Desk In", "VX7 MIDI"}, {"Port 1"});
    // On the input menu, answer 1 picks NONE and stores 0, reported as code 300 with value 0; the
    // menu holds NONE and both inputs.
    presenter.answer = 1;
    panel.showPortMenu (MIDI_Setup::inputChosen);
    EXPECT_EQ (presenter.items.size(), 3u);
    EXPECT_EQ (panel.selectedInput, 0);
    presenter.answer = 2;
    // The third menu lists the inputs too. Answer 2 sets thirdSelection to 1, reported as code
    // 301, while selectedInput stays 0.
    panel.showPortMenu (MIDI_Setup::thirdChosen);
    EXPECT_EQ (presenter.items.back().second, "VX7 MIDI");
    EXPECT_EQ (panel.thirdSelection, 1);
    EXPECT_EQ (panel.selectedInput, 0);
    const std::vector<std::tuple<char, int, int>> reports{{'b', 300, 0}, {'a', 300, 0}, {'b', 301, 1}, {'a', 301, 1}};
    EXPECT_EQ (log, reports);
}

TEST_F (PortPanelTest, DismissedMenusAndListsOfNoneAloneChangeNothing)
{
    panel.updatePortLists ({"Desk In"}, {});
    panel.selectedInput = 1;
    presenter.answer = 0; // dismissed
    panel.showPortMenu (MIDI_Setup::inputChosen);
    // The dismissed menu was shown, yet selectedInput stays 1 and nothing is reported.
    EXPECT_EQ (presenter.shown, 1);
    EXPECT_EQ (panel.selectedInput, 1);

    presenter.answer = 1;
    panel.showPortMenu (MIDI_Setup::outputChosen); // only "NONE": no menu
    EXPECT_EQ (presenter.shown, 1);
    presenter.answer = 7; // not an item of the menu
    panel.showPortMenu (MIDI_Setup::inputChosen);
    // An answer that is no item's id is treated like a dismissal.
    EXPECT_EQ (panel.selectedInput, 1);
    EXPECT_TRUE (log.empty());
}

TEST_F (PortPanelTest, PressesOpenTheMenuOfTheirRowOnly)
{
    panel.updatePortLists ({"Desk In"}, {"Desk Out"});
    presenter.answer = 2;
    struct Case
    {
        float x, y;
        int code; // 0: no menu
    };
    // Presses open menus only for x from 235 to 783. The input row spans y 221..259 (code 300),
    // the output row 311..349 (302) and the third row 401..439 (301). Points at y 220, 260, 300,
    // 350 and 500, or at x 100, 234 and 784, open none.
    const Case cases[] = {
        {234, 221, 0},   {784, 221, 0}, {235, 221, 300}, {783, 259, 300}, {500, 220, 0}, {500, 260, 0}, {500, 311, 302},
        {500, 349, 302}, {500, 350, 0}, {500, 401, 301}, {500, 439, 301}, {500, 300, 0}, {100, 330, 0}, {500, 500, 0},
    };
    for (const auto& c : cases)
    {
        log.clear();
        const int before = presenter.shown;
        press (panel, c.x, c.y);
        if (c.code == 0)
        {
            EXPECT_EQ (presenter.shown, before) << c.x << "," << c.y;
            EXPECT_TRUE (log.empty());
        }
        else
        {
            EXPECT_EQ (presenter.shown, before + 1) << c.x << "," << c.y;
            ASSERT_EQ (log.size(), 2u);
            EXPECT_EQ (std::get<1> (log.front()), c.code);
            // Answer 2 picks each menu's first port, so the reported value is 1.
            EXPECT_EQ (std::get<2> (log.front()), 1);
        }
    }
}

TEST_F (PortPanelTest, ButtonsReportByButtonNotById)
{
    struct Case
    {
        QelBut* button;
        const char* text;
        juce::Rectangle<int> bounds;
        bool visible;
        int code;
    };
    // Each button has style 140 and the panel as its parent, and POLL is hidden. The code follows
    // the button object: RECEIVE DATA and TRANSMIT DATA share an id yet report 2012 and 2013.
    const Case cases[] = {
        {panel.okButton.get(), "OK", {684, 480, 100, 36}, true, 203},
        {panel.pollButton.get(), "POLL", {534, 480, 100, 36}, false, 201},
        {panel.receiveButton.get(), "RECEIVE DATA", {234, 480, 140, 36}, true, 2012},
        {panel.transmitButton.get(), "TRANSMIT DATA", {394, 480, 140, 36}, true, 2013},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (c.button->text, c.text);
        EXPECT_EQ (c.button->style, 140);
        EXPECT_EQ (c.button->getBounds(), c.bounds);
        EXPECT_EQ (c.button->isVisible(), c.visible);
        EXPECT_EQ (c.button->getParentComponent(), &panel);
        log.clear();
        // buttonClicked is called straight, with the button and its own id.
        panel.buttonClicked (c.button, c.button->buttonId);
        const std::vector<std::tuple<char, int, int>> reports{{'b', c.code, 0}, {'a', c.code, 0}};
        EXPECT_EQ (log, reports);
    }
    EXPECT_EQ (panel.receiveButton->buttonId, panel.transmitButton->buttonId); // both 999

    // After one listener is removed, a click reaches only the other; the unrelated id 1111 does
    // not stop OK from reporting.
    panel.removeListener (&second);
    log.clear();
    panel.buttonClicked (panel.okButton.get(), 1111);
    EXPECT_EQ (log.size(), 1u);
}

TEST_F (PortPanelTest, PaintsTheChosenPortsAndTheirLamps)
{
    panel.updatePortLists ({"Desk In"}, {"Desk Out"});
    panel.selectedInput = 1;
    panel.selectedOutput = 5; // outside the list: an empty box
    panel.inputLamp = 1;
    panel.outputLamp = 0;

    // Painting into a cleared software image lets exact ARGB values be read back.
    juce::Image image (juce::Image::ARGB, 1024, 704, true, juce::SoftwareImageType());
    {
        juce::Graphics g (image);
        panel.paint (g);
    }
    auto argb = [&image] (int x, int y) { return image.getPixelAt (x, y).getARGB(); };
    EXPECT_EQ (image.getPixelAt (100, 100).getAlpha(), 0x66); // the shade over the page
    EXPECT_EQ (argb (600, 255), 0xff282626u);                 // inside the input box
    EXPECT_EQ (argb (234, 240), 0xfffbffffu);                 // its outline
    EXPECT_EQ (argb (760, 238), 0xffff0000u);                 // lit input lamp
    EXPECT_EQ (argb (760, 328), 0xff432d24u);                 // dark output lamp

    // the input's name in white in its box; the output box holds no text
    auto whiteIn = [&image] (int top)
    {
        // Counts near-white pixels in x 240..499 over the 36 rows inside a box with the given top:
        // 220 is the input box, 310 the output box.
        int n = 0;
        for (int y = top + 2; y < top + 38; ++y)
            for (int x = 240; x < 500; ++x)
                n += image.getPixelAt (x, y).getBrightness() > 0.9f ? 1 : 0;
        return n;
    };
    EXPECT_GT (whiteIn (220), 30);
    EXPECT_EQ (whiteIn (310), 0);

    EXPECT_EQ (panel.statusLine->text, "------");
    EXPECT_EQ (panel.statusLine->getBounds(), juce::Rectangle<int> (214, 130, 600, 40));
}
