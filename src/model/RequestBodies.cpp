#include "model/RequestBodies.h"

#include "model/ObjectMessage.h"

namespace
{
/** How a builder's argument enters the body. */
enum class ArgumentUse
{
    none,     // no argument
    channel,  // the argument is the channel byte
    index,    // the argument is the index byte
    objectId, // id 0: the current object; else id halves and the by-id channel byte
};

struct RequestKind
{
    juce::uint8 messageType;
    juce::uint8 part;
    ArgumentUse use;
};

constexpr RequestKind programCommon{ObjectMessage::programType, 0x00, ArgumentUse::channel};
constexpr RequestKind programVirtual{ObjectMessage::programType, 0x04, ArgumentUse::channel};
constexpr RequestKind multiName{ObjectMessage::multiType, 0x00, ArgumentUse::none};
constexpr RequestKind multiCommon{ObjectMessage::multiType, 0x01, ArgumentUse::none};
constexpr RequestKind multiZone{ObjectMessage::multiType, 0x02, ArgumentUse::index};
constexpr RequestKind multiZonePart5{ObjectMessage::multiType, 0x05, ArgumentUse::index};
constexpr RequestKind multiById{ObjectMessage::multiType, 0x33, ArgumentUse::objectId};
constexpr RequestKind type0D{ObjectMessage::type0D, 0x10, ArgumentUse::objectId};

bool buildRequest (juce::MemoryBlock& out, const RequestKind& kind, int argument)
{
    juce::uint8 head[ObjectMessage::headSize] = {kind.messageType, 0, 0, 0, kind.part, 0, ObjectMessage::requestFormat};

    switch (kind.use)
    {
    case ArgumentUse::none:
        break;

    case ArgumentUse::channel:
    case ArgumentUse::index:
        if (! ObjectMessage::isDataByte (argument))
        {
            out.reset();
            return false;
        }
        head[kind.use == ArgumentUse::channel ? 3 : 5] = (juce::uint8)argument;
        break;

    case ArgumentUse::objectId:
        if (! ObjectMessage::isObjectId (argument))
        {
            out.reset();
            return false;
        }
        if (argument > 0)
        {
            head[1] = ObjectMessage::idHigh (argument);
            head[2] = ObjectMessage::idLow (argument);
            head[3] = ObjectMessage::addressedById;
        }
        break;
    }

    juce::MemoryBlock result (ObjectMessage::placeholderSize + ObjectMessage::headSize + 1, true);
    result.copyFrom (head, ObjectMessage::placeholderSize, sizeof (head));
    result[result.getSize() - 1] = (char)ObjectMessage::endOfExclusive;
    out.swapWith (result);
    return true;
}
} // namespace

bool buildProgramCommonRequest (juce::MemoryBlock& out, int channel)
{
    return buildRequest (out, programCommon, channel);
}

bool buildProgramVirtualRequest (juce::MemoryBlock& out, int channel)
{
    return buildRequest (out, programVirtual, channel);
}

bool buildMultiNameRequest (juce::MemoryBlock& out)
{
    return buildRequest (out, multiName, 0);
}

bool buildMultiCommonRequest (juce::MemoryBlock& out)
{
    return buildRequest (out, multiCommon, 0);
}

bool buildMultiZoneRequest (juce::MemoryBlock& out, int zone)
{
    return buildRequest (out, multiZone, zone);
}

bool buildMultiZonePart5Request (juce::MemoryBlock& out, int zone)
{
    return buildRequest (out, multiZonePart5, zone);
}

bool buildMultiByIdRequest (juce::MemoryBlock& out, int id)
{
    return buildRequest (out, multiById, id);
}

bool buildRequest0D (juce::MemoryBlock& out, int id)
{
    return buildRequest (out, type0D, id);
}
