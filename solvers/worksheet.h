// Worksheets for a teacher: exercises of the four kinds whose answers are of
// the kinds asked for, made from the sheet's number. Settings -> a plan (how
// many exercises of each kind, which kind of answer or which case each one
// has, mixed) -> for each exercise, answers chosen first and whole-number
// coefficients built around them -> each candidate solved exactly by the
// solvers, from its numbers as printed, and kept only when its answer is of
// the planned kind and it repeats no exercise of the sheet.
//
// The same number and settings give the same sheet on any machine: every
// choice comes from one fixed generator and one fixed mapping, written out
// here, with integer arithmetic only (no library distribution, whose
// algorithm the C++ standard leaves to each library):
//  - each kind of equation draws from its own stream, so the exercises of one
//    kind do not change when another kind is added or counted differently;
//    the stream of kind k (0 linear, 1 system2, 2 quadratic, 3 system3) on
//    sheet n is xoshiro256** 1.0 (Blackman and Vigna) whose four words of
//    state are the first four outputs of SplitMix64 started at n × 8 + k;
//  - a number below m is drawn as x mod m from the first 64-bit output x at
//    or above 2^64 mod m (the outputs below that are skipped, so each result
//    is equally likely); a number from lo to hi is lo plus one below
//    hi − lo + 1;
//  - shuffles are Fisher–Yates from the last place down, each place swapped
//    with one drawn below its index + 1.
// Which draws happen, and in what order, is the code of worksheet.cpp; a test
// holds a few sheets to their exact exercises, so a change that would give
// a teacher's number another sheet cannot pass unseen.
#pragma once

#include "numbers/exact.h"
#include "solvers/cramer.h"
#include "solvers/elimination.h"
#include "solvers/first_degree.h"
#include "solvers/kinds.h"
#include "solvers/quadratic.h"

#include "working/working.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace solvers
{

// What every answer of an exercise is.
enum class AnswerKind {
    Whole,    // whole numbers
    Fraction, // fractions with denominators up to 12, at least one not whole
    Decimal,  // decimals of one place, at least one not whole
    Surd,     // a quadratic's two irrational roots
};

// Exercises without a single answer, and the quadratic's repeated root.
enum class Special {
    NoSolution,     // two or three variables
    InfinitelyMany, // two or three variables
    RepeatedRoot,   // quadratic, its root of one of the rational answer kinds
    NoRealRoot,     // quadratic
};

inline constexpr int kMaxExercises = 40;      // of each kind
inline constexpr int kMaxDenominator = 12;    // of a fraction answer
inline constexpr int kCoefficientLimit = 999; // of the range's ends, either sign
inline constexpr int kMaxSpecialShare = 90;   // percent: never all
inline constexpr std::uint32_t kMaxSheetNumber = 999999999;

struct WorksheetSettings {
    // How many exercises of each kind, indexed by EquationKind: 0 leaves
    // the kind out, else 1 to kMaxExercises.
    std::array<int, 4> count{};
    std::set<AnswerKind> answers{AnswerKind::Whole};
    // The special cases to include: then about specialShare percent of the
    // exercises of each kind where they occur are such cases, at least one
    // and never all (a kind with one exercise gets none).
    std::set<Special> specials;
    int specialShare = 25;
    // Every coefficient and constant is a whole number in this range.
    int lowest = -10;
    int highest = 10;
    // The sheet's number: 1 to kMaxSheetNumber.
    std::uint32_t number = 1;
};

struct Exercise {
    EquationKind kind;
    // The numbers as printed and as the command line takes them: whole,
    // NumberCount(kind) of them, in the order the equation writes them
    // (SolveTexts lists the orders).
    std::vector<numbers::Rational> numbers;
    // Nothing: the exercise has one answer (two distinct roots for a
    // quadratic), of the kind `answers`.
    std::optional<Special> special;
    // The kind of its answers; for a repeated root the root's; nothing for
    // the cases without an answer.
    std::optional<AnswerKind> answers;
    // The exact solve of `numbers`, which the key prints.
    std::variant<FirstDegree, Cramer, Quadratic, Elimination> solution;
};

// Why settings cannot give a sheet, for the dialog and for the command line.
struct WorksheetProblem {
    QString arabic;
    QString english;
};

// The settings' first problem, if any: a value out of its range, or a choice
// that fits none of the kinds asked for.
std::optional<WorksheetProblem> CheckSettings(const WorksheetSettings& settings);

// The sheet's exercises, kind by kind in the order of kEquationKinds, mixed
// within each kind; or the setting that cannot be met, said as such ("the
// range −2..2 does not allow 40 different exercises of …"). The search is
// bounded: it ends soon whatever the settings.
std::variant<std::vector<Exercise>, WorksheetProblem>
MakeWorksheet(const WorksheetSettings& settings);

// The words of the command line and the captions of the dialog.
QString AnswerWord(AnswerKind kind);     // whole, fraction, decimal, surd
QString AnswerCaption(AnswerKind kind);  // أعداد صحيحة …
QString SpecialWord(Special special);    // no-solution, infinitely-many, …
QString SpecialCaption(Special special); // لا يوجد حل …
std::optional<AnswerKind> AnswerOfWord(QStringView word);
std::optional<Special> SpecialOfWord(QStringView word);
inline constexpr AnswerKind kAnswerKinds[] = {AnswerKind::Whole, AnswerKind::Fraction,
                                              AnswerKind::Decimal, AnswerKind::Surd};
inline constexpr Special kSpecials[] = {Special::NoSolution, Special::InfinitelyMany,
                                        Special::RepeatedRoot, Special::NoRealRoot};
// The sheets' words: what the questions sheet asks before the exercises of a
// kind ("حل كل معادلة مما يأتي:"), the exercise as a teacher writes it (one
// line for each equation: no coefficient 1, no zero term, the sign of a
// negative term as its operator), and the key's answer: the exact values,
// each irrational one with the decimal its window shows, or why there is no
// single answer.
QString Instruction(EquationKind kind);
std::vector<working::Line> QuestionLines(const Exercise& exercise);
std::vector<working::Line> AnswerLines(const Exercise& exercise);
// The exercise's numbers as the command line takes them, and its full
// worked solution by `method` (one of MethodsOf(kind) that is available, or
// DefaultMethod), solved again from those texts.
QStringList NumberTexts(const Exercise& exercise);
working::Working WorkedSolution(const Exercise& exercise, Method method);

// Whether an exercise of the kind can have such answers, or such a case.
bool Fits(EquationKind kind, AnswerKind answers);
bool Fits(EquationKind kind, Special special);

} // namespace solvers
