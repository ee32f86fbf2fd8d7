// The graphs' content, widget-free: for each kind of picture (a line and its
// root, two lines that meet, parallel lines, one line twice, parabolas with
// two roots, one root or none, and extreme coefficients), the marked points
// are the exact answers, the picture writes them short and the lines beside
// it exactly, and the sentence says what the picture means.
#include "solvers/graph.h"
#include "tests/support/exact_literal.h"
#include "working/plain_text.h"

#include <QTest>

using numbers::Rational;
using numbers::Surd;
using testing::Q;
using working::Curve;
using working::Graph;
using working::Mark;

namespace
{

// Removes U+200E and U+200F, the Unicode direction marks, so the tables below can hold the
// expected text without invisible characters. Every comparison with written text first passes
// through here.
QString Readable(QString text)
{
    for (QChar mark : {QChar(0x200E), QChar(0x200F)})
        text.remove(mark);
    return text;
}

// Joins the plain text of every line beside the picture, one per row with direction marks
// stripped. A test can then look for a fragment anywhere in it, and check that the meaning
// sentence comes first.
QString LinesOf(const Graph& g)
{
    QStringList lines;
    for (const working::Line& line : g.lines)
        lines << Readable(working::PlainText(line));
    return lines.join(QLatin1Char('\n'));
}

// Turns each typed input, in order, into an exact Rational through testing::Q. "1E-6" is then
// exactly one millionth, and every check below compares without rounding.
std::vector<Rational> Values(const QStringList& texts)
{
    std::vector<Rational> v;
    for (const QString& t : texts)
        v.push_back(Q(t.toStdString()));
    return v;
}

// Chooses the solver by the row's kind. "first" takes a and b of a x + b = 0. "two" takes six
// numbers in the order a₁ b₁ c₁ a₂ b₂ c₂, for two equations a x + b y = c. Any other kind is a
// quadratic's a, b and c. v is indexed without a size check, so each row must supply at least that
// many inputs.
Graph GraphFor(const QString& kind, const std::vector<Rational>& v)
{
    if (kind == "first")
        return solvers::GraphOf(solvers::SolveFirstDegree(v[0], v[1]));
    if (kind == "two")
        return solvers::GraphOf(solvers::SolveByCramer(v[0], v[1], v[2], v[3], v[4], v[5]));
    return solvers::GraphOf(solvers::SolveQuadratic(v[0], v[1], v[2]));
}

// Gives each role the word used in the "marks" column. A role not listed returns an empty string,
// which fails the comparison with the expected word.
const char* RoleName(Mark::Role role)
{
    switch (role) {
    case Mark::Role::Root:
        return "root";
    case Mark::Role::Meeting:
        return "meeting";
    case Mark::Role::Vertex:
        return "vertex";
    case Mark::Role::YIntercept:
        return "y-intercept";
    }
    return "";
}

Rational Radicand(const Surd& s)
{
    return s.radicand();
}

// p + q√m = 0 exactly.
bool IsZero(const Rational& p, const Rational& q)
{
    return p.isZero() && q.isZero();
}

// a x² + b x + c = 0 for x = p + q√m, from the definition of a root.
bool IsRoot(const Rational& a, const Rational& b, const Rational& c, const Surd& x)
{
    const Rational& p = x.rational();
    const Rational& q = x.coefficient();
    // For a rational x there is no radicand to read; m = 0 makes every q²m term vanish.
    const Rational m = x.isRational() ? Rational(0) : Radicand(x);
    // Expanding a(p + q√m)² + b(p + q√m) + c gives a(p² + q²m) + bp + c, plus q(2ap + b)√m. The
    // root holds when both parts are zero. For 2x² − 4x − 3 with x = 1 + ½√10: 2(1 + 10/4) − 4 − 3
    // = 0, and ½(4 − 4) = 0.
    return IsZero(a * (p * p + q * q * m) + b * p + c, q * (2 * a * p + b));
}

} // namespace

class TestGraph : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Each row names a solver kind and its inputs, then the marks in the order the graph lists
    // them, and the picture's text of those marks. It also gives a fragment of the meaning
    // sentence and fragments expected among the lines. The picture writes an inexact value with ≈
    // and four significant digits. The lines give the exact value and a longer decimal.
    void marksAreTheExactAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("inputs");
        // "role x y", in the order of the marks; "~" for an irrational value,
        // which the checks below test against its definition.
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("picture"); // the marks as the picture writes them
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QStringList>("lines"); // found among the lines beside the picture

        // 4x − 6 = 0 gives x = 6/4 = 3/2, a short decimal, so both the picture and the line write
        // 1.5.
        QTest::newRow("line, root 1.5")
            << "first" << QStringList{"4", "-6"} << QStringList{"root 3/2 0"} << "(1.5 ، 0)"
            << "يقطع المستقيم محور السينات" << QStringList{"الحل: س = 1.5"};
        // 1/3 has no finite decimal, so the picture keeps the fraction and the line adds an
        // approximation after it.
        QTest::newRow("line, root 1/3 is no short decimal")
            << "first" << QStringList{"3", "-1"} << QStringList{"root 1/3 0"} << "(1/3 ، 0)"
            << "يقطع المستقيم محور السينات" << QStringList{"الحل: س = 1/3 ≈ 0.333333333333333"};
        // With a = 10⁻⁶ and b = 1 the root is −1/10⁻⁶ = −1000000, expected written out in full in
        // both places.
        QTest::newRow("line, a = 1E-6: root far from the origin")
            << "first" << QStringList{"1E-6", "1"} << QStringList{"root -1000000 0"}
            << "(−1000000 ، 0)"
            << "يقطع المستقيم" << QStringList{"الحل: س = −1000000"};
        // The root 3/10⁶ is expected as 3 × 10⁻⁶ both in the picture and in the line.
        QTest::newRow("line, a = 1E+6: root near the origin")
            << "first" << QStringList{"1E+6", "-3"} << QStringList{"root 3/1000000 0"}
            << "(3 × 10⁻⁶ ، 0)"
            << "يقطع المستقيم" << QStringList{"الحل: س = 3 × 10⁻⁶"};
        // 1.234567/7 = 1234567/7000000, whose decimal does not end. The picture rounds it to
        // 0.1764; the line keeps the fraction and fifteen decimals.
        QTest::newRow("line, long root written rounded")
            << "first" << QStringList{"7", "-1.234567"} << QStringList{"root 1234567/7000000 0"}
            << "(≈ 0.1764 ، 0)"
            << "يقطع المستقيم" << QStringList{"الحل: س = 1234567/7000000 ≈ 0.176366714285714"};

        // 3x + 2y = 7 and 5x − y = 3. From the second, y = 5x − 3, so 3x + 10x − 6 = 7, giving x =
        // 1 and y = 2.
        QTest::newRow("two lines crossing")
            << "two" << QStringList{"3", "2", "7", "5", "-1", "3"} << QStringList{"meeting 1 2"}
            << "(1 ، 2)"
            << "يتقاطع المستقيمان" << QStringList{"نقطة التقاطع: (1 ، 2)", "الحل: س = 1، ص = 2"};
        // x + y = 2000000 and x − y = 0 give x = y = 1000000, a meeting point far from the origin.
        QTest::newRow("two lines crossing far from the origin")
            << "two" << QStringList{"1", "1", "2000000", "1", "-1", "0"}
            << QStringList{"meeting 1000000 1000000"} << "(1000000 ، 1000000)"
            << "يتقاطع المستقيمان" << QStringList{"نقطة التقاطع: (1000000 ، 1000000)"};
        // 2x = 5 has no y term, so it is a vertical line at x = 5/2. x − y = 0 then puts the
        // meeting at (5/2, 5/2).
        QTest::newRow("a vertical line and a slanted one")
            << "two" << QStringList{"2", "0", "5", "1", "-1", "0"} << QStringList{"meeting 5/2 5/2"}
            << "(2.5 ، 2.5)"
            << "يتقاطع المستقيمان" << QStringList{"نقطة التقاطع: (2.5 ، 2.5)"};
        // 2x + 4y = 6 and 3x + 6y = 5 have proportional left sides, ratio 2/3, but 6/5 is not 2/3.
        // No point solves both, so there are no marks and the picture string is empty.
        QTest::newRow("parallel lines")
            << "two" << QStringList{"2", "4", "6", "3", "6", "5"} << QStringList{} << ""
            << "المستقيمان متوازيان" << QStringList{};
        // 3x + 6y = 9 is 1.5 times the first equation, so the two lines are one.
        QTest::newRow("one line twice")
            << "two" << QStringList{"2", "4", "6", "3", "6", "9"} << QStringList{} << ""
            << "المستقيمان منطبقان" << QStringList{};
        // A first row of zeros reads 0 = 5, which no pair satisfies, whatever the second row says.
        QTest::newRow("first row 0 = 5")
            << "two" << QStringList{"0", "0", "5", "1", "1", "2"} << QStringList{} << ""
            << "لا توجد نقطة تحقق المعادلتين معاً"
            << QStringList{"معاملات المعادلة الأولى أصفار: 0 = 5 لا يحققها أي زوج"};
        // A second row of zeros reads 0 = 0, so the solutions are the points of x + y = 2.
        QTest::newRow("second row 0 = 0")
            << "two" << QStringList{"1", "1", "2", "0", "0", "0"} << QStringList{} << ""
            << "كل نقطة من المستقيم حل"
            << QStringList{"معاملات المعادلة الثانية أصفار: 0 = 0 يحققها كل زوج"};

        // x² − 5x + 6 = (x − 2)(x − 3). The vertex is at 5/2 with y = 25/4 − 25/2 + 6 = −1/4, and
        // the y-intercept is c = 6. Roots are listed before the vertex and the y-intercept.
        QTest::newRow("parabola, roots 2 and 3")
            << "quadratic" << QStringList{"1", "-5", "6"}
            << QStringList{"root 2 0", "root 3 0", "vertex 5/2 -1/4", "y-intercept 0 6"}
            << "(2 ، 0) (3 ، 0) (2.5 ، −0.25) (0 ، 6)"
            << "يقطع المنحنى محور السينات في نقطتين"
            << QStringList{"الجذران: 2 و 3", "الرأس: (2.5 ، −0.25)", "محور التماثل: س = 2.5",
                           "نقطة التقاطع مع محور الصادات: (0 ، 6)"};
        // Negating every coefficient keeps the roots 2 and 3, still listed left to right. The
        // vertex flips to 1/4 and the y-intercept to −6.
        QTest::newRow("parabola opening down, roots from left to right")
            << "quadratic" << QStringList{"-1", "5", "-6"}
            << QStringList{"root 2 0", "root 3 0", "vertex 5/2 1/4", "y-intercept 0 -6"}
            << "(2 ، 0) (3 ، 0) (2.5 ، 0.25) (0 ، −6)"
            << "في نقطتين" << QStringList{"الجذران: 2 و 3"};
        // The roots (2 ± √10)/2 are irrational, so their x is "~" and is checked through IsRoot
        // instead. The picture lists the smaller root first, while the line gives the + root
        // first.
        QTest::newRow("parabola, irrational roots")
            << "quadratic" << QStringList{"2", "-4", "-3"}
            << QStringList{"root ~ 0", "root ~ 0", "vertex 1 -5", "y-intercept 0 -3"}
            << "(≈ −0.5811 ، 0) (≈ 2.581 ، 0) (1 ، −5) (0 ، −3)"
            << "في نقطتين"
            << QStringList{"الجذران:\nس₁ = (2 + √10) ÷ 2 ≈ 2.58113883008419\n"
                           "س₂ = (2 − √10) ÷ 2 ≈ −0.58113883008419"};
        // The discriminant is 4 − 4 = 0, so the double root at 1 is the vertex and gets no
        // separate root mark.
        QTest::newRow("parabola, one root at the vertex")
            << "quadratic" << QStringList{"1", "-2", "1"}
            << QStringList{"vertex 1 0", "y-intercept 0 1"} << "(1 ، 0) (0 ، 1)"
            << "يمس المنحنى محور السينات في رأسه" << QStringList{"الجذر المكرر: 1"};
        // The discriminant is 4 − 20 < 0, so only the vertex (−1, 4) and the y-intercept (0, 5)
        // are marked.
        QTest::newRow("parabola, no real root")
            << "quadratic" << QStringList{"1", "2", "5"}
            << QStringList{"vertex -1 4", "y-intercept 0 5"} << "(−1 ، 4) (0 ، 5)"
            << "لا يقطع المنحنى محور السينات" << QStringList{"الرأس: (−1 ، 4)"};
        // The roots are 0 and 1. The y-intercept (0, 0) falls on the first root, so there are
        // three marks, while the lines still state the y-intercept.
        QTest::newRow("parabola, root at the origin: no second mark there")
            << "quadratic" << QStringList{"1", "-1", "0"}
            << QStringList{"root 0 0", "root 1 0", "vertex 1/2 -1/4"}
            << "(0 ، 0) (1 ، 0) (0.5 ، −0.25)"
            << "في نقطتين" << QStringList{"نقطة التقاطع مع محور الصادات: (0 ، 0)"};
        // 10⁻⁶x² − 1 = 0 gives x² = 10⁶, so the roots are ±1000. The vertex (0, −1) is also the
        // y-intercept, so there is no fourth mark.
        QTest::newRow("parabola, a = 1E-6: vertex far from the roots")
            << "quadratic" << QStringList{"1E-6", "0", "-1"}
            << QStringList{"root -1000 0", "root 1000 0", "vertex 0 -1"}
            << "(−1000 ، 0) (1000 ، 0) (0 ، −1)"
            << "في نقطتين" << QStringList{"الجذران: −1000 و 1000"};
        // 10⁶x² = 1 gives roots ±1/1000. The vertex and the y-intercept are again one point.
        QTest::newRow("parabola, a = 1E+6: roots close together")
            << "quadratic" << QStringList{"1E+6", "0", "-1"}
            << QStringList{"root -1/1000 0", "root 1/1000 0", "vertex 0 -1"}
            << "(−0.001 ، 0) (0.001 ، 0) (0 ، −1)"
            << "في نقطتين" << QStringList{"الجذران: −0.001 و 0.001"};
        // The polynomial is (x − 1000000)(x − 1000001). Its vertex is at 2000001/2 with y exactly
        // −1/4. The y-intercept 1000001000000 is rounded in the picture.
        QTest::newRow("parabola, roots far from the origin")
            << "quadratic" << QStringList{"1", "-2000001", "1000001000000"}
            << QStringList{"root 1000000 0", "root 1000001 0", "vertex 2000001/2 -1/4",
                           "y-intercept 0 1000001000000"}
            << "(1000000 ، 0) (1000001 ، 0) (1000000.5 ، −0.25) (0 ، ≈ 1000000000000)"
            << "في نقطتين" << QStringList{"الرأس: (1000000.5 ، −0.25)"};
        // With a = 10⁻³⁰⁰ and b = 1 the roots are 0 and −10³⁰⁰. h = −1/(2·10⁻³⁰⁰) = −5·10²⁹⁹, and
        // y = 10⁻³⁰⁰·25·10⁵⁹⁸ − 5·10²⁹⁹ = −2.5·10²⁹⁹.
        QTest::newRow("parabola, a huge vertex")
            << "quadratic" << QStringList{"1E-300", "1", "0"}
            << QStringList{"root -1E+300 0", "root 0 0", "vertex -5E+299 -2.5E+299"}
            << "(−10³⁰⁰ ، 0) (0 ، 0) (−5 × 10²⁹⁹ ، −2.5 × 10²⁹⁹)"
            << "في نقطتين" << QStringList{"الرأس: (−5 × 10²⁹⁹ ، −2.5 × 10²⁹⁹)"};
    }

    void marksAreTheExactAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, marks);
        QFETCH(QString, picture);
        QFETCH(QString, meaning);
        QFETCH(QStringList, lines);
        const std::vector<Rational> v = Values(inputs);
        const Graph g = GraphFor(kind, v);

        // The counts are compared first, so marks[int(i)] below stays in range.
        QCOMPARE(int(g.marks.size()), int(marks.size()));
        QStringList written;
        for (std::size_t i = 0; i < g.marks.size(); ++i) {
            const Mark& m = g.marks[i];
            // Each expected entry splits into role, x and y. Only x may be "~" in these rows; y is
            // always compared exactly.
            const QStringList expected = marks[int(i)].split(QLatin1Char(' '));
            QCOMPARE(QString::fromLatin1(RoleName(m.role)), expected[0]);
            if (expected[1] != QLatin1String("~")) {
                QVERIFY(m.x.isRational());
                COMPARE_EXACT(m.x.rational(), Q(expected[1].toStdString()));
            }
            QVERIFY(m.y.isRational());
            COMPARE_EXACT(m.y.rational(), Q(expected[2].toStdString()));
            // The written form of each mark, joined by single spaces in mark order, must equal the
            // picture string.
            written << Readable(working::PointText(m));
        }
        QCOMPARE(written.join(QLatin1Char(' ')), picture);

        // Every mark is what it says, from the definitions.
        for (const Mark& m : g.marks) {
            // The marks are checked again against their definitions with the row's own
            // coefficients. An expectation and a solver that agree on a wrong value still fail
            // here.
            if (kind == "quadratic") {
                const Rational& a = v[0];
                const Rational& b = v[1];
                const Rational& c = v[2];
                switch (m.role) {
                case Mark::Role::Root:
                    QVERIFY(IsRoot(a, b, c, m.x));
                    break;
                case Mark::Role::Vertex: {
                    // The vertex lies at h = −b/(2a), and its y is the polynomial evaluated at h.
                    const Rational h = -b / (2 * a);
                    COMPARE_EXACT(m.x.rational(), h);
                    COMPARE_EXACT(m.y.rational(), a * h * h + b * h + c);
                    break;
                }
                case Mark::Role::YIntercept:
                    COMPARE_EXACT(m.x.rational(), Rational(0));
                    COMPARE_EXACT(m.y.rational(), c);
                    break;
                case Mark::Role::Meeting:
                    // A quadratic's graph must carry no meeting mark.
                    QFAIL("a parabola meets no second line");
                }
            } else if (kind == "two") {
                // A meeting must satisfy both equations a x + b y = c exactly, with the
                // coefficients in the order the solver received them.
                QCOMPARE(m.role, Mark::Role::Meeting);
                const Rational x = m.x.rational();
                const Rational y = m.y.rational();
                COMPARE_EXACT(v[0] * x + v[1] * y, v[2]);
                COMPARE_EXACT(v[3] * x + v[4] * y, v[5]);
            } else {
                // The only mark of a x + b = 0 is its root, so a·x + b must be exactly zero.
                QCOMPARE(m.role, Mark::Role::Root);
                COMPARE_EXACT(v[0] * m.x.rational() + v[1], Rational(0));
            }
        }

        // The meaning need only contain the row's fragment. On failure the whole sentence is
        // printed.
        QVERIFY2(g.meaning.contains(meaning), qPrintable(g.meaning));
        const QString text = LinesOf(g);
        // The meaning sentence must open the text of the lines, ahead of any row fragment searched
        // for below.
        QVERIFY(text.startsWith(g.meaning));
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(text));
    }

    // The curves drawn and the equations written beside them, as a teacher
    // writes them: no term of 0, no coefficient 1.
    void curvesAndTheirEquations_data()
    {
        // Rows give the kind, the inputs, each drawn curve's equation as written, and whether the
        // second curve repeats the first.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("equations");
        QTest::addColumn<bool>("drawnTwice"); // the second curve is the first again

        // 4x − 6 is expected as y = 4x − 6, with the negative constant written as a subtraction.
        QTest::newRow("line") << "first" << QStringList{"4", "-6"} << QStringList{"ص = 4 س − 6"}
                              << false;
        // A coefficient −1 is expected as a bare minus sign before x, and the zero constant is
        // dropped.
        QTest::newRow("line with coefficient −1 through the origin")
            << "first" << QStringList{"-1", "0"} << QStringList{"ص = −س"} << false;
        QTest::newRow("crossing lines") << "two" << QStringList{"3", "2", "7", "5", "-1", "3"}
                                        << QStringList{"3 س + 2 ص = 7", "5 س − ص = 3"} << false;
        // A zero coefficient of y removes that term, and −1 before y is written as a bare minus.
        QTest::newRow("a vertical line") << "two" << QStringList{"2", "0", "5", "1", "-1", "0"}
                                         << QStringList{"2 س = 5", "س − ص = 0"} << false;
        QTest::newRow("parallel lines") << "two" << QStringList{"2", "4", "6", "3", "6", "5"}
                                        << QStringList{"2 س + 4 ص = 6", "3 س + 6 ص = 5"} << false;
        // Both equations stay written as typed; only the flag marks the second curve as a repeat
        // of the first.
        QTest::newRow("one line twice") << "two" << QStringList{"2", "4", "6", "3", "6", "9"}
                                        << QStringList{"2 س + 4 ص = 6", "3 س + 6 ص = 9"} << true;
        // The row 0 = 5 draws no curve, so only the second equation is written.
        QTest::newRow("a row of zeros draws no line")
            << "two" << QStringList{"0", "0", "5", "1", "1", "2"} << QStringList{"س + ص = 2"}
            << false;
        QTest::newRow("parabola") << "quadratic" << QStringList{"2", "-4", "-3"}
                                  << QStringList{"ص = 2 س² − 4 س − 3"} << false;
        // b = 0 drops the middle term, and a = −1 is written as −x².
        QTest::newRow("parabola without a middle term")
            << "quadratic" << QStringList{"-1", "0", "0.5"} << QStringList{"ص = −س² + 0.5"}
            << false;
    }

    void curvesAndTheirEquations()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, equations);
        QFETCH(bool, drawnTwice);
        const std::vector<Rational> v = Values(inputs);
        const Graph g = GraphFor(kind, v);
        QStringList written;
        for (const Curve& curve : g.curves)
            written << Readable(working::PlainText(curve.equation));
        QCOMPARE(written, equations);
        // drawnTwice holds only when there are exactly two curves and the second is flagged
        // sameAsPrevious.
        QCOMPARE(g.curves.size() == 2 && g.curves[1].sameAsPrevious, drawnTwice);
        for (const Curve& curve : g.curves) {
            if (kind == "quadratic") {
                // A parabola keeps the typed a, b and c exactly. The graph's symmetry axis is x =
                // −b/(2a); for 2, −4, −3 that is 4/4 = 1.
                QCOMPARE(curve.kind, Curve::Kind::Parabola);
                COMPARE_EXACT(curve.a, v[0]);
                COMPARE_EXACT(curve.b, v[1]);
                COMPARE_EXACT(curve.c, v[2]);
                QVERIFY(g.symmetryAxis);
                COMPARE_EXACT(*g.symmetryAxis, -v[1] / (2 * v[0]));
            } else {
                QCOMPARE(curve.kind, Curve::Kind::Line);
                // A line's a and b are never both zero, since a x + b y = c would then describe no
                // line.
                QVERIFY(!curve.a.isZero() || !curve.b.isZero());
            }
        }
        if (kind == "first") {
            // ص = a س + b: through (0, b) and (1, a + b).
            const Curve& line = g.curves[0];
            // Reading the curve as a x + b y = c, these two checks put it through (0, v[1]) and
            // (1, v[0] + v[1]). For 4, −6 those points are (0, −6) and (1, −2).
            COMPARE_EXACT(line.b * v[1], line.c);
            COMPARE_EXACT(line.a + line.b * (v[0] + v[1]), line.c);
        }
    }

    // Where the window refuses the numbers, there is nothing to draw and
    // the window's own words say why.
    void refusalsDrawNothing_data()
    {
        // Each row puts a zero where a must not be zero: in a x + b = 0 and in a quadratic.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("a = 0 in a س + b = 0") << "first" << QStringList{"0", "5"};
        QTest::newRow("a = 0 in the quadratic") << "quadratic" << QStringList{"0", "1", "2"};
    }

    void refusalsDrawNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, inputs);
        // A refused input gives no curves and no marks, and the refusal message is the whole text.
        const Graph g = GraphFor(kind, Values(inputs));
        QVERIFY(g.curves.empty());
        QVERIFY(g.marks.empty());
        QCOMPARE(LinesOf(g), QStringLiteral("عفواً .. لا يمكن قبول الصفر في هذه الخانة"));
    }
};

QTEST_GUILESS_MAIN(TestGraph)

#include "test_graph.moc"
