/*
 * Builds fixed-size request messages from a small table of request kinds. Each kind names a
 * message type, a part, and how the builder's one argument enters the seven head bytes. Every
 * public builder forwards to buildRequest, which checks the argument, fills the head and writes it
 * behind zeroed placeholder bytes with the end byte last. The finished block is swapped into out
 * only when complete; on a refused argument out is reset, so out never holds a half-built message.
 */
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

using Header = InstrumentSysexHeader;
using M = ObjectMessage;

constexpr RequestKind programCommon{Header::programObject, M::programCommonPart, ArgumentUse::channel};
constexpr RequestKind programVirtual{Header::programObject, M::programVirtualPart, ArgumentUse::channel};
constexpr RequestKind programPads{Header::programObject, M::programPadPart, ArgumentUse::channel};
constexpr RequestKind multiName{Header::multiObject, M::multiNamePart, ArgumentUse::none};
constexpr RequestKind multiCommon{Header::multiObject, M::multiCommonPart, ArgumentUse::none};
constexpr RequestKind multiZone{Header::multiObject, M::multiZonePart, ArgumentUse::index};
constexpr RequestKind multiZonePart5{Header::multiObject, M::multiZoneRecordsPart, ArgumentUse::index};
constexpr RequestKind multiById{Header::multiObject, M::wholeMultiPart, ArgumentUse::objectId};
constexpr RequestKind type0D{Header::type0D, M::type0DRequestPart, ArgumentUse::objectId};

/** Position of a head byte in the seven head bytes (from the message type on). */
constexpr int headIndex (int offset)
{
    return offset - Header::typeOffset;
}

bool buildRequest (juce::MemoryBlock& out, const RequestKind& kind, int argument)
{
    // The head order is message type, id high, id low, channel, part, index and format. Every byte
    // not set below stays 0.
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
        // Channel and index kinds write different head slots. headIndex turns the header's byte
        // offset into a slot, so the message type's own offset gives slot 0.
        head[headIndex (kind.use == ArgumentUse::channel ? Header::channelOffset : Header::indexOffset)] =
            (juce::uint8)argument;
        break;

    case ArgumentUse::objectId:
        if (! ObjectMessage::isObjectId (argument))
        {
            out.reset();
            return false;
        }
        // Id 0 leaves the id and channel bytes at 0. A positive id is split into its two 7-bit
        // halves, and the channel byte is set to the by-id marker.
        if (argument > 0)
        {
            head[headIndex (Header::idHighOffset)] = ObjectMessage::idHigh (argument);
            head[headIndex (Header::idLowOffset)] = ObjectMessage::idLow (argument);
            head[headIndex (Header::channelOffset)] = Header::addressedById;
        }
        break;
    }

    // The size is placeholderCount + headSize + 1, which gives twelve bytes with four placeholders
    // and seven head bytes. The true argument zero-fills the placeholders.
    juce::MemoryBlock result ((size_t)Header::placeholderCount + ObjectMessage::headSize + 1, true);
    result.copyFrom (head, Header::placeholderCount, sizeof (head));
    result[result.getSize() - 1] = (char)Header::sysexEnd;
    // Swapping replaces whatever out held before instead of appending to it.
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

bool buildProgramPadRequest (juce::MemoryBlock& out, int channel)
{
    return buildRequest (out, programPads, channel);
}

bool buildMultiNameRequest (juce::MemoryBlock& out)
{
    // Kinds without an argument ignore the 0 passed here.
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
