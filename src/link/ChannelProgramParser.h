#pragma once

#include "link/RecordNamePool.h"
#include "model/ImageBytes.h"
#include "model/VirtualParameterTable.h"

#include <vector>

/** Reads what a channel needs from the program it plays: the strip settings from the
    program's common bytes, the records and controller assignments of its
    virtual-parameter block, and the records of the blocks of its three FX chains.

    Nothing read from an image is trusted: record lists stop at their 39 entries and at the
    end of the bytes, and every count stored is the number of entries actually read. A parse
    leaves the table with the rows of the parsed program only: a section whose bytes are
    missing or too short reads empty, and assignment rows past the count are cleared. An
    assignment list of fewer than four entries is not taken: the program has no assignment
    rows, as ObjProgramEditClass::getAssignmentCount gives none for it. */
class ChannelProgramParser
{
public:
    /** One strip setting of the channel. */
    struct StripValue
    {
        int subId;
        int value;
    };

    /** The FX chain sections of the virtual-parameter table. */
    enum class ChainSection
    {
        insert,
        aux1,
        aux2
    };

    /** One controller that an assignment names. */
    struct ControllerName
    {
        int controller;
        juce::String name;
        int value;
        int type; // the assignment's type (its subsystem, 1 to 4)
    };

    /** The strip settings that the program image and the program number give, in the
        order of the strip rows. */
    static std::vector<StripValue> stripValues (const ImageBytes& image, int program);

    /** Parses the program's own records and its assignment list into the table. A name that
        changes is taken from the pool when one is given. */
    static void parseProgramBlock (const ImageBytes& image, VirtualParameterTable& table,
                                   RecordNamePool* pool = nullptr);

    /** A copy of the parameter block of an FX chain image (after its effect list); empty
        when the chain has no effect list. */
    static juce::MemoryBlock chainParameterBlock (const ImageBytes& chain);
    /** The same bytes, as a view into the chain image. */
    static ImageBytes chainParameterBytes (const ImageBytes& chain);

    /** Parses an FX chain's parameter block (header and records) into its section. */
    static void parseChainBlock (const juce::MemoryBlock& block, ChainSection section, VirtualParameterTable& table);
    static void parseChainBytes (const ImageBytes& block, ChainSection section, VirtualParameterTable& table,
                                 RecordNamePool* pool = nullptr);

    /** The controllers that the table's assignments name: subsystems 1 to 4 only, never
        controllers 0 and 32 (bank select), the first assignment of a controller wins. */
    static std::vector<ControllerName> controllerNames (const VirtualParameterTable& table);
};
