#include "solvers/first_degree.h"

namespace solvers
{

FirstDegree SolveFirstDegree(const platform::Rational& a, const platform::Rational& b)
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
