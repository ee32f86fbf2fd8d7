// Checking a student's answers to the four kinds of equation: what each box
// is worth (right, right but not simplified, rounded to some places, wrong,
// unreadable, empty), in every answer syntax, and the feedback as its copied
// text reads. A wrong value's substitution must hold exactly: its total is
// computed here again, independently, from the equation and the value.
#include "solvers/practice.h"
#include "tests/support/exact_literal.h"
#include "tests/support/in_order.h"
#include "working/plain_text.h"

#include <QRegularExpression>
#include <QTest>

using solvers::BoxCheck;
using solvers::PracticeCheck;
using solvers::Verdict;
using testing::Q;

namespace
{

// The copied text as a reader sees it: the direction marks gone.
QString Readable(const working::Working& w)
{
    // PlainText gives the copied text. Removing LRM (U+200E) and RLM (U+200F) lets the expected
    // feedback strings match without invisible marks.
    QString text = working::PlainText(w);
    for (QChar mark : {QChar(0x200E), QChar(0x200F)})
        text.remove(mark);
    return text;
}

// Each string goes through testing::Q, so rows can give forms such as "-7e20" or "0.003" as exact
// rationals.
std::vector<numbers::Rational> Numbers(const QStringList& texts)
{
    std::vector<numbers::Rational> v;
    for (const QString& n : texts)
        v.push_back(Q(n.toStdString()));
    return v;
}

// The 12 numbers are three rows of four: three coefficients, then the right side. Indices run 1 to
// 3, so for i = 2 the coefficients are v[4], v[5], v[6] and the right side is v[7].
solvers::System3 System(const std::vector<numbers::Rational>& v)
{
    solvers::System3 s;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            s.coef[i][j] = v[static_cast<std::size_t>(4 * (i - 1) + j - 1)];
        s.rhs[i] = v[static_cast<std::size_t>(4 * i - 1)];
    }
    return s;
}

// kind picks the solver. "first" takes a and b, "two" takes six numbers for SolveByCramer,
// "quadratic" takes a, b and c, and anything else takes twelve. answers must have one entry per
// box, with empty strings for empty boxes. everyBoxNumeric reaches only the three-unknown check.
PracticeCheck Check(const QString& kind, const QStringList& numbers, const QStringList& answers,
                    bool everyBoxNumeric = true)
{
    const std::vector<numbers::Rational> v = Numbers(numbers);
    if (kind == "first")
        return solvers::CheckAnswers(solvers::SolveFirstDegree(v[0], v[1]), answers[0]);
    if (kind == "two")
        return solvers::CheckAnswers(solvers::SolveByCramer(v[0], v[1], v[2], v[3], v[4], v[5]),
                                     answers[0], answers[1]);
    if (kind == "quadratic")
        return solvers::CheckAnswers(solvers::SolveQuadratic(v[0], v[1], v[2]), answers[0],
                                     answers[1]);
    return solvers::CheckAnswers(solvers::Eliminate(System(v)),
                                 {answers[0], answers[1], answers[2]}, everyBoxNumeric);
}

// Turns a verdict into the short name the data rows use. For example, Rounded with rightPlaces 3,
// places 4 and truncated set gives "rounded 3 of 4 cut".
QString Name(const BoxCheck& box)
{
    switch (box.verdict) {
    case Verdict::Correct:
        return "correct";
    case Verdict::NotSimplified:
        return "not simplified";
    case Verdict::Rounded:
        return QString("rounded %1 of %2%3")
            .arg(box.rightPlaces)
            .arg(box.places)
            .arg(box.truncated ? " cut" : "");
    case Verdict::Incomplete:
        return "incomplete";
    case Verdict::Wrong:
        return "wrong";
    case Verdict::Unreadable:
        return "unreadable";
    case Verdict::Empty:
        return "empty";
    }
    // Only reached for a value outside the listed enumerators.
    return {};
}

// A step of a substitution as the answer reader reads it: each square
// written out as a product, "(1 + √2)²" as "(1 + √2)×(1 + √2)".
numbers::SurdSum ValueOfStep(const working::Math& step)
{
    // Rebuilds answer syntax from a rendered step so that ReadAnswer can value it. It strips the
    // direction marks, rewrites powers of ten and writes each square out as a product.
    QString text = working::PlainText(step);
    for (QChar mark : {QChar(0x200E), QChar(0x200F)})
        text.remove(mark);
    // 10ⁿ as the reader writes it: 1E n.
    static const QRegularExpression power(QStringLiteral("10([⁻]?[⁰¹²³⁴⁵⁶⁷⁸⁹]+)"));
    // Each pass rewrites the first remaining match, so the loop ends once none is left. For
    // example, "10⁻³" becomes "1E-3": each superscript digit maps to '0' plus its index in the
    // superscript string.
    for (auto m = power.match(text); m.hasMatch(); m = power.match(text)) {
        QString exponent;
        for (QChar c : m.captured(1))
            exponent +=
                c == u'⁻'
                    ? QChar('-')
                    : QChar(static_cast<char16_t>(u'0' + QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹").indexOf(c)));
        text.replace(m.capturedStart(), m.capturedLength(), "1E" + exponent);
    }
    // The search starts again after each replacement, because the rewrite removes that '²' and
    // shifts every later position.
    for (qsizetype at = text.indexOf(u'²'); at >= 0; at = text.indexOf(u'²')) {
        qsizetype start = at - 1;
        // For a parenthesised base, the walk goes left keeping a depth count until it is back to
        // zero at the matching '('. "(1 + √2)²" gives the base "(1 + √2)" and becomes "(1 + √2)×(1
        // + √2)".
        if (text[start] == ')') {
            for (int depth = 0;; --start) {
                depth += text[start] == ')' ? 1 : text[start] == '(' ? -1 : 0;
                if (depth == 0)
                    break;
            }
        } else {
            // Otherwise the base is the run of digits and points ending just before the '²', so
            // "1²" becomes "1×1".
            while (start > 0 && (text[start - 1].isDigit() || text[start - 1] == '.'))
                --start;
        }
        const QString base = text.mid(start, at - start);
        text.replace(start, at - start + 1, base + "×" + base);
    }
    const numbers::TypedAnswer a = numbers::ReadAnswer(text);
    // An unreadable step is logged with its text, and its value is still returned, so the caller's
    // comparison fails and prints the line.
    if (a.kind != numbers::TypedAnswer::Kind::Value)
        qWarning() << "unreadable step" << text;
    return a.value;
}

// The steps of every chain "… = … = …" in the line.
std::vector<working::Math> Steps(const working::Line& line)
{
    // Each Row piece is split at its "=" symbols, so "2 × 3 + 1 = 6 + 1 = 7" gives three steps.
    // The part after the last "=" is added only once steps holds something. Pieces that are not
    // Rows are skipped.
    std::vector<working::Math> steps;
    for (const working::Line::Piece& piece : line.pieces) {
        const auto* math = std::get_if<working::Math>(&piece);
        if (!math || math->kind() != working::Math::Kind::Row)
            continue;
        std::vector<working::Math> step;
        for (const working::Math& item : math->items()) {
            if (item.kind() == working::Math::Kind::Symbol && item.text() == "=") {
                steps.push_back(working::Math::Row(step));
                step.clear();
            } else {
                step.push_back(item);
            }
        }
        if (!steps.empty())
            steps.push_back(working::Math::Row(step));
    }
    return steps;
}

} // namespace

class TestPractice : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void checks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("verdicts");
        // The feedback strings must appear in the readable text in this order. An empty list
        // checks no text.
        QTest::addColumn<QStringList>("feedback"); // in this order, each a whole piece of text

        using L = QStringList;
        // clang-format off
        // 2 س + 1 = 0: س = −1/2
        const L half{"2", "1"};
        // 2 س + 1 = 0 has the root −1/2. The rows below write that same value in other syntaxes,
        // and each must be correct.
        QTest::newRow("fraction") << "first" << half << L{"−1/2"} << L{"correct"} << L{"س: صحيح ✓"};
        QTest::newRow("ASCII minus, decimal") << "first" << half << L{"-0.5"} << L{"correct"} << L{};
        QTest::newRow("Arabic-Indic, Arabic separator") << "first" << half << L{"−٠٫٥"} << L{"correct"} << L{};
        QTest::newRow("decimal comma, trailing zero") << "first" << half << L{"-0,50"} << L{"correct"} << L{};
        QTest::newRow("division sign") << "first" << half << L{"-1 ÷ 2"} << L{"correct"} << L{};
        QTest::newRow("unknown named") << "first" << half << L{"س = −1/2"} << L{"correct"} << L{};
        // −2/4 equals the root but can be reduced, so it is right but not simplified.
        QTest::newRow("reducible") << "first" << half << L{"−2/4"} << L{"not simplified"}
            << L{"س: صحيح، لكن اكتبه في أبسط صورة (يمكن اختصار الكسر)"};
        QTest::newRow("sign in the denominator") << "first" << half << L{"1/−2"} << L{"not simplified"}
            << L{"(بقيت عمليات لم تُجرَ)"};
        // A wrong value is substituted: 2 × 3 + 1 = 7, which is not the 0 on the right.
        QTest::newRow("wrong, substituted") << "first" << half << L{"3"} << L{"wrong"}
            << L{"س: ليست صحيحة.", "بالتعويض: 2 × 3 + 1 = 6 + 1 = 7 وليس 0"};
        // A negative value is put in parentheses when substituted: 2 × (−1) + 1 = −1.
        QTest::newRow("wrong negative, in parentheses") << "first" << half << L{"−1"} << L{"wrong"}
            << L{"بالتعويض: 2 × (−1) + 1 = −2 + 1 = −1 وليس 0"};
        QTest::newRow("wrong root") << "first" << half << L{"√2"} << L{"wrong"}
            << L{"بالتعويض: 2 × √2 + 1 = 2 √2 + 1 وليس 0"};
        QTest::newRow("a phrase where there is an answer") << "first" << half << L{"لا يوجد حل"} << L{"wrong"}
            << L{"س: ليست صحيحة."};
        QTest::newRow("empty") << "first" << half << L{"  "} << L{"empty"} << L{"س: لم تُكتب إجابة."};
        QTest::newRow("another unknown") << "first" << half << L{"ص = −1/2"} << L{"unreadable"}
            << L{"هذه خانة س، وكُتبت فيها قيمة ص."};
        QTest::newRow("division by zero") << "first" << half << L{"1/0"} << L{"unreadable"}
            << L{"لا تُقرأ إجابة س: فيها قسمة على صفر."};
        QTest::newRow("a letter") << "first" << half << L{"−1/2x"} << L{"unreadable"}
            << L{"لا تُقرأ إجابة س: «x» ليس مما تُكتب به الإجابة."};
        QTest::newRow("a misspelt phrase") << "first" << half << L{"لا يوجد حلل"} << L{"unreadable"}
            << L{"«لا» ليست عدداً ولا إحدى العبارات «لا يوجد حل» و«لا يوجد حل حقيقي» و«عدد لا نهائي»."};
        QTest::newRow("two numbers") << "first" << half << L{"1 2"} << L{"unreadable"}
            << L{"لا تُقرأ إجابة س: عددان متجاوران بلا عملية بينهما، عند «2»."};
        QTest::newRow("a division unclear") << "first" << half << L{"1/2√3"} << L{"unreadable"}
            << L{"لا يتضح المقام عند «√» بعد القسمة: استعمل الأقواس."};
        QTest::newRow("a missing number") << "first" << half << L{"−1 ÷"} << L{"unreadable"}
            << L{"ينقص عدد بعد «÷»."};
        QTest::newRow("too large") << "first" << half << L{"1e999"} << L{"unreadable"}
            << L{"العدد «1e999» أكبر من أن يُقرأ."};
        // 32767 characters is the default maximum length of a QLineEdit, so a box this full is
        // read as possibly cut off.
        QTest::newRow("a full box") << "first" << half << L{QString(32767, '1')} << L{"unreadable"}
            << L{"لا تُقرأ إجابة س: الخانة ممتلئة، فقد تكون الإجابة مقطوعة."};
        // A zero leading coefficient gives no verdicts, only the refusal text.
        QTest::newRow("a zero coefficient is refused") << "first" << L{"0", "5"} << L{"3"} << L{}
            << L{"عفواً .. لا يمكن قبول الصفر في هذه الخانة"};

        // 3 س + 1 = 0 and 3 س + 2 = 0: thirds, and their rounded values.
        const L third{"3", "1"};
        const L twoThirds{"3", "2"};
        // −1/3 is −0.333…, so "−0.33" is right to both of its 2 places, but it is still not the
        // exact value asked for.
        QTest::newRow("0.33 is not 1/3") << "first" << third << L{"−0.33"} << L{"rounded 2 of 2"}
            << L{"س: قيمة تقريبية صحيحة إلى منزلتين عشريتين، والمطلوب القيمة الدقيقة."};
        QTest::newRow("to three places") << "first" << third << L{"−0.333"} << L{"rounded 3 of 3"}
            << L{"قيمة تقريبية صحيحة إلى 3 منازل عشرية، والمطلوب"};
        // The first 3 of the 4 places written are right, and the fourth is not.
        QTest::newRow("a wrong last place") << "first" << third << L{"−0.3334"} << L{"rounded 3 of 4"}
            << L{"قيمة تقريبية صحيحة إلى 3 منازل عشرية فقط."};
        // −2/3 is −0.6666…, which rounds to −0.6667 at 4 places. "−0.6666" cuts the digits off
        // instead of rounding, which is what marks it cut.
        QTest::newRow("cut, not rounded") << "first" << twoThirds << L{"−0.6666"} << L{"rounded 3 of 4 cut"}
            << L{"صحيحة إلى 3 منازل عشرية فقط: قُطعت الأرقام بعدها ولم تُقرَّب."};
        QTest::newRow("to one place") << "first" << twoThirds << L{"−0.7"} << L{"rounded 1 of 1"}
            << L{"إلى منزلة عشرية واحدة،"};
        QTest::newRow("to twelve places") << "first" << twoThirds << L{"−0.666666666667"} << L{"rounded 12 of 12"}
            << L{"إلى 12 منزلة عشرية،"};
        // −0.6 is not right even to one place (−2/3 rounds to −0.7), so it is wrong and
        // substituted: 3 × (−0.6) + 2 = 0.2.
        QTest::newRow("not even one place") << "first" << twoThirds << L{"−0.6"} << L{"wrong"}
            << L{"بالتعويض: 3 × (−0.6) + 2 = −1.8 + 2 = 0.2 وليس 0"};
        QTest::newRow("exponent form") << "first" << third << L{"-3.33E-1"} << L{"rounded 3 of 3"} << L{};
        // 4 س − 6 = 0: س = 1.5, a decimal: near it is not rounded, it is wrong.
        const L threeHalves{"4", "-6"};
        // 1.5 has an exact decimal, so a near value counts as wrong, not as rounded: 4 × 1.49 − 6
        // = −0.04.
        QTest::newRow("1.49 for 1.5") << "first" << threeHalves << L{"1.49"} << L{"wrong"}
            << L{"بالتعويض: 4 × 1.49 − 6 = 5.96 − 6 = −0.04 وليس 0"};
        QTest::newRow("mixed number") << "first" << threeHalves << L{"1 1/2"} << L{"correct"} << L{};
        QTest::newRow("mixed number to reduce") << "first" << threeHalves << L{"1 2/4"} << L{"not simplified"} << L{};
        QTest::newRow("root of a square") << "first" << threeHalves << L{"√(9/4)"} << L{"not simplified"}
            << L{"(يمكن تبسيط الجذر)"};
        // 0.1 س − 0.03 = 0 gives exactly 0.3, because every number here is an exact rational.
        QTest::newRow("tenths exactly") << "first" << L{"0.1", "-0.03"} << L{"0.3"} << L{"correct"} << L{};

        // 3 س + 2 ص = 7, 5 س − ص = 3: (1, 2)
        const L cramer{"3", "2", "7", "5", "-1", "3"};
        // The solution (1, 2) holds in both equations: 3 + 4 = 7 and 5 − 2 = 3.
        QTest::newRow("two: right") << "two" << cramer << L{"1", "2"} << L{"correct", "correct"}
            << L{"س: صحيح ✓", "ص: صحيح ✓"};
        QTest::newRow("two: Extended Arabic-Indic") << "two" << cramer << L{"۱", "۲٫۰"} << L{"correct", "correct"} << L{};
        QTest::newRow("two: not simplified") << "two" << cramer << L{"2/2", "4/2"} << L{"not simplified", "not simplified"} << L{};
        // With (1, 3), the first equation gives 3 + 6 = 9, which is 2 more than 7. The second
        // gives 5 − 3 = 2, which is 1 less than 3.
        QTest::newRow("two: one wrong") << "two" << cramer << L{"1", "3"} << L{"correct", "wrong"}
            << L{"ص: ليست صحيحة.", "بالتعويض في المعادلات:",
                 "المعادلة الأولى: 3 × 1 + 2 × 3 = 3 + 6 = 9 وليس 7، أي أكبر بمقدار 2",
                 "المعادلة الثانية: 5 × 1 − 3 = 5 − 3 = 2 وليس 3، أي أصغر بمقدار 1"};
        QTest::newRow("two: one box empty") << "two" << cramer << L{"2", ""} << L{"wrong", "empty"}
            << L{"ص: لم تُكتب إجابة.", "للتعويض في المعادلات تُكتب قيمة في كل خانة."};
        QTest::newRow("two: a phrase") << "two" << cramer << L{"لا يوجد حل", ""} << L{"wrong", "empty"} << L{};
        // 2 س + 4 ص = 6 and 3 س + 6 ص = 5: no solution; with 9: infinitely many.
        const L parallel{"2", "4", "6", "3", "6", "5"};
        const L same{"2", "4", "6", "3", "6", "9"};
        QTest::newRow("two: no solution said") << "two" << parallel << L{"لا يوجد حل", ""} << L{"correct", "correct"}
            << L{"س: صحيح ✓"};
        QTest::newRow("two: no real solution said in the second box") << "two" << parallel << L{"", "لا يوجد حل حقيقي"}
            << L{"correct", "correct"} << L{"ص: صحيح ✓"};
        QTest::newRow("two: infinitely many is wrong") << "two" << parallel << L{"عدد لا نهائي", ""} << L{"wrong", "empty"} << L{};
        QTest::newRow("two: values where there is no solution") << "two" << parallel << L{"1", "1"} << L{"wrong", "wrong"}
            << L{"المعادلة الأولى: 2 × 1 + 4 × 1 = 2 + 4 = 6 ✓",
                 "المعادلة الثانية: 3 × 1 + 6 × 1 = 3 + 6 = 9 وليس 5، أي أكبر بمقدار 4"};
        QTest::newRow("two: infinitely many said") << "two" << same << L{"عدد لانهائي من الحلول", "عدد لا نهائي"}
            << L{"correct", "correct"} << L{};
        // (3, 0) satisfies both equations of the infinite case but is only one of many solutions,
        // so both boxes are incomplete.
        QTest::newRow("two: one solution of infinitely many") << "two" << same << L{"3", "0"} << L{"incomplete", "incomplete"}
            << L{"س: تحقق المعادلات، لكنها ليست الإجابة كلها.",
                 "المعادلة الأولى: 2 × 3 + 4 × 0 = 6 + 0 = 6 ✓", "المعادلة الثانية: 3 × 3 + 6 × 0 = 9 + 0 = 9 ✓",
                 "القيم تحقق كل المعادلات، لكن هل هي الحل الوحيد؟"};
        QTest::newRow("two: no solution is wrong for infinitely many") << "two" << same << L{"∅", ""} << L{"wrong", "empty"} << L{};

        // 2 س² − 4 س − 3 = 0: (2 ± √10)/2
        const L quadratic{"2", "-4", "-3"};
        // The discriminant is 16 + 24 = 40, so the roots are (4 ± √40)/4 = (2 ± √10)/2. Either
        // order is accepted.
        QTest::newRow("roots") << "quadratic" << quadratic << L{"(2 + √10)/2", "(2 − √10)/2"} << L{"correct", "correct"}
            << L{"س₁: صحيح ✓", "س₂: صحيح ✓"};
        QTest::newRow("roots in the other order") << "quadratic" << quadratic << L{"(2−√10)÷2", "(2+√10)÷2"}
            << L{"correct", "correct"} << L{};
        QTest::newRow("roots apart, root in words") << "quadratic" << quadratic << L{"1 + جذر 10 / 2", "1 - جذر(10)/2"}
            << L{"correct", "correct"} << L{};
        QTest::newRow("roots not simplified") << "quadratic" << quadratic << L{"(4 + 2√10)/4", "(4 − √40)/4"}
            << L{"not simplified", "not simplified"}
            << L{"س₁: صحيح، لكن اكتبه في أبسط صورة (يمكن اختصار الكسر)",
                 "س₂: صحيح، لكن اكتبه في أبسط صورة (يمكن تبسيط الجذر)"};
        QTest::newRow("roots rounded") << "quadratic" << quadratic << L{"−0.58", "2.581"} << L{"rounded 2 of 2", "rounded 3 of 3"} << L{};
        QTest::newRow("roots to four places") << "quadratic" << quadratic << L{"2.5811", "−0.5811"} << L{"rounded 4 of 4", "rounded 4 of 4"} << L{};
        // The root 2.58113883… is right to all 71 places. The other root is cut at its 71st digit
        // rather than rounded, so only 70 of its places are right.
        QTest::newRow("roots to 71 places, rounded and cut") << "quadratic" << quadratic
            << L{"2.58113883008418966599944677221635926685977756966260841342875242639629722",
                 "-0.58113883008418966599944677221635926685977756966260841342875242639629721"}
            << L{"rounded 71 of 71", "rounded 70 of 71 cut"} << L{};
        QTest::newRow("a wrong root too long to write exactly") << "quadratic" << quadratic
            << L{"(2 + √10)/2", "1.0000000000000000000000000000000000001"} << L{"correct", "wrong"}
            << L{"بالتعويض: يصير الطرف الأيمن ≈ −5 وليس 0"};
        // The root's 33rd decimal is 9, so rounding it at 32 places gives …636, not the …635
        // written. Only 31 places are right, out of 32 + 32700 = 32732.
        QTest::newRow("a root to as many places as a box holds") << "quadratic" << quadratic
            << L{"−0.58113883008418966599944677221635" + QString(32700, '0'), ""}
            << L{"rounded 31 of 32732", "empty"} << L{};
        QTest::newRow("one root") << "quadratic" << quadratic << L{"", "1 + √10/2"} << L{"empty", "correct"} << L{};
        QTest::newRow("the same root twice") << "quadratic" << quadratic << L{"(2+√10)/2", "(2+√10)/2"} << L{"correct", "wrong"}
            << L{"س₂: ليست صحيحة: هذا الجذر نفسه في الخانة الأخرى، وللمعادلة جذران مختلفان."};
        // 2 × 1² − 4 × 1 − 3 = 2 − 4 − 3 = −5.
        QTest::newRow("a wrong whole root") << "quadratic" << quadratic << L{"1", ""} << L{"wrong", "empty"}
            << L{"بالتعويض: 2 × 1² − 4 × 1 − 3 = 2 × 1 − 4 × 1 − 3 = 2 − 4 − 3 = −5 وليس 0"};
        // (1 + √2)² = 3 + 2 √2, so the value is 6 + 4 √2 − 4 − 4 √2 − 3 = −1.
        QTest::newRow("a wrong surd") << "quadratic" << quadratic << L{"1 + √2", ""} << L{"wrong", "empty"}
            << L{"بالتعويض: 2 × (1 + √2)² − 4 × (1 + √2) − 3 = 2 × (3 + 2 √2) − 4 × (1 + √2) − 3"
                 " = 6 + 4 √2 − (4 + 4 √2) − 3 = −1 وليس 0"};
        // Division binds first, so this reads as 2 + (√10)/2, which is not the root (2 + √10)/2.
        QTest::newRow("2 + √10 / 2 is not (2 + √10)/2") << "quadratic" << quadratic << L{"2 + √10 / 2", ""} << L{"wrong", "empty"} << L{};
        QTest::newRow("two different roots") << "quadratic" << quadratic << L{"√2 + √3", ""} << L{"wrong", "empty"}
            << L{"= 7 − 4 √2 − 4 √3 + 4 √6 وليس 0"};
        QTest::newRow("plus-minus") << "quadratic" << quadratic << L{"1 ± √10/2", ""} << L{"unreadable", "empty"}
            << L{"لا تُقرأ إجابة س₁: «±» تعطي جذرين: اكتب كل جذر في خانته."};
        QTest::newRow("a negative root") << "quadratic" << quadratic << L{"√(−10)", ""} << L{"unreadable", "empty"}
            << L{"جذر العدد السالب ليس عدداً حقيقياً."};
        QTest::newRow("a phrase where there are roots") << "quadratic" << quadratic << L{"لا يوجد حل حقيقي", ""}
            << L{"wrong", "empty"} << L{};
        // س² + 2 س + 5 = 0: no real root.
        const L complex{"1", "2", "5"};
        QTest::newRow("no real root said") << "quadratic" << complex << L{"لا يوجد حل حقيقي", ""} << L{"correct", "correct"} << L{};
        QTest::newRow("no solution said twice") << "quadratic" << complex << L{"لا يوجد حل", "لا يوجد حل"} << L{"correct", "correct"} << L{};
        QTest::newRow("infinitely many for no real root") << "quadratic" << complex << L{"عدد لا نهائي", ""} << L{"wrong", "empty"} << L{};
        QTest::newRow("a value for no real root") << "quadratic" << complex << L{"−1", ""} << L{"wrong", "empty"}
            << L{"بالتعويض: (−1)² + 2 × (−1) + 5 = 1 + 2 × (−1) + 5 = 1 − 2 + 5 = 4 وليس 0"};
        // س² − 2 س + 1 = 0: a repeated root.
        const L repeated{"1", "-2", "1"};
        QTest::newRow("repeated root once") << "quadratic" << repeated << L{"1", ""} << L{"correct", "correct"}
            << L{"س₂: الجذر مكرر، ويكفي أن يُكتب مرة واحدة ✓"};
        QTest::newRow("repeated root twice") << "quadratic" << repeated << L{"1", "١"} << L{"correct", "correct"} << L{};
        QTest::newRow("repeated root, nothing") << "quadratic" << repeated << L{"", ""} << L{"empty", "empty"} << L{};
        QTest::newRow("quadratic: a = 0") << "quadratic" << L{"0", "1", "1"} << L{"1", "2"} << L{}
            << L{"عفواً .. لا يمكن قبول الصفر في هذه الخانة"};

        // س + ص + ع = 6, 2 س + ص − ع = 1, س − ص + 2 ع = 5: (1, 2, 3)
        const L three{"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"};
        QTest::newRow("three: right") << "three" << three << L{"1", "2", "3"} << L{"correct", "correct", "correct"} << L{};
        QTest::newRow("three: one wrong") << "three" << three << L{"1", "2", "4"} << L{"correct", "correct", "wrong"}
            << L{"ع: ليست صحيحة.", "المعادلة الأولى: 1 + 2 + 4 = 7 وليس 6، أي أكبر بمقدار 1",
                 "المعادلة الثانية: 2 × 1 + 2 − 4 = 2 + 2 − 4 = 0 وليس 1، أي أصغر بمقدار 1",
                 "المعادلة الثالثة: 1 − 2 + 2 × 4 = 1 − 2 + 8 = 7 وليس 5، أي أكبر بمقدار 2"};
        // 3 س = 1, ص = 2, ع = 3: a third to five places, as frm1 shows it.
        const L thirds{"3", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"};
        QTest::newRow("three: five places as the window shows") << "three" << thirds << L{".33333", "2", "3"}
            << L{"rounded 5 of 5", "correct", "correct"} << L{};
        // The first two rows read س + ص + ع = 1 and س + ص + ع = 2, which cannot both hold, so
        // there is no solution.
        const L none{"1", "1", "1", "1", "1", "1", "1", "2", "0", "0", "0", "0"};
        QTest::newRow("three: no solution") << "three" << none << L{"", "لا يوجد حل", ""} << L{"correct", "correct", "correct"} << L{};
        // clang-format on
    }

    void checks()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, verdicts);
        QFETCH(QStringList, feedback);
        // Verdict names are compared as one list, so both their order and their count must match
        // the boxes.
        const PracticeCheck check = Check(kind, numbers, answers);
        const QString text = Readable(check.feedback());
        QStringList got;
        for (const BoxCheck& box : check.boxes)
            got << Name(box);
        QVERIFY2(got == verdicts, qPrintable(got.join(", ") + "\n" + text));
        // A refusal has no verdicts, so it must not count as all correct.
        QCOMPARE(check.allCorrect(),
                 !verdicts.isEmpty() &&
                     std::all_of(verdicts.begin(), verdicts.end(),
                                 [](const QString& v) { return v == "correct"; }));
        testing::ContainsInOrder(text, feedback);
        if (QTest::currentTestFailed())
            return;
    }

    // Every step of a substitution equals the value of the equation's left
    // side at the student's values, computed here on p + q√m alone.
    void substitutionsHold_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("answers");
        using L = QStringList;
        // clang-format off
        QTest::newRow("a whole number") << "first" << L{"2", "1"} << L{"3"};
        QTest::newRow("a fraction, large numbers") << "first" << L{"-7e20", "0.003"} << L{"−5/7"};
        QTest::newRow("a root over a number") << "first" << L{"3", "-2"} << L{"(1 − √3)/4"};
        QTest::newRow("a quadratic at a fraction") << "quadratic" << L{"6", "-5", "1"} << L{"1/4", ""};
        QTest::newRow("a quadratic at a surd") << "quadratic" << L{"2", "-4", "-3"} << L{"(1 − √10)/2", ""};
        QTest::newRow("a quadratic at a negative surd") << "quadratic" << L{"-0.5", "3", "7"} << L{"−2√5/3", ""};
        QTest::newRow("a quadratic, no real root") << "quadratic" << L{"1", "0", "1"} << L{"√2 − 1", ""};
        QTest::newRow("a system of two") << "two" << L{"3", "2", "7", "5", "-1", "3"} << L{"−1/3", "2.5"};
        QTest::newRow("a system of two, roots") << "two" << L{"1", "1", "0", "1", "-1", "0"} << L{"√2", "1 + √2"};
        QTest::newRow("a system of three") << "three" << L{"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"} << L{"0.5", "−2", "7/3"};
        // clang-format on
    }

    // Each answer is read as a surd. An answer that is not one becomes Surd(), as for an empty
    // box.
    void substitutionsHold()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, answers);
        using numbers::Rational;
        using numbers::Surd;
        const std::vector<Rational> v = Numbers(numbers);
        std::vector<Surd> x;
        for (const QString& text : answers) {
            const auto surd = numbers::ReadAnswer(text).value.surd();
            x.push_back(surd ? *surd : Surd());
        }
        // The left side of each equation at x, on Surd alone.
        std::vector<Surd> expected;
        if (kind == "first") {
            expected.push_back(x[0] * v[0] + Surd(v[1]));
        } else if (kind == "quadratic") {
            // x = p + q√m: x² = p² + q²m + 2p · q√m
            const Rational& p = x[0].rational();
            const Rational& q = x[0].coefficient();
            // For a rational x there is no root part, so q²m is 0, whatever the coefficient and
            // radicand hold.
            const Rational qqm = x[0].isRational() ? Rational(0) : q * q * x[0].radicand();
            // (x − p) · 2p is the 2p · q√m term. For x = (1 − √10)/2, p = 1/2 and q = −1/2, so x²
            // = 1/4 + 10/4 − √10/2 = 11/4 − √10/2.
            const Surd square = Surd(p * p + qqm) + (x[0] - Surd(p)) * (2 * p);
            expected.push_back(square * v[0] + x[0] * v[1] + Surd(v[2]));
        } else if (kind == "two") {
            // The left sides are computed without their right sides, c1 and c2, which sit at v[2]
            // and v[5].
            expected.push_back(x[0] * v[0] + x[1] * v[1]);
            expected.push_back(x[0] * v[3] + x[1] * v[4]);
        } else {
            // Row i uses v[4i] to v[4i + 2] and skips its right side at v[4i + 3].
            for (std::size_t i = 0; i < 3; ++i)
                expected.push_back(x[0] * v[4 * i] + x[1] * v[4 * i + 1] + x[2] * v[4 * i + 2]);
        }

        const PracticeCheck check = Check(kind, numbers, answers);
        // The check's own lines come first, then each box's lines in box order. Chains are matched
        // to expected values in that order, so equation order must match.
        std::vector<working::Line> lines = check.lines;
        for (const BoxCheck& box : check.boxes)
            lines.insert(lines.end(), box.lines.begin(), box.lines.end());
        std::size_t chains = 0;
        for (const working::Line& line : lines) {
            const std::vector<working::Math> steps = Steps(line);
            if (steps.empty())
                continue;
            // A chain beyond the number of equations fails here, before expected is indexed out of
            // range.
            QVERIFY(chains < expected.size());
            const numbers::SurdSum value(expected[chains++]);
            for (const working::Math& step : steps)
                QVERIFY2(ValueOfStep(step) == value, qPrintable(working::PlainText(line)));
        }
        // There must be exactly one chain per equation, no fewer.
        QCOMPARE(chains, expected.size());
    }

    // frm1 reads its boxes leniently; then only a unique solution is
    // checked, as only then does its solve button show one.
    void leniencyAsTheWindow()
    {
        const QStringList none{"1", "1", "1", "1", "1", "1", "1", "2", "0", "0", "0", "0"};
        // With everyBoxNumeric false, a phrase in any box of the three-unknown check gives only
        // the refusal text, with no boxes and not all correct.
        const PracticeCheck refused = Check("three", none, {"لا يوجد حل", "", ""}, false);
        QCOMPARE(refused.refusal, QStringLiteral("يوجد قيمة أو أكثر غير رقمية"));
        QVERIFY(refused.boxes.empty());
        QVERIFY(!refused.allCorrect());
        const QStringList three{"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"};
        // The lenient reading still checks a unique solution fully.
        QVERIFY(Check("three", three, {"1", "2", "3"}, false).allCorrect());
    }
};

// QTEST_GUILESS_MAIN runs these tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPractice)
#include "test_practice.moc"
