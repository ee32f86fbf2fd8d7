// AnotherCopyRunning: one running copy per user. A lock file in the user's
// runtime directory, held for the life of the process; the operating system
// forgets a dead holder, so a killed copy never blocks the next start.
#pragma once

#include <QString>

namespace platform
{

// True when another copy of the program holds the lock. The first call takes
// the lock for this process; if the test itself cannot be made, it answers
// false so the program still starts.
bool AnotherCopyRunning();

QString SingleInstanceLockPath();

} // namespace platform
