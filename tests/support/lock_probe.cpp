// A stand-in for a copy of the program, so tests can start and kill copies
// without windows. Until its standard input closes it keeps what it got.
//
//   lock_probe [TAG]          asks AnotherCopyRunning once, with the one-copy
//                             name tagged TAG, and prints "free" or "taken"
//                             and the microseconds the question took
//   lock_probe --squat NAME [--silent]
//                             binds the abstract socket NAME as any process
//                             could, and listens on it unless --silent;
//                             prints "bound" or "failed"
#include "platform/single_instance.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{

bool squat(const std::string& name, bool listening)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (s < 0 || name.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (::bind(s, reinterpret_cast<const sockaddr*>(&address), length) != 0)
        return false;
    return !listening || ::listen(s, 4) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--squat") == 0) {
        const bool listening = !(argc >= 4 && std::strcmp(argv[3], "--silent") == 0);
        std::puts(squat(argv[2], listening) ? "bound" : "failed");
    } else {
        if (argc >= 2)
            platform::SetOneCopyTag(argv[1]);
        const auto start = std::chrono::steady_clock::now();
        const bool taken = platform::AnotherCopyRunning();
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        std::printf("%s %lld\n", taken ? "taken" : "free", static_cast<long long>(took.count()));
    }
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
