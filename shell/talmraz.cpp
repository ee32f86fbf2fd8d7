// Start-up: the run time opens the main menu, whose Form_Load may refuse to
// run beside another copy; then no window is left and no event loop starts.
#include "platform/layout.h"
#include "platform/windows.h"
#include "shell/main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::InitProgram(app);
    if (!platform::OpenWindow<shell::main>(platform::Show::Modeless))
        return 0;
    return QApplication::exec();
}
