#pragma once

#include "selectors/ListSelectorBase.h"
#include "selectors/iPrgSelListener.h"
#include "widgets/QelGrid_Prg.h"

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
class iPrgSelClass : public ListSelectorBase<QelGrid_Prg, iPrgSelListener, &iPrgSelListener::programSelectorEvent>,
                     public PrGridListener
{
public:
    static constexpr int screenCode = 122;
    static constexpr int eventGroup = 11;
    static constexpr int infoKind = 16, stripKind = 25, favouriteMultiKind = favouriteKind;

    explicit iPrgSelClass (MidiCntrState* state);
    ~iPrgSelClass() override;

    /** Shows the selector for a channel over (0, 152, width, height - 152) with the list of
        every used slot and the channel's program selected (its kind-14 words follow). */
    void open (int channel, int program, int width, int height);
    /** Shows a channel's program on the display; other channels are ignored. */
    void programChanged (int channel, int program);
    /** Makes the favourites panel on the first call; shows it over the whole selector. */
    void openFavorites();
    /** Stores a program in a favourite slot; a program of 1 or more is then chosen in the list. */
    void assignFavorite (int slot, int program);
    /** Places every child for the selector's size (run by resized). */
    void layout();

    void paint (juce::Graphics&) override;
    void resized() override;
    void gridEvent (QelGrid_Prg* source, int code, int value) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;

    /** The channel's current program (its program row, 1 below 2) holds a program. */
    bool currentProgramHeld() const;
    /** The current program of the selector's channel, at least 1. */
    int currentProgram() const;

    enum CommandIndex
    {
        editCommand,
        infoCommand,
        exitCommand,
        favoritesCommand,
        parametersCommand
    };

    int channel = 0;
    ButtonGroup categoryButtons; // categories 0..16, ids 100 + n
    int litCategory = 0;

private:
    void categoryClicked (int index);
    bool favouriteLeaves (int kind) const override;
    /** A list of every program (ENTER, a favourite, opening) lights no category. */
    void listFilled() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iPrgSelClass)
};
