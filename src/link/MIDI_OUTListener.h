#pragma once

/** Where a port choice ends: opens the input (or output) at a device index of the port
    manager's list and makes it the open one. */
class MIDI_OUTListener
{
public:
    virtual ~MIDI_OUTListener() = default;
    virtual void openPort (bool isInput, int index) = 0;
};
