#pragma once

/** Receives the port panel's buttons and port choices on the message thread: 201 identity
    request, 203 close, 206 MIDI sync on/off (value 1 or 0), 300/302 input/output port chosen
    (value = list index), 301/303 menus opened, 2012/2013 receive/transmit dialog. */
class MIDI_SetupListener
{
public:
    virtual ~MIDI_SetupListener() = default;
    virtual void midiSetupEvent (int code, int value) = 0;
};
