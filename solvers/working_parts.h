// Pieces that the four worked solutions share: the letters of the windows,
// expressions written as a teacher writes them on the board, substitutions,
// and the lines that give an exact value with the decimal its window shows.
// Widget-free.
//
// As a teacher writes: no coefficient 1 (س, −س), no zero term, a minus
// sign rather than "+ (−5)", a negative number in parentheses after an
// operator, never a sign in a denominator, never a step that repeats the
// one before it.
#pragma once

#include "working/working.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace solvers::parts
{

using numbers::Rational;
using numbers::Surd;
using working::Line;
using working::Math;
using working::Working;

// A sign or a mark: + − × ÷ = ≈ ± ✓ ،
inline Math S(const char* text)
{
    return Math::Symbol(QString::fromUtf8(text));
}

inline Math Letter(const char* text, Math::Role role)
{
    return Math::Symbol(QString::fromUtf8(text), role);
}

inline Math X()
{
    return Letter("س", Math::Role::Unknown);
}
inline Math Y()
{
    return Letter("ص", Math::Role::Unknown);
}
inline Math Z()
{
    return Letter("ع", Math::Role::Unknown);
}
// The unknown of column j of a system: 1 س, 2 ص, 3 ع.
inline Math Variable(int j)
{
    return j == 1 ? X() : j == 2 ? Y() : Z();
}
// The coefficient letters of a general formula: أ ب ج.
inline Math A()
{
    return Letter("أ", Math::Role::Coefficient);
}
inline Math B()
{
    return Letter("ب", Math::Role::Coefficient);
}
inline Math C()
{
    return Letter("ج", Math::Role::Coefficient);
}
inline Math Name(const QString& text)
{
    return Math::Symbol(text, Math::Role::Name);
}
inline Math Name(const char* text)
{
    return Name(QString::fromUtf8(text));
}

// A whole number of a formula or an index, written like every number.
inline Math N(long n)
{
    return Math::Value(Rational(n));
}

// −س, −ب, −س², −√2: a letter, a power or a root with a minus sign in
// front.
Math Negated(const Math& m);

// "a = b" said of two sides, however alike they read: "0 = 0".
inline Math Equals(Math a, Math b)
{
    return Math::Row({std::move(a), S("="), std::move(b)});
}

// (coefficient, unknown) pairs, the unknown left empty for a constant:
// "3 س − ص + 5", "س = 2 + ك". Zero terms are left out ("0" when nothing
// is left), except that `zeros` keeps the unknowns' terms when they are all
// zero: "0 س + 0 ص = 1" says what the equation is.
Math Sum(const std::vector<std::pair<Rational, Math>>& terms, bool zeros = false);

// The equation Sum(terms) = right, its unknowns' zeros kept when they are
// all zero.
Math Equation(const std::vector<std::pair<Rational, Math>>& terms, const Rational& right);

// A chain "first = second = ...": a step equal to the one before it is
// left out.
Math Chain(std::vector<Math> items);

// p1 × p2 × ..., every factor after an operator in parentheses when
// negative; the first too when the product itself follows an operator.
Math Product(const std::vector<Rational>& factors, bool afterOperator = false);

// top ÷ bottom as substituted: a stacked fraction with its sign in front,
// or "top ÷ (bottom)" when the bottom is negative; nothing when the bottom
// is 1, for "÷ 1" is no step.
std::optional<Math> Quotient(const Rational& top, const Rational& bottom);

// One term of a substitution: coefficient × value, or a constant.
struct Substituted {
    Rational coefficient;
    std::optional<Rational> value;
};

// A sum evaluated at given values, as its check writes it: the values put
// in ("4 × 3/2 − 6"), the products ("6 − 6") unless they read the same,
// and the total, as the steps of a chain. Zero coefficients are left out,
// as the equation left them out. A total that is `expected` is found so
// without adding fractions of long numbers.
std::vector<Math> Substitute(const std::vector<Substituted>& terms,
                             const std::optional<Rational>& expected = std::nullopt);

// `items` with the value of coefficient × value added as a later term of
// a substitution: "+ 3 × 2", "− 2", "− (−2)".
void AppendSubstituted(std::vector<Math>& items, const Rational& coefficient,
                       const Rational& value);

// A result line: what `line` already says, then the chain "name = steps =
// value", the value left out when the last step already shows it, and
// "(في أبسط صورة)" when simplifying changed a fraction. When the value is no
// decimal of at most 15 digits, a line follows with the decimal its window
// shows: "س ≈ 0.333333333333333".
void AddValue(Working& w, Line line, const Math& name, std::vector<Math> steps,
              const Rational& exact);

// Ends a check line: "computed = expected ✓". The tick is earned: a check
// that did not hold would end in ✗, and its line would say so.
Line& Checked(Line& line, const Rational& computed, const Rational& expected);

// An irrational root p + q√m as its own exact expression: "(2 + √10) ÷ 2",
// "−√2 ÷ 10".
Math RootValue(const Surd& root);

// A check by substitution: the chain of Substitute, then Checked. Where the
// substitution is the value itself ("س = 2" at س = 2) the line still says
// what it compares: "2 = 2 ✓".
Line& CheckSubstituted(Line& line, const std::vector<Substituted>& terms, const Rational& expected);

} // namespace solvers::parts
