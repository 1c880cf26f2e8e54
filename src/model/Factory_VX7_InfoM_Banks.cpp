/*
 * Holds the built-in multi-info factory bank (type 160), hands out fresh unpacked copies for that
 * type only, and paints itself opaque white.
 */
#include "model/Factory_VX7_InfoM_Banks.h"

#include "model/FactoryBankBlob.h"

namespace
{
const int heldTypes[] = {160};
}

Factory_VX7_InfoM_Banks::Factory_VX7_InfoM_Banks()
{
    setOpaque (true);
}

juce::MemoryBlock Factory_VX7_InfoM_Banks::getFactoryBank (int type) const
{
    for (int held : heldTypes)
        if (held == type)
            return unpackFactoryBank (type);
    return {};
}

void Factory_VX7_InfoM_Banks::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}
