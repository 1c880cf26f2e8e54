/*
 * Builds the program chooser panel and places it on demand. The bank, keypad and category buttons
 * are made from constant tables, and each button's base rectangle is stored at the same index in a
 * parallel array. showFor records the channel, stores the panel's screen code, resets every button
 * to its base rectangle, covers the parent strip and raises the display above the panel. resized
 * sizes the list to a whole number of rows, and paint draws the fill, the captions and the keypad
 * shadows, but only after showFor has set shown.
 */
#include "selectors/ProgPanel.h"

#include "link/MidiCntrState.h"
#include "link/ScreenCodes.h"
#include "model/ObjProgramBankClass.h"
#include "model/ProgramTexts.h"
#include "selectors/KeypadEntry.h"
#include "selectors/ProgramListLook.h"
#include "widgets/LCD_Comp.h"

namespace
{
// A button of the panel: label, id, style, font size and base rectangle.
struct ProgPanelButtonRow
{
    const char* label;
    int id;
    int style;
    float font;
    int x, y, w, h;
};

// clang-format off
constexpr ProgPanelButtonRow progPanelBankRows[] = {
    {"FACTORY", 0,                    23, 11.0f, 380, 266, 70, 34},
    {"USER",    1,                    23, 11.0f, 380, 312, 70, 34},
    {"ALL",     ProgPanel::allBankId, 23, 11.0f, 380, 220, 70, 34},
};

// Table order is the order of the keypad array; digit keys use their own digit as id, and the
// other keys take their ids from KeypadEntry.
constexpr ProgPanelButtonRow progPanelKeypadRows[] = {
    {"1", 1, 24, 12.0f, 779, 17, 50, 34},  {"2", 2, 24, 12.0f, 841, 17, 50, 34},  {"3", 3, 24, 12.0f, 903, 17, 50, 34},
    {"4", 4, 24, 12.0f, 779, 53, 50, 34},  {"5", 5, 24, 12.0f, 841, 53, 50, 34},  {"6", 6, 24, 12.0f, 903, 53, 50, 34},
    {"7", 7, 24, 12.0f, 779, 89, 50, 34},  {"8", 8, 24, 12.0f, 841, 89, 50, 34},  {"9", 9, 24, 12.0f, 903, 89, 50, 34},
    {"Clear", KeypadEntry::clearId, 24, 12.0f, 779, 125, 50, 34},
    {"0",     0,                    24, 12.0f, 841, 125, 50, 34},
    {"Enter", KeypadEntry::enterId, 24, 12.0f, 903, 125, 50, 34},
    {"-", KeypadEntry::stepBackId,    25, 15.0f, 653, 125, 50, 34},
    {"+", KeypadEntry::stepForwardId, 25, 15.0f, 709, 125, 50, 34},
};

// Category k's base rectangle: categories 1 to 10 in a grid of three; 0 and 14 are hidden,
// 11 to 13 have no size.
constexpr juce::Point<int> progPanelCategoryBases[] = {
    {0, 0},     {516, 218}, {618, 218}, {720, 218}, {516, 266}, {618, 266},
    {720, 266}, {516, 314}, {618, 314}, {720, 314}, {618, 362},
};
// clang-format on

constexpr int progPanelCategoryWidth = 86, progPanelCategoryHeight = 34;
// Category 14 is never shown even though it gets a button, and category 4 alone has its caption in
// the organ colour.
constexpr int progPanelShownCategories = 10, progPanelHiddenCategory = 14, progPanelOrganCategory = 4;
constexpr juce::uint32 progPanelOrganColour = 0xff00abdf, progPanelFill = 0xff10181e;
constexpr int progPanelListX = 10, progPanelListY = 22, progPanelListWidth = 320;
constexpr int progPanelSmallestHeight = 146, progPanelListMargin = 30;
// showFor puts the list's top left at (10 + 30, 22 + 26) = (40, 48), while resized sets its bounds
// from (10, 22).
const juce::Point<int> progPanelListShift{30, 26};

// The caller takes ownership of the returned button; the panel's OwnedArrays hold and delete them.
QelBut* progPanelButton (const ProgPanelButtonRow& row)
{
    auto* b = new QelBut (row.label, row.id, row.style, false, 20, row.font);
    b->textColour = juce::Colours::white;
    b->setLayoutBounds (row.x, row.y, row.w, row.h);
    return b;
}
} // namespace

const juce::Rectangle<int> ProgPanel::parkedBounds{-2000, -100, 50, 50};

// The list gets the program bank's data when the object store has a program bank, and null
// otherwise.
ProgPanel::ProgPanel (MidiCntrState* s)
    : state (s), list (s->objectStore.programBank != nullptr ? &s->objectStore.programBank->bankData : nullptr),
      exitButton ("EXIT", 0, 7, false, 20, 12.0f)
{
    applyProgramListLook (list);
    list.objectKind = listKind;
    addAndMakeVisible (list);

    for (const auto& row : progPanelBankRows)
    {
        // The add result is the same button, so it is shown and stored in one step; bankBases
        // keeps the same index as bankButtons, which placeButtons relies on.
        addAndMakeVisible (bankButtons.add (progPanelButton (row)));
        bankBases.add ({row.x, row.y, row.w, row.h});
    }
    for (const auto& row : progPanelKeypadRows)
    {
        addAndMakeVisible (keypad.add (progPanelButton (row)));
        keypadBases.add ({row.x, row.y, row.w, row.h});
    }
    // All 15 category buttons are made, hidden ones included, so categoryButtons[k] always has id
    // 100 + k.
    for (int k = 0; k < categoryCount; ++k)
    {
        juce::Rectangle<int> base;
        // Only categories 1 to 10 index the base table, which has 11 entries; 0 and 11 to 14 keep
        // an empty rectangle.
        if (k >= 1 && k <= progPanelShownCategories)
            base = {progPanelCategoryBases[k].x, progPanelCategoryBases[k].y, progPanelCategoryWidth,
                    progPanelCategoryHeight};
        auto* b = categoryButtons.add (progPanelButton (
            {"", firstCategoryId + k, 23, 11.0f, base.getX(), base.getY(), base.getWidth(), base.getHeight()}));
        b->text = categoryShortName (k);
        if (k == progPanelOrganCategory)
            b->textColour = juce::Colour (progPanelOrganColour);
        addChildComponent (b);
        // With empty rectangles for 0 and 11 to 14, this leaves categories 1 to 10 visible.
        b->setVisible (k != 0 && k != progPanelHiddenCategory && ! base.isEmpty());
        categoryBases.add (base);
    }

    exitButton.textColour = juce::Colours::white;
    exitButton.setLayoutBounds (838, 518, 60, 36);
    addAndMakeVisible (exitButton);
}

ProgPanel::~ProgPanel() = default;

void ProgPanel::placeButtons()
{
    const auto place = [] (juce::OwnedArray<QelBut>& buttons, const juce::Array<juce::Rectangle<int>>& bases)
    {
        for (int i = 0; i < buttons.size(); ++i)
        {
            // juce::Array returns a default, empty rectangle for an index past its end, so a
            // button without a base gets no size.
            const auto r = bases[i];
            buttons[i]->setLayoutBounds (r.getX(), r.getY(), r.getWidth(), r.getHeight());
        }
    };
    place (bankButtons, bankBases);
    place (keypad, keypadBases);
    place (categoryButtons, categoryBases);
}

void ProgPanel::showFor (int newChannel, LCD_Comp& display)
{
    channel = newChannel;
    list.channel = newChannel;
    shown = true;
    toFront (false);
    setAlwaysOnTop (false);
    // Setting the flag false and then true makes the on-top request take effect again, even when
    // it was already set.
    setAlwaysOnTop (true);
    storeScreenCode (*state, screenCode);
    list.setTopLeftPosition (juce::Point<int> (progPanelListX, progPanelListY) + progPanelListShift);
    placeButtons();
    // The panel covers the strip only when it has a parent; otherwise it keeps its current bounds.
    if (auto* strip = getParentComponent())
        setBounds (0, 0, strip->getWidth(), strip->getHeight());
    setVisible (true);
    repaint();
    // The display stands in front of the panel, which is always on top of the strip.
    display.setAlwaysOnTop (false);
    display.setAlwaysOnTop (true);
    display.toFront (false);
}

void ProgPanel::resized()
{
    // List height is rounded down to whole 58-pixel rows: a height of 600 gives (600 - 30) / 58 =
    // 9 rows, so 522 pixels.
    if (getHeight() >= progPanelSmallestHeight)
        list.setBounds (progPanelListX, progPanelListY, progPanelListWidth,
                        (getHeight() - progPanelListMargin) / rowHeight * rowHeight);
}

void ProgPanel::paint (juce::Graphics& g)
{
    // Nothing is drawn until showFor has run.
    if (! shown)
        return;
    auto& look = *state->feelAndLook;
    look.fillPanel (g, 0, 0, getWidth(), getHeight(), juce::Colour (progPanelFill), false);
    // The BANK caption sits 12 pixels left of the USER button and 20 pixels above ALL, the topmost
    // bank button; at the base positions that is (368, 200).
    look.drawCaption (g, bankButtons[1]->getX() - 12, bankButtons[2]->getY() - 20, 92, "BANK");
    // The CATEGORY caption is placed from category 1, the top-left of the grid: (504, 198) at the
    // base positions.
    look.drawCaption (g, categoryButtons[1]->getX() - 12, categoryButtons[1]->getY() - 20, 316, "CATEGORY");
    for (auto* b : keypad)
        b->drawShadow (g, 0);
}
