#pragma once

#include "link/ParameterAddressStream.h"

#include <cstdint>
#include <functional>

/** The rewrites of a program parameter's value before it is sent with a pack mode other
    than 0: flags and split bytes of the program image that the instrument takes whole,
    the negated value of one address and the multi's clock source.

    The first rule whose address (and pack mode) matches applies. Flag rules set bit
    (pack mode - 1) of their byte for a value other than 0 and clear it for 0, keeping the
    other bits; split rules put the value into bits 0-6 (pack mode 1) or bit 7 (pack
    mode 2) of their byte; both then send the whole byte. Bytes beyond the image's end
    read as 0 and are not written. */
class ProgramParameterRewrite
{
public:
    /** The program image bytes that a rule reads and writes in place; the caller holds
        the lock that guards them. */
    struct Image
    {
        std::uint8_t* data = nullptr;
        size_t size = 0;
    };

    /** Returns the value to send. masterTempo gives the big-endian number at bytes 23-24
        of the master object's part 0 (read only by the clock-source rule). */
    static int apply (int packMode, const ParameterAddressStream::Address& address, int value, Image image,
                      const std::function<int()>& masterTempo);
};
