// The framework's X declarations are only seen where this is set before its headers: this file
// is compiled on its own, never in a batch with others.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "app/WindowEventWake.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

WindowEventWake::~WindowEventWake()
{
    stop();
}

void WindowEventWake::start()
{
    startTimer (intervalMs);
}

void WindowEventWake::stop()
{
    stopTimer();
}

#if JUCE_LINUX || JUCE_BSD
namespace
{
/** The display of the application's own connection, or none. */
::Display* applicationDisplay()
{
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    return system != nullptr && system->isX11Available() ? system->getDisplay() : nullptr;
}

/** The events that the client library holds for the display and the loop has not taken: the
    queue is looked at only, nothing is read from or sent to the server. */
int eventsWaitingOn (::Display* display)
{
    juce::XWindowSystemUtilities::ScopedXLock lock;
    return juce::X11Symbols::getInstance()->xEventsQueued (display, QueuedAlready);
}
} // namespace

int WindowEventWake::eventsWaiting()
{
    auto* display = applicationDisplay();
    return display != nullptr ? eventsWaitingOn (display) : 0;
}

void WindowEventWake::timerCallback()
{
    // The handler the loop calls when the connection has something to read: it takes every
    // event waiting, read or not, and returns when there is none.
    auto* display = applicationDisplay();
    if (display != nullptr && eventsWaitingOn (display) > 0)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (
            juce::X11Symbols::getInstance()->xConnectionNumber (display));
}
#else
int WindowEventWake::eventsWaiting()
{
    return 0;
}

void WindowEventWake::timerCallback()
{
}
#endif
