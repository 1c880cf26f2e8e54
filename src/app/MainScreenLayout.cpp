/*
 * Computes every rectangle of the main screen from the screen size in one pass into a plain value
 * struct; keyboardPanelAt and sizedAt build the rectangles of panels that keep their own position.
 */
#include "app/MainScreenLayout.h"

MainScreenLayout MainScreenLayout::forSize (int w, int h)
{
    // A screen smaller than the chrome gives empty areas, never negative sizes.
    w = juce::jmax (0, w);
    h = juce::jmax (0, h);
    const auto atLeast0 = [] (int v) { return juce::jmax (0, v); };

    MainScreenLayout l;
    l.topBar = {0, 0, w, topBarHeight};
    l.windowTools = {2, 1, 54, 22};
    // 84 is the top bar's 64 plus the footer's 20. For H 600 the pages start at y 64 and are 516
    // pixels high.
    l.pageArea = {0, topBarHeight, w, atLeast0 (h - 84)};
    // 172 is the selectors' top of 152 plus the footer's 20. For H 600 this gives 428.
    l.selectorArea = {0, selectorTop, w, atLeast0 (h - 172)};
    l.editorArea = {0, topBarHeight, w, atLeast0 (h - topBarHeight)};
    // Only heights are clamped. The footer, its strip and the raised keyboard keep fixed heights
    // and take a negative y on a screen shorter than they are.
    l.footer = {0, h - 24, w, footerHeight};
    l.footerStrip = {0, h - 25, w, footerHeight};
    l.keyboardRaised = {0, h - keyboardPanelHeight, w, keyboardPanelHeight};
    l.valueEntryParking = {-500, -500, 50, 50};
    l.aboutCover = {0, 0, w, h};
    l.writeDialogSize = {w, h};
    l.midiSetupSize = {w, atLeast0 (h - 84)};
    return l;
}

juce::Rectangle<int> MainScreenLayout::keyboardPanelAt (int y) const
{
    // The width follows the top bar, so it is the W of the forSize that built this layout.
    return {0, y, topBar.getWidth(), keyboardPanelHeight};
}

juce::Rectangle<int> MainScreenLayout::sizedAt (juce::Point<int> position, juce::Point<int> size)
{
    return {position.x, position.y, size.x, size.y};
}
