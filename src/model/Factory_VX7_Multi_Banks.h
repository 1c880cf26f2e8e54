#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Holder of the built-in factory bank of multis. It paints itself opaque white and is never
    shown. */
class Factory_VX7_Multi_Banks : public juce::Component
{
public:
    Factory_VX7_Multi_Banks();
    ~Factory_VX7_Multi_Banks() override = default;

    /** A copy of the factory bank of an ObjectTypeCode this holder keeps, else an empty block. */
    juce::MemoryBlock getFactoryBank (int type) const;

    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Factory_VX7_Multi_Banks)
};
