// Tests of the exact numbers: signs decided exactly, square roots simplified,
// and rounding to decimal digits that are correctly rounded for rationals and
// surds alike, where plain doubles are not.
#include "numbers/exact.h"
#include "tests/support/exact_literal.h"

#include <QTest>

#include <mpfr.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using numbers::DecimalDigits;
using numbers::Rational;
using numbers::Round;
using numbers::Surd;
using testing::Q;

// Registers Surd with Qt's meta-type system so that sign_data and round_data can declare Surd
// columns with QTest::addColumn<Surd> and fetch them with QFETCH.
Q_DECLARE_METATYPE(numbers::Surd)

namespace
{

// p + q√m from three exact literals.
Surd S(const char* p, const char* q, const char* r)
{
    // SquareRoot pulls square factors out of r first, so the value is p plus q times that
    // simplified root; for example S("0", "3", "8") is 3 · 2√2.
    return Surd(Q(p)) + Surd::SquareRoot(Q(r)) * Q(q);
}

// "-1.23E+4"-like: digits with the point after the first, and the exponent.
QString Text(const DecimalDigits& d)
{
    // Empty digits mean zero, and zero prints as "0" with no sign or exponent, so a negative zero
    // reads the same as a positive one.
    if (d.digits.empty())
        return QStringLiteral("0");
    QString s = d.negative ? QStringLiteral("-") : QString();
    s += QChar(d.digits[0]);
    if (d.digits.size() > 1)
        s += '.' + QString::fromStdString(d.digits.substr(1));
    // The value is 0.d1d2… × 10^exp10, so putting the point after the first digit lowers the
    // printed exponent by one; digits "14142135623731" with exp10 1 give "1.4142135623731E0".
    return s + "E" + QString::number(d.exp10 - 1);
}

// The same rounding from a 2000-bit MPFR evaluation: a reference that shares
// no code with Round.
QString Reference(const Rational& a, const Rational& b, const Rational& c, bool plus)
{
    mpfr_t A, B, C, D, t;
    // Every intermediate value is held at 2000 bits and rounded to nearest after each step, far
    // beyond the 15 digits compared.
    for (mpfr_t* v : {&A, &B, &C, &D, &t})
        mpfr_init2(*v, 2000);
    // Converts a Rational through the decimal strings of its numerator and denominator, then
    // divides the two at 2000 bits.
    auto set = [](mpfr_t v, const Rational& r) {
        mpfr_set_str(v, r.numerator().toString().c_str(), 10, MPFR_RNDN);
        mpfr_t den;
        mpfr_init2(den, 2000);
        mpfr_set_str(den, r.denominator().toString().c_str(), 10, MPFR_RNDN);
        mpfr_div(v, v, den, MPFR_RNDN);
        mpfr_clear(den);
    };
    set(A, a);
    set(B, b);
    set(C, c);
    // D becomes √(b² − 4ac), built step by step.
    mpfr_mul(D, B, B, MPFR_RNDN);
    mpfr_mul(t, A, C, MPFR_RNDN);
    mpfr_mul_ui(t, t, 4, MPFR_RNDN);
    mpfr_sub(D, D, t, MPFR_RNDN);
    mpfr_sqrt(D, D, MPFR_RNDN);
    // t becomes (−b ± D) / (2a); dividing by a and then by 2 avoids forming 2a.
    mpfr_neg(t, B, MPFR_RNDN);
    if (plus)
        mpfr_add(t, t, D, MPFR_RNDN);
    else
        mpfr_sub(t, t, D, MPFR_RNDN);
    mpfr_div(t, t, A, MPFR_RNDN);
    mpfr_div_ui(t, t, 2, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    // Asks for exactly 15 significant digits, rounded to nearest, as a plain digit string with an
    // optional leading '-' and no point, where the value is 0.digits × 10^exponent; passing
    // nullptr makes MPFR allocate the string, which mpfr_free_str releases.
    char* digits = mpfr_get_str(nullptr, &exponent, 10, 15, t, MPFR_RNDN);
    std::string s = digits;
    mpfr_free_str(digits);
    for (mpfr_t* v : {&A, &B, &C, &D, &t})
        mpfr_clear(*v);
    DecimalDigits d;
    d.negative = s[0] == '-';
    if (d.negative)
        s.erase(0, 1);
    // Trailing zeros are dropped so that the digits match the shortest form Text receives from
    // Round; "141421356237310" becomes "14142135623731".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    d.digits = s;
    d.exp10 = exponent;
    return Text(d);
}

// What a double evaluation of the textbook formula shows, at 15 digits.
QString DoubleFormula(double a, double b, double c, bool plus)
{
    // This is the textbook formula in doubles: when b² is much larger than 4ac, −b + root
    // subtracts two nearly equal numbers and loses digits.
    const double root = std::sqrt(b * b - 4 * a * c);
    const double value = ((plus ? -b + root : -b - root)) / (2 * a);
    char buffer[64];
    // "%.14E" gives 15 significant digits, one before the point and 14 after, for example
    // "1.41421356237310E+00".
    std::snprintf(buffer, sizeof buffer, "%.14E", value);
    std::string s = buffer;
    const auto e = s.find('E');
    std::string mantissa = s.substr(0, e);
    const int exponent = std::stoi(s.substr(e + 1));
    const bool negative = mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    // With the sign already removed, index 1 holds the point, which leaves the 15 digits alone.
    mantissa.erase(1, 1); // the point
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    // Adding one converts d.ddd × 10^e to the 0.dddd × 10^exp10 form: "1.41421356237310E+00" gives
    // digits "14142135623731" and exp10 1.
    DecimalDigits d{negative, mantissa, exponent + 1};
    return Text(d);
}

// Exact values of many shapes, as GMP holds them: short and long (up to
// thousands of digits) numerators and denominators, decimal denominators
// 2^a 5^b, numerators rich in fives and twos, factors shared between
// values, zero, both signs.
std::vector<mpq_class> AssortedValues()
{
    // Fixed seeds make both generators draw the same values on every run, so any failure repeats.
    std::mt19937_64 random(20240601);
    gmp_randclass bits(gmp_randinit_default);
    bits.seed(42);
    auto digits = [&](unsigned long count) {
        // Each decimal digit takes about 3.32 bits, so count·10/3 bits gives roughly count digits;
        // the +1 avoids a zero draw. For example, digits(3) draws 10 bits, from 0 to 1023, which
        // becomes 1 to 1024.
        return mpz_class(bits.get_z_bits(count * 10 / 3) + 1);
    };
    auto power = [](unsigned long base, unsigned long exponent) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), base, exponent);
        return p;
    };
    // Drawn once, so every value built in case 3 carries this same 1200-digit factor, and their
    // sums and products must cancel it.
    const mpz_class shared = digits(1200);
    std::vector<mpq_class> values{mpq_class(0), mpq_class(1), mpq_class(-7, 3)};
    for (int i = 0; i < 60; ++i) {
        // The size in decimal digits of the numerator, and of a random denominator.
        const unsigned long size = std::vector<unsigned long>{3, 40, 900, 1500, 4000}[random() % 5];
        mpz_class n = digits(size);
        mpz_class d = 1;
        // One of six shapes; cases 4 and 5 differ only in whether the denominator stays 1.
        switch (random() % 6) {
        case 0: // a typed decimal
            d = power(10, size / 2 + random() % 50);
            break;
        case 1: // 2^a 5^b, uneven
            d = power(2, random() % 6000) * power(5, random() % 6000);
            break;
        case 2: // rich in fives and twos on top
            n *= power(5, random() % 5000) * power(2, random() % 300);
            d = power(10, random() % 3000) * 3;
            break;
        case 3: // a factor shared with other values
            n *= shared;
            d = digits(size) * power(5, random() % 2000);
            break;
        case 4: // a whole number
            break;
        default: // anything
            d = digits(size);
            break;
        }
        mpq_class v(random() % 2 ? -n : n, d);
        // A value built from an arbitrary numerator and denominator must be canonicalized before
        // GMP arithmetic; this reduces it to lowest terms with a positive denominator.
        v.canonicalize();
        values.push_back(v);
    }
    return values;
}

Rational AsRational(const mpq_class& v)
{
    // Builds the Rational only from decimal text and Rational division, so longArithmeticIsGmps
    // can check it against GMP's own string.
    return Q(v.get_num().get_str()) / Q(v.get_den().get_str());
}

} // namespace

class TestExact : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void arithmetic()
    {
        // In binary doubles 0.1 + 0.2 is not 0.3; here the sum must be exactly equal.
        COMPARE_EXACT(Q("0.1") + Q("0.2"), Q("0.3"));
        COMPARE_EXACT(Q("0.1") * Q("3"), Q("0.3"));
        COMPARE_EXACT(Q("1") / Q("3") * 3, Q("1"));
        // 1e600 is far beyond the range of a double.
        COMPARE_EXACT(Q("1e300") / Q("1e-300"), Q("1e600"));
        QVERIFY(Q("0.7") * Q("0.3") - Q("0.1") * Q("2.1") == Q("0"));
        // −6/4 is kept in lowest terms as −3/2, with the sign on the numerator and a positive
        // denominator.
        COMPARE_EXACT(Q("-6/4").numerator(), Q("-3"));
        COMPARE_EXACT(Q("-6/4").denominator(), Q("2"));
        QCOMPARE(Q("-6/4").toString(), std::string("-3/2"));
        COMPARE_EXACT(Rational::LeastCommonMultiple(Q("4"), Q("6")), Q("12"));
        // The least common multiple ignores signs: 4 and −6 give 12, not −12.
        COMPARE_EXACT(Rational::LeastCommonMultiple(Q("4"), Q("-6")), Q("12"));
        COMPARE_EXACT(Rational::LeastCommonMultiple(Q("1e30"), Q("3")), Q("3e30"));
        QVERIFY(Q("4/2").isInteger());
        QVERIFY(!Q("0.5").isInteger());
        QVERIFY(Q("1e-4000") > Q("0"));
        QVERIFY(Q("-1e-4000").sign() < 0);
        // These 18-digit decimals differ from 1/3 by less than a double can resolve, yet they
        // still compare correctly.
        QVERIFY(Q("1/3") < Q("0.333333333333333334"));
        QVERIFY(Q("1/3") > Q("0.333333333333333333"));
    }

    // Sums, differences, products and quotients of long numbers come out
    // as GMP's own arithmetic has them, in lowest terms, whichever way they
    // are computed; SumEquals tells a sum without computing it.
    void longArithmeticIsGmps()
    {
        const std::vector<mpq_class> values = AssortedValues();
        std::vector<Rational> exact;
        for (const mpq_class& v : values) {
            exact.push_back(AsRational(v));
            // GMP's get_str prints "num/den" in lowest terms, or only "num" for a whole number.
            QCOMPARE(exact.back().toString(), v.get_str());
        }
        std::mt19937_64 random(7);
        for (int i = 0; i < 600; ++i) {
            const std::size_t a = random() % values.size();
            const std::size_t b = random() % values.size();
            const mpq_class& x = values[a];
            const mpq_class& y = values[b];
            QCOMPARE((exact[a] + exact[b]).toString(), mpq_class(x + y).get_str());
            QCOMPARE((exact[a] - exact[b]).toString(), mpq_class(x - y).get_str());
            QCOMPARE((exact[a] * exact[b]).toString(), mpq_class(x * y).get_str());
            // Division is skipped when y is zero; values includes 0.
            if (sgn(y) != 0)
                QCOMPARE((exact[a] / exact[b]).toString(), mpq_class(x / y).get_str());
            const std::size_t c = random() % values.size();
            const Rational sum = AsRational(x + y + values[c]);
            QVERIFY(Rational::SumEquals({exact[a], exact[b], exact[c]}, sum));
            // Moving the sum by 1e-5000 must already make it unequal, so SumEquals cannot be an
            // approximate comparison.
            QVERIFY(!Rational::SumEquals({exact[a], exact[b], exact[c]}, sum + Q("1e-5000")));
        }
    }

    // The digits of a decimal of at most n significant digits are exactly
    // what rounding to n digits gives, and no other value has any.
    void exactDigitsAreTheRoundedOnes()
    {
        std::vector<Rational> values;
        for (const mpq_class& v : AssortedValues())
            values.push_back(AsRational(v));
        for (const char* text :
             {"0", "1e600", "-1e-4000", "1/3", "0.5", "123456789012345678901234567890",
              "1234567890123456789012345678901", "1234567890123456789012345678900e500",
              "9.99999999999999999999999999999", "1/1024", "1/2e30", "-5e-31", "1/625e-3000"})
            values.push_back(Q(text));
        for (const Rational& x : values) {
            for (int n : {1, 15, 30}) {
                const DecimalDigits rounded = Round(x, n);
                // FromDecimal takes the exponent of the last digit: 0.5 rounds to digits "5" with
                // exp10 0, giving 5 × 10^(0−1).
                const Rational back = Rational::FromDecimal(
                    rounded.negative, rounded.digits,
                    rounded.exp10 - static_cast<long long>(rounded.digits.size()));
                const std::optional<DecimalDigits> exact = numbers::ExactDigits(x, n);
                // ExactDigits is present exactly when rounding lost nothing. For example, 1/1024 =
                // 0.0009765625 has 7 significant digits, so it is exact at 15 and 30 digits but
                // not at 1.
                QCOMPARE(exact.has_value(), back == x);
                if (exact) {
                    QCOMPARE(exact->digits, rounded.digits);
                    QCOMPARE(exact->exp10, rounded.exp10);
                    QCOMPARE(exact->negative, rounded.negative);
                }
            }
        }
    }

    void squareRoot_data()
    {
        QTest::addColumn<QString>("radicand");
        QTest::addColumn<QString>("coefficient"); // the root is coefficient × √m
        QTest::addColumn<QString>("m");

        QTest::newRow("8 is 2√2") << "8"
                                  << "2"
                                  << "2";
        QTest::newRow("40 is 2√10") << "40"
                                    << "2"
                                    << "10";
        QTest::newRow("5 stays") << "5"
                                 << "1"
                                 << "5";
        QTest::newRow("a square is rational") << "49"
                                              << "7"
                                              << "1";
        QTest::newRow("a square fraction is rational") << "4/9"
                                                       << "2/3"
                                                       << "1";
        // The result is rationalised: √(1/8) = √2/4, so the coefficient is 1/4 and the root is √2.
        QTest::newRow("a fraction under the root") << "1/8"
                                                   << "1/4"
                                                   << "2";
        // 0.72 = 18/25 = 9·2/25, so its root is 3/5 · √2.
        QTest::newRow("a decimal under the root") << "0.72"
                                                  << "3/5"
                                                  << "2";
        // The power of ten under the root is even, so 1e-200 comes out whole.
        QTest::newRow("a tiny decimal") << "2e-400"
                                        << "1e-200"
                                        << "2";
        QTest::newRow("a large prime square") << "1018081"
                                              << "1009"
                                              << "1";
        // 3054243 = 1009² · 3.
        QTest::newRow("square of a prime above 1000 times 3") << "3054243"
                                                              << "1009"
                                                              << "3";
    }

    void squareRoot()
    {
        QFETCH(QString, radicand);
        QFETCH(QString, coefficient);
        QFETCH(QString, m);
        const Surd root = Surd::SquareRoot(Q(radicand.toStdString()));
        // An m of "1" marks a rational root, and the coefficient column then holds the whole
        // value.
        if (m == "1") {
            QVERIFY(root.isRational());
            COMPARE_EXACT(root.rational(), Q(coefficient.toStdString()));
        } else {
            COMPARE_EXACT(root.rational(), Q("0"));
            COMPARE_EXACT(root.coefficient(), Q(coefficient.toStdString()));
            QCOMPARE(QString::fromStdString(root.radicand().toString()), m);
        }
    }

    void sign_data()
    {
        QTest::addColumn<Surd>("x");
        QTest::addColumn<int>("sign");
        QTest::newRow("zero") << Surd() << 0;
        QTest::newRow("1 + √2") << S("1", "1", "2") << 1;
        QTest::newRow("1 - √2") << S("1", "-1", "2") << -1;
        QTest::newRow("-1 + √2") << S("-1", "1", "2") << 1;
        // √2 ≈ 1.41421356237309504880…, so this decimal lies about 5e-17 above it and the next
        // lies about 5e-17 below; that is less than the spacing of doubles near 1.4.
        QTest::newRow("1.4142135623730951 - √2") << S("1.4142135623730951", "-1", "2") << 1;
        QTest::newRow("1.4142135623730950 - √2") << S("1.4142135623730950", "-1", "2") << -1;
        // These two 36-digit decimals bracket √2 in its last place.
        QTest::newRow("a hair below √2")
            << S("1.41421356237309504880168872420969807", "-1", "2") << -1;
        QTest::newRow("a hair above √2")
            << S("1.41421356237309504880168872420969808", "-1", "2") << 1;
    }

    void sign()
    {
        QFETCH(Surd, x);
        QFETCH(int, sign);
        QCOMPARE(x.sign(), sign);
    }

    // Sums of roots: radicands that differ by a square factor are one term,
    // even where SquareRoot cannot find the factor, so a sum is zero only
    // when it is; products and quotients are exact.
    void surdSums()
    {
        using numbers::SurdSum;
        auto root = [](const char* r) { return SurdSum::SquareRoot(Q(r)); };
        auto rational = [](const char* r) { return SurdSum(Q(r)); };

        // √8 = 2√2, so √2 + √8 gathers into the single term 3√2.
        const SurdSum gathered = root("2") + root("8");
        QCOMPARE(gathered.rootCount(), std::size_t{1});
        QVERIFY(gathered == rational("3") * root("2"));

        // 1009² · 1013 keeps its square under the root; the sum finds it.
        const SurdSum big = root("1031316053") + root("1013");
        QCOMPARE(big.rootCount(), std::size_t{1});
        COMPARE_EXACT(big.radicand(0), Q("1013"));
        COMPARE_EXACT(big.coefficient(0), Q("1010"));
        QVERIFY((root("1031316053") - rational("1009") * root("1013")).isZero());

        const SurdSum two = root("2") + root("3");
        QCOMPARE(two.rootCount(), std::size_t{2});
        QVERIFY(!two.surd());
        QVERIFY(!(two == rational("1") + root("5")));
        // (√2 + √3)² = 2 + 3 + 2√6.
        QVERIFY(two * two == rational("5") + rational("2") * root("6"));
        QVERIFY((root("2") + root("3")) * (root("2") - root("3")) == rational("-1"));
        QVERIFY((root("2") * root("3") - root("6")).isZero());
        QVERIFY(root("3") * root("12") == rational("6"));

        // Multiplying by the conjugate gives (1 + √2)² / (1 − 2) = −3 − 2√2.
        const auto quotient = Quotient(rational("1") + root("2"), rational("1") - root("2"));
        QVERIFY(quotient && *quotient == rational("-3") - rational("2") * root("2"));
        QVERIFY(Quotient(root("6"), root("2")) == root("3"));
        // Quotient gives no value for a divisor of two roots or for a zero divisor.
        QVERIFY(!Quotient(rational("1"), two));
        QVERIFY(!Quotient(rational("1"), root("2") - root("2")));

        const SurdSum half = rational("1/2") + root("3") * rational("1/6");
        // The rational part 1/2 and the coefficient 1/6 share the denominator 6.
        COMPARE_EXACT(half.commonDenominator(), Q("6"));
        const auto surd = half.surd();
        QVERIFY(surd);
        COMPARE_EXACT(surd->rational(), Q("1/2"));
        COMPARE_EXACT(surd->coefficient(), Q("1/6"));
        QVERIFY(SurdSum(*surd) == half);
    }

    void round_data()
    {
        QTest::addColumn<Surd>("x");
        QTest::addColumn<QString>("rounded");

        // (1 + √5)/2 = 1.6180339887498948…; its 16th digit is 4, so it rounds down.
        QTest::newRow("golden ratio") << S("1/2", "1/2", "5") << "1.61803398874989E0";
        // √2 rounds to 1.41421356237310, and the trailing zero is dropped.
        QTest::newRow("√2") << S("0", "1", "2") << "1.4142135623731E0";
        QTest::newRow("-√2") << S("0", "-1", "2") << "-1.4142135623731E0";
        // This is the small root of x² − 1E+8 x + 1, that is 5e7 − ½√(1e16 − 4); the subtraction
        // cancels almost every digit, and the root is about 1/1e8.
        QTest::newRow("cancelling root of 1, -1E+8, 1")
            << S("5e7", "-1/2", "9999999999999996") << "1E-8";
        // The small root of x² - 2E+8 x + 1E-292 = 0.
        const Rational discriminant = Q("4e16") - Q("4e-292");
        // The roots multiply to 1e-292 and the large one is about 2e8, so the small root is about
        // 1e-292 / 2e8 = 5e-301.
        QTest::newRow("a root near 1E-300")
            << (Surd(Q("2e8")) - Surd::SquareRoot(discriminant)) / 2 << "5E-301";
        QTest::newRow("√2 × 1E+600") << S("0", "1e600", "2") << "1.4142135623731E600";
        QTest::newRow("√2 × 1E-4000") << S("0", "1e-4000", "2") << "1.4142135623731E-4000";
        // The 16th significant digit is an exact 5, so this is a tie; it rounds away from zero to
        // …01.
        QTest::newRow("rational tie away from zero")
            << Surd(Q("-1.000000000000005")) << "-1.00000000000001E0";
        // Rounding carries through every 9 into a new leading digit, so the exponent rises: 10
        // with all further zeros dropped.
        QTest::newRow("rational rounds up to next power") << Surd(Q("9.9999999999999999")) << "1E1";
    }

    void round()
    {
        QFETCH(Surd, x);
        QFETCH(QString, rounded);
        QCOMPARE(Text(Round(x, 15)), rounded);
    }

    // Roots of random quadratics with short decimal coefficients, rounded to
    // 15 digits, agree with a 2000-bit evaluation; plain doubles miss many.
    void rootsAreCorrectlyRounded()
    {
        std::mt19937_64 random(12345);
        // Draws an integer below 10^digits with a random sign and scales it down by 10^places; for
        // example, −417 with places 2 gives −4.17.
        auto decimal = [&random](int digits, int places) {
            long long n = static_cast<long long>(
                random() % static_cast<unsigned long long>(std::pow(10, digits)));
            if (random() % 2)
                n = -n;
            return Rational::FromDecimal(n < 0, std::to_string(n < 0 ? -n : n), -places);
        };
        int checked = 0;
        int doubleWrong = 0;
        for (int i = 0; i < 4000; ++i) {
            const Rational a = decimal(3, static_cast<int>(random() % 3));
            const Rational b = decimal(6, static_cast<int>(random() % 4));
            const Rational c = decimal(4, static_cast<int>(random() % 4));
            const Rational discriminant = b * b - 4 * a * c;
            // A zero a is not a quadratic, and a discriminant of zero or below gives no irrational
            // real root.
            if (a.isZero() || discriminant.sign() <= 0)
                continue;
            const Surd root = Surd::SquareRoot(discriminant);
            if (root.isRational())
                continue; // rational roots are the tables' business
            for (bool plus : {true, false}) {
                const Surd x = ((plus ? Surd(-b) + root : Surd(-b) - root)) / (2 * a);
                if (x.sign() == 0)
                    continue;
                const QString exact = Text(Round(x, 15));
                QCOMPARE(exact, Reference(a, b, c, plus));
                // Each coefficient is parsed as a double, and then one division is rounded, as a
                // user typing short decimals would get.
                auto toDouble = [](const Rational& r) {
                    return std::stod(r.numerator().toString()) /
                           std::stod(r.denominator().toString());
                };
                if (DoubleFormula(toDouble(a), toDouble(b), toDouble(c), plus) != exact)
                    ++doubleWrong;
                ++checked;
            }
        }
        // Up to 8000 roots are tried, and at least 3000 must survive the filters.
        QVERIFY(checked > 3000);
        // Doubles must differ from the correctly rounded digits in more than 1% of cases; the
        // failure message shows the count.
        QVERIFY2(doubleWrong > checked / 100,
                 qPrintable(QString::number(doubleWrong) + " of " + QString::number(checked)));
    }

    // The third argument of Round caps the decimal places. For example, −235/64 = −3.671875 ties
    // at the sixth decimal and rounds away from zero to −3.67188.
    void decimals()
    {
        // Rounded at five places, or at 15 digits where that is coarser.
        QCOMPARE(Text(Round(Q("-235/64"), 15, 5)), QStringLiteral("-3.67188E0"));
        // −0.000004 rounds to zero at five places, and its sign is lost.
        QCOMPARE(Text(Round(Q("-0.000004"), 15, 5)), QStringLiteral("0"));
        QCOMPARE(Text(Round(S("0", "1", "2"), 15, 5)), QStringLiteral("1.41421E0"));
        // With 11 digits before the point, 15 significant digits leave only 4 places, which is
        // coarser than 5; the value therefore rounds to …2345.
        QCOMPARE(Text(Round(Q("12345678901.234549"), 15, 5)),
                 QStringLiteral("1.23456789012345E10"));
        // Far beyond the precision of a first guess, a surd is still
        // rounded correctly, and at once.
        const int all = std::numeric_limits<int>::max();
        // With the digit cap at INT_MAX, only the 100 places limit the rounding: 101 significant
        // digits of √2.
        QCOMPARE(Text(Round(S("0", "1", "2"), all, 100)),
                 QStringLiteral("1.4142135623730950488016887242096980785696718753769480731766797379"
                                "907324784621070388503875343276415727E0"));
        // 1 − √10/2 = −0.58113883…, rounded at 60 places.
        QCOMPARE(
            Text(Round(S("1", "-1/2", "10"), all, 60)),
            QStringLiteral("-5.81138830084189665999446772216359266859777569662608413428752E-1"));
        // √3 to 40000 places has one digit before the point, so 40001 digits in all.
        QCOMPARE(Round(S("0", "1", "3"), all, 40000).digits.size(), std::size_t{40001});
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating any application object; these tests use no
// widgets.
QTEST_APPLESS_MAIN(TestExact)
#include "test_exact.moc"
