/*
 * Rewrites a parameter value against a fixed rule table before it is sent. apply scans the rules
 * in order and uses the first whose pack-mode range and address match. That rule either computes a
 * new value (clock source, negation) or edits one byte of the caller's program image in place and
 * returns that byte. Pack mode 0 skips every rule, and a value that no rule matches is returned
 * unchanged.
 */
#include "link/ProgramParameterRewrite.h"

namespace
{
constexpr int any = -1;

enum class Action
{
    clockSource, // a value other than 0 becomes 0; 0 becomes the master tempo / 100 (120 below 100)
    negate,
    flagBit,  // bit (pack mode - 1) of the byte follows the value; the byte is sent
    splitByte // pack mode 1: bits 0-6 take the value; 2: bit 7 takes bit 0 of the value; the byte is sent
};

struct Rule
{
    ParameterAddressStream::Address address; // `any` matches every number
    int firstMode, lastMode;                 // pack modes the rule takes; `any`: no bound
    int programByte;                         // flag and split rules
    Action action;
};

// clang-format off
constexpr Rule rules[] = {
    { { 5, 0,   5, 0, 24 }, any, any, 0,   Action::clockSource },
    { { 1, 0,   1, 0, 19 }, 6,   6,   0,   Action::negate },
    { { 1, 0,   5, 0, 0 },  1,   3,   108, Action::flagBit },
    { { 1, 0,   1, 0, 2 },  1,   5,   61,  Action::flagBit },
    { { 1, any, 5, 0, 2 },  any, any, 111, Action::splitByte },
    { { 1, any, 5, 0, 3 },  any, any, 112, Action::splitByte },
};
// clang-format on

constexpr int defaultTempo = 120;
// The master tempo is read as 100 times the tempo: 12000 gives 120, and anything below 100 gives
// the default 120.
constexpr int tempoScale = 100;

// A rule matches when the pack mode lies within its bounds and each address component equals the
// rule's, or the rule's is `any`.
bool matches (const Rule& rule, int packMode, const ParameterAddressStream::Address& address)
{
    if ((rule.firstMode != any && packMode < rule.firstMode) || (rule.lastMode != any && packMode > rule.lastMode))
        return false;
    for (size_t i = 0; i < address.size(); ++i)
        if (rule.address[i] != any && rule.address[i] != address[i])
            return false;
    return true;
}

// A null image or an index past its end reads as 0, so the rule acts as if the byte were clear.
int readByte (const ProgramParameterRewrite::Image& image, int index)
{
    return (image.data != nullptr && static_cast<size_t> (index) < image.size) ? image.data[index] : 0;
}

void writeByte (ProgramParameterRewrite::Image& image, int index, int value)
{
    if (image.data != nullptr && static_cast<size_t> (index) < image.size)
        image.data[index] = static_cast<std::uint8_t> (value);
}
} // namespace

int ProgramParameterRewrite::apply (int packMode, const ParameterAddressStream::Address& address, int value,
                                    Image image, const std::function<int()>& masterTempo)
{
    if (packMode == 0)
        return value;

    // The first matching rule returns; later rules are never reached for that call.
    for (const auto& rule : rules)
    {
        if (! matches (rule, packMode, address))
            continue;

        switch (rule.action)
        {
        case Action::clockSource:
        {
            if (value != 0)
                return 0;
            // A missing callback counts as tempo 0 and so gives the default.
            const int tempo = masterTempo ? masterTempo() : 0;
            return tempo >= tempoScale ? tempo / tempoScale : defaultTempo;
        }

        case Action::negate:
            return -value;

        case Action::flagBit:
        {
            // The pack mode picks the bit: old byte 0x05 in mode 2 (bit value 2) with value 7
            // gives 0x07, and value 0 on 0x07 gives 0x05.
            const int bit = 1 << (packMode - 1);
            const int old = readByte (image, rule.programByte);
            const int byte = value != 0 ? (old | bit) : (old & ~bit);
            writeByte (image, rule.programByte, byte);
            return byte;
        }

        case Action::splitByte:
        {
            // Byte 0x80 in mode 1 with value 0x45 gives 0xC5, and byte 0x45 in mode 2 with value 1
            // also gives 0xC5. Other modes write the byte back unchanged and send it.
            int byte = readByte (image, rule.programByte);
            if (packMode == 1)
                byte = (byte & 0x80) | (value & 0x7f);
            else if (packMode == 2)
                byte = (byte & 0x7f) | ((value & 1) << 7);
            writeByte (image, rule.programByte, byte);
            return byte;
        }
        }
    }
    return value;
}
