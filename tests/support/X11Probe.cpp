/*
 * Drives an X display for whole-window tests through its own Xlib connection. findWindow polls a
 * depth-first walk of the window tree from the root, matching viewable windows by exact title and
 * optionally by the _NET_WM_PID property. boundsOf turns a window's origin into root coordinates,
 * and click, drag and grabScreenAt build on it. Pointer input is faked with the XTest extension,
 * with each step flushed by XSync and followed by a short sleep. Every member except
 * createWindowManagerAtoms uses the connection opened by the constructor; findWindow returns
 * nothing when that connection failed to open.
 */
#include "support/X11Probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cstdlib>
#include <unistd.h>

// The header keeps the connection as void*, which keeps Xlib out of it; this cast restores the
// type at each use.
#define DPY static_cast<Display*> (display)

void X11Probe::createWindowManagerAtoms()
{
    // A bare X server has no window manager to create these atoms, and the framework only
    // announces close requests it can name. The connection stays open until the process ends:
    // a bare server that loses its last client starts afresh, and forgets the atoms made.
    static Display* const keeper = std::getenv ("DISPLAY") != nullptr ? XOpenDisplay (nullptr) : nullptr;
    // The static is initialised only once, so after a missing DISPLAY or a failed open every later
    // call also returns here.
    if (keeper == nullptr)
        return;
    // Interning with only_if_exists False makes the server create any of these atoms it lacks.
    for (const char* atom : {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "_NET_WM_PING"})
        XInternAtom (keeper, atom, False);
    // XSync waits until the server has handled the requests, so the atoms exist before the
    // framework opens its own connection.
    XSync (keeper, False);
}

// A failed open leaves display null, which isOpen reports.
X11Probe::X11Probe()
{
    // The window manager's atoms were made when the test binary started (TestMain).
    display = XOpenDisplay (nullptr);
}

X11Probe::~X11Probe()
{
    if (display != nullptr)
        XCloseDisplay (DPY);
}

// _NET_WM_NAME is tried first, and a missing or empty value falls back to WM_NAME; an empty result
// means neither gave text. For 8-bit data, items is the byte count, and fromUTF8 uses it as the
// length.
juce::String X11Probe::titleOf (unsigned long window)
{
    // The framework stores the title as UTF-8 text; read either property with any type.
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"})
    {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        const Atom atom = XInternAtom (DPY, property, False);
        if (XGetWindowProperty (DPY, window, atom, 0, 1024, False, AnyPropertyType, &type, &format, &items, &after,
                                &data) == Success &&
            data != nullptr)
        {
            auto text = juce::String::fromUTF8 (reinterpret_cast<const char*> (data), (int)items);
            XFree (data);
            if (text.isNotEmpty())
                return text;
        }
    }
    return {};
}

// Returns -1 unless the window has a CARDINAL _NET_WM_PID with exactly one item. Xlib returns
// format-32 data as an array of long, so the value is read as an unsigned long.
long X11Probe::pidOf (unsigned long window)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    const Atom atom = XInternAtom (DPY, "_NET_WM_PID", False);
    if (XGetWindowProperty (DPY, window, atom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data != nullptr)
    {
        if (items == 1)
            pid = (long)*reinterpret_cast<unsigned long*> (data);
        XFree (data);
    }
    return pid;
}

// Pre-order depth-first search. A window matches when it is viewable, its title is exactly equal
// and, if pid >= 0, its pid is equal too. Otherwise its children are searched in the order
// XQueryTree lists them, and the first match wins. A window whose tree cannot be queried ends that
// branch with nothing.
std::optional<unsigned long> X11Probe::search (unsigned long from, const juce::String& title, long pid)
{
    XWindowAttributes attrs{};
    if (XGetWindowAttributes (DPY, from, &attrs) && attrs.map_state == IsViewable && titleOf (from) == title &&
        (pid < 0 || pidOf (from) == pid))
        return from;

    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (! XQueryTree (DPY, from, &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<unsigned long> found;
    for (unsigned int i = 0; i < count && ! found; ++i)
        found = search (children[i], title, pid);
    if (children != nullptr)
        XFree (children);
    return found;
}

// The search runs at least once, even with timeoutMs 0, and after that it repeats every 50 ms
// until the deadline. For example, 1000 ms allows about 20 tries.
std::optional<unsigned long> X11Probe::findWindow (const juce::String& title, int timeoutMs, long pid)
{
    if (display == nullptr)
        return std::nullopt;
    const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;
    for (;;)
    {
        XSync (DPY, False);
        if (auto w = search (DefaultRootWindow (DPY), title, pid))
            return w;
        if (juce::Time::getMillisecondCounterHiRes() >= end)
            return std::nullopt;
        juce::Thread::sleep (50);
    }
}

// The size comes from the attributes. The position comes from translating the window's origin (0,
// 0) into root coordinates, so a nested window still reports where it is on screen. An unreadable
// window gives an empty rectangle.
juce::Rectangle<int> X11Probe::boundsOf (unsigned long window)
{
    XWindowAttributes attrs{};
    if (! XGetWindowAttributes (DPY, window, &attrs))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates (DPY, window, DefaultRootWindow (DPY), 0, 0, &x, &y, &child);
    return {x, y, attrs.width, attrs.height};
}

// Builds the ClientMessage a window manager sends: the type is WM_PROTOCOLS, the first datum
// WM_DELETE_WINDOW and the second a timestamp. With an empty event mask, X delivers it to the
// client that created the window; XSync pushes it out before the return.
void X11Probe::requestClose (unsigned long window)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = XInternAtom (DPY, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)XInternAtom (DPY, "WM_DELETE_WINDOW", False);
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent (DPY, window, False, NoEventMask, &ev);
    XSync (DPY, False);
}

// Returns false only when XTest is missing. (x, y) is relative to the window, offset by its root
// position; screen -1 means the current screen. The 50 ms pauses separate the move, the press and
// the release in time.
bool X11Probe::click (unsigned long window, int x, int y)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (! XTestQueryExtension (DPY, &eventBase, &errorBase, &major, &minor))
        return false;
    const auto bounds = boundsOf (window);
    XTestFakeMotionEvent (DPY, -1, bounds.getX() + x, bounds.getY() + y, CurrentTime);
    XSync (DPY, False);
    usleep (50000);
    XTestFakeButtonEvent (DPY, Button1, True, CurrentTime);
    XSync (DPY, False);
    usleep (50000);
    XTestFakeButtonEvent (DPY, Button1, False, CurrentTime);
    XSync (DPY, False);
    return true;
}

// Fails when XTest is missing or steps < 1. Step i moves i/steps of the way in integer arithmetic.
// For example, from (10, 10) to (110, 40) in 10 steps, step 3 lands on (40, 19) and step 10 lands
// exactly on (110, 40).
bool X11Probe::drag (unsigned long window, int x, int y, int toX, int toY, int steps)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (! XTestQueryExtension (DPY, &eventBase, &errorBase, &major, &minor) || steps < 1)
        return false;
    const auto bounds = boundsOf (window);
    const auto moveTo = [&] (int px, int py)
    {
        XTestFakeMotionEvent (DPY, -1, bounds.getX() + px, bounds.getY() + py, CurrentTime);
        XSync (DPY, False);
        usleep (30000);
    };
    moveTo (x, y);
    XTestFakeButtonEvent (DPY, Button1, True, CurrentTime);
    XSync (DPY, False);
    usleep (50000);
    for (int i = 1; i <= steps; ++i)
        moveTo (x + (toX - x) * i / steps, y + (toY - y) * i / steps);
    usleep (50000);
    XTestFakeButtonEvent (DPY, Button1, False, CurrentTime);
    XSync (DPY, False);
    return true;
}

// Reads the window's own drawable at its full size.
juce::Image X11Probe::grab (unsigned long window)
{
    XWindowAttributes attrs{};
    if (! XGetWindowAttributes (DPY, window, &attrs))
        return {};
    return grabArea (window, {0, 0, attrs.width, attrs.height});
}

// Reads the root window over the window's bounds, clipped to the screen, so any window lying on
// top shows in the image. A window wholly off screen gives a null image.
juce::Image X11Probe::grabScreenAt (unsigned long window)
{
    XWindowAttributes root{};
    const auto rootWindow = DefaultRootWindow (DPY);
    if (! XGetWindowAttributes (DPY, rootWindow, &root))
        return {};
    return grabArea (rootWindow, boundsOf (window).getIntersection ({0, 0, root.width, root.height}));
}

// An empty area or a failed XGetImage gives a null image. Each pixel value is split as 0xRRGGBB;
// for example, 0x336699 becomes red 0x33, green 0x66 and blue 0x99. The result is opaque RGB.
juce::Image X11Probe::grabArea (unsigned long drawable, juce::Rectangle<int> area)
{
    if (area.isEmpty())
        return {};
    XImage* xi = XGetImage (DPY, drawable, area.getX(), area.getY(), (unsigned)area.getWidth(),
                            (unsigned)area.getHeight(), AllPlanes, ZPixmap);
    if (xi == nullptr)
        return {};
    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
    {
        juce::Image::BitmapData bits (image, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
            {
                const auto p = XGetPixel (xi, x, y);
                bits.setPixelColour (x, y,
                                     juce::Colour ((juce::uint8) ((p >> 16) & 0xff), (juce::uint8) ((p >> 8) & 0xff),
                                                   (juce::uint8) (p & 0xff)));
            }
    }
    // The pixels have been copied, so the XImage is freed here.
    XDestroyImage (xi);
    return image;
}
