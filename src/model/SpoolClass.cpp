#include "model/SpoolClass.h"

#include "model/ByteCopy.h"

SpoolClass::SpoolClass() = default;

SpoolClass::~SpoolClass() = default;

void SpoolClass::empty()
{
    messageBytes.reset();
    messageStarts.clear();
    messageEnds.clear();
    messageNames.clear();
    stepIndex = 0;
    spooling = false;
}

juce::String SpoolClass::sendNext()
{
    const auto count = getNumMessages();

    if (stepIndex < 0 || stepIndex >= count)
    {
        empty();
        return {};
    }

    // The message is read but not sent: no operation of the system fills a spool.
    juce::MemoryBlock message;
    copyByteRange (message, messageBytes, messageStarts[stepIndex], messageEnds[stepIndex]);

    if (paused)
        return {};

    if (++stepIndex == count)
    {
        empty();
        return {};
    }

    return messageNames[stepIndex];
}
