// Pieces that the four worked solutions share: the letters of the windows,
// sums of terms written as a student writes them, and the lines that give an
// exact value with the decimal its window shows. Widget-free.
#pragma once

#include "working/working.h"

#include <QString>

#include <utility>
#include <vector>

namespace solvers::parts
{

using numbers::Rational;
using numbers::Surd;
using working::Line;
using working::Math;
using working::Working;

inline Math S(const char* text)
{
    return Math::Symbol(QString::fromUtf8(text));
}

inline Math X()
{
    return S("س");
}
inline Math Y()
{
    return S("ص");
}
inline Math Z()
{
    return S("ع");
}

// (coefficient, variable) pairs, the variable left empty for a constant:
// "3 س − 2 ص + 5". Every coefficient is shown, 1 and 0 included: these are
// the student's numbers.
Math Sum(const std::vector<std::pair<Rational, Math>>& terms);

// The same sum in the layout of the windows, "a س + b ص", each coefficient
// as typed after a plus sign, in parentheses when negative.
Math AsTyped(const std::vector<std::pair<Rational, Math>>& terms);

// The same sum as a teacher writes it: no zero terms, no coefficient 1,
// the sign of a negative term as the operator: "2 س² − س + 3"; 0 when every
// term is.
Math Polynomial(const std::vector<std::pair<Rational, Math>>& terms);

// A chain "first = second = ..." of equal expressions.
Math Chain(std::vector<Math> items);

// p1 × p2 × ..., each factor a term.
Math Product(const std::vector<Rational>& factors);

// A result line: what `line` already says, then the chain "name = steps =
// value", the value left out when the last step already shows it, and
// "(في أبسط صورة)" when simplifying changed it. When the value is no decimal
// of at most 15 digits, a line follows with the decimal its window shows:
// "س ≈ 0.333333333333333".
void AddValue(Working& w, Line line, const Math& name, std::vector<Math> steps,
              const Rational& exact);

// Ends a check line: "computed = expected ✓". The tick is earned: a check
// that did not hold would end in ✗, and its line would say so.
Line& Checked(Line& line, const Rational& computed, const Rational& expected);

// An irrational root p + q√m as its own exact expression: "(2 + √10) ÷ 2".
Math RootValue(const Surd& root);

} // namespace solvers::parts
