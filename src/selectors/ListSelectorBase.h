#pragma once

#include "selectors/FavoriteCont.h"
#include "selectors/KeypadEntry.h"
#include "widgets/BigKnob.h"
#include "widgets/ControlEvent.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelBut.h"
#include "widgets/WidgetListeners.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class MidiCntrState;

/** A button of a list selector: label, id, style, font size, size and base position. */
struct SelectorButtonRow
{
    const char* label;
    int id;
    int style;
    float font;
    int w, h, x, y;
};

/** Where a selector's keypad goes: the first key, the key width and the pitch of the keys, and
    the x of "+" and of "-". */
struct SelectorKeypadPlace
{
    int x, y, width, pitch, plusX, minusX;
};

/** What the program selector and the setup selector have in common: a bank list with FACTORY,
    USER and ALL filters, a keypad, a knob that steps through the list, a display, command
    buttons and the favourites panel. Every word leaves as a ControlEvent (the selector's group,
    the list's channel) to the listeners, called from the last added to the first; every word
    the list queues is passed on unchanged. The favourites panel is made on demand as a hidden
    child; its EXIT hides it again. */
template <typename List, typename Listener, void (Listener::*deliver) (ControlEvent)>
class ListSelectorBase : public juce::Component, public qelbutListener, public juce::ChangeListener
{
public:
    static constexpr int editKind = 15, favouriteKind = 24, reassignKind = 19;
    static constexpr int rowHeight = 58;
    static constexpr int listWidth = 320;
    /** The list modes the selector gives the list. */
    static constexpr int rangeMode = 1, allMode = 4;

    /** A group of buttons with the base rectangle of each (the layout adds the centring offset
        to every x). */
    struct ButtonGroup
    {
        juce::OwnedArray<QelBut> buttons;
        juce::Array<juce::Rectangle<int>> bases;
        QelBut* operator[] (int i) const { return buttons[i]; }
        int indexOf (const QelBut* b) const { return buttons.indexOf (b); }
        /** Places every button at its base moved right by offset. */
        void place (int offset)
        {
            for (int i = 0; i < buttons.size(); ++i)
            {
                const auto base = bases[i];
                buttons[i]->setLayoutBounds (base.getX() + offset, base.getY(), base.getWidth(), base.getHeight());
            }
        }
    };

    /** Adds a listener when it is not in the list yet. */
    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** Hides the selector and parks it off screen; children, filter and favourites stay. */
    void close()
    {
        savedBounds = getBounds();
        shown = false;
        setVisible (false);
        setBounds (parkX, -3000, 50, 50);
    }

    /** Sends the favourite word (kind 24) to every listener. */
    void notifyListeners (int group, int slot, int forChannel, int value)
    {
        relay ({favouriteKind, slot, group, forChannel, value});
    }

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}

    void changeListenerCallback (juce::ChangeBroadcaster* source) override
    {
        if (source == &list)
        {
            for (const auto word : list.events.drain())
                relay (ControlEvent::unpack (word));
            return;
        }
        if (source == &knob)
            return list.selectByOffset (knob.direction);

        if (favourites == nullptr)
            return;
        for (int i = 0; i < favourites->slots.size(); ++i)
            if (source == favourites->slots[i])
                return favouriteSlotChanged (i);
        if (source == &favourites->assignControl)
            assignControlChanged();
    }

    MidiCntrState* const state;
    bool shown = false;
    List list;
    LCD_Comp display;
    BigKnob knob;
    ButtonGroup bankButtons;    // FACTORY, USER, ALL
    ButtonGroup keypadButtons;  // "1".."9", CLEAR, "0", ENTER, "+", "-"
    ButtonGroup commandButtons; // the selector's own commands
    int litBank = 0;
    int listMode = 0;
    int listArgument = 0;
    std::unique_ptr<FavoriteCont> favourites;
    juce::Rectangle<int> savedBounds;

protected:
    /** group: the word group of the selector; favouriteMode: the favourites panel's own kind;
        parkX: where close parks the selector. */
    template <typename ListArgument>
    ListSelectorBase (MidiCntrState* s, ListArgument&& listArgumentValue, int displayKind, int group, int favouriteMode,
                      int parkX)
        : state (s), list (std::forward<ListArgument> (listArgumentValue)), display{displayKind, 280, 150},
          wordGroup (group), ownFavouriteMode (favouriteMode), parkX (parkX)
    {
    }

    ~ListSelectorBase() override
    {
        list.removeChangeListener (this);
        knob.removeChangeListener (this);
        if (favourites != nullptr)
        {
            favourites->exitButton.removeListener (this);
            for (auto* slot : favourites->slots)
                slot->removeChangeListener (this);
            favourites->assignControl.removeChangeListener (this);
        }
        for (auto* group : {&bankButtons, &keypadButtons, &commandButtons})
            for (auto* b : group->buttons)
                b->removeListener (this);
    }

    /** Makes a button of a row, listened to and shown, in a group. */
    QelBut* addButton (ButtonGroup& group, const SelectorButtonRow& row)
    {
        auto* b = group.buttons.add (new QelBut (row.label, row.id, row.style, false, 20, row.font));
        b->textColour = juce::Colours::white;
        b->addListener (this);
        b->setLayoutBounds (row.x, row.y, row.w, row.h);
        group.bases.add ({row.x, row.y, row.w, row.h});
        addAndMakeVisible (b);
        return b;
    }

    /** Makes the keypad: "1".."9" in three rows of three from (x, y), CLEAR, "0" and ENTER
        below them, every key width wide and pitch apart, then "+" at plusX and "-" at minusX on
        the bottom row. */
    void addKeypad (const SelectorKeypadPlace& place)
    {
        const int x = place.x, y = place.y, width = place.width, pitch = place.pitch;
        constexpr int keyHeight = 34, rowPitch = 36;
        const auto key = [&] (const char* label, int id, int column, int row) {
            addButton (keypadButtons, {label, id, 24, 12.0f, width, keyHeight, x + column * pitch, y + row * rowPitch});
        };
        static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (int digit = 1; digit <= 9; ++digit)
            key (digits[digit], digit, (digit - 1) % 3, (digit - 1) / 3);
        key ("CLEAR", KeypadEntry::clearId, 0, 3);
        key ("0", 0, 1, 3);
        key ("ENTER", KeypadEntry::enterId, 2, 3);
        const int bottom = y + 3 * rowPitch;
        addButton (keypadButtons, {"+", KeypadEntry::stepForwardId, 25, 15.0f, width, keyHeight, place.plusX, bottom});
        addButton (keypadButtons, {"-", KeypadEntry::stepBackId, 25, 15.0f, width, keyHeight, place.minusX, bottom});
    }

    /** Fills the list with every used slot for a channel, selects id (its kind-14 words
        follow) and brings the selector to the front. */
    void showList (int forChannel, int id)
    {
        list.channel = forChannel;
        list.objectKind = wordGroup;
        fillList (allMode, 0);
        for (int row = 0; row < list.rowCount; ++row)
            if (list.ids[row] == id)
                list.selectIndex (row);
        shown = true;
        setAlwaysOnTop (false);
        setAlwaysOnTop (true);
    }

    /** Gives the list a filter and refills it. */
    void fillList (int mode, int argument)
    {
        listMode = mode;
        listArgument = argument;
        list.fillFromBank (mode, argument);
        listFilled();
    }

    /** The list was given a filter and refilled (listMode and listArgument hold it). */
    virtual void listFilled() {}

    /** Sends a word of the selector's group on the list's channel. */
    void send (int kind, int controlId, int value) { relay ({kind, controlId, wordGroup, list.channel, value}); }

    void relay (const ControlEvent& word)
    {
        listeners.call ([word] (Listener& l) { (l.*deliver) (word); });
    }

    /** Makes the favourites panel on the first call, as a hidden child. */
    void makeFavourites()
    {
        if (favourites != nullptr)
            return;
        favourites = std::make_unique<FavoriteCont> (state, ownFavouriteMode);
        addChildComponent (*favourites);
        favourites->setBounds (-100, -100, 0, 0);
        favourites->exitButton.addListener (this);
        for (auto* slot : favourites->slots)
            slot->addChangeListener (this);
        favourites->assignControl.addChangeListener (this);
    }

    /** Hides the favourites panel when source is its EXIT. */
    void favouritesExitClicked (QelBut* source)
    {
        if (favourites != nullptr && source == &favourites->exitButton)
        {
            favourites->setVisible (false);
            favourites->setBounds (-100, -100, 0, 0);
        }
    }

    /** Lays the favourites panel over the whole selector while it shows. */
    void coverWithFavourites()
    {
        if (favourites != nullptr && favourites->isVisible())
            favourites->setBounds (0, 0, getWidth(), getHeight());
    }

    /** Lights a bank button and gives the list its filter: ALL every slot, the others their
        range. */
    void bankClicked (int index)
    {
        light (bankButtons[litBank], false);
        litBank = index;
        auto* b = bankButtons[index];
        light (b, true);
        if (b->buttonId == allId)
            fillList (allMode, 0);
        else
            fillList (rangeMode, b->buttonId);
    }

    void keypadClicked (int id)
    {
        KeypadEntry::press (id, display, &list, [this] { fillList (allMode, 0); });
    }

    /** Stores an entry of the selector's own kind in a favourite slot; an id of 1 or more is
        then chosen in the list (showing every slot first). */
    void assignOwnFavourite (int slot, int id)
    {
        favourites->assignSlot (slot, ownFavouriteMode, id);
        if (id < 1)
            return;
        if (listMode != allMode)
            fillList (allMode, 0);
        list.selectById (id, true);
    }

    /** A favourite of this kind leaves the selector as a favourite word. */
    virtual bool favouriteLeaves (int kind) const = 0;

    static void light (QelBut* button, bool lit)
    {
        if (button == nullptr)
            return;
        button->lit = lit;
        button->repaint();
    }

    static constexpr int allId = 200;

    WidgetListeners<Listener> listeners;

private:
    void favouriteSlotChanged (int slot)
    {
        auto* button = favourites->slots[slot];
        if (button->stateCode == pressedCode)
        {
            if (button->number >= 1)
            {
                if (favouriteLeaves (button->kind))
                    return notifyListeners (wordGroup, slot, list.channel, button->number);
                fillList (allMode, 0);
                list.selectById (button->number, true);
            }
            favourites->highlightSlot (slot);
        }
        else if (button->stateCode == heldCode)
        {
            favourites->reassignSlot = slot;
            send (reassignKind, 0, 0);
            favourites->clearHighlight (slot);
        }
    }

    void assignControlChanged()
    {
        auto& control = favourites->assignControl;
        for (const auto word : control.events.drain())
        {
            const auto kind = ControlEvent::unpack (word).kind;
            if (kind == TavCont::valueChangedKind)
                return assignOwnFavourite (favourites->reassignSlot, control.value);
            if (kind == TavCont::valueListKind)
                return;
        }
    }

    static constexpr int pressedCode = 501, heldCode = 504;

    const int wordGroup;
    const int ownFavouriteMode;
    const int parkX;
};
