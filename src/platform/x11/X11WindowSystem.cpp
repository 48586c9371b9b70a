/*
 * Implements the window-system layer over Xlib, reading the extended window-manager properties and
 * sending fake keys through the XTest extension. Open connects to the display named by DISPLAY and
 * interns the atoms once into a Connection, which the backend owns and which closes the display
 * when it is destroyed. Each query sets an ErrorTrap first, so a window that vanished mid-request
 * makes the query return 0, empty or false instead of ending the process. Property reads go
 * through Property, which copies the raw items out of Xlib memory.
 */
#include "platform/x11/X11WindowSystem.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

// The atoms are interned once in Open and reused by every query.
struct X11WindowSystem::Connection {
    Display *display = nullptr;
    Window root = 0;
    Atom netActiveWindow = 0, netWmName = 0, utf8String = 0, netWmWindowType = 0, typeDesktop = 0, typeDock = 0;
    Atom netClientList = 0, netWmPid = 0;
    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }
};

namespace {

// Requests about windows that have just been closed fail with BadWindow; Xlib's default
// handler would end the process. While a trap is set, errors are only counted.
int g_errors = 0;
int CountError(Display *, XErrorEvent *)
{
    ++g_errors;
    return 0;
}

class ErrorTrap
{
public:
    // The handler is installed before the count is reset, and the destructor puts the previous
    // handler back.
    explicit ErrorTrap(Display *display) : display_(display), previous_(XSetErrorHandler(CountError)) { g_errors = 0; }
    ~ErrorTrap() { XSetErrorHandler(previous_); }
    /// Waits for the server to answer everything sent so far; true when nothing failed.
    bool Ok()
    {
        // XSync makes the server answer every earlier request, so errors caused by them have been
        // counted before the count is read.
        XSync(display_, False);
        return g_errors == 0;
    }

private:
    Display *display_;
    XErrorHandler previous_;
};

/// A window property as raw items; empty when it is missing.
std::vector<unsigned char> Property(Display *display, Window window, Atom property, Atom type, int &format,
                                    unsigned long &items)
{
    Atom actualType = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    items = 0;
    format = 0;
    // Reads up to 1024 32-bit units from the start of the property, does not delete it, and asks
    // for the given type.
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &items, &remaining,
                           &data) != Success ||
        !data) {
        return {};
    }
    // Xlib hands out format-32 items as C longs, so on a 64-bit system three windows take 24
    // bytes, not 12; format-8 and format-16 items take 1 and 2 bytes.
    const std::size_t bytes = format == 32 ? items * sizeof(long) : items * (format / 8);
    std::vector<unsigned char> value(data, data + bytes);
    XFree(data);
    return value;
}

// Decodes UTF-8 into UTF-16 by hand. A bad lead byte or a sequence cut off at the end yields
// U+FFFD and skips one byte. Code points from 0x10000 up become surrogate pairs: U+1F600 minus
// 0x10000 is 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
std::u16string Utf8ToUtf16(const std::string &utf8)
{
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        char32_t code = 0xFFFD;
        std::size_t length = 1;
        if (c < 0x80) {
            code = c;
        } else if ((c >> 5) == 0x6 && i + 1 < utf8.size()) {
            code = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
            length = 2;
        } else if ((c >> 4) == 0xE && i + 2 < utf8.size()) {
            code = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
            length = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < utf8.size()) {
            code =
                ((c & 0x07) << 18) | ((utf8[i + 1] & 0x3F) << 12) | ((utf8[i + 2] & 0x3F) << 6) | (utf8[i + 3] & 0x3F);
            length = 4;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            out += char16_t(0xD800 + (code >> 10));
            out += char16_t(0xDC00 + (code & 0x3FF));
        } else {
            out += char16_t(code);
        }
        i += length;
    }
    return out;
}

}  // namespace

// Opens the display only to test it and closes it again at once.
bool X11WindowSystem::DisplayOpens()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

std::unique_ptr<X11WindowSystem> X11WindowSystem::Open()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    auto x = std::make_unique<Connection>();
    x->display = display;
    x->root = DefaultRootWindow(display);
    // Passing False interns each name even when no client has created it yet, so every atom is
    // valid whatever the window manager supports.
    x->netActiveWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    x->netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    x->utf8String = XInternAtom(display, "UTF8_STRING", False);
    x->netWmWindowType = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    x->typeDesktop = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    x->typeDock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    x->netClientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    x->netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    // The constructor is private to the class, hence new instead of make_unique.
    return std::unique_ptr<X11WindowSystem>(new X11WindowSystem(std::move(x)));
}

X11WindowSystem::X11WindowSystem(std::unique_ptr<Connection> connection) : x_(std::move(connection)) {}

X11WindowSystem::~X11WindowSystem() = default;

// Prefers the window manager's _NET_ACTIVE_WINDOW on the root window; a missing property or a
// value of 0 falls back to the input focus.
WindowId X11WindowSystem::ForegroundWindow()
{
    ErrorTrap trap(x_->display);
    int format = 0;
    unsigned long items = 0;
    const std::vector<unsigned char> active =
        Property(x_->display, x_->root, x_->netActiveWindow, XA_WINDOW, format, items);
    if (format == 32 && items >= 1) {
        Window window = 0;
        // Window is an unsigned long in Xlib, the same size as the long each item is stored in.
        std::memcpy(&window, active.data(), sizeof(long));
        if (window != 0)
            return window;
    }
    // Without a window manager that names the active window, the focus window stands in.
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_->display, &focus, &revert);
    // PointerRoot and None mean the focus follows the pointer or nothing has it, so no window is
    // returned.
    if (!trap.Ok() || focus == PointerRoot || focus == None)
        return 0;
    return focus;
}

std::u16string X11WindowSystem::WindowTitle(WindowId window)
{
    ErrorTrap trap(x_->display);
    std::u16string title;
    int format = 0;
    unsigned long items = 0;
    // The UTF-8 _NET_WM_NAME comes first; the legacy WM_NAME, in whatever encoding it carries, is
    // only read when that is missing.
    const std::vector<unsigned char> name = Property(x_->display, window, x_->netWmName, x_->utf8String, format, items);
    if (format == 8 && !name.empty()) {
        title = Utf8ToUtf16(std::string(name.begin(), name.end()));
    } else {
        XTextProperty property{};
        if (XGetWMName(x_->display, window, &property) && property.value) {
            char **list = nullptr;
            int count = 0;
            // A positive result counts characters that could not be converted, so any result from
            // Success up still gives a usable list.
            if (Xutf8TextPropertyToTextList(x_->display, &property, &list, &count) >= Success && count > 0 && list) {
                title = Utf8ToUtf16(list[0]);
                XFreeStringList(list);
            }
            XFree(property.value);
        }
    }
    trap.Ok();
    // The limit is in UTF-16 code units, as the interface promises.
    if (title.size() > 254)
        title.resize(254);
    return title;
}

// A window with no _NET_WM_WINDOW_TYPE is never treated as a desktop window; any one desktop or
// dock type among its types is enough.
bool X11WindowSystem::IsDesktopWindow(WindowId window)
{
    ErrorTrap trap(x_->display);
    int format = 0;
    unsigned long items = 0;
    const std::vector<unsigned char> types = Property(x_->display, window, x_->netWmWindowType, XA_ATOM, format, items);
    trap.Ok();
    for (unsigned long i = 0; format == 32 && i < items; ++i) {
        Atom type = 0;
        std::memcpy(&type, types.data() + i * sizeof(long), sizeof(long));
        if (type == x_->typeDesktop || type == x_->typeDock)
            return true;
    }
    return false;
}

bool X11WindowSystem::BringToFront(WindowId window)
{
    // Fails only when the window is gone; a minimised window is asked to come back like any
    // other, and the paste later checks that it really is in front.
    ErrorTrap trap(x_->display);
    XWindowAttributes attributes{};
    // XGetWindowAttributes returns 0 on failure, and the trap also catches a BadWindow for a
    // window that has just closed.
    if (!XGetWindowAttributes(x_->display, window, &attributes) || !trap.Ok())
        return false;

    // Ask the window manager to activate it, as a pager would (source indication 2), so that
    // focus-stealing prevention lets it through.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x_->netActiveWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root window with both substructure masks, as the window manager expects for
    // activation requests.
    XSendEvent(x_->display, x_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XRaiseWindow(x_->display, window);
    // Setting the focus on a window that is not viewable would fail, so a minimised window relies
    // on the activation request alone.
    if (attributes.map_state == IsViewable)
        XSetInputFocus(x_->display, window, RevertToParent, CurrentTime);
    // True only when none of the requests above caused an error.
    return trap.Ok();
}

WindowClassNames X11WindowSystem::WindowClass(WindowId window)
{
    ErrorTrap trap(x_->display);
    WindowClassNames names;
    XClassHint hint{};
    // XGetClassHint returns zero when the window has no class hint, which leaves both names empty.
    if (XGetClassHint(x_->display, window, &hint)) {
        if (hint.res_name)
            names.instanceName = hint.res_name;
        if (hint.res_class)
            names.className = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    trap.Ok();
    return names;
}

// Ctrl+V is the default; Ctrl+Shift+V adds Shift after Control, and Shift+Insert uses Shift alone.
// The keystroke goes to whichever window has the focus at that moment.
void X11WindowSystem::SendPasteKeystroke(PasteKeys keys)
{
    std::vector<KeyCode> held;  // modifiers, pressed in order and released the other way round
    KeySym key = XK_v;
    if (keys == PasteKeys::ShiftInsert) {
        held = {XKeysymToKeycode(x_->display, XK_Shift_L)};
        key = XK_Insert;
    } else {
        held = {XKeysymToKeycode(x_->display, XK_Control_L)};
        if (keys == PasteKeys::ControlShiftV)
            held.push_back(XKeysymToKeycode(x_->display, XK_Shift_L));
    }
    const KeyCode code = XKeysymToKeycode(x_->display, key);
    // A keysym with no keycode in the current keymap maps to 0, and then nothing at all is sent.
    if (code == 0 || std::find(held.begin(), held.end(), KeyCode(0)) != held.end())
        return;
    // The key is released before its modifiers: on X11 a key left down would repeat.
    for (KeyCode modifier : held)
        XTestFakeKeyEvent(x_->display, modifier, True, CurrentTime);
    XTestFakeKeyEvent(x_->display, code, True, CurrentTime);
    XTestFakeKeyEvent(x_->display, code, False, CurrentTime);
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
        XTestFakeKeyEvent(x_->display, *modifier, False, CurrentTime);
    // Flushes so the fake events leave at once instead of waiting in Xlib's buffer.
    XFlush(x_->display);
}

WindowId X11WindowSystem::WindowOfProcess(std::int64_t processId)
{
    // The window manager lists the managed top-level windows, minimised ones included; each
    // names its process in _NET_WM_PID.
    ErrorTrap trap(x_->display);
    int format = 0;
    unsigned long items = 0;
    const std::vector<unsigned char> list =
        Property(x_->display, x_->root, x_->netClientList, XA_WINDOW, format, items);
    // Without a client list from the window manager no window can be found.
    if (format != 32)
        return 0;
    for (unsigned long k = 0; k < items; ++k) {
        Window window = 0;
        // Each listed window is copied out of a long-sized slot, as with the active window.
        std::memcpy(&window, list.data() + k * sizeof(long), sizeof window);
        int pidFormat = 0;
        unsigned long pidItems = 0;
        const std::vector<unsigned char> pid =
            Property(x_->display, window, x_->netWmPid, XA_CARDINAL, pidFormat, pidItems);
        long value = 0;
        // A window without exactly one 32-bit _NET_WM_PID reads as process 0.
        if (pidFormat == 32 && pidItems == 1)
            std::memcpy(&value, pid.data(), sizeof value);
        // The first listed window with a matching process id is returned, and only if no request
        // so far has failed.
        if (value == processId && trap.Ok())
            return window;
    }
    return 0;
}

}  // namespace platform
