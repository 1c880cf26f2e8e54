#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The shared painting routines, palette and textures, owned by the state object. Its
    routines come with the painting resources; until then it holds nothing. */
class FeelAndLook
{
public:
    FeelAndLook() = default;
    virtual ~FeelAndLook() = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FeelAndLook)
};
