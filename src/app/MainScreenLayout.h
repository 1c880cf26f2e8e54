#pragma once

#include <juce_graphics/juce_graphics.h>

/** Every rectangle the main screen's layout pass places, for a screen of width W and height H.
    The layout pass applies them; nothing here touches a component.

      top bar              (0, 0, W, 64), its window tools (2, 1, 54, 22)
      pages                (0, 64, W, H - 84): mixer, CONTROLS page, setup and FX chain selectors
      selectors            (0, 152, W, H - 172): program, algorithm, key map, intonation,
                           shift and velocity pattern and song selectors
      program editors      (0, 64, W, H - 64)
      write dialog         its own position, W x H
      MIDI setup panel     its own position, W x (H - 84)
      footer               (0, H - 24, W, 20), the strip behind it (0, H - 25, W, 20)
      keyboard panel       (0, its y, W, 460); raised at (0, H - 460, W, 460)
      value entry panel    parked at (-500, -500, 50, 50)
      about panel          (0, 0, W, H)
    A height that would fall below 0 on a small screen is 0. */
struct MainScreenLayout
{
    static constexpr int topBarHeight = 64;
    static constexpr int selectorTop = 152;
    static constexpr int footerHeight = 20;
    static constexpr int keyboardPanelHeight = 460;

    juce::Rectangle<int> topBar;
    juce::Rectangle<int> windowTools;
    juce::Rectangle<int> pageArea;
    juce::Rectangle<int> selectorArea;
    juce::Rectangle<int> editorArea;
    juce::Rectangle<int> footer;
    juce::Rectangle<int> footerStrip;
    juce::Rectangle<int> keyboardRaised;
    juce::Rectangle<int> valueEntryParking;
    juce::Rectangle<int> aboutCover;
    juce::Point<int> writeDialogSize;
    juce::Point<int> midiSetupSize;

    static MainScreenLayout forSize (int width, int height);

    /** The keyboard panel at its own y. */
    juce::Rectangle<int> keyboardPanelAt (int y) const;
    /** A page that keeps its own position, with the given size. */
    static juce::Rectangle<int> sizedAt (juce::Point<int> position, juce::Point<int> size);
};
