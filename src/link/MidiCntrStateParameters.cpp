// The state object's parameter rows: applying, recording and sending them.
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "link/ParameterAddressStream.h"
#include "model/InstrumentSysexHeader.h"

namespace
{
/** Address numbers of the strip settings sent as an address stream. */
struct StripAddress
{
    // ParameterTable sub id of a strip row, matched by stripAddress against the sub id that
    // sendParameter reads from the row.
    int subId;
    ParameterAddressStream::Address address;
};
// clang-format off
constexpr StripAddress stripAddresses[] = {
    { ParameterTable::insertChain,  { 1, 0, 5, 0, 1 } },
    { ParameterTable::insertOutput, { 1, 0, 5, 0, 0 } },
    { ParameterTable::aux1Chain,    { 1, 0, 5, 1, 1 } },
    { ParameterTable::aux1Level,    { 1, 0, 5, 0, 2 } },
    { ParameterTable::aux2Chain,    { 1, 0, 5, 2, 1 } },
    { ParameterTable::aux2Level,    { 1, 0, 5, 0, 3 } },
    { ParameterTable::pan,          { 1, 0, 1, 0, 22 } },
    { ParameterTable::level,        { 1, 0, 1, 0, 20 } },
};
// clang-format on

/** Strip settings that are only stored and announced, never sent. */
constexpr int unsentStripSettings[] = {ParameterTable::fxAllocation, ParameterTable::aux1Output,
                                       ParameterTable::aux2Output};

/** The mode goes out as an address stream on MIDI channel 1. */
constexpr ParameterAddressStream::Address modeAddress{12, 0, 0, 0, 11};
// The only mode values that the modeStream case sends; any other value is stored and announced but
// never sent.
constexpr int programMode = 1, multiMode = 2;

// Pan rows send this controller as well as their address stream. The value is raised by 63 after a
// floor of -63: for example -20 becomes 43, 0 becomes 63 and -90 becomes 0.
constexpr int panController = 10;
// 16383 is 127 * 128 + 127. For example, program 300 goes out as the halves 2 and 44.
constexpr int largestProgram = 16383; // a program or multi number as two 7-bit halves

// Linear search of stripAddresses. A sub id that is not in the table gets an address of five
// zeros.
ParameterAddressStream::Address stripAddress (int subId)
{
    for (const auto& s : stripAddresses)
        if (s.subId == subId)
            return s.address;
    return {0, 0, 0, 0, 0};
}

bool isUnsentStripSetting (int subId)
{
    for (int s : unsentStripSettings)
        if (s == subId)
            return true;
    return false;
}

// The three kinds whose value is an FX chain number, so a new value means the channel's virtual
// parameters must be parsed again.
bool isChainKind (int kind)
{
    return kind == ParameterTable::insertChainStream || kind == ParameterTable::aux1ChainStream ||
           kind == ParameterTable::aux2ChainStream;
}
} // namespace

// A program select goes through setChannelProgram, which loads the program and rewrites the
// channel's strip rows. A chain number first re-parses the channel with the new number and the
// other two chain numbers from the table, and is then stored. Every valid row is announced whether
// or not it is sent, even when the value did not change.
void MidiCntrState::applyParameterRow (int row, int value, int send)
{
    // An unknown row is dropped before anything is stored, sent or posted.
    if (! ParameterTable::isRow (row))
        return;

    const int kind = parameterTable.sendKind (row);
    const int channel = parameterTable.channel (row);

    if (kind == ParameterTable::programSelect)
        setChannelProgram (value, channel); // stores the row
    else
    {
        if (isChainKind (kind))
            applyProgramField (value, kind, channel);
        parameterTable.setValue (row, value);
    }

    if (send != 0)
        sendParameter (row, value);
    postParameterChange (row, value);
}

// Stores a controller value and announces it, but never sends it. Channel and controller out of
// range are ignored.
void MidiCntrState::setControllerValue (int channel, int controller, int value)
{
    if (channel < 0 || channel >= numChannels || controller < 0 || controller >= ParameterTable::controllersPerChannel)
        return;

    const int row = ParameterTable::controllerRow (channel, controller);
    // A repeated value is neither stored nor posted, so listeners only see changes.
    if (parameterTable.value (row) == value)
        return;
    parameterTable.setValue (row, value);
    postParameterChange (row, value);
}

// Controller and stream messages collect in one buffer that is sent at the end. Program and multi
// selects go straight out as framed sysex.
void MidiCntrState::sendParameter (int row, int value)
{
    if (! ParameterTable::isRow (row) || portManager == nullptr)
        return;

    const int channel = parameterTable.channel (row);
    const bool isStrip = parameterTable.parameterClass (row) == ParameterTable::stripClass;
    const int subId = parameterTable.subId (row);

    juce::MidiBuffer buffer;
    if (isStrip && subId == ParameterTable::pan)
        ParameterAddressStream::appendController (buffer, channel, panController, juce::jmax (value, -63) + 63);
    // The return comes after the pan step, but pan is not in unsentStripSettings, so no collected
    // message is lost here.
    if (isStrip && isUnsentStripSetting (subId))
        return;

    switch (parameterTable.sendKind (row))
    {
    case ParameterTable::addressStream:
    case ParameterTable::insertChainStream:
    case ParameterTable::aux1ChainStream:
    case ParameterTable::aux2ChainStream:
        ParameterAddressStream::appendToBuffer (buildParameterStream (channel, stripAddress (subId), value), buffer);
        break;

    case ParameterTable::programSelect:
        // Out-of-range numbers, including 0 and negatives, are dropped silently.
        if (juce::isPositiveAndNotGreaterThan (value, largestProgram))
            portManager->sendProgramSelect (channel, value / 128, value % 128);
        break;

    case ParameterTable::multiSelect:
        if (juce::isPositiveAndNotGreaterThan (value, largestProgram))
        {
            // Three body bytes; sendFramedSysex adds the frame and the device id.
            const char body[] = {(char)InstrumentSysexHeader::selectMulti, (char)(value / 128), (char)(value % 128)};
            portManager->sendFramedSysex (juce::MemoryBlock (body, sizeof (body)));
        }
        break;

    case ParameterTable::oneController:
    case ParameterTable::controllerMessage:
        // For these kinds the row's address field is the controller number.
        ParameterAddressStream::appendController (buffer, channel, parameterTable.address (row), value);
        break;

    case ParameterTable::modeStream:
        // Pack mode 0 sends the value unchanged, with no rewrite against the program image.
        if (value == programMode || value == multiMode)
            sendProgramParameter (0, modeAddress[0], 0, modeAddress[1], modeAddress[2], modeAddress[3], modeAddress[4],
                                  value);
        break;

    default:
        break;
    }

    // Sysex-only paths leave the buffer empty, so no empty buffer is sent.
    if (! buffer.isEmpty())
        portManager->sendBuffer (buffer);
}
