// The worked solution of one kind of equation ("first", "two", "quadratic",
// "three"; "elimination" and "substitution" for two variables, "factoring"
// and "square" for the quadratic, "cramer3" for three variables, by those
// methods) from the numbers a test writes, in the order of the windows'
// boxes: a b; a b e c d f; a b c; and for three, each row's three
// coefficients and its right-hand side. Widget-free.
#pragma once

#include "solvers/cramer.h"
#include "solvers/elimination.h"
#include "solvers/first_degree.h"
#include "solvers/quadratic.h"
#include "tests/support/exact_literal.h"

#include <QStringList>

namespace testing
{

inline working::Working Explained(const QString& kind, const QStringList& numbers)
{
    std::vector<numbers::Rational> v;
    for (const QString& n : numbers)
        v.push_back(Q(n.toStdString()));
    if (kind == "first")
        return solvers::Explain(solvers::SolveFirstDegree(v[0], v[1]));
    if (kind == "two")
        return solvers::Explain(solvers::SolveByCramer(v[0], v[1], v[2], v[3], v[4], v[5]));
    if (kind == "elimination")
        return solvers::ExplainByElimination(
            solvers::SolveByCramer(v[0], v[1], v[2], v[3], v[4], v[5]));
    if (kind == "substitution")
        return solvers::ExplainBySubstitution(
            solvers::SolveByCramer(v[0], v[1], v[2], v[3], v[4], v[5]));
    if (kind == "quadratic")
        return solvers::Explain(solvers::SolveQuadratic(v[0], v[1], v[2]));
    if (kind == "factoring")
        return solvers::ExplainByFactoring(solvers::SolveQuadratic(v[0], v[1], v[2]));
    if (kind == "square")
        return solvers::ExplainByCompletingSquare(solvers::SolveQuadratic(v[0], v[1], v[2]));
    solvers::System3 s;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            s.coef[i][j] = v[static_cast<std::size_t>(4 * (i - 1) + j - 1)];
        s.rhs[i] = v[static_cast<std::size_t>(4 * i - 1)];
    }
    if (kind == "cramer3")
        return solvers::ExplainByCramer(solvers::Eliminate(s));
    return solvers::Explain(solvers::Eliminate(s));
}

} // namespace testing
