// The arithmetic of the three-variable system alone: exact bits of the
// solutions, zero pivots, row exchanges and results beyond the range of a
// double.
#include "solvers/elimination.h"

#include <QTest>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

using solvers::LinearSystem3;
using solvers::Step;

// Rows of a system: coefficients of س, ص and ع, then the right-hand side.
using Rows = std::array<std::array<double, 4>, 3>;
using Solution = std::array<double, 3>;

Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Solution)
Q_DECLARE_METATYPE(Step)

namespace
{

LinearSystem3 systemOf(const Rows& rows)
{
    LinearSystem3 system;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            system.coef[i][j] = rows[i - 1][j - 1];
        system.rhs[i] = rows[i - 1][3];
    }
    return system;
}

Step solve(LinearSystem3& system)
{
    const Step step = system.Eliminate();
    return step == Step::Done ? system.SubstituteBack() : step;
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The first way of exchanging rows, which the window improves on: on a zero
// pivot only the row directly below is tried, inside the loop over rows.
// Written out plainly as an independent reference for the bits.
bool solveExchangingOnlyBelow(const Rows& rows, Solution& out)
{
    double coef[4][4] = {};
    double rhs[4] = {};
    double mult[4][4] = {};
    double sol[4] = {};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            coef[i][j] = rows[i - 1][j - 1];
        rhs[i] = rows[i - 1][3];
    }
    for (int k = 1; k <= 2; ++k) {
        for (int i = k + 1; i <= 3; ++i) {
            if (coef[i][k] == 0 && coef[k][k] == 0)
                return false;
            if (coef[k][k] == 0) {
                for (int j = 1; j <= 3; ++j)
                    std::swap(coef[i][j], coef[k][j]);
                std::swap(rhs[i], rhs[k]);
            }
            mult[i][k] = coef[i][k] / coef[k][k];
            for (int j = 1; j <= 3; ++j)
                coef[i][j] = coef[i][j] - mult[i][k] * coef[k][j];
            rhs[i] = rhs[i] - mult[i][k] * rhs[k];
        }
    }
    if (coef[3][3] == 0)
        return false;
    sol[3] = rhs[3] / coef[3][3];
    for (int i = 2; i >= 1; --i) {
        double s = 0;
        for (int j = i + 1; j <= 3; ++j)
            s = s + coef[i][j] * sol[j];
        sol[i] = (rhs[i] - s) / coef[i][i];
    }
    out = {sol[1], sol[2], sol[3]};
    return std::isfinite(sol[1]) && std::isfinite(sol[2]) && std::isfinite(sol[3]);
}

} // namespace

class TestElimination : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void solves_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Step>("step");
        QTest::addColumn<Solution>("solution"); // bit for bit, when Done

        const Step done = Step::Done;
        QTest::newRow("2 3 -1") << Rows{{{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}} << done
                                << Solution{2, 3, -1};
        QTest::newRow("zero pivot at k = 1, row 2 below")
            << Rows{{{0, 1, 1, 5}, {1, 0, 1, 4}, {1, 1, 0, 3}}} << done << Solution{1, 2, 3};
        QTest::newRow("zero pivot at k = 2, row 3 below")
            << Rows{{{1, 1, 1, 6}, {1, 1, 2, 9}, {1, 2, 1, 8}}} << done << Solution{1, 2, 3};
        QTest::newRow("zero pivot at k = 1, zero below, row 3 taken")
            << Rows{{{0, 1, 1, 5}, {0, 1, 2, 8}, {1, 1, 1, 6}}} << done << Solution{1, 2, 3};
        QTest::newRow("zero pivots at k = 1 and k = 2")
            << Rows{{{0, 1, 0, 2}, {0, 0, 1, 3}, {1, 0, 0, 1}}} << done << Solution{1, 2, 3};
        QTest::newRow("negative zero pivot is zero")
            << Rows{{{-0.0, 1, 1, 5}, {1, 0, 1, 4}, {1, 1, 0, 3}}} << done << Solution{1, 2, 3};
        QTest::newRow("diagonal") << Rows{{{3, 0, 0, 1}, {0, 2, 0, -3}, {0, 0, 1, 2.5}}} << done
                                  << Solution{1.0 / 3, -1.5, 2.5};
        // Expected bits from an independent computation in the same order;
        // a fused multiply-add, a multiplier recomputed per column or the
        // division spread over rhs(i) and s give other bits.
        QTest::newRow("decimals, order of arithmetic")
            << Rows{{{0.1, 0.7, 0.3, 0.9}, {0.2, 0.3, 0.9, 0.4}, {0.7, 0.1, 0.6, 0.5}}} << done
            << Solution{0x1.431b56fd83bc2p-1, 0x1.3e22cbce4a902p+0, -0x1.c2b14b643ef9p-4};
        QTest::newRow("mixed signs, order of arithmetic")
            << Rows{{{1.1, 2.3, -0.7, 3.9}, {0.4, -1.7, 2.9, 0.3}, {2.2, 0.9, 1.3, -4.1}}} << done
            << Solution{-0x1.fed7919c39829p+2, 0x1.ca02e513f9702p+2, 0x1.59923070b4a33p+2};
        // Row 3 is the sum of rows 1 and 2, but the third pivot is left as a
        // rounding residue of 2^-51, which is not zero.
        QTest::newRow("singular, residue pivot solved")
            << Rows{{{7, 6, 8, 1}, {1, 8, 1, 2}, {8, 14, 9, 3}}} << done
            << Solution{-0x1.47ae147ae147bp-4, 0x1.0a3d70a3d70a4p-2, 0};
        QTest::newRow("solution underflows to zero")
            << Rows{{{1e300, 0, 0, 1e-300}, {0, 1, 0, 1}, {0, 0, 1, 1}}} << done
            << Solution{0, 1, 1};

        const Step zero = Step::ZeroPivot;
        QTest::newRow("all zero") << Rows{} << zero << Solution{};
        QTest::newRow("third pivot exactly zero")
            << Rows{{{1, 2, 3, 1}, {4, 5, 6, 2}, {7, 8, 9, 3}}} << zero << Solution{};
        QTest::newRow("first column zero")
            << Rows{{{0, 1, 2, 1}, {0, 3, 1, 2}, {0, 1, 1, 3}}} << zero << Solution{};
        QTest::newRow("second pivot zero with zero below")
            << Rows{{{1, 1, 1, 1}, {2, 2, 3, 2}, {3, 3, 5, 3}}} << zero << Solution{};
        QTest::newRow("third pivot zero after exchanges")
            << Rows{{{0, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}}} << zero << Solution{};

        const Step range = Step::BeyondRange;
        QTest::newRow("multiplier from a tiny pivot")
            << Rows{{{1e-300, 0, 0, 1}, {1e10, 1, 0, 1}, {0, 0, 1, 1}}} << range << Solution{};
        QTest::newRow("product in a row")
            << Rows{{{1e-200, 1e200, 0, 0}, {1, 1, 0, 1}, {0, 0, 1, 1}}} << range << Solution{};
        QTest::newRow("difference in a row")
            << Rows{{{1, 1e308, 0, 0}, {-1, 1e308, 0, 1}, {0, 0, 1, 1}}} << range << Solution{};
        QTest::newRow("right-hand side")
            << Rows{{{1, 0, 0, 1e308}, {-1, 1, 0, 1e308}, {0, 0, 1, 1}}} << range << Solution{};
        QTest::newRow("quotient of the last pivot")
            << Rows{{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1e-300, 1e300}}} << range << Solution{};
        QTest::newRow("product in the back substitution")
            << Rows{{{1, 1e300, 0, 0}, {0, 1, 0, 1e300}, {0, 0, 1, 1}}} << range << Solution{};
        QTest::newRow("sum in the back substitution")
            << Rows{{{1, 1e308, 1e308, 0}, {0, 1, 0, 1}, {0, 0, 1, 1}}} << range << Solution{};
        QTest::newRow("difference before the last division")
            << Rows{{{1, -1e308, 0, 1e308}, {0, 1, 0, 1}, {0, 0, 1, 1}}} << range << Solution{};
        QTest::newRow("last division")
            << Rows{{{1e-300, 0, 0, 1e300}, {0, 1, 0, 1}, {0, 0, 1, 1}}} << range << Solution{};
    }

    void solves()
    {
        QFETCH(Rows, rows);
        QFETCH(Step, step);
        QFETCH(Solution, solution);

        LinearSystem3 system = systemOf(rows);
        QCOMPARE(solve(system), step);
        if (step != Step::Done)
            return;
        for (int i = 1; i <= 3; ++i) {
            if (!sameBits(system.sol[i], solution[i - 1]))
                QFAIL(qPrintable(QString::asprintf("sol(%d) is %a, expected %a", i, system.sol[i],
                                                   solution[i - 1])));
        }
    }

    // Exchanging with the first non-zero row below instead of only the row
    // directly below changes nothing for a system that the narrower rule
    // solves: same bits, on the worked examples and on many small systems
    // full of zero pivots.
    void exchangeKeepsTheBitsOfTheRowBelowRule()
    {
        std::vector<Rows> systems = {
            {{{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}},
            {{{0, 1, 1, 5}, {1, 0, 1, 4}, {1, 1, 0, 3}}},
            {{{1, 1, 1, 6}, {1, 1, 2, 9}, {1, 2, 1, 8}}},
            {{{7, 6, 8, 1}, {1, 8, 1, 2}, {8, 14, 9, 3}}},
            {{{3, 0, 0, 1}, {0, 2, 0, -3}, {0, 0, 1, 2.5}}},
            {{{1, 0, 0, 2.000004}, {0, 1, 0, 2.000006}, {0, 0, 1, 0}}},
        };
        std::mt19937 random(20240527);
        for (int n = 0; n < 20000; ++n) {
            Rows rows;
            for (auto& row : rows) {
                for (double& value : row) {
                    // A third zeros, the rest small fractions of both signs.
                    const std::uint32_t pick = random();
                    value =
                        pick % 3 == 0 ? 0.0 : double(int(pick / 3 % 19) - 9) / (1 + pick / 57 % 7);
                }
            }
            systems.push_back(rows);
        }

        int exchanged = 0;
        for (const Rows& rows : systems) {
            Solution expected;
            if (!solveExchangingOnlyBelow(rows, expected))
                continue;
            LinearSystem3 system = systemOf(rows);
            QCOMPARE(solve(system), Step::Done);
            for (int i = 1; i <= 3; ++i)
                QVERIFY(sameBits(system.sol[i], expected[i - 1]));
            if (rows[0][0] == 0)
                ++exchanged;
        }
        // The comparison covered systems that needed an exchange.
        QVERIFY(exchanged > 100);
    }

    // A row exchange moves the right-hand side with its row, and the rows
    // below the pivot see the exchanged pivot row.
    void exchangeMovesWholeRows()
    {
        LinearSystem3 system = systemOf(Rows{{{0, 1, 1, 5}, {0, 1, 2, 8}, {1, 1, 1, 6}}});
        QCOMPARE(system.Eliminate(), Step::Done);
        QCOMPARE(system.coef[1][1], 1.0);
        QCOMPARE(system.rhs[1], 6.0);
        QCOMPARE(system.mult[2][1], 0.0); // the zero row below keeps its values
        QCOMPARE(system.mult[3][1], 0.0);
        QCOMPARE(system.coef[2][2], 1.0);
        QCOMPARE(system.rhs[2], 8.0);
    }

    // The storage carries nothing from one solve to the next.
    void secondSolveDependsOnlyOnItsRows()
    {
        LinearSystem3 reused = systemOf(Rows{{{1, 2, 3, 1}, {4, 5, 6, 2}, {7, 8, 9, 3}}});
        QCOMPARE(solve(reused), Step::ZeroPivot);
        const Rows rows{{{0.1, 0.7, 0.3, 0.9}, {0.2, 0.3, 0.9, 0.4}, {0.7, 0.1, 0.6, 0.5}}};
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j)
                reused.coef[i][j] = rows[i - 1][j - 1];
            reused.rhs[i] = rows[i - 1][3];
        }
        LinearSystem3 fresh = systemOf(rows);
        QCOMPARE(solve(reused), Step::Done);
        QCOMPARE(solve(fresh), Step::Done);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(sameBits(reused.sol[i], fresh.sol[i]));
    }
};

QTEST_APPLESS_MAIN(TestElimination)

#include "test_elimination.moc"
