#include "shell/command_run.h"

#include "platform/layout.h"
#include "windows/working_window.h"

#include <QApplication>
#include <QMessageLogContext>
#include <QWidget>

#include <cstdio>
#include <variant>

namespace shell
{

namespace
{

// False when the bytes could not all be written (a full disk, a closed
// pipe): a script must not take a cut text for a whole one.
bool Put(std::FILE* stream, const QByteArray& bytes)
{
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
               std::size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

// Qt's notes on its own start (no runtime folder set, and the like) are no
// business of a script reading standard error; only its failures are.
void KeepQtFailuresOnly(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Put(stderr, ErrorLine(text));
}

// The worked solution's PDF as its window saves it. Drawing needs fonts,
// and fonts need an application object: the offscreen platform gives one
// without any display.
bool SavePdf(const SolveCommand& command, const working::Working& working, QString* error)
{
    qInstallMessageHandler(KeepQtFailuresOnly);
    int argc = 3;
    char name[] = "talmraz";
    char option[] = "-platform";
    char platformName[] = "offscreen";
    char* argv[] = {name, option, platformName, nullptr};
    QApplication app(argc, argv);
    platform::InitProgram(app);
    QWidget solver;
    solver.setWindowTitle(solvers::WindowTitle(command.kind));
    windows::WorkingWindow window(&solver);
    window.setWorking(working);
    return window.savePdf(command.pdf, error);
}

int RunSolve(const SolveCommand& command)
{
    SolveOutput output = Solve(command);
    if (!command.pdf.isEmpty() && output.status != kRefused) {
        QString error;
        if (!SavePdf(command, output.solved.working, &error)) {
            Put(stderr, ErrorLine(QStringLiteral("تعذّر حفظ الملف: ") + error));
            return kRefused;
        }
    }
    if (!Put(stdout, output.out)) {
        Put(stderr, ErrorLine(QStringLiteral("cannot write to standard output")));
        return kRefused;
    }
    Put(stderr, output.err);
    return output.status;
}

int RunWorksheet(const WorksheetCommand& command)
{
    const auto made = solvers::MakeWorksheet(command.settings);
    if (const auto* problem = std::get_if<solvers::WorksheetProblem>(&made)) {
        Put(stderr, ErrorLine(problem->arabic) + ErrorLine(problem->english));
        return kRefused;
    }
    Put(stderr, ErrorLine(QStringLiteral("لا تكتب هذه النسخة ملفات أوراق التمارين بعد.")) +
                    ErrorLine(QStringLiteral("this build does not write worksheet files yet.")));
    return kRefused;
}

} // namespace

int RunCommand(const Command& command)
{
    if (std::holds_alternative<ShowHelp>(command))
        return Put(stdout, HelpText().toUtf8()) ? kSolved : kRefused;
    if (std::holds_alternative<ShowVersion>(command))
        return Put(stdout, QByteArrayLiteral("talmraz " TALMRAZ_VERSION "\n")) ? kSolved : kRefused;
    if (const auto* usage = std::get_if<BadUsage>(&command)) {
        Put(stderr, BadUsageText(*usage));
        return kRefused;
    }
    if (const auto* solve = std::get_if<SolveCommand>(&command))
        return RunSolve(*solve);
    if (const auto* sheet = std::get_if<WorksheetCommand>(&command))
        return RunWorksheet(*sheet);
    return kRefused;
}

} // namespace shell
