// The worked solutions as their copied plain text reads: the right exact
// values in the right order, a check that holds, and the words of the window
// where there is no answer. Widget-free: the solvers' data alone.
#include "numbers/number_text.h"
#include "tests/support/explained.h"
#include "working/plain_text.h"

#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(working::Math)

using testing::Explained;
using working::Line;
using working::Working;

namespace
{

const QChar kIsolate(0x2066);
const QChar kPop(0x2069);
const QChar kRtlMark(0x200F);

// The text as a reader sees it once pasted: the direction marks gone.
QString Readable(const Working& w)
{
    QString text = working::PlainText(w);
    for (QChar mark : {kIsolate, kPop, kRtlMark})
        text.remove(mark);
    return text;
}

} // namespace

class TestWorking : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void reads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("expected"); // in this order, each a whole piece of text

        // clang-format off
        QTest::newRow("4 س + (−6) = 0") << "first" << QStringList{"4", "-6"} << QStringList{
            "المعادلة: 4 س + (−6) = 0", "ننقل −6 إلى الطرف الآخر: 4 س = 6",
            "نقسم الطرفين على 4: س = 6/4 = 1.5", "4 × 1.5 + (−6) = 6 + (−6) = 0 ✓"};
        QTest::newRow("a third") << "first" << QStringList{"3", "1"} << QStringList{
            "س = −1/3", "القيمة التقريبية: س ≈ −0.333333333333333", "3 × (−1/3) + 1 = −1 + 1 = 0 ✓"};
        QTest::newRow("a third, already in lowest terms") << "first" << QStringList{"3", "1"} << QStringList{
            "نقسم الطرفين على 3: س = −1/3\n"};
        QTest::newRow("simplified") << "first" << QStringList{"6", "-4"} << QStringList{
            "س = 4/6 = 2/3 (في أبسط صورة)", "س ≈ 0.666666666666667"};
        QTest::newRow("tenths") << "first" << QStringList{"0.1", "-0.3"} << QStringList{
            "0.1 س = 0.3", "س = 0.3/0.1 = 3", "0.1 × 3 + (−0.3) = 0.3 + (−0.3) = 0 ✓"};
        QTest::newRow("huge and tiny") << "first" << QStringList{"1e-300", "1e300"} << QStringList{
            "1E-300 س = −1E+300", "= −1E+600", "1E-300 × (−1E+600) + 1E+300 = −1E+300 + 1E+300 = 0 ✓"};
        QTest::newRow("a = 0, no solution") << "first" << QStringList{"0", "5"} << QStringList{
            "لا يوجد حل", "عفواً .. لا يمكن قبول الصفر في هذه الخانة"};
        QTest::newRow("a = 0 and b = 0") << "first" << QStringList{"0", "0"} << QStringList{
            "كل عدد حقيقي حل", "عفواً .. لا يمكن قبول الصفر في هذه الخانة"};

        QTest::newRow("Cramer, unique") << "two" << QStringList{"3", "2", "7", "5", "-1", "3"} << QStringList{
            "3 س + 2 ص = 7", "5 س + (−1) ص = 3",
            "Δ = | 3  2 ; 5  −1 | = 3 × (−1) − 2 × 5 = −3 − 10 = −13",
            "Δس = | 7  2 ; 3  −1 | = 7 × (−1) − 2 × 3 = −7 − 6 = −13",
            "Δص = | 3  7 ; 5  3 | = 3 × 3 − 7 × 5 = 9 − 35 = −26",
            "بما أن Δ ≠ 0 فللنظام حل وحيد", "س = Δس ÷ Δ = −13/−13 = 1", "ص = Δص ÷ Δ = −26/−13 = 2",
            "3 × 1 + 2 × 2 = 3 + 4 = 7 ✓", "5 × 1 + (−1) × 2 = 5 + (−2) = 3 ✓"};
        QTest::newRow("Cramer, fractions") << "two" << QStringList{"3", "0", "1", "0", "3", "2"} << QStringList{
            "س = Δس ÷ Δ = 3/9 = 1/3 (في أبسط صورة)", "س ≈ 0.333333333333333",
            "ص = Δص ÷ Δ = 6/9 = 2/3", "ص ≈ 0.666666666666667"};
        QTest::newRow("Cramer, parallel") << "two" << QStringList{"2", "4", "6", "3", "6", "5"} << QStringList{
            "Δ = | 2  4 ; 3  6 | = 2 × 6 − 4 × 3 = 12 − 12 = 0", "لا يوجد حل وحيد",
            "المعادلتان متناسبتان في المعاملات: م2 = 1.5 × م1",
            "5 ≠ 1.5 × 6", "المستقيمان متوازيان", "مجموعة الحل = ∅",
            "عفواً .. لا يوجد حل لهاتين المعادلتين"};
        QTest::newRow("Cramer, the same line") << "two" << QStringList{"2", "4", "6", "3", "6", "9"} << QStringList{
            "9 = 1.5 × 6", "المستقيمان منطبقان", "ص = ك، س = 3 − 2 ك لكل عدد حقيقي ك",
            "عفواً .. لهاتين المعادلتين عدد لا نهائي من الحلول"};
        QTest::newRow("Cramer, tenths proportional") << "two" << QStringList{"0.1", "0.3", "1", "0.7", "2.1", "5"} << QStringList{
            "0.1 × 2.1 − 0.3 × 0.7 = 0.21 − 0.21 = 0", "م2 = 7 × م1", "5 ≠ 7 × 1",
            "عفواً .. لا يوجد حل لهاتين المعادلتين"};
        QTest::newRow("Cramer, 0 س + 0 ص = 1") << "two" << QStringList{"0", "0", "1", "0", "0", "0"} << QStringList{
            "معاملات المعادلة الأولى أصفار: 0 = 1 وهذا مستحيل", "مجموعة الحل = ∅"};
        QTest::newRow("Cramer, all zero") << "two" << QStringList{"0", "0", "0", "0", "0", "0"} << QStringList{
            "كل زوج من الأعداد الحقيقية", "عفواً .. لهاتين المعادلتين عدد لا نهائي من الحلول"};
        QTest::newRow("Cramer, one row of zeros") << "two" << QStringList{"0", "0", "0", "2", "0", "3"} << QStringList{
            "0 = 0 دائماً", "ص = ك، س = 1.5 لكل عدد حقيقي ك"};

        QTest::newRow("quadratic, two roots") << "quadratic" << QStringList{"2", "-4", "-3"} << QStringList{
            "أ = 2، ب = −4، ج = −3",
            "المميز Δ = ب² − ٤ أ ج = (−4)² − 4 × 2 × (−3) = 16 + 24 = 40",
            "للمعادلة جذران حقيقيان مختلفان", "√Δ = √40 = 2 √10",
            "(4 ± √40) ÷ 4 = (2 ± √10) ÷ 2",
            "س₁ = (2 + √10) ÷ 2 ≈ 2.58113883008419", "س₂ = (2 − √10) ÷ 2 ≈ −0.58113883008419",
            "س₁ + س₂ = 2، −ب ÷ أ = 4/2 = 2 ✓", "س₁ × س₂ = −1.5، ج ÷ أ = −3/2 = −1.5 ✓"};
        QTest::newRow("quadratic, Δ = 0 in tenths") << "quadratic" << QStringList{"0.1", "0.3", "0.225"} << QStringList{
            "= 0.09 − 0.09 = 0", "للمعادلة جذر حقيقي مكرر", "س₁ = س₂ = −ب ÷ (٢ أ) = −0.3/0.2 = −1.5",
            "س₁ + س₂ = −3", "✓"};
        QTest::newRow("quadratic, Δ < 0") << "quadratic" << QStringList{"1", "2", "5"} << QStringList{
            "= 4 − 20 = −16", "لا توجد للمعادلة جذور حقيقية", "خارج الأعداد الحقيقية",
            "س = (−2 ± 4 ت) ÷ 2 = −1 ± 2 ت", "عفواً لا يوجد حل حقيقي لهذه المعادلة !!"};
        QTest::newRow("quadratic, rational roots") << "quadratic" << QStringList{"1", "-3", "2"} << QStringList{
            "√Δ = √1 = 1", "س₁ = 2", "س₂ = 1", "س₁ + س₂ = 3، −ب ÷ أ = 3 ✓"};
        QTest::newRow("quadratic, root of a fraction") << "quadratic" << QStringList{"1", "0", "-0.02"} << QStringList{
            "= 0 + 0.08 = 0.08", "√Δ = √0.08 = √2 ÷ 5",
            "س = (−ب ± √Δ) ÷ (٢ أ) = (0 ± √0.08) ÷ 2 = (± √2) ÷ 10",
            "س₁ = √2 ÷ 10 ≈ 0.14142135623731", "س₂ = (− √2) ÷ 10 ≈ −0.14142135623731"};
        QTest::newRow("quadratic, a = 0") << "quadratic" << QStringList{"0", "2", "3"} << QStringList{
            "ليست المعادلة من الدرجة الثانية", "عفواً .. لا يمكن قبول الصفر في هذه الخانة"};
        QTest::newRow("quadratic, huge") << "quadratic" << QStringList{"1e-300", "-1e10", "0"} << QStringList{
            "س₁ = 1E+310", "س₂ = 0", "✓"};

        QTest::newRow("three, unique") << "three" << QStringList{"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"} << QStringList{
            "| م1 | 1 | 1 | 1 || 6 |", "م2 ← م2 − 2 × م1: 0 ، −1 ، −3 | −11", "م3 ← م3 − 1 × م1: 0 ، −2 ، 1 | −1",
            "م3 ← م3 − 2 × م2: 0 ، 0 ، 7 | 21", "الصورة المثلثية", "7 ع = 21، إذن ع = 3",
            "−1 ص + (−3) × 3 = −11، إذن ص = 2", "1 س + 1 × 2 + 1 × 3 = 6، إذن س = 1",
            "القيم كما تظهرها النافذة: س = 1، ص = 2، ع = 3",
            "1 × 1 + 1 × 2 + 1 × 3 = 1 + 2 + 3 = 6 ✓", "= 1 ✓", "= 5 ✓"};
        QTest::newRow("three, an exchange") << "three" << QStringList{"0", "1", "1", "5", "1", "0", "1", "4", "1", "1", "0", "3"} << QStringList{
            "العنصر المحوري في م1 صفر، فنبدّل م1 و م2", "| م1 | 1 | 0 | 1 || 4 |", "إذن س = 1", "✓"};
        QTest::newRow("three, a third") << "three" << QStringList{"3", "0", "0", "1", "0", "2", "0", "-3", "0", "0", "1", "2.5"} << QStringList{
            "إذن س = 1/3", "س ≈ .33333، ص = −1.5، ع = 2.5"};
        QTest::newRow("three, no solution") << "three" << QStringList{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "4"} << QStringList{
            "م3 ← م3 − 2 × م2: 0 ، 0 ، 0 | 1", "المعادلة م3 صارت 0 = 1 وهذا مستحيل: لا يوجد حل", "مجموعة الحل = ∅",
            "عفواً .. لا يوجد حل لهذه المعادلات"};
        QTest::newRow("three, infinitely many") << "three" << QStringList{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "3"} << QStringList{
            "المعادلة م3 صارت 0 = 0", "عدد لا نهائي من الحلول",
            "س = −1/3 + ك، ص = 2/3 − 2 ك، ع = ك لكل عدد حقيقي ك",
            "عفواً .. لهذه المعادلات عدد لا نهائي من الحلول"};
        QTest::newRow("three, two free unknowns") << "three" << QStringList{"1", "1", "1", "3", "2", "2", "2", "6", "-1", "-1", "-1", "-3"} << QStringList{
            "س = 3 − ك − ل، ص = ك، ع = ل لكل عدد حقيقي ك و ل"};
        QTest::newRow("three, all zero") << "three" << QStringList(12, "0") << QStringList{
            "كل ثلاثية من الأعداد الحقيقية"};
        // clang-format on
    }

    void reads()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, expected);
        const QString text = Readable(Explained(kind, numbers));
        qsizetype from = 0;
        for (const QString& piece : expected) {
            const qsizetype at = text.indexOf(piece, from);
            QVERIFY2(at >= 0, qPrintable("missing after position " + QString::number(from) + ": " +
                                         piece + "\n" + text));
            from = at + piece.size();
        }
        QVERIFY2(!text.contains(QStringLiteral("✗")), qPrintable(text));
    }

    // Every number of a working is written by one function, in the style
    // asked for; the default is the program's own. Symbols keep their
    // digits: they are letters of the working.
    void numbersAreWrittenInTheirStyle_data()
    {
        QTest::addColumn<working::Math>("math");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("arabicIndic");
        const auto Q = [](const char* text) { return testing::Q(text); };
        using working::Math;
        QTest::newRow("a decimal") << Math::Value(Q("-2.5")) << "⁦−2.5⁩"
                                   << "⁦−٢٫٥⁩";
        QTest::newRow("an exponent") << Math::Value(Q("-1.5e-5")) << "⁦−1.5E-05⁩"
                                     << "⁦−١٫٥E-٠٥⁩";
        QTest::newRow("a fraction") << Math::Value(Q("-1/3")) << "⁦−1/3⁩"
                                    << "⁦−١/٣⁩";
        QTest::newRow("a decimal as its window shows it")
            << Math::Decimal(Q("2/3")) << "⁦0.666666666666667⁩"
            << "⁦٠٫٦٦٦٦٦٦٦٦٦٦٦٦٦٦٧⁩";
        QTest::newRow("a box's own text") << Math::Shown(" -.33333") << "⁦−.33333⁩"
                                          << "⁦−٫٣٣٣٣٣⁩";
        QTest::newRow("a root") << Math::Root(Math::Value(Q("10"))) << "⁦√10⁩"
                                << "⁦√١٠⁩";
        QTest::newRow("symbol digits stay")
            << Math::Row({Math::Subscript(Math::Symbol("س"), Math::Symbol("1")), Math::Symbol("="),
                          Math::Fraction(Math::Symbol("−ب"),
                                         Math::Row({Math::Symbol("٢"), Math::Symbol("أ")}))})
            << "س₁ = −ب ÷ (٢ أ)"
            << "س₁ = −ب ÷ (٢ أ)";
    }

    void numbersAreWrittenInTheirStyle()
    {
        QFETCH(working::Math, math);
        QFETCH(QString, ours);
        QFETCH(QString, arabicIndic);
        QCOMPARE(working::PlainText(math), ours);
        working::NumberStyle style;
        style.digits = working::NumberStyle::Digits::ArabicIndic;
        style.decimalMark = QChar(0x066B);
        QCOMPARE(working::PlainText(math, style), arabicIndic);
    }

    // "Already shown" is a question of the mathematics, not of its text: a
    // value equals the same value written alike, never a box's text or a
    // fraction drawn another way.
    void equalMathematics()
    {
        using testing::Q;
        using working::Math;
        QVERIFY(Math::Value(Q("1.5")) == Math::Value(Q("3/2")));
        QVERIFY(Math::Value(Q("-1/3")) == Math::Value(Q("-2/6")));
        QVERIFY(!(Math::Value(Q("2")) == Math::Shown("2")));
        QVERIFY(!(Math::Value(Q("2")) == Math::Decimal(Q("2"))));
        QVERIFY(
            !(Math::Value(Q("-1/3")) == Math::Fraction(Math::Value(Q("-1")), Math::Value(Q("3")))));
        QVERIFY(!(Math::Row({Math::Value(Q("1")), Math::Symbol("+")}) ==
                  Math::Row({Math::Value(Q("1")), Math::Symbol("−")})));
        QVERIFY(Math::Determinant(Math::Value(1), Math::Value(2), Math::Value(3), Math::Value(4)) ==
                Math::Determinant(Math::Value(1), Math::Value(2), Math::Value(3), Math::Value(4)));
    }

    // Every number in the copied text is a left-to-right isolate, so that
    // its minus sign and digits never move; every line opens right to left.
    void plainTextKeepsNumbersWhole()
    {
        const Working w = Explained(
            "three", {"0.1", "-2", "3e-20", "1", "4", "-0.5", "6", "2", "7", "8", "9", "-3"});
        const QString text = working::PlainText(w);
        const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(kRtlMark), qPrintable(line));
        static const QRegularExpression isolate(QStringLiteral("\u2066([^\u2069]*)\u2069"));
        static const QRegularExpression number(
            QStringLiteral("^−?[0-9.]+(E[+-][0-9]+)?(/−?[0-9.]+(E[+-][0-9]+)?)?$|^√[0-9.]+$"));
        int isolates = 0;
        for (auto m = isolate.globalMatch(text); m.hasNext(); ++isolates) {
            const QString inside = m.next().captured(1);
            QVERIFY2(number.match(inside).hasMatch(), qPrintable(inside));
        }
        QVERIFY(isolates > 30);
        // Outside the isolates no digit stands beside a minus sign.
        QString outside = text;
        outside.remove(isolate);
        QVERIFY(!outside.contains(QRegularExpression(QStringLiteral("[0-9]−|−[0-9]"))));
    }
};

QTEST_APPLESS_MAIN(TestWorking)
#include "test_working.moc"
