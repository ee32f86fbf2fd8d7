// Checking a student's own answer, free of widgets: the practice window
// gives the equation as its solve button reads it and the text of each
// answer box; each text is read (numbers/answer_text.h) and compared
// exactly with the solution, with no tolerance (0.33 is not 1/3, 0.5 is
// 1/2). The feedback is lines of working, drawn, copied and styled as the
// worked solution is, and it never gives the answer away: a wrong value is
// substituted into the equation to show what it gives instead.
//
// A decimal that is not the answer may still be a rounded value of it. It
// is "right to n places" when it lies within half a unit of the n-th place
// of the answer (|d − x| ≤ ½·10⁻ⁿ); all the places it writes are right only
// when it is the answer rounded there, ties away from zero as everywhere in
// the program. A value cut after its last place (truncated) is right to one
// place fewer, and is said to be cut. An answer that is itself a decimal of
// no more places than the student wrote has no rounded value: 1.49 for 1.5
// is wrong.
//
// Where there is no answer, a phrase is the answer, written once: the other
// boxes may stay empty. "لا يوجد حل" and "لا يوجد حل حقيقي" are both right
// for a system without solution and for a quadratic without real roots (its
// solution set in the real numbers is empty); "عدد لا نهائي" only where
// there are infinitely many solutions. Values that satisfy every equation
// of such a system are one solution among many: incomplete, not wrong.
#pragma once

#include "numbers/answer_text.h"
#include "solvers/cramer.h"
#include "solvers/elimination.h"
#include "solvers/first_degree.h"
#include "solvers/quadratic.h"
#include "working/working.h"

#include <QString>

#include <array>
#include <vector>

namespace solvers
{

enum class Verdict {
    Correct,       // the answer in simplest form, a right phrase, or an empty box beside it
    NotSimplified, // equal to the answer, not in simplest form: 2/4, √8/2
    Rounded,       // a decimal near the answer, right to some places
    Incomplete,    // values that satisfy every equation of a system with infinitely many solutions
    Wrong,
    Unreadable, // the text is refused: the line says why, naming the box
    Empty,
};

struct BoxCheck {
    Verdict verdict = Verdict::Empty;
    numbers::TypedAnswer answer; // the text as read
    // Verdict::Rounded: the decimal places written, how many of them are
    // right, and whether the digits after them were cut instead of rounded.
    int places = 0;
    int rightPlaces = 0;
    bool truncated = false;
    // What to tell the student about this box, its name first; none for an
    // empty box that needs nothing (beside a right phrase).
    std::vector<working::Line> lines;
};

struct PracticeCheck {
    // The solve button's own message where it finds nothing to solve (a
    // zero coefficient it refuses); then no box is checked.
    QString refusal;
    std::vector<BoxCheck> boxes; // in the order the boxes are given
    // About the answer as a whole: the values of a system substituted into
    // each of its equations.
    std::vector<working::Line> lines;

    bool allCorrect() const;
    // The refusal, the boxes' lines and the lines above, in this order.
    working::Working feedback() const;
};

PracticeCheck CheckAnswers(const FirstDegree& equation, const QString& x);
PracticeCheck CheckAnswers(const Cramer& system, const QString& x, const QString& y);
// The roots in either order; a repeated root may be written once, the other
// box left empty.
PracticeCheck CheckAnswers(const Quadratic& equation, const QString& first, const QString& second);
// `everyBoxNumeric`: whether every box of the window holds a number, rather
// than being read leniently as frm1 reads it; as frm1, a system read
// leniently is checked only when its solution is unique.
PracticeCheck CheckAnswers(const Elimination& system, const std::array<QString, 3>& xyz,
                           bool everyBoxNumeric = true);

} // namespace solvers
