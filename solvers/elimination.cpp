#include "solvers/elimination.h"

#include "solvers/skip_rule.h"

#include <utility>

namespace solvers
{

namespace
{

// Writes a checked result; false when an operation in it failed.
bool store(double& target, Real result)
{
    if (!result.ok())
        return false;
    target = result.value();
    return true;
}

} // namespace

Step LinearSystem3::Eliminate()
{
    for (int k = 1; k <= 2; ++k) {
        // Comparisons with zero are exact: a tiny pivot is kept, and a
        // multiplier beyond range then ends the solve below.
        if (coef[k][k] == 0) {
            int row = k + 1;
            while (row <= 3 && coef[row][k] == 0)
                ++row;
            if (row > 3)
                return Step::ZeroPivot;
            std::swap(coef[k], coef[row]);
            std::swap(rhs[k], rhs[row]);
        }
        for (int i = k + 1; i <= 3; ++i) {
            // Computed once and stored: it serves every column and the
            // right-hand side, although column k of row i changes below.
            if (!store(mult[i][k], Real(coef[i][k]) / coef[k][k]))
                return Step::BeyondRange;
            for (int j = 1; j <= 3; ++j) {
                if (!store(coef[i][j], coef[i][j] - mult[i][k] * Real(coef[k][j])))
                    return Step::BeyondRange;
            }
            if (!store(rhs[i], rhs[i] - mult[i][k] * Real(rhs[k])))
                return Step::BeyondRange;
        }
    }
    return Step::Done;
}

Step LinearSystem3::SubstituteBack()
{
    // Eliminate leaves coef[1][1] and coef[2][2] non-zero.
    if (coef[3][3] == 0)
        return Step::ZeroPivot;
    if (!store(sol[3], Real(rhs[3]) / coef[3][3]))
        return Step::BeyondRange;
    for (int i = 2; i >= 1; --i) {
        Real s = 0;
        for (int j = i + 1; j <= 3; ++j)
            s = s + coef[i][j] * Real(sol[j]);
        if (!store(sol[i], (rhs[i] - s) / coef[i][i]))
            return Step::BeyondRange;
    }
    return Step::Done;
}

} // namespace solvers
