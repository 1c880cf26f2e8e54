/*
 * Builds the top bar and turns each user action into one stored command plus a change message for
 * its owner. Tabs are made from a table in list-index order, so tab(i) follows the index column,
 * not the left-to-right order. Tab clicks, the menu button's change message and every drag step
 * each overwrite command before broadcasting.
 */
#include "app/AppBar.h"

#include "app/AppSetBarBut.h"
#include "link/MidiCntrState.h"
#include "widgets/WinMovCan.h"

namespace
{
// The tabs, left to right: list index, text, command id and x.
struct TabSpec
{
    int index;
    const char* text;
    AppBarCommand id;
    int x;
};

// Rows run left to right, but the index column decides the tabs list's order: MIXER, at x 268,
// becomes index 4.
constexpr TabSpec tabTable[] = {
    {0, "PROGRAM", 301, 40}, {1, "MULTI", 302, 141}, {4, "MIXER", 816, 268}, {5, "CONTROLS", 817, 369},
    {2, "MIDI", 77, 496},    {3, "KEYS", 967, 597},  {6, "ABOUT", 888, 724},
};

constexpr int tabStyle = 23;
constexpr int tabY = 12;
constexpr int tabWidth = 96;
constexpr int tabHeight = 44;
constexpr int tabBoxHeight = 20;
constexpr float tabTextSize = 13.0f;
const juce::Colour tabTextColour (0xffeeeeee);
const juce::Colour barColour (0xff191919);
} // namespace

AppBar::AppBar (MidiCntrState* stateIn) : state (stateIn)
{
    menuButton = std::make_unique<AppSetBarBut>();
    addAndMakeVisible (*menuButton);
    menuButton->setTopLeftPosition (2, 20);
    menuButton->addChangeListener (this);

    // The table is scanned once per index, so tabs.add runs in index order; an index with no row
    // would leave tabs shorter than numTabs.
    for (int index = 0; index < numTabs; ++index)
        for (const auto& spec : tabTable)
        {
            if (spec.index != index)
                continue;
            auto* t = tabs.add (new QelBut (spec.text, spec.id, tabStyle, true, tabBoxHeight, tabTextSize));
            t->fontSize = tabTextSize;
            t->textColour = tabTextColour;
            t->noPressLook = true;
            // The PROGRAM and MULTI tabs get lit variant 1; the other five get 0.
            t->litVariant = (index == programTabIndex || index == multiTabIndex) ? 1 : 0;
            addAndMakeVisible (t);
            t->setLayoutBounds (spec.x, tabY, tabWidth, tabHeight);
            t->addListener (this);
        }

    tools = std::make_unique<WinMovCan> (true, true, true);
    addAndMakeVisible (*tools);

    setSize (1024, 64);
}

AppBar::~AppBar()
{
    menuButton->removeChangeListener (this);
    for (auto* t : tabs)
        t->removeListener (this);
}

void AppBar::buttonClicked (QelBut* source, int)
{
    if (! tabs.contains (source))
        return;
    command = source->buttonId;
    sendChangeMessage();
}

void AppBar::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != menuButton.get())
        return;
    command = menuButton->command;
    sendChangeMessage();
}

void AppBar::mouseMove (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void AppBar::mouseDown (const juce::MouseEvent& e)
{
    pressPosition = e.getPosition();
}

void AppBar::mouseDrag (const juce::MouseEvent& e)
{
    dragPosition = e.getPosition();
    // Each drag step sends moveCommand; the owner reads pressPosition and dragPosition to move the
    // window.
    command = moveCommand;
    sendChangeMessage();
}

void AppBar::paint (juce::Graphics& g)
{
    if (state != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), barColour, true);
    else
        g.fillAll (barColour);
    for (auto* t : tabs)
        t->drawShadow (g, 0); // only drop-down styles have one; the tabs draw nothing
}

void AppBar::resized()
{
    tools->setBounds (2, 1, 54, 22);
}
