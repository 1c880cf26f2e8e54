/*
 * A simple object selector built from a list of one bank's objects, a knob that steps the
 * selection, a number pad with step buttons that types into a display, two filter buttons, EDIT
 * and OK. open rebuilds the list each time, resets the filters, fills the list with all used
 * slots, selects the rows holding the object and then shows the panel. Every child is placed at a
 * base rectangle shifted sideways by centringOffset, which showAt recomputes from the width. Words
 * from the list are relayed to eventQueue followed by a change message, and OK posts its own word.
 * close parks the panel off screen.
 */
#include "selectors/SimpleSelClass.h"

#include "link/FeelAndLook.h"
#include "link/MidiCntrState.h"
#include "link/ScreenCodes.h"
#include "selectors/KeypadEntry.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelGrid.h"

namespace
{
constexpr int buttonStyle = 6;
constexpr int buttonBoxHeight = 20;
constexpr float captionSize = 12.0f;
constexpr float stepCaptionSize = 15.0f;

constexpr int compactLcdLayout = -1;
constexpr int lcdWidth = 216;
constexpr int lcdHeight = 48;
constexpr int lcdBoxWidth = 320;
constexpr int lcdBoxHeight = 84;

constexpr int allUsedSlotsMode = 4;
constexpr int rangeMode = 1;
constexpr int plainListSkin = 0;
constexpr int okKind = 13;

const juce::Colour backgroundColour (0xff191919);

// The keypad: captions and ids in the order of keypadButtons.
struct KeyDef
{
    const char* caption;
    int id;
};
// The index order is digits 1 to 9 in rows of three, then Clear, 0 and Enter; the last two entries
// have no caption and carry ids 200 and 201.
constexpr KeyDef keypadKeys[] = {{"1", 1}, {"2", 2}, {"3", 3},      {"4", 4}, {"5", 5},       {"6", 6},  {"7", 7},
                                 {"8", 8}, {"9", 9}, {"Clear", 99}, {"0", 0}, {"Enter", 100}, {"", 200}, {"", 201}};
constexpr int keypadColumns[] = {784, 830, 876};
constexpr int keypadRows[] = {28, 64, 100, 136};
constexpr int keyWidth = 44;
constexpr int keyHeight = 34;

} // namespace

// Grid keys use column index % 3 and row index / 3. For example, index 10 (the "0" key) gives
// column 830 and row 136.
juce::Rectangle<int> SimpleSelClass::keypadBase (int index)
{
    if (index == stepBackIndex)
        return {654, 136, 40, 34};
    if (index == stepForwardIndex)
        return {714, 136, 40, 34};
    return {keypadColumns[index % 3], keypadRows[index / 3], keyWidth, keyHeight};
}

// Index 0 is the empty filter and index 1 is ALL, matching the order in which open creates them.
juce::Rectangle<int> SimpleSelClass::filterBase (int index)
{
    return index == 0 ? juce::Rectangle<int> (426, 28, 54, 34) : juce::Rectangle<int> (370, 136, 54, 34);
}

SimpleSelClass::SimpleSelClass (MidiCntrState* state, const Member& m) : member (m), stateObject (state)
{
    setOpaque (true);

    editButton.reset (makeButton ("EDIT", 6, captionSize));
    okButton.reset (makeButton ("OK", 0, captionSize));

    knob = std::make_unique<BigKnob>();
    addAndMakeVisible (*knob);
    knob->addChangeListener (this);

    // The step buttons come after the knob: they cover its bottom rows and lie above it.
    for (int i = 0; i < (int)std::size (keypadKeys); ++i)
    {
        const bool step = i == stepBackIndex || i == stepForwardIndex;
        keypadButtons.add (makeButton (keypadKeys[i].caption, keypadKeys[i].id, step ? stepCaptionSize : captionSize));
    }

    // The display is added hidden; open makes it visible.
    lcd = std::make_unique<LCD_Comp> (compactLcdLayout, 212, 104);
    addChildComponent (*lcd);
}

// Listeners are detached from every child before the owned children are destroyed.
SimpleSelClass::~SimpleSelClass()
{
    if (list != nullptr)
        list->removeChangeListener (this);
    knob->removeChangeListener (this);
    for (auto* b : keypadButtons)
        b->removeListener (this);
    for (auto* b : filterButtons)
        b->removeListener (this);
    editButton->removeListener (this);
    okButton->removeListener (this);
    keypadButtons.clear();
    filterButtons.clear();
    list = nullptr;
    eventQueue.clear();
}

// The button is already a child and listened to when it is returned; the caller stores it to own
// it.
QelBut* SimpleSelClass::makeButton (const juce::String& caption, int id, float fontSize)
{
    auto* b = new QelBut (caption, id, buttonStyle, false, buttonBoxHeight, fontSize);
    b->showMarker = false;
    b->addListener (this);
    addAndMakeVisible (*b);
    return b;
}

void SimpleSelClass::open (int channel, int objectId, int width, int height)
{
    // 1. A new list every opening.
    if (list != nullptr)
    {
        list->removeChangeListener (this);
        removeChildComponent (list.get());
        list = nullptr;
    }
    // Without a state object the list gets a null bank.
    auto* bank = stateObject != nullptr ? stateObject->objectStore.bankDataOf (member.bankType) : nullptr;
    list = std::make_unique<QelGrid> (bank, plainListSkin);
    addChildComponent (*list);

    // 2. The filter buttons, made once, shown unlit at every opening.
    if (filterButtons.isEmpty())
    {
        // This order makes filterButtons[0] the empty filter and filterButtons[1] ALL, which
        // filterBase and chooseFilter rely on.
        for (auto [caption, id] : {std::pair<const char*, int> ("", emptyFilterId), {"ALL", allFilterId}})
        {
            auto* b = new QelBut (caption, id, buttonStyle, false, buttonBoxHeight, captionSize);
            b->showMarker = true;
            addAndMakeVisible (*b);
            filterButtons.add (b);
            b->addListener (this);
            b->setVisible (true);
        }
    }
    for (auto* b : filterButtons)
    {
        b->lit = false;
        b->repaint();
    }
    // No button is lit even though litFilter is 0; chooseFilter checks the lit flag before
    // clearing it.
    litFilter = 0;

    // 3. The list's look.
    list->setColumnWidths ({50, 180, 0, 0});
    // Resizing to 2 keeps only the number and name columns.
    list->columnWidths.resize (2);
    list->rowHeight = 34;
    list->numberFontSize = 14;
    list->nameFontSize = 15;
    list->infoFontSize = 11;
    list->rowColour = 0;
    list->selectedRowColour = 0x22606060;
    list->numberColour = 0xffaaaaaa;
    list->selectedNumberColour = 0xffeeeeee;
    list->nameColour = 0xffcccccc;
    list->selectedNameColour = 0xffffffff;
    list->infoColour = 0xffbbbbbb;
    list->setVisible (true);

    // 4. The display shows no number and ends any typed number.
    lcd->setContent (0, 0, 0, "Nam", {}, {}, {});
    lcd->setSize (lcdWidth, lcdHeight);
    lcd->repaint();
    lcd->setVisible (true);

    // 5-7.
    list->addChangeListener (this);
    // The list is given its kind and channel before it is filled.
    list->objectKind = member.listId;
    list->channel = channel;
    // Mode 4 fills the list with every used slot of the bank.
    list->fillFromBank (allUsedSlotsMode, 0);

    // 8. Every row of the object (each queues kind 14).
    for (int row = 0; row < list->ids.size(); ++row)
        if (list->ids[row] == objectId)
            list->selectIndex (row);

    // The panel starts at openTop, and its height is reduced by the same amount so it ends at the
    // given height.
    showAt (0, openTop, width, height - openTop);
}

void SimpleSelClass::close()
{
    // The bounds are saved before the panel is parked at member.parkX, parkY.
    savedBounds = getBounds();
    shownFlag = false;
    setVisible (false);
    setBounds (member.parkX, parkY, parkSize, parkSize);
}

void SimpleSelClass::showAt (int x, int y, int width, int height)
{
    shownFlag = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);

    if (stateObject != nullptr)
    {
        storeScreenCode (*stateObject, member.screenCode);
    }

    // A width 200 pixels wider than panelWidth gives an offset of 100; a narrower width gives a
    // negative offset, which moves the children left.
    centringOffset = (width - panelWidth) / 2;
    // Children are placed from the offset and their base rectangles only, so they can be placed
    // before the panel's own bounds change.
    placeChildren();
    setBounds (x, y, width, height);
    repaint();
}

void SimpleSelClass::placeChildren()
{
    const auto moved = [this] (juce::Rectangle<int> r) { return r.translated (centringOffset, 0); };

    // The display is shifted by the offset but takes its size from the constants, not from
    // lcdBase.
    lcd->setBounds (centringOffset + member.lcdBase.x, member.lcdBase.y, lcdWidth, lcdHeight);
    if (list != nullptr)
        list->setBounds (moved (listBase()));
    knob->setBounds (moved (knobBase()));
    for (int i = 0; i < filterButtons.size(); ++i)
    {
        const auto r = moved (filterBase (i));
        filterButtons[i]->setLayoutBounds (r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }
    for (int i = 0; i < keypadButtons.size(); ++i)
    {
        const auto r = moved (keypadBase (i));
        keypadButtons[i]->setLayoutBounds (r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }
    for (auto [button, base] :
         {std::pair<QelBut*, juce::Rectangle<int>> (editButton.get(), editBase()), {okButton.get(), okBase()}})
    {
        const auto r = moved (base);
        button->setLayoutBounds (r.getX(), r.getY(), r.getWidth(), r.getHeight());
    }
}

void SimpleSelClass::paint (juce::Graphics& g)
{
    if (! shownFlag)
        return;

    g.fillAll (backgroundColour);
    // Without a look object only the flat background is drawn.
    if (stateObject == nullptr || stateObject->feelAndLook == nullptr)
        return;

    auto& look = *stateObject->feelAndLook;
    look.fillPanel (g, centringOffset, 0, panelWidth, panelHeight, look.boxColour, true);
    if (list != nullptr)
        look.drawFrame (g, list->getX(), list->getY(), list->getWidth(), list->getHeight());
    drawBackingBox (g, lcd->getX(), lcd->getY(), lcdBoxWidth, lcdBoxHeight, lcdWidth, lcdHeight);
}

void SimpleSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (list != nullptr && source == list.get())
    {
        // Relayed unchanged, in order; the change message goes also when nothing was copied.
        for (const auto word : list->events.drain())
            eventQueue.post (word);
        sendChangeMessage();
        return;
    }

    // A positive knob direction moves the selection one row forward and any other direction one
    // row back; knob changes are ignored when there is no list.
    if (source == knob.get() && list != nullptr)
        list->selectByOffset (knob->direction > 0 ? 1 : -1);
}

void SimpleSelClass::buttonClicked (QelBut* button, int)
{
    if (keypadButtons.contains (button))
    {
        // Keypad presses go to KeypadEntry together with the display, the list and a callback that
        // refills the list with all used slots.
        KeypadEntry::press (button->buttonId, *lcd, list.get(), [this] { list->fillFromBank (allUsedSlotsMode, 0); });
        return;
    }

    if (button == okButton.get())
    {
        // OK posts a single word of kind 13 with zero fields; no change message is sent from here.
        eventQueue.post (ControlEvent::pack (okKind, 0, 0, 0, 0));
        return;
    }

    const int filter = filterButtons.indexOf (button);
    if (filter >= 0)
        chooseFilter (filter);
    // EDIT: nothing.
}

void SimpleSelClass::chooseFilter (int index)
{
    // OwnedArray returns null for an index out of range, so an invalid litFilter is skipped.
    if (auto* lit = filterButtons[litFilter]; lit != nullptr && lit->lit)
    {
        lit->lit = false;
        lit->repaint();
    }
    litFilter = index;
    auto* chosen = filterButtons[index];
    chosen->lit = true;
    chosen->repaint();

    if (list == nullptr)
        return;
    // ALL refills the list with every used slot; the other filter fills it in range mode.
    if (chosen->buttonId == allFilterId)
        list->fillFromBank (allUsedSlotsMode, 0);
    else
        list->fillFromBank (rangeMode, emptyFilterId); // no slot: the list becomes empty
}
