/*
 * Builds the MULTI FX page from 54 controls in a fixed order. The order is 16 allocation columns,
 * 16 AUX 1 levels, the AUX 1 row of three, 16 AUX 2 levels and the AUX 2 row, and the start
 * constants in the header index into that order. Columns 1-8 and 9-16 share the same eight screen
 * positions. showColumnHalf puts one half there and moves the other half off the page, while the
 * half switch flips between them. Columns at or beyond the zone count are hidden at construction,
 * and loadZone reads only the columns below the zone count plus both AUX rows.
 */
#include "editors/setup/Setp_FX.h"

#include "editors/setup/SetupRowPainting.h"
#include "editors/setup/SetupZoneCount.h"
#include "link/MidiCntrState.h"
#include "model/ImageBytes.h"
#include "model/SetupImage.h"
#include "widgets/CellEventRelay.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"

namespace
{
// The AUX rows: Override, Chain and Modulation of one AUX effect.
struct RowSpec
{
    // The fields are the label, the parameter group, addr3, the style, x, the width, the maximum
    // and the value-text id.
    const char* label;
    int group, addr3, style, x, w, maximum, displayType;
};

// clang-format off
constexpr RowSpec aux1RowSpecs[] = {
    { "Override",   27,  2, 0,  130, 50,  1,    318 },
    { "Chain",      272, 0, 54, 216, 170, 8192, 2200 },
    { "Modulation", 271, 6, 0,  410, 170, 255,  381 },
};
constexpr RowSpec aux2RowSpecs[] = {
    { "Override",   31,  3, 0,  130, 50,  1,    318 },
    { "Chain",      312, 1, 54, 216, 170, 8192, 2200 },
    { "Modulation", 311, 7, 0,  410, 170, 255,  381 },
};
// clang-format on
constexpr int aux1RowY = 108, aux2RowY = 278;
} // namespace

TavCont* Setp_FX::addControl (const char* label, int id, int group, int addr2, int addr3, int style,
                              juce::Rectangle<int> r, int minimum, int maximum, int displayType)
{
    auto* c = controls.add (new TavCont (state));
    c->name = label;
    c->hideName = false;
    c->controlId = id;
    c->group = group;
    c->addrKind = 6;
    // A negative addr2 marks a common AUX-row control: addr1 becomes 0 and addr2 becomes 0. A
    // column index gives addr1 1 and addr2 the column.
    c->addr1 = addr2 < 0 ? 0 : 1;
    c->addr2 = juce::jmax (addr2, 0);
    c->addr3 = addr3;
    c->minimum = minimum;
    c->maximum = maximum;
    c->valueTextId = displayType;
    // Style 54 is the drop-down look. It gets the drop body before the style is set and bold,
    // white value text after it.
    if (style == 54)
        c->bodyImage = SkinId::setupDropBody;
    c->setBoundsAndStyle (r.getX(), r.getY(), r.getWidth(), r.getHeight(), style);
    // Each control starts at its minimum without notifying listeners.
    c->setValueSilently (minimum);
    if (style == 54)
    {
        c->valueColour = juce::Colour (0xffffffff);
        c->valueFontStyle = juce::Font::bold;
        c->valueJustification = juce::Justification (36);
    }
    // Controls are added hidden. The AUX rows are shown by addRow, and the columns are shown by
    // the zone-count pass below.
    addChildComponent (c);
    c->addChangeListener (this);
    return c;
}

Setp_FX::Setp_FX (MidiCntrState* s) : state (s)
{
    setOpaque (true);
    auto addRow = [this] (const RowSpec (&specs)[3], int y)
    {
        for (const auto& r : specs)
            addControl (r.label, 0, r.group, -1, r.addr3, r.style, {r.x, y, r.w, 40}, 0, r.maximum, r.displayType)
                ->setVisible (true);
    };
    // Allocation columns use group 13 with range 0..2 at y 50.
    for (int i = 0; i < columns; ++i)
        addControl (juce::String (i + 1).toRawUTF8(), i, 13, i, 0, 0, {50 + 98 * i, 50, 50, 40}, 0, 2, 315);
    // AUX 1 levels use group 17 and AUX 2 levels use group 23, both with range -1..100. Making
    // them in this order lines the indices up with aux1LevelStart, aux1Row, aux2LevelStart and
    // aux2Row.
    for (int i = 0; i < columns; ++i)
        addControl (juce::String (i + 1).toRawUTF8(), i, 17, i, 2, 3, {46 + 98 * i, 164, 59, 80}, -1, 100, 364);
    addRow (aux1RowSpecs, aux1RowY);
    for (int i = 0; i < columns; ++i)
        addControl (juce::String (i + 1).toRawUTF8(), i, 23, i, 3, 3, {46 + 98 * i, 334, 59, 80}, -1, 100, 364);
    addRow (aux2RowSpecs, aux2RowY);
    jassert (controls.size() == controlCount);

    halfSwitch = std::make_unique<LscrollClass>();
    halfSwitch->maximum = 1;
    // The half switch has two states (maximum 1), and each change of it just flips the shown half.
    halfSwitch->toggleMode = 2;
    halfSwitch->setBoundsAndStyle (60, 448, 700, 30, 2, true);
    halfSwitch->addChangeListener (this);
    addAndMakeVisible (*halfSwitch);

    showColumnHalf (0);
    // A column counts only when its index is below the zone count.
    const int n = zoneCount();
    for (int i = 0; i < columns; ++i)
        for (auto* c : {&allocation (i), &aux1Level (i), &aux2Level (i)})
            c->setVisible (i < n);
    // The switch appears only when more than seven zones exist.
    halfSwitch->setVisible (n > 7);
}

Setp_FX::~Setp_FX()
{
    halfSwitch->removeChangeListener (this);
    for (auto* c : controls)
        c->removeChangeListener (this);
}

int Setp_FX::zoneCount() const
{
    return setupZoneCount (state);
}

void Setp_FX::loadZone()
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return;
    // The zones are indexed before any control reads its value.
    state->objectStore.editMulti->indexZones();
    for (int row : {aux1Row, aux2Row})
        for (int k : {overrideSwitch, modulation, chain})
            controls[row + k]->readFromMulti (0);
    // The zone count is clamped to 16 so a larger value cannot index past the columns.
    const int n = juce::jmin (zoneCount(), (int)columns);
    for (int i = 0; i < n; ++i)
        for (auto* c : {&allocation (i), &aux1Level (i), &aux2Level (i)})
            c->readFromMulti (i);
}

void Setp_FX::showColumnHalf (int half)
{
    upperHalf = half != 0;
    for (int i = 0; i < columns; ++i)
    {
        // Columns 0-7 belong to half 0 and columns 8-15 to half 1. For example, column 10 (i = 9)
        // in half 1 has k = 1, which puts its allocation at x 50 + 98 = 148. Hidden columns go to
        // x -200.
        const bool shown = (i / 8) == half;
        const int k = i % 8;
        auto place = [shown] (TavCont& c, int x)
        {
            // The stored layout keeps y, width and height, so only x changes.
            const auto r = c.layout.toNearestInt();
            c.setBoundsAndStyle (shown ? x : -200, r.getY(), r.getWidth(), r.getHeight(), c.style);
        };
        place (allocation (i), 50 + 98 * k);
        place (aux1Level (i), 46 + 98 * k);
        place (aux2Level (i), 46 + 98 * k);
    }
    repaint();
}

void Setp_FX::paint (juce::Graphics& g)
{
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), state->feelAndLook->pageColour, true);
    else
        g.fillAll (juce::Colour (0xff202328));

    g.setColour (controls[0]->nameColour);
    g.setFont (juce::Font ("Arial", 12.0f * fontScale, juce::Font::plain));
    g.drawText ("Allocate FX per Channel:", juce::Rectangle<int> (columnOrigin.x + 20, columnOrigin.y + 6, 300, 12),
                juce::Justification::centredLeft, true);

    const auto& aux1 = *controls[aux1Row + overrideSwitch];
    const auto& aux2 = *controls[aux2Row + overrideSwitch];
    paintSetupPageTitle (g, "Multi FX", fontScale);
    g.drawText ("AUX 1", juce::Rectangle<int> (aux1.getX() - 86, aux1.getY(), 90, 14), juce::Justification::centredLeft,
                true);
    g.drawText ("AUX 2", juce::Rectangle<int> (aux1.getX() - 86, aux2.getY(), 90, 14), juce::Justification::centredLeft,
                true);

    g.setColour (juce::Colour (0x33aaaaaa));
    // The frame width works out to the page width plus 40 with the default column origin x of 50.
    const int w = getWidth() - 2 * (columnOrigin.x - 20) + 100;
    for (const auto* c : {&aux1, &aux2})
        g.drawRect (juce::Rectangle<int> (-10, c->getY() - 10, w, 170), 2);
}

void Setp_FX::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == halfSwitch.get())
    {
        // The page tracks the half itself, so each switch change flips it whatever value the
        // switch reports.
        showColumnHalf (upperHalf ? 0 : 1);
        return;
    }
    const int i = indexOfCell (controls, source);
    // Only value-list requests are relayed, and the page records which control asked.
    if (i >= 0 && relayValueListRequest (controls[i]->events, events))
        listCellIndex = i;
}
