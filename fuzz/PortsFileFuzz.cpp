// The ports file "vx7ports.dat": any bytes decoded and read through loadOrSave; names encoded
// and decoded again come back unchanged.
#include "link/PortsFile.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const juce::MemoryBlock bytes (data, size);
    juce::StringArray names{"a", "b", "c"};
    if (PortsFile::decode (bytes, names))
    {
        juce::StringArray again{"x", "y", "z"};
        fuzzsupport::require (PortsFile::decode (PortsFile::encode (names), again), "encoded names decode");
        fuzzsupport::require (again[0] == names[0] && again[1] == names[1], "names encoded and decoded again");
    }

    fuzzsupport::applicationFolder();
    portsFilePath().replaceWithData (data, size);
    juce::StringArray fromFile;
    // Mode 0 reads the file into the list. The list must then hold at least namesKept names,
    // whatever bytes the file holds.
    PortsFile::loadOrSave (fromFile, 0);
    fuzzsupport::require (fromFile.size() >= PortsFile::namesKept, "three names after a read");
    PortsFile::loadOrSave (fromFile, 1);
    juce::StringArray reread;
    PortsFile::loadOrSave (reread, 0);
    fuzzsupport::require (reread[0] == fromFile[0] && reread[1] == fromFile[1], "ports written and read again");
    return 0;
}

void writeFuzzSeeds()
{
    // The seeds are valid encoded files: three port names, or three NONE entries.
    fuzzsupport::addSeed ("names", PortsFile::encode ({"VX7 MIDI 1", "VX7 MIDI 2", "NONE"}));
    fuzzsupport::addSeed ("none", PortsFile::encode ({"NONE", "NONE", "NONE"}));
}
