#pragma once

// The fixture of the end-to-end scenarios: the real application in this process (its session:
// processor, restored arrangements, main window and main screen, and at quit the settings, the
// banks and the ports), the simulated VX7 behind the loopback ports, and a fresh
// application-data folder per test that lives across quits and starts. The screens are driven
// by mouse and key events sent to the component under a point, as the window would send them.
#include "app/AboutPanel.h"
#include "app/ApplicationSession.h"
#include "app/DataFolderNotice.h"
#include "app/MainComp.h"
#include "librarian/WriteSnd.h"
#include "link/QuessaAudioProcessor.h"
#include "model/ObjBankData.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/ParameterStreamBytes.h"
#include "support/WidgetTestSupport.h"
#include "support/sim/SimulatedVx7.h"
#include "widgets/QelGridBase.h"

#include <array>
#include <gtest/gtest.h>

class EndToEndSession : public AppDataTest
{
protected:
    using Bytes = LoopbackMidiPorts::Bytes;

    void SetUp() override
    {
        ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "the end-to-end scenarios need an X display (Xvfb)";
    }

    void TearDown() override
    {
        quit();
        EXPECT_TRUE (sim.waitUntilIdle());
        EXPECT_TRUE (sim.unexpected().empty()) << sim.unexpected().size() << " unexpected messages";
    }

    /** Starts the application as its executable does; its window is shown at once. */
    void start()
    {
        session = std::make_unique<ApplicationSession> ("VX 7 Controller");
        pumpFor (20);
    }

    /** Quits as the application does: the window goes, then the settings, the banks and the
        ports are saved and closed. */
    void quit() { session = nullptr; }

    MainComp& screen() const { return session->getMainScreen(); }
    QuessaAudioProcessor& processor() const { return session->getProcessor(); }
    MidiCntrState& state() const { return session->getProcessor().state; }

    /** Closes the start-up cover with a click, as the user does, once it has shown a moment,
        and waits until the data folder's notice box shows; the box, or nullptr. */
    Message_Box* closeCoverUntilANoticeShows()
    {
        pumpFor (500);
        if (screen().isAboutShown())
            click (*screen().getAboutPanel());
        if (! pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000))
            return nullptr;
        auto& notice = *screen().getDataFolderNotice();
        pumpUntil ([&] { return notice.getShownBox() != nullptr; }, 5000);
        return notice.getShownBox();
    }

    /** Waits until the footer shows the instrument on-line. */
    bool waitOnline (int timeoutMs = 10000)
    {
        return pumpUntil ([this] { return screen().getFooterStatus().endsWith ("ON-LINE"); }, timeoutMs);
    }

    /** Waits until the instrument has handled everything sent and the replies were taken. */
    void settle (int pumpMs = 50)
    {
        EXPECT_TRUE (sim.waitUntilIdle());
        EXPECT_TRUE (ports.waitUntilDelivered());
        pumpFor (pumpMs);
    }

    /** The component a click at a point of a component (its own coordinates) goes to, as the
        window sends it: the deepest one there that takes clicks; and the point in its own
        coordinates. */
    static std::pair<juce::Component*, juce::Point<float>> clickTarget (juce::Component& c, juce::Point<int> p)
    {
        auto* target = c.getComponentAt (p);
        return {target, target != nullptr ? target->getLocalPoint (&c, p).toFloat() : juce::Point<float>()};
    }

    /** A left click at a point of a component, sent to the component the window would send it to. */
    static void clickAt (juce::Component& c, juce::Point<int> p)
    {
        const auto [target, local] = clickTarget (c, p);
        ASSERT_NE (target, nullptr) << "nothing takes a click at " << p.toString();
        press (*target, local.x, local.y);
        release (*target, local.x, local.y);
        pumpFor (20);
    }

    /** A click in the middle of a component, sent as the window would send it. */
    static void click (juce::Component& c)
    {
        auto* top = c.getTopLevelComponent();
        clickAt (*top, top->getLocalPoint (&c, c.getLocalBounds().getCentre()));
    }

    /** The first child (at any depth) of a type that passes the test. */
    template <typename T> static T* findChild (juce::Component& root, const std::function<bool (T&)>& test = {})
    {
        for (auto* child : root.getChildren())
        {
            if (auto* t = dynamic_cast<T*> (child); t != nullptr && (! test || test (*t)))
                return t;
            if (auto* found = findChild<T> (*child, test))
                return found;
        }
        return nullptr;
    }

    /** Types a text into the component with the keyboard focus, one key at a time. */
    static void typeText (juce::Component& c, const juce::String& text)
    {
        for (auto ch : text)
            c.keyPressed (juce::KeyPress (ch, 0, ch));
        pumpFor (10);
    }

    /** The message types of the name messages: a program's and a multi's. */
    static constexpr std::uint8_t programNameType = 0x02, multiNameType = 0x0b;

    /** The name message of an object: its message type, id and channel, format 11, 16
        characters and two zeros. */
    static Bytes nameMessage (std::uint8_t messageType, int id, int channel, const juce::String& name)
    {
        Bytes m{0xf0,
                0x07,
                0x46,
                0x08,
                0x00,
                messageType,
                (std::uint8_t) (id / 128),
                (std::uint8_t) (id % 128),
                (std::uint8_t)channel,
                0x00,
                0x00,
                0x11};
        for (int i = 0; i < 16; ++i)
            m.push_back ((std::uint8_t) (i < name.length() ? name[i] : ' '));
        m.push_back (0);
        m.push_back (0);
        m.push_back (0xf7);
        return m;
    }

    /** The program select of a program on a 0-based channel. */
    static Bytes programSelect (int channel, int program)
    {
        return {0xf0,
                0x07,
                0x46,
                0x08,
                0x00,
                0x20,
                (std::uint8_t)channel,
                (std::uint8_t) (program / 128),
                (std::uint8_t) (program % 128),
                0xf7};
    }

    /** The bytes of a block from an offset on. */
    static Bytes bytesOf (const juce::MemoryBlock& block, size_t from = 0)
    {
        const auto* data = static_cast<const std::uint8_t*> (block.getData());
        return from < block.getSize() ? Bytes (data + from, data + block.getSize()) : Bytes{};
    }

    /** What the instrument received since a mark (a count of messages). */
    std::vector<Bytes> receivedSince (size_t mark) const
    {
        const auto all = sim.received();
        return std::vector<Bytes> (all.begin() + (std::ptrdiff_t)juce::jmin (mark, all.size()), all.end());
    }

    /** The channel messages among them (pages also send SysEx on the way). */
    std::vector<Bytes> channelMessagesSince (size_t mark) const
    {
        std::vector<Bytes> out;
        for (auto& m : receivedSince (mark))
            if (! m.empty() && m[0] < 0xf0)
                out.push_back (m);
        return out;
    }

    /** Clicks the row of a slot in an object list, first turning the wheel over the list
        until the row is on view; false when the list does not hold the slot. */
    static bool clickListRow (QelGridBase& list, int slot)
    {
        const int index = list.ids.indexOf (slot);
        if (index < 0 || list.rowHeight < 1)
            return false;
        for (int turns = 0; turns < list.rowCount && ! list.shownIds().contains (slot); ++turns)
            wheel (list, index < list.topRow ? 1.0f : -1.0f);
        if (! list.shownIds().contains (slot))
            return false;
        auto* top = list.getTopLevelComponent();
        const juce::Point<int> row{20, (index - list.topRow) * list.rowHeight + list.rowHeight / 2};
        clickAt (*top, top->getLocalPoint (&list, row));
        return true;
    }

    /** Where a program's layers begin in its image (the bank record, name first). */
    static constexpr int layerStart = 249, layerSize = 318;

    /** A layered program (not an organ, one layer at least) of the rows on view, other than
        the one given. */
    static int layeredProgramOnView (const QelGridBase& list, const ObjBankData& bank, int other)
    {
        for (const int slot : list.shownIds())
        {
            const auto record = bytesOf (bank.getRecord (slot));
            if (slot != other && record.size() >= (size_t)(layerStart + layerSize) && record[60] >= 1 &&
                record[157] != 120)
                return slot;
        }
        return 0;
    }

    /** Settles until the exchange with the instrument has gone quiet: nothing new received
        over a few rounds in a row (replies that lead to more requests included). */
    void settleQuietly (int quietRounds = 3)
    {
        for (int quiet = 0, rounds = 0; quiet < quietRounds && rounds < 200; ++rounds)
        {
            const auto before = sim.received().size();
            settle();
            quiet = sim.received().size() == before ? quiet + 1 : 0;
        }
    }

    /** In the open write dialog: checks that it proposes the first empty user slot, clicks the
        first empty user slot more than `after` slots past it, presses WRITE and waits until the
        dialog closed and the exchange went quiet. Returns the chosen slot (0 when there is
        none) and the first message the instrument received after WRITE. */
    std::pair<int, Bytes> writeToEmptyUserSlot (WriteSnd& dialog, const ObjBankData& bank, int after)
    {
        const int proposed = dialog.lcd.number;
        EXPECT_EQ (proposed, WriteSnd::firstFreeUserSlot (bank));
        int destination = 0;
        for (const int slot : dialog.grid.ids)
            if (slot > proposed + after && bank.getPayloadSize (slot) <= 20)
            {
                destination = slot;
                break;
            }
        if (destination < WriteSnd::firstUserSlot || ! clickListRow (dialog.grid, destination))
            return {0, {}};
        EXPECT_EQ (dialog.lcd.number, destination);

        const auto mark = sim.received().size();
        click (*dialog.buttonOf (WriteSnd::writeId));
        EXPECT_TRUE (pumpUntil ([this] { return screen().getWriteDialog() == nullptr; }, 15000));
        settleQuietly();
        const auto sent = receivedSince (mark);
        return {destination, sent.empty() ? Bytes{} : sent.front()};
    }

    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};
    std::unique_ptr<ApplicationSession> session;
};

/** Popup menus in the scenarios, driven with the keys the user presses: the down arrow once per
    item, then return, sent to the menu's window. */
struct EndToEndPopupMenu
{
    /** The open menu's window: the modal component on the desktop that is no document window. */
    static juce::Component* window()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = desktop.getNumComponents(); --i >= 0;)
            if (auto* c = desktop.getComponent (i);
                c != nullptr && c->isCurrentlyModal (false) && dynamic_cast<juce::DocumentWindow*> (c) == nullptr)
                return c;
        return nullptr;
    }

    /** Chooses the item at a position (0 = the first) of the next menu that opens. Armed before
        the menu opens, it serves menus shown asynchronously and menus that run their own modal
        loop alike. */
    struct Keys : private juce::Timer
    {
        explicit Keys (int positionIn) : position (positionIn) { startTimer (10); }
        ~Keys() override { stopTimer(); }

        void timerCallback() override
        {
            auto* menu = window();
            if (menu == nullptr)
                return;
            stopTimer();
            sent = true;
            for (int i = 0; i <= position; ++i)
                menu->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
            menu->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        }

        const int position;
        bool sent = false;
    };

    /** Gives an application window the keyboard focus (a menu stays open only while a window of
        the application has it), opens a menu with an action and chooses the item at a position;
        waits until the menu has closed. */
    static void choose (juce::Component& applicationWindow, int position, const std::function<void()>& openMenu)
    {
        applicationWindow.toFront (true);
        ASSERT_TRUE (pumpUntil ([] { return juce::Process::isForegroundProcess(); }, 10000));
        Keys keys (position);
        openMenu();
        ASSERT_TRUE (pumpUntil ([&keys] { return keys.sent; }, 10000)) << "the menu opens";
        ASSERT_TRUE (pumpUntil ([] { return window() == nullptr; }, 10000)) << "the menu closes";
        pumpFor (20);
    }
};
