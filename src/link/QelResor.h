#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Image holder of the value control, owned by the state object. Its images come with the
    painting resources; until then it holds none. */
class QelResor
{
public:
    QelResor() = default;
    virtual ~QelResor() = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelResor)
};
