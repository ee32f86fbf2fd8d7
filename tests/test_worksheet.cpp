// Worksheets: for a table of settings, the sheet's exercises each solved
// again here and held to the answer kind or case it was made for; the same
// number giving the same sheet (pinned to exact exercises, so the sheet of a
// teacher's number never changes), another number another sheet; settings
// out of range refused and settings no range can meet reported, both with
// their reason.
#include "solvers/from_text.h"
#include "solvers/worksheet.h"
#include "tests/support/exact_literal.h"
#include "working/plain_text.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace solvers;
using numbers::Rational;
using testing::Q;

// Checks worksheet making from settings. Each data row builds WorksheetSettings through Sheet, and
// Made turns MakeWorksheet's result into a list of exercises. Checked solves each exercise again
// with the library's solvers and holds it to its case, and OfKind holds it to its answer kind.
// Recognised reduces an exercise to sign-turned, sorted rows, so a reordered or negated copy
// counts as a repeat. Written prints an exercise as its kind word and numerators, so that whole
// sheets compare as string lists. The refusal tests call CheckSettings before MakeWorksheet, match
// part of the English reason and require an Arabic one.
Q_DECLARE_METATYPE(WorksheetSettings)

namespace
{

// Defaults used by most rows: coefficients −10..10, sheet number 1 and a 25 percent special share.
// count is indexed linear, system2, quadratic, system3, as the rows' labels and the refusal
// reasons show.
WorksheetSettings Sheet(std::array<int, 4> count, std::set<AnswerKind> answers,
                        std::set<Special> specials = {}, int lowest = -10, int highest = 10,
                        std::uint32_t number = 1, int share = 25)
{
    WorksheetSettings s;
    s.count = count;
    s.answers = std::move(answers);
    s.specials = std::move(specials);
    s.lowest = lowest;
    s.highest = highest;
    s.number = number;
    s.specialShare = share;
    return s;
}

// A WorksheetProblem is logged with its English reason and gives an empty list, so the caller's
// count comparison fails with the reason in the log.
std::vector<Exercise> Made(const WorksheetSettings& settings)
{
    auto made = MakeWorksheet(settings);
    if (const auto* problem = std::get_if<WorksheetProblem>(&made)) {
        qWarning("%s", qPrintable(problem->english));
        return {};
    }
    return std::get<std::vector<Exercise>>(made);
}

// The test's own reading of an answer kind, from a value's lowest terms.
bool OfKind(const std::vector<Rational>& values, AnswerKind kind)
{
    // Set once any value is not an integer; only a non-whole kind needs it.
    bool notWhole = false;
    for (const Rational& v : values) {
        // The denominator is read through its text into a long, so the tests below work on a plain
        // integer; the value is taken in lowest terms.
        const long denominator = std::stol(v.denominator().toString());
        notWhole = notWhole || denominator != 1;
        if (kind == AnswerKind::Whole && denominator != 1)
            return false;
        // A fraction's denominator may be at most 12: 7/12 passes, 5/13 fails.
        if (kind == AnswerKind::Fraction && denominator > 12)
            return false;
        // 10 % d is 0 only for d of 1, 2, 5 or 10, so a decimal has one place at most: 3/2 = 1.5
        // passes, 1/4 fails.
        if (kind == AnswerKind::Decimal && 10 % denominator != 0)
            return false;
    }
    // A non-whole kind needs at least one non-integer value, so a system solved by {2, 3} is not
    // of kind Fraction, even though each value passes the denominator test.
    return kind == AnswerKind::Whole || notWhole;
}

// The exercise's case and answers, from a solve of its numbers here.
QString Checked(const Exercise& e)
{
    // Returns an empty string when the exercise holds, else a short reason. The layout of numbers
    // depends on the kind: linear a, b; system2 two rows a, b, c; quadratic a, b, c; system3 three
    // rows of three coefficients and a right-hand side.
    const std::vector<Rational>& n = e.numbers;
    // Turns a condition into the empty string or the given reason, so that each branch returns one
    // expression.
    const auto expect = [&](bool holds, const char* what) {
        return holds ? QString() : QString::fromLatin1(what);
    };
    switch (e.kind) {
    case EquationKind::Linear: {
        // A linear exercise is never special, must be solvable and must have its answer of the
        // kind it carries; the kind is dereferenced, so it must be set.
        const FirstDegree s = SolveFirstDegree(n[0], n[1]);
        return expect(!e.special && s.solvable && OfKind({s.x}, *e.answers), "linear answer");
    }
    case EquationKind::System2: {
        // Indices 0, 1 and 3, 4 are the coefficients, and 2 and 5 are the right-hand sides. Any
        // zero coefficient is refused, even where the system would still solve.
        if (n[0].isZero() || n[1].isZero() || n[3].isZero() || n[4].isZero())
            return QStringLiteral("a zero coefficient");
        const Cramer s = SolveByCramer(n[0], n[1], n[2], n[3], n[4], n[5]);
        if (e.special == Special::NoSolution)
            return expect(s.kind == Cramer::Kind::NoSolution, "not without solution");
        if (e.special == Special::InfinitelyMany)
            return expect(s.kind == Cramer::Kind::Infinite, "not infinitely many");
        // A unique solution is also substituted back into both equations, so the check does not
        // rest on the solver alone.
        return expect(s.kind == Cramer::Kind::Unique && OfKind({s.x, s.y}, *e.answers) &&
                          n[0] * s.x + n[1] * s.y == n[2] && n[3] * s.x + n[4] * s.y == n[5],
                      "two variables' answer");
    }
    case EquationKind::Quadratic: {
        const Quadratic s = SolveQuadratic(n[0], n[1], n[2]);
        if (n[0].isZero())
            return QStringLiteral("a = 0");
        if (e.special == Special::NoRealRoot)
            return expect(s.kind == Quadratic::Kind::NoRealRoot, "has real roots");
        // A surd exercise needs two roots, both irrational, and no special case.
        if (e.answers == AnswerKind::Surd)
            return expect(!e.special && s.kind == Quadratic::Kind::TwoRoots &&
                              !s.first.isRational() && !s.second.isRational(),
                          "roots not irrational");
        // Every other case needs rational roots, and each root is substituted back into a x² + b x
        // + c.
        const bool rational = s.first.isRational() && s.second.isRational();
        if (!rational)
            return QStringLiteral("roots not rational");
        const Rational r1 = s.first.rational();
        const Rational r2 = s.second.rational();
        const bool roots = n[0] * r1 * r1 + n[1] * r1 + n[2] == Rational(0) &&
                           n[0] * r2 * r2 + n[1] * r2 + n[2] == Rational(0);
        // A repeated root is checked once against the answer kind. For example, 4x² + 12x + 9 has
        // the single root −3/2, which fits Fraction (denominator 2) and Decimal (−1.5).
        if (e.special == Special::RepeatedRoot)
            return expect(s.kind == Quadratic::Kind::OneRoot && roots && OfKind({r1}, *e.answers),
                          "no repeated root of its kind");
        return expect(s.kind == Quadratic::Kind::TwoRoots && roots && OfKind({r1, r2}, *e.answers),
                      "quadratic's roots");
    }
    case EquationKind::System3: {
        System3 system;
        // i % 4 == 3 picks a row's right-hand side, and the other indices are coefficients.
        // System3 counts from 1, so i = 6 goes to coef[2][3] and i = 7 goes to rhs[2].
        for (int i = 0; i < 12; ++i) {
            if (i % 4 != 3 && n[std::size_t(i)].isZero())
                return QStringLiteral("a zero coefficient");
            (i % 4 == 3 ? system.rhs[i / 4 + 1] : system.coef[i / 4 + 1][i % 4 + 1]) =
                n[std::size_t(i)];
        }
        const Elimination s = Eliminate(system);
        if (e.special == Special::NoSolution)
            return expect(s.kind == Elimination::Kind::NoSolution, "not without solution");
        if (e.special == Special::InfinitelyMany)
            return expect(s.kind == Elimination::Kind::Infinite, "not infinitely many");
        // The solution is substituted into each of the three equations, and the loop stops at the
        // first that fails.
        bool holds = s.kind == Elimination::Kind::Unique;
        for (int i = 1; holds && i <= 3; ++i)
            holds = system.coef[i][1] * s.sol[1] + system.coef[i][2] * s.sol[2] +
                        system.coef[i][3] * s.sol[3] ==
                    system.rhs[i];
        return expect(holds && OfKind({s.sol[1], s.sol[2], s.sol[3]}, *e.answers),
                      "three variables' answer");
    }
    }
    // Reached only for a kind outside the four cases.
    return QStringLiteral("no kind");
}

// An exercise as a teacher would recognise it again: each equation with
// its signs turned so that it starts positive, the equations in any order.
std::vector<std::string> Recognised(const Exercise& e)
{
    // One equation's width: three numbers per system2 row, four per system3 row. A linear or
    // quadratic exercise is a single equation.
    const std::size_t width = e.kind == EquationKind::System2   ? 3
                              : e.kind == EquationKind::System3 ? 4
                                                                : e.numbers.size();
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < e.numbers.size(); i += width) {
        // A row whose first number is negative is multiplied by −1, so 2 3 4 and −2 −3 −4 read
        // alike; a row that starts with zero keeps its signs.
        const int sign = e.numbers[i].sign();
        std::string row;
        for (std::size_t j = i; j < i + width; ++j)
            row += (sign < 0 ? -e.numbers[j] : e.numbers[j]).numerator().toString() + " ";
        rows.push_back(row);
    }
    // Sorting makes the order of the equations irrelevant.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// For example "linear 2 -10"; the pinned sheets below are written in this form.
QString Written(const Exercise& e)
{
    QStringList numbers;
    for (const Rational& n : e.numbers)
        numbers << QString::fromStdString(n.numerator().toString());
    return KindWord(e.kind) + QLatin1Char(' ') + numbers.join(QLatin1Char(' '));
}

QStringList Written(const std::vector<Exercise>& sheet)
{
    QStringList lines;
    for (const Exercise& e : sheet)
        lines << Written(e);
    return lines;
}

} // namespace

class TestWorksheet : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void sheetsHoldWhatTheyPromise_data()
    {
        QTest::addColumn<WorksheetSettings>("settings");
        using A = AnswerKind;
        using S = Special;
        // every holds all four answer kinds and all holds all four special cases, for rows that
        // ask for everything.
        const std::set<A> every = {A::Whole, A::Fraction, A::Decimal, A::Surd};
        const std::set<S> all = {S::NoSolution, S::InfinitelyMany, S::RepeatedRoot, S::NoRealRoot};

        QTest::newRow("12 linear, whole answers") << Sheet({12, 0, 0, 0}, {A::Whole});
        QTest::newRow("40 of every kind, every kind of answer") << Sheet({40, 40, 40, 40}, every);
        // Sheet 7, with half of each kind special wherever one of the cases fits that kind.
        QTest::newRow("40 of every kind, every case, half of them special")
            << Sheet({40, 40, 40, 40}, every, all, -10, 10, 7, 50);
        QTest::newRow("quadratics: surds, a repeated root and none real, 90 %")
            << Sheet({0, 0, 20, 0}, {A::Surd}, {S::RepeatedRoot, S::NoRealRoot}, -10, 10, 3, 90);
        QTest::newRow("systems: fractions and decimals in -20..20")
            << Sheet({0, 30, 0, 30}, {A::Fraction, A::Decimal}, {}, -20, 20, 11);
        // Five systems at 90 percent: (5·90 + 50)/100 = 5 is clamped to 4, so one system of each
        // kind keeps a single answer.
        QTest::newRow("systems without one answer, 90 %: never all")
            << Sheet({0, 5, 0, 5}, {A::Whole}, {S::NoSolution, S::InfinitelyMany}, -10, 10, 5, 90);
        QTest::newRow("positive coefficients 1..9")
            << Sheet({20, 20, 20, 20}, {A::Whole, A::Fraction}, all, 1, 9, 19);
        // The widest coefficient range together with the largest allowed sheet number.
        QTest::newRow("wide range -999..999, the largest sheet number")
            << Sheet({40, 40, 40, 40}, every, all, -999, 999, kMaxSheetNumber);
        // With a single exercise of a kind, the special count is expected to be 0, even at 90
        // percent.
        QTest::newRow("one exercise of each kind with special cases: none special")
            << Sheet({1, 1, 1, 1}, {A::Decimal}, all, -10, 10, 2, 90);
        QTest::newRow("decimals in -5..5") << Sheet({10, 10, 10, 10}, {A::Decimal}, all, -5, 5, 8);
    }

    void sheetsHoldWhatTheyPromise()
    {
        QFETCH(WorksheetSettings, settings);
        const std::vector<Exercise> sheet = Made(settings);

        // Per-kind counts of exercises and of special ones; seen counts each recognised exercise;
        // answered collects the answer kinds that occur.
        std::map<EquationKind, int> count;
        std::map<EquationKind, int> special;
        std::map<std::pair<EquationKind, std::vector<std::string>>, int> seen;
        std::set<AnswerKind> answered;
        // previous starts at Linear, so a sheet's kinds may never step back in the enum's order.
        EquationKind previous = EquationKind::Linear;
        for (const Exercise& e : sheet) {
            const QString what = Written(e);
            QVERIFY2(e.kind >= previous, qPrintable(what)); // kind by kind
            previous = e.kind;
            // NumberCount is the length of the layout that Checked reads by index.
            QCOMPARE(int(e.numbers.size()), NumberCount(e.kind));
            // Every printed number must be an integer within lowest..highest, both ends included.
            for (const Rational& n : e.numbers)
                QVERIFY2(n.isInteger() && n >= Rational(settings.lowest) &&
                             n <= Rational(settings.highest),
                         qPrintable(what));
            const QString fault = Checked(e);
            QVERIFY2(fault.isEmpty(), qPrintable(what + QStringLiteral(": ") + fault));
            // A repeated-root exercise is neither held to the settings' answer kinds nor counted
            // in answered.
            if (e.answers && e.special != Special::RepeatedRoot) {
                QVERIFY(settings.answers.count(*e.answers));
                answered.insert(*e.answers);
            }
            // A special case may occur only if it was asked for.
            if (e.special) {
                QVERIFY(settings.specials.count(*e.special));
                ++special[e.kind];
            }
            // The key pairs the kind with the recognised form, so the same equations in another
            // order or with signs turned count as a repeat.
            const int times = ++seen[std::pair(e.kind, Recognised(e))];
            QVERIFY2(times == 1, qPrintable(what + " repeats"));
            ++count[e.kind];

            // What the command line says of the printed numbers: a case
            // without one answer is one for it too.
            QStringList texts;
            for (const Rational& n : e.numbers)
                texts << QString::fromStdString(n.numerator().toString());
            // Solving from the printed numerators, as the command line would, must give Solved for
            // an ordinary or repeated-root exercise and NoSingleAnswer for the others.
            const TextSolve solved = SolveTexts(e.kind, texts, DefaultMethod(e.kind));
            const bool single = !e.special || e.special == Special::RepeatedRoot;
            QCOMPARE(solved.status,
                     single ? TextSolve::Status::Solved : TextSolve::Status::NoSingleAnswer);
            // A key in another method comes to the same, with a check that
            // holds.
            for (const MethodName& m : MethodsOf(e.kind)) {
                // An unavailable method is skipped. Each other method must give the same status
                // and message, and its plain working must contain no ✗ mark.
                if (!m.available)
                    continue;
                const TextSolve in = SolveTexts(e.kind, texts, m.method);
                QCOMPARE(in.status, solved.status);
                QCOMPARE(in.message, solved.message);
                const QString text = working::PlainText(in.working);
                QVERIFY2(!text.contains(QStringLiteral("✗")), qPrintable(text));
            }
        }
        // Each kind's count must match the settings exactly.
        for (EquationKind kind : kEquationKinds) {
            const int n = settings.count[std::size_t(kind)];
            QCOMPARE(count[kind], n);
            bool occurs = false;
            // occurs: at least one of the cases asked for fits this kind.
            for (Special s : settings.specials)
                occurs = occurs || Fits(kind, s);
            if (occurs && n > 1) {
                // The share, at least one, never all.
                const int expected = std::clamp((n * settings.specialShare + 50) / 100, 1, n - 1);
                QCOMPARE(special[kind], expected);
            } else {
                // With no fitting case, or with one exercise, no exercise may be special.
                QCOMPARE(special[kind], 0);
            }
        }
        // Every kind of answer asked for that fits a kind on the sheet
        // comes in it, as long as answers are wanted at all.
        for (AnswerKind a : settings.answers) {
            bool fits = false;
            for (EquationKind kind : kEquationKinds)
                fits = fits || (settings.count[std::size_t(kind)] > 1 && Fits(kind, a));
            if (fits)
                QVERIFY2(answered.count(a), qPrintable(AnswerWord(a)));
        }
    }

    // The sheets of a few numbers, exercise by exercise: a teacher who
    // hands out sheet 2024 today gets the same one from any copy, any
    // machine, any later version.
    void aNumberAlwaysGivesItsSheet_data()
    {
        QTest::addColumn<WorksheetSettings>("settings");
        QTest::addColumn<QStringList>("exercises");
        using A = AnswerKind;
        using S = Special;
        // Expected lines are Written forms in sheet order; any change in how exercises are drawn
        // changes them.
        QTest::newRow("sheet 2024, two of each kind, whole answers")
            << Sheet({2, 2, 2, 2}, {A::Whole}, {}, -10, 10, 2024)
            << QStringList{"linear 2 -10",
                           "linear -1 -6",
                           "system2 2 -8 10 2 -1 10",
                           "system2 6 3 0 -1 -3 -10",
                           "quadratic 2 -8 6",
                           "quadratic 1 3 -4",
                           "system3 9 3 4 -4 3 5 -5 5 -3 1 5 -5",
                           "system3 7 9 8 3 -1 -3 8 3 -6 -7 -8 -4"};
        QTest::newRow("sheet 7, quadratics of every case")
            << Sheet({0, 0, 4, 0}, {A::Fraction, A::Surd}, {S::RepeatedRoot, S::NoRealRoot}, -12,
                     12, 7, 50)
            << QStringList{"quadratic 5 -3 -5", "quadratic 3 -8 4", "quadratic 4 12 9",
                           "quadratic 3 -5 7"};
        QTest::newRow("sheet 123456789, systems with fractions and decimals")
            << Sheet({0, 2, 0, 2}, {A::Fraction, A::Decimal}, {S::NoSolution}, -20, 20, 123456789,
                     50)
            << QStringList{"system2 9 17 0 7 12 6", "system2 15 -16 15 15 -16 9",
                           "system3 12 -3 -6 16 4 13 20 12 -12 3 6 -1",
                           "system3 -13 -17 13 13 5 14 10 -7 4 1 -12 -2"};
    }

    void aNumberAlwaysGivesItsSheet()
    {
        QFETCH(WorksheetSettings, settings);
        QFETCH(QStringList, exercises);
        const QStringList sheet = Written(Made(settings));
        QCOMPARE(sheet, exercises);
        // Making the same settings a second time in the same run must agree with the first.
        QCOMPARE(Written(Made(settings)), sheet);
    }

    void anotherNumberAnotherSheet()
    {
        using A = AnswerKind;
        const WorksheetSettings first =
            Sheet({10, 10, 10, 10}, {A::Whole, A::Fraction}, {}, -10, 10, 41);
        WorksheetSettings second = first;
        second.number = 42;
        const QStringList a = Written(Made(first));
        const QStringList b = Written(Made(second));
        // Ten of each kind, so each sheet has 40 lines.
        QCOMPARE(a.size(), 40);
        QCOMPARE(b.size(), 40);
        int same = 0;
        for (const QString& exercise : a)
            same += b.contains(exercise) ? 1 : 0;
        // Sheets 41 and 42 may share fewer than 4 of their 40 exercises.
        QVERIFY2(same < 4, qPrintable(QString::number(same)));

        // Each kind draws on its own: leaving one out or counting another
        // differently leaves the rest of the sheet as it was.
        WorksheetSettings fewer = first;
        // Without system2 and with 25 quadratics, the sheet is linear 0..9, quadratic 10..34 and
        // system3 35..44. The linear block must match a's 0..9, and the system3 block must match
        // a's 30..39.
        fewer.count = {10, 0, 25, 10};
        const QStringList c = Written(Made(fewer));
        QCOMPARE(c.mid(0, 10), a.mid(0, 10));
        QCOMPARE(c.mid(35, 10), a.mid(30, 10));
    }

    void settingsOutOfRangeAreRefused_data()
    {
        QTest::addColumn<WorksheetSettings>("settings");
        QTest::addColumn<QString>("reason");
        using A = AnswerKind;
        using S = Special;
        // Each row holds settings that CheckSettings must refuse, and a part of the English
        // reason.
        QTest::newRow("no kind") << Sheet({0, 0, 0, 0}, {A::Whole}) << "at least one kind";
        QTest::newRow("41 exercises")
            << Sheet({41, 0, 0, 0}, {A::Whole}) << "number of linear exercises must be 1 to 40";
        QTest::newRow("a negative count")
            << Sheet({1, -1, 0, 0}, {A::Whole}) << "number of system2 exercises";
        QTest::newRow("no kind of answer")
            << Sheet({1, 0, 0, 0}, {}) << "at least one kind of answer";
        // Only surd answers are asked for, yet linear exercises are chosen.
        QTest::newRow("surds for a linear equation")
            << Sheet({5, 0, 5, 0}, {A::Surd}) << "fits linear exercises";
        QTest::newRow("a repeated root without quadratics")
            << Sheet({5, 5, 0, 0}, {A::Whole}, {S::RepeatedRoot}) << "repeated-root occurs in none";
        QTest::newRow("no solution without systems")
            << Sheet({0, 0, 5, 0}, {A::Whole}, {S::NoSolution}) << "no-solution occurs in none";
        // The share must lie within 1..90; both rows sit just outside it.
        QTest::newRow("a share of 0 %")
            << Sheet({0, 5, 0, 0}, {A::Whole}, {S::NoSolution}, -10, 10, 1, 0) << "1 to 90 percent";
        QTest::newRow("a share of 100 %")
            << Sheet({0, 5, 0, 0}, {A::Whole}, {S::NoSolution}, -10, 10, 1, 100)
            << "1 to 90 percent";
        // The coefficient range needs lowest below highest, within ±999.
        QTest::newRow("a range ending where it starts")
            << Sheet({5, 0, 0, 0}, {A::Whole}, {}, 3, 3) << "coefficient range";
        QTest::newRow("a range turned round")
            << Sheet({5, 0, 0, 0}, {A::Whole}, {}, 4, -4) << "coefficient range";
        QTest::newRow("a range beyond 999")
            << Sheet({5, 0, 0, 0}, {A::Whole}, {}, -1000, 10) << "coefficient range";
        // Sheet numbers run from 1 to 999999999; both rows sit just outside.
        QTest::newRow("sheet number 0") << Sheet({5, 0, 0, 0}, {A::Whole}, {}, -10, 10, 0)
                                        << "sheet number must be 1 to 999999999";
        QTest::newRow("sheet number 1E9")
            << Sheet({5, 0, 0, 0}, {A::Whole}, {}, -10, 10, 1000000000) << "sheet number";
    }

    void settingsOutOfRangeAreRefused()
    {
        QFETCH(WorksheetSettings, settings);
        QFETCH(QString, reason);
        // The settings must be refused with a reason containing the expected text, with a
        // non-empty Arabic reason, and by MakeWorksheet as well.
        const std::optional<WorksheetProblem> problem = CheckSettings(settings);
        QVERIFY(problem);
        QVERIFY2(problem->english.contains(reason), qPrintable(problem->english));
        QVERIFY(!problem->arabic.isEmpty());
        QVERIFY(std::holds_alternative<WorksheetProblem>(MakeWorksheet(settings)));
    }

    // Settings that no exercise, or not enough different ones, can meet:
    // the search ends and says which.
    void settingsThatCannotBeMetAreReported_data()
    {
        QTest::addColumn<WorksheetSettings>("settings");
        QTest::addColumn<QString>("reason");
        using A = AnswerKind;
        using S = Special;
        // With a of ±1, every answer −b/a is whole, so no fraction answer exists.
        QTest::newRow("fractions from coefficients -1..1")
            << Sheet({5, 0, 0, 0}, {A::Fraction}, {}, -1, 1)
            << "linear exercises (fraction answers)";
        // Coefficients from 1..2 give only four pairs (a, b), far fewer than 40.
        QTest::newRow("40 linear equations from 1..2")
            << Sheet({40, 0, 0, 0}, {A::Whole}, {}, 1, 2) << "do not allow 40 different linear";
        // Zero coefficients are refused, so every coefficient is 1; each row is then 1 1 1, and
        // the system never has a single answer.
        QTest::newRow("three variables, all coefficients 1")
            << Sheet({0, 0, 0, 3}, {A::Whole}, {}, 0, 1) << "system3 exercises (whole answers)";
        // Too few different two-variable systems with infinitely many solutions can be built from
        // 0..1.
        QTest::newRow("two variables, infinitely many from 0..1")
            << Sheet({0, 4, 0, 0}, {A::Whole}, {S::InfinitelyMany}, 0, 1, 1, 50)
            << "different system2 exercises";
        // With a, b and c in −1..1, the discriminant b² − 4ac is at most 5, which leaves few
        // quadratics with irrational roots for thirty exercises.
        QTest::newRow("surds from -1..1")
            << Sheet({0, 0, 30, 0}, {A::Surd}, {}, -1, 1) << "quadratic exercises (surd answers)";
    }

    void settingsThatCannotBeMetAreReported()
    {
        QFETCH(WorksheetSettings, settings);
        QFETCH(QString, reason);
        // Every setting is in range, so CheckSettings accepts them; only MakeWorksheet's search
        // finds them unmet, and it must give both the English reason and the fixed Arabic phrase
        // checked below.
        QVERIFY(!CheckSettings(settings));
        const auto made = MakeWorksheet(settings);
        const auto* problem = std::get_if<WorksheetProblem>(&made);
        QVERIFY(problem);
        QVERIFY2(problem->english.contains(reason), qPrintable(problem->english));
        QVERIFY(problem->arabic.contains(QStringLiteral("وسّع مدى المعاملات")));
    }
};

// No QApplication is created, since nothing here shows a window.
QTEST_APPLESS_MAIN(TestWorksheet)

#include "test_worksheet.moc"
