// The exact solution of a س + b = 0, free of widgets: the window Eq_V1_D1
// shows it, and its worked solution shows how it comes.
#pragma once

#include "numbers/exact.h"
#include "working/working.h"

namespace solvers
{

struct FirstDegree {
    numbers::Rational a;
    numbers::Rational b;
    // a = 0: the window refuses the coefficient, and there is no x.
    bool solvable = false;
    numbers::Rational x; // -b ÷ a
};

FirstDegree SolveFirstDegree(const numbers::Rational& a, const numbers::Rational& b);

// How the answer comes: the equation, moving b, dividing by a, the value and
// its check.
working::Working Explain(const FirstDegree& equation);

} // namespace solvers
