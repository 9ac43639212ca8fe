#pragma once

// The benchmark's own X server seen from outside the programs measured: keys and clicks sent
// through XTEST, and the end of each repaint seen through the DAMAGE extension on the root
// window, which reports every drawing into any window of the screen.

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

struct WindowBox {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

class XScreen {
public:
    // Nothing when DISPLAY names no server, or it lacks XTEST or DAMAGE; whyNot says which.
    static std::optional<XScreen> open(std::string& whyNot);
    XScreen(XScreen&& other) noexcept;
    XScreen& operator=(XScreen&&) = delete;
    ~XScreen();

    // A key pressed and released, with Control held when asked; the time of the press.
    double key(const char* keyName, bool control = false);
    void click(int x, int y);

    // Forgets the windows mapped and the drawing seen so far.
    void forget();
    // The next top-level window mapped (in the order they were), waiting up to timeoutMs for one.
    std::optional<Window> nextMappedWindow(int timeoutMs);
    WindowBox box(Window window);

    // Waits until nothing has been drawn for quietMs, and gives the time of the last drawing after
    // sinceMs; nothing when nothing was drawn within timeoutMs of sinceMs.
    std::optional<double> lastDrawingAfter(double sinceMs, int quietMs, int timeoutMs);

    static double nowMs();

private:
    XScreen(Display* display, int damageEvent);
    // Reads what the server sent, waiting at most waitMs for the first of it.
    void pump(int waitMs);

    Display* display_;
    int damageEvent_;
    unsigned long damage_ = 0;
    double lastDrawingMs_ = 0;
    std::vector<Window> mapped_;
};
