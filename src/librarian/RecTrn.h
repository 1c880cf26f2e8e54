#pragma once

#include "librarian/ProgBar.h"
#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class MidiCntrState;

/** The receive/transmit page: one button per object type and EXIT. A type button opens the
    progress dialog (ProgBar) for that type over the whole page, modal, with EXIT hidden.
    The dialog ends through its CANCEL, pressed by the user or called by the engine at the
    end of the transfer; 200 ms later the page removes it, clears the state object's
    transfer receive mode and shows EXIT again. EXIT sets the result code 1111 and sends
    the page's change message; the owner closes and deletes the page. */
class RecTrn : public juce::Component, public qelbutListener, public juce::ChangeBroadcaster, private juce::Timer
{
public:
    static constexpr int exitCode = 1111;
    static constexpr int closeDelayMs = 200;
    static constexpr juce::uint32 pageColour = 0xff191919;

    /** Builds the page for MainComp's area (it takes the bounds 0, 64, width, height). */
    RecTrn (MidiCntrState& state, int mode, int width, int height);
    ~RecTrn() override;

    void buttonClicked (QelBut* button, int id) override;
    void openTransferDialog (int type, int mode);
    void paint (juce::Graphics& g) override;

    /** The page's buttons: EXIT first, then the type buttons in their order of creation. */
    juce::OwnedArray<QelBut> buttons;
    QelBut* exitButton = nullptr;
    /** The button of a type (or EXIT, 1111), nullptr when there is none. */
    QelBut* buttonOf (int id) const;

    std::unique_ptr<ProgBar> progBar;
    int mode;
    int resultCode = 0;

private:
    void timerCallback() override;
    void closeTransferDialog();

    MidiCntrState& state;
    juce::uint32 cancelledAt = 0; // when CANCEL was pressed (millisecond counter)

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecTrn)
};
