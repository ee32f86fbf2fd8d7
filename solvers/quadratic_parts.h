// What the three workings of a س² + b س + c = 0 (the general formula,
// factoring, completing the square) write alike: the equation and its
// coefficients, the refusal of a = 0, the roots with their decimals, the
// check by the sum and product of the roots, and the exact forms of roots.
// Widget-free.
#pragma once

#include "solvers/quadratic.h"
#include "solvers/working_parts.h"

#include <optional>
#include <vector>

namespace solvers::quad
{

using parts::Math;
using parts::Rational;
using parts::Surd;
using parts::Working;

// س₁, س₂.
Math Root(int index);

// b² of a number as substituted: "5²", "(−5)²", "(10²⁰)²".
Math Squared(const Rational& b);

// √r as simplified: "2 √10", "√5", "√41 ÷ 10", "3/2".
Math SimplifiedRoot(const Surd& root);

// p ± q√m (q > 0) over one whole-number denominator in lowest terms:
// "(2 ± √10) ÷ 2". `unit` follows the root: ت for the complex roots.
Math PlusMinus(const Rational& p, const Surd& qRoot, const Math* unit = nullptr);

// p ± rest, p left out when it is zero.
Math LeadingPlusMinus(const Rational& p, Math rest);

// "المعادلة: …" and "أ = …، ب = …، ج = …".
void AddEquation(Working& w, const Quadratic& e);

// a = 0: why the equation is no quadratic, and the window's words.
// `divisor` is what the method would have divided by: "2 أ", "أ".
void AddNotQuadratic(Working& w, const std::optional<Math>& divisor);

// Two different real roots, س₁ and س₂ as the window shows them: exact, and
// the decimal where it is no short decimal.
void AddTwoRoots(Working& w, const Quadratic& e);

// The check: the roots add up to −b/a and multiply to c/a.
void AddRootChecks(Working& w, const Quadratic& e);

// Δ < 0: "في الأعداد الحقيقية: مجموعة الحل = ∅", then the complex roots
// (`complex`, the lines before "س = p ± q ت" that the method writes, and
// that line) as an aside, then the window's words.
void AddNoRealRoot(Working& w, std::vector<Math> complex);

// The rest of the working by completing the square, from a س² + b س + c = 0
// as the working has it by now (the typed equation, or that equation made
// whole): its roots and its check are those of `e`.
void AddCompletingSquare(Working& w, const Rational& a, const Rational& b, const Rational& c,
                         const Quadratic& e);

} // namespace solvers::quad
