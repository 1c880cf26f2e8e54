#pragma once

#include "selectors/iPrgSelListener.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelBut.h"
#include "widgets/QelGrid_Prg.h"
#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class FavoriteCont;
class MidiCntrState;

/** The program selector: the screen on which the user picks the program of one MIDI channel
    (one instance serves all 16). A list of the program bank with bank and category filters, a
    keypad, a knob that steps through the list, a display of the channel's program and the
    buttons that lead to the program editor, the program's information, the program strip and
    the favourites panel.

    The selector applies nothing itself: every choice leaves it as a ControlEvent word (group 11,
    the list's channel) to its listeners, called from the last added to the first on the
    message thread. Its own words: 15 EDIT and 16 INFO (only for a channel whose program slot
    holds a program), 25 PARAMETERS, a press on the display or a double click on the list, 24 a
    favourite multi, 19 a favourite held for reassignment. Every word the list queues (7 chosen,
    14 selected by code) is passed on unchanged. */
class iPrgSelClass : public juce::Component, public PrGridListener, public qelbutListener, public juce::ChangeListener
{
public:
    static constexpr int screenCode = 122;
    static constexpr int eventGroup = 11;
    static constexpr int editKind = 15, infoKind = 16, stripKind = 25, favouriteMultiKind = 24, reassignKind = 19;
    static constexpr int rowHeight = 58;
    static constexpr int listWidth = 320;

    explicit iPrgSelClass (MidiCntrState* state);
    ~iPrgSelClass() override;

    /** Adds a listener when it is not in the list yet. */
    void addListener (iPrgSelListener* listener);
    void removeListener (iPrgSelListener* listener);

    /** Shows the selector for a channel over (0, 152, width, height - 152) with the list of
        every used slot and the channel's program selected (its kind-14 words follow). */
    void open (int channel, int program, int width, int height);
    /** Hides the selector and parks it off screen; children and filter stay as they are. */
    void close();
    /** Shows a channel's program on the display; other channels are ignored. */
    void programChanged (int channel, int program);
    /** Makes the favourites panel on the first call; shows it over the whole selector. */
    void openFavorites();
    /** Sends the favourite word (kind 24) to every listener. */
    void notifyListeners (int group, int slot, int channel, int value);
    /** Stores a program in a favourite slot; a program of 1 or more is then chosen in the list. */
    void assignFavorite (int slot, int program);
    /** Places every child for the selector's size (run by resized). */
    void layout();

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;
    void gridEvent (QelGrid_Prg* source, int code, int value) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;

    /** The channel's current program (its program row, 1 below 2) holds a program. */
    bool currentProgramHeld() const;
    /** The current program of the selector's channel, at least 1. */
    int currentProgram() const;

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
        infoCommand,
        exitCommand,
        favoritesCommand,
        parametersCommand
    };

    MidiCntrState* const state;
    int channel = 0;
    bool shown = false;
    QelGrid_Prg list;
    LCD_Comp display{0, 280, 150};
    BigKnob knob;
    ButtonGroup bankButtons;     // FACTORY, USER, ALL
    ButtonGroup commandButtons;  // EDIT, INFO, EXIT, FAVORITES, PARAMETERS
    ButtonGroup keypadButtons;   // "1".."9", CLEAR, "0", ENTER, "+", "-"
    ButtonGroup categoryButtons; // categories 0..16, ids 100 + n
    int litBank = 0;
    int litCategory = 0;
    int listMode = 0;
    int listArgument = 0;
    std::unique_ptr<FavoriteCont> favourites;
    juce::Rectangle<int> savedBounds;

private:
    void send (int kind, int controlId, int value);
    void fillList (int mode, int argument);
    void bankClicked (int index);
    void categoryClicked (int index);
    void keypadClicked (int id);
    void favouriteSlotChanged (int slot);
    void assignControlChanged();

    WidgetListeners<iPrgSelListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iPrgSelClass)
};
