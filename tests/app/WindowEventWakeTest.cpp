// What the display sends while the application waits for an answer to a query of its own is read
// into the client library's queue, where the message loop does not look. With the application's
// wake running, a close request and a click caught so are handled on a quiet screen, where
// nothing more arrives to wake the loop.
#include "app/WindowEventWake.h"

#include "support/MessagePump.h"
#include "support/X11Probe.h"

#include <functional>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** A window with one button, which counts the close requests and clicks it gets. */
struct QuietWindow : juce::DocumentWindow
{
    QuietWindow() : DocumentWindow ("wake", juce::Colours::black, 0)
    {
        setUsingNativeTitleBar (false);
        setTitleBarHeight (0);
        button.onClick = [this] { ++clicks; };
        setContentNonOwned (&button, false);
        setBounds (40, 40, 200, 100);
        setVisible (true);
    }
    ~QuietWindow() override { clearContentComponent(); }

    void closeButtonPressed() override { ++closeRequests; }

    juce::TextButton button{"press"};
    int closeRequests = 0;
    int clicks = 0;
};
} // namespace

TEST (WindowEventWakeTest, ACloseRequestAndAClickReadInPassingAreHandledOnAQuietScreen)
{
    X11Probe probe;
    ASSERT_TRUE (probe.isOpen()) << "an X display is needed (run under Xvfb)";
    struct Case
    {
        const char* what;
        std::function<void (X11Probe&, unsigned long)> send;
        std::function<bool (const QuietWindow&)> handled;
    };
    const Case cases[] = {
        {"a close request", [] (X11Probe& p, unsigned long w) { p.requestClose (w); },
         [] (const QuietWindow& w) { return w.closeRequests == 1; }},
        {"a click", [] (X11Probe& p, unsigned long w) { ASSERT_TRUE (p.click (w, 100, 50)); },
         [] (const QuietWindow& w) { return w.clicks == 1; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        QuietWindow window;
        ASSERT_NE (window.getPeer(), nullptr);
        const auto handle = (unsigned long)(juce::pointer_sized_uint)window.getPeer()->getNativeHandle();
        ASSERT_TRUE (probe.findWindow ("wake", 5000).has_value());
        pumpFor (300); // shown and painted: the screen is quiet
        ASSERT_FALSE (c.handled (window));

        WindowEventWake wake;
        wake.start();
        c.send (probe, handle);
        // A query of the application's, answered after what the display sent: that is read in
        // passing and waits in the queue.
        window.getPeer()->isFocused();
        ASSERT_GT (WindowEventWake::eventsWaiting(), 0) << "what was sent waits in the queue";

        EXPECT_TRUE (pumpUntil ([&] { return c.handled (window); }, 2000));
        EXPECT_EQ (WindowEventWake::eventsWaiting(), 0);
    }
}
