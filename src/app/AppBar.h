#pragma once

#include "widgets/QelBut.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class AppSetBarBut;
class MidiCntrState;
class WinMovCan;

/** What the top bar asks of the main screen: the tabs' ids, the bar button's 128 and
    123 for a drag of the bar (move the window by the drag). */
using AppBarCommand = int;

/** The top bar of the main screen: seven tabs, the bar button and the window tools. It
    decides nothing: a tab press, a bar-button release or a drag of the bar stores its
    AppBarCommand in command (a drag also its positions) and posts a change message;
    change messages coalesce, so the owner acts on the last stored command. */
class AppBar : public juce::Component,
               public juce::ChangeBroadcaster,
               public qelbutListener,
               public juce::ChangeListener
{
public:
    explicit AppBar (MidiCntrState* state);
    ~AppBar() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (QelBut* source, int buttonId) override;

    static constexpr int programTabIndex = 0;
    static constexpr int multiTabIndex = 1;
    static constexpr int numTabs = 7;
    static constexpr AppBarCommand moveCommand = 123;

    /** The tab at a list index (0 PROGRAM, 1 MULTI, 2 MIDI, 3 KEYS, 4 MIXER, 5 CONTROLS,
        6 ABOUT). */
    QelBut* tab (int index) const { return tabs[index]; }
    AppSetBarBut& barButton() const { return *menuButton; }
    WinMovCan& windowTools() const { return *tools; }

    AppBarCommand command = 0;
    juce::Point<int> pressPosition;
    juce::Point<int> dragPosition;

private:
    MidiCntrState* state;
    juce::OwnedArray<QelBut> tabs;
    std::unique_ptr<AppSetBarBut> menuButton;
    std::unique_ptr<WinMovCan> tools;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppBar)
};
