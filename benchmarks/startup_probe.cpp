// Measures one start of a windowed program from outside, as a student sees
// it: from the moment the process is started until its first top-level
// window is mapped and painted, and the peak resident memory of the whole
// process. The program is neither changed nor told that it is measured.
//
// Usage: bench_startup [--settle MS] PROGRAM [ARG...]
// Prints "<ms to painted> <peak resident KiB> <width>x<height> <ms to mapped>".
//
// Needs an X server whose root window is plain black (Xvfb -br) and no
// window manager: Qt's windows have no background of their own, so until
// the program paints, its window shows the black root through it.
// The program runs with a fresh private XDG_RUNTIME_DIR on a tmpfs, where a
// desktop session keeps it (/run/user/<uid>, else /dev/shm); it is ended and
// reaped before exit.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace
{

using Clock = std::chrono::steady_clock;

constexpr auto kTimeout = std::chrono::seconds(30);

int lastXError = 0;

int recordXError(Display*, XErrorEvent* event)
{
    lastXError = event->error_code;
    return 0;
}

pid_t child = -1;
std::string runtimeDir;

void removeRuntimeDir()
{
    if (runtimeDir.empty())
        return;
    if (DIR* dir = opendir(runtimeDir.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                unlink((runtimeDir + "/" + name).c_str());
        }
        closedir(dir);
    }
    rmdir(runtimeDir.c_str());
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench_startup: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    removeRuntimeDir();
    std::exit(1);
}

void checkChildAlive()
{
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
        child = -1;
        fail("the program ended before its window was painted");
    }
}

// Waits for the X connection to have an event, at most 50 ms so that a
// program that dies is noticed.
void waitForEvent(Display* display)
{
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 50);
}

bool ownedBy(Display* display, Window window, pid_t pid)
{
    const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, window, wmPid, 0, 1, False, XA_CARDINAL, &type,
                                          &format, &count, &after, &data) == Success &&
                       data && count == 1 && format == 32;
    // 32-bit properties arrive as longs.
    const bool same = found && static_cast<pid_t>(*reinterpret_cast<long*>(data)) == pid;
    if (data)
        XFree(data);
    return same;
}

// The distinct pixel values of a rectangle of the window; empty when the
// window could not be read (not viewable yet, or gone).
std::set<unsigned long> pixels(Display* display, Window window, int y, int width, int height)
{
    std::set<unsigned long> values;
    lastXError = 0;
    XImage* image = XGetImage(display, window, 0, y, width, height, AllPlanes, ZPixmap);
    XSync(display, False);
    if (!image || lastXError)
        return values;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            values.insert(XGetPixel(image, column, row));
    XDestroyImage(image);
    return values;
}

} // namespace

int main(int argc, char* argv[])
{
    int settleMs = 0;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settleMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: bench_startup [--settle MS] PROGRAM [ARG...]\n");
        return 2;
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the X display");
    XSetErrorHandler(recordXError);
    const Window root = DefaultRootWindow(display);
    const unsigned long black = BlackPixel(display, DefaultScreen(display));
    // Top-level windows are children of the root when no window manager runs.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // mkdtemp makes it 0700, as a session's runtime folder is.
    std::string base = "/run/user/" + std::to_string(getuid());
    if (access(base.c_str(), W_OK) != 0)
        base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string dirTemplate = base + "/bench-startup-XXXXXX";
    if (!mkdtemp(dirTemplate.data()))
        fail("cannot make a runtime directory");
    runtimeDir = dirTemplate;
    const std::string runtimeVariable = "XDG_RUNTIME_DIR=" + runtimeDir;
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "XDG_RUNTIME_DIR=", 16) != 0)
            environment.push_back(*variable);
    environment.push_back(const_cast<char*>(runtimeVariable.c_str()));
    environment.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    if (posix_spawn(&child, argv[first], nullptr, nullptr, argv + first, environment.data()) != 0) {
        child = -1;
        fail("cannot start the program");
    }
    const Clock::time_point deadline = start + kTimeout;

    // 1. The program's first top-level window is mapped.
    Window window = None;
    while (window == None) {
        if (Clock::now() > deadline)
            fail("no window was mapped in time");
        checkChildAlive();
        if (!XPending(display)) {
            waitForEvent(display);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect &&
            ownedBy(display, event.xmap.window, child))
            window = event.xmap.window;
    }
    const Clock::time_point mapped = Clock::now();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        fail("the window vanished");
    const int width = attributes.width;
    const int height = attributes.height;

    // 2. It is painted: a row across the middle is no longer the black root
    // (one small read, so polling hardly loads the server), and then the
    // whole window holds more than one colour, i.e. its text is drawn too.
    Clock::time_point painted;
    for (;;) {
        if (Clock::now() > deadline)
            fail("the window was not painted in time");
        checkChildAlive();
        const std::set<unsigned long> row = pixels(display, window, height / 2, width, 1);
        if (!row.empty() && (row.size() > 1 || *row.begin() != black)) {
            painted = Clock::now();
            if (pixels(display, window, 0, width, height).size() > 1)
                break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    // Work the program does right after its first paint counts towards its
    // memory too.
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    checkChildAlive();
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    child = -1;
    removeRuntimeDir();
    XCloseDisplay(display);

    const auto ms = [start](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(t - start).count();
    };
    std::printf("%.1f %ld %dx%d %.1f\n", ms(painted), usage.ru_maxrss, width, height, ms(mapped));
    return 0;
}
