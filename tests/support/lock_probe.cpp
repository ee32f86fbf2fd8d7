// Asks AnotherCopyRunning once, prints "taken" or "free", then keeps whatever
// it got until its standard input closes, so a test can hold a copy's place.
#include "platform/single_instance.h"

#include <cstdio>

int main()
{
    std::puts(platform::AnotherCopyRunning() ? "taken" : "free");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
