// The worked solutions as their copied plain text reads: the right exact
// values in the right order, a check that holds, and the words of the window
// where there is no answer. Widget-free: the solvers' data alone.
#include "numbers/number_text.h"
#include "solvers/messages.h"
#include "solvers/working_parts.h"
#include "tests/support/explained.h"
#include "tests/support/in_order.h"
#include "working/notation.h"
#include "working/plain_text.h"
#include "working/rounding.h"

#include <QRegularExpression>
#include <QTest>

#ifdef TALMRAZ_WITH_FRIBIDI
#include <fribidi.h>
#endif

#include <vector>

// Registers the two types with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// a formula and a rounding choice as table cells, as the notation and rounding tests do.
Q_DECLARE_METATYPE(working::Math)
Q_DECLARE_METATYPE(working::Rounding)

using testing::Explained;
using working::Line;
using working::Working;

namespace
{

// The Unicode left-to-right mark (U+200E). PlainText puts it around pieces that must keep their
// order inside a right-to-left line.
const QChar kLtrMark(0x200E);
// The Unicode right-to-left mark (U+200F). The bidi tests require every copied line to begin with
// it.
const QChar kRtlMark(0x200F);

// The text as a reader sees it once pasted: the direction marks gone.
QString Readable(const Working& w)
{
    // PlainText ends each line with a newline. The notation tests show that it also inserts
    // direction marks, so expected pieces would have to spell them out unless they are removed.
    QString text = working::PlainText(w);
    // QString::remove drops every occurrence of the mark, not only the first. After this loop the
    // text holds no mark of either kind.
    for (QChar mark : {kLtrMark, kRtlMark})
        text.remove(mark);
    return text;
}

#ifdef TALMRAZ_WITH_FRIBIDI
// A line as a right-to-left paragraph shows it, from the left of the
// screen, with its marks dropped.
QString Visual(const QString& line)
{
    // toUcs4 yields one code point per element, so a character outside the BMP is one FriBidiChar
    // rather than a surrogate pair. The input and output arrays then have the same length.
    const QList<uint> logical = line.toUcs4();
    std::vector<FriBidiChar> in(logical.begin(), logical.end());
    std::vector<FriBidiChar> out(in.size());
    // The paragraph direction is forced to right-to-left, as the window draws it, rather than
    // guessed from the first strong character. fribidi_log2vis takes it by pointer and may write
    // back the resolved direction.
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // Only the visual string is wanted. The three null pointers skip the position maps and the
    // embedding levels.
    fribidi_log2vis(in.data(), static_cast<FriBidiStrIndex>(in.size()), &base, out.data(), nullptr,
                    nullptr, nullptr);
    QString visual;
    // The marks are dropped only after reordering. They still steer the algorithm, but they never
    // show up in the comparisons made on the visual text.
    for (FriBidiChar c : out) {
        if (c != kLtrMark.unicode() && c != kRtlMark.unicode())
            visual += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    }
    return visual;
}
#endif

} // namespace

// Each private slot is one test. A slot named with a _data suffix fills the table of rows that its
// namesake reads with QFETCH, once per row. Every test feeds coefficient text to Explained and
// inspects the Working it returns, never a widget.
class TestWorking : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // kind names the solver passed to Explained: first, two, quadratic, factoring, square, three,
    // elimination, substitution or cramer3. numbers lists its coefficients as text, in order: a, b
    // for a x + b = 0; a1 b1 c1 a2 b2 c2 for two equations a x + b y = c; a, b, c for a x² + b x +
    // c; four per row (three coefficients and the constant) for three equations.
    void reads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        // A piece may end in "\n" to pin where a line ends, or span several lines. Pieces that
        // look alike, such as a lone "✓", are found one after another, so repeating one demands
        // that many occurrences.
        QTest::addColumn<QStringList>("expected"); // in this order, each a whole piece of text

        // clang-format off
        QTest::newRow("4 س − 6 = 0") << "first" << QStringList{"4", "-6"} << QStringList{
            "المعادلة: 4 س − 6 = 0", "ننقل −6 إلى الطرف الآخر: 4 س = 6",
            "نقسم الطرفين على 4: س = 6/4 = 1.5", "4 × 1.5 − 6 = 6 − 6 = 0 ✓"};
        // −7 x + 8 = 0 gives x = −8 ÷ (−7) = 8/7. The negative divisor is written in parentheses,
        // and the lowest-terms remark follows because the sign moves out of the fraction.
        QTest::newRow("a negative divisor") << "first" << QStringList{"-7", "8"} << QStringList{
            "المعادلة: −7 س + 8 = 0", "نقسم الطرفين على −7: س = −8 ÷ (−7) = 8/7 (في أبسط صورة)",
            "−7 × 8/7 + 8 = −8 + 8 = 0 ✓"};
        // With a = 1 there is no division step. Each piece ends in "\n", so the moving line must
        // stop at −3 with no "÷ 1" after it.
        QTest::newRow("a = 1: moving b gives the value") << "first" << QStringList{"1", "3"} << QStringList{
            "المعادلة: س + 3 = 0\n", "ننقل 3 إلى الطرف الآخر: س = −3\n", "التحقق بالتعويض: −3 + 3 = 0 ✓"};
        // A single piece with two inner newlines: the whole working is the title, the equation x =
        // 0 and its check. No moving or dividing line may come between them.
        QTest::newRow("a = 1, b = 0: the equation is the value") << "first" << QStringList{"1", "0"} << QStringList{
            "خطوات الحل\nالمعادلة: س = 0\nالتحقق بالتعويض: 0 = 0 ✓"};
        // 3 x + 1 = 0 gives x = −1/3. The approximation is written to 15 significant digits.
        QTest::newRow("a third") << "first" << QStringList{"3", "1"} << QStringList{
            "س = −1/3", "القيمة التقريبية: س ≈ −0.333333333333333", "3 × (−1/3) + 1 = −1 + 1 = 0 ✓"};
        // The same equation again, this time pinning the dividing line's end: −1/3 is already in
        // lowest terms, so no remark follows it.
        QTest::newRow("a third, already in lowest terms") << "first" << QStringList{"3", "1"} << QStringList{
            "نقسم الطرفين على 3: س = −1/3\n"};
        // 6 x − 4 = 0 gives 4/6, which reduces to 2/3 with the remark. The approximation
        // 0.666666666666667 is rounded in its last digit.
        QTest::newRow("simplified") << "first" << QStringList{"6", "-4"} << QStringList{
            "س = 4/6 = 2/3 (في أبسط صورة)", "س ≈ 0.666666666666667"};
        // Decimals are exact rationals: 0.3/0.1 is exactly 3, not a binary near-miss. The check
        // therefore reads 0.3 − 0.3 = 0.
        QTest::newRow("tenths") << "first" << QStringList{"0.1", "-0.3"} << QStringList{
            "0.1 س = 0.3", "س = 0.3/0.1 = 3", "0.1 × 3 − 0.3 = 0.3 − 0.3 = 0 ✓"};
        // x = −10³⁰⁰ ÷ 10⁻³⁰⁰ = −10⁶⁰⁰ lies far beyond the range of a double. The arithmetic stays
        // exact, and the result is written as a power of ten with superscript digits.
        QTest::newRow("huge and tiny") << "first" << QStringList{"1e-300", "1e300"} << QStringList{
            "10⁻³⁰⁰ س = −10³⁰⁰", "س = −10³⁰⁰ ÷ 10⁻³⁰⁰ = −10⁶⁰⁰\n",
            "10⁻³⁰⁰ × (−10⁶⁰⁰) + 10³⁰⁰ = −10³⁰⁰ + 10³⁰⁰ = 0 ✓"};
        // A 40-digit b divides exactly by 3: 3 × 411522630041152263004115226300411522630 =
        // 1234567890123456789012345678901234567890. The quotient and the check are written out in
        // full.
        QTest::newRow("40 digits") << "first" << QStringList{"3", "1234567890123456789012345678901234567890"} << QStringList{
            "نقسم الطرفين على 3: س = −1234567890123456789012345678901234567890/3 = "
            "−411522630041152263004115226300411522630\n",
            "3 × (−411522630041152263004115226300411522630) + 1234567890123456789012345678901234567890 = "
            "−1234567890123456789012345678901234567890 + 1234567890123456789012345678901234567890 = 0 ✓"};
        // 10²⁰ is not divisible by 3, so the exact value stays the fraction −10²⁰/3. Only the
        // approximation uses E+19 notation.
        QTest::newRow("a × 10ⁿ") << "first" << QStringList{"3", "1e20"} << QStringList{
            "س = −10²⁰/3\n", "القيمة التقريبية: س ≈ −3.33333333333333E+19",
            "3 × (−10²⁰/3) + 10²⁰ = −10²⁰ + 10²⁰ = 0 ✓"};
        // 2.5 × 10²⁵ ÷ 4 = 6.25 × 10²⁴. Digits before a power of ten are written as a × 10ⁿ and
        // parenthesised as operands.
        QTest::newRow("digits and a power of ten") << "first" << QStringList{"4", "-2.5e25"} << QStringList{
            "س = (2.5 × 10²⁵) ÷ 4 = 6.25 × 10²⁴\n", "4 × (6.25 × 10²⁴) − 2.5 × 10²⁵ = "};
        // With a = 0 and b = 5 the working states that there is no solution. It then ends with the
        // window's refusal of a zero in that box.
        QTest::newRow("a = 0, no solution") << "first" << QStringList{"0", "5"} << QStringList{
            "لا يوجد حل", "عفواً .. لا يمكن قبول الصفر في هذه الخانة"};
        // With a = b = 0 every real number is a solution. The same refusal text still closes the
        // working.
        QTest::newRow("a = 0 and b = 0") << "first" << QStringList{"0", "0"} << QStringList{
            "كل عدد حقيقي حل", "عفواً .. لا يمكن قبول الصفر في هذه الخانة"};

        // Δ = 3·(−1) − 2·5 = −13, Δx = 7·(−1) − 2·3 = −13 and Δy = 3·3 − 7·5 = −26. So x = 1 and y
        // = 2, and each equation gets its own check.
        QTest::newRow("Cramer, unique") << "two" << QStringList{"3", "2", "7", "5", "-1", "3"} << QStringList{
            "3 س + 2 ص = 7", "5 س − ص = 3",
            "Δ = | 3  2 ; 5  −1 | = 3 × (−1) − 2 × 5 = −3 − 10 = −13",
            "Δس = | 7  2 ; 3  −1 | = 7 × (−1) − 2 × 3 = −7 − 6 = −13",
            "Δص = | 3  7 ; 5  3 | = 3 × 3 − 7 × 5 = 9 − 35 = −26",
            "بما أن Δ ≠ 0 فللنظام حل وحيد", "س = Δس ÷ Δ = −13 ÷ (−13) = 1", "ص = Δص ÷ Δ = −26 ÷ (−13) = 2",
            "3 × 1 + 2 × 2 = 3 + 4 = 7 ✓", "5 × 1 − 2 = 5 − 2 = 3 ✓"};
        // b1 = −8 appears after a minus operator, so it is written (−8). This gives 81 + 24 = 105
        // rather than a doubled sign.
        QTest::newRow("Cramer, two minus signs") << "two" << QStringList{"9", "-8", "1", "3", "9", "2"} << QStringList{
            "9 س − 8 ص = 1", "3 س + 9 ص = 2", "Δ = | 9  −8 ; 3  9 | = 9 × 9 − (−8) × 3 = 81 + 24 = 105"};
        // Coefficient 1 is dropped (x = 2), −1 is written as a bare minus (−y = 3), and zero terms
        // vanish from both equations and checks.
        QTest::newRow("Cramer, a coefficient 1 and zeros") << "two" << QStringList{"1", "0", "2", "0", "-1", "3"} << QStringList{
            "المعادلتان:\nس = 2\n−ص = 3\n", "في المعادلة الأولى: 2 = 2 ✓", "في المعادلة الثانية: − (−3) = 3 ✓"};
        // 3 x = 1 and 3 y = 2 give Δ = 9, Δx = 3 and Δy = 6. The quotients 3/9 and 6/9 reduce to
        // 1/3 and 2/3, each with an approximation.
        QTest::newRow("Cramer, fractions") << "two" << QStringList{"3", "0", "1", "0", "3", "2"} << QStringList{
            "س = Δس ÷ Δ = 3/9 = 1/3 (في أبسط صورة)", "س ≈ 0.333333333333333",
            "ص = Δص ÷ Δ = 6/9 = 2/3", "ص ≈ 0.666666666666667"};
        // Δ = 12 − 12 = 0. Row two is 1.5 times row one in its coefficients, but 5 ≠ 1.5 × 6 = 9,
        // so the lines are parallel and the no-solution message ends the working.
        QTest::newRow("Cramer, parallel") << "two" << QStringList{"2", "4", "6", "3", "6", "5"} << QStringList{
            "Δ = | 2  4 ; 3  6 | = 2 × 6 − 4 × 3 = 12 − 12 = 0", "لا يوجد حل وحيد",
            "المعادلتان متناسبتان في المعاملات: 3 = 1.5 × 2، 6 = 1.5 × 4\n",
            "لكن الطرف الأيسر ليس كذلك: 5 ≠ 1.5 × 6 = 9، فالمستقيمان متوازيان.", "لا يوجد حل: مجموعة الحل = ∅\n",
            "عفواً .. لا يوجد حل لهاتين المعادلتين"};
        // Here 9 = 1.5 × 6, so the equations coincide. From 2 x + 4 y = 6 the family is y = k, x =
        // 3 − 2 k.
        QTest::newRow("Cramer, the same line") << "two" << QStringList{"2", "4", "6", "3", "6", "9"} << QStringList{
            "وكذلك الطرف الأيسر: 9 = 1.5 × 6، أي م2 = 1.5 × م1، والمستقيمان منطبقان.",
            "ص = ك، س = 3 − 2 ك لكل عدد حقيقي ك",
            "عفواً .. لهاتين المعادلتين عدد لا نهائي من الحلول"};
        // In tenths Δ = 0.21 − 0.21 is exactly 0. The ratio is 7, and 5 ≠ 7 × 1 makes the system
        // inconsistent.
        QTest::newRow("Cramer, tenths proportional") << "two" << QStringList{"0.1", "0.3", "1", "0.7", "2.1", "5"} << QStringList{
            "0.1 × 2.1 − 0.3 × 0.7 = 0.21 − 0.21 = 0", "0.7 = 7 × 0.1، 2.1 = 7 × 0.3", "5 ≠ 7 × 1 = 7",
            "عفواً .. لا يوجد حل لهاتين المعادلتين"};
        // A first row of all-zero coefficients with constant 1 reads 0 = 1. That settles the empty
        // set without any determinant.
        QTest::newRow("Cramer, 0 س + 0 ص = 1") << "two" << QStringList{"0", "0", "1", "0", "0", "0"} << QStringList{
            "معاملات المعادلة الأولى أصفار: 0 = 1 وهذا مستحيل", "مجموعة الحل = ∅"};
        // Every coefficient and constant is zero, so every pair of reals solves the system.
        QTest::newRow("Cramer, all zero") << "two" << QStringList{"0", "0", "0", "0", "0", "0"} << QStringList{
            "كل زوج من الأعداد الحقيقية", "عفواً .. لهاتين المعادلتين عدد لا نهائي من الحلول"};
        // The first row is entirely zero and always true. The second gives 2 x = 3, so x = 1.5
        // while y stays free.
        QTest::newRow("Cramer, one row of zeros") << "two" << QStringList{"0", "0", "0", "2", "0", "3"} << QStringList{
            "0 = 0 دائماً", "ص = ك، س = 1.5 لكل عدد حقيقي ك"};

        // Δ = (−4)² − 4·2·(−3) = 16 + 24 = 40 and √40 = 2√10. So (4 ± √40) ÷ 4 simplifies to (2 ±
        // √10) ÷ 2, and the checks compare the sum 2 and the product −1.5 with −b/a and c/a.
        QTest::newRow("quadratic, two roots") << "quadratic" << QStringList{"2", "-4", "-3"} << QStringList{
            "المعادلة: 2 س² − 4 س − 3 = 0", "أ = 2، ب = −4، ج = −3",
            "المميز Δ = ب² − 4 أ ج = (−4)² − 4 × 2 × (−3) = 16 + 24 = 40",
            "للمعادلة جذران حقيقيان مختلفان", "√Δ = √40 = 2 √10",
            "(4 ± √40) ÷ 4 = (2 ± √10) ÷ 2",
            "س₁ = (2 + √10) ÷ 2 ≈ 2.58113883008419", "س₂ = (2 − √10) ÷ 2 ≈ −0.58113883008419",
            "س₁ + س₂ = 2، −ب ÷ أ = 4/2 = 2 ✓", "س₁ × س₂ = −1.5، ج ÷ أ = −3/2 = −1.5 ✓"};
        // Δ = 0.3² − 4·0.1·0.225 = 0.09 − 0.09, exactly 0. This gives a repeated root −0.3/0.2 =
        // −1.5 with sum −3.
        QTest::newRow("quadratic, Δ = 0 in tenths") << "quadratic" << QStringList{"0.1", "0.3", "0.225"} << QStringList{
            "= 0.09 − 0.09 = 0", "للمعادلة جذر حقيقي مكرر", "س₁ = س₂ = −ب ÷ (2 أ) = −0.3/0.2 = −1.5",
            "س₁ + س₂ = −3", "✓"};
        // Δ = 4 − 20 = −16 leaves no real root. The aside outside the reals still gives (−2 ± 4 ت)
        // ÷ 2 = −1 ± 2 ت before the window's message.
        QTest::newRow("quadratic, Δ < 0") << "quadratic" << QStringList{"1", "2", "5"} << QStringList{
            "= 4 − 20 = −16", "لا توجد للمعادلة جذور حقيقية", "خارج الأعداد الحقيقية",
            "س = (−2 ± 4 ت) ÷ 2 = −1 ± 2 ت", "عفواً لا يوجد حل حقيقي لهذه المعادلة !!"};
        // Δ = 9 − 8 = 1 is a perfect square. √1 = 1, and the roots 2 and 1 are written as whole
        // numbers without approximations.
        QTest::newRow("quadratic, rational roots") << "quadratic" << QStringList{"1", "-3", "2"} << QStringList{
            "√Δ = √1 = 1", "س₁ = 2", "س₂ = 1", "س₁ + س₂ = 3، −ب ÷ أ = 3 ✓"};
        // Δ = 0 + 4·0.02 = 0.08 = 2/25, so √0.08 = √2 ÷ 5. The roots ±√2 ÷ 10 are about ±0.1414.
        QTest::newRow("quadratic, root of a fraction") << "quadratic" << QStringList{"1", "0", "-0.02"} << QStringList{
            "= 0 + 0.08 = 0.08", "√Δ = √0.08 = √2 ÷ 5",
            "س = (−ب ± √Δ) ÷ (2 أ) = (± √0.08) ÷ 2 = (± √2) ÷ 10",
            "س₁ = √2 ÷ 10 ≈ 0.14142135623731", "س₂ = −√2 ÷ 10 ≈ −0.14142135623731"};
        // a = −1 is written as a bare minus on x², the divisor 2a = −2 goes in parentheses, and
        // the roots simplify to 1 ± 2.
        QTest::newRow("quadratic, a = −1") << "quadratic" << QStringList{"-1", "2", "3"} << QStringList{
            "المعادلة: −س² + 2 س + 3 = 0", "س = (−ب ± √Δ) ÷ (2 أ) = (−2 ± √16) ÷ (−2) = 1 ± 2",
            "−ب ÷ أ = −2 ÷ (−1) = 2 ✓"};
        // For x² + 1 = 0 the empty real set is stated first, then the roots (± 2 ت) ÷ 2 = ± ت.
        QTest::newRow("quadratic, ± ت") << "quadratic" << QStringList{"1", "0", "1"} << QStringList{
            "المعادلة: س² + 1 = 0", "في الأعداد الحقيقية: مجموعة الحل = ∅", "س = (± 2 ت) ÷ 2 = ± ت\n"};
        // Δ = 10⁴⁰ − 4 is written out in all 40 digits. The sum and product checks −10²⁰ and 1
        // hold exactly.
        QTest::newRow("quadratic, Δ of 40 digits") << "quadratic" << QStringList{"1", "1e20", "1"} << QStringList{
            "المعادلة: س² + 10²⁰ س + 1 = 0",
            "= 10⁴⁰ − 4 = 9999999999999999999999999999999999999996\n",
            "س₁ + س₂ = −10²⁰، −ب ÷ أ = −10²⁰ ✓", "س₁ × س₂ = 1، ج ÷ أ = 1 ✓"};
        QTest::newRow("quadratic, a = 0") << "quadratic" << QStringList{"0", "2", "3"} << QStringList{
            "ليست المعادلة من الدرجة الثانية", "عفواً .. لا يمكن قبول الصفر في هذه الخانة"};
        // 10⁻³⁰⁰ x² − 10¹⁰ x = 0 has the roots 10¹⁰ ÷ 10⁻³⁰⁰ = 10³¹⁰ and 0. The sum check divides
        // by the tiny coefficient exactly.
        QTest::newRow("quadratic, huge") << "quadratic" << QStringList{"1e-300", "-1e10", "0"} << QStringList{
            "س₁ = 10³¹⁰", "س₂ = 0", "−ب ÷ أ = 10000000000 ÷ 10⁻³⁰⁰ = 10³¹⁰ ✓"};
        // √48 = 4√3, so the roots are ±2√3. In the negative one the minus stands before the
        // number, not before the root sign.
        QTest::newRow("quadratic, a negative root with a number before √") << "quadratic" << QStringList{"1", "0", "-12"} << QStringList{
            "س₁ = 2 √3 ≈ 3.46410161513775", "س₂ = −2 √3 ≈ −3.46410161513775"};

        // The pair search wants product 6 and sum −5. Both numbers must be negative, so (−1, −6)
        // fails with sum −7 and (−2, −3) succeeds, giving (x − 2)(x − 3).
        QTest::newRow("factoring, a = 1") << "factoring" << QStringList{"1", "-5", "6"} << QStringList{
            "خطوات الحل بالتحليل إلى العوامل", "نبحث عن عددين حاصل ضربهما الحد الثابت 6 ومجموعهما معامل س −5",
            "العددان سالبان", "−1 + (−6) = −7 ≠ −5", "−2 + (−3) = −5 ✓",
            "فالعبارة تتحلل إلى: (س − 2) (س − 3) = 0", "س − 3 = 0، ومنها س₁ = 3", "س − 2 = 0، ومنها س₂ = 2"};
        // With a ≠ 1 the pair must multiply to a·c = 2·(−3) = −6. The pair (1, −6) splits −5 x
        // into x − 6 x, and grouping gives (2 x + 1)(x − 3).
        QTest::newRow("factoring, the middle term split") << "factoring" << QStringList{"2", "-5", "-3"} << QStringList{
            "حاصل ضربهما معامل س² × الحد الثابت = 2 × (−3) = −6 ومجموعهما معامل س −5", "1 + (−6) = −5 ✓",
            "نكتب الحد الأوسط −5 س على صورة س − 6 س: 2 س² + س − 6 س − 3 = 0",
            "س (2 س + 1) − 3 (2 س + 1) = 0", "نُخرج القوس المشترك: (2 س + 1) (س − 3) = 0",
            "س₁ = 3", "2 س + 1 = 0، ومنها س₂ = −1/2 = −0.5"};
        // a·c = 6 and sum −5 give the pair (−2, −3). Grouping yields (3 x − 1)(2 x − 1), so the
        // roots are 1/2 and 1/3, the latter with an approximation.
        QTest::newRow("factoring, fractions as roots") << "factoring" << QStringList{"6", "-5", "1"} << QStringList{
            "−2 + (−3) = −5 ✓", "2 س (3 س − 1) − (3 س − 1) = 0", "(3 س − 1) (2 س − 1) = 0",
            "2 س − 1 = 0، ومنها س₁ = 1/2 = 0.5", "3 س − 1 = 0، ومنها س₂ = 1/3", "س₂ ≈ 0.333333333333333"};
        // Multiplying by 2 turns 0.5, −2.5, 3 into 1, −5, 6 before the pair search.
        QTest::newRow("factoring, decimals made whole") << "factoring" << QStringList{"0.5", "-2.5", "3"} << QStringList{
            "نضرب طرفي المعادلة في 2 لتصير معاملاتها أعداداً صحيحة: س² − 5 س + 6 = 0", "(س − 2) (س − 3) = 0"};
        // Multiplying by 40 gives 4, 12, 9. The pair 6 + 6 = 12 with product 36 splits the middle
        // term, and the two equal factors are declared a perfect square with the root −3/2.
        QTest::newRow("factoring, a perfect square in tenths") << "factoring" << QStringList{"0.1", "0.3", "0.225"} << QStringList{
            "نضرب طرفي المعادلة في 40 لتصير معاملاتها أعداداً صحيحة: 4 س² + 12 س + 9 = 0",
            "6 + 6 = 12 ✓", "2 س (2 س + 3) + 3 (2 س + 3) = 0", "(2 س + 3) (2 س + 3) = (2 س + 3)² = 0",
            "مربع كامل: للمعادلة جذر حقيقي مكرر", "2 س + 3 = 0، ومنها س₁ = س₂ = −3/2 = −1.5"};
        // −3 x² + 12 first loses the common factor −3, leaving x² − 4. Opposite numbers −2 and 2
        // then factor it.
        QTest::newRow("factoring, a common factor") << "factoring" << QStringList{"-3", "0", "12"} << QStringList{
            "نُخرج العامل المشترك −3: −3 (س² − 4) = 0", "نقسم الطرفين على −3: س² − 4 = 0",
            "العددان متعاكسان", "−2 + 2 = 0 ✓", "(س + 2) (س − 2) = 0", "س₁ = −2", "س₂ = 2"};
        // b = 0 and a·c = −36 give the pair 6 and −6. So the zero middle term is written as 6 x −
        // 6 x before grouping.
        QTest::newRow("factoring, no middle term") << "factoring" << QStringList{"9", "0", "-4"} << QStringList{
            "نكتب الحد الأوسط، وهو صفر، على صورة 6 س − 6 س: 9 س² + 6 س − 6 س − 4 = 0",
            "3 س (3 س + 2) − 2 (3 س + 2) = 0", "(3 س + 2) (3 س − 2) = 0", "س₁ = 2/3", "س₂ = −2/3"};
        // A negative leading coefficient is made positive by multiplying both sides by −1. This
        // turns −x² + x + 6 into x² − x − 6.
        QTest::newRow("factoring, −1 taken out") << "factoring" << QStringList{"-1", "1", "6"} << QStringList{
            "نضرب طرفي المعادلة في −1 ليصير معامل س² موجباً: س² − س − 6 = 0", "(س + 2) (س − 3) = 0"};
        // With c = 0 the number 2 and then x are factored out in turn. The factor x itself gives
        // the root 0.
        QTest::newRow("factoring, no constant term") << "factoring" << QStringList{"2", "-6", "0"} << QStringList{
            "نُخرج العامل المشترك 2: 2 (س² − 3 س) = 0", "نُخرج العامل المشترك س: س (س − 3) = 0",
            "س − 3 = 0، ومنها س₁ = 3", "س₂ = 0"};
        // 6 x² = 0 is divided by 6, and x² = x × x gives the repeated root 0 with no pair search.
        QTest::newRow("factoring, س² = 0") << "factoring" << QStringList{"6", "0", "0"} << QStringList{
            "نقسم الطرفين على 6: س² = 0\n", "س² = س × س = 0", "س₁ = س₂ = 0"};
        // Too many factor pairs of 1001000 to try. Instead the difference of the pair comes from
        // √((−2001)² − 4·1001000) = √1 = 1, so the pair is (−2001 ± 1) ÷ 2 = −1000 and −1001.
        QTest::newRow("factoring, many pairs") << "factoring" << QStringList{"1", "-2001", "1001000"} << QStringList{
            "أزواج عوامل 1001000 أكثر من أن تُجرَّب واحداً واحداً",
            "(−2001)² − 4 × 1001000 = 1", "الفرق = √1 = 1", "(−2001 + 1) ÷ 2 = −1000", "(−2001 − 1) ÷ 2 = −1001",
            "−1000 × (−1001) = 1001000 ✓", "(س − 1000) (س − 1001) = 0", "س₁ = 1001", "س₂ = 1000"};
        // No integer pair has product −6 and sum −4, and Δ = 40 is not a perfect square. So
        // factoring hands over to completing the square, ending in (2 ± √10) ÷ 2.
        QTest::newRow("factoring, irrational roots") << "factoring" << QStringList{"2", "-4", "-3"} << QStringList{
            "1 + (−6) = −5 ≠ −4", "2 + (−3) = −1 ≠ −4", "لا يوجد عددان صحيحان حاصل ضربهما −6 ومجموعهما −4",
            "لا تتحلل إلى عوامل بمعاملات نسبية، لأن المميز (−4)² − 4 × 2 × (−3) = 40 ليس مربعاً كاملاً",
            "نكمل الحل بإكمال المربع", "(س − 1)² = 2.5", "س = 1 ± √10 ÷ 2 = (2 ± √10) ÷ 2",
            "س₁ = (2 + √10) ÷ 2 ≈ 2.58113883008419"};
        // a·c = −720720 has too many pairs. Δ = 1 + 4·720720 = 2882881 lies between 1697² and
        // 1698², so there is no rational factorisation and the working falls back to completing
        // the square.
        QTest::newRow("factoring, too many pairs to list") << "factoring" << QStringList{"720720", "1", "-1"} << QStringList{
            "العددان مختلفان في الإشارة", "لا تتحلل إلى عوامل بمعاملات نسبية", "نكمل الحل بإكمال المربع"};
        // Product 1 needs two numbers of one sign, which cannot sum to 0. Δ = −4 is negative, so
        // the working ends with x = ± ت and the no-real-solution message.
        QTest::newRow("factoring, Δ < 0") << "factoring" << QStringList{"1", "0", "1"} << QStringList{
            "العددان بإشارة واحدة، فلا يكون مجموعهما صفراً", "المميز 0² − 4 × 1 × 1 = −4 سالب",
            "س² = −1", "لا توجد للمعادلة جذور حقيقية", "مجموعة الحل = ∅", "س = ± ت",
            "عفواً لا يوجد حل حقيقي لهذه المعادلة !!"};
        QTest::newRow("factoring, a = 0") << "factoring" << QStringList{"0", "2", "3"} << QStringList{
            "أ = 0: ليست المعادلة من الدرجة الثانية.", "عفواً .. لا يمكن قبول الصفر في هذه الخانة"};

        // The equation is divided by 2, the constant moved, and (−2 ÷ 2)² = 1 added to both sides,
        // giving (x − 1)² = 2.5. Then √2.5 = √10 ÷ 2, and the two trailing ticks are the sum and
        // product checks.
        QTest::newRow("square, two roots") << "square" << QStringList{"2", "-4", "-3"} << QStringList{
            "خطوات الحل بإكمال المربع", "نقسم الطرفين على 2 ليصير معامل س² واحداً: س² − 2 س − 1.5 = 0",
            "ننقل −1.5 إلى الطرف الآخر: س² − 2 س = 1.5", "مربع نصف معامل س: (−2 ÷ 2)² = (−1)² = 1",
            "س² − 2 س + 1 = 1.5 + 1 = 2.5", "الطرف الأيمن مربع كامل: (س − 1)² = 2.5",
            "نأخذ الجذر التربيعي للطرفين: س − 1 = ± √2.5 = ± √10 ÷ 2",
            "ننقل −1 إلى الطرف الآخر: س = 1 ± √10 ÷ 2 = (2 ± √10) ÷ 2",
            "س₁ = (2 + √10) ÷ 2 ≈ 2.58113883008419", "س₂ = (2 − √10) ÷ 2 ≈ −0.58113883008419", "✓", "✓"};
        // Halving −5/6 gives −5/12, whose square is 25/144. −1/6 + 25/144 = −24/144 + 25/144 =
        // 1/144, so x = 5/12 ± 1/12, that is 1/2 and 1/3.
        QTest::newRow("square, fractions") << "square" << QStringList{"6", "-5", "1"} << QStringList{
            "س² − 5/6 س + 1/6 = 0", "(−5/6 ÷ 2)² = (−5/12)² = 25/144", "= −1/6 + 25/144 = 1/144",
            "(س − 5/12)² = 1/144", "± √(1/144) = ± 1/12", "س = 5/12 ± 1/12\n", "س₁ = 0.5", "س₂ = 1/3"};
        // x² + 6 x + 9 is already (x + 3)². A zero right side means a repeated root −3.
        QTest::newRow("square, a repeated root") << "square" << QStringList{"1", "6", "9"} << QStringList{
            "(س + 3)² = 0", "الطرف الأيسر صفر: للمعادلة جذر حقيقي مكرر", "س + 3 = 0، ومنها س₁ = س₂ = −3"};
        // Dividing by −1 gives x² − 2 = 0. With no x term there is nothing to complete: x² = 2,
        // and the roots are listed −√2 first.
        QTest::newRow("square, no س term") << "square" << QStringList{"-1", "0", "2"} << QStringList{
            "نقسم الطرفين على −1 ليصير معامل س² واحداً: س² − 2 = 0", "س² = 2", "س = ± √2",
            "س₁ = −√2", "س₂ = √2"};
        // Completing gives (x + 1)² = −4, and a negative square rules out real roots. The aside
        // still reaches x + 1 = ± 2 ت and x = −1 ± 2 ت.
        QTest::newRow("square, Δ < 0") << "square" << QStringList{"1", "2", "5"} << QStringList{
            "س² + 2 س + 1 = −5 + 1 = −4", "(س + 1)² = −4",
            "الطرف الأيسر −4 < 0 ومربع أي عدد حقيقي لا يكون سالباً: لا توجد للمعادلة جذور حقيقية",
            "في الأعداد الحقيقية: مجموعة الحل = ∅", "خارج الأعداد الحقيقية", "س + 1 = ± 2 ت", "س = −1 ± 2 ت",
            "عفواً لا يوجد حل حقيقي لهذه المعادلة !!"};
        // Dividing by 10⁻³⁰⁰ gives x² − 10³¹⁰ x. Half the coefficient is 5 × 10³⁰⁹, and its square
        // 2.5 × 10⁶¹⁹ stays exact.
        QTest::newRow("square, huge") << "square" << QStringList{"1e-300", "-1e10", "0"} << QStringList{
            "س² − 10³¹⁰ س = 0", "(س − 5 × 10³⁰⁹)² = 2.5 × 10⁶¹⁹", "س₁ = 10³¹⁰", "س₂ = 0"};
        // With a = 0 the working refuses to divide by a and ends with the zero-refusal message.
        QTest::newRow("square, a = 0") << "square" << QStringList{"0", "2", "3"} << QStringList{
            "ليست المعادلة من الدرجة الثانية، ولا يُقسم على أ.", "عفواً .. لا يمكن قبول الصفر في هذه الخانة"};

        // For x + y + z = 6, 2x + y − z = 1 and x − y + 2z = 5, the steps R2 − 2R1, R3 − R1 and R3
        // − 2R2 leave 7 z = 21. Back substitution then gives z = 3, y = 2 and x = 1, and each
        // equation is checked.
        QTest::newRow("three, unique") << "three" << QStringList{"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"} << QStringList{
            "| م1 | 1 | 1 | 1 || 6 |", "م2 ← م2 − 2 × م1: 0 ، −1 ، −3 | −11", "م3 ← م3 − م1: 0 ، −2 ، 1 | −1",
            "م3 ← م3 − 2 × م2: 0 ، 0 ، 7 | 21", "الصورة المثلثية", "7 ع = 21، إذن ع = 3",
            "−ص − 3 × 3 = −11، إذن ص = 2", "س + 2 + 3 = 6، إذن س = 1",
            "القيم كما تظهرها النافذة: س = 1، ص = 2، ع = 3",
            "في المعادلة الأولى: 1 + 2 + 3 = 6 ✓", "2 × 1 + 2 − 3 = 2 + 2 − 3 = 1 ✓",
            "1 − 2 + 2 × 3 = 1 − 2 + 6 = 5 ✓"};
        // Multiplying 5 x − y = 3 by 2 gives 10 x − 2 y = 6. Adding it to 3 x + 2 y = 7 leaves 13
        // x = 13, and y follows from the second equation.
        QTest::newRow("elimination, one multiplier") << "elimination" << QStringList{"3", "2", "7", "5", "-1", "3"} << QStringList{
            "خطوات الحل بطريقة الحذف", "م1: 3 س + 2 ص = 7", "لحذف ص نجعل معامليها متعاكسين: م2 ← 2 × م2\n",
            "م2: 10 س − 2 ص = 6", "نجمع المعادلتين: 13 س = 13", "س = 13/13 = 1",
            "نعوّض س = 1 في م2: 5 × 1 − ص = 3", "ص = −2 ÷ (−1) = 2", "التحقق بالتعويض:"};
        // The multipliers come from the least common multiple 12 of the x coefficients 4 and 6: 3
        // × R1 and −2 × R2. Adding gives 36 y = 0.
        QTest::newRow("elimination, the smallest multipliers") << "elimination" << QStringList{"4", "6", "2", "6", "-9", "3"} << QStringList{
            "لحذف س نجعل معامليها متعاكسين: م1 ← 3 × م1، م2 ← −2 × م2", "م1: 12 س + 18 ص = 6",
            "م2: −12 س + 18 ص = −6", "نجمع المعادلتين: 36 ص = 0"};
        // Each equation is scaled to whole numbers first (×4 and ×10). 2x + 5y = 12 and 2x − 3y =
        // 1 then give 8 y = 11, y = 1.375 and x = 2.5625, checked exactly in decimals.
        QTest::newRow("elimination, decimals made whole") << "elimination" << QStringList{"0.5", "1.25", "3", "0.2", "-0.3", "0.1"} << QStringList{
            "م1: 0.5 س + 1.25 ص = 3", "نضرب طرفي م1 في 4 لتصير أعدادها صحيحة: 2 س + 5 ص = 12",
            "نضرب طرفي م2 في 10 لتصير أعدادها صحيحة: 2 س − 3 ص = 1", "نجمع المعادلتين: 8 ص = 11",
            "ص = 11/8 = 1.375", "0.5 × 2.5625 + 1.25 × 1.375 = 1.28125 + 1.71875 = 3 ✓"};
        // 3 × R1 and −2 × R2 cancel both unknowns at once, leaving 0 x + 0 y = 8, which is
        // impossible.
        QTest::newRow("elimination, parallel") << "elimination" << QStringList{"2", "4", "6", "3", "6", "5"} << QStringList{
            "م1 ← 3 × م1، م2 ← −2 × م2", "نجمع المعادلتين: 0 س + 0 ص = 8", "وهذا مستحيل: المستقيمان متوازيان.",
            "مجموعة الحل = ∅", "عفواً .. لا يوجد حل لهاتين المعادلتين"};
        // The first equation has no x, so 3 y = 6 gives y = 2 directly. Substituting into 2x + 5y
        // = 1 gives 2 x = 1 − 10 = −9.
        QTest::newRow("elimination, one equation without س") << "elimination" << QStringList{"0", "3", "6", "2", "5", "1"} << QStringList{
            "م1 خالية من س، فلا حاجة إلى الحذف:", "ص = 6/3 = 2", "ننقل 10 إلى الطرف الآخر: 2 س = 1 − 10 = −9"};
        // y is taken from the second equation, where its coefficient is −1: −y = 3 − 5x, so y = −3
        // + 5x. Put into the first, this gives 13 x = 13.
        QTest::newRow("substitution, the coefficient −1") << "substitution" << QStringList{"3", "2", "7", "5", "-1", "3"} << QStringList{
            "خطوات الحل بطريقة التعويض", "نكتب ص بدلالة س من م2:", "−ص = 3 − 5 س", "ص = −3 + 5 س",
            "نعوّض في م1: 3 س + 2 × (−3 + 5 س) = 7", "نفكّ القوسين: 3 س − 6 + 10 س = 7",
            "13 س = 7 + 6 = 13", "س = 13/13 = 1", "ص = −3 + 5 × 1 = −3 + 5 = 2", "✓", "✓"};
        // In 4 x + y = 6 the coefficient of y is 1, so y = 6 − 4 x is written in one line before
        // substituting.
        QTest::newRow("substitution, the coefficient 1 first") << "substitution" << QStringList{"2", "3", "8", "4", "1", "6"} << QStringList{
            "نكتب ص بدلالة س من م2:\nص = 6 − 4 س\n", "نعوّض في م1: 2 س + 3 × (6 − 4 س) = 8"};
        // x = 3 + 2 y substituted into −2x + 4y = −6 leaves 0 y = 0. So the lines coincide, and
        // the family is given with k.
        QTest::newRow("substitution, the same line") << "substitution" << QStringList{"1", "-2", "3", "-2", "4", "-6"} << QStringList{
            "س = 3 + 2 ص", "نعوّض في م2: −2 × (3 + 2 ص) + 4 ص = −6", "0 ص = 0", "المستقيمان منطبقان",
            "ص = ك، س = 3 + 2 ك لكل عدد حقيقي ك", "عفواً .. لهاتين المعادلتين عدد لا نهائي من الحلول"};
        // Both equations lack x. The first gives y = 0.5, which fails the second because 3 × 0.5 =
        // 1.5 ≠ 4.
        QTest::newRow("substitution, one unknown alone") << "substitution" << QStringList{"0", "2", "1", "0", "3", "4"} << QStringList{
            "من م1، نقسم الطرفين على 2: ص = 1/2 = 0.5", "نعوّض ص = 0.5 في م2: 3 × 0.5 = 1.5 ≠ 4",
            "وهذا مستحيل: المستقيمان متوازيان.", "مجموعة الحل = ∅"};
        // The first row's x coefficient is 0, so rows one and two are exchanged before
        // eliminating. The system y + z = 5, x + z = 4, x + y = 3 gives x = 1.
        QTest::newRow("three, an exchange") << "three" << QStringList{"0", "1", "1", "5", "1", "0", "1", "4", "1", "1", "0", "3"} << QStringList{
            "العنصر المحوري في م1 صفر، فنبدّل م1 وم2:", "| م1 | 1 | 0 | 1 || 4 |", "إذن س = 1", "✓"};
        // A diagonal system: 3 x = 1, 2 y = −3 and z = 2.5. The window-style summary writes x as ≈
        // .33333 with no leading zero.
        QTest::newRow("three, a third") << "three" << QStringList{"3", "0", "0", "1", "0", "2", "0", "-3", "0", "0", "1", "2.5"} << QStringList{
            "إذن س = 1/3", "س ≈ .33333، ص = −1.5، ع = 2.5"};
        // R2 − 4R1 gives 0, −3, −6 | −2 and R3 − 7R1 gives 0, −6, −12 | −3. Then R3 − 2R2 leaves 0
        // = 1.
        QTest::newRow("three, no solution") << "three" << QStringList{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "4"} << QStringList{
            "م3 ← م3 − 2 × م2: 0 ، 0 ، 0 | 1", "المعادلة م3 صارت 0 = 1 وهذا مستحيل: لا يوجد حل", "مجموعة الحل = ∅",
            "عفواً .. لا يوجد حل لهذه المعادلات"};
        // With the last constant 3, R3 − 7R1 gives −4, and −4 − 2·(−2) = 0. Back substitution with
        // z = k gives y = 2/3 − 2k and x = 1 − 2y − 3z = −1/3 + k.
        QTest::newRow("three, infinitely many") << "three" << QStringList{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "3"} << QStringList{
            "المعادلة م3 صارت 0 = 0", "عدد لا نهائي من الحلول",
            "س = −1/3 + ك، ص = 2/3 − 2 ك، ع = ك لكل عدد حقيقي ك",
            "عفواً .. لهذه المعادلات عدد لا نهائي من الحلول"};
        // Every row is a multiple of x + y + z = 3, so two unknowns are free and are named k and
        // l.
        QTest::newRow("three, two free unknowns") << "three" << QStringList{"1", "1", "1", "3", "2", "2", "2", "6", "-1", "-1", "-1", "-3"} << QStringList{
            "س = 3 − ك − ل، ص = ك، ع = ل لكل عددين حقيقيين ك، ل"};
        // QStringList(12, "0") makes twelve "0" entries, one per coefficient and constant.
        QTest::newRow("three, all zero") << "three" << QStringList(12, "0") << QStringList{
            "كل ثلاثية من الأعداد الحقيقية"};
        // clang-format on
    }

    void reads()
    {
        // Each QFETCH reads the current row's cell of that name and type, so this body runs once
        // per row of reads_data.
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, expected);
        const QString text = Readable(Explained(kind, numbers));
        // QTest failures recorded inside a helper do not stop the calling test. The check of
        // currentTestFailed keeps a missing piece from being followed by a second, noisier
        // failure.
        testing::ContainsInOrder(text, expected);
        if (QTest::currentTestFailed())
            return;
        // A cross mark in the copied text is treated as a failed check, so even a working that
        // holds every expected piece must have none.
        QVERIFY2(!text.contains(QStringLiteral("✗")), qPrintable(text));
    }

    // Elimination and substitution reach the answers of the determinants,
    // exactly, each in its own working, with a check that holds or the
    // same reason why there is no single answer.
    void methodsReachTheSameAnswers_data()
    {
        // The six coefficients a1 b1 c1 a2 b2 c2, shared by the determinant working and both other
        // methods.
        QTest::addColumn<QStringList>("numbers");
        // clang-format off
        QTest::newRow("whole numbers") << QStringList{"3", "2", "7", "5", "-1", "3"};
        QTest::newRow("no coefficient ±1") << QStringList{"4", "6", "2", "6", "-9", "3"};
        // 3x + 2y = 1 and 5x + 7y = 2 have Δ = 21 − 10 = 11, so both answers are fractions with
        // denominator 11.
        QTest::newRow("fractions as results") << QStringList{"3", "2", "1", "5", "7", "2"};
        QTest::newRow("negatives everywhere") << QStringList{"-3", "-2", "-7", "-5", "1", "-3"};
        QTest::newRow("decimals") << QStringList{"0.5", "1.25", "3", "0.2", "-0.3", "0.1"};
        QTest::newRow("decimals and a tiny coefficient") << QStringList{"1e-20", "2", "1", "3", "0.5", "2"};
        QTest::newRow("the first lacks س") << QStringList{"0", "3", "6", "2", "5", "1"};
        QTest::newRow("each lacks one unknown") << QStringList{"0", "4", "-2", "3", "0", "5"};
        // 2x + 3y = 6 and 4x − y = 12 have Δ = −14, Δx = −42 and Δy = 0. This gives x = 3 and y =
        // 0, so a zero answer must still be written and checked.
        QTest::newRow("a zero answer") << QStringList{"2", "3", "6", "4", "-1", "12"};
        QTest::newRow("parallel") << QStringList{"2", "4", "6", "3", "6", "5"};
        QTest::newRow("parallel, decimals") << QStringList{"0.1", "0.3", "1", "0.7", "2.1", "5"};
        QTest::newRow("the same line") << QStringList{"2", "4", "6", "3", "6", "9"};
        QTest::newRow("the same line, negative ratio") << QStringList{"1", "-2", "3", "-2", "4", "-6"};
        QTest::newRow("both without س, parallel") << QStringList{"0", "2", "1", "0", "3", "4"};
        // The first equation reads 0 = 1, so every method must reach the empty set without
        // dividing.
        QTest::newRow("a row of zeros, 0 = 1") << QStringList{"0", "0", "1", "2", "3", "4"};
        QTest::newRow("a row of zeros, 0 = 0") << QStringList{"2", "3", "4", "0", "0", "0"};
        QTest::newRow("all zero") << QStringList{"0", "0", "0", "0", "0", "0"};
        // clang-format on
    }

    void methodsReachTheSameAnswers()
    {
        QFETCH(QStringList, numbers);
        // The determinant working is built once. Its text supplies the exact solution-set line
        // that the other methods must repeat when the answer is a family.
        const Working cramer = Explained("two", numbers);
        const QString cramerText = Readable(cramer);
        // testing::Q parses each coefficient into an exact rational. SolveByCramer on those gives
        // the reference answer independently of any text.
        std::vector<numbers::Rational> v;
        for (const QString& n : numbers)
            v.push_back(testing::Q(n.toStdString()));
        const solvers::Cramer exact = solvers::SolveByCramer(v[0], v[1], v[2], v[3], v[4], v[5]);
        // The same checks run for both methods on the same numbers.
        for (const QString method : {"elimination", "substitution"}) {
            const QString text = Readable(Explained(method, numbers));
            const QString where = method + "\n" + text;
            QVERIFY2(!text.contains(QStringLiteral("✗")), qPrintable(where));
            // Only a unique answer has values to compare. The other kinds fall through to the
            // message and solution-set checks below.
            if (exact.kind == solvers::Cramer::Kind::Unique) {
                for (const auto& [name, value] :
                     {std::pair{"س", exact.x}, std::pair{"ص", exact.y}}) {
                    // The last step that gives the unknown ends in its value.
                    QString last;
                    // section(": ", -1) keeps the text after a line's last ": ", or the whole line
                    // when there is none. So labelled steps such as a substitution note still
                    // count, and the last one starting "x = " wins.
                    for (const QString& line : text.split('\n')) {
                        const QString step = line.section(QStringLiteral(": "), -1);
                        if (step.startsWith(QString::fromUtf8(name) + " = "))
                            last = step;
                    }
                    // The lowest-terms remark follows the value, so it is stripped to leave the
                    // value at the end of the step.
                    last.remove(QStringLiteral(" (في أبسط صورة)"));
                    // The expected value is written through a one-line Working, so it gets exactly
                    // the solver's number formatting (fractions, powers of ten). trimmed() drops
                    // the line's trailing newline.
                    Working one;
                    one.add() << working::Math::Value(value);
                    const QString written = Readable(one).trimmed();
                    // For example, "س = 13/13 = 1" ends with "= 1", matching the exact x = 1.
                    QVERIFY2(last.endsWith("= " + written),
                             qPrintable(QString::fromUtf8(name) + " = " + written + "\n" + where));
                }
                // One tick per equation: exactly two checks, and both must hold.
                QCOMPARE(text.count(QStringLiteral("✓")), 2);
                continue;
            }
            // NoSolution and InfinitelyMany each have their own closing window message, chosen
            // from the reference kind.
            const QString message = exact.kind == solvers::Cramer::Kind::NoSolution
                                        ? solvers::text::TwoNoSolution
                                        : solvers::text::TwoInfinitelyMany;
            QVERIFY2(text.contains(message), qPrintable(where));
            // The solution set, as the determinants write it.
            const QString answer = exact.kind == solvers::Cramer::Kind::NoSolution
                                       ? QStringLiteral("مجموعة الحل = ∅")
                                       : cramerText.section('\n', -2, -2);
            QVERIFY2(text.contains(answer), qPrintable(answer + "\n" + where));
        }
    }

    // Factoring and completing the square reach the roots of the general
    // formula, exactly, each in its own working with a check that holds;
    // no real root and a = 0 end in the same words and the same set.
    void quadraticMethodsReachTheSameAnswers_data()
    {
        // a, b, c of a x² + b x + c = 0, for the general formula and both other methods.
        QTest::addColumn<QStringList>("numbers");
        // clang-format off
        QTest::newRow("whole roots") << QStringList{"1", "-5", "6"};
        QTest::newRow("a negative leading coefficient") << QStringList{"-1", "1", "6"};
        QTest::newRow("decimals") << QStringList{"0.5", "-2.5", "3"};
        QTest::newRow("fractional roots") << QStringList{"6", "-5", "1"};
        // 3x² − 2x − 5 = (3x − 5)(x + 1), so one root is the fraction 5/3.
        QTest::newRow("a root 5/3") << QStringList{"3", "-2", "-5"};
        QTest::newRow("decimal roots") << QStringList{"0.4", "-0.1", "-0.03"};
        // 4x² − 4x + 1 = (2x − 1)², a repeated root 1/2.
        QTest::newRow("a repeated root") << QStringList{"4", "-4", "1"};
        QTest::newRow("a repeated root in tenths") << QStringList{"0.1", "0.3", "0.225"};
        // 4x² − 20x + 24 = 4(x² − 5x + 6), so a common factor comes out before the pair search.
        QTest::newRow("a common factor") << QStringList{"4", "-20", "24"};
        QTest::newRow("a difference of squares") << QStringList{"-3", "0", "12"};
        QTest::newRow("no constant term") << QStringList{"2", "-6", "0"};
        QTest::newRow("only the square") << QStringList{"6", "0", "0"};
        QTest::newRow("many factor pairs") << QStringList{"1", "-2001", "1001000"};
        QTest::newRow("irrational roots") << QStringList{"2", "-4", "-3"};
        QTest::newRow("irrational, no س term") << QStringList{"1", "0", "-12"};
        QTest::newRow("irrational, a root of a fraction") << QStringList{"1", "0", "-0.02"};
        QTest::newRow("irrational, many pairs") << QStringList{"720720", "1", "-1"};
        QTest::newRow("irrational, huge") << QStringList{"1", "1e20", "1"};
        QTest::newRow("huge and tiny") << QStringList{"1e-300", "-1e10", "0"};
        QTest::newRow("no real root") << QStringList{"1", "2", "5"};
        QTest::newRow("no real root, ± ت") << QStringList{"1", "0", "1"};
        // Δ = 1 − 24 = −23, so there are no real roots and the complex roots have fractional
        // parts.
        QTest::newRow("no real root, fractions") << QStringList{"3", "1", "2"};
        QTest::newRow("a = 0") << QStringList{"0", "2", "3"};
        // All three coefficients are zero. The working is expected to take the NotQuadratic branch
        // like any a = 0.
        QTest::newRow("all zero") << QStringList{"0", "0", "0"};
        // clang-format on
    }

    void quadraticMethodsReachTheSameAnswers()
    {
        QFETCH(QStringList, numbers);
        std::vector<numbers::Rational> v;
        for (const QString& n : numbers)
            v.push_back(testing::Q(n.toStdString()));
        // SolveQuadratic on the exact coefficients supplies the reference kind and roots.
        const solvers::Quadratic exact = solvers::SolveQuadratic(v[0], v[1], v[2]);
        // The general formula's text is kept for the complex-root comparison below.
        const QString formula = Readable(Explained("quadratic", numbers));
        // The last step of a line "… س = …", up to its decimal.
        const auto lastStep = [](const QString& text, const QString& name) {
            for (const QString& line : text.section(QStringLiteral("التحقق"), 0, 0).split('\n')) {
                if (!line.contains(name + " = "))
                    continue;
                QString step = line.section(QStringLiteral(" ≈ "), 0, 0);
                step.remove(QStringLiteral(" (في أبسط صورة)"));
                return step.section(QStringLiteral(" = "), -1);
            }
            return QString();
        };
        for (const QString method : {"factoring", "square"}) {
            const QString text = Readable(Explained(method, numbers));
            const QString where = method + "\n" + text;
            QVERIFY2(!text.contains(QStringLiteral("✗")), qPrintable(where));
            switch (exact.kind) {
            // Both methods must state that the equation is not quadratic and end with the
            // zero-refusal line followed by its newline.
            case solvers::Quadratic::Kind::NotQuadratic:
                QVERIFY2(text.contains(QStringLiteral("ليست المعادلة من الدرجة الثانية")),
                         qPrintable(where));
                QVERIFY2(text.endsWith(solvers::text::ZeroRefused + "\n"), qPrintable(where));
                break;
            // The working ends with the no-real-solution message. The line before it holds the
            // complex roots, and its last " = " part must match the general formula's, for example
            // −1 ± 2 ت.
            case solvers::Quadratic::Kind::NoRealRoot:
                QVERIFY2(text.contains(QStringLiteral("مجموعة الحل = ∅")), qPrintable(where));
                QVERIFY2(text.endsWith(solvers::text::NoRealSolution + "\n"), qPrintable(where));
                // The complex roots, as the formula's aside ends.
                QCOMPARE(text.section('\n', -3, -3).section(QStringLiteral(" = "), -1),
                         formula.section('\n', -3, -3).section(QStringLiteral(" = "), -1));
                break;
            case solvers::Quadratic::Kind::OneRoot:
            case solvers::Quadratic::Kind::TwoRoots:
                // Each exact root is written the way the solver writes it: a rational as a Value,
                // a surd through RootValue. So √ forms and a × 10ⁿ compare character for
                // character.
                for (int n : {1, 2}) {
                    const numbers::Surd& root = n == 1 ? exact.first : exact.second;
                    Working one;
                    one.add() << (root.isRational() ? working::Math::Value(root.rational())
                                                    : solvers::parts::RootValue(root));
                    // U+2080 + n is the Unicode subscript digit, giving x₁ and x₂ as the workings
                    // name them.
                    const QString name = QStringLiteral("س") + QChar(0x2080 + n);
                    QCOMPARE(lastStep(text, name), Readable(one).trimmed());
                }
                // Both checks of the roots, whatever the pair search ticked.
                QCOMPARE(
                    text.section(QStringLiteral("التحقق بمجموع"), 1).count(QStringLiteral("✓")), 2);
                break;
            }
        }
    }

    // The words of a method's working name the unknown and write their
    // numbers as its mathematics does, so that a notation of x and ١٢٣
    // leaves no س and no 0-9 behind.
    void methodsWriteTheNotation_data()
    {
        // method is factoring or square. numbers are a, b, c.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("numbers");
        // clang-format off
        QTest::newRow("factoring, split") << "factoring" << QStringList{"2", "-5", "-3"};
        // −x² + 2001x − 1001000 takes −1 out first and then the many-pairs route through the
        // difference of the pair.
        QTest::newRow("factoring, −1 and a difference") << "factoring" << QStringList{"-1", "2001", "-1001000"};
        QTest::newRow("factoring, no constant") << "factoring" << QStringList{"2", "-6", "0"};
        // Scaled by 2 this is x² − 4x − 3 with Δ = 28, not a perfect square, so factoring falls
        // back to completing the square.
        QTest::newRow("factoring, fall-back") << "factoring" << QStringList{"0.5", "-2", "-1.5"};
        QTest::newRow("factoring, Δ < 0") << "factoring" << QStringList{"1", "2", "5"};
        QTest::newRow("square, two roots") << "square" << QStringList{"2", "-4", "-3"};
        QTest::newRow("square, a repeated root") << "square" << QStringList{"4", "12", "9"};
        QTest::newRow("square, Δ < 0") << "square" << QStringList{"3", "1", "2"};
        // clang-format on
    }

    void methodsWriteTheNotation()
    {
        QFETCH(QString, method);
        QFETCH(QStringList, numbers);
        // Numbers in Arabic-Indic digits and the unknowns in Latin letters. After both are
        // applied, the words and the mathematics must agree.
        working::NumberStyle style;
        style.digits = working::NumberStyle::Digits::ArabicIndic;
        const QString text = working::PlainText(
            working::Lettered(Explained(method, numbers), working::Notation::Letters::Latin),
            style);
        // The lookarounds match س only where no letter stands on either side. The letter may
        // remain inside Arabic words, but not as a standalone unknown.
        const QRegularExpression arabicUnknown(QStringLiteral("(?<!\\p{L})س(?!\\p{L})"));
        QVERIFY2(!text.contains(arabicUnknown), qPrintable(text));
        // Any ASCII digit left over means some number, in a formula or in the words, escaped the
        // digit style.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(text));
        // The Latin unknown must actually appear, so an empty or letter-free text cannot pass.
        QVERIFY2(text.contains(QLatin1Char('x')), qPrintable(text));
    }

    // Three equations by determinants: each determinant expanded along its
    // first row with its minors and the signs of their places, the minors
    // worked out, the quotients; the answers those of elimination. When
    // Δ = 0 the working goes on by elimination and ends as that one does.
    void cramerOfThree_data()
    {
        // Twelve numbers, four per row. The expected pieces must appear in this order.
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("integers") << QStringList{"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"} << QStringList{
            "خطوات الحل بقاعدة كرامر", "2 س + ص − ع = 8", "بالفك على عناصر الصف الأول والإشارات بالتناوب: + ثم − ثم +",
            "Δ = | 2  1  −1 ; −3  −1  2 ; −2  1  2 | = 2 × | −1  2 ; 1  2 | − 1 × | −3  2 ; −2  2 | − 1 × | −3  −1 ; −2  1 |",
            "= 2 × (−1 × 2 − 2 × 1) − 1 × (−3 × 2 − 2 × (−2)) − 1 × (−3 × 1 − (−1) × (−2))",
            "= 2 × (−4) − 1 × (−2) − 1 × (−5) = −8 + 2 + 5 = −1",
            "نضع عمود الثوابت مكان عمود س:", "Δس = | 8  1  −1 ; −11  −1  2 ; −3  1  2 |", "= −32 + 16 + 14 = −2",
            "Δص = | 2  8  −1 ; −3  −11  2 ; −2  −3  2 |", "= −32 + 16 + 13 = −3",
            "Δع = | 2  1  8 ; −3  −1  −11 ; −2  1  −3 |", "= 28 + 13 − 40 = 1",
            "بما أن Δ ≠ 0 فللنظام حل وحيد:", "س = Δس ÷ Δ = −2 ÷ (−1) = 2", "ص = Δص ÷ Δ = −3 ÷ (−1) = 3",
            "ع = Δع ÷ Δ = 1 ÷ (−1) = −1", "القيم كما تظهرها النافذة: س = 2، ص = 3، ع = −1",
            "في المعادلة الأولى:", "✓", "✓", "✓"};
        // In decimals Δ = −0.35 − 0.15 − 2 = −2.5. The quotients −3.825 ÷ (−2.5) = 1.53, 5.65 ÷
        // (−2.5) = −2.26 and 2 ÷ (−2.5) = −0.8 are exact.
        QTest::newRow("decimals") << QStringList{"0.5", "0.25", "-1", "1", "1", "-0.5", "0.2", "2.5", "2", "1", "1", "0"} << QStringList{
            "= 0.5 × (−0.7) − 0.25 × 0.6 − 1 × 2 = −0.35 − 0.15 − 2 = −2.5",
            "= 1 × (−0.7) − 0.25 × 2.5 − 1 × 2.5 = −0.7 − 0.625 − 2.5 = −3.825",
            "= 1.25 − 0.6 + 5 = 5.65", "= −1.25 + 1.25 + 2 = 2",
            "س = Δس ÷ Δ = −3.825 ÷ (−2.5) = 1.53", "ص = Δص ÷ Δ = 5.65 ÷ (−2.5) = −2.26",
            "ع = Δع ÷ Δ = 2 ÷ (−2.5) = −0.8"};
        // Δ = 2·11 − 1·3 + 1·(−2) = 17, so every answer is a fraction with denominator 17. The
        // window-style summary follows.
        QTest::newRow("fractions as results") << QStringList{"2", "1", "1", "1", "1", "3", "1", "2", "1", "1", "4", "3"} << QStringList{
            "= 2 × (3 × 4 − 1 × 1) − 1 × (1 × 4 − 1 × 1) + 1 × (1 × 1 − 3 × 1)", "= 22 − 3 − 2 = 17",
            "= 11 − 5 − 7 = −1", "= 10 − 3 + 1 = 8", "= 14 − 1 − 2 = 11",
            "س = Δس ÷ Δ = −1/17", "ص = Δص ÷ Δ = 8/17", "ع = Δع ÷ Δ = 11/17",
            "س ≈ −.05882، ص ≈ .47059، ع ≈ .64706"};
        // A zero in the corner needs no exchange for determinants: Δ = 0·(−1) − 1·(−1) + 1·1 = 2,
        // so x = 1, y = 2 and z = 3.
        QTest::newRow("a zero pivot") << QStringList{"0", "1", "1", "5", "1", "0", "1", "4", "1", "1", "0", "3"} << QStringList{
            "Δ = | 0  1  1 ; 1  0  1 ; 1  1  0 | = 0 × | 0  1 ; 1  0 | − 1 × | 1  1 ; 1  0 | + 1 × | 1  0 ; 1  1 |",
            "= 0 × (−1) − 1 × (−1) + 1 × 1 = 1 + 1 = 2", "س = Δس ÷ Δ = 2/2 = 1", "ص = Δص ÷ Δ = 4/2 = 2",
            "ع = Δع ÷ Δ = 6/2 = 3"};
        // Δ = 1·(−3) − 2·(−6) + 3·(−3) = 0. The working announces that the rule decides nothing
        // and continues by elimination to the empty set.
        QTest::newRow("Δ = 0, no solution") << QStringList{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "4"} << QStringList{
            "= 1 × (5 × 9 − 6 × 8) − 2 × (4 × 9 − 6 × 7) + 3 × (4 × 8 − 5 × 7)", "= −3 + 12 − 9 = 0",
            "بما أن Δ = 0 فقاعدة كرامر لا تحدد الحل", "نكمل بطريقة الحذف", "الصورة المثلثية",
            "مجموعة الحل = ∅", "عفواً .. لا يوجد حل لهذه المعادلات"};
        // The same matrix with the last constant 3 continues by elimination to the one-parameter
        // family.
        QTest::newRow("Δ = 0, infinitely many") << QStringList{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "3"} << QStringList{
            "= −3 + 12 − 9 = 0", "بما أن Δ = 0 فقاعدة كرامر لا تحدد الحل", "المعادلة م3 صارت 0 = 0",
            "س = −1/3 + ك، ص = 2/3 − 2 ك، ع = ك لكل عدد حقيقي ك",
            "عفواً .. لهذه المعادلات عدد لا نهائي من الحلول"};
        // The zero determinant is written out. The elimination that follows ends with every triple
        // of reals.
        QTest::newRow("Δ = 0, all zero") << QStringList(12, "0") << QStringList{
            "Δ = | 0  0  0 ; 0  0  0 ; 0  0  0 |", "= 0", "كل ثلاثية من الأعداد الحقيقية"};
        // clang-format on
    }

    void cramerOfThree()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, expected);
        // The determinant working for three equations, marks removed.
        const QString text = Readable(Explained("cramer3", numbers));
        testing::ContainsInOrder(text, expected);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!text.contains(QStringLiteral("✗")), qPrintable(text));

        // The elimination working on the same numbers is the reference, both for values and for
        // the Δ = 0 ending.
        const QString gauss = Readable(Explained("three", numbers));
        const QStringList gaussLines = gauss.split('\n');
        // A unique answer is recognised by the Δ ≠ 0 statement in the text.
        if (text.contains(QStringLiteral("Δ ≠ 0"))) {
            // The values the window shows and the checks, line for line.
            const QString shown = QStringLiteral("القيم كما تظهرها النافذة:");
            // Everything from the window-values line onward (the values and the three checks) must
            // be the same text in both workings.
            const qsizetype at = gauss.indexOf(shown);
            QVERIFY(at >= 0);
            QVERIFY2(text.endsWith(gauss.mid(at)), qPrintable(text + "\n" + gauss));
            // Each quotient ends in the value back substitution found.
            for (const QString& line : gaussLines) {
                const QString found = line.section(QStringLiteral("، إذن "), 1);
                if (found.isEmpty())
                    continue;
                const QString unknown = found.section(' ', 0, 0);
                const QString value = found.section(QStringLiteral(" = "), -1);
                // MultilineOption makes ^ and $ match at each line, so the quotient line must be
                // exactly "ع = Δع ÷ Δ … = value". The value is escaped because it can hold "." or
                // parentheses.
                const QRegularExpression quotient("^" + unknown + " = Δ" + unknown + " ÷ Δ.* = " +
                                                      QRegularExpression::escape(value) + "$",
                                                  QRegularExpression::MultilineOption);
                QVERIFY2(text.contains(quotient), qPrintable(found + "\n" + text));
            }
            // The unique case is fully checked here, so the Δ = 0 comparison below applies only to
            // the other cases.
            return;
        }
        // Elimination's whole working, after the title, ends the determinants'.
        QVERIFY2(text.endsWith(gaussLines.mid(1).join('\n')), qPrintable(text + "\n" + gauss));
    }

    // At the places an exercise asks for, the approximations are rounded
    // from their exact values, ties away from zero, with "=" where the
    // rounding writes the value exactly; every other line stays as it was.
    void roundsTheApproximations_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        // Rounding chooses the window's own digits or a fixed two or three decimal places.
        QTest::addColumn<working::Rounding>("rounding");
        QTest::addColumn<QStringList>("expected");
        using working::Rounding;
        // third: 3x = 1 and 3y = 2, answers 1/3 and 2/3. root: x² − 2 = 0, roots ±√2. three: 8x =
        // −1, 3y = 1, z = 2, answers −0.125, 1/3 and 2.
        const QStringList third{"3", "0", "1", "0", "3", "2"};
        const QStringList root{"1", "0", "-2"};
        const QStringList three{"8", "0", "0", "-1", "0", "3", "0", "1", "0", "0", "1", "2"};
        // clang-format off
        QTest::newRow("two, as the window") << "two" << third << Rounding::AsWindow << QStringList{
            "س ≈ 0.333333333333333", "ص ≈ 0.666666666666667"};
        // 1/3 becomes 0.33 and 2/3 becomes 0.67. The exact fraction line above stays untouched.
        QTest::newRow("two, two places") << "two" << third << Rounding::TwoPlaces << QStringList{
            "س = Δس ÷ Δ = 3/9 = 1/3", "القيمة التقريبية: س ≈ 0.33", "القيمة التقريبية: ص ≈ 0.67"};
        QTest::newRow("two, three places") << "two" << third << Rounding::ThreePlaces << QStringList{
            "س ≈ 0.333", "ص ≈ 0.667"};
        QTest::newRow("quadratic, two places") << "quadratic" << root << Rounding::TwoPlaces << QStringList{
            "س₁ = √2 ≈ 1.41", "س₂ = −√2 ≈ −1.41"};
        QTest::newRow("quadratic, three places") << "quadratic" << root << Rounding::ThreePlaces << QStringList{
            "س₁ = √2 ≈ 1.414", "س₂ = −√2 ≈ −1.414"};
        QTest::newRow("three, as the window") << "three" << three << Rounding::AsWindow << QStringList{
            "القيم كما تظهرها النافذة: س = −.125، ص ≈ .33333، ع = 2"};
        // −0.125 is a tie at two places and rounds away from zero to −0.13, written with ≈. z = 2
        // is exact, so it reads "= 2.00". The exact back substitution line keeps −0.125.
        QTest::newRow("three, two places") << "three" << three << Rounding::TwoPlaces << QStringList{
            "إذن س = −0.125", "القيم مقرّبة إلى منزلتين عشريتين: س ≈ −0.13، ص ≈ 0.33، ع = 2.00"};
        // At three places −0.125 is written exactly, so it takes "=", while 1/3 becomes ≈ 0.333.
        QTest::newRow("three, three places") << "three" << three << Rounding::ThreePlaces << QStringList{
            "القيم مقرّبة إلى ثلاث منازل عشرية: س = −0.125، ص ≈ 0.333، ع = 2.000"};
        // The determinant working takes the same rounding in its closing summary, and its quotient
        // line keeps the exact −0.125.
        QTest::newRow("three by determinants, two places") << "cramer3" << three << Rounding::TwoPlaces << QStringList{
            "س = Δس ÷ Δ = −3/24 = −0.125", "س ≈ −0.13، ص ≈ 0.33، ع = 2.00"};
        // clang-format on
    }

    void roundsTheApproximations()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(working::Rounding, rounding);
        QFETCH(QStringList, expected);
        // Rounding works on the exact Working's structure, not on text, so approximations are
        // recomputed from exact values.
        const Working exact = Explained(kind, numbers);
        const Working rounded = working::Rounded(exact, rounding);
        const QString text = Readable(rounded);
        // from advances past each match, so pieces must appear in the listed order and without
        // overlap.
        qsizetype from = 0;
        for (const QString& piece : expected) {
            const qsizetype at = text.indexOf(piece, from);
            QVERIFY2(at >= 0, qPrintable("missing: " + piece + "\n" + text));
            from = at + piece.size();
        }
        const QStringList before = Readable(exact).split('\n');
        const QStringList after = text.split('\n');
        // Rounding rewrites lines in place and never adds or removes one, so the two texts align
        // line by line.
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            // Only lines carrying ≈ or the window-values label may change. Every other line must
            // be identical before and after.
            if (!before[i].contains(QStringLiteral("≈")) &&
                !before[i].contains(working::kAsTheWindowShows))
                QCOMPARE(after[i], before[i]);
        }
    }

    // Every number of a working is written by one function, in the style
    // asked for; the default is the program's own. Symbols keep their
    // digits: they are letters of the working.
    void numbersAreWrittenInTheirStyle_data()
    {
        // ours is the default style. arabicIndic uses Arabic-Indic digits with U+066B as the
        // decimal mark, set in the test body.
        QTest::addColumn<working::Math>("math");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("arabicIndic");
        const auto Q = [](const char* text) { return testing::Q(text); };
        using working::Math;
        // The direction marks appear in some expected strings. They wrap powers of ten and box
        // text so that these keep their left-to-right order in a right-to-left line.
        const QString ltr(QChar(0x200E));
        const QString rtl(QChar(0x200F));
        QTest::newRow("a decimal") << Math::Value(Q("-2.5")) << "−2.5"
                                   << "−٢٫٥";
        // −1.5e-5 is small enough to become a × 10ⁿ, and the power is wrapped in marks.
        QTest::newRow("a small value, a × 10ⁿ")
            << Math::Value(Q("-1.5e-5")) << "−1.5 × " + ltr + "10⁻⁵" + rtl
            << "−١٫٥ × " + ltr + "١٠⁻⁵" + rtl;
        // 25e30 normalises to 2.5 × 10³¹. No marks are expected here.
        QTest::newRow("a large one") << Math::Value(Q("25e30")) << "2.5 × 10³¹"
                                     << "٢٫٥ × ١٠³¹";
        QTest::newRow("a fraction") << Math::Value(Q("-1/3")) << "−1/3"
                                    << "−١/٣";
        // Decimal keeps the window's E-notation, −2E-20. The digits change style in the second
        // column, while the E and the exponent sign stay.
        QTest::newRow("a decimal as its window shows it")
            << Math::Decimal(Q("-2e-20")) << "−" + ltr + "2E-20" + rtl << "−" + ltr + "٢E-٢٠" + rtl;
        // Shown keeps the box's own text: the leading space goes, "-" becomes the minus sign, and
        // ".33333" keeps its bare point, which becomes U+066B in the second column.
        QTest::newRow("a box's own text")
            << Math::Shown(" -.33333") << "−" + ltr + ".33333" + rtl << "−" + ltr + "٫٣٣٣٣٣" + rtl;
        QTest::newRow("a root") << Math::Root(Math::Value(Q("10"))) << "√10"
                                << "√١٠";
        // The subscript digit of x₁ stays as it is in both styles. The 2 of the Value and the 2 of
        // "م2" turn Arabic-Indic, and the fraction is written "÷ (2 أ)" with its row in
        // parentheses.
        QTest::newRow("the digits of a formula and of a name")
            << Math::Row({Math::Subscript(Math::Symbol("س"), Math::Value(1)), Math::Symbol("="),
                          Math::Fraction(Math::Symbol("−ب"),
                                         Math::Row({Math::Value(2), Math::Symbol("أ")})),
                          Math::Symbol("،"), Math::Symbol("م2")})
            << "س₁ = −ب ÷ (2 أ) ، م2"
            << "س₁ = −ب ÷ (٢ أ) ، م٢";
    }

    void numbersAreWrittenInTheirStyle()
    {
        QFETCH(working::Math, math);
        QFETCH(QString, ours);
        QFETCH(QString, arabicIndic);
        // With no style argument PlainText uses the default style.
        QCOMPARE(working::PlainText(math), ours);
        working::NumberStyle style;
        style.digits = working::NumberStyle::Digits::ArabicIndic;
        // U+066B is the Arabic decimal separator, replacing the point in every number.
        style.decimalMark = QChar(0x066B);
        QCOMPARE(working::PlainText(math, style), arabicIndic);
    }

    // An exact value is written whole at any size: out in full where that
    // reads well, else a × 10ⁿ, a fraction of such; never in E-notation.
    void exactValuesAtAnySize_data()
    {
        // value is parsed by testing::Q. written is the expected text without direction marks.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("a ten-thousandth") << "0.0001"
                                          << "0.0001";
        // 0.0001 stays written out, but −0.000025 becomes −2.5 × 10⁻⁵.
        QTest::newRow("smaller") << "-0.000025"
                                 << "−2.5 × 10⁻⁵";
        // 18 significant digits with no trailing zeros are written in full.
        QTest::newRow("18 digits") << "123456789012345678"
                                   << "123456789012345678";
        // 1.5e17 ends in many zeros and becomes 1.5 × 10¹⁷.
        QTest::newRow("digits and many zeros") << "1.5e17"
                                               << "1.5 × 10¹⁷";
        QTest::newRow("a power of ten") << "-1e40"
                                        << "−10⁴⁰";
        // A long decimal keeps all of its digits; nothing is rounded.
        QTest::newRow("a long decimal") << "1234567.123456789123456789123456789"
                                        << "1234567.123456789123456789123456789";
        // "-1/3e20" is −1 over 3 × 10²⁰. With a × 10ⁿ in the denominator it is written as a
        // division with parentheses.
        QTest::newRow("a third of 10²⁰") << "-1/3e20"
                                         << "−1 ÷ (3 × 10²⁰)";
        // 10²⁰ over 3 keeps the slash form, since the numerator is a bare power.
        QTest::newRow("10²⁰ thirds") << "1e20/3"
                                     << "10²⁰/3";
    }

    void exactValuesAtAnySize()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QString text = working::PlainText(working::Math::Value(testing::Q(value.toStdString())));
        // QString::remove returns a reference, so both marks are removed in one chain before
        // comparing.
        text.remove(kLtrMark).remove(kRtlMark);
        QCOMPARE(text, written);
    }

    // "Already shown" is a question of the mathematics, not of its text: a
    // value equals the same value written alike, never a box's text or a
    // fraction drawn another way.
    void equalMathematics()
    {
        using testing::Q;
        using working::Math;
        // Values compare by exact number: 1.5 and 3/2 are the same rational, as are −1/3 and −2/6.
        QVERIFY(Math::Value(Q("1.5")) == Math::Value(Q("3/2")));
        QVERIFY(Math::Value(Q("-1/3")) == Math::Value(Q("-2/6")));
        // A box's text and a window decimal are different kinds of Math from a Value even when
        // they print the same.
        QVERIFY(!(Math::Value(Q("2")) == Math::Shown("2")));
        QVERIFY(!(Math::Value(Q("2")) == Math::Decimal(Q("2"))));
        // A Fraction node built from two Values is not equal to the single Value −1/3.
        QVERIFY(
            !(Math::Value(Q("-1/3")) == Math::Fraction(Math::Value(Q("-1")), Math::Value(Q("3")))));
        // Rows compare element by element, so one differing symbol makes them unequal.
        QVERIFY(!(Math::Row({Math::Value(Q("1")), Math::Symbol("+")}) ==
                  Math::Row({Math::Value(Q("1")), Math::Symbol("−")})));
        // Determinants with equal entries in equal places compare equal.
        QVERIFY(Math::Determinant(Math::Value(1), Math::Value(2), Math::Value(3), Math::Value(4)) ==
                Math::Determinant(Math::Value(1), Math::Value(2), Math::Value(3), Math::Value(4)));
    }

    // The copied text, pasted into a right-to-left editor, reads as the
    // window draws it: the bidirectional algorithm puts every minus sign at
    // the right of what it negates, where reading starts, and keeps the
    // digits of every number in their order. Written as a teacher writes:
    // never two signs side by side (a negative divisor in parentheses), no
    // coefficient 1, no sign in a denominator, no "÷ 1", no step that
    // repeats the one before, and E-notation only where the window's box
    // writes it.
    void readsAsDrawn_data()
    {
        // The same kind and numbers columns as reads_data, without expected text. Every row is
        // judged by general rules instead.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        // clang-format off
        QTest::newRow("a negative") << "first" << QStringList{"-7", "8"};
        QTest::newRow("b negative") << "first" << QStringList{"7", "-8"};
        QTest::newRow("both negative") << "first" << QStringList{"-7", "-8"};
        QTest::newRow("a = −1") << "first" << QStringList{"-1", "5"};
        QTest::newRow("a × 10ⁿ, a fraction") << "first" << QStringList{"-3", "1e20"};
        QTest::newRow("tiny and huge") << "first" << QStringList{"1e-20", "-1e20"};
        QTest::newRow("a box's point") << "first" << QStringList{"-3", "-.5"};
        QTest::newRow("Cramer, a negative after an operator") << "two" << QStringList{"9", "-8", "1", "3", "9", "2"};
        QTest::newRow("Cramer, negatives everywhere") << "two" << QStringList{"-3", "-2", "-7", "-5", "1", "-3"};
        QTest::newRow("Cramer, coefficients −1") << "two" << QStringList{"-1", "-1", "-2", "1", "-1", "0"};
        QTest::newRow("Cramer, parallel") << "two" << QStringList{"2", "-4", "6", "-3", "6", "-5"};
        QTest::newRow("Cramer, the same line") << "two" << QStringList{"-2", "4", "-6", "3", "-6", "9"};
        // Each method gets the same seven rows, named "method, row".
        for (const char* method : {"elimination", "substitution"}) {
            // addRow formats the row name, and the lambda returns the row so that the numbers cell
            // can be streamed on. method is captured by reference and read during each call,
            // within the same loop iteration.
            const auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s, %s", method, name) << method; };
            row("negatives everywhere") << QStringList{"-3", "-2", "-7", "-5", "1", "-3"};
            row("coefficients −1") << QStringList{"-1", "-1", "-2", "1", "-1", "0"};
            row("negative decimals") << QStringList{"-0.5", "1.25", "-3", "0.2", "-0.3", "-0.1"};
            row("a fraction after a minus") << QStringList{"3", "-2", "1", "-5", "7", "-2"};
            row("parallel") << QStringList{"2", "-4", "6", "-3", "6", "-5"};
            row("the same line") << QStringList{"-2", "4", "-6", "3", "-6", "9"};
            row("one unknown each") << QStringList{"0", "-4", "2", "-3", "0", "5"};
        }
        QTest::newRow("quadratic, a < 0") << "quadratic" << QStringList{"-1", "2", "3"};
        QTest::newRow("quadratic, b and c < 0") << "quadratic" << QStringList{"2", "-4", "-3"};
        QTest::newRow("quadratic, complex") << "quadratic" << QStringList{"-2", "-3", "-5"};
        QTest::newRow("quadratic, repeated") << "quadratic" << QStringList{"-4", "4", "-1"};
        QTest::newRow("quadratic, 40 digits") << "quadratic" << QStringList{"-1", "-1e20", "1"};
        QTest::newRow("quadratic, tiny roots") << "quadratic" << QStringList{"1e20", "1", "-1e-20"};
        QTest::newRow("three, negatives") << "three" << QStringList{"-1", "2", "-3", "-4", "2", "-1", "1", "1", "3", "-2", "-5", "-2.5"};
        QTest::newRow("three, infinitely many") << "three" << QStringList{"1", "-2", "3", "-1", "-4", "5", "-6", "2", "7", "-8", "9", "-3"};
        QTest::newRow("three, a third") << "three" << QStringList{"-3", "0", "0", "1", "0", "2", "0", "-3", "0", "0", "1", "2.5"};
        QTest::newRow("three by determinants, negatives") << "cramer3" << QStringList{"-1", "2", "-3", "-4", "2", "-1", "1", "1", "3", "-2", "-5", "-2.5"};
        // clang-format on
    }

    void readsAsDrawn()
    {
#ifndef TALMRAZ_WITH_FRIBIDI
        // Without FriBidi there is no reordering to check, so the test is skipped rather than
        // passed.
        QSKIP("built without GNU FriBidi");
#else
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        // The marks are kept here, because the visual order depends on them.
        const QString text = working::PlainText(Explained(kind, numbers));
        // A number starts with an ASCII or superscript digit and continues through digits,
        // superscripts, superscript minus, points, slashes and E+ or E−. The range ⁴-⁹ covers
        // U+2074 to U+2079, and ¹ ² ³ are listed separately as Unicode places them elsewhere.
        static const QRegularExpression number(
            QStringLiteral("[0-9⁰¹²³⁴-⁹](?:[0-9⁰¹²³⁴-⁹⁻./]|E[+-])*"));
        // In visual order a minus must sit at the right of what it negates. A minus immediately
        // followed by anything but a space or ")" shows on the wrong side.
        static const QRegularExpression signBeforeSomething(QStringLiteral("−[^ )]"));
        // Forms a teacher would not write: two signs side by side, "−(", a coefficient 1 before an
        // unknown or parameter letter (with no digit or point before it), a sign after "/" or "÷",
        // and "÷ 1" not followed by another digit or a point.
        static const QRegularExpression untaught(
            QStringLiteral("− −|\\+ −|\\+ \\(−|−\\(|(^|[^0-9.⁰-⁹])1 [سصعكل]|/−|÷ −|÷ 1(?![0-9.])"));
        // A digit followed by E and a sign is E-notation.
        static const QRegularExpression eNotation(QStringLiteral("[0-9]E[+-]"));
        // Empty entries, such as the one after the final newline, are skipped.
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
            // The leading right-to-left mark fixes each pasted line as a right-to-left paragraph.
            QVERIFY2(line.startsWith(kRtlMark), qPrintable(line));
            const QString visual = Visual(line);
            QVERIFY2(!visual.contains(signBeforeSomething), qPrintable(line + "\n" + visual));
            for (auto m = number.globalMatch(line); m.hasNext();) {
                QString digits = m.next().captured();
                // A number that ends a sentence picks up its full stop. The stop is chopped so
                // that only the number's own characters are looked for.
                while (digits.endsWith('.')) // a full stop
                    digits.chop(1);
                // The digit run must appear unchanged in the visual string, so the bidi algorithm
                // did not reverse or split it.
                QVERIFY2(visual.contains(digits), qPrintable(digits + "\n" + line + "\n" + visual));
            }
            QString plain = line;
            plain.remove(kLtrMark).remove(kRtlMark);
            QVERIFY2(!plain.contains(untaught), qPrintable(plain));
            // E-notation is allowed only on approximation lines and on lines quoting the window.
            // Everywhere else exact values are written out or as powers.
            if (!plain.contains(QStringLiteral("≈")) &&
                !plain.contains(QStringLiteral("كما تظهرها النافذة")))
                QVERIFY2(!plain.contains(eNotation), qPrintable(plain));
            // A side equal to the one before it, and containing a space, repeats a compound step.
            // A lone value repeated, as in 0 = 0, is allowed.
            const QStringList sides = plain.split(QStringLiteral(" = "));
            for (qsizetype i = 1; i < sides.size(); ++i)
                QVERIFY2(!(sides[i] == sides[i - 1] && sides[i].contains(' ')), qPrintable(plain));
        }
#endif
    }

    void mathReadsLeftToRight_data()
    {
        // Same rows as readsAsDrawn, so both bidi tests cover identical workings.
        readsAsDrawn_data();
    }

    // Where the mathematics reads left to right, each of its pieces shows
    // as it is written, in its order, inside the right-to-left line. (The
    // Arabic letters of names such as م1 read right to left in any line:
    // they are left out of the comparison.)
    void mathReadsLeftToRight()
    {
#ifndef TALMRAZ_WITH_FRIBIDI
        QSKIP("built without GNU FriBidi");
#else
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        // Removes the direction marks, the isolate controls U+2066 to U+2069, the basic Arabic
        // letters and both Arabic presentation-form blocks. What remains is the left-to-right
        // material to compare.
        static const QRegularExpression marksAndArabic(
            QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}\\x{0621}-\\x{064A}"
                           "\\x{FB50}-\\x{FDFF}\\x{FE70}-\\x{FEFF}]"));
        // With Latin unknowns, each formula is purely left-to-right material, so it can be found
        // whole in the visual text.
        const Working lettered =
            working::Lettered(Explained(kind, numbers), working::Notation::Letters::Latin);
        // Lines are checked one at a time, so each formula is matched against the visual text of
        // its own line.
        for (const Line& line : lettered.lines) {
            // Each line is rendered by itself with the default style, and it must still open with
            // the right-to-left mark.
            const QString text = working::PlainText(line, {}, true);
            QVERIFY2(text.startsWith(kRtlMark), qPrintable(text));
            QString visual;
            // Each row of a multi-row line is reordered as its own paragraph, then joined with
            // newlines so the rows do not run together.
            for (const QString& row : text.split('\n'))
                visual += Visual(row) + '\n';
            visual.remove(marksAndArabic);
            // Only Math pieces are compared. The prose pieces of a line are right-to-left text.
            for (const Line::Piece& piece : line.pieces) {
                const auto* math = std::get_if<working::Math>(&piece);
                if (!math)
                    continue;
                // Each row of a formula's own text, with Arabic and marks removed, must appear
                // contiguously in the visual string. This proves that it shows in its written
                // left-to-right order.
                for (QString row : working::PlainText(*math).split('\n')) {
                    row.remove(marksAndArabic);
                    QVERIFY2(visual.contains(row), qPrintable(row + "\n" + visual));
                }
            }
        }
#endif
    }
};

// Runs every slot without constructing a QApplication, so no widget or window is involved.
QTEST_APPLESS_MAIN(TestWorking)
#include "test_working.moc"
