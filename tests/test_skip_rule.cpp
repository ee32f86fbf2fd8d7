// The skip-on-failure rule's arithmetic: which operations fail a statement.
#include "solvers/skip_rule.h"

#include <QTest>

#include <cfloat>

using solvers::Real;
using solvers::Working;

// Each case builds one Real statement, then checks whether it failed and, if it did not, what
// value it holds.
class TestSkipRule : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void statements()
    {
        const Real big = 1e300;
        struct Case {
            const char* name;
            Real statement;
            bool ok;
            double value;
        };
        // The cases cover overflow in a product, in a sum and in an inner step hidden by a later
        // division, and division by zero, by negative zero and zero by zero. They also cover the
        // square root of a negative and text that is unreadable or out of range. Underflow to zero
        // counts as no failure, and ٢٫٥ reads as 2.5, so doubling it gives 5.
        const Case cases[] = {
            {"plain arithmetic", (Real(8) - Real(2)) / Real(3) * -1, true, -2},
            {"product beyond range", big * big, false, 0},
            {"sum beyond range", Real(DBL_MAX) + Real(DBL_MAX), false, 0},
            // The infinity of a * 2 would vanish in x / inf = 0.
            {"inner overflow hidden by a division", Real(1) / (Real(DBL_MAX) * 2), false, 0},
            {"division by zero", Real(1) / Real(0), false, 0},
            {"zero by zero", Real(0) / Real(0), false, 0},
            {"division by negative zero", Real(1) / Real(-0.0), false, 0},
            {"underflow is no failure", Real(1e-300) * Real(1e-300), true, 0},
            {"quotient underflows", Real(1e-300) / Real(1e300), true, 0},
            {"square root", solvers::Sqrt(Real(2.25)), true, 1.5},
            {"square root of a negative", solvers::Sqrt(Real(-1)), false, 0},
            {"failed read", solvers::Read(u"abc") + 1, false, 0},
            {"read beyond range", solvers::Read(u"1e400"), false, 0},
            {"read", solvers::Read(u"٢٫٥") * 2, true, 5},
        };
        for (const Case& c : cases) {
            QVERIFY2(c.statement.ok() == c.ok, c.name);
            // The value is compared only for statements that succeeded.
            if (c.ok)
                QVERIFY2(c.statement.value() == c.value, c.name);
        }
    }

    void workingValues()
    {
        // A fresh Working is empty: its text is empty, it acts as 0 in a statement, and so 1
        // divided by it fails.
        Working d;
        QVERIFY(d.empty());
        QCOMPARE(d.text(), QString()); // empty writes the empty text
        QVERIFY(!(d.number() < 0));    // and counts as 0
        QVERIFY((d() + 5).ok());
        QCOMPARE((d() + 5).value(), 5.0);
        QVERIFY(!(Real(1) / d()).ok());

        // A failed assignment leaves the Working as it was: empty here, and still 0.5 below when
        // 1/0 fails. A -0.0 result writes as "0".
        d = Real(1e300) * Real(1e300); // a failed statement writes nothing
        QVERIFY(d.empty());
        d = Real(-0.0) * 1;
        QCOMPARE(d.text(), QStringLiteral("0"));
        d = Real(0.5);
        d = Real(1) / Real(0);
        QCOMPARE(d.text(), QStringLiteral("0.5"));
    }
};

QTEST_GUILESS_MAIN(TestSkipRule)
#include "test_skip_rule.moc"
