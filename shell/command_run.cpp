#include "shell/command_run.h"

#include "platform/layout.h"
#include "windows/working_window.h"
#include "windows/worksheet_files.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QRandomGenerator>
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

// What `work` returns, run beside an application object of type App: drawing
// needs fonts, and fonts need one. The offscreen platform gives one without
// any display.
template <class App, class Work> auto WithOffscreenApp(Work work)
{
    qInstallMessageHandler(KeepQtFailuresOnly);
    int argc = 3;
    char name[] = "talmraz";
    char option[] = "-platform";
    char platformName[] = "offscreen";
    char* argv[] = {name, option, platformName, nullptr};
    App app(argc, argv);
    return work(app);
}

// The worked solution's PDF as its window saves it.
bool SavePdf(const SolveCommand& command, const working::Working& working, QString* error)
{
    return WithOffscreenApp<QApplication>([&](QApplication& app) {
        platform::InitProgram(app);
        QWidget solver;
        solver.setWindowTitle(solvers::WindowTitle(command.kind));
        windows::WorkingWindow window(&solver);
        window.setWorking(working);
        return window.savePdf(command.pdf, error);
    });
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

int RunWorksheet(WorksheetCommand command)
{
    if (!command.numberGiven)
        command.settings.number =
            QRandomGenerator::system()->bounded(1u, solvers::kMaxSheetNumber + 1);
    const auto made = solvers::MakeWorksheet(command.settings);
    if (const auto* problem = std::get_if<solvers::WorksheetProblem>(&made)) {
        Put(stderr, ErrorLine(problem->arabic) + ErrorLine(problem->english));
        return kRefused;
    }
    QString error;
    const bool written = WithOffscreenApp<QGuiApplication>([&](QGuiApplication&) {
        const windows::SheetSet sheets =
            windows::SheetsOf(std::get<std::vector<solvers::Exercise>>(made),
                              command.settings.number, command.workedKey, command.methods);
        return windows::WriteSheets(sheets, command.questions, command.key, &error);
    });
    if (!written) {
        Put(stderr, ErrorLine(QStringLiteral("تعذّر حفظ الملف: ") + error));
        return kRefused;
    }
    // A number chosen here is the only way to make the same sheet again.
    if (!command.numberGiven &&
        !Put(stdout, QByteArray::number(command.settings.number).append('\n'))) {
        Put(stderr, ErrorLine(QStringLiteral("cannot write to standard output")));
        return kRefused;
    }
    return kSolved;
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
