#pragma once

#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ArpPGrid;
class MidiCntrState;

/** The arp preset chooser's covering panel: a dark panel over the whole arpeggiator page with
    the preset list (ArpPGrid) centred in it, 360 x 544 (16 rows of 34), and its own EXIT where
    the page's EXIT lies. A press on the panel outside the list, or its EXIT, posts its change
    message, on which the page closes the chooser and shows the arpeggiator page again. */
class APC_Container : public juce::Component, public juce::ChangeBroadcaster, public qelbutListener
{
public:
    static constexpr int rowHeight = 34;
    static constexpr int listWidth = 360, listHeight = 16 * rowHeight;
    static constexpr int exitButtonId = 1111;

    explicit APC_Container (MidiCntrState* state);
    ~APC_Container() override;

    ArpPGrid& list() { return *grid; }

    void mouseDown (const juce::MouseEvent&) override { sendChangeMessage(); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff141618)); }
    void resized() override;
    void buttonClicked (QelBut*, int) override { sendChangeMessage(); }

    QelBut& exitButton() { return *exit; }

    MidiCntrState* state;

private:
    std::unique_ptr<ArpPGrid> grid;
    std::unique_ptr<QelBut> exit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (APC_Container)
};
