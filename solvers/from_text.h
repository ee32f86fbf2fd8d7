// What a solver window does with the texts of its boxes, free of widgets:
// reads each text as its box does, solves exactly, and gives the worked
// solution with the window's message where there is no single answer. The
// command line solves through here; its tests hold it to the windows.
#pragma once

#include "solvers/kinds.h"
#include "working/working.h"

#include <QString>
#include <QStringList>

namespace solvers
{

// A box holds this many characters at most (the windows keep the default
// limit of their text boxes); a text that fills it may be a paste cut short,
// and nobody computes with it.
inline constexpr qsizetype kBoxLength = 32767;

struct TextSolve {
    enum class Status {
        Solved,         // one answer: the window fills its result boxes
        NoSingleAnswer, // no solution, infinitely many, no real root, a = 0
        Unreadable,     // a text is no number the window accepts
    };
    Status status = Status::Unreadable;
    // What خطوات الحل shows for these texts: the working, or the refusal.
    working::Working working;
    // The window's message box text when it does not solve; else empty.
    QString message;
};

// `numbers` are the texts in the order the equation writes them:
//   Linear      a b               for a س + b = 0
//   System2     a1 b1 c1 a2 b2 c2 for a س + b ص = c
//   Quadratic   a b c             for a س² + b س + c = 0
//   System3     a1 b1 c1 d1 … d3  for a س + b ص + c ع = d
// NumberCount(kind) of them. Each is read as its window reads a box: the
// three-variable window leniently (a text counts as the number it begins
// with, 0 when it begins with none), the others strictly. `method` is one of
// MethodsOf(kind) that is available, or DefaultMethod(kind).
TextSolve SolveTexts(EquationKind kind, const QStringList& numbers, Method method);

} // namespace solvers
