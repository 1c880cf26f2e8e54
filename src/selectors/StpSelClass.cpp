/*
 * Builds the setup selector on ListSelectorBase and lays it out around a centred 1000-wide design.
 * The constructor adds the keypad, the knob, the FACTORY/USER/ALL filters, the display, the zone
 * overview, the list and the EDIT/FAVORITES buttons, then hides the selector until open shows it.
 * resized shifts every fixed-position child by one horizontal offset, sizes the list to whole rows
 * and lets the zone overview's height follow the list's. buttonClicked sorts a press by group:
 * bank filter, keypad, command, and anything else goes to the favourites panel's exit handling.
 */
#include "selectors/StpSelClass.h"

#include "editors/setup/ZonesArray.h"
#include "link/MidiCntrState.h"
#include "selectors/ProgramListLook.h"

namespace
{
// Fields run caption, id, a value the base reads, font size, width, height, x and y; the three
// filters sit right to left at x 550, 450 and 350.
constexpr SelectorButtonRow stpSelBankRows[] = {
    {"FACTORY", 0, 23, 11.0f, 84, 34, 550, 190},
    {"USER", 1, 23, 11.0f, 84, 34, 450, 190},
    {"ALL", 200, 23, 11.0f, 84, 34, 350, 190},
};

// The keypad: first key, key width and pitch, "+" and "-".
constexpr SelectorKeypadPlace stpSelKeypad{779, 17, 48, 60, 709, 653};

constexpr SelectorButtonRow stpSelCommandRows[] = {
    {"EDIT", 6, 23, 12.0f, 84, 36, 650, 190},
    {"FAVORITES", 0, 23, 12.0f, 100, 36, 750, 190},
};

// Every bank button gets this lit variant.
constexpr int stpSelLitVariant = 2;

// Children without a button row: base rectangles.
const juce::Rectangle<int> stpSelDisplayBase{350, 16, 280, 150};
const juce::Rectangle<int> stpSelKnobBase{653, 17, 120, 120};
constexpr int stpSelListX = 16, stpSelListTop = 16;
constexpr int stpSelZonesTop = 228, stpSelZonesBelowList = 212;
constexpr int stpSelFirstZonesTop = 154, stpSelFirstZonesHeight = 460;
// resized centres the 1000-wide design: a width of 1280 gives an offset of 140, while any width
// under 1004 falls back to 2.
constexpr int stpSelDesignWidth = 1000, stpSelSmallestOffset = 2;
// The list is resized only when more than 115 pixels remain after the 36-pixel margin.
constexpr int stpSelListMargin = 36, stpSelSmallestList = 115;
constexpr int stpSelTop = 64;

constexpr int stpSelNameWidth = 160;
constexpr int stpSelParkX = -3800;
} // namespace

StpSelClass::StpSelClass (MidiCntrState* s)
    : ListSelectorBase (s, s, 1, eventGroup, FavoriteCont::multiMode, stpSelParkX)
{
    // Children are added in order, so later ones (zones, list, command buttons) sit above earlier
    // ones where they overlap.
    setOpaque (true);

    addKeypad (stpSelKeypad);

    knob.setBounds (stpSelKnobBase);
    addAndMakeVisible (knob);
    knob.addChangeListener (this);

    for (const auto& row : stpSelBankRows)
        addButton (bankButtons, row)->litVariant = stpSelLitVariant;

    display.setContent (0, 0, 0, "", "", "", "");
    display.setBounds (stpSelDisplayBase);
    addAndMakeVisible (display);

    zones = std::make_unique<ZonesArray> (state, true);
    addAndMakeVisible (*zones);
    zones->refreshRows();
    // A fixed first placement with height 460; resized replaces it with a height derived from the
    // list.
    zones->setBounds (display.getX(), stpSelFirstZonesTop, zonesWidth, stpSelFirstZonesHeight);

    applySelectorListLook (list, stpSelNameWidth);
    addAndMakeVisible (list);
    list.addChangeListener (this);

    for (const auto& row : stpSelCommandRows)
        addButton (commandButtons, row);

    // Stays hidden until open; paint also draws nothing while shown is false.
    setVisible (false);
}

StpSelClass::~StpSelClass() = default;

//==============================================================================
void StpSelClass::open (int channel, int multi, int width, int height)
{
    // The list is filled and the multi selected before the selector becomes visible.
    showList (channel, multi);
    setVisible (true);
    // The selector covers everything below the top 64 pixels; setBounds runs resized when the size
    // changes, which places the children.
    setBounds (0, stpSelTop, width, height - stpSelTop);
    repaint();
}

void StpSelClass::openFavorites()
{
    // Only makes the panel; buttonClicked shows it afterwards.
    makeFavourites();
}

bool StpSelClass::favouriteLeaves (int kind) const
{
    // True only for the program-mode kind, the reverse of iPrgSelClass, which answers true for
    // every kind but program mode.
    return kind == FavoriteCont::programMode;
}

//==============================================================================
void StpSelClass::resized()
{
    const int half = (getWidth() - stpSelDesignWidth) / 2;
    const int offset = half > stpSelSmallestOffset ? half : stpSelSmallestOffset;

    display.setBounds (stpSelDisplayBase.translated (offset, 0));

    for (auto* group : {&commandButtons, &bankButtons, &keypadButtons})
        group->place (offset);

    knob.setBounds (stpSelKnobBase.translated (offset, 0));

    const int room = getHeight() - stpSelListMargin;
    // Rounded down to whole rows: with a row height of 30, a room of 564 gives 540.
    const int listHeight = juce::jmax (0, room / rowHeight * rowHeight);
    // At 115 pixels or less of room the list keeps its previous bounds.
    if (room > stpSelSmallestList)
        list.setBounds (offset + stpSelListX, stpSelListTop, listWidth, listHeight);

    // Uses the freshly computed listHeight even when the list was not resized; a listHeight of 212
    // or less gives the overview a height of 0.
    zones->setBounds (display.getX(), stpSelZonesTop, zonesWidth, juce::jmax (0, listHeight - stpSelZonesBelowList));

    // Runs after every child is placed, so it sees the final size.
    coverWithFavourites();
}

void StpSelClass::paint (juce::Graphics& g)
{
    if (! shown)
        return;

    auto& look = *state->feelAndLook;
    look.fillPanel (g, 0, 0, getWidth(), getHeight(), look.screenColour, false);

    // Only buttons get shadows; the knob, display, list and zones paint themselves.
    for (auto* group : {&bankButtons, &commandButtons, &keypadButtons})
        for (auto* b : group->buttons)
            b->drawShadow (g, 0);
}

//==============================================================================
void StpSelClass::buttonClicked (QelBut* source, int)
{
    // Groups are tried in a fixed order, and the first group holding the button handles the press.
    if (const int i = bankButtons.indexOf (source); i >= 0)
        return bankClicked (i);
    if (keypadButtons.indexOf (source) >= 0)
        return keypadClicked (source->buttonId);

    switch (commandButtons.indexOf (source))
    {
    case editCommand:
        // EDIT sends its word unconditionally, with both values 0.
        return send (editKind, 0, 0);
    case favoritesCommand:
        openFavorites();
        // The panel is shown over the selector's current size once it exists.
        favourites->showAt (getWidth(), getHeight());
        return;
    default:
        break;
    }

    // A button in none of the groups is passed to the favourites panel's exit handling.
    favouritesExitClicked (source);
}
