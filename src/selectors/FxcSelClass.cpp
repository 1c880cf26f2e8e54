/*
 * Runs a floating effect-chain chooser for one channel's effect slot. It combines a list of chains
 * from the state's chain bank, an LCD with the current chain, a knob that steps the list, a keypad
 * for number entry, category buttons that narrow the list, and SELECT NONE and EXIT buttons. open
 * builds a fresh list, then showForTarget lays everything out and fills the LCD; close hides the
 * panel and parks it off screen. Events from the list and the exit event go into queue, and each
 * relay from the list ends with a change message. Category lists are built once per bank from the
 * chain images.
 */
#include "selectors/FxcSelClass.h"

#include "link/FeelAndLook.h"
#include "link/MidiCntrState.h"
#include "link/ScreenCodes.h"
#include "model/FxChainImage.h"
#include "model/ObjFXChainClass.h"
#include "selectors/FxEffectCodes.h"
#include "selectors/KeypadEntry.h"
#include "selectors/ProgramSlotCategory.h"
#include "widgets/BigKnob.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelGrid.h"

namespace
{
// Height passed to every button this file creates.
constexpr int fxcSelBoxHeight = 20;
constexpr juce::uint32 fxcSelBackground = 0xff191919;

// LCD layout number and size; paint passes these sizes and the larger box sizes to drawBackingBox.
constexpr int fxcSelLcdLayout = 2;
constexpr int fxcSelLcdWidth = 212, fxcSelLcdHeight = 104;
constexpr int fxcSelLcdBoxWidth = 280, fxcSelLcdBoxHeight = 150;
constexpr int fxcSelCaptionX = 140;
// This base position and the others are moved right by offset() when placed.
const juce::Point<int> fxcSelLcdBase{386, 44};

// Fill mode passed to fillFromBank on every full refill, and the grid skin.
constexpr int fxcSelAllUsedMode = 4;
constexpr int fxcSelPlainSkin = 0;
// open gives the list this rectangle's size at (0, 0); placeChildren then moves it to this
// position.
const juce::Rectangle<int> fxcSelListBase{36, 36, 274, 544};

constexpr int fxcSelExitWidth = 60, fxcSelExitHeight = 36;
constexpr int fxcSelExitRight = 80, fxcSelExitBottom = 70; // from the panel's right and the selector's bottom

// close moves the panel here, far outside its parent's visible area.
constexpr int fxcSelParkX = -3200, fxcSelParkY = -3000, fxcSelParkSize = 50;

// The keypad in the order of FxcSelClass::keypad: caption, id, font size, base rectangle.
struct FxcSelKey
{
    const char* caption;
    int id;
    float font;
    int x, y;
};
// Every keypad key is 45 by 34 pixels.
constexpr int fxcSelKeyWidth = 45, fxcSelKeyHeight = 34;
constexpr FxcSelKey fxcSelKeys[] = {
    {"1", 1, 12.0f, 786, 28},
    {"2", 2, 12.0f, 843, 28},
    {"3", 3, 12.0f, 900, 28},
    {"4", 4, 12.0f, 786, 64},
    {"5", 5, 12.0f, 843, 64},
    {"6", 6, 12.0f, 900, 64},
    {"7", 7, 12.0f, 786, 100},
    {"8", 8, 12.0f, 843, 100},
    {"9", 9, 12.0f, 900, 100},
    {"Clear", KeypadEntry::clearId, 12.0f, 786, 136},
    {"0", 0, 12.0f, 843, 136},
    {"Enter", KeypadEntry::enterId, 12.0f, 900, 136},
    {"-", KeypadEntry::stepBackId, 15.0f, 660, 136},
    {"+", KeypadEntry::stepForwardId, 15.0f, 716, 136},
};
constexpr int fxcSelKeyStyle = 23, fxcSelCategoryStyle = 23, fxcSelCommandStyle = 7;

// The category buttons: "------" (inert), then the categories in list order; six to a row.
constexpr int fxcSelCategoryButtons = 18;
constexpr int fxcSelCategoryColumns = 6;
// Id of the ALL button; categoryClicked recognises ALL by its index, not by this id.
constexpr int fxcSelAllId = 200;
const juce::Rectangle<int> fxcSelAllBase{370, 242, 68, 34};
constexpr float fxcSelCategoryFont = 11.0f, fxcSelCommandFont = 12.0f;

// Index 0 is the inert button, and index i names category i - 1: 1 gives "Reverb", 17 gives "EQ",
// and 18 or more gives an empty text.
juce::String fxcSelCategoryCaption (int index)
{
    return index == 0 ? juce::String ("------") : FxEffectCodes::categoryName (index - 1);
}

// Accepts nullptr, which OwnedArray's operator[] returns for an index out of range.
void fxcSelLight (QelBut* button, bool lit)
{
    if (button == nullptr)
        return;
    button->lit = lit;
    button->repaint();
}
} // namespace

// The index is not checked, so it must lie within fxcSelKeys; keypad is filled in the same order,
// so keypad[i] and keypadBase(i) match.
juce::Rectangle<int> FxcSelClass::keypadBase (int index)
{
    const auto& k = fxcSelKeys[index];
    return {k.x, k.y, fxcSelKeyWidth, fxcSelKeyHeight};
}

// Six columns 84 pixels apart and rows 60 apart, each button 72 by 36; index 7 gives (454, 360).
juce::Rectangle<int> FxcSelClass::categoryBase (int index)
{
    if (index == allIndex)
        return fxcSelAllBase;
    return {370 + 84 * (index % fxcSelCategoryColumns), 300 + 60 * (index / fxcSelCategoryColumns), 72, 36};
}

FxcSelClass::FxcSelClass (MidiCntrState* s) : state (s)
{
    setOpaque (true);

    lcd = std::make_unique<LCD_Comp> (fxcSelLcdLayout, fxcSelLcdWidth, fxcSelLcdHeight);
    // Blank until setTarget fills it.
    lcd->setContent (0, 0, 0, "", "", "", "");
    lcd->secondTextX = fxcSelCaptionX;
    addAndMakeVisible (*lcd);

    knob = std::make_unique<BigKnob>();
    knob->setBounds (knobBase());
    addAndMakeVisible (*knob);
    // Knob changes arrive in changeListenerCallback and step the list.
    knob->addChangeListener (this);

    // The keypad comes after the knob: "-" and "+" lie over its bottom rows.
    for (const auto& k : fxcSelKeys)
        keypad.add (makeButton (k.caption, k.id, fxcSelKeyStyle, k.font, true));

    // EXIT and SELECT NONE both carry id 0, so buttonClicked tells them apart by pointer.
    commands.add (makeButton ("EXIT", 0, fxcSelCommandStyle, fxcSelCommandFont, true));
    commands.add (makeButton ("SELECT NONE", 0, fxcSelCommandStyle, fxcSelCommandFont, true));

    // Button i gets id firstCategoryId + i. The inert "------" button (i = 0) gets no listener, so
    // it never reaches categoryClicked.
    for (int i = 0; i < fxcSelCategoryButtons; ++i)
        categories.add (makeButton (fxcSelCategoryCaption (i), firstCategoryId + i, fxcSelCategoryStyle,
                                    fxcSelCategoryFont, i != 0));
    categories.add (makeButton ("ALL", fxcSelAllId, fxcSelCategoryStyle, fxcSelCategoryFont, true));

    // No list exists yet; open creates it, and showForTarget places it.
    placeChildren();
}

FxcSelClass::~FxcSelClass()
{
    // Listeners are removed while the members still exist, so no callback reaches a selector being
    // destroyed.
    if (list != nullptr)
        list->removeChangeListener (this);
    knob->removeChangeListener (this);
    for (auto* group : {&keypad, &commands, &categories})
        for (auto* b : *group)
            b->removeListener (this);
    queue.clear();
}

// Each caller adds the returned button to an OwnedArray, which then owns it.
QelBut* FxcSelClass::makeButton (const juce::String& caption, int id, int style, float fontSize, bool listened)
{
    auto* b = new QelBut (caption, id, style, false, fxcSelBoxHeight, fontSize);
    b->textColour = juce::Colours::white;
    if (listened)
        b->addListener (this);
    addAndMakeVisible (*b);
    return b;
}

ObjFXChainClass* FxcSelClass::chainBank() const
{
    return state != nullptr ? state->objectStore.fxChainBank.get() : nullptr;
}

//==============================================================================
void FxcSelClass::open (int newChannel, int newSlot, int newChain, int width, int height)
{
    // Each open discards the previous list and builds a new one, so all grid settings below are
    // applied afresh.
    if (list != nullptr)
    {
        list->removeChangeListener (this);
        removeChildComponent (list.get());
        list = nullptr;
    }
    auto* bank = chainBank();
    // A missing bank gives the grid nullptr data.
    list = std::make_unique<QelGrid> (bank != nullptr ? &bank->bankData : nullptr, fxcSelPlainSkin);
    list->setColumnWidths ({50, 180, 0, 0});
    // Only the number and name columns are kept.
    list->columnWidths.resize (2);
    list->rowHeight = 34;
    list->numberFontSize = 14;
    list->nameFontSize = 15;
    list->infoFontSize = 11;
    list->rowColour = 0x00000000;
    list->selectedRowColour = 0x22606060;
    list->numberColour = 0xffaaaaaa;
    list->nameColour = 0xffcccccc;
    list->infoColour = 0xffbbbbbb;
    list->selectedNumberColour = 0xffeeeeee;
    list->selectedNameColour = 0xffffffff;
    list->selectedInfoColour = 0xffffffff;
    // Placed at (0, 0) here; placeChildren moves it to its base position.
    list->setBounds (fxcSelListBase.withPosition (0, 0));
    addAndMakeVisible (*list);
    list->addChangeListener (this);

    // objectKind carries the slot, so chosen events from SELECT NONE name the slot.
    list->objectKind = newSlot;
    list->channel = newChannel;
    slot = newSlot;

    list->fillFromBank (fxcSelAllUsedMode, 0);
    // Every row whose id equals the chain is selected in turn, so with duplicates the last one
    // wins. With no match, the selection is left as the fill set it.
    for (int row = 0; row < list->rowCount; ++row)
        if (list->ids[row] == newChain)
            list->selectIndex (row);

    // The panel spans the full width, from openTop down to openBottomMargin above the bottom of
    // the given height.
    showForTarget (newChannel, newSlot, 0, openTop, width, height - openTop - openBottomMargin, newChain);
}

void FxcSelClass::close()
{
    // With shown false, paint draws nothing.
    shown = false;
    setVisible (false);
    setBounds (fxcSelParkX, fxcSelParkY, fxcSelParkSize, fxcSelParkSize);
}

void FxcSelClass::showForTarget (int newChannel, int newSlot, int x, int y, int w, int h, int newChain)
{
    // Channel and slot are set before setTarget, so its check against them passes here.
    channel = newChannel;
    slot = newSlot;
    chain = newChain;
    shown = true;

    toFront (false);
    // Toggling always-on-top raises the panel above other always-on-top siblings.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);

    if (state != nullptr)
        storeScreenCode (*state, screenCode);

    // The panel rectangle is centred horizontally in the given width; an odd spare width rounds
    // toward zero.
    panel = {(w - panelWidth) / 2, 0, panelWidth, panelHeight};
    placeChildren();
    setTarget (newChannel, newSlot, newChain);

    setVisible (true);
    // Bounds are set after the children are placed, so the only work left for resized is moving
    // EXIT.
    setBounds (x, y, w, h);
    placeExit(); // also when the bounds did not change
    repaint();
}

void FxcSelClass::placeChildren()
{
    // Every base position is moved right by the same offset().
    lcdPosition = fxcSelLcdBase.translated (offset(), 0);
    lcd->setTopLeftPosition (lcdPosition);
    if (list != nullptr)
    {
        list->setTopLeftPosition (fxcSelListBase.getPosition().translated (offset(), 0));
        // Kept for paint, which draws a frame around the list here.
        listFrame = list->getBounds();
    }
    knob->setBounds (knobBase().translated (offset(), 0));

    const auto place = [this] (QelBut* b, juce::Rectangle<int> base)
    {
        const auto r = base.translated (offset(), 0);
        b->setLayoutBounds (r.getX(), r.getY(), r.getWidth(), r.getHeight());
    };
    for (int i = 0; i < keypad.size(); ++i)
        place (keypad[i], keypadBase (i));
    for (int i = 0; i < categories.size(); ++i)
        place (categories[i], categoryBase (i));
    // SELECT NONE has a fixed base; EXIT depends on the height and goes through placeExit.
    place (commands[selectNoneIndex], selectNoneBase());
    placeExit();
}

void FxcSelClass::placeExit()
{
    // EXIT sits 80 pixels left of the panel's right edge and 70 above the bottom; a height of 600
    // puts its top at 530.
    commands[exitIndex]->setLayoutBounds (offset() + panelWidth - fxcSelExitRight, getHeight() - fxcSelExitBottom,
                                          fxcSelExitWidth, fxcSelExitHeight);
}

void FxcSelClass::resized()
{
    // Only EXIT depends on the size.
    placeExit();
}

//==============================================================================
juce::String FxcSelClass::caption (int forChannel, int forSlot)
{
    // Only slots 0, 3 and 6 have a name. The channel is zero-based, so channel 2 with slot 3 gives
    // "Ch. 3   AUX 1".
    const char* slotName = forSlot == 0 ? "Insert" : forSlot == 3 ? "AUX 1" : forSlot == 6 ? "AUX 2" : nullptr;
    if (slotName == nullptr)
        return {};
    return "Ch. " + juce::String (forChannel + 1) + "   " + slotName;
}

void FxcSelClass::setTarget (int forChannel, int forSlot, int newChain)
{
    // The chain is always stored; the LCD changes only when the target matches the current channel
    // and slot.
    chain = newChain;
    if (forChannel != channel || forSlot != slot)
        return;

    auto* bank = chainBank();
    // Without a bank, the LCD gets a default category and variant and an empty name.
    const auto bytes = bank != nullptr ? ProgramSlotCategory::of (bank->bankData, newChain) : ProgramSlotCategory{};
    lcd->setContent (newChain, bytes.category, bytes.variant,
                     bank != nullptr ? bank->bankData.getRecordName (newChain) : juce::String(), "",
                     caption (forChannel, forSlot), "");
}

//==============================================================================
void FxcSelClass::paint (juce::Graphics& g)
{
    // A hidden or closed panel paints nothing.
    if (! shown)
        return;

    g.fillAll (juce::Colour (fxcSelBackground));
    // Without a look object, only the plain background is drawn.
    if (state == nullptr || state->feelAndLook == nullptr)
        return;
    auto& look = *state->feelAndLook;
    look.fillPanel (g, panel.getX(), panel.getY(), panel.getWidth(), panel.getHeight(), juce::Colour (fxcSelBackground),
                    true);
    look.drawFrame (g, listFrame.getX(), listFrame.getY(), listFrame.getWidth(), listFrame.getHeight());
    drawBackingBox (g, lcdPosition.x, lcdPosition.y, fxcSelLcdBoxWidth, fxcSelLcdBoxHeight, fxcSelLcdWidth,
                    fxcSelLcdHeight);
}

//==============================================================================
void FxcSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Moves the list's events into queue, then notifies listeners.
    if (list != nullptr && source == list.get())
    {
        // Relayed unchanged, in order; the change message goes also when nothing was copied.
        for (const auto word : list->events.drain())
            queue.post (word);
        sendChangeMessage();
        return;
    }
    // The knob's direction steps the selection; without a list, the turn is ignored.
    if (source == knob.get() && list != nullptr)
        list->selectByOffset (knob->direction);
}

void FxcSelClass::buttonClicked (QelBut* button, int)
{
    // The groups are tested in turn; each button belongs to exactly one of them.
    if (keypad.contains (button))
        return keypadClicked (button);
    if (const int index = categories.indexOf (button); index >= 0)
        return categoryClicked (index);
    if (button == commands[selectNoneIndex])
        return selectNone();
    // EXIT only posts an exit event into queue; no change message is sent here.
    if (button == commands[exitIndex])
        queue.post (ControlEvent::pack (exitKind, 0, 0, 0, 0));
}

void FxcSelClass::keypadClicked (QelBut* button)
{
    // Hands KeypadEntry the pressed id, the LCD, the list and a callback that refills the full
    // list.
    KeypadEntry::press (button->buttonId, *lcd, list.get(), [this] { list->fillFromBank (fxcSelAllUsedMode, 0); });
}

void FxcSelClass::categoryClicked (int index)
{
    // The previously lit button goes dark first. If litCategory is out of range, fxcSelLight gets
    // nullptr and does nothing.
    fxcSelLight (categories[litCategory], false);
    fxcSelLight (categories[index], true);
    litCategory = index;

    // ALL restores the full list instead of a category list.
    if (index == allIndex)
    {
        if (list != nullptr)
            list->fillFromBank (fxcSelAllUsedMode, 0);
        return;
    }
    // A button's id minus firstCategoryId is its index, so button 1 passes 1.
    filterByCategory (categories[index]->buttonId - firstCategoryId);
}

void FxcSelClass::selectNone()
{
    if (list == nullptr)
        return;
    // Posted to the list's own event stream, which changeListenerCallback drains into queue;
    // objectKind is passed twice.
    list->events.post (ControlEvent::pack (chosenKind, list->objectKind, list->objectKind, list->channel, 0));
}

//==============================================================================
void FxcSelClass::filterByCategory (int category)
{
    auto* bank = chainBank();
    if (bank == nullptr || list == nullptr)
        return;
    // Makes sure the per-category lists exist before one is shown.
    buildCategoryLists (*bank);

    // The list goes by the button's caption; any caption that names none of the first sixteen
    // lists takes the last (EQ).
    const auto text =
        juce::isPositiveAndBelow (category, fxcSelCategoryButtons) ? fxcSelCategoryCaption (category) : juce::String();
    // Button 1 gives the text "Reverb", which matches c = 0. Button 17 gives "EQ", which no c
    // below eq matches, so the default eq is kept.
    int chosen = FxEffectCodes::eq;
    for (int c = 0; c < FxEffectCodes::eq; ++c)
        if (text == FxEffectCodes::categoryName (c))
            chosen = c;

    // Shows only the slots recorded for the chosen category.
    list->showIds (bank->catalogueLists[(size_t)chosen]);
}

void FxcSelClass::buildCategoryLists (ObjFXChainClass& bank)
{
    // Built once per bank; while catalogueBuilt stays set, later calls reuse the lists.
    if (bank.catalogueBuilt)
        return;
    for (auto& l : bank.catalogueLists)
        l.clearQuick();

    // Held while the slot images are read.
    const juce::ScopedLock sl (bank.bankData.storeLock);
    // Each chain is read within its own slot, and only slots the bank has.
    const int lastSlot = juce::jmin (lastCategorisedSlot, bank.bankData.slotCount);
    juce::Array<FxEffectEntry> effects;
    for (int s = 0; s <= lastSlot; ++s)
    {
        const FxChainImage image (bank.bankData.slotImage (s));
        // A chain that declares no effects, or more than mostCategorisedEffects, is left out of
        // every list.
        const int count = image.declaredEffectCount();
        if (count < 1 || count > mostCategorisedEffects)
            continue;
        image.indexEffects (effects);
        for (const auto& effect : effects)
        {
            // Each category bit of the effect's code adds the slot to that category's list; a code
            // with no row adds nothing.
            const auto lists = FxEffectCodes::categoriesOf (effect.code);
            for (int c = 0; c < FxEffectCodes::categoryCount; ++c)
                if ((lists & (1u << c)) != 0)
                    bank.catalogueLists[(size_t)c].add (s);
        }
    }
    // Marks the lists as built, so later calls skip the scan.
    bank.catalogueBuilt = true;
}
