#include "selectors/StpSelClass.h"

#include "editors/setup/ZonesArray.h"
#include "link/MidiCntrState.h"
#include "selectors/FavoriteCont.h"
#include "selectors/KeypadEntry.h"

namespace
{
// A button of the selector: label, id, style, font size, size and base position.
struct StpSelButtonRow
{
    const char* label;
    int id;
    int style;
    float font;
    int w, h, x, y;
};

constexpr StpSelButtonRow stpSelBankRows[] = {
    {"FACTORY", 0, 23, 11.0f, 84, 34, 550, 190},
    {"USER", 1, 23, 11.0f, 84, 34, 450, 190},
    {"ALL", 200, 23, 11.0f, 84, 34, 350, 190},
};

constexpr StpSelButtonRow stpSelKeypadRows[] = {
    {"1", 1, 24, 12.0f, 48, 34, 779, 17},
    {"2", 2, 24, 12.0f, 48, 34, 839, 17},
    {"3", 3, 24, 12.0f, 48, 34, 899, 17},
    {"4", 4, 24, 12.0f, 48, 34, 779, 53},
    {"5", 5, 24, 12.0f, 48, 34, 839, 53},
    {"6", 6, 24, 12.0f, 48, 34, 899, 53},
    {"7", 7, 24, 12.0f, 48, 34, 779, 89},
    {"8", 8, 24, 12.0f, 48, 34, 839, 89},
    {"9", 9, 24, 12.0f, 48, 34, 899, 89},
    {"CLEAR", KeypadEntry::clearId, 24, 12.0f, 48, 34, 779, 125},
    {"0", 0, 24, 12.0f, 48, 34, 839, 125},
    {"ENTER", KeypadEntry::enterId, 24, 12.0f, 48, 34, 899, 125},
    {"+", KeypadEntry::stepForwardId, 25, 15.0f, 48, 34, 709, 125},
    {"-", KeypadEntry::stepBackId, 25, 15.0f, 48, 34, 653, 125},
};

constexpr StpSelButtonRow stpSelCommandRows[] = {
    {"EDIT", 6, 23, 12.0f, 84, 36, 650, 190},
    {"FAVORITES", 0, 23, 12.0f, 100, 36, 750, 190},
};

constexpr int stpSelAllId = 200;
constexpr int stpSelLitVariant = 2;

// Children without a button row: base rectangles.
const juce::Rectangle<int> stpSelDisplayBase{350, 16, 280, 150};
const juce::Rectangle<int> stpSelKnobBase{653, 17, 120, 120};
constexpr int stpSelListX = 16, stpSelListTop = 16;
constexpr int stpSelZonesTop = 228, stpSelZonesBelowList = 212;
constexpr int stpSelFirstZonesTop = 154, stpSelFirstZonesHeight = 460;
constexpr int stpSelDesignWidth = 1000, stpSelSmallestOffset = 2;
constexpr int stpSelListMargin = 36, stpSelSmallestList = 115;
constexpr int stpSelTop = 64;

// The list's look: row width and column widths.
constexpr int stpSelRowWidth = 290;
constexpr int stpSelColumnWidths[] = {40, 160, 0, 0};

constexpr int stpSelPressed = 501, stpSelHeld = 504;

void stpSelLight (QelBut* button, bool lit)
{
    if (button == nullptr)
        return;
    button->lit = lit;
    button->repaint();
}
} // namespace

StpSelClass::StpSelClass (MidiCntrState* s) : state (s), list (s)
{
    setOpaque (true);

    const auto build = [this] (ButtonGroup& group, const StpSelButtonRow& row)
    {
        auto* b = group.buttons.add (new QelBut (row.label, row.id, row.style, false, 20, row.font));
        b->textColour = juce::Colours::white;
        b->addListener (this);
        b->setLayoutBounds (row.x, row.y, row.w, row.h);
        group.bases.add ({row.x, row.y, row.w, row.h});
        addAndMakeVisible (b);
        return b;
    };

    for (const auto& row : stpSelKeypadRows)
        build (keypadButtons, row);

    knob.setBounds (stpSelKnobBase);
    addAndMakeVisible (knob);
    knob.addChangeListener (this);

    for (const auto& row : stpSelBankRows)
        build (bankButtons, row)->litVariant = stpSelLitVariant;

    display.setContent (0, 0, 0, "", "", "", "");
    display.setBounds (stpSelDisplayBase);
    addAndMakeVisible (display);

    zones = std::make_unique<ZonesArray> (state, true);
    addAndMakeVisible (*zones);
    zones->refreshRows();
    zones->setBounds (display.getX(), stpSelFirstZonesTop, zonesWidth, stpSelFirstZonesHeight);

    list.listWidth = stpSelRowWidth;
    list.highlightedRow = -1;
    list.topRow = 0;
    list.setColumnWidths ({stpSelColumnWidths[0], stpSelColumnWidths[1], stpSelColumnWidths[2], stpSelColumnWidths[3]});
    list.rowHeight = rowHeight;
    list.numberFontSize = 14;
    list.nameFontSize = 15;
    list.infoFontSize = 11;
    list.rowColour = 0x00000000;
    list.selectedRowColour = 0x22606060;
    list.numberColour = 0xffaaaaaa;
    list.nameColour = 0xffcccccc;
    list.infoColour = 0xffbbbbbb;
    list.selectedNumberColour = 0xffeeeeee;
    list.selectedNameColour = 0xffffffff;
    list.selectedInfoColour = 0xffffffff;
    addAndMakeVisible (list);
    list.addChangeListener (this);

    for (const auto& row : stpSelCommandRows)
        build (commandButtons, row);

    setVisible (false);
}

StpSelClass::~StpSelClass()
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

void StpSelClass::addListener (StpSelListener* listener)
{
    listeners.add (listener);
}

void StpSelClass::removeListener (StpSelListener* listener)
{
    listeners.remove (listener);
}

//==============================================================================
void StpSelClass::open (int channel, int multi, int width, int height)
{
    list.channel = channel;
    list.objectKind = eventGroup;
    fillList (allMode, 0);
    for (int row = 0; row < list.rowCount; ++row)
        if (list.ids[row] == multi)
            list.selectIndex (row);

    shown = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    setBounds (0, stpSelTop, width, height - stpSelTop);
    repaint();
}

void StpSelClass::close()
{
    savedBounds = getBounds();
    shown = false;
    setVisible (false);
    setBounds (-3800, -3000, 50, 50);
}

void StpSelClass::openFavorites()
{
    if (favourites != nullptr)
        return;
    favourites = std::make_unique<FavoriteCont> (state, FavoriteCont::multiMode);
    addChildComponent (*favourites);
    favourites->setBounds (-100, -100, 0, 0);
    favourites->exitButton.addListener (this);
    for (auto* slot : favourites->slots)
        slot->addChangeListener (this);
    favourites->assignControl.addChangeListener (this);
}

void StpSelClass::send (int kind, int controlId, int value)
{
    const ControlEvent word{kind, controlId, eventGroup, list.channel, value};
    listeners.call ([word] (StpSelListener& l) { l.setupSelectorEvent (word); });
}

void StpSelClass::notifyListeners (int group, int slot, int channel, int value)
{
    const ControlEvent word{favouriteProgramKind, slot, group, channel, value};
    listeners.call ([word] (StpSelListener& l) { l.setupSelectorEvent (word); });
}

void StpSelClass::fillList (int mode, int argument)
{
    listMode = mode;
    listArgument = argument;
    list.fillFromBank (mode, argument);
}

//==============================================================================
void StpSelClass::resized()
{
    const int half = (getWidth() - stpSelDesignWidth) / 2;
    const int offset = half > stpSelSmallestOffset ? half : stpSelSmallestOffset;

    display.setBounds (stpSelDisplayBase.translated (offset, 0));

    for (auto* group : {&commandButtons, &bankButtons, &keypadButtons})
        for (int i = 0; i < group->buttons.size(); ++i)
        {
            const auto base = group->bases[i];
            group->buttons[i]->setLayoutBounds (base.getX() + offset, base.getY(), base.getWidth(), base.getHeight());
        }

    knob.setBounds (stpSelKnobBase.translated (offset, 0));

    const int room = getHeight() - stpSelListMargin;
    const int listHeight = juce::jmax (0, room / rowHeight * rowHeight);
    if (room > stpSelSmallestList)
        list.setBounds (offset + stpSelListX, stpSelListTop, listWidth, listHeight);

    zones->setBounds (display.getX(), stpSelZonesTop, zonesWidth, juce::jmax (0, listHeight - stpSelZonesBelowList));

    if (favourites != nullptr && favourites->isVisible())
        favourites->setBounds (0, 0, getWidth(), getHeight());
}

void StpSelClass::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    auto& look = *state->feelAndLook;
    look.fillPanel (g, 0, 0, getWidth(), getHeight(), look.screenColour, false);

    for (auto* group : {&bankButtons, &commandButtons, &keypadButtons})
        for (auto* b : group->buttons)
            b->drawShadow (g, 0);
}

//==============================================================================
void StpSelClass::buttonClicked (QelBut* source, int)
{
    if (const int i = bankButtons.indexOf (source); i >= 0)
        return bankClicked (i);
    if (keypadButtons.indexOf (source) >= 0)
        return keypadClicked (source->buttonId);

    switch (commandButtons.indexOf (source))
    {
    case editCommand:
        return send (editKind, 0, 0);
    case favoritesCommand:
        openFavorites();
        favourites->showAt (getWidth(), getHeight());
        return;
    default:
        break;
    }

    if (favourites != nullptr && source == &favourites->exitButton)
    {
        favourites->setVisible (false);
        favourites->setBounds (-100, -100, 0, 0);
    }
}

void StpSelClass::bankClicked (int index)
{
    stpSelLight (bankButtons[litBank], false);
    litBank = index;
    auto* b = bankButtons[index];
    stpSelLight (b, true);
    if (b->buttonId == stpSelAllId)
        fillList (allMode, 0);
    else
        fillList (rangeMode, b->buttonId);
}

void StpSelClass::keypadClicked (int id)
{
    KeypadEntry::press (id, display, &list, [this] { fillList (allMode, 0); });
}

//==============================================================================
void StpSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &list)
    {
        for (const auto word : list.events.drain())
        {
            const auto event = ControlEvent::unpack (word);
            listeners.call ([event] (StpSelListener& l) { l.setupSelectorEvent (event); });
        }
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

void StpSelClass::selectMulti (int multi)
{
    if (listMode != allMode)
        fillList (allMode, 0);
    list.selectById (multi, true);
}

void StpSelClass::favouriteSlotChanged (int slot)
{
    auto* button = favourites->slots[slot];
    if (button->stateCode == stpSelPressed)
    {
        if (button->number >= 1)
        {
            if (button->kind == FavoriteCont::programMode)
                return notifyListeners (eventGroup, slot, list.channel, button->number);
            fillList (allMode, 0);
            list.selectById (button->number, true);
        }
        favourites->highlightSlot (slot);
    }
    else if (button->stateCode == stpSelHeld)
    {
        favourites->reassignSlot = slot;
        send (reassignKind, 0, 0);
        favourites->clearHighlight (slot);
    }
}

void StpSelClass::assignControlChanged()
{
    auto& control = favourites->assignControl;
    for (const auto word : control.events.drain())
    {
        const auto kind = ControlEvent::unpack (word).kind;
        if (kind == TavCont::valueChangedKind)
        {
            favourites->assignSlot (favourites->reassignSlot, FavoriteCont::multiMode, control.value);
            if (control.value >= 1)
                selectMulti (control.value);
            return;
        }
        if (kind == TavCont::valueListKind)
            return;
    }
}
