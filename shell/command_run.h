// Running a command of the command line (shell/command_line.h): the text
// needs no application object at all, a PDF an offscreen one; neither
// opens a display or asks the one-copy question.
#pragma once

#include "shell/command_line.h"

namespace shell
{

// Runs any command but StartWindows; returns the exit status.
int RunCommand(const Command& command);

} // namespace shell
