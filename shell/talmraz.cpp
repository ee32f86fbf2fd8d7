// Start-up: the run time opens the main menu, whose Form_Load may refuse to
// run beside another copy; then no window is left and no event loop starts.
// Without a display the program says so and ends before any window.
#include "platform/display.h"
#include "platform/layout.h"
#include "platform/windows.h"
#include "shell/main.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    auto noDisplay = std::make_optional<platform::NoDisplayExit>();
    QApplication app(argc, argv);
    noDisplay.reset();
    platform::InitProgram(app);
    if (!platform::OpenWindow<shell::main>(platform::Show::Modeless))
        return 0;
    return QApplication::exec();
}
