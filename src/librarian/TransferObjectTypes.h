#pragma once

#include <juce_core/juce_core.h>

/** The object types of the bulk transfer, one row per ObjectTypeCode: the name in the
    transfer dialog's title, the default id range, the caps applied to the From and To ids
    at START, whether a transfer of the type goes out under its own code (every other type
    is transferred as a program), and how a received object is stored. One table drives the
    dialog's range, the clamping, the type remap and the storing. */
struct TransferObjectTypes
{
    static constexpr int programType = 138;
    static constexpr int multiType = 155;
    /** The hidden receive-all entry of the dialog. */
    static constexpr int allObjects = 999;
    /** The largest id the exchange can carry: two 7-bit groups. */
    static constexpr int largestId = 16383;

    struct Row
    {
        int type;
        const char* name;
        int firstId, lastId; // the default range
        int fromCap, toCap;  // largestId: not capped by the type
        bool sentAsItself;   // false: transferred as a program
        bool stored;         // a received object goes into the type's bank
        bool storesName;     // with the 20-byte name as its record's prefix
        bool followUp;       // its ids are followed by a multi-by-id request
    };

    /** The row of a type; types without a row of their own get the row of "any other type"
        (no name, range 0..4096, not capped, transferred as a program, not stored). */
    static const Row& of (int type);

    /** The type a START of the prepared type transfers. */
    static int transferredType (int preparedType)
    {
        return of (preparedType).sentAsItself ? preparedType : programType;
    }

    /** The From and To ids of a START: capped by the type (and by largestId), then From at
        least 1 and To at least From. */
    static std::pair<int, int> clampRange (int type, int from, int to);
};
