#include "solvers/first_degree.h"

namespace solvers
{

FirstDegree SolveFirstDegree(const numbers::Rational& a, const numbers::Rational& b)
{
    FirstDegree equation;
    equation.a = a;
    equation.b = b;
    equation.solvable = !a.isZero();
    if (equation.solvable)
        equation.x = -b / a;
    return equation;
}

} // namespace solvers
