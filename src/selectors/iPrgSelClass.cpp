/*
 * Builds the program selector on ListSelectorBase for one channel at a time and turns its presses
 * into ControlEvent words. The constructor creates the bank, command and keypad rows, seventeen
 * category buttons, the display, a knob that paints a pre-rendered patch of the panel behind
 * itself, and the list. open selects the channel's program and stores the screen code, and
 * programChanged fills the display from the program bank. layout centres every child by one
 * offset, and resized runs it before resizing the favourites cover. Bank and category filters
 * switch each other's light off, and EDIT and INFO act only when the channel's program slot holds
 * more than 20 bytes.
 */
#include "selectors/iPrgSelClass.h"

#include "link/MidiCntrState.h"
#include "link/ScreenCodes.h"
#include "model/ObjProgramBankClass.h"
#include "model/ProgramTexts.h"
#include "selectors/ProgramListLook.h"
#include "selectors/ProgramSlotCategory.h"

namespace
{
// The three filters share x 400 and stack ALL (y 288), FACTORY (334) and USER (380) from the top
// down.
constexpr SelectorButtonRow iPrgSelBankRows[] = {
    {"FACTORY", 0, 23, 11.0f, 70, 34, 400, 334},
    {"USER", 1, 23, 11.0f, 70, 34, 400, 380},
    {"ALL", 200, 23, 11.0f, 70, 34, 400, 288},
};

// Row order must match CommandIndex, since buttons are found by their index in commandButtons.
constexpr SelectorButtonRow iPrgSelCommandRows[] = {
    {"EDIT", 6, 23, 12.0f, 86, 36, 392, 200},       {"INFO", 6, 23, 12.0f, 86, 36, 516, 200},
    {"EXIT", 0, 23, 12.0f, 86, 36, 500, 530},       {"FAVORITES", 0, 23, 12.0f, 86, 36, 720, 200},
    {"PARAMETERS", 6, 23, 12.0f, 86, 36, 618, 200},
};

// The keypad: first key, key width and pitch, "+" and "-".
constexpr SelectorKeypadPlace iPrgSelKeypad{806, 28, 50, 62, 736, 680};

// The category buttons: n = 0..16, id 100 + n, 86 x 34; n = 0 and 11..16 stay out of sight.
constexpr int iPrgSelCategoryCount = 17;
// A category button's id minus this value gives the category number passed to fillList.
constexpr int iPrgSelFirstCategoryId = 100;
constexpr int iPrgSelShownCategories = 10;
// Entry 0 is off screen; entries 1 to 10 form three columns at x 516, 618 and 720, with the tenth
// alone at (618, 432).
constexpr juce::Point<int> iPrgSelCategoryBases[] = {
    {-1000, -1000}, {516, 288}, {618, 288}, {720, 288}, {516, 336}, {618, 336},
    {720, 336},     {516, 384}, {618, 384}, {720, 384}, {618, 432},
};
constexpr int iPrgSelOrganCategory = 4;
constexpr juce::uint32 iPrgSelOrganTextColour = 0xff00abdf;

// The list filter of the category buttons.
constexpr int iPrgSelCategoryMode = 2;
constexpr int iPrgSelLitVariant = 2;

// Children without a button row: base rectangles.
const juce::Rectangle<int> iPrgSelDisplayBase{360, 22, 280, 150};
const juce::Rectangle<int> iPrgSelKnobBase{680, 28, 110, 110};
constexpr int iPrgSelListTop = 22;
constexpr int iPrgSelLayoutWidth = 664, iPrgSelSmallestOffset = 10;
constexpr int iPrgSelSmallestListHeight = 146, iPrgSelListMargin = 30;

// EDIT and INFO require the slot's payload to exceed 20 bytes.
constexpr int iPrgSelHeldPayload = 20; // a slot of more bytes holds a program
constexpr int iPrgSelParkX = -3600;
} // namespace

// With no program bank loaded the list gets a null bank pointer.
iPrgSelClass::iPrgSelClass (MidiCntrState* s)
    : ListSelectorBase (s, s->objectStore.programBank != nullptr ? &s->objectStore.programBank->bankData : nullptr, 0,
                        eventGroup, FavoriteCont::programMode, iPrgSelParkX)
{
    setOpaque (true);

    for (const auto& row : iPrgSelBankRows)
        addButton (bankButtons, row)->litVariant = iPrgSelLitVariant;
    for (const auto& row : iPrgSelCommandRows)
        addButton (commandButtons, row);
    // EXIT stays in the row, keeping the CommandIndex positions, but is never shown.
    commandButtons[exitCommand]->setVisible (false);
    addKeypad (iPrgSelKeypad);

    for (int n = 0; n < iPrgSelCategoryCount; ++n)
    {
        // Categories 11 to 16 take the off-screen base of entry 0.
        const auto base = n <= iPrgSelShownCategories ? iPrgSelCategoryBases[n] : iPrgSelCategoryBases[0];
        const auto label = n == 0 ? juce::String ("- - - - -") : categoryShortName (n);
        // The caption is left empty and the visible label is set through text just below.
        auto* b = addButton (categoryButtons, {"", iPrgSelFirstCategoryId + n, 23, 11.0f, 86, 34, base.x, base.y});
        b->text = label;
        if (n == iPrgSelOrganCategory)
            b->textColour = juce::Colour (iPrgSelOrganTextColour);
        // Category 0 counts as shown but sits at (-1000, -1000), so it stays out of sight.
        b->setVisible (n <= iPrgSelShownCategories);
    }

    // A press on the display reaches changeListenerCallback, which sends the strip word.
    addAndMakeVisible (display);
    display.addChangeListener (this);

    // The knob turns over a square of the selector's own flat panel.
    juce::Image backdrop (juce::Image::ARGB, 200, 200, true);
    {
        // The inner scope ends the Graphics context before the image is cropped.
        juce::Graphics g (backdrop);
        state->feelAndLook->fillPanel (g, 0, 0, 200, 200, state->feelAndLook->screenColour, false);
    }
    // The crop is copied into its own image, so the knob does not keep the 200 x 200 backdrop
    // alive.
    knob.backgroundImage = backdrop.getClippedImage ({20, 20, 120, 120}).createCopy();
    knob.drawBackground = true;
    knob.setOpaque (true);
    // Only the size is set here; layout gives the position.
    knob.setSize (iPrgSelKnobBase.getWidth(), iPrgSelKnobBase.getHeight());
    addAndMakeVisible (knob);
    knob.addChangeListener (this);

    applyProgramListLook (list);
    addAndMakeVisible (list);
    list.addChangeListener (this);
    list.addListener (this);

    // The width and height are 0 at this point, so the offset is 10 and the list is not placed.
    layout();
}

// Removes the selector as a listener of the list, the display and every category button.
iPrgSelClass::~iPrgSelClass()
{
    list.removeListener (this);
    display.removeChangeListener (this);
    for (auto* b : categoryButtons.buttons)
        b->removeListener (this);
}

//==============================================================================
void iPrgSelClass::open (int newChannel, int program, int width, int height)
{
    // The list is shown before the channel changes, while programChanged still ignores the new
    // channel.
    showList (newChannel, program);
    channel = newChannel;
    storeScreenCode (*state, screenCode);
    // resized is also called explicitly, since setBounds runs it only when the size changes.
    setBounds (0, 152, width, height - 152);
    setVisible (true);
    repaint();
    resized();
}

void iPrgSelClass::programChanged (int forChannel, int program)
{
    // Updates from other channels leave the display unchanged.
    if (forChannel != channel)
        return;

    auto* bank = state->objectStore.programBank.get();
    // Without a bank, default category bytes and empty names are shown.
    const auto bytes = bank != nullptr ? ProgramSlotCategory::of (bank->bankData, program) : ProgramSlotCategory{};
    // Channels are shown from 1: channel 0 reads "Ch. 1".
    display.setContent (program, bytes.category, bytes.variant, bank != nullptr ? bank->getProgramName (program) : "",
                        categoryShortName (bytes.category), "Ch. " + juce::String (forChannel + 1),
                        bank != nullptr ? bank->getProgramTypeName (program) : "");
}

int iPrgSelClass::currentProgram() const
{
    const int value = state->parameterTable.value (ParameterTable::stripRow (channel, ParameterTable::program));
    // Program rows of 0 or 1 both count as program 1, while 5 stays 5.
    return value < 2 ? 1 : value;
}

bool iPrgSelClass::currentProgramHeld() const
{
    auto* bank = state->objectStore.programBank.get();
    // A missing bank means no program is held, so EDIT and INFO do nothing.
    return bank != nullptr && bank->bankData.getPayloadSize (currentProgram()) > iPrgSelHeldPayload;
}

//==============================================================================
void iPrgSelClass::openFavorites()
{
    makeFavourites();
    favourites->showAt (getWidth(), getHeight());
}

void iPrgSelClass::assignFavorite (int slot, int program)
{
    // Does nothing before the first openFavorites has made the panel.
    if (favourites == nullptr)
        return;
    assignOwnFavourite (slot, program);
}

//==============================================================================
void iPrgSelClass::layout()
{
    // Centres the list plus the 664-wide controls: a width of 1200 and a 300-wide list give (1200
    // - 300 - 664) / 2 = 118, and narrower widths fall back to 10.
    const int offset = juce::jmax (iPrgSelSmallestOffset, (getWidth() - list.getWidth() - iPrgSelLayoutWidth) / 2);

    display.setBounds (iPrgSelDisplayBase.translated (offset, 0));
    knob.setBounds (iPrgSelKnobBase.translated (offset, 0));

    for (auto* group : {&commandButtons, &bankButtons, &categoryButtons, &keypadButtons})
        group->place (offset);

    // Below 146 pixels the list keeps its old bounds; otherwise it gets whole rows after a
    // 30-pixel margin.
    if (getHeight() >= iPrgSelSmallestListHeight)
    {
        const int listHeight = (getHeight() - iPrgSelListMargin) / rowHeight * rowHeight;
        list.setBounds (offset, iPrgSelListTop, listWidth, listHeight);
    }
}

void iPrgSelClass::resized()
{
    layout();
    // Runs after layout so the favourites cover sees the final size.
    coverWithFavourites();
}

void iPrgSelClass::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    auto& look = *state->feelAndLook;
    look.fillPanel (g, 0, 0, getWidth(), getHeight(), look.screenColour, false);
    // BANK stands 20 pixels above ALL, the top filter, at USER's x; CATEGORY spans the three
    // category columns.
    look.drawCaption (g, bankButtons[1]->getX() - 12, bankButtons[2]->getY() - 20, 92, "BANK");
    look.drawCaption (g, categoryButtons[1]->getX() - 12, categoryButtons[1]->getY() - 20, 316, "CATEGORY");

    for (auto* group : {&bankButtons, &commandButtons, &keypadButtons})
        for (auto* b : group->buttons)
            b->drawShadow (g, 0);
    // Shadows are drawn for categories 0 to 10 only, the hidden ones being skipped.
    for (int n = 0; n <= iPrgSelShownCategories; ++n)
        categoryButtons[n]->drawShadow (g, 0);
}

//==============================================================================
void iPrgSelClass::gridEvent (QelGrid_Prg*, int code, int)
{
    // Only list code 15 is handled here, and it sends the strip word with both values 0.
    if (code == 15)
        send (stripKind, 0, 0);
}

void iPrgSelClass::buttonClicked (QelBut* source, int)
{
    if (const int i = bankButtons.indexOf (source); i >= 0)
    {
        // A bank filter replaces any category filter, so the lit category goes dark first.
        light (categoryButtons[litCategory], false);
        return bankClicked (i);
    }
    if (const int i = categoryButtons.indexOf (source); i >= 0)
        return categoryClicked (i);
    if (keypadButtons.indexOf (source) >= 0)
        return keypadClicked (source->buttonId);

    switch (commandButtons.indexOf (source))
    {
    case editCommand:
        // EDIT is ignored when the channel's slot holds no program.
        if (currentProgramHeld())
            send (editKind, 0, 0);
        return;
    case infoCommand:
        // INFO carries the current program, at least 1, as its first value.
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

    // A button in none of the groups is passed to the favourites panel's exit handling.
    favouritesExitClicked (source);
}

void iPrgSelClass::categoryClicked (int index)
{
    // Both the bank light and the old category light go off before the new category lights.
    light (bankButtons[litBank], false);
    light (categoryButtons[litCategory], false);
    litCategory = index;
    auto* b = categoryButtons[index];
    light (b, true);
    // Fills the list in category mode with the category number, e.g. id 104 gives category 4.
    fillList (iPrgSelCategoryMode, b->buttonId - iPrgSelFirstCategoryId);
}

//==============================================================================
void iPrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &display)
        return send (stripKind, 0, 0);
    // Every other source is handled by the base class.
    ListSelectorBase::changeListenerCallback (source);
}

void iPrgSelClass::listFilled()
{
    // A refill in any mode other than the category mode switches the category light off.
    if (listMode != iPrgSelCategoryMode)
        light (categoryButtons[litCategory], false);
}

bool iPrgSelClass::favouriteLeaves (int kind) const
{
    // True for every favourite kind except program mode.
    return kind != FavoriteCont::programMode;
}
