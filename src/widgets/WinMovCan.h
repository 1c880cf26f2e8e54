#pragma once

#include "widgets/WidgetListeners.h"
#include "widgets/winToolListener.h"

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

/** The window tools: round buttons that close, minimise and toggle the full screen of
    a window without a system title bar.

    Two layouts: the three-tool strip of the main window (close, minimise, full screen,
    side by side) and the single close tool of the library window. A tool acts on the
    release of the mouse: it reports its WindowToolCode to every listener, or, when the
    component was made to, the close tool quits the application itself. */
class WinMovCan : public juce::Component
{
public:
    /** threeTools and mainLayout both true: the three-tool strip; both false: the close
        tool alone; one without the other: the component draws nothing and does nothing.
        closeQuits: the close tool quits the application instead of reporting. */
    WinMovCan (bool threeTools, bool mainLayout, bool closeQuits);
    ~WinMovCan() override;

    void addListener (winToolListener* listener);
    void removeListener (winToolListener* listener);

    /** The zone of the three-tool strip under x (tool coordinates): close left of 18,
        full screen right of 34, minimise between. */
    static WindowToolCode zoneAt (int x);

    /** What the close tool runs when it quits the application itself: the framework's
        quit request unless replaced (tests replace it). */
    std::function<void()> quitApplication;

    enum class Layout
    {
        threeTools,
        closeTool,
        none
    };
    Layout getLayout() const noexcept { return layout; }

    bool closeHighlighted = false;
    bool minimiseHighlighted = false;
    bool fullScreenHighlighted = false;
    WindowToolCode pressedCode = 0;
    WindowToolCode releasedCode = 0;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    // Left edges of the three tools in the strip images and on screen; each is 16 wide.
    static constexpr int closeLeft = 0;
    static constexpr int minimiseLeft = 18;
    static constexpr int fullScreenLeft = 34;
    static constexpr int toolWidth = 16;

private:
    void highlightOnly (WindowToolCode code);
    void act (WindowToolCode code);

    const Layout layout;
    const bool closeQuits;
    WidgetListeners<winToolListener> listeners;
    juce::Image strip, stripLit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WinMovCan)
};
