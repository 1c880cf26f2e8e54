#pragma once

#include "selectors/ListSelectorBase.h"
#include "selectors/StpSelListener.h"
#include "widgets/QelGrid_Mlt.h"

#include <memory>

class MidiCntrState;
class ZonesArray;

/** The setup selector: the screen on which the user picks the current multi. A list of the
    multi bank with FACTORY, USER and ALL filters, a keypad, a knob that steps through the list,
    a display of the chosen multi, a compact overview of its zones, EDIT (opens or closes the
    setup editor) and FAVORITES (the favourites panel in multi mode). The owner fills the display
    and the zone overview when it applies a multi.

    The selector applies nothing itself: every choice leaves it as a ControlEvent word (group
    114, the list's channel) to its listeners, called from the last added to the first on the
    message thread. Its own words: 15 EDIT (always), 24 a favourite program, 19 a favourite held
    for reassignment. Every word the list queues (7 chosen, 14 selected by code) is passed on
    unchanged. Showing the selector stores no screen code. */
class StpSelClass : public ListSelectorBase<QelGrid_Mlt, StpSelListener, &StpSelListener::setupSelectorEvent>
{
public:
    static constexpr int eventGroup = 114;
    static constexpr int favouriteProgramKind = favouriteKind;
    static constexpr int zonesWidth = 670;

    explicit StpSelClass (MidiCntrState* state);
    ~StpSelClass() override;

    /** Shows the selector over (0, 64, width, height - 64) with the list of every used slot and
        the multi selected (its kind-14 words follow). */
    void open (int channel, int multi, int width, int height);
    /** Makes the favourites panel (multi mode) on the first call, as a hidden child; does not
        show it. */
    void openFavorites();
    /** Gives the list a filter and refills it. */
    using ListSelectorBase::fillList;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (QelBut* source, int buttonId) override;

    enum CommandIndex
    {
        editCommand,
        favoritesCommand
    };

    std::unique_ptr<ZonesArray> zones;

private:
    bool favouriteLeaves (int kind) const override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StpSelClass)
};
