#pragma once

#include "model/SmallBankClass.h"

/** The bank of multi-info records (ObjectTypeCode 160): a small slot bank of the object store
    that also stores the information text of a multi received by id. */
class ObjMultiInfoClass : public SmallBankClass<160>
{
public:
    using SmallBankClass::SmallBankClass;
    ~ObjMultiInfoClass() override = default;

    /** Stores the information text of a multi received by id (the kept message) into the
        multi's slot (ObjMultiInfoClassTransfer.cpp); sends no change message. */
    void storeReceivedObject (const juce::MemoryBlock& kept);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjMultiInfoClass)
};
