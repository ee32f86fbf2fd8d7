// The exact roots of a س² + b س + c = 0, free of widgets: the window
// Eq_V1_D2 shows them, and its worked solution shows how they come.
#pragma once

#include "numbers/exact.h"
#include "solvers/kinds.h"
#include "working/working.h"

namespace solvers
{

struct Quadratic {
    enum class Kind {
        NotQuadratic, // a = 0: the window refuses the coefficient
        TwoRoots,     // Δ > 0
        OneRoot,      // Δ = 0: both roots are -b ÷ 2a
        NoRealRoot,   // Δ < 0
    };

    numbers::Rational a, b, c;
    numbers::Rational discriminant; // Δ = b² - 4ac
    Kind kind = Kind::NotQuadratic;
    numbers::Surd first;  // (-b + √Δ) ÷ 2a
    numbers::Surd second; // (-b - √Δ) ÷ 2a
};

Quadratic SolveQuadratic(const numbers::Rational& a, const numbers::Rational& b,
                         const numbers::Rational& c);

// How the roots come: the discriminant and what its sign means, the roots
// with the square root simplified, their decimals, and the check through
// the sum and product of the roots; for Δ < 0 the complex roots as an aside.
working::Working Explain(const Quadratic& equation);

// The same equation as a class solving by factoring (التحليل إلى العوامل)
// or by completing the square (إكمال المربع) writes it, to the same roots,
// with the same check and the same reasons where there is no real root.
// Factoring falls back on completing the square where the roots are not
// rational.
working::Working ExplainByFactoring(const Quadratic& equation);
working::Working ExplainByCompletingSquare(const Quadratic& equation);
// The working in `method`, one of MethodsOf(EquationKind::Quadratic); the
// general formula for any other.
working::Working Explain(const Quadratic& equation, Method method);
// Its heading: "خطوات الحل بإكمال المربع".
const QString& QuadraticStepsTitle(Method method);

} // namespace solvers
