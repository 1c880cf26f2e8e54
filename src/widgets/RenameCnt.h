#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class QelBut;

/** The dark holder of the rename box: a name editor with "OK" and "Cancel", built and
    laid out by its owner. The holder owns the three and deletes every child component
    it holds. */
class RenameCnt : public juce::Component
{
public:
    RenameCnt();
    ~RenameCnt() override;

    QelBut* okButton = nullptr;
    QelBut* cancelButton = nullptr;
    juce::TextEditor* nameEditor = nullptr;

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RenameCnt)
};
