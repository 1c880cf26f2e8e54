#include "support/MessagePump.h"

#include <juce_events/juce_events.h>

#if JUCE_LINUX
    #include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

bool pumpUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;
    for (;;)
    {
        if (condition())
            return true;
        if (juce::Time::getMillisecondCounterHiRes() >= end)
            return condition();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }
}

void pumpFor (int milliseconds)
{
    pumpUntil ([] { return false; }, milliseconds);
}

void handleQueuedWindowEvents()
{
#if JUCE_LINUX
    // Each callback reads what is there and returns: the display connection's handles its queue
    // whole, the message queue's only the messages already posted.
    for (const int fd : juce::LinuxEventLoopInternal::getRegisteredFds())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);
#endif
}
