#include "editors/program/keyStripPosition.h"

int keyStripPosition (int note)
{
    if (note < 0)
        return 0;
    return (note / 12) * keyStripOctavePixels + keyStripOctaveOffsets[note % 12];
}
