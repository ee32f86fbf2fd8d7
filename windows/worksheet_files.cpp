/*
 * Turns a list of exercises into two typeset sheets, the questions and the key, and writes them as
 * files. SheetsOf fills both sheets in step. WriteSheets typesets both into memory, in the
 * PaperStyle look, before asking platform::WriteFile to save either.
 */
#include "windows/worksheet_files.h"

#include "platform/layout.h"
#include "platform/save_file.h"

#include <QBuffer>
#include <QIODevice>

namespace windows
{

using solvers::EquationKind;
using solvers::Exercise;

namespace
{

// Room to work below an exercise, in lines: a system of three takes the
// most.
qreal RoomFor(EquationKind kind)
{
    // Gives the lines of working room left under each question; the key's items get none.
    switch (kind) {
    case EquationKind::Linear:
        return 4;
    case EquationKind::Quadratic:
        return 6;
    case EquationKind::System2:
        return 7;
    case EquationKind::System3:
        return 10;
    }
    // Reached only for a value outside the four enumerators, which gets the linear room.
    return 4;
}

std::vector<working::Line> Lettered(std::vector<working::Line> lines,
                                    working::Notation::Letters letters)
{
    for (working::Line& line : lines)
        line = working::Lettered(line, letters);
    return lines;
}

} // namespace

SheetSet SheetsOf(const std::vector<Exercise>& exercises, std::uint32_t number, bool worked,
                  const std::map<EquationKind, solvers::Method>& methods,
                  working::Notation::Letters letters)
{
    SheetSet set;
    set.questions.title = QStringLiteral("ورقة تمارين");
    set.key.title = worked ? QStringLiteral("ورقة الحل: خطوات الحل") : QStringLiteral("ورقة الحل");
    set.questions.number = set.key.number = QString::number(number);
    set.questions.studentFields = true;
    for (const Exercise& exercise : exercises) {
        // A part begins at the first exercise and wherever the kind differs from the one before,
        // so a kind that comes back after another kind gets a second part with its instruction
        // repeated.
        const bool newPart =
            &exercise == &exercises.front() || exercise.kind != (&exercise - 1)->kind;
        if (newPart) {
            // Parts are pushed to both sheets together, so back() names the matching part in each
            // sheet.
            set.questions.parts.push_back({solvers::Instruction(exercise.kind), {}});
            set.key.parts.push_back({solvers::Instruction(exercise.kind), {}});
        }
        set.questions.parts.back().items.push_back(
            {Lettered(solvers::QuestionLines(exercise), letters), RoomFor(exercise.kind)});
        if (worked) {
            const auto method = methods.find(exercise.kind);
            const solvers::Method m =
                method != methods.end() ? method->second : solvers::DefaultMethod(exercise.kind);
            // The working starts with the exercise itself.
            working::Working w = solvers::WorkedSolution(exercise, m);
            // Key items are given zero room below them, in both the worked and the answers form.
            set.key.parts.back().items.push_back({Lettered(w.lines, letters), 0});
        } else {
            set.key.parts.back().items.push_back(
                {Lettered(solvers::AnswerLines(exercise), letters), 0});
        }
    }
    return set;
}

typeset::WorkingStyle PaperStyle(const working::NumberStyle& numbers, bool mathLeftToRight)
{
    return {platform::LayoutFont(QStringLiteral("Times New Roman,13")),
            Qt::black,
            QColor(192, 0, 0),
            QColor(80, 80, 140),
            QColor(0, 128, 0),
            numbers,
            mathLeftToRight};
}

bool WriteSheets(const SheetSet& sheets, const QString& questionsPath, const QString& keyPath,
                 QString* error, const working::NumberStyle& numbers, bool mathLeftToRight)
{
    QByteArray questions;
    QByteArray key;
    // Both PDFs are made in memory first; if either fails to typeset, the function returns before
    // any file is opened.
    for (auto [sheet, bytes] : {std::pair{&sheets.questions, &questions}, {&sheets.key, &key}}) {
        QBuffer buffer(bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!typeset::WriteSheet(*sheet, PaperStyle(numbers, mathLeftToRight), &buffer, error))
            return false;
    }
    // Builds a writer for platform::WriteFile that succeeds only when every byte is written, and
    // otherwise reports the file's own error text.
    auto copy = [](const QByteArray& bytes) {
        return [&bytes](QIODevice& file, QString* why) {
            if (file.write(bytes) == bytes.size())
                return true;
            if (why)
                *why = file.errorString();
            return false;
        };
    };
    if (!platform::WriteFile(questionsPath, copy(questions), error))
        return false;
    QString why;
    // The key's error goes to `why` first, so the message can add that the questions file was
    // already saved.
    if (platform::WriteFile(keyPath, copy(key), &why))
        return true;
    if (error)
        *error = why + QStringLiteral(" (حُفظت ورقة التمارين وحدها)");
    return false;
}

} // namespace windows
