#pragma once

#include "selectors/StpSelListener.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelBut.h"
#include "widgets/QelGrid_Mlt.h"
#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class FavoriteCont;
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
class StpSelClass : public juce::Component, public qelbutListener, public juce::ChangeListener
{
public:
    static constexpr int eventGroup = 114;
    static constexpr int editKind = 15, favouriteProgramKind = 24, reassignKind = 19;
    static constexpr int rowHeight = 58;
    static constexpr int listWidth = 320;
    static constexpr int zonesWidth = 670;

    explicit StpSelClass (MidiCntrState* state);
    ~StpSelClass() override;

    /** Adds a listener when it is not in the list yet. */
    void addListener (StpSelListener* listener);
    void removeListener (StpSelListener* listener);

    /** Shows the selector over (0, 64, width, height - 64) with the list of every used slot and
        the multi selected (its kind-14 words follow). */
    void open (int channel, int multi, int width, int height);
    /** Hides the selector and parks it off screen; children, filter and favourites stay. */
    void close();
    /** Makes the favourites panel (multi mode) on the first call, as a hidden child; does not
        show it. */
    void openFavorites();
    /** Sends the favourite word (kind 24) to every listener. */
    void notifyListeners (int group, int slot, int channel, int value);
    /** Gives the list a filter and refills it. */
    void fillList (int mode, int argument);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (QelBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** A group of buttons with the base rectangle of each (the layout adds the centring offset
        to every x). */
    struct ButtonGroup
    {
        juce::OwnedArray<QelBut> buttons;
        juce::Array<juce::Rectangle<int>> bases;
        QelBut* operator[] (int i) const { return buttons[i]; }
        int indexOf (const QelBut* b) const { return buttons.indexOf (b); }
    };

    enum CommandIndex
    {
        editCommand,
        favoritesCommand
    };

    /** The list modes the selector gives the list. */
    static constexpr int rangeMode = 1, allMode = 4;

    MidiCntrState* const state;
    bool shown = false;
    QelGrid_Mlt list;
    LCD_Comp display{1, 280, 150};
    BigKnob knob;
    std::unique_ptr<ZonesArray> zones;
    ButtonGroup bankButtons;    // FACTORY, USER, ALL
    ButtonGroup keypadButtons;  // "1".."9", CLEAR, "0", ENTER, "+", "-"
    ButtonGroup commandButtons; // EDIT, FAVORITES
    int litBank = 0;
    int listMode = 0;
    int listArgument = 0;
    std::unique_ptr<FavoriteCont> favourites;
    juce::Rectangle<int> savedBounds;

private:
    void send (int kind, int controlId, int value);
    void bankClicked (int index);
    void keypadClicked (int id);
    void favouriteSlotChanged (int slot);
    void assignControlChanged();
    void selectMulti (int multi);

    WidgetListeners<StpSelListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StpSelClass)
};
