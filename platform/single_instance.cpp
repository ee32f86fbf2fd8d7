// The running copy listens on a Unix socket in Linux's abstract namespace,
// named after the user's id. Binding a name there is atomic, so of copies
// started together exactly one wins; the name lives exactly as long as the
// socket, so a copy that dies, even by SIGKILL, frees it, and there is no file
// to delete, plant or jam. Any user may bind any abstract name, so a copy that
// finds the name taken connects and asks the kernel for the holder's user id:
// only a holder with our id counts as another copy. Anything else means the
// test cannot be made, and the program starts and says why. Abstract names
// belong to a network namespace: copies in separate containers do not meet.
#include "platform/single_instance.h"

#include <cstdio>

#if defined(__linux__)
#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#elif defined(_WIN32)
#include <QString>
#include <windows.h>
#endif

namespace platform
{

namespace
{

std::string& tag()
{
    static std::string value;
    return value;
}

void sayWhyUnchecked(const std::string& why)
{
    std::fprintf(stderr,
                 "talmraz: cannot tell whether another copy is running (%s); starting anyway\n",
                 why.c_str());
}

#if defined(__linux__)

struct Held {
    int socket = -1;
    QSocketNotifier* notifier = nullptr;
};

Held& held()
{
    static Held value;
    return value;
}

void release()
{
    Held& h = held();
    delete h.notifier;
    h.notifier = nullptr;
    if (h.socket >= 0)
        ::close(h.socket);
    h.socket = -1;
}

// Every copy refused leaves a connection waiting in the queue until it is
// accepted, and a full queue could not be asked any more: the running copy
// takes and drops them as they come. A process without an event loop (a
// test's probe) is asked only a few times and skips this.
void keepQueueEmpty(int socket)
{
    if (!QCoreApplication::instance())
        return;
    auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [socket] {
        for (int peer; (peer = ::accept4(socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            ::close(peer);
    });
    held().notifier = notifier;
}

struct Address {
    sockaddr_un address{};
    socklen_t length = 0;
};

Address abstractAddress(const std::string& name)
{
    // An abstract name starts with a NUL byte and counts exactly its bytes.
    Address a;
    a.address.sun_family = AF_UNIX;
    const std::size_t size = std::min(name.size(), sizeof a.address.sun_path - 1);
    std::memcpy(a.address.sun_path + 1, name.data(), size);
    a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    return a;
}

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

std::string errorText(int error)
{
    return std::strerror(error);
}

#endif

} // namespace

std::string OneCopyName()
{
#if defined(__linux__)
    std::string name = "talmraz.one-copy.uid-" + std::to_string(::geteuid());
#else
    std::string name = "talmraz.one-copy";
#endif
    if (!tag().empty())
        name += "." + tag();
    return name;
}

#if defined(__linux__)

bool AnotherCopyRunning()
{
    if (held().socket >= 0)
        return false;
    const Address a = abstractAddress(OneCopyName());
    const auto* address = reinterpret_cast<const sockaddr*>(&a.address);
    // A holder between its bind and its listen refuses connections for a
    // moment, so does a name whose holder has just ended, and a queue that a
    // flood filled is emptied soon: ask again for a little while.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(250);
    for (;;) {
        const int socket = newSocket();
        if (socket < 0) {
            sayWhyUnchecked(errorText(errno));
            return false;
        }
        if (::bind(socket, address, a.length) == 0) {
            if (::listen(socket, SOMAXCONN) != 0)
                sayWhyUnchecked(errorText(errno));
            held().socket = socket;
            keepQueueEmpty(socket);
            return false;
        }
        const int bindError = errno;
        ::close(socket);
        if (bindError != EADDRINUSE) {
            sayWhyUnchecked(errorText(bindError));
            return false;
        }

        const int asking = newSocket();
        if (asking < 0) {
            sayWhyUnchecked(errorText(errno));
            return false;
        }
        if (::connect(asking, address, a.length) == 0) {
            ucred holder{};
            socklen_t size = sizeof holder;
            const bool known = ::getsockopt(asking, SOL_SOCKET, SO_PEERCRED, &holder, &size) == 0;
            const int error = errno;
            ::close(asking);
            if (!known) {
                sayWhyUnchecked(errorText(error));
                return false;
            }
            if (holder.uid == ::geteuid())
                return true;
            sayWhyUnchecked("its name is held by user id " + std::to_string(holder.uid));
            return false;
        }
        const int connectError = errno;
        ::close(asking);
        const bool silent = connectError == ECONNREFUSED || connectError == EAGAIN;
        if (silent && Clock::now() < deadline) {
            ::usleep(1000);
            continue;
        }
        sayWhyUnchecked(silent ? "its name is taken but nobody answers on it"
                               : errorText(connectError));
        return false;
    }
}

void SetOneCopyTag(std::string_view newTag)
{
    release();
    tag() = newTag;
}

#elif defined(_WIN32)

// Not built here. A named mutex in the session's own namespace; the system
// frees it when its last holder ends.
namespace
{
HANDLE heldMutex = nullptr;
}

bool AnotherCopyRunning()
{
    if (heldMutex)
        return false;
    const std::wstring name = L"Local\\" + QString::fromStdString(OneCopyName()).toStdWString();
    HANDLE handle = ::CreateMutexW(nullptr, FALSE, name.c_str());
    if (!handle) {
        sayWhyUnchecked("CreateMutex failed with error " + std::to_string(::GetLastError()));
        return false;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(handle);
        return true;
    }
    heldMutex = handle;
    return false;
}

void SetOneCopyTag(std::string_view newTag)
{
    if (heldMutex)
        ::CloseHandle(heldMutex);
    heldMutex = nullptr;
    tag() = newTag;
}

#else

bool AnotherCopyRunning()
{
    sayWhyUnchecked("this system has no one-copy test");
    return false;
}

void SetOneCopyTag(std::string_view newTag)
{
    tag() = newTag;
}

#endif

} // namespace platform
