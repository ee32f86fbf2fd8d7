// Tests of the number text conversions: which texts are numbers and what
// they mean, the written forms, and that every written text reads back.
#include "platform/number_text.h"

#include <QElapsedTimer>
#include <QTest>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using platform::FormatPattern;
using platform::IsNumericText;
using platform::LeadingReal;
using platform::RealToSignedText;
using platform::RealToText;
using platform::TextToReal;

namespace
{

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Code units one by one: lone surrogates and NUL cannot be written in a
// string literal.
QString Units(std::initializer_list<char16_t> units)
{
    QString s;
    for (char16_t u : units)
        s += QChar(u);
    return s;
}

QString Repeat(QChar c, qsizetype n)
{
    return QString(n, c);
}

// Doubles are compared by their bits: 0.0 and -0.0 differ here.
bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

QByteArray Describe(double v)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::hex);
    return QByteArray(buffer, r.ptr - buffer);
}

#define COMPARE_DOUBLE(actual, expected)                                                           \
    QVERIFY2(Same((actual), (expected)),                                                           \
             ("got " + Describe(actual) + ", expected " + Describe(expected)).constData())

constexpr double kMax = DBL_MAX;
constexpr double kMin = std::numeric_limits<double>::denorm_min();
const QString kPattern = QStringLiteral("0#.#####");

// The double a plain ASCII decimal text stands for, as a reference.
double Ascii(const std::string& s)
{
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void textToReal_data();
    void textToReal();
    void leadingReal_data();
    void leadingReal();
    void realToText_data();
    void realToText();
    void realToSignedText_data();
    void realToSignedText();
    void formatPattern_data();
    void formatPattern();
    void nonFiniteWritesEmptyText();
    void writtenTextsReadBack();
    void otherDigitsMeanTheSame();
    void longTextsTakeLinearTime();
};

void TestNumberText::textToReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    auto number = [](const char* name, const QString& text, double value) {
        QTest::newRow(name) << text << true << value;
    };
    auto notNumber = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << 0.0;
    };

    number("integer", "42", 42);
    number("negative decimal", "-2.5", -2.5);
    number("plus sign", "+7", 7);
    number("U+2212 minus", U(u"\u22123.5"), -3.5);
    number("point first", ".5", 0.5);
    number("point last", "5.", 5);
    number("minus point first", "-.5", -0.5);
    number("comma separator", "1,5", 1.5);
    number("Arabic decimal separator", U(u"1\u066B5"), 1.5);
    number("Arabic-Indic digits", U(u"\u0661\u0662\u0663"), 123);
    number("Extended Arabic-Indic digits", U(u"\u06F1\u06F2\u06F3\u066B\u06F5"), 123.5);
    number("mixed digit sets", U(u"1\u0662\u06F3"), 123);
    number("exponent minus", "1E-300", 1e-300);
    number("exponent plus", "2.5e+3", 2500);
    number("exponent U+2212", U(u"1e\u22122"), 0.01);
    number("exponent in Arabic-Indic digits", U(u"\u0662e\u0663"), 2000);
    number("point then exponent", "5.e1", 50);
    number("spaces around", U(u" \t5 \t"), 5);
    number("Unicode spaces around", U(u"\u00A0\u20035\u3000\u202F"), 5);
    number("bidi marks everywhere",
           U(u"\u200F \u200E-\u061C1\u202B2\u202E.\u20665\u2069e\u200F1\u200E"), -125);
    number("only marks around", U(u"\u200F\u20663\u2069\u200F"), 3);
    number("negative zero", "-0", -0.0);
    number("negative zero with exponent", U(u"\u22120.000e5"), -0.0);
    number("zero with huge exponent", "0e99999999999999999999", 0.0);

    // Correct rounding, also where a far digit decides.
    number("tenth", "0.1", 0.1);
    number("tie rounds to even", "9007199254740993", 9007199254740992.0);
    number("far digit breaks the tie", "9007199254740993." + Repeat('0', 1000) + "1",
           9007199254740994.0);
    number("leading zeros before small number", Repeat('0', 5000) + "1.5", 1.5);
    number("leading zeros after point", "0." + Repeat('0', 5000) + "1e5001", 1.0);
    number("32767 characters", Repeat('0', 32766) + "7", 7);
    number("32767 characters after point", "." + Repeat('3', 32766), 1.0 / 3);

    // The ends of the range.
    number("largest double", "1.7976931348623157e308", kMax);
    number("just below overflow threshold", "1.7976931348623158e308", kMax);
    number("negative largest double", "-1.7976931348623157E+308", -kMax);
    notNumber("just above overflow threshold", "1.7976931348623159e308");
    notNumber("overflow", "1e309");
    notNumber("negative overflow", "-1e400");
    notNumber("huge exponent", "1e99999999999999999999");
    notNumber("32767 nines", Repeat('9', 32767));
    number("underflow to zero", "1e-400", 0.0);
    number("underflow to negative zero", "-1e-400", -0.0);
    number("huge negative exponent", "5e-99999999999999999999", 0.0);
    number("smallest subnormal", "4.9406564584124654e-324", kMin);
    number("below half the smallest subnormal", "2.4703282292062327e-324", 0.0);
    number("above half the smallest subnormal", "2.4703282292062328e-324", kMin);
    // 2^-1075 exactly: a tie between 0 and the smallest subnormal.
    const QString half = "2."
                         "470328229206232720882843964341106861825299013071623822127928412503377536"
                         "351043759326499181808179961898982823477228588654633283551779698981993873"
                         "980053909390631503565951557022639229085839244910518443593180284993653615"
                         "250031937045767824921936562366986365848075700158576926990370631192827955"
                         "855133292783433840935197801553124659726357957462276646527282722005637400"
                         "648549997709659947045402082816622623785739345073633900796776193057750674"
                         "017632467360096895134053553745851666113422376667860416215968046191446729"
                         "184030053005753084904876539171138659164623952491262365388187963623937328"
                         "042389101867234849766823508986338858792562830275599565752445550725518931"
                         "369083625477918694866799496832404970582102851318545139621383772282614543"
                         "7693412532098591327667236328125E-324";
    number("exact half the smallest subnormal", half, 0.0);
    number("a hair above half the smallest subnormal", half.left(half.size() - 5) + "1E-324", kMin);
    number("largest subnormal", "2.2250738585072009e-308", 0x0.fffffffffffffp-1022);
    number("smallest normal", "2.2250738585072014e-308", DBL_MIN);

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
    notNumber("NUL after digit", Units({u'5', 0}));
    notNumber("NUL alone", Units({0}));
    notNumber("control character", Units({u'5', 0x01}));
    notNumber("lone high surrogate", Units({u'5', 0xD800}));
    notNumber("lone low surrogate", Units({0xDC00, u'5'}));
    notNumber("surrogate pair digit", U(u"\U0001D7CF"));
}

void TestNumberText::textToReal()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);

    const std::optional<double> read = TextToReal(text);
    QCOMPARE(read.has_value(), numeric);
    QCOMPARE(IsNumericText(text), numeric);
    if (numeric) {
        COMPARE_DOUBLE(*read, value);
        // A whole number is also its own longest leading number.
        const std::optional<double> leading = LeadingReal(text);
        QVERIFY(leading.has_value());
        COMPARE_DOUBLE(*leading, value);
    }
}

void TestNumberText::leadingReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<double>("value");

    auto row = [](const char* name, const QString& text, double value) {
        QTest::newRow(name) << text << true << value;
    };
    row("letters after", "5abc", 5);
    row("exponent without digits", "12e", 12);
    row("exponent sign without digits", "12e+x", 12);
    row("second point", "3.5.1", 3.5);
    row("comma separator", "1,5", 1.5);
    row("lone minus", "-", 0);
    row("letters only", "abc", 0);
    row("empty", "", 0);
    row("lone point", ".", 0);
    row("sign then point", "+.x", 0);
    row("space inside", "5 6", 5);
    row("spaces, marks and unit", U(u" \u200F-2.5e3 \u0645\u062A\u0631"), -2500);
    row("Arabic digits and word", U(u"\u0663\u066B\u0665\u0645"), 3.5);
    row("negative zero", "-0x", -0.0);
    row("underflow", "1e-400 and more", 0.0);
    row("lone surrogate after", Units({u'7', 0xD800, u'1'}), 7);
    row("lone surrogate before", Units({0xD800, u'7'}), 0);
    row("NUL after", Units({u'8', 0, u'1'}), 8);
    row("long digits then letter", Repeat('0', 32765) + "9x", 9);
    QTest::newRow("overflow") << QStringLiteral("1e400abc") << false << 0.0;
    QTest::newRow("long overflow") << Repeat('9', 32766) + "x" << false << 0.0;
}

void TestNumberText::leadingReal()
{
    QFETCH(QString, text);
    QFETCH(bool, inRange);
    QFETCH(double, value);

    const std::optional<double> read = LeadingReal(text);
    QCOMPARE(read.has_value(), inRange);
    if (inRange)
        COMPARE_DOUBLE(*read, value);
}

void TestNumberText::realToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative quarter") << -0.25 << "-0.25";
    QTest::newRow("integer") << 120.0 << "120";
    QTest::newRow("decimal") << 12345.678 << "12345.678";
    QTest::newRow("sum with binary error") << 0.1 + 0.2 << "0.3";
    QTest::newRow("third") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("two thirds") << -2.0 / 3 << "-0.666666666666667";
    QTest::newRow("carry into new digit") << 9.9999999999999991 << "10";
    QTest::newRow("tie away from zero") << 100000000000000.5 << "100000000000001";
    QTest::newRow("negative tie away from zero") << -100000000000000.5 << "-100000000000001";
    QTest::newRow("tie in exponent form") << 1234567890123445.0 << "1.23456789012345E+15";
    QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
    QTest::newRow("rounds up to exponent form") << 999999999999999.9 << "1E+15";
    QTest::newRow("1E+15") << 1e15 << "1E+15";
    QTest::newRow("many digits") << 123456789012345678.0 << "1.23456789012346E+17";
    QTest::newRow("smallest plain") << 1e-4 << "0.0001";
    QTest::newRow("rounds up to plain") << std::nextafter(1e-4, 0.0) << "0.0001";
    QTest::newRow("largest exponent form below one") << 1e-5 << "1E-05";
    QTest::newRow("mantissa with decimals") << 1.5e-5 << "1.5E-05";
    QTest::newRow("three exponent digits") << -5e-201 << "-5E-201";
    QTest::newRow("large exponent") << 1e100 << "1E+100";
    // Rounded to 15 digits these would overflow when read back.
    QTest::newRow("largest double") << kMax << "1.79769313486231E+308";
    QTest::newRow("below largest double") << -std::nextafter(kMax, 0.0) << "-1.79769313486231E+308";
    QTest::newRow("smallest subnormal") << kMin << "4.94065645841247E-324";
    QTest::newRow("smallest normal") << DBL_MIN << "2.2250738585072E-308";
}

void TestNumberText::realToText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(RealToText(value), text);
}

void TestNumberText::realToSignedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("below one") << 0.33333 << " .33333";
    QTest::newRow("negative below one") << -0.5 << "-.5";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("whole and decimals") << 2.00001 << " 2.00001";
    QTest::newRow("negative whole") << -123.25 << "-123.25";
    QTest::newRow("exponent form") << 1e20 << " 1E+20";
    QTest::newRow("negative exponent form") << -1e-5 << "-1E-05";
    QTest::newRow("smallest plain") << 1e-4 << " .0001";
    QTest::newRow("fifteen digits") << 2.0 / 3 << " .666666666666667";
}

void TestNumberText::realToSignedText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(RealToSignedText(value), text);
}

void TestNumberText::formatPattern_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    auto row = [](const char* name, double value, const QString& pattern, const char* text) {
        QTest::newRow(name) << value << pattern << QString::fromLatin1(text);
    };
    row("whole number padded", 2, kPattern, "02.");
    row("tie away from zero", 0.015625, kPattern, "00.01563");
    row("negative tie away from zero", -0.015625, kPattern, "-00.01563");
    row("just below a tie", std::nextafter(0.015625, 0.0), kPattern, "00.01562");
    // 99.999995 is stored a little below the tie, 0.000005 a little above.
    row("stored below a tie", 99.999995, kPattern, "99.99999");
    row("stored above a tie", 0.000005, kPattern, "00.00001");
    row("third", 1.0 / 3, kPattern, "00.33333");
    row("two thirds", -2.0 / 3, kPattern, "-00.66667");
    row("carry into the integer part", 9.999996, kPattern, "10.");
    row("three integer digits", 123.456, kPattern, "123.456");
    row("negative rounds to zero", -0.000001, kPattern, "00.");
    row("negative zero", -0.0, kPattern, "00.");
    row("smallest subnormal", kMin, kPattern, "00.");
    row("large", 1e20, kPattern, "100000000000000000000.");
    row("all digits of 1e308", 1e308, kPattern,
        "100000000000000001097906362944045541740492309677311846336810682903157585404911491537"
        "163328978494688899061249669721172515611590283743140088328307009198146046031271664502"
        "933027185697489699588559043338384466165001178426897626212945177628091195786707458122"
        "783970171784415105291802893207873272974885715430223118336.");
    row("required decimals", 2.5, "0.00", "2.50");
    row("no integer digit needed", 0.5, "#.##", ".5");
    row("zero with no required digit", 0.0, "#.##", "0.");
    row("no point", 2.5, "##", "3");
    row("no point below half", 0.4, "##", "0");
    row("padded without point", 12, "0000", "0012");
    row("leftmost zero inside", 5, "#0#.0", "05.0");
    row("negative that vanishes", -0.04, "0.#", "0.");
    row("many decimals", 0.1, "0.####################", "0.10000000000000000555");
    row("empty pattern", 7.6, "", "8");
    row("other characters ignored", 3.14159, "0x#.#%", "03.1");
    row("second point ignored", 3.14159, "0.#.#", "3.14");
}

void TestNumberText::formatPattern()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(FormatPattern(value, pattern), text);
}

void TestNumberText::nonFiniteWritesEmptyText()
{
    for (double v :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        QVERIFY(RealToText(v).isEmpty());
        QVERIFY(RealToSignedText(v).isEmpty());
        QVERIFY(FormatPattern(v, kPattern).isEmpty());
    }
}

// Every written text is a number, and writing what it reads back as gives
// the same text again; values of at most 15 digits come back exactly.
void TestNumberText::writtenTextsReadBack()
{
    std::vector<double> values = {0.0,     -0.0,   kMax, -kMax, kMin,    -kMin,
                                  DBL_MIN, 1e15,   1e-4, 0.1,   1.0 / 3, -2.5,
                                  1e308,   1e-308, 5e-5, 1e300, -1e-300, 0.015625};
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 3000; ++i) {
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v))
            values.push_back(v);
    }
    const QString exactPattern = "0." + Repeat('#', 1074);
    for (double v : values) {
        const QString text = RealToText(v);
        const std::optional<double> back = TextToReal(text);
        QVERIFY2(back.has_value(), qPrintable(text));
        QCOMPARE(RealToText(*back), text);

        const QString signedText = RealToSignedText(v);
        const std::optional<double> signedBack = TextToReal(signedText);
        QVERIFY2(signedBack.has_value(), qPrintable(signedText));
        COMPARE_DOUBLE(*signedBack, *back);

        const QString formatted = FormatPattern(v, kPattern);
        const std::optional<double> formattedBack = TextToReal(formatted);
        QVERIFY2(formattedBack.has_value(), qPrintable(formatted));
        QCOMPARE(FormatPattern(*formattedBack, kPattern), formatted);
        QVERIFY(IsNumericText(RealToSignedText(*formattedBack)));

        // With enough decimals the pattern writes the exact value.
        const std::optional<double> exact = TextToReal(FormatPattern(v, exactPattern));
        QVERIFY(exact.has_value());
        if (v != 0)
            COMPARE_DOUBLE(*exact, v);
    }

    // Values that are 15-digit decimals survive the trip unchanged.
    for (int i = 0; i < 3000; ++i) {
        const auto mantissa = static_cast<long long>(random() % 1000000000000000ULL);
        const int exponent = static_cast<int>(random() % 640) - 320;
        const double v = Ascii(std::to_string(mantissa) + "e" + std::to_string(exponent));
        if (v == 0 || std::isinf(v) || std::fabs(v) < DBL_MIN)
            continue; // subnormals hold fewer than 15 digits
        const std::optional<double> back = TextToReal(RealToText(v));
        QVERIFY(back.has_value());
        COMPARE_DOUBLE(*back, v);
        COMPARE_DOUBLE(*TextToReal(RealToSignedText(-v)), -v);
    }
}

// Random decimal texts mean the same in every digit set and separator as
// their plain ASCII form does to std::from_chars.
void TestNumberText::otherDigitsMeanTheSame()
{
    std::mt19937_64 random(7);
    const char16_t zeros[] = {u'0', 0x0660, 0x06F0};
    const char16_t separators[] = {u'.', u',', 0x066B};
    for (int i = 0; i < 3000; ++i) {
        std::string ascii;
        QString text;
        const int digits = 1 + static_cast<int>(random() % 25);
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
        const int exponent = static_cast<int>(random() % 700) - 350;
        ascii += "e" + std::to_string(exponent);
        text += "e" + QString::number(exponent);
        const double expected = Ascii(ascii);
        if (std::isinf(expected) ||
            (expected == 0 && ascii.find_first_of("123456789") != std::string::npos))
            continue; // from_chars leaves the ends of the range to us
        const std::optional<double> read = TextToReal(text);
        QVERIFY2(read.has_value(), qPrintable(text));
        COMPARE_DOUBLE(*read, expected);
    }
}

// A box holds up to 32767 characters; the worst texts must still convert
// in a blink, which a quadratic scan would not.
void TestNumberText::longTextsTakeLinearTime()
{
    const QString texts[] = {
        Repeat('0', 32766) + "1",       Repeat('1', 32767),
        "." + Repeat('0', 32765) + "1", Repeat(QChar(0x200F), 32766) + "1",
        "1e" + Repeat('9', 32765),      Repeat(QChar(0x0661), 32767),
    };
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < 20; ++round) {
        for (const QString& text : texts) {
            (void)TextToReal(text);
            (void)LeadingReal(text + "x");
        }
        (void)FormatPattern(kMin, "0." + Repeat('0', 32765));
    }
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed()) + " ms"));
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "test_number_text.moc"
