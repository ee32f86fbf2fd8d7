// Tests of the number text conversions: which texts are numbers, the exact
// value each one writes, the written forms of exact results, and that every
// written text reads back as the rounded value.
#include "numbers/number_text.h"
#include "tests/support/exact_literal.h"

#include <QElapsedTimer>
#include <QTest>

#include <initializer_list>
#include <optional>
#include <random>
#include <string>

using numbers::IsNumericText;
using numbers::LeadingReal;
using numbers::Rational;
using numbers::RealToPlacesText;
using numbers::RealToSignedText;
using numbers::RealToText;
using numbers::ShowsWhatItHolds;
using numbers::Surd;
using numbers::TextToReal;
using testing::Q;

namespace
{

// Copies a UTF-16 literal up to its first zero unit, so rows can spell non-ASCII characters with
// escapes; a text that needs a zero unit must go through Units instead.
QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Code units one by one: lone surrogates and NUL cannot be written in a
// string literal.
QString Units(std::initializer_list<char16_t> units)
{
    // Each unit is appended as it is, with no pairing check, so unpaired surrogates and zero units
    // reach the converters unchanged.
    QString s;
    for (char16_t u : units)
        s += QChar(u);
    return s;
}

QString Repeat(QChar c, qsizetype n)
{
    return QString(n, c);
}

} // namespace

// Each private slot is one Qt test; a slot whose name ends in _data fills the rows that the slot
// of the same name then reads with QFETCH, once per row.
class TestNumberText : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void textToReal_data();
    void textToReal();
    void leadingReal_data();
    void leadingReal();
    void formattingCharacters_data();
    void formattingCharacters();
    void realToText_data();
    void realToText();
    void realToSignedText_data();
    void realToSignedText();
    void realToPlacesText_data();
    void realToPlacesText();
    void writtenTextsReadBack();
    void otherDigitsMeanTheSame();
    void longTextsTakeLinearTime();
};

// Each row gives a text, whether it must read as a number, and the exact expected value; rows that
// are not numbers carry a null value that textToReal never reads.
void TestNumberText::textToReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QString>("value"); // exact, as testing::Q reads it

    auto number = [](const char* name, const QString& text, const char* value) {
        QTest::newRow(name) << text << true << QString::fromLatin1(value);
    };
    auto notNumber = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << QString();
    };

    // clang-format off
    number("integer", "42", "42");
    number("negative decimal", "-2.5", "-2.5");
    // The expected value is the exact fraction 1/10, not the nearest double, so TextToReal must
    // return an exact Rational.
    number("tenth is exactly one tenth", "0.1", "1/10");
    number("decimals of a school exercise", "0.225", "9/40");
    number("plus sign", "+7", "7");
    number("U+2212 minus", U(u"\u22123.5"), "-3.5");
    number("point first", ".5", "1/2");
    number("point last", "5.", "5");
    number("minus point first", "-.5", "-0.5");
    // A comma alone is a decimal separator; with a point in the same text (the "point and comma"
    // row) the text is rejected, not read as grouping.
    number("comma separator", "1,5", "1.5");
    number("Arabic decimal separator", U(u"1\u066B5"), "1.5");
    number("Arabic-Indic digits", U(u"\u0661\u0662\u0663"), "123");
    number("Extended Arabic-Indic digits", U(u"\u06F1\u06F2\u06F3\u066B\u06F5"), "123.5");
    number("mixed digit sets", U(u"1\u0662\u06F3"), "123");
    number("exponent minus", "1E-300", "1e-300");
    number("exponent plus", "2.5e+3", "2500");
    number("exponent U+2212", U(u"1e\u22122"), "1/100");
    number("exponent in Arabic-Indic digits", U(u"\u0662e\u0663"), "2000");
    number("point then exponent", "5.e1", "50");
    number("spaces around", U(u" \t5 \t"), "5");
    number("Unicode spaces around", U(u"\u00A0\u20035\u3000\u202F"), "5");
    // Once the invisible marks are dropped the text is -12.5e1, which is -125; the marks may sit
    // between sign, digits, point and exponent.
    number("invisible marks everywhere", U(u"\u200F \u200E-\u061C1\u200F2\u200E.\u061C5e\u200F1\u200E"), "-125");
    number("negative zero is zero", "-0", "0");
    // Zero times any power of ten stays zero, so an exponent too large for any integer type is
    // still accepted here, while "1e9999..." below is rejected.
    number("zero with huge exponent", "0e99999999999999999999", "0");
    number("fifteen digits and more", "9007199254740993", "9007199254740993");
    // Added without the helper because the expected value is built at run time; 1 plus 10^-1001
    // must differ from 1, so no digit after the point may be dropped.
    QTest::newRow("a far digit counts") << "1." + Repeat('0', 1000) + "1" << true << "1." + Repeat('0', 1000) + "1";
    number("leading zeros before small number", Repeat('0', 5000) + "1.5", "1.5");
    // The digits give 10^-5001, far below the 1e-4000 bound, yet the exponent 5001 brings the
    // value back to exactly 1, so the bound applies to the value after scaling.
    number("leading zeros after point", "0." + Repeat('0', 5000) + "1e5001", "1");
    number("32767 characters", Repeat('0', 32766) + "7", "7");

    // The range of a double still decides what is a number.
    number("largest double", "1.7976931348623157e308", "1.7976931348623157e308");
    number("just below overflow threshold", "1.7976931348623158e308", "1.7976931348623158e308");
    notNumber("just above overflow threshold", "1.7976931348623159e308");
    notNumber("overflow", "1e309");
    notNumber("negative overflow", "-1e400");
    notNumber("huge exponent", "1e99999999999999999999");
    // 32767 nines is close to 10^32767, far past the range of a double.
    notNumber("32767 nines", Repeat('9', 32767));
    // Small values are exact now, down to the bound, and read as a double
    // would (zero) below it.
    number("tiny values are not zero", "1e-400", "1e-400");
    number("negative tiny value", "-2.5E-1000", "-2.5e-1000");
    number("at the bound", "1E-4000", "1e-4000");
    // 9.99e-4001 is just under the 1e-4000 bound, so it reads as zero, as a double would
    // underflow.
    number("just below the bound", "9.99E-4001", "0");
    number("huge negative exponent", "5e-99999999999999999999", "0");
    number("subnormal range exactly", "4.9406564584124654e-324", "4.9406564584124654e-324");

    // A text reads as its value or fails, whatever its length: the shift of
    // a million zeros and the explicit exponent cancel exactly.
    number("a pasted 100 with 40000 zeros", "0." + Repeat('0', 40000) + "1e40003", "100");
    number("a 100 with a million zeros", "0." + Repeat('0', 1000010) + "1e1000013", "100");
    // A million-digit integer times a 21-digit power of ten overflows, so this must fail rather
    // than build the value.
    notNumber("a million digits before a huge exponent", Repeat('1', 1000000) + "e999999999999999999999");

    notNumber("empty", "");
    notNumber("only spaces", "   ");
    notNumber("only marks", U(u"\u200F\u200E"));
    notNumber("lone minus", "-");
    notNumber("lone point", ".");
    notNumber("minus point", "-.");
    notNumber("exponent alone", "e5");
    notNumber("exponent without digits", "12e");
    notNumber("exponent sign without digits", "1e+");
    notNumber("fractional exponent", "1e5.5");
    notNumber("two points", "1.2.3");
    notNumber("point and comma", "1,000.5");
    notNumber("Arabic thousands separator", U(u"1\u066C000"));
    notNumber("Arabic comma", U(u"1\u060C5"));
    notNumber("space inside", "1 000");
    notNumber("space after sign", "- 5");
    notNumber("space before exponent", "1 e5");
    notNumber("sign last", "5-");
    notNumber("two signs", "+-5");
    notNumber("letters after", "12abc");
    notNumber("infinity", "inf");
    notNumber("not a number", "nan");
    notNumber("hexadecimal", "0x1A");
    notNumber("full-width digit", U(u"\uFF11"));
    notNumber("zero-width space", U(u"1\u200B"));
    // The NUL rows need Units, since U would stop at the zero unit.
    notNumber("NUL after digit", Units({u'5', 0}));
    notNumber("NUL alone", Units({0}));
    notNumber("control character", Units({u'5', 0x01}));
    notNumber("lone high surrogate", Units({u'5', 0xD800}));
    notNumber("lone low surrogate", Units({0xDC00, u'5'}));
    notNumber("surrogate pair digit", U(u"\U0001D7CF"));
    // What would show other digits than it holds (RLO + "12" shows 21).
    notNumber("right-to-left override", U(u"\u202E12"));
    notNumber("left-to-right override inside", U(u"1\u202D2"));
    notNumber("embedding", U(u"\u202B12\u202C"));
    notNumber("right-to-left isolate", U(u"\u206712\u2069"));
    notNumber("first strong isolate", U(u"\u206812\u2069"));
    notNumber("pop directional isolate alone", U(u"12\u2069"));
    notNumber("zero-width joiner", U(u"1\u200D2"));
    notNumber("byte order mark", U(u"1\uFEFF2"));
    // clang-format on
}

// For every row TextToReal and IsNumericText must agree on whether the text is a number; values
// are checked only for numbers.
void TestNumberText::textToReal()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(QString, value);

    // An empty optional means the text is not a number.
    const std::optional<Rational> read = TextToReal(text);
    QCOMPARE(read.has_value(), numeric);
    QCOMPARE(IsNumericText(text), numeric);
    if (!numeric)
        return;
    const Rational expected = Q(value.toStdString());
    COMPARE_EXACT(*read, expected);
    // A whole number is also its own longest leading number.
    const std::optional<Rational> leading = LeadingReal(text);
    QVERIFY(leading.has_value());
    COMPARE_EXACT(*leading, expected);
}

// Only overflow makes LeadingReal fail; a text with no leading number reads as zero, and anything
// after the longest number is ignored.
void TestNumberText::leadingReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<QString>("value");

    auto row = [](const char* name, const QString& text, const char* value) {
        QTest::newRow(name) << text << true << QString::fromLatin1(value);
    };
    // clang-format off
    row("letters after", "5abc", "5");
    row("exponent without digits", "12e", "12");
    row("exponent sign without digits", "12e+x", "12");
    row("second point", "3.5.1", "3.5");
    row("comma separator", "1,5", "1.5");
    // A sign or point without digits gives zero here, whereas TextToReal rejects the same texts.
    row("lone minus", "-", "0");
    row("letters only", "abc", "0");
    row("empty", "", "0");
    row("lone point", ".", "0");
    row("sign then point", "+.x", "0");
    row("space inside", "5 6", "5");
    // Leading spaces and marks are skipped, -2.5e3 gives -2500, and the space ends the number so
    // the trailing word is ignored.
    row("spaces, marks and unit", U(u" \u200F-2.5e3 \u0645\u062A\u0631"), "-2500");
    row("Arabic digits and word", U(u"\u0663\u066B\u0665\u0645"), "3.5");
    row("exact tenth", "0.1x", "1/10");
    row("tiny value exactly", "1e-400 and more", "1e-400");
    row("below the bound", "1e-5000 and more", "0");
    // The lone surrogate stops the scan after 7; placed before the digit it leaves no number,
    // hence 0.
    row("lone surrogate after", Units({u'7', 0xD800, u'1'}), "7");
    row("lone surrogate before", Units({0xD800, u'7'}), "0");
    row("NUL after", Units({u'8', 0, u'1'}), "8");
    // An override ends the leading number at 12, while TextToReal rejects a whole text containing
    // one.
    row("override ends the number", U(u"12\u202E34"), "12");
    row("long digits then letter", Repeat('0', 32765) + "9x", "9");
    // Overflow in the leading part fails even though letters follow.
    QTest::newRow("overflow") << QStringLiteral("1e400abc") << false << QString();
    QTest::newRow("long overflow") << Repeat('9', 32766) + "x" << false << QString();
    // clang-format on
}

void TestNumberText::leadingReal()
{
    QFETCH(QString, text);
    QFETCH(bool, inRange);
    QFETCH(QString, value);

    const std::optional<Rational> read = LeadingReal(text);
    QCOMPARE(read.has_value(), inRange);
    if (inRange)
        COMPARE_EXACT(*read, Q(value.toStdString()));
}

// Texts whose marks do not reorder or hide anything show what they hold; overrides, isolates,
// joiners and the soft hyphen make ShowsWhatItHolds false.
void TestNumberText::formattingCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("showsWhatItHolds");

    QTest::newRow("plain") << QStringLiteral("12abc") << true;
    QTest::newRow("invisible marks") << U(u"\u200F1\u200E2\u061C") << true;
    QTest::newRow("Arabic letters") << U(u"\u0663 \u0645") << true;
    QTest::newRow("override") << U(u"\u202E12") << false;
    QTest::newRow("isolate") << U(u"\u20665\u2069") << false;
    QTest::newRow("joiner") << U(u"1\u200C2") << false;
    QTest::newRow("soft hyphen") << U(u"1\u00AD2") << false;
}

void TestNumberText::formattingCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, showsWhatItHolds);
    QCOMPARE(ShowsWhatItHolds(text), showsWhatItHolds);
}

// Expected texts round the exact value once to at most 15 significant digits, ties away from zero,
// and drop trailing zeros; values from 1e-4 up to below 1e15 are written plainly, others in E form
// with a signed exponent of at least two digits.
void TestNumberText::realToText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("half") << "1/2" << "0.5";
    QTest::newRow("negative quarter") << "-1/4" << "-0.25";
    QTest::newRow("integer") << "120" << "120";
    QTest::newRow("decimal") << "12345.678" << "12345.678";
    QTest::newRow("tenth plus two tenths") << "3/10" << "0.3";
    QTest::newRow("third") << "1/3" << "0.333333333333333";
    QTest::newRow("two thirds") << "-2/3" << "-0.666666666666667";
    // Rounded to 15 digits this is 10.0000000000000, and with trailing zeros dropped it becomes
    // 10.
    QTest::newRow("carry into new digit") << "9.9999999999999991" << "10";
    // The 16th significant digit is exactly 5 with nothing after it, a tie, so the 15th digit goes
    // up to 1.
    QTest::newRow("tie at the 15th digit away from zero") << "100000000000000.5" << "100000000000001";
    QTest::newRow("negative tie away from zero") << "-100000000000000.5" << "-100000000000001";
    QTest::newRow("small tie away from zero") << "0.1234567890123445" << "0.123456789012345";
    // Rounded once, the 16th digit 4 keeps ...344; rounding first to 16 digits would give ...3445
    // and then a tie up to ...345.
    QTest::newRow("just below a tie") << "0.12345678901234449999" << "0.123456789012344";
    QTest::newRow("tie in exponent form") << "1234567890123445" << "1.23456789012345E+15";
    QTest::newRow("largest plain") << "999999999999999" << "999999999999999";
    // The value rounds to 1000000000000000, which is 1e15, so the plain or E form is chosen after
    // rounding.
    QTest::newRow("rounds up to exponent form") << "999999999999999.9" << "1E+15";
    QTest::newRow("1E+15") << "1e15" << "1E+15";
    QTest::newRow("many digits") << "123456789012345678" << "1.23456789012346E+17";
    QTest::newRow("smallest plain") << "1e-4" << "0.0001";
    // Rounding to 15 digits gives exactly 0.0001, which falls back into the plain range.
    QTest::newRow("rounds up to plain") << "0.000099999999999999999" << "0.0001";
    QTest::newRow("largest exponent form below one") << "1e-5" << "1E-05";
    QTest::newRow("mantissa with decimals") << "1.5e-5" << "1.5E-05";
    QTest::newRow("three exponent digits") << "-5e-201" << "-5E-201";
    // Values are exact rationals, so magnitudes past the range of a double are still written.
    QTest::newRow("beyond the range of a double") << "1e600" << "1E+600";
    QTest::newRow("far beyond, negative") << "-7.25e-4500" << "-7.25E-4500";
    // The digits after the 15th are 57, above half, so ...231 rounds up to ...232.
    QTest::newRow("largest double, rounded once") << "1.7976931348623157e308" << "1.79769313486232E+308";
    QTest::newRow("third of a huge number") << "1e400/3" << "3.33333333333333E+399";
    // clang-format on
}

void TestNumberText::realToText()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(RealToText(Q(value.toStdString())), text);
}

// Decimals -1 means no places are passed; the written text starts with a space or a minus, and a
// zero before the point is left out.
void TestNumberText::realToSignedText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals"); // -1: none given
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("below one") << "0.33333" << -1 << " .33333";
    QTest::newRow("negative below one") << "-0.5" << -1 << "-.5";
    QTest::newRow("zero") << "0" << -1 << " 0";
    QTest::newRow("fifteen digits") << "2/3" << -1 << " .666666666666667";
    QTest::newRow("exponent form") << "1e20" << -1 << " 1E+20";
    QTest::newRow("negative exponent form") << "-1e-5" << -1 << "-1E-05";
    // Five decimals, ties away from zero, as the three-variable window shows.
    QTest::newRow("third at five decimals") << "1/3" << 5 << " .33333";
    // -235/64 is -3.671875; its sixth decimal is a tie, so five decimals round away from zero to
    // -3.67188.
    QTest::newRow("tie away from zero") << "-235/64" << 5 << "-3.67188";
    QTest::newRow("positive tie away from zero") << "0.015625" << 5 << " .01563";
    // 0.000005 rounds to 0.00001, which is below 1e-4 and so is written in E form.
    QTest::newRow("tie at the fifth decimal") << "0.000005" << 5 << " 1E-05";
    QTest::newRow("just below a tie") << "0.0000049999999999" << 5 << " 0";
    QTest::newRow("whole at five decimals") << "2.000004" << 5 << " 2";
    QTest::newRow("last decimal kept") << "2.000006" << 5 << " 2.00001";
    // -0.000001 rounds to zero at five decimals and is written with the space, not a minus.
    QTest::newRow("negative that vanishes has no minus") << "-0.000001" << 5 << " 0";
    // 9.999996 rounds to 10.00000, whose zero decimals are dropped.
    QTest::newRow("carry into the integer part") << "9.999996" << 5 << " 10";
    QTest::newRow("large value in exponent form") << "1e20/3" << 5 << " 3.33333333333333E+19";
    // Rounded once: five decimals then 15 digits would give ...2346.
    QTest::newRow("fifteen digits where coarser") << "12345678901.234549" << 5 << " 12345678901.2345";
    // clang-format on
}

void TestNumberText::realToSignedText()
{
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // A negative column value maps to an empty optional, the call without places.
    const std::optional<int> places = decimals < 0 ? std::nullopt : std::optional<int>(decimals);
    QCOMPARE(RealToSignedText(Q(value.toStdString()), places), text);
}

// The value column is a rational as Q reads it or √ followed by one, with an optional leading
// minus.
void TestNumberText::realToPlacesText_data()
{
    QTest::addColumn<QString>("value"); // "√2", "-√2": a square root
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("tie away from zero") << "0.125" << 2 << "0.13";
    QTest::newRow("negative tie away from zero") << "-0.125" << 2 << "-0.13";
    QTest::newRow("below a tie at two") << "2.0049" << 2 << "2.00";
    QTest::newRow("the same at three") << "2.0049" << 3 << "2.005";
    QTest::newRow("a third at two") << "1/3" << 2 << "0.33";
    QTest::newRow("two thirds at three") << "-2/3" << 3 << "-0.667";
    // Rounding to 15 digits first would give 0.125 and then 0.13; one rounding of the exact value
    // gives 0.12.
    QTest::newRow("just below a tie, not rounded twice") << "0.12499999999999999" << 2 << "0.12";
    QTest::newRow("a tie at three") << "0.0005" << 3 << "0.001";
    // -0.001 rounds to zero at two places and is written without a minus.
    QTest::newRow("a negative that vanishes has no minus") << "-0.001" << 2 << "0.00";
    QTest::newRow("zero") << "0" << 3 << "0.000";
    // Trailing zeros are kept up to the requested places, unlike RealToText.
    QTest::newRow("a whole number keeps its places") << "7" << 2 << "7.00";
    QTest::newRow("carry into the integer part") << "99.995" << 2 << "100.00";
    QTest::newRow("a root") << "√2" << 3 << "1.414";
    QTest::newRow("a negative root") << "-√2" << 2 << "-1.41";
    // Fifteen significant digits end before the places: the general form.
    QTest::newRow("fifteen digits where coarser") << "12345678901234.5" << 2 << "12345678901234.5";
    QTest::newRow("large") << "1e20/3" << 2 << "3.33333333333333E+19";
    // clang-format on
}

// The sign is taken off first so that √ can be recognised, then the Surd is built from the
// magnitude and negated.
void TestNumberText::realToPlacesText()
{
    QFETCH(QString, value);
    QFETCH(int, places);
    QFETCH(QString, text);
    const bool negative = value.startsWith('-');
    const QString magnitude = negative ? value.mid(1) : value;
    Surd x = magnitude.startsWith(QStringLiteral("√"))
                 ? Surd::SquareRoot(Q(magnitude.mid(1).toStdString()))
                 : Surd(Q(magnitude.toStdString()));
    if (negative)
        x = -x;
    QCOMPARE(RealToPlacesText(x, places), text);
}

// Every written text is a number, reads back as the value rounded to 15
// digits, and is written the same again; 15-digit decimals survive exactly.
void TestNumberText::writtenTextsReadBack()
{
    // A fixed seed makes every run draw the same values, so a failure repeats.
    std::mt19937_64 random(20240601);
    // Builds a digit string with a nonzero first digit and 1 to maxDigits digits in all.
    auto integer = [&random](int maxDigits) {
        std::string digits = std::to_string(1 + random() % 9);
        const int more = static_cast<int>(random() % maxDigits);
        for (int i = 0; i < more; ++i)
            digits += static_cast<char>('0' + random() % 10);
        return digits;
    };
    for (int i = 0; i < 3000; ++i) {
        // The exponent lies in -1000..999, so some values pass the range of a double.
        const long long exponent = static_cast<long long>(random() % 2000) - 1000;
        // An up-to-40-digit decimal divided by an up-to-20-digit integer, so most values have no
        // finite decimal form.
        const Rational value =
            Rational::FromDecimal(random() % 2, integer(40), exponent) / Q(integer(20));
        const QString text = RealToText(value);
        const std::optional<Rational> back = TextToReal(text);
        // Values above 1e308 in magnitude may write a text that does not read back, and those are
        // skipped.
        if (!back) {
            // Only a value beyond the range of a double writes such a text.
            QVERIFY2(value.abs() > Q("1.79e308"), qPrintable(text));
            continue;
        }
        // Writing the read-back value must give the same text again.
        QCOMPARE(RealToText(*back), text);
        // The signed forms are compared after trimming because a non-negative one starts with a
        // space.
        QCOMPARE(RealToSignedText(*back).trimmed(), RealToSignedText(value).trimmed());
        // The text differs from the value by at most half a unit of its
        // 15th digit.
        const Rational error = (*back - value).abs();
        // The unit of the 15th significant digit is at most |value| times 1e-14, so half of it is
        // at most |value|/2e14.
        QVERIFY2(error * Q("2e14") <= value.abs(), qPrintable(text));

        // C++ % keeps the sign, so the exponent lies in -299..299; a decimal of at most 15 digits
        // survives the 15-digit rounding exactly.
        const std::string digits = integer(15);
        const Rational decimal = Rational::FromDecimal(random() % 2, digits, exponent % 300);
        COMPARE_EXACT(*TextToReal(RealToText(decimal)), decimal);
        COMPARE_EXACT(*TextToReal(RealToSignedText(decimal)), decimal);
    }
}

// Random decimal texts mean the same in every digit set and separator as
// their plain ASCII form does.
void TestNumberText::otherDigitsMeanTheSame()
{
    std::mt19937_64 random(7);
    // Adding a digit 0..9 to one of these zeros gives that digit in the ASCII, Arabic-Indic or
    // Extended Arabic-Indic set; each digit picks its set on its own, so sets mix in one text.
    const char16_t zeros[] = {u'0', 0x0660, 0x06F0};
    const char16_t separators[] = {u'.', u',', 0x066B};
    for (int i = 0; i < 3000; ++i) {
        std::string ascii;
        QString text;
        const int digits = 1 + static_cast<int>(random() % 25);
        // The separator goes before digit k == point; point == digits is never reached by k, so
        // that text has no separator, and point 0 gives the point-first form.
        const int point = static_cast<int>(random() % (digits + 1));
        for (int k = 0; k < digits; ++k) {
            if (k == point) {
                ascii += '.';
                text += QChar(separators[random() % 3]);
            }
            const int d = static_cast<int>(random() % 10);
            ascii += static_cast<char>('0' + d);
            text += QChar(static_cast<char16_t>(zeros[random() % 3] + d));
        }
        // Within the range of a double whatever the digits.
        const int exponent = static_cast<int>(random() % 560) - 280;
        ascii += "e" + std::to_string(exponent);
        // The exponent is written in ASCII digits, with an ASCII minus when negative.
        text += "e" + QString::number(exponent);
        const std::optional<Rational> read = TextToReal(text);
        QVERIFY2(read.has_value(), qPrintable(text));
        // The plain ASCII text, read by Q, is the reference value.
        COMPARE_EXACT(*read, Q(ascii));
    }
}

// A box holds up to 32767 characters; the worst texts must still convert
// in a blink, which a quadratic scan would not.
void TestNumberText::longTextsTakeLinearTime()
{
    // Long runs of leading zeros, digits, fraction digits, marks and exponent digits, each at or
    // near the 32767-character limit.
    const QString texts[] = {
        Repeat('0', 32766) + "1",       Repeat('1', 32767),
        "." + Repeat('0', 32765) + "1", Repeat(QChar(0x200F), 32766) + "1",
        "1e" + Repeat('9', 32765),      Repeat(QChar(0x0661), 300) + "e-300",
        "." + Repeat('7', 32766),
    };
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < 20; ++round) {
        for (const QString& text : texts) {
            // Only texts that read are written back; the appended x makes LeadingReal scan the
            // whole number and then stop at a non-number.
            if (const auto value = TextToReal(text))
                (void)RealToText(*value);
            (void)LeadingReal(text + "x");
        }
    }
    // Twenty rounds over seven texts must finish in under five seconds in total.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed()) + " ms"));
}

// Runs the tests without an application object; the moc file is included because the QObject class
// is declared in this source file.
QTEST_APPLESS_MAIN(TestNumberText)
#include "test_number_text.moc"
