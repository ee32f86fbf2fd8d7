// What the three workings of two linear equations (determinants,
// elimination, substitution) write alike: the check, the rows of zeros, and
// how a system without a single answer ends. Widget-free.
#pragma once

#include "solvers/cramer.h"
#include "working/working.h"

namespace solvers::two
{

// One equation x س + y ص = r as the working holds it.
struct Row {
    numbers::Rational x, y, r;
    const char* name; // م1, م2; none for a sum of them
};

// The steps of r − c: "7 − 4", "3"; only the value when one is zero.
std::vector<working::Math> Difference(const numbers::Rational& r, const numbers::Rational& c);

// "م1: 3 س + 2 ص = 7".
void AddRow(working::Working& w, const Row& row, const char* why = nullptr);

// With the value of one unknown found, the other from `row`: the value put
// in, the known term moved, both sides divided. Returns the other unknown.
// `knownIsX` says which unknown is known; its value is `value`.
numbers::Rational AddBackSubstitution(working::Working& w, const Row& row, bool knownIsX,
                                      const numbers::Rational& value);

// "التحقق بالتعويض:" and both equations as typed, checked at (x, y).
void AddChecks(working::Working& w, const Cramer& s, const numbers::Rational& x,
               const numbers::Rational& y);

// Whether an equation has both coefficients zero; when one has, says what
// it states (0 = 0 always, 0 = e impossible) and returns true.
bool AddZeroRows(working::Working& w, const Cramer& s);

// The end of a working with no single answer: the empty set, or the
// solutions with the parameter ك, then the window's words.
void AddNoSingleAnswer(working::Working& w, const Cramer& s);

} // namespace solvers::two
