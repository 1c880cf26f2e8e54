#pragma once

#include "widgets/FavBut.h"
#include "widgets/QelBut.h"
#include "widgets/TavCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The favourites panel: 32 slot buttons over the state object's favourites block (a program or
    a multi each), in program mode on the program selector and in multi mode on the setup
    selector; both panels show the same block. The panel decides nothing about a press: its
    owning selector listens to the slot buttons, the EXIT button and the assign control.

    The block is read from "Favorites.dat" when the panel is built and each time it is shown
    (so a change made through the other selector's panel shows), never while painting. An
    assignment rewrites the whole file from the 96-byte block through the atomic writer; when
    that write fails the old file stays and the slot still shows the assigned object. */
class FavoriteCont : public juce::Component,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster,
                     public juce::Timer
{
public:
    static constexpr int programMode = 0, multiMode = 1;
    static constexpr int slotCount = 32;
    static constexpr int slotWidth = 214, slotHeight = 105;
    static constexpr juce::uint32 panelColour = 0xff191919;

    FavoriteCont (MidiCntrState* state, int mode);
    ~FavoriteCont() override;

    /** Reads the favourites again, lays the panel out over (0, 0, width, height) of its owner
        and shows it in front. */
    void showAt (int width, int height);
    /** Shows one entry on its slot button: kind 0 a program, 1 a multi, a number below 1 an
        empty slot; any other kind leaves the display as it was. */
    void showSlot (int slot, int kind, int number);
    /** Reads the favourites file into the block and shows every slot. */
    void reloadSlots();
    /** Stores an entry in the block, shows it and rewrites "Favorites.dat" whole; false when
        the file was not written (the slot shows the entry all the same). */
    bool assignSlot (int slot, int kind, int number);
    /** Gives slot the highlight and takes it from every other slot. */
    void highlightSlot (int slot);
    /** Takes the highlight from slot when it has it. */
    void clearHighlight (int slot);
    /** Presses slot after delayMs (restarts a pending press). */
    void schedulePress (int slot, int delayMs);

    /** The top-left corner of slot i for a panel of the given width. */
    static juce::Point<int> slotPosition (int slot, int panelWidth);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void timerCallback() override;

    MidiCntrState* const state;
    const int mode;
    juce::OwnedArray<FavBut> slots;
    QelBut exitButton{"EXIT", 0, 7, false, 20, 12.0f};
    /** Set by the value entry panel when a slot is reassigned; bound to no parameter, so it
        never sends anything to the instrument. */
    TavCont assignControl;
    int reassignSlot = 0;
    int pendingSlot = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FavoriteCont)
};
