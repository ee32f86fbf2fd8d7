// The exact arithmetic of the three-variable system alone: solutions,
// zero pivots and row exchanges, and which case a system without a unique
// solution is.
#include "solvers/elimination.h"
#include "tests/support/exact_literal.h"

#include <QTest>

#include <array>
#include <random>
#include <string>

using numbers::Rational;
using solvers::Eliminate;
using solvers::Elimination;
using solvers::RowOperation;
using solvers::System3;
using testing::Q;

// Rows of a system as the student types them: coefficients of س, ص and ع,
// then the right-hand side.
using Rows = std::array<std::array<const char*, 4>, 3>;
using Solution = std::array<const char*, 3>;

Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Solution)
Q_DECLARE_METATYPE(Elimination::Kind)

namespace
{

System3 systemOf(const Rows& rows)
{
    System3 system;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            system.coef[i][j] = Q(rows[i - 1][j - 1]);
        system.rhs[i] = Q(rows[i - 1][3]);
    }
    return system;
}

Rational determinant(const System3& s)
{
    const auto& a = s.coef;
    return a[1][1] * (a[2][2] * a[3][3] - a[2][3] * a[3][2]) -
           a[1][2] * (a[2][1] * a[3][3] - a[2][3] * a[3][1]) +
           a[1][3] * (a[2][1] * a[3][2] - a[2][2] * a[3][1]);
}

} // namespace

class TestElimination : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void solves_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Elimination::Kind>("kind");
        QTest::addColumn<Solution>("solution"); // when unique
        QTest::addColumn<QString>("exchanges"); // "pivot row<->row", in order

        const auto unique = Elimination::Kind::Unique;
        const auto none = Elimination::Kind::NoSolution;
        const auto infinite = Elimination::Kind::Infinite;
        const Solution noValues{"0", "0", "0"};

        // clang-format off
        QTest::newRow("2 3 -1") << Rows{{{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}}}
                                << unique << Solution{"2", "3", "-1"} << "";
        QTest::newRow("zero pivot at k = 1, row 2 below")
            << Rows{{{"0", "1", "1", "5"}, {"1", "0", "1", "4"}, {"1", "1", "0", "3"}}}
            << unique << Solution{"1", "2", "3"} << "1<->2";
        QTest::newRow("zero pivot at k = 2, row 3 below")
            << Rows{{{"1", "1", "1", "6"}, {"1", "1", "2", "9"}, {"1", "2", "1", "8"}}}
            << unique << Solution{"1", "2", "3"} << "2<->3";
        QTest::newRow("zero pivot at k = 1, zero below, row 3 taken")
            << Rows{{{"0", "1", "1", "5"}, {"0", "1", "2", "8"}, {"1", "1", "1", "6"}}}
            << unique << Solution{"1", "2", "3"} << "1<->3";
        QTest::newRow("zero pivots at k = 1 and k = 2")
            << Rows{{{"0", "1", "0", "2"}, {"0", "0", "1", "3"}, {"1", "0", "0", "1"}}}
            << unique << Solution{"1", "2", "3"} << "1<->3 2<->3";
        QTest::newRow("diagonal with a third")
            << Rows{{{"3", "0", "0", "1"}, {"0", "2", "0", "-3"}, {"0", "0", "1", "2.5"}}}
            << unique << Solution{"1/3", "-1.5", "2.5"} << "";
        // A tiny first pivot is a pivot like any other: nothing to exchange,
        // and the answer is exact.
        QTest::newRow("first pivot 1E-17")
            << Rows{{{"1e-17", "1", "0", "1"}, {"1", "1", "0", "2"}, {"0", "0", "1", "1"}}}
            << unique << Solution{"100000000000000000/99999999999999999", "99999999999999998/99999999999999999", "1"} << "";
        QTest::newRow("decimals the student typed")
            << Rows{{{"0.1", "0.2", "0.3", "1.4"}, {"0.4", "0.5", "0.6", "3.2"}, {"0.7", "0.8", "1", "5.3"}}}
            << unique << Solution{"1", "2", "3"} << "";

        // Singular systems: exactly zero now means zero.
        QTest::newRow("1 to 9, consistent")
            << Rows{{{"1", "2", "3", "1"}, {"4", "5", "6", "2"}, {"7", "8", "9", "3"}}}
            << infinite << noValues << "";
        QTest::newRow("1 to 9, inconsistent")
            << Rows{{{"1", "2", "3", "1"}, {"4", "5", "6", "2"}, {"7", "8", "9", "4"}}}
            << none << noValues << "";
        QTest::newRow("third row the sum of the others, once a rounding residue")
            << Rows{{{"7", "6", "8", "1"}, {"1", "8", "1", "2"}, {"8", "14", "9", "3"}}}
            << infinite << noValues << "";
        QTest::newRow("tenths, third row the sum of the others")
            << Rows{{{"0.1", "0.2", "0.3", "1"}, {"0.4", "0.5", "0.6", "2"}, {"0.5", "0.7", "0.9", "3.1"}}}
            << none << noValues << "";
        QTest::newRow("tenths, consistent")
            << Rows{{{"0.1", "0.2", "0.3", "1"}, {"0.4", "0.5", "0.6", "2"}, {"0.5", "0.7", "0.9", "3"}}}
            << infinite << noValues << "";
        QTest::newRow("a row of zeros equal to 1")
            << Rows{{{"0", "0", "0", "1"}, {"1", "0", "0", "1"}, {"0", "1", "0", "1"}}}
            << none << noValues << "1<->2 2<->3";
        QTest::newRow("all zeros")
            << Rows{{{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}}}
            << infinite << noValues << "";
        QTest::newRow("all coefficients zero, one right-hand side not")
            << Rows{{{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "2"}}}
            << none << noValues << "";
        QTest::newRow("first column empty, the rest solvable")
            << Rows{{{"0", "1", "1", "5"}, {"0", "1", "2", "8"}, {"0", "2", "3", "13"}}}
            << infinite << noValues << "";
        QTest::newRow("three equal rows")
            << Rows{{{"1", "1", "1", "3"}, {"2", "2", "2", "6"}, {"-1", "-1", "-1", "-3"}}}
            << infinite << noValues << "";
        // clang-format on
    }

    void solves()
    {
        QFETCH(Rows, rows);
        QFETCH(Elimination::Kind, kind);
        QFETCH(Solution, solution);
        QFETCH(QString, exchanges);

        const Elimination e = Eliminate(systemOf(rows));
        QCOMPARE(e.kind, kind);
        QStringList seen;
        for (const RowOperation& step : e.steps) {
            if (step.kind == RowOperation::Kind::Exchange)
                seen << QStringLiteral("%1<->%2").arg(step.pivotRow).arg(step.row);
        }
        QCOMPARE(seen.join(' '), exchanges);
        if (kind == Elimination::Kind::Unique) {
            for (int i = 1; i <= 3; ++i)
                COMPARE_EXACT(e.sol[i], Q(solution[i - 1]));
        }
        if (kind == Elimination::Kind::NoSolution) {
            // The row it names reads 0 = k with k not zero.
            const int row = e.contradiction;
            for (int j = 1; j <= 3; ++j)
                QVERIFY(e.triangular.coef[row][j].isZero());
            QVERIFY(!e.triangular.rhs[row].isZero());
        }
    }

    // Each recorded step holds the system after it, and the last is the
    // triangular form: below every pivot there are only zeros.
    void stepsLeadToTriangularForm()
    {
        const Elimination e = Eliminate(
            systemOf(Rows{{{"0", "1", "1", "5"}, {"2", "1", "-1", "1"}, {"1", "-1", "2", "5"}}}));
        QVERIFY(!e.steps.empty());
        QCOMPARE(e.steps.front().kind, RowOperation::Kind::Exchange);
        for (const RowOperation& step : e.steps) {
            if (step.kind == RowOperation::Kind::Subtract) {
                QVERIFY(!step.multiplier.isZero());
                QVERIFY(step.after.coef[step.row][step.column].isZero());
            }
        }
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j < i; ++j)
                QVERIFY(e.triangular.coef[i][j].isZero());
            COMPARE_EXACT(e.steps.back().after.rhs[i], e.triangular.rhs[i]);
        }
    }

    // Each recorded step is the row operation it names, applied to the
    // system before it, exactly: an exchange swaps two rows, a subtraction
    // takes the multiplier (the entry over the pivot) times the pivot row
    // from its row and leaves the others. Random systems with many zeros
    // (row exchanges, columns without a pivot, both kinds of singular
    // system), of short numbers and of decimals of 1500 digits, which take
    // another way to the same values.
    void everyStepIsTheRowOperationItNames()
    {
        std::mt19937_64 random(2024);
        auto entry = [&random](bool longDecimal) {
            if (random() % 3 == 0)
                return Rational(0);
            if (longDecimal) {
                std::string digits;
                for (int d = 0; d < 1500; ++d)
                    digits += static_cast<char>('0' + random() % 10);
                return Rational::FromDecimal(random() % 2 == 0, digits,
                                             -static_cast<long long>(random() % 120));
            }
            return Rational(static_cast<long>(random() % 7) - 3) / 2;
        };
        int exchanges = 0;
        for (int round = 0; round < 1500; ++round) {
            const bool longDecimals = round % 10 == 0;
            System3 s;
            for (int i = 1; i <= 3; ++i) {
                for (int j = 1; j <= 3; ++j)
                    s.coef[i][j] = entry(longDecimals);
                s.rhs[i] = entry(longDecimals);
            }
            if (round % 4 == 1) // row 3 repeats row 1, with another rhs or not
                s.coef[3] = s.coef[1];
            const Elimination e = Eliminate(s);
            System3 before = s;
            for (const RowOperation& step : e.steps) {
                System3 expected = before;
                if (step.kind == RowOperation::Kind::Exchange) {
                    ++exchanges;
                    std::swap(expected.coef[step.row], expected.coef[step.pivotRow]);
                    std::swap(expected.rhs[step.row], expected.rhs[step.pivotRow]);
                } else {
                    const int i = step.row;
                    const int p = step.pivotRow;
                    COMPARE_EXACT(step.multiplier,
                                  before.coef[i][step.column] / before.coef[p][step.column]);
                    for (int j = 1; j <= 3; ++j)
                        expected.coef[i][j] =
                            before.coef[i][j] - step.multiplier * before.coef[p][j];
                    expected.rhs[i] = before.rhs[i] - step.multiplier * before.rhs[p];
                }
                for (int i = 1; i <= 3; ++i) {
                    for (int j = 1; j <= 3; ++j)
                        COMPARE_EXACT(step.after.coef[i][j], expected.coef[i][j]);
                    COMPARE_EXACT(step.after.rhs[i], expected.rhs[i]);
                }
                before = step.after;
            }
            for (int i = 1; i <= 3; ++i) {
                for (int j = 1; j <= 3; ++j)
                    COMPARE_EXACT(e.triangular.coef[i][j], before.coef[i][j]);
                COMPARE_EXACT(e.triangular.rhs[i], before.rhs[i]);
            }
            if (e.kind == Elimination::Kind::Unique) {
                // Back substitution in the triangular form.
                const System3& t = e.triangular;
                for (int i = 3; i >= 1; --i) {
                    Rational sum = t.rhs[i];
                    for (int j = i + 1; j <= 3; ++j)
                        sum = sum - t.coef[i][j] * e.sol[j];
                    COMPARE_EXACT(e.sol[i], sum / t.coef[i][i]);
                }
            }
        }
        QVERIFY(exchanges > 100);
    }

    // Random systems with one-decimal coefficients, a third of them made
    // singular: the solver finds a unique solution exactly when the
    // determinant is not zero, that solution satisfies the three equations
    // exactly, and a singular system is told apart by its right-hand side.
    void randomSystems()
    {
        std::mt19937_64 random(99);
        auto tenth = [&random]() {
            const long n = static_cast<long>(random() % 41) - 20;
            return Rational(n) / 10;
        };
        int counts[3] = {};
        for (int round = 0; round < 3000; ++round) {
            System3 s;
            for (int i = 1; i <= 3; ++i) {
                for (int j = 1; j <= 3; ++j)
                    s.coef[i][j] = tenth();
                s.rhs[i] = tenth();
            }
            bool consistent = true;
            if (round % 3 == 0) {
                // Row 3 = x × row 1 + y × row 2, with or without its rhs.
                const Rational x = tenth(), y = tenth();
                for (int j = 1; j <= 3; ++j)
                    s.coef[3][j] = x * s.coef[1][j] + y * s.coef[2][j];
                consistent = round % 2 == 0;
                s.rhs[3] = x * s.rhs[1] + y * s.rhs[2] + (consistent ? 0 : 1);
            }
            const Elimination e = Eliminate(s);
            ++counts[static_cast<int>(e.kind)];
            QCOMPARE(e.kind == Elimination::Kind::Unique, !determinant(s).isZero());
            if (e.kind == Elimination::Kind::Unique) {
                for (int i = 1; i <= 3; ++i) {
                    const Rational left =
                        s.coef[i][1] * e.sol[1] + s.coef[i][2] * e.sol[2] + s.coef[i][3] * e.sol[3];
                    COMPARE_EXACT(left, s.rhs[i]);
                }
            } else if (!consistent) {
                // Row 3 minus the same combination of rows 1 and 2 reads
                // 0 = 1, whatever rows 1 and 2 are.
                QCOMPARE(e.kind, Elimination::Kind::NoSolution);
            }
        }
        QVERIFY(counts[0] > 1000 && counts[1] > 300 && counts[2] > 300);
    }
};

QTEST_APPLESS_MAIN(TestElimination)
#include "test_elimination.moc"
