// libFuzzer target for the command line: the input bytes are split at NUL
// into arguments, read as UTF-8 as the program reads its own, and parsed.
// Whatever they are, reading ends with exactly one command, a wrong one
// with its reason in both languages; a solve holds as many numbers as its
// kind takes and answers with a status that agrees with what it prints (a
// PDF's is written by the program, not here).
#include "shell/command_line.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace shell;

namespace
{

[[noreturn]] void Fail(const char* what, const QStringList& arguments)
{
    std::fprintf(stderr, "fuzz_command_line: %s: %s\n", what,
                 arguments.join(QStringLiteral(" | ")).toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QStringList arguments;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!bytes.isEmpty()) {
        for (const QByteArray& argument : bytes.split('\0'))
            arguments << QString::fromUtf8(argument);
    }
    const Command command = ParseCommandLine(arguments);
    // The windows start for no arguments, or for Qt's options alone.
    const bool windows = std::holds_alternative<StartWindows>(command);
    if (arguments.isEmpty() ? !windows : windows && !arguments.first().startsWith(QLatin1Char('-')))
        Fail("the windows start for a command", arguments);
    if (const auto* bad = std::get_if<BadUsage>(&command)) {
        if (bad->arabic.isEmpty() || bad->english.isEmpty())
            Fail("a wrong command without its reason", arguments);
    }
    if (const auto* sheet = std::get_if<WorksheetCommand>(&command)) {
        if (solvers::CheckSettings(sheet->settings))
            Fail("a worksheet with settings out of range", arguments);
        if (sheet->questions.isEmpty() || sheet->questions == sheet->key)
            Fail("a worksheet without its two files", arguments);
    }
    if (const auto* solve = std::get_if<SolveCommand>(&command)) {
        if (solve->numbers.size() != solvers::NumberCount(solve->kind))
            Fail("a solve with the wrong count of numbers", arguments);
        const SolveOutput output = Solve(*solve);
        const bool printed = !output.out.isEmpty();
        const bool toPrint = output.status != kRefused && solve->pdf.isEmpty();
        if (printed != toPrint || output.err.isEmpty() != (output.status == kSolved))
            Fail("a solve's status disagrees with what it prints", arguments);
    }
    return 0;
}
