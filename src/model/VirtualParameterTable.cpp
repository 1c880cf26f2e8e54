/*
 * Holds a channel program's virtual-parameter lists at a fixed size and turns an assignment's id
 * into a parameter name.
 */
#include "model/VirtualParameterTable.h"

VirtualParameterTable::VirtualParameterTable()
{
    // Each id, value and assignment list starts as rowCount zeros and each name list as rowCount
    // empty strings, so indexes 0 to 38 exist before any parse.
    for (auto* ids : {&aux1Ids, &aux1Values, &aux2Ids, &aux2Values, &insertIds, &insertValues, &programIds,
                      &programValues, &assignmentIds, &assignmentControllers, &assignmentSubsystems, &assignmentValues})
        ids->insertMultiple (0, 0, rowCount);

    for (auto* names : {&aux1Names, &aux2Names, &insertNames, &programNames})
        for (int i = 0; i < rowCount; ++i)
            names->add ({});
}

juce::String VirtualParameterTable::getAssignmentName (int index) const
{
    if (assignmentCount == 0)
        return {};

    const int key = assignmentIds[index]; // 0 outside the list

    struct Section
    {
        const juce::Array<int>& ids;
        const juce::StringArray& names;
        int count;
    };
    const Section sections[] = {{programIds, programNames, programCount},
                                {insertIds, insertNames, insertCount},
                                {aux1Ids, aux1Names, aux1Count},
                                {aux2Ids, aux2Names, aux2Count}};

    for (const auto& section : sections)
    {
        // Only the first count rows of a section are live; capping by the list size keeps
        // getUnchecked inside the array, and the first matching id wins.
        const int n = juce::jmin (section.count, section.ids.size());
        for (int i = 0; i < n; ++i)
            if (section.ids.getUnchecked (i) == key)
                return section.names[i];
    }
    return {};
}
