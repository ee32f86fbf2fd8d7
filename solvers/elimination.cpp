#include "solvers/elimination.h"

#include <utility>

namespace solvers
{

Elimination Eliminate(const System3& system)
{
    Elimination e;
    e.start = system;
    System3 s = system;
    int pivotRow = 1;
    for (int k = 1; k <= 3 && pivotRow <= 3; ++k) {
        if (s.coef[pivotRow][k].isZero()) {
            int row = pivotRow + 1;
            while (row <= 3 && s.coef[row][k].isZero())
                ++row;
            if (row > 3)
                continue; // no pivot in this column: its variable is free
            std::swap(s.coef[pivotRow], s.coef[row]);
            std::swap(s.rhs[pivotRow], s.rhs[row]);
            e.steps.push_back({RowOperation::Kind::Exchange, row, pivotRow, k, {}, s});
        }
        e.pivotColumn[k] = true;
        for (int i = pivotRow + 1; i <= 3; ++i) {
            if (s.coef[i][k].isZero())
                continue;
            const numbers::Rational multiplier = s.coef[i][k] / s.coef[pivotRow][k];
            // Left of the pivot both rows hold zeros; below it the row gets
            // exactly zero, which needs no arithmetic.
            s.coef[i][k] = 0;
            for (int j = k + 1; j <= 3; ++j)
                s.coef[i][j] = s.coef[i][j] - multiplier * s.coef[pivotRow][j];
            s.rhs[i] = s.rhs[i] - multiplier * s.rhs[pivotRow];
            e.steps.push_back({RowOperation::Kind::Subtract, i, pivotRow, k, multiplier, s});
        }
        ++pivotRow;
    }
    e.triangular = s;

    // Rows from pivotRow on have only zero coefficients left.
    for (int i = pivotRow; i <= 3; ++i) {
        if (!s.rhs[i].isZero()) {
            e.kind = Elimination::Kind::NoSolution;
            e.contradiction = i;
            return e;
        }
    }
    if (pivotRow <= 3) {
        e.kind = Elimination::Kind::Infinite;
        return e;
    }
    // Every pivot is on the diagonal now.
    for (int i = 3; i >= 1; --i) {
        numbers::Rational sum;
        for (int j = i + 1; j <= 3; ++j)
            sum = sum + s.coef[i][j] * e.sol[j];
        e.sol[i] = (s.rhs[i] - sum) / s.coef[i][i];
    }
    return e;
}

} // namespace solvers
