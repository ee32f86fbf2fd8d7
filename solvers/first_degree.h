// The exact solution of a س + b = 0, free of widgets: the window Eq_V1_D1
// shows it, and its worked solution shows how it comes.
#pragma once

#include "platform/exact.h"
#include "platform/working.h"

namespace solvers
{

struct FirstDegree {
    platform::Rational a;
    platform::Rational b;
    // a = 0: the window refuses the coefficient, and there is no x.
    bool solvable = false;
    platform::Rational x; // -b ÷ a
};

FirstDegree SolveFirstDegree(const platform::Rational& a, const platform::Rational& b);

// How the answer comes: the equation, moving b, dividing by a, the value and
// its check.
platform::Working Explain(const FirstDegree& equation);

} // namespace solvers
