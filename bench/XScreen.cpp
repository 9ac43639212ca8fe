/*
 * Drives an X server over a single connection: input goes out as XTEST events, and what programs
 * did comes back as damage and map events. pump does the reading, keeping the time of the last
 * drawing and a queue of mapped windows, which the waiting methods test against their deadlines.
 * Times share the monotonic clock of nowMs, so what key returns can serve as the start given to
 * lastDrawingAfter.
 */
#include "XScreen.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <utility>

double XScreen::nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::optional<XScreen> XScreen::open(std::string& whyNot)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        whyNot = "no X server on DISPLAY";
        return std::nullopt;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        whyNot = "the X server has no XTEST";
        XCloseDisplay(display);
        return std::nullopt;
    }
    // Overwrites event with DAMAGE's own first event number, which pump needs to recognise its
    // events; asking for XTEST after this would leave the wrong one.
    if (!XDamageQueryExtension(display, &event, &error)) {
        whyNot = "the X server has no DAMAGE";
        XCloseDisplay(display);
        return std::nullopt;
    }
    return XScreen(display, event);
}

XScreen::XScreen(Display* display, int damageEvent) : display_(display), damageEvent_(damageEvent)
{
    const Window root = DefaultRootWindow(display_);
    XSelectInput(display_, root, SubstructureNotifyMask);
    // Raw rectangles report each drawing anew, where the other levels wait for the damage to be
    // subtracted first.
    damage_ = XDamageCreate(display_, root, XDamageReportRawRectangles);
    XSync(display_, False);
}

// The source is left with a null display, which its destructor takes as nothing to close.
XScreen::XScreen(XScreen&& other) noexcept
    : display_(std::exchange(other.display_, nullptr)), damageEvent_(other.damageEvent_), damage_(other.damage_),
      lastDrawingMs_(other.lastDrawingMs_), mapped_(std::move(other.mapped_))
{
}

XScreen::~XScreen()
{
    if (!display_)
        return;
    XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
}

void XScreen::pump(int waitMs)
{
    // Events that Xlib has already queued no longer show on the socket, so poll is used only when
    // the queue is empty.
    if (XPending(display_) == 0) {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        if (poll(&connection, 1, waitMs) <= 0)
            return;
    }
    // Read at once, so every event of this batch carries the moment it arrived.
    const double arrived = nowMs();
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damageEvent_ + XDamageNotify)
            lastDrawingMs_ = arrived;
        else if (event.type == MapNotify && !event.xmap.override_redirect)
            mapped_.push_back(event.xmap.window);
    }
}

double XScreen::key(const char* keyName, bool control)
{
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keyName));
    const KeyCode controlCode = XKeysymToKeycode(display_, XStringToKeysym("Control_L"));
    if (control) {
        XTestFakeKeyEvent(display_, controlCode, True, CurrentTime);
        XFlush(display_);
    }
    // Taken after Control went out and before the key does, so that the time is never later than
    // the press.
    const double pressed = nowMs();
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (control)
        XTestFakeKeyEvent(display_, controlCode, False, CurrentTime);
    XFlush(display_);
    return pressed;
}

void XScreen::click(int x, int y)
{
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

void XScreen::forget()
{
    // Events already waiting are read first, or the next pump would count them as new.
    pump(0);
    mapped_.clear();
    lastDrawingMs_ = 0;
}

std::optional<Window> XScreen::nextMappedWindow(int timeoutMs)
{
    const double until = nowMs() + timeoutMs;
    while (mapped_.empty()) {
        const double left = until - nowMs();
        if (left <= 0)
            return std::nullopt;
        // Rounded up: with 0.4 ms left, a wait of 0 would spin.
        pump(int(left) + 1);
    }
    const Window window = mapped_.front();
    mapped_.erase(mapped_.begin());
    return window;
}

WindowBox XScreen::box(Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    return {attributes.x, attributes.y, attributes.width, attributes.height};
}

// The timeout bounds only the wait for a first drawing. With sinceMs 1000, quietMs 200 and
// drawings at 1050 and 1120, the answer is 1120, given at about 1320.
std::optional<double> XScreen::lastDrawingAfter(double sinceMs, int quietMs, int timeoutMs)
{
    for (;;) {
        const double now = nowMs();
        const bool drawn = lastDrawingMs_ >= sinceMs;
        if (drawn && now - lastDrawingMs_ >= quietMs)
            return lastDrawingMs_;
        if (!drawn && now - sinceMs >= timeoutMs)
            return std::nullopt;
        const double until = drawn ? lastDrawingMs_ + quietMs : sinceMs + timeoutMs;
        pump(std::max(1, int(until - now) + 1));
    }
}
