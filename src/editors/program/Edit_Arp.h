#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class APC_Container;
class Arp_Cont;
class MidiCntrState;

/** The arpeggiator page as its owners embed it: the panel (Arp_Cont) and the arp preset
    chooser that the panel's preset button opens over the whole page. A row chosen in the
    chooser sends the preset number with the page's preset control, shows it on the preset
    button and asks for the arpeggiator's data again; a double click in the list or a press
    beside it closes the chooser. The owner sets MidiCntrState::arpContext and arpTarget
    before it builds the page, sizes it, and hands it the data with Arp_Cont::loadArpData.
    Message thread only. */
class Edit_Arp : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    explicit Edit_Arp (MidiCntrState* state);
    ~Edit_Arp() override;

    /** Closes an open chooser and opens a new one over the whole page. */
    void openChooser();
    /** Closes the chooser; it is deleted once the callback that closed it has returned. */
    void closeChooser();

    void paint (juce::Graphics&) override {}
    /** An open chooser covers the whole page at every size. */
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    std::unique_ptr<Arp_Cont> panel;
    std::unique_ptr<APC_Container> chooser;

private:
    void handleListEvents();

    std::unique_ptr<APC_Container> closedChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Edit_Arp)
};
