#pragma once

// The object transfer requests as they go on the wire, written out byte by byte, so that the
// tests check the engine's requests and drive the simulated instrument with bytes of their own.

#include <cstdint>
#include <vector>

namespace transferbytes
{
using Bytes = std::vector<std::uint8_t>;

/** The info request for one object: F0 07 46 08 00 5A 20 00, type and id in 7-bit halves, F7. */
inline Bytes infoRequest (int type, int id)
{
    return {0xf0,
            0x07,
            0x46,
            0x08,
            0x00,
            0x5a,
            0x20,
            0x00,
            (std::uint8_t) (type % 128),
            (std::uint8_t) (type / 128),
            (std::uint8_t) (id % 128),
            (std::uint8_t) (id / 128),
            0xf7};
}

/** The chunk request: F0 07 46 08 00 5A 00 00, type, id, then offset and size in three 7-bit
    groups each, low group first, F7. */
inline Bytes chunkRequest (int type, int id, int offset, int size)
{
    Bytes m{0xf0,
            0x07,
            0x46,
            0x08,
            0x00,
            0x5a,
            0x00,
            0x00,
            (std::uint8_t) (type % 128),
            (std::uint8_t) (type / 128),
            (std::uint8_t) (id % 128),
            (std::uint8_t) (id / 128)};
    for (int v : {offset, size})
        for (int g = 0; g < 3; ++g)
            m.push_back ((std::uint8_t) ((v >> (7 * g)) & 0x7f));
    m.push_back (0xf7);
    return m;
}
/** The multi-by-id request: F0 07 46 08 00 0B, the id in 7-bit halves, 20 33 00 00 F7. */
inline Bytes multiByIdRequest (int id)
{
    return {0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, (std::uint8_t) (id / 128), (std::uint8_t) (id % 128),
            0x20, 0x33, 0x00, 0x00, 0xf7};
}

/** The transfer requests (message type 5A) and multi-by-id requests among messages, in order. */
inline std::vector<Bytes> transferRequestsAmong (const std::vector<Bytes>& messages)
{
    std::vector<Bytes> out;
    for (const auto& m : messages)
        if (m.size() > 5 && (m[5] == 0x5a || (m[5] == 0x0b && m.size() == 13)))
            out.push_back (m);
    return out;
}
} // namespace transferbytes
