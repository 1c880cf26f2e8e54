#pragma once

// A parameter stream as it goes on the wire, written out byte by byte.

#include <array>
#include <cstdint>
#include <vector>

/** The seven controller messages of one parameter stream on a 0-based channel: controllers
    110-114 the address, 118 and 119 value + 8192 (high 7 bits first). */
inline std::vector<std::vector<std::uint8_t>> wireStream (int channel, std::array<int, 5> address, int value)
{
    const auto status = (std::uint8_t) (0xb0 + (channel < 15 ? channel : 15));
    const int v = value + 8192;
    return {{status, 110, (std::uint8_t)address[0]}, {status, 111, (std::uint8_t)address[1]},
            {status, 112, (std::uint8_t)address[2]}, {status, 113, (std::uint8_t)address[3]},
            {status, 114, (std::uint8_t)address[4]}, {status, 118, (std::uint8_t) ((v >> 7) & 0x7f)},
            {status, 119, (std::uint8_t) (v & 0x7f)}};
}
