/*
 * Holds the current seam in an atomic pointer; getCurrent falls back to one lazily built
 * system-port object while it is null.
 */
#include "link/MidiPortSeam.h"

#include "link/JuceMidiPorts.h"

#include <atomic>

namespace
{
std::atomic<MidiPortSeam*> currentSeam{nullptr};
}

MidiPortSeam& MidiPortSeam::getCurrent()
{
    if (auto* seam = currentSeam.load())
        return *seam;

    static JuceMidiPorts systemPorts;
    return systemPorts;
}

MidiPortSeam* MidiPortSeam::setCurrent (MidiPortSeam* seam)
{
    return currentSeam.exchange (seam);
}
