#pragma once

#include <juce_graphics/juce_graphics.h>
#include <optional>

/** A minimal look at the X display for whole-window tests: find a top-level window by
    its title, read where it is, ask it to close the way a window manager would, and
    grab it as an image. */
class X11Probe
{
public:
    X11Probe(); // opens $DISPLAY

    /** Creates on the display the atoms by which a window manager asks a window to close, which
        a bare X server lacks, and keeps them there while the process runs: the framework only
        looks them up when it opens the display, so this comes first. */
    static void createWindowManagerAtoms();
    ~X11Probe();

    bool isOpen() const { return display != nullptr; }

    /** Waits until a window with this exact title (WM_NAME or _NET_WM_NAME) is mapped; with
        a pid, only a window of that process counts. */
    std::optional<unsigned long> findWindow (const juce::String& title, int timeoutMs, long pid = -1);

    /** The window's bounds in root coordinates. */
    juce::Rectangle<int> boundsOf (unsigned long window);

    /** Sends WM_DELETE_WINDOW, the close request of a window manager. */
    void requestClose (unsigned long window);

    /** Moves the pointer to (x, y) inside the window and presses and releases the left
        button there, as the user's mouse would (X test extension). */
    bool click (unsigned long window, int x, int y);

    /** Presses the left button at (x, y) inside the window, moves the pointer in steps to
        (toX, toY) and releases it there (X test extension). */
    bool drag (unsigned long window, int x, int y, int toX, int toY, int steps = 10);

    /** The window's pixels as they are on screen now. */
    juce::Image grab (unsigned long window);

    /** What the screen shows where the window lies: its own pixels, or those of another
        window over it (the part on the screen). */
    juce::Image grabScreenAt (unsigned long window);

private:
    juce::String titleOf (unsigned long window);
    long pidOf (unsigned long window);
    juce::Image grabArea (unsigned long drawable, juce::Rectangle<int> area);
    std::optional<unsigned long> search (unsigned long from, const juce::String& title, long pid);

    void* display = nullptr;
};
