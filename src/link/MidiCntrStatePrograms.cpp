// The state object's channel programs: loading, strip rows and the virtual-parameter parse.
#include "link/ChannelProgramParser.h"
#include "link/MidiCntrState.h"

namespace
{
constexpr int smallestProgramPayload = 21; // a slot of 20 bytes or less holds no program

/** The FX chain rows of a channel and the send kinds that set them. */
struct ChainRow
{
    int sendKind;
    int subId;
    ChannelProgramParser::ChainSection section;
};
constexpr ChainRow chainRows[] = {
    {ParameterTable::insertChainStream, ParameterTable::insertChain, ChannelProgramParser::ChainSection::insert},
    {ParameterTable::aux1ChainStream, ParameterTable::aux1Chain, ChannelProgramParser::ChainSection::aux1},
    {ParameterTable::aux2ChainStream, ParameterTable::aux2Chain, ChannelProgramParser::ChainSection::aux2},
};

bool isChannel (int channel)
{
    return channel >= 0 && channel < MidiCntrState::numChannels;
}
} // namespace

void MidiCntrState::setChannelProgram (int program, int channel)
{
    if (program < 1 || ! isChannel (channel))
        return;

    // The check and the record of the remembered program are one step: both threads
    // that apply programs hold storeLock for it.
    const juce::ScopedLock sl (objectStore.storeLock);
    auto& remembered = rememberedPrograms[(size_t)channel];
    if (remembered.load() == program)
        return;
    remembered.store (program);

    auto* edit = objectStore.channelPrograms[channel];
    auto* bank = objectStore.programBank.get();
    if (edit == nullptr)
        return;
    if (bank != nullptr && bank->bankData.getPayloadSize (program) >= smallestProgramPayload)
    {
        // Read in place under storeLock, taken above.
        juce::MemoryBlock spare;
        edit->loadProgramBytes (bank->bankData.getRecordView (program, spare));
    }

    for (const auto& s : ChannelProgramParser::stripValues (ImageBytes (edit->image), program))
        parameterTable.setValue (ParameterTable::stripRow (channel, s.subId), s.value);

    parseChannelProgram (channel,
                         parameterTable.value (ParameterTable::stripRow (channel, ParameterTable::insertChain)),
                         parameterTable.value (ParameterTable::stripRow (channel, ParameterTable::aux1Chain)),
                         parameterTable.value (ParameterTable::stripRow (channel, ParameterTable::aux2Chain)));
}

void MidiCntrState::parseChannelProgram (int channel, int insertChain, int aux1Chain, int aux2Chain)
{
    if (! isChannel (channel))
        return;

    const juce::ScopedLock sl (objectStore.storeLock);
    auto* edit = objectStore.channelPrograms[channel];
    if (edit == nullptr || edit->virtualParameters == nullptr)
        return;
    auto& table = *edit->virtualParameters;

    ChannelProgramParser::parseProgramBlock (ImageBytes (edit->image), table, &recordNames);

    if (auto* chains = objectStore.fxChainBank.get())
    {
        const int numbers[] = {insertChain, aux1Chain, aux2Chain};
        for (size_t i = 0; i < std::size (chainRows); ++i)
        {
            // Read in place under storeLock, taken above.
            juce::MemoryBlock spare;
            const auto chain = chains->bankData.getRecordView (numbers[i], spare);
            ChannelProgramParser::parseChainBytes (ChannelProgramParser::chainParameterBytes (chain),
                                                   chainRows[i].section, table, &recordNames);
        }
    }

    // Lock order: stateLock (taken by the names) inside storeLock.
    for (const auto& c : ChannelProgramParser::controllerNames (table))
    {
        const int row = ParameterTable::controllerRow (channel, c.controller);
        parameterTable.setNameCode (row, c.name);
        parameterTable.setValue (row, c.value);
    }
}

void MidiCntrState::applyProgramField (int value, int sendKind, int channel)
{
    if (! isChannel (channel))
        return;

    int numbers[std::size (chainRows)];
    bool known = false;
    for (size_t i = 0; i < std::size (chainRows); ++i)
    {
        const auto& r = chainRows[i];
        numbers[i] =
            r.sendKind == sendKind ? value : parameterTable.value (ParameterTable::stripRow (channel, r.subId));
        known = known || r.sendKind == sendKind;
    }
    if (known)
        parseChannelProgram (channel, numbers[0], numbers[1], numbers[2]);
}
