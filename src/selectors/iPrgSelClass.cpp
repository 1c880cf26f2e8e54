#include "selectors/iPrgSelClass.h"

#include "link/MidiCntrState.h"
#include "link/ScreenCodes.h"
#include "model/ObjProgramBankClass.h"
#include "model/ProgramTexts.h"
#include "selectors/FavoriteCont.h"
#include "selectors/KeypadEntry.h"
#include "selectors/ProgramListLook.h"
#include "selectors/ProgramSlotCategory.h"

namespace
{
// A button of the selector: label, id, style, font size, size and base position.
struct iPrgSelButtonRow
{
    const char* label;
    int id;
    int style;
    float font;
    int w, h, x, y;
};

constexpr iPrgSelButtonRow iPrgSelBankRows[] = {
    {"FACTORY", 0, 23, 11.0f, 70, 34, 400, 334},
    {"USER", 1, 23, 11.0f, 70, 34, 400, 380},
    {"ALL", 200, 23, 11.0f, 70, 34, 400, 288},
};

constexpr iPrgSelButtonRow iPrgSelCommandRows[] = {
    {"EDIT", 6, 23, 12.0f, 86, 36, 392, 200},       {"INFO", 6, 23, 12.0f, 86, 36, 516, 200},
    {"EXIT", 0, 23, 12.0f, 86, 36, 500, 530},       {"FAVORITES", 0, 23, 12.0f, 86, 36, 720, 200},
    {"PARAMETERS", 6, 23, 12.0f, 86, 36, 618, 200},
};

constexpr iPrgSelButtonRow iPrgSelKeypadRows[] = {
    {"1", 1, 24, 12.0f, 50, 34, 806, 28},
    {"2", 2, 24, 12.0f, 50, 34, 868, 28},
    {"3", 3, 24, 12.0f, 50, 34, 930, 28},
    {"4", 4, 24, 12.0f, 50, 34, 806, 64},
    {"5", 5, 24, 12.0f, 50, 34, 868, 64},
    {"6", 6, 24, 12.0f, 50, 34, 930, 64},
    {"7", 7, 24, 12.0f, 50, 34, 806, 100},
    {"8", 8, 24, 12.0f, 50, 34, 868, 100},
    {"9", 9, 24, 12.0f, 50, 34, 930, 100},
    {"CLEAR", KeypadEntry::clearId, 24, 12.0f, 50, 34, 806, 136},
    {"0", 0, 24, 12.0f, 50, 34, 868, 136},
    {"ENTER", KeypadEntry::enterId, 24, 12.0f, 50, 34, 930, 136},
    {"+", KeypadEntry::stepForwardId, 25, 15.0f, 50, 34, 736, 136},
    {"-", KeypadEntry::stepBackId, 25, 15.0f, 50, 34, 680, 136},
};

// The category buttons: n = 0..16, id 100 + n, 86 x 34; n = 0 and 11..16 stay out of sight.
constexpr int iPrgSelCategoryCount = 17;
constexpr int iPrgSelFirstCategoryId = 100;
constexpr int iPrgSelShownCategories = 10;
constexpr juce::Point<int> iPrgSelCategoryBases[] = {
    {-1000, -1000}, {516, 288}, {618, 288}, {720, 288}, {516, 336}, {618, 336},
    {720, 336},     {516, 384}, {618, 384}, {720, 384}, {618, 432},
};
constexpr int iPrgSelOrganCategory = 4;
constexpr juce::uint32 iPrgSelOrganTextColour = 0xff00abdf;

// Bank button ids and the list filters they give.
constexpr int iPrgSelAllId = 200;
constexpr int iPrgSelRangeMode = 1, iPrgSelCategoryMode = 2, iPrgSelAllMode = 4;
constexpr int iPrgSelLitVariant = 2;

// Children without a button row: base rectangles.
const juce::Rectangle<int> iPrgSelDisplayBase{360, 22, 280, 150};
const juce::Rectangle<int> iPrgSelKnobBase{680, 28, 110, 110};
constexpr int iPrgSelListTop = 22;
constexpr int iPrgSelLayoutWidth = 664, iPrgSelSmallestOffset = 10;
constexpr int iPrgSelSmallestListHeight = 146, iPrgSelListMargin = 30;

constexpr int iPrgSelHeldPayload = 20; // a slot of more bytes holds a program
constexpr int iPrgSelPressed = 501, iPrgSelHeld = 504;

void iPrgSelLight (QelBut* button, bool lit)
{
    if (button == nullptr)
        return;
    button->lit = lit;
    button->repaint();
}
} // namespace

iPrgSelClass::iPrgSelClass (MidiCntrState* s)
    : state (s), list (s->objectStore.programBank != nullptr ? &s->objectStore.programBank->bankData : nullptr)
{
    setOpaque (true);

    const auto build = [this] (ButtonGroup& group, const iPrgSelButtonRow& row)
    {
        auto* b = group.buttons.add (new QelBut (row.label, row.id, row.style, false, 20, row.font));
        b->textColour = juce::Colours::white;
        b->addListener (this);
        b->setLayoutBounds (row.x, row.y, row.w, row.h);
        group.bases.add ({row.x, row.y, row.w, row.h});
        addAndMakeVisible (b);
        return b;
    };

    for (const auto& row : iPrgSelBankRows)
        build (bankButtons, row)->litVariant = iPrgSelLitVariant;
    for (const auto& row : iPrgSelCommandRows)
        build (commandButtons, row);
    commandButtons[exitCommand]->setVisible (false);
    for (const auto& row : iPrgSelKeypadRows)
        build (keypadButtons, row);

    for (int n = 0; n < iPrgSelCategoryCount; ++n)
    {
        const auto base = n <= iPrgSelShownCategories ? iPrgSelCategoryBases[n] : iPrgSelCategoryBases[0];
        const auto label = n == 0 ? juce::String ("- - - - -") : categoryShortName (n);
        auto* b = build (categoryButtons, {"", iPrgSelFirstCategoryId + n, 23, 11.0f, 86, 34, base.x, base.y});
        b->text = label;
        if (n == iPrgSelOrganCategory)
            b->textColour = juce::Colour (iPrgSelOrganTextColour);
        b->setVisible (n <= iPrgSelShownCategories);
    }

    addAndMakeVisible (display);
    display.addChangeListener (this);

    // The knob turns over a square of the selector's own flat panel.
    juce::Image backdrop (juce::Image::ARGB, 200, 200, true);
    {
        juce::Graphics g (backdrop);
        state->feelAndLook->fillPanel (g, 0, 0, 200, 200, state->feelAndLook->screenColour, false);
    }
    knob.backgroundImage = backdrop.getClippedImage ({20, 20, 120, 120}).createCopy();
    knob.drawBackground = true;
    knob.setOpaque (true);
    knob.setSize (iPrgSelKnobBase.getWidth(), iPrgSelKnobBase.getHeight());
    addAndMakeVisible (knob);
    knob.addChangeListener (this);

    applyProgramListLook (list);
    addAndMakeVisible (list);
    list.addChangeListener (this);
    list.addListener (this);

    layout();
}

iPrgSelClass::~iPrgSelClass()
{
    list.removeListener (this);
    list.removeChangeListener (this);
    knob.removeChangeListener (this);
    display.removeChangeListener (this);
    if (favourites != nullptr)
    {
        favourites->exitButton.removeListener (this);
        for (auto* slot : favourites->slots)
            slot->removeChangeListener (this);
        favourites->assignControl.removeChangeListener (this);
    }
    for (auto* group : {&bankButtons, &commandButtons, &keypadButtons, &categoryButtons})
        for (auto* b : group->buttons)
            b->removeListener (this);
}

void iPrgSelClass::addListener (iPrgSelListener* listener)
{
    listeners.add (listener);
}

void iPrgSelClass::removeListener (iPrgSelListener* listener)
{
    listeners.remove (listener);
}

//==============================================================================
void iPrgSelClass::open (int newChannel, int program, int width, int height)
{
    list.channel = newChannel;
    list.objectKind = eventGroup;
    fillList (iPrgSelAllMode, 0);
    for (int row = 0; row < list.rowCount; ++row)
        if (list.ids[row] == program)
            list.selectIndex (row);

    channel = newChannel;
    shown = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    storeScreenCode (*state, screenCode);
    setBounds (0, 152, width, height - 152);
    setVisible (true);
    repaint();
    resized();
}

void iPrgSelClass::close()
{
    savedBounds = getBounds();
    shown = false;
    setVisible (false);
    setBounds (-3600, -3000, 50, 50);
}

void iPrgSelClass::programChanged (int forChannel, int program)
{
    if (forChannel != channel)
        return;

    auto* bank = state->objectStore.programBank.get();
    const auto bytes = bank != nullptr ? ProgramSlotCategory::of (bank->bankData, program) : ProgramSlotCategory{};
    display.setContent (program, bytes.category, bytes.variant, bank != nullptr ? bank->getProgramName (program) : "",
                        categoryShortName (bytes.category), "Ch. " + juce::String (forChannel + 1),
                        bank != nullptr ? bank->getProgramTypeName (program) : "");
}

int iPrgSelClass::currentProgram() const
{
    const int value = state->parameterTable.value (ParameterTable::stripRow (channel, ParameterTable::program));
    return value < 2 ? 1 : value;
}

bool iPrgSelClass::currentProgramHeld() const
{
    auto* bank = state->objectStore.programBank.get();
    return bank != nullptr && bank->bankData.getPayloadSize (currentProgram()) > iPrgSelHeldPayload;
}

//==============================================================================
void iPrgSelClass::send (int kind, int controlId, int value)
{
    const ControlEvent word{kind, controlId, eventGroup, list.channel, value};
    listeners.call ([word] (iPrgSelListener& l) { l.programSelectorEvent (word); });
}

void iPrgSelClass::notifyListeners (int group, int slot, int forChannel, int value)
{
    const ControlEvent word{favouriteMultiKind, slot, group, forChannel, value};
    listeners.call ([word] (iPrgSelListener& l) { l.programSelectorEvent (word); });
}

void iPrgSelClass::fillList (int mode, int argument)
{
    listMode = mode;
    listArgument = argument;
    list.fillFromBank (mode, argument);
}

void iPrgSelClass::openFavorites()
{
    if (favourites == nullptr)
    {
        favourites = std::make_unique<FavoriteCont> (state, FavoriteCont::programMode);
        addChildComponent (*favourites);
        favourites->setBounds (-100, -100, 0, 0);
        favourites->exitButton.addListener (this);
        for (auto* slot : favourites->slots)
            slot->addChangeListener (this);
        favourites->assignControl.addChangeListener (this);
    }
    favourites->showAt (getWidth(), getHeight());
}

void iPrgSelClass::assignFavorite (int slot, int program)
{
    if (favourites == nullptr)
        return;
    favourites->assignSlot (slot, FavoriteCont::programMode, program);
    if (program < 1)
        return;
    if (listMode != iPrgSelAllMode)
        fillList (iPrgSelAllMode, 0);
    list.selectById (program, true);
}

//==============================================================================
void iPrgSelClass::layout()
{
    const int offset = juce::jmax (iPrgSelSmallestOffset, (getWidth() - list.getWidth() - iPrgSelLayoutWidth) / 2);

    display.setBounds (iPrgSelDisplayBase.translated (offset, 0));
    knob.setBounds (iPrgSelKnobBase.translated (offset, 0));

    for (auto* group : {&commandButtons, &bankButtons, &categoryButtons, &keypadButtons})
        for (int i = 0; i < group->buttons.size(); ++i)
        {
            const auto base = group->bases[i];
            group->buttons[i]->setLayoutBounds (base.getX() + offset, base.getY(), base.getWidth(), base.getHeight());
        }

    if (getHeight() >= iPrgSelSmallestListHeight)
    {
        const int listHeight = (getHeight() - iPrgSelListMargin) / rowHeight * rowHeight;
        list.setBounds (offset, iPrgSelListTop, listWidth, listHeight);
    }
}

void iPrgSelClass::resized()
{
    layout();
    if (favourites != nullptr && favourites->isVisible())
        favourites->setBounds (0, 0, getWidth(), getHeight());
}

void iPrgSelClass::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    auto& look = *state->feelAndLook;
    look.fillPanel (g, 0, 0, getWidth(), getHeight(), look.screenColour, false);
    look.drawCaption (g, bankButtons[1]->getX() - 12, bankButtons[2]->getY() - 20, 92, "BANK");
    look.drawCaption (g, categoryButtons[1]->getX() - 12, categoryButtons[1]->getY() - 20, 316, "CATEGORY");

    for (auto* group : {&bankButtons, &commandButtons, &keypadButtons})
        for (auto* b : group->buttons)
            b->drawShadow (g, 0);
    for (int n = 0; n <= iPrgSelShownCategories; ++n)
        categoryButtons[n]->drawShadow (g, 0);
}

//==============================================================================
void iPrgSelClass::gridEvent (QelGrid_Prg*, int code, int)
{
    if (code == 15)
        send (stripKind, 0, 0);
}

void iPrgSelClass::buttonClicked (QelBut* source, int)
{
    if (const int i = bankButtons.indexOf (source); i >= 0)
        return bankClicked (i);
    if (const int i = categoryButtons.indexOf (source); i >= 0)
        return categoryClicked (i);
    if (keypadButtons.indexOf (source) >= 0)
        return keypadClicked (source->buttonId);

    switch (commandButtons.indexOf (source))
    {
    case editCommand:
        if (currentProgramHeld())
            send (editKind, 0, 0);
        return;
    case infoCommand:
        if (currentProgramHeld())
            send (infoKind, currentProgram(), 0);
        return;
    case parametersCommand:
        send (stripKind, 0, 0);
        return;
    case favoritesCommand:
        openFavorites();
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

void iPrgSelClass::bankClicked (int index)
{
    iPrgSelLight (categoryButtons[litCategory], false);
    iPrgSelLight (bankButtons[litBank], false);
    litBank = index;
    auto* b = bankButtons[index];
    iPrgSelLight (b, true);
    if (b->buttonId == iPrgSelAllId)
        fillList (iPrgSelAllMode, 0);
    else
        fillList (iPrgSelRangeMode, b->buttonId);
}

void iPrgSelClass::categoryClicked (int index)
{
    iPrgSelLight (bankButtons[litBank], false);
    iPrgSelLight (categoryButtons[litCategory], false);
    litCategory = index;
    auto* b = categoryButtons[index];
    iPrgSelLight (b, true);
    fillList (iPrgSelCategoryMode, b->buttonId - iPrgSelFirstCategoryId);
}

void iPrgSelClass::keypadClicked (int id)
{
    KeypadEntry::press (id, display, &list, [this] { fillList (iPrgSelAllMode, 0); });
}

//==============================================================================
void iPrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &list)
    {
        for (const auto word : list.events.drain())
        {
            const auto event = ControlEvent::unpack (word);
            listeners.call ([event] (iPrgSelListener& l) { l.programSelectorEvent (event); });
        }
        return;
    }
    if (source == &display)
        return send (stripKind, 0, 0);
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

void iPrgSelClass::favouriteSlotChanged (int slot)
{
    auto* button = favourites->slots[slot];
    if (button->stateCode == iPrgSelPressed)
    {
        if (button->number >= 1)
        {
            if (button->kind != FavoriteCont::programMode)
                return notifyListeners (eventGroup, slot, list.channel, button->number);
            fillList (iPrgSelAllMode, 0);
            list.selectById (button->number, true);
        }
        favourites->highlightSlot (slot);
    }
    else if (button->stateCode == iPrgSelHeld)
    {
        favourites->reassignSlot = slot;
        send (reassignKind, 0, 0);
        favourites->clearHighlight (slot);
    }
}

void iPrgSelClass::assignControlChanged()
{
    auto& control = favourites->assignControl;
    for (const auto word : control.events.drain())
    {
        const auto kind = ControlEvent::unpack (word).kind;
        if (kind == TavCont::valueChangedKind)
            return assignFavorite (favourites->reassignSlot, control.value);
        if (kind == TavCont::valueListKind)
            return;
    }
}
