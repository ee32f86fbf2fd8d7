// AnotherCopyRunning: one running copy per user, whatever the environment it
// was started in. The running copy holds a name bound to the user's id that
// the kernel frees when the process ends, however it ends; no file, folder or
// environment variable takes part, so nothing can be planted, deleted or
// pointed elsewhere to block the program or let a second copy in.
#pragma once

#include <string>
#include <string_view>

namespace platform
{

// True when another copy of the program runs for this user. The first call
// that finds none takes the place for this process until it ends. When the
// test cannot be made (the name is held by another user, or the system
// refuses), it says why in one line on standard error and answers false, so
// the program starts. It never waits for long: a quarter of a second at most.
bool AnotherCopyRunning();

// For tests and tools only, never called by the program: gives this
// process's one-copy name a tag, so its windows neither meet a copy the user
// runs nor another test. Drops the place this process holds. An empty tag
// gives back the program's own name.
void SetOneCopyTag(std::string_view tag);

// The name the one-copy test uses now, for tests that look at it from outside.
std::string OneCopyName();

} // namespace platform
