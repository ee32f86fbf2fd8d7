// Start-up: with arguments, a command of the command line runs and ends,
// without any window (shell/command_line.h). Otherwise the run time opens
// the main menu, whose Form_Load may refuse to run beside another copy; then
// no window is left and no event loop starts. Without a display the program
// says so and ends before any window.
#include "platform/display.h"
#include "platform/layout.h"
#include "platform/windows.h"
#include "shell/command_run.h"
#include "shell/main.h"
#include "windows/display_settings.h"

#include <QApplication>

#include <optional>
#include <variant>

int main(int argc, char* argv[])
{
    if (argc > 1) {
        const shell::Command command = shell::ParseCommandLine(shell::Arguments(argc, argv));
        if (!std::holds_alternative<shell::StartWindows>(command))
            return shell::RunCommand(command);
    }
    const windows::DisplaySettings display = windows::LoadDisplaySettings();
    windows::PrepareTextSize(display);
    auto noDisplay = std::make_optional<platform::NoDisplayExit>();
    QApplication app(argc, argv);
    noDisplay.reset();
    platform::InitProgram(app);
    windows::ApplyContrast(display.contrast);
    if (!platform::OpenWindow<shell::main>(platform::Show::Modeless))
        return 0;
    return QApplication::exec();
}
