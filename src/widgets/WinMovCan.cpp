/*
 * Draws the window-tool strip from two skin images, one unlit and one lit, lights the tool under
 * the mouse and acts on a release. The layout is fixed at construction. The three-tool strip maps
 * the mouse x to a tool by zone, the close-only layout treats the whole component as the close
 * tool, and the none layout ignores the mouse and paints nothing. A press records one code and a
 * release another; when they match, act either quits the application or calls every listener with
 * the code.
 */
#include "widgets/WinMovCan.h"

#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

namespace
{
WinMovCan::Layout layoutOf (bool threeTools, bool mainLayout)
{
    // Only matching flags pick a layout: (true, true) gives the strip, (false, false) the close
    // tool, and any mix gives none.
    if (threeTools && mainLayout)
        return WinMovCan::Layout::threeTools;
    if (! threeTools && ! mainLayout)
        return WinMovCan::Layout::closeTool;
    return WinMovCan::Layout::none;
}

// The tools of the strip: code, left edge, and the highlight flag that lights it.
struct Tool
{
    WindowToolCode code;
    int left;
    // A pointer to the member flag, so one table drives the highlighting, clearing and painting of
    // all three tools.
    bool WinMovCan::*highlight;
};

constexpr Tool tools[] = {
    {WindowTool::close, WinMovCan::closeLeft, &WinMovCan::closeHighlighted},
    {WindowTool::minimise, WinMovCan::minimiseLeft, &WinMovCan::minimiseHighlighted},
    {WindowTool::fullScreen, WinMovCan::fullScreenLeft, &WinMovCan::fullScreenHighlighted},
};

constexpr int imageTop = 2;
constexpr int stripImageWidth = 54;
constexpr int imageHeight = 17;
} // namespace

WinMovCan::WinMovCan (bool threeTools, bool mainLayout, bool closeQuitsIn)
    : quitApplication ([] { juce::JUCEApplicationBase::quit(); }), layout (layoutOf (threeTools, mainLayout)),
      closeQuits (closeQuitsIn)
{
    // The none layout never paints, so it loads no images.
    if (layout != Layout::none)
    {
        strip = skinImage (SkinId::windowTools);
        stripLit = skinImage (SkinId::windowToolsLit);
    }
    setSize (70, 22);
}

WinMovCan::~WinMovCan() = default;

void WinMovCan::addListener (winToolListener* listener)
{
    listeners.add (listener);
}

void WinMovCan::removeListener (winToolListener* listener)
{
    listeners.remove (listener);
}

WindowToolCode WinMovCan::zoneAt (int x)
{
    // Example: x 17 is close, 18 to 34 is minimise, 35 and beyond is full screen. An x outside the
    // component still maps to the nearest end zone.
    if (x < minimiseLeft)
        return WindowTool::close;
    if (x > fullScreenLeft)
        return WindowTool::fullScreen;
    return WindowTool::minimise;
}

void WinMovCan::highlightOnly (WindowToolCode code)
{
    // A tool that is already lit returns here without clearing or repainting, so moves within one
    // tool cause no repaints.
    for (const auto& tool : tools)
        if (tool.code == code && this->*tool.highlight)
            return;
    // Lights only the named tool and clears the other two.
    for (const auto& tool : tools)
        this->*tool.highlight = tool.code == code;
    repaint();
}

void WinMovCan::mouseMove (const juce::MouseEvent& e)
{
    if (layout == Layout::threeTools)
        highlightOnly (zoneAt (e.x));
    else if (layout == Layout::closeTool)
        highlightOnly (WindowTool::close);
}

void WinMovCan::mouseExit (const juce::MouseEvent&)
{
    if (layout == Layout::none)
        return;
    for (const auto& tool : tools)
        this->*tool.highlight = false;
    repaint();
}

void WinMovCan::mouseDown (const juce::MouseEvent& e)
{
    if (layout == Layout::threeTools)
        pressedCode = zoneAt (e.x);
    else if (layout == Layout::closeTool)
        pressedCode = WindowTool::close;
}

void WinMovCan::mouseUp (const juce::MouseEvent& e)
{
    // The close-only layout acts on every release, wherever the mouse ends up, without checking
    // the press.
    if (layout == Layout::closeTool)
    {
        releasedCode = WindowTool::close;
        act (releasedCode);
        return;
    }
    if (layout != Layout::threeTools)
        return;
    // In the strip, releasing outside the component, or over a tool other than the pressed one,
    // cancels the press.
    if (e.x < 0 || e.x > getWidth() || e.y < 0 || e.y > getHeight())
        return;
    releasedCode = zoneAt (e.x);
    if (releasedCode != pressedCode)
        return;
    act (releasedCode);
}

void WinMovCan::act (WindowToolCode code)
{
    // With closeQuits set, the close tool never reaches the listeners; if quitApplication is
    // empty, it does nothing at all.
    if (code == WindowTool::close && closeQuits)
    {
        if (quitApplication)
            quitApplication();
        return;
    }
    listeners.call ([code] (winToolListener& l) { l.windowToolClicked (code); });
}

void WinMovCan::paint (juce::Graphics& g)
{
    if (layout == Layout::none)
        return;
    g.setOpacity (1.0f);
    if (layout == Layout::closeTool)
    {
        // The close-only layout draws just the first 16 columns of each image, which hold the
        // close tool.
        WidgetPaint::drawImagePart (g, strip, closeLeft, imageTop, toolWidth, imageHeight, 0, 0, toolWidth,
                                    imageHeight);
        if (closeHighlighted)
            WidgetPaint::drawImagePart (g, stripLit, closeLeft, imageTop, toolWidth, imageHeight, 0, 0, toolWidth,
                                        imageHeight);
        return;
    }
    // The strip draws the whole unlit image, then overlays each highlighted tool with the lit
    // image's pixels at the same x.
    WidgetPaint::drawImagePart (g, strip, 0, imageTop, stripImageWidth, imageHeight, 0, 0, stripImageWidth,
                                imageHeight);
    for (const auto& tool : tools)
        if (this->*tool.highlight)
            WidgetPaint::drawImagePart (g, stripLit, tool.left, imageTop, toolWidth, imageHeight, tool.left, 0,
                                        toolWidth, imageHeight);
}
