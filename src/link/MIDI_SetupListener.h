#pragma once

/** Receives the buttons and port choices of the MIDI port panel, on the message thread. */
class MIDI_SetupListener
{
public:
    virtual ~MIDI_SetupListener() = default;
    virtual void midiSetupEvent (int code, int value) = 0;
};
