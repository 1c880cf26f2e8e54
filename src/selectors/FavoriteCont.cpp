/*
 * Lays out and fills 32 favourite slot buttons from the state's favourites block, in four columns
 * placed against a 1024-pixel design width. reloadSlots has the state read the block, then passes
 * each slot's kind and number to showSlot, which looks up names and categories in the object
 * store. assignSlot changes one entry, shows it and saves the block. highlightSlot and
 * clearHighlight repaint only the buttons whose flag changes. schedulePress defers a press to the
 * timer callback.
 */
#include "selectors/FavoriteCont.h"

#include "link/FavoritesBlock.h"
#include "link/MidiCntrState.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/ProgramTexts.h"
#include "selectors/ProgramSlotCategory.h"

namespace
{
// Left edges of the four slot columns, 224 pixels apart; with a slot 214 wide this leaves a
// 10-pixel gap.
constexpr int columnX[] = {12, 236, 460, 684};
// Rows start 34 pixels down and repeat every 110 pixels, which is five more than a slot's height.
constexpr int firstRowY = 34, rowPitch = 110;
// The width the columns are laid out for, and the smallest left margin, used when the panel is no
// wider than that.
constexpr int designWidth = 1024, smallestOffset = 2;
// Upper end handed to the assign control's range.
constexpr int largestNumber = 8191;

// The assign control of each mode: its name and the display type of its value text.
struct AssignControlRow
{
    const char* name;
    int valueTextId;
};
// Index 0 serves program mode and index 1 serves multi mode; the constructor picks the row by
// mode.
constexpr AssignControlRow assignControlRows[] = {{"Program Assign", 2100}, {"Multi Assign", 2800}};

constexpr juce::uint32 titleColour = 0xfff0f0f0, hintColour = 0xff858383;
} // namespace

FavoriteCont::FavoriteCont (MidiCntrState* s, int m) : state (s), mode (m), assignControl (s)
{
    exitButton.textColour = juce::Colours::white;
    addAndMakeVisible (exitButton);

    for (int i = 0; i < slotCount; ++i)
    {
        auto* slot = slots.add (new FavBut());
        slot->lcd.setVisible (true);
        addAndMakeVisible (slot);
    }

    // Any mode other than multiMode gets the program row.
    const auto& row = assignControlRows[mode == multiMode ? 1 : 0];
    assignControl.name = row.name;
    assignControl.valueTextId = row.valueTextId;
    assignControl.addrKind = 0;
    assignControl.setRange (largestNumber);
    assignControl.setValueSilently (0);
    addChildComponent (assignControl); // never shown or sized

    // Gives every slot its size before placing it; resized later moves the slots to their grid
    // positions.
    for (int i = 0; i < slotCount; ++i)
        slots[i]->setBounds (0, 0, slotWidth, slotHeight);

    // The first read of the favourites; showAt reads them again each time the panel is shown.
    reloadSlots();
}

FavoriteCont::~FavoriteCont()
{
    // Stops a scheduled press, so timerCallback cannot run on a destroyed panel.
    stopTimer();
}

juce::Point<int> FavoriteCont::slotPosition (int slot, int panelWidth)
{
    // Integer division splits the spare width. Width 1280 gives half 128, so slot 5 (column 1, row
    // 1) lands at (364, 144). A width of 1024 or less falls back to the 2-pixel margin.
    const int half = (panelWidth - designWidth) / 2;
    const int x0 = half > smallestOffset ? half : smallestOffset;
    return {x0 + columnX[slot % 4], firstRowY + rowPitch * (slot / 4)};
}

void FavoriteCont::showAt (int width, int height)
{
    reloadSlots();
    // Clearing always-on-top and setting it again raises the panel in front of siblings that are
    // also on top.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setBounds (0, 0, width, height);
    // Called directly because setBounds calls resized only when the size changes, and the slots
    // must be laid out every time.
    resized();
    setVisible (true);
}

void FavoriteCont::highlightSlot (int slot)
{
    // OwnedArray's operator[] yields nullptr for an out-of-range slot, so such a call clears every
    // highlight and sets none.
    for (int i = 0; i < slots.size(); ++i)
        if (i != slot)
            clearHighlight (i);
    if (auto* b = slots[slot]; b != nullptr && ! b->highlight)
    {
        b->highlight = true;
        b->repaint();
    }
}

void FavoriteCont::clearHighlight (int slot)
{
    // Repaints only when the flag actually changes.
    if (auto* b = slots[slot]; b != nullptr && b->highlight)
    {
        b->highlight = false;
        b->repaint();
    }
}

void FavoriteCont::reloadSlots()
{
    // Without a state, the slots keep whatever they show.
    if (state == nullptr)
        return;
    state->loadFavorites();
    const auto& block = state->favorites;
    for (int i = 0; i < slotCount; ++i)
        showSlot (i, FavoritesBlock::kindOf (block, i), FavoritesBlock::numberOf (block, i));
}

void FavoriteCont::showSlot (int slot, int kind, int number)
{
    auto* button = slots[slot];
    if (button == nullptr)
        return;
    // Kind and number are stored even for a kind whose display is left unchanged.
    button->number = number;
    button->kind = kind;

    if (kind != FavoritesBlock::kindProgram && kind != FavoritesBlock::kindMulti)
        return;
    // Zero or a negative number blanks the button.
    if (number < 1)
    {
        button->setContent (0, 0, {}, {}, 0, {});
        return;
    }

    auto& store = state->objectStore;
    if (kind == FavoritesBlock::kindMulti)
    {
        // A multi shows only its setup name, with category 0 and the value 1 where a program
        // passes 0.
        const auto name = store.setupBank != nullptr ? store.setupBank->getSetupName (number) : juce::String();
        button->setContent (number, 0, name, {}, 1, {});
        return;
    }

    auto* bank = store.programBank.get();
    // Without a program bank, the button still shows the number and the short name of category 0.
    if (bank == nullptr)
    {
        button->setContent (number, 0, {}, categoryShortName (0), 0, {});
        return;
    }
    const int category = ProgramSlotCategory::of (bank->bankData, number).category;
    button->setContent (number, category, bank->getProgramName (number), categoryShortName (category), 0,
                        bank->getProgramTypeName (number));
}

bool FavoriteCont::assignSlot (int slot, int kind, int number)
{
    auto& block = state->favorites;
    // The entry is shown before the save, so the slot shows it even when writing fails.
    FavoritesBlock::setSlot (block, slot, kind, number);
    showSlot (slot, kind, number);

    // Only a whole block is written, replacing the file in one step.
    return block.getSize() == (size_t)FavoritesBlock::size && state->saveFavorites();
}

void FavoriteCont::schedulePress (int slot, int delayMs)
{
    // A second call before the timer fires replaces the slot and restarts the delay, so only the
    // last request is pressed.
    pendingSlot = slot;
    startTimer (delayMs);
}

void FavoriteCont::timerCallback()
{
    // Stopped first, so each scheduled press happens once.
    stopTimer();
    auto* button = slots[pendingSlot];
    if (button == nullptr)
        return;

    // A short press: the owner sees 501, and the hold that press() starts is cut at once.
    juce::Component::SafePointer<FavBut> pressed (button);
    // The SafePointer check covers a button removed while press() runs its listeners.
    button->press();
    if (pressed == nullptr)
        return;
    pressed->holding = false;
    pressed->stopTimer();
    pressed->repaint();
}

void FavoriteCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (panelColour));

    g.setColour (juce::Colour (titleColour));
    g.setFont (juce::Font ("Arial", 23.2f, juce::Font::plain));
    g.drawText ("Favorites", 24, 0, 200, 30, juce::Justification::centredLeft, false);

    g.setColour (juce::Colour (hintColour));
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    g.drawText ("Press and hold to reassign favorite Programs or Multi ", 180, 0, 500, 30,
                juce::Justification::centredLeft, false);
}

void FavoriteCont::resized()
{
    for (int i = 0; i < slotCount; ++i)
        slots[i]->setBounds (juce::Rectangle<int> (slotWidth, slotHeight) + slotPosition (i, getWidth()));

    // EXIT sits 80 pixels from the right edge and 60 from the bottom; the always-on-top toggle
    // keeps it above the slot buttons.
    exitButton.setLayoutBounds (getWidth() - 80, getHeight() - 60, 60, 36);
    exitButton.setAlwaysOnTop (false);
    exitButton.setAlwaysOnTop (true);
}
