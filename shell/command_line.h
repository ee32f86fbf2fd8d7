// The command line: what the program's arguments ask for. Without
// arguments (or with only Qt's own window options) the windows start as
// always; `solve` solves one equation as its window does and prints the
// worked solution; `worksheet` makes a sheet of exercises and its key.
// Reading the arguments needs no application object and no display, and
// never asks the one-copy question: a command runs beside the windows.
//
// arguments -> ParseCommandLine -> Command -> shell/command_run.cpp (text on
// standard output, the window's message on standard error, an exit status).
#pragma once

#include "solvers/from_text.h"
#include "solvers/kinds.h"
#include "solvers/worksheet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>

namespace shell
{

// The exit statuses of the commands.
enum ExitStatus {
    kSolved = 0,         // solved; the help printed; the sheet made
    kNoSingleAnswer = 1, // no solution, infinitely many, no real root, a = 0
    kRefused = 2,        // unreadable numbers, a wrong command, a file not written
};

// The program's windows: no arguments, or only Qt's options (-platform
// NAME, -style NAME, -reverse …), which QApplication takes.
struct StartWindows {
};

struct ShowHelp {
};

struct ShowVersion {
};

// `talmraz solve KIND NUMBER… [--method NAME] [--text | --pdf FILE]`.
struct SolveCommand {
    solvers::EquationKind kind = solvers::EquationKind::Linear;
    QStringList numbers; // NumberCount(kind) texts, as typed
    solvers::Method method = solvers::Method::OneStep;
    QString pdf; // empty: the text on standard output
};

// `talmraz worksheet …`: the settings, already checked (CheckSettings).
struct WorksheetCommand {
    solvers::WorksheetSettings settings;
    // Whether --seed gave the sheet's number; else one is to be chosen,
    // and settings.number holds 1 meanwhile.
    bool numberGiven = false;
    // The key's method for each kind that --method named; the others keep
    // DefaultMethod.
    std::map<solvers::EquationKind, solvers::Method> methods;
    bool workedKey = false; // --key-style worked: full worked solutions
    QString questions;      // --questions FILE
    QString key;            // --key FILE
};

// A command that cannot run: why, in both languages.
struct BadUsage {
    QString arabic;
    QString english;
};

using Command =
    std::variant<StartWindows, ShowHelp, ShowVersion, SolveCommand, WorksheetCommand, BadUsage>;

// The arguments after the program's name.
Command ParseCommandLine(const QStringList& arguments);

// argv[1…] as text (UTF-8, as Qt reads a local 8-bit text on this system).
QStringList Arguments(int argc, char* argv[]);

// --help: both commands and their options, in Arabic and in English.
QString HelpText();
// What a wrong command prints on standard error before its exit status 2.
QByteArray BadUsageText(const BadUsage& usage);
// A message on standard error: "talmraz: " and the message.
QByteArray ErrorLine(const QString& message);

// What `talmraz solve` prints: the worked solution on standard output (the
// text "نسخ" copies, which ends with a line end) unless the numbers are unreadable,
// the window's message on standard error unless it solved, and the status.
struct SolveOutput {
    int status = kRefused;
    QByteArray out;
    QByteArray err;
    solvers::TextSolve solved;
};
SolveOutput Solve(const SolveCommand& command);

} // namespace shell
