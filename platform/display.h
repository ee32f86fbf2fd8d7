// Start-up without a display. Qt's platform machinery decides whether windows
// can be shown (which platform, which display); when none can, Qt prints
// several lines and aborts with a core dump. While a NoDisplayExit lives,
// that failure instead ends the program with status 1 and one line on
// standard error. Qt's other messages of that time are held back and passed
// on when the guard ends, so a start that succeeds says what it always said.
#pragma once

namespace platform
{

class NoDisplayExit
{
  public:
    NoDisplayExit();
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

} // namespace platform
