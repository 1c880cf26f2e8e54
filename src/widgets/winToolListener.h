#pragma once

/** What a window tool asks of its window. */
using WindowToolCode = int;

namespace WindowTool
{
constexpr WindowToolCode minimise = 120;
constexpr WindowToolCode fullScreen = 121;
constexpr WindowToolCode close = 122;
constexpr WindowToolCode move = 123; // move the window by the distance dragged
} // namespace WindowTool

/** Listener of the window tools (the main screen and the library manager window). */
class winToolListener
{
public:
    virtual ~winToolListener() = default;
    virtual void windowToolClicked (WindowToolCode code) = 0;
};
