// Elimination as the working shows it, row operation by row operation.
// Short numbers take the row operations as written. Long ones (a pasted
// decimal of thousands of digits) take every value from the typed system in
// one division: by Sylvester's identity, an entry after the pivots in rows P
// and columns K is det(A[P ∪ i, K ∪ j]) / det(A[P, K]). The minors are taken
// of the equations multiplied to whole numbers, so they need no divisor at
// all, and each value shown costs one reduction to lowest terms where a row
// operation costs several; with such numbers these reductions are the whole
// time of a solve. Both give the same exact values.
#include "solvers/elimination.h"

#include <array>
#include <optional>
#include <utility>

namespace solvers
{

namespace
{

using numbers::Rational;

// The equations, each multiplied by the least common multiple of its
// denominators, rows in the order of the working; column 4 is the
// right-hand side.
class WholeSystem
{
  public:
    explicit WholeSystem(const System3& s)
    {
        for (int i = 1; i <= 3; ++i) {
            scale_[i] = s.rhs[i].denominator();
            for (int j = 1; j <= 3; ++j)
                scale_[i] = Rational::LeastCommonMultiple(scale_[i], s.coef[i][j].denominator());
            for (int j = 1; j <= 3; ++j)
                m_[i][j] = s.coef[i][j] * scale_[i];
            m_[i][4] = s.rhs[i] * scale_[i];
        }
    }

    void exchange(int a, int b)
    {
        std::swap(m_[a], m_[b]);
        std::swap(scale_[a], scale_[b]);
        for (auto& stage : minors_)
            for (auto& row : stage)
                row.fill(std::nullopt);
    }

    const Rational& scale(int i) const { return scale_[i]; }

    // det of rows 1..t and i, columns pivots[0..t) and j; each pivot keeps
    // its column for the rest of the elimination, so (t, i, j) names it
    // until rows are exchanged.
    const Rational& minor(const std::array<int, 3>& pivots, int t, int i, int j)
    {
        std::optional<Rational>& known =
            minors_[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)]
                   [static_cast<std::size_t>(j)];
        if (!known) {
            std::array<int, 3> rows{};
            std::array<int, 3> columns{};
            for (int r = 0; r < t; ++r) {
                rows[static_cast<std::size_t>(r)] = r + 1;
                columns[static_cast<std::size_t>(r)] = pivots[static_cast<std::size_t>(r)];
            }
            rows[static_cast<std::size_t>(t)] = i;
            columns[static_cast<std::size_t>(t)] = j;
            known = determinant(rows, columns, t + 1);
        }
        return *known;
    }

    // det with column `replaced` (1 to 3) taken from the right-hand sides.
    Rational cramer(int replaced) const
    {
        std::array<int, 3> columns = {1, 2, 3};
        columns[static_cast<std::size_t>(replaced - 1)] = 4;
        return determinant({1, 2, 3}, columns, 3);
    }

  private:
    // det of the first n rows and columns listed, along the first row.
    Rational determinant(const std::array<int, 3>& rows, const std::array<int, 3>& columns,
                         int n) const
    {
        if (n == 1)
            return m_[rows[0]][columns[0]];
        const std::array<int, 3> below = {rows[1], rows[2], 0};
        Rational sum;
        for (int c = 0; c < n; ++c) {
            const Rational& entry = m_[rows[0]][columns[static_cast<std::size_t>(c)]];
            if (entry.isZero())
                continue;
            std::array<int, 3> others{};
            for (int o = 0, k = 0; o < n; ++o) {
                if (o != c)
                    others[static_cast<std::size_t>(k++)] = columns[static_cast<std::size_t>(o)];
            }
            const Rational term = entry * determinant(below, others, n - 1);
            sum = c % 2 == 0 ? sum + term : sum - term;
        }
        return sum;
    }

    std::array<std::array<Rational, 5>, 4> m_;
    std::array<Rational, 4> scale_;
    std::array<std::array<std::array<std::optional<Rational>, 5>, 4>, 3> minors_;
};

// Numbers long enough for the reductions to lowest terms to cost more than
// the minors.
bool LongNumbers(const System3& s)
{
    constexpr std::size_t kLong = 1000;
    for (int i = 1; i <= 3; ++i) {
        if (s.rhs[i].digits() > kLong)
            return true;
        for (int j = 1; j <= 3; ++j) {
            if (s.coef[i][j].digits() > kLong)
                return true;
        }
    }
    return false;
}

} // namespace

Elimination Eliminate(const System3& system)
{
    Elimination e;
    e.start = system;
    System3 s = system;
    std::optional<WholeSystem> whole;
    if (LongNumbers(system))
        whole.emplace(system);
    std::array<int, 3> pivots{}; // the pivot columns so far; their rows are 1, 2, ...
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
            if (whole)
                whole->exchange(pivotRow, row);
            e.steps.push_back({RowOperation::Kind::Exchange, row, pivotRow, k, {}, s});
        }
        e.pivotColumn[k] = true;
        const int t = pivotRow - 1;
        std::array<int, 3> after = pivots;
        after[static_cast<std::size_t>(t)] = k;
        // The pivot over the minor of the pivots before it.
        const Rational pivot = whole ? whole->minor(pivots, t, pivotRow, k) : s.coef[pivotRow][k];
        for (int i = pivotRow + 1; i <= 3; ++i) {
            if (s.coef[i][k].isZero())
                continue;
            const Rational multiplier = whole ? whole->minor(pivots, t, i, k) / pivot *
                                                    (whole->scale(pivotRow) / whole->scale(i))
                                              : s.coef[i][k] / pivot;
            // Left of the pivot both rows hold zeros; below it the row gets
            // exactly zero.
            s.coef[i][k] = 0;
            for (int j = k + 1; j <= 4; ++j) {
                Rational& entry = j <= 3 ? s.coef[i][j] : s.rhs[i];
                const Rational& above = j <= 3 ? s.coef[pivotRow][j] : s.rhs[pivotRow];
                entry = whole ? whole->minor(after, t + 1, i, j) / pivot / whole->scale(i)
                              : entry - multiplier * above;
            }
            e.steps.push_back({RowOperation::Kind::Subtract, i, pivotRow, k, multiplier, s});
        }
        pivots = after;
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
    // Every pivot is on the diagonal: back substitution gives the one
    // solution, and Cramer's rule on the whole-number system the same.
    if (whole) {
        const Rational d = whole->minor(pivots, 2, 3, 3);
        for (int j = 1; j <= 3; ++j)
            e.sol[j] = (j == 3 ? whole->minor(pivots, 2, 3, 4) : whole->cramer(j)) / d;
        return e;
    }
    for (int i = 3; i >= 1; --i) {
        Rational sum;
        for (int j = i + 1; j <= 3; ++j)
            sum = sum + s.coef[i][j] * e.sol[j];
        e.sol[i] = (s.rhs[i] - sum) / s.coef[i][i];
    }
    return e;
}

} // namespace solvers
