#pragma once

#include <juce_core/juce_core.h>

/** A channel program's virtual parameters (its own records and those of its insert, AUX 1
    and AUX 2 FX chains: ids, values, names) and its assignments of virtual parameters to
    physical controllers. Every list holds rowCount entries from construction; readers use
    the counts. Filled by the channel-program parser under the object-store lock. */
class VirtualParameterTable
{
public:
    static constexpr int rowCount = 39;

    VirtualParameterTable();

    juce::Array<int> aux1Ids, aux1Values;
    juce::StringArray aux1Names;
    juce::Array<int> aux2Ids, aux2Values;
    juce::StringArray aux2Names;
    juce::Array<int> insertIds, insertValues;
    juce::StringArray insertNames;
    juce::Array<int> programIds, programValues;
    juce::StringArray programNames;

    int aux1Count = 0;
    int aux2Count = 0;
    int insertCount = 0;
    int programCount = 0;

    int assignmentCount = 0;
    juce::Array<int> assignmentIds, assignmentControllers, assignmentSubsystems, assignmentValues;

    /** Name of the virtual parameter that assignment index controls: the id is looked up in
        the program's records, then the insert, AUX 1 and AUX 2 chains; empty when none. */
    juce::String getAssignmentName (int index) const;
};
