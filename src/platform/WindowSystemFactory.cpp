/*
 * Holds the backend-neutral entry points: two probes that test whether an X11 or Wayland display
 * accepts a connection, and the factory that picks the window-system backend for the build and the
 * running session.
 */
#include "platform/WindowSystem.h"

#include "platform/null/NullWindowSystem.h"

#if defined(QUILL_PLATFORM_WIN32)
#include "platform/win32/Win32WindowSystem.h"
#elif defined(QUILL_PLATFORM_X11)
#include "platform/x11/X11WindowSystem.h"
#endif

#include <cstdlib>
#include <cstring>
#include <string>

#if !defined(QUILL_PLATFORM_WIN32)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace platform {

bool X11DisplayOpens()
{
#if defined(QUILL_PLATFORM_X11)
    return X11WindowSystem::DisplayOpens();
#else
    return false;
#endif
}

bool WaylandDisplayAnswers()
{
#if defined(QUILL_PLATFORM_WIN32)
    return false;
#else
    // The Wayland probe only connects to the compositor's Unix socket and hangs up again; nothing
    // is sent.
    const char *name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        return false;
    std::string path = name;
    // A relative name such as "wayland-0" is looked up inside XDG_RUNTIME_DIR, and an absolute
    // path is used as given.
    if (path[0] != '/') {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime)
            return false;
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit into sun_path together with its terminating zero, which the memcpy below
    // copies.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(socket);
    return answers;
#endif
}

std::unique_ptr<WindowSystem> CreateWindowSystem()
{
#if defined(QUILL_PLATFORM_WIN32)
    return std::make_unique<Win32WindowSystem>();
#elif defined(QUILL_PLATFORM_X11)
    // A Wayland session may also offer an X server for older programs, but its own windows are
    // invisible there: on Wayland, tracking is not available.
    const char *session = std::getenv("XDG_SESSION_TYPE");
    // A set WAYLAND_DISPLAY counts as Wayland even when it is empty, because getenv then returns a
    // non-null pointer.
    const bool wayland = std::getenv("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0);
    if (!wayland) {
        if (std::unique_ptr<X11WindowSystem> x11 = X11WindowSystem::Open())
            return x11;
    }
    // Also reached when no X display opens.
    return std::make_unique<NullWindowSystem>();
#else
    return std::make_unique<NullWindowSystem>();
#endif
}

}  // namespace platform
