// What the real-window test needs of the X server beyond xdotool and xprop: the colours of a
// window's pixels, and the close request that a window manager's close box would send.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// Returns the exit status of a wrong command line, 2, which keeps it apart from the 1 of a request
// that failed.
int usage()
{
    std::fputs("usage: x_window_probe pixels WINDOW X,Y...   prints R,G,B of each point, one a line\n"
               "       x_window_probe close WINDOW           asks the window to close (WM_DELETE_WINDOW)\n",
               stderr);
    return 2;
}

// Scales the part of a pixel under a visual's colour mask to 0..255.
unsigned channel(unsigned long pixel, unsigned long mask)
{
    // With the mask 0xF800 the shift is 11 and the maximum 31, so a red of 16 gives 16 * 255 / 31
    // = 131 and a red of 31 gives 255. The mask must have a bit set, because the maximum is the
    // divisor.
    const int shift = std::countr_zero(mask);
    const unsigned long maximum = mask >> shift;
    return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / maximum);
}

int printPixels(Display* display, Window window, int pointCount, char** points)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return 1;
    // XDestroyImage is a macro, so it cannot be the deleter itself.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    // The whole window is read once, so all the points show the same moment. The pointer frees the
    // image on each way out.
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap), destroy);
    if (!image) {
        std::fputs("x_window_probe: cannot read the window's pixels (is it mapped?)\n", stderr);
        return 1;
    }
    const Visual* visual = attributes.visual;
    for (int i = 0; i < pointCount; ++i) {
        int x = 0;
        int y = 0;
        // Points count from the window's top left corner, and the last valid one is width - 1,
        // height - 1. The check has to come before XGetPixel, which must not be asked for a point
        // outside the image. Points before a bad one have been printed by then.
        if (std::sscanf(points[i], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= attributes.width
            || y >= attributes.height) {
            std::fprintf(stderr, "x_window_probe: %s is not a point inside the %dx%d window\n", points[i],
                         attributes.width, attributes.height);
            return 1;
        }
        const unsigned long pixel = XGetPixel(image.get(), x, y);
        std::printf("%u,%u,%u\n", channel(pixel, visual->red_mask), channel(pixel, visual->green_mask),
                    channel(pixel, visual->blue_mask));
    }
    return 0;
}

// Asks in the way of WM_PROTOCOLS, so the program can still put a question or refuse. A result of
// 0 means that the message was sent, not that the window has closed.
int requestClose(Display* display, Window window)
{
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 goes with data.l, whose items are longs in Xlib even where a long has 64 bits.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(display, window, False, NoEventMask, &event))
        return 1;
    // XSendEvent only queues the request; this sends it and waits until the server has handled it.
    XSync(display, False);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string_view command = argv[1];
    char* end = nullptr;
    // Base 0 takes decimal and 0x forms alike. Trailing characters leave *end short of the
    // terminator, and an empty argument gives 0; both are refused.
    const Window window = std::strtoul(argv[2], &end, 0);
    if (*end != '\0' || window == 0)
        return usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("x_window_probe: cannot open the display\n", stderr);
        return 1;
    }
    // Stays 2 if no command fits: usage() then only prints, and the display is closed before the
    // status is returned.
    int result = 2;
    if (command == "pixels" && argc > 3)
        result = printPixels(display, window, argc - 3, argv + 3);
    else if (command == "close" && argc == 3)
        result = requestClose(display, window);
    else
        usage();
    XCloseDisplay(display);
    return result;
}
