// The working as a screen reader speaks it: Arabic words from the working's
// data, numbers read as numbers in the case their place gives them, and no
// sign, digit or mark left for a voice to spell. Widget-free.
#include "tests/support/explained.h"
#include "working/spoken_text.h"

#include <QRegularExpression>
#include <QTest>

// Registers Math and Case with Qt's meta-type system, which addColumn<Math>, addColumn<Case> and
// QFETCH need before a column can hold these types.
Q_DECLARE_METATYPE(working::Math)
Q_DECLARE_METATYPE(working::Case)

using testing::Explained;
using testing::Q;
using working::Case;
using working::Line;
using working::Math;

namespace
{

// Wraps a UTF-8 literal as a symbol. Letters, operators, marks and even an exponent such as "2"
// come in this way, so a digit given through S stays a symbol rather than a value.
Math S(const char* text)
{
    return Math::Symbol(QString::fromUtf8(text));
}

// Builds a value from text passed through Q. The rows give it integers, decimals such as "1.5" and
// fractions such as "-1/3", which are spoken with على between top and bottom.
Math V(const char* value)
{
    return Math::Value(Q(value));
}

} // namespace

// Data-driven QTest slots: each name_data slot fills a table of rows, and the slot of the same
// name runs once per row, fetching its columns and comparing the spoken words with the expected
// ones.
class TestSpokenText : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // The case column is the grammatical case that the number's place in the sentence gives it.
    // For example, "2" is اثنان in the nominative and اثنين in the genitive, and the accusative
    // adds the alif of tanween to 0, 1 and 1000 (صفراً, واحداً, ألفاً).
    void numbers_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<Case>("grammaticalCase");
        QTest::addColumn<QString>("spoken");
        const Case nom = Case::Nominative;
        const Case acc = Case::Accusative;
        const Case gen = Case::Genitive;
        // clang-format off
        QTest::newRow("zero") << "0" << nom << "صفر";
        QTest::newRow("zero after يساوي") << "0" << acc << "صفراً";
        QTest::newRow("one after يساوي") << "1" << acc << "واحداً";
        QTest::newRow("two") << "2" << nom << "اثنان";
        QTest::newRow("two after an operator") << "2" << gen << "اثنين";
        QTest::newRow("eleven") << "11" << acc << "أحد عشر";
        QTest::newRow("twelve after يساوي") << "12" << acc << "اثني عشر";
        QTest::newRow("fifteen") << "15" << nom << "خمسة عشر";
        QTest::newRow("twenty after يساوي") << "20" << acc << "عشرين";
        QTest::newRow("twenty-one after يساوي") << "21" << acc << "واحداً وعشرين";
        QTest::newRow("ninety-nine") << "99" << nom << "تسعة وتسعون";
        QTest::newRow("a hundred") << "100" << nom << "مئة";
        QTest::newRow("two hundred after يساوي") << "200" << acc << "مئتين";
        QTest::newRow("three hundred and five") << "305" << nom << "ثلاثمئة وخمسة";
        QTest::newRow("a thousand after يساوي") << "1000" << acc << "ألفاً";
        QTest::newRow("two thousand after an operator") << "2000" << gen << "ألفين";
        QTest::newRow("three thousand") << "3000" << nom << "ثلاثة آلاف";
        QTest::newRow("ten thousand") << "10000" << nom << "عشرة آلاف";
        QTest::newRow("eleven thousand") << "11000" << nom << "أحد عشر ألفاً";
        QTest::newRow("a hundred thousand") << "100000" << nom << "مئة ألف";
        QTest::newRow("two hundred thousand after يساوي") << "200000" << acc << "مئتي ألف";
        QTest::newRow("a hundred and two thousand") << "102000" << nom << "مئة وألفان";
        QTest::newRow("a hundred and twenty-five thousand") << "125000" << nom << "مئة وخمسة وعشرون ألفاً";
        QTest::newRow("millions and thousands")
            << "1234567" << nom << "مليون ومئتان وأربعة وثلاثون ألفاً وخمسمئة وسبعة وستون";
        // The two zero groups between the billions and the units are passed over, so only ثلاثة
        // مليارات and واحد are said.
        QTest::newRow("three billion and one") << "3000000001" << nom << "ثلاثة مليارات وواحد";
        // Thirty digits still fall within the named scales and are read as one number.
        QTest::newRow("thirty digits") << "100000000000000000000000000000" << nom << "مئة أوكتليون";
        // Thirty-four digits are past the largest scale, so each digit is spoken in the nominative
        // with a space between.
        QTest::newRow("longer than the scales: digit by digit")
            << "1234567890123456789012345678901234" << nom
            << "واحد اثنان ثلاثة أربعة خمسة ستة سبعة ثمانية تسعة صفر واحد اثنان ثلاثة أربعة خمسة ستة سبعة ثمانية تسعة صفر "
               "واحد اثنان ثلاثة أربعة خمسة ستة سبعة ثمانية تسعة صفر واحد اثنان ثلاثة أربعة";
        QTest::newRow("a decimal") << "2.414" << nom << "اثنان فاصلة أربعة واحد أربعة";
        // Once there is a point, the whole part takes no tanween, even in the accusative.
        QTest::newRow("a decimal after يساوي keeps no alif") << "1.05" << acc << "واحد فاصلة صفر خمسة";
        QTest::newRow("a negative after يساوي") << "-2" << acc << "سالب اثنين";
        QTest::newRow("the working's minus") << "−0.5" << nom << "سالب صفر فاصلة خمسة";
        // A leading space, an ASCII minus and a point with no whole part are all accepted, and the
        // missing whole part is spoken as صفر.
        QTest::newRow("a box's point without a whole part") << " -.33333" << nom
            << "سالب صفر فاصلة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة";
        // E notation is read as mantissa ضرب عشرة أس exponent, with a negative exponent given سالب
        // and the leading zeros of "05" dropped.
        QTest::newRow("a power of ten") << "1.5E-05" << nom << "واحد فاصلة خمسة ضرب عشرة أس سالب خمسة";
        QTest::newRow("a huge one") << "-1E+300" << nom << "سالب واحد ضرب عشرة أس ثلاثمئة";
        // Arabic-Indic digits and the Arabic decimal separator give the same words as ASCII "2.5".
        QTest::newRow("Arabic-Indic digits and mark") << "٢٫٥" << nom << "اثنان فاصلة خمسة";
        QTest::newRow("a decimal comma") << "1,25" << nom << "واحد فاصلة اثنان خمسة";
        QTest::newRow("leading zeros") << "007" << nom << "سبعة";
        // Text that is not a number, including a sign with no digits after it, comes back exactly
        // as written.
        QTest::newRow("no number: as it is") << "abc" << nom << "abc";
        QTest::newRow("a lone sign: as it is") << "-" << nom << "-";
        // clang-format on
    }

    void numbers()
    {
        QFETCH(QString, written);
        QFETCH(Case, grammaticalCase);
        QFETCH(QString, spoken);
        QCOMPARE(working::SpokenNumber(written, grammaticalCase), spoken);
    }

    // Exact values read as the working holds them, not as a box would.
    void values()
    {
        // The one-argument form reads an exact value. Here the sign is spoken as سالب and the
        // number after it takes the form اثنين.
        QCOMPARE(working::SpokenNumber(Q("-2.5")), QStringLiteral("سالب اثنين فاصلة خمسة"));
        // Two thirds is read to fifteen decimal places, with the last digit rounded up: fourteen
        // sixes followed by a seven.
        QCOMPARE(working::SpokenNumber(
                     working::Approximation{numbers::Surd(Q("2/3")), std::nullopt, false}),
                 QStringLiteral(
                     "صفر فاصلة ستة ستة ستة ستة ستة ستة ستة ستة ستة ستة ستة ستة ستة ستة سبعة"));
    }

    // Each structure has its own reading, and the case of a value follows what comes before it.
    // After = a number is accusative (صفراً); after an operator such as − or × it is genitive
    // (اثنين).
    void mathematics_data()
    {
        QTest::addColumn<Math>("math");
        QTest::addColumn<QString>("spoken");
        // clang-format off
        QTest::newRow("a quadratic equation")
            << Math::Row({Math::Power(S("س"), S("2")), S("−"), V("5"), S("س"), S("+"), V("6"), S("="), V("0")})
            << "س تربيع ناقص خمسة س زائد ستة يساوي صفراً";
        QTest::newRow("a root") << Math::Root(V("2")) << "جذر اثنين";
        QTest::newRow("a coefficient and a root") << Math::Row({V("2"), Math::Root(V("10"))}) << "اثنان جذر عشرة";
        QTest::newRow("a negative fraction") << V("-1/3") << "سالب واحد على ثلاثة";
        QTest::newRow("a fraction after يساوي") << Math::Row({S("س"), S("="), V("2/3")}) << "س يساوي اثنين على ثلاثة";
        // When the numerator is a sum, the words ، الكل على follow it so a listener hears that the
        // whole sum is divided, not just its last term.
        QTest::newRow("a sum over a number")
            << Math::Fraction(Math::Row({V("2"), S("+"), Math::Root(V("10"))}), V("2"))
            << "اثنان زائد جذر عشرة، الكل على اثنين";
        QTest::newRow("approximately")
            << Math::Row({Math::Subscript(S("س"), S("1")), S("≈"), Math::Decimal(Q("-1/3"))})
            << "س واحد يساوي تقريباً سالب صفر فاصلة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة";
        // An ≈ that opens a row nested right after = merges with it into يساوي تقريباً, instead of
        // saying يساوي twice.
        QTest::newRow("= then ≈ says يساوي once")
            << Math::Row({S("س"), S("="), Math::Row({S("≈"), Math::Shown("1.5")})})
            << "س يساوي تقريباً واحد فاصلة خمسة";
        // The square of a negative term is spoken with مربع before the base, while a plain symbol
        // takes تربيع after it, as the next two rows show.
        QTest::newRow("a power of a negative") << Math::Power(Math::Term(Q("-4")), S("2")) << "مربع سالب أربعة";
        QTest::newRow("a cube") << Math::Power(S("س"), S("3")) << "س تكعيب";
        QTest::newRow("a square, its exponent a number") << Math::Power(S("ب"), V("2")) << "ب تربيع";
        QTest::newRow("another power") << Math::Power(V("10"), V("5")) << "عشرة أس خمسة";
        QTest::newRow("a product with a negative factor")
            << Math::Row({V("4"), S("×"), V("2"), S("×"), Math::Term(Q("-3"))}) << "أربعة ضرب اثنين ضرب سالب ثلاثة";
        QTest::newRow("a leading minus") << Math::Row({S("−"), V("2"), S("ك")}) << "سالب اثنين ك";
        QTest::newRow("plus or minus") << Math::Row({S("−ب"), S("±"), Math::Root(S("Δ"))}) << "سالب ب زائد أو ناقص جذر دلتا";
        // The cross mark is spoken as خطأ.
        QTest::newRow("not equal and the check")
            << Math::Row({V("5"), S("≠"), V("1.5"), S("×"), V("6"), S("✗")}) << "خمسة لا يساوي واحد فاصلة خمسة ضرب ستة خطأ";
        QTest::newRow("a comparison") << Math::Row({S("Δ"), S(">"), V("0")}) << "دلتا أكبر من صفر";
        QTest::newRow("a row operation")
            << Math::Row({S("م2"), S("←"), S("م2"), S("−"), V("2"), S("×"), S("م1")})
            << "م اثنان تصبح م اثنان ناقص اثنين ضرب م واحد";
        QTest::newRow("the empty set") << Math::Row({S("مجموعة الحل"), S("="), S("∅")}) << "مجموعة الحل تساوي المجموعة الخالية";
        QTest::newRow("a power after يساوي") << Math::Row({S("Δ"), S("="), Math::Power(V("0"), S("2"))}) << "دلتا يساوي صفر تربيع";
        // A determinant inside a row is read row by row with ordinal row names, commas between
        // entries and semicolons between rows. The = after it is then spoken again before the
        // result.
        QTest::newRow("a determinant row by row")
            << Math::Row({S("Δس"), S("="), Math::Determinant(V("7"), V("2"), V("3"), V("-1")), S("="), V("-13")})
            << "دلتا س يساوي المحدد، الصف الأول: سبعة، اثنان؛ الصف الثاني: ثلاثة، سالب واحد، يساوي سالب ثلاثة عشر";
        QTest::newRow("a determinant of three")
            << Math::Determinant({{V("1"), V("0"), V("2")}, {V("3"), V("-1"), V("0")}, {V("0"), V("4"), V("5")}})
            << "المحدد، الصف الأول: واحد، صفر، اثنان؛ الصف الثاني: ثلاثة، سالب واحد، صفر؛ الصف الثالث: صفر، أربعة، خمسة";
        // A table with no unknowns puts one row per line, separated by a newline, with commas
        // between cells.
        QTest::newRow("a table without unknowns")
            << Math::Table({{V("1"), V("2")}, {V("3"), V("-4")}}) << "واحد، اثنان\nثلاثة، سالب أربعة";
        // clang-format on
    }

    // Reads a whole Math tree through SpokenText and compares the result with the row's expected
    // words.
    void mathematics()
    {
        QFETCH(Math, math);
        QFETCH(QString, spoken);
        QCOMPARE(working::SpokenText(math), spoken);
    }

    // Lines of the solvers' own workings, found by what they begin with.
    void lines_data()
    {
        // kind and numbers are handed to Explained, which builds a whole working from them.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("spoken");
        // clang-format off
        QTest::newRow("a first-degree result") << "first" << QStringList{"3", "1"}
            << "نقسم الطرفين على ثلاثة: س يساوي سالب واحد على ثلاثة";
        QTest::newRow("a determinant line") << "two" << QStringList{"3", "2", "7", "5", "-1", "3"}
            << "دلتا يساوي المحدد، الصف الأول: ثلاثة، اثنان؛ الصف الثاني: خمسة، سالب واحد، يساوي ثلاثة ضرب "
               "سالب واحد ناقص اثنين ضرب خمسة يساوي سالب ثلاثة ناقص عشرة يساوي سالب ثلاثة عشر";
        // This row and the next use the same inputs. Each picks a different line of that working
        // by the words it begins with.
        QTest::newRow("the discriminant") << "quadratic" << QStringList{"2", "-4", "-3"}
            << "المميز دلتا يساوي ب تربيع ناقص أربعة أ ج يساوي مربع سالب أربعة ناقص أربعة ضرب اثنين ضرب "
               "سالب ثلاثة يساوي ستة عشر زائد أربعة وعشرين يساوي أربعين";
        QTest::newRow("an irrational root") << "quadratic" << QStringList{"2", "-4", "-3"}
            << "س واحد يساوي اثنين زائد جذر عشرة، الكل على اثنين يساوي تقريباً اثنين فاصلة خمسة ثمانية "
               "واحد واحد ثلاثة ثمانية ثمانية ثلاثة صفر صفر ثمانية أربعة واحد تسعة";
        QTest::newRow("the elimination table, one equation a row")
            << "three" << QStringList{"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"}
            << "م واحد: واحد س زائد واحد ص زائد واحد ع يساوي ستة\n"
               "م اثنان: اثنان س زائد واحد ص ناقص واحد ع يساوي واحداً\n"
               "م ثلاثة: واحد س ناقص واحد ص زائد اثنين ع يساوي خمسة";
        // clang-format on
    }

    void lines()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(QString, spoken);
        // Speaks every line of the working and keeps as candidates only those containing the first
        // three words of the expected text.
        const working::Working w = Explained(kind, numbers);
        QStringList all;
        for (const Line& line : w.lines) {
            const QString words = working::SpokenText(line);
            // section(' ', 0, 2) takes the first three space-separated words, e.g. المميز دلتا
            // يساوي for the discriminant row.
            if (words.contains(spoken.section(QLatin1Char(' '), 0, 2)))
                all << words;
        }
        // On failure the message lists every candidate with separators, so the near misses can be
        // compared with the expected text.
        QVERIFY2(all.contains(spoken), qPrintable(all.join("\n---\n")));
    }

    // Every line of every kind of working, answers and refusals alike, is
    // words alone: no sign, digit, isolate or bar for a voice to spell out.
    void nothingLeftToSpell_data()
    {
        // The inputs reach edge cases: a zero leading coefficient, 1e-300 beside 1e300, parallel
        // and coincident lines, a negative discriminant, and a zero first pivot that forces a row
        // exchange.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        // clang-format off
        QTest::newRow("first, a third") << "first" << QStringList{"3", "1"};
        QTest::newRow("first, a = 0") << "first" << QStringList{"0", "5"};
        QTest::newRow("first, huge and tiny") << "first" << QStringList{"1e-300", "1e300"};
        QTest::newRow("Cramer, unique") << "two" << QStringList{"3", "2", "7", "5", "-1", "3"};
        QTest::newRow("Cramer, parallel") << "two" << QStringList{"2", "4", "6", "3", "6", "5"};
        QTest::newRow("Cramer, the same line") << "two" << QStringList{"2", "4", "6", "3", "6", "9"};
        QTest::newRow("quadratic, two roots") << "quadratic" << QStringList{"2", "-4", "-3"};
        QTest::newRow("quadratic, root of a fraction") << "quadratic" << QStringList{"1", "0", "-0.02"};
        QTest::newRow("quadratic, Δ < 0") << "quadratic" << QStringList{"1", "2", "5"};
        QTest::newRow("quadratic, a = 0") << "quadratic" << QStringList{"0", "2", "3"};
        QTest::newRow("three, an exchange") << "three" << QStringList{"0", "1", "1", "5", "1", "0", "1", "4", "1", "1", "0", "3"};
        QTest::newRow("three, a third") << "three" << QStringList{"3", "0", "0", "1", "0", "2", "0", "-3", "0", "0", "1", "2.5"};
        QTest::newRow("three, infinitely many") << "three" << QStringList{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "3"};
        QTest::newRow("three, no solution") << "three" << QStringList{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "4"};
        // clang-format on
    }

    void nothingLeftToSpell()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        // Matches any single character a voice would spell out: ASCII, Arabic-Indic and extended
        // Arabic-Indic digits, operators, superscripts and subscript digits, check marks, Δ,
        // comparisons, the arrow, the directional isolates U+2066 to U+2069, and the LRM and RLM
        // marks. It is static, so it is compiled once for all rows.
        static const QRegularExpression spelt(QStringLiteral(
            "[0-9٠-٩۰-۹=+−×÷±≈≠√²³₀-₉|∅✓✗Δ<>←\\x{2066}-\\x{2069}\\x{200E}\\x{200F}]"));
        for (const Line& line : Explained(kind, numbers).lines) {
            const QString words = working::SpokenText(line);
            // A blank line would leave the reader silent, so a line made only of whitespace counts
            // as a failure too.
            QVERIFY2(!words.trimmed().isEmpty(), "a line that says nothing");
            const auto found = spelt.match(words);
            // The message shows the offending character and the whole line it was found in.
            QVERIFY2(!found.hasMatch(), qPrintable(found.captured() + " in: " + words));
        }
    }
};

// QTEST_APPLESS_MAIN creates no QApplication, so every check here runs on the working's data
// alone, without widgets.
QTEST_APPLESS_MAIN(TestSpokenText)
#include "test_spoken_text.moc"
