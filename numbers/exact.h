// Exact numbers: what the decimals a student types mean, and the arithmetic
// of every solver. Rational is a fraction of two integers of any size; Surd
// is p + q√m, the exact form of a quadratic's roots. Nothing is decided on a
// rounded value: signs and comparisons are exact, and a number is rounded to
// decimal digits only for display, once, by Round.
//
// GMP and MPFR stay behind these two types: no caller sees an mpq_t.
#pragma once

#include <gmpxx.h>

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbers
{

class Rational
{
  public:
    Rational() = default;
    // Small constants of a formula (2, 4, -1) convert implicitly.
    Rational(long value);

    // ±digits × 10^exponent; digits are ASCII decimal digits, none for zero.
    static Rational FromDecimal(bool negative, std::string_view digits, long long exponent);

    int sign() const;
    bool isZero() const { return sign() == 0; }
    bool isInteger() const;
    Rational abs() const;
    // Digits of the numerator and the denominator together, or one more:
    // how long the arithmetic with it takes.
    std::size_t digits() const;

    // In lowest terms, the sign on the numerator, the denominator positive;
    // both whole numbers.
    Rational numerator() const;
    Rational denominator() const;
    // "-3/2", "5": for tests and messages.
    std::string toString() const;

    // The least common multiple of two whole numbers, positive.
    static Rational LeastCommonMultiple(const Rational& a, const Rational& b);

    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    // The divisor is never zero: every solver decides that case first.
    friend Rational operator/(const Rational& a, const Rational& b);
    Rational operator-() const;

    // Whether the terms add up to `value`, decided on whole numbers: a check
    // that holds costs no divisor of long numbers, as a sum in lowest terms
    // would.
    static bool SumEquals(const std::vector<Rational>& terms, const Rational& value);

    friend bool operator==(const Rational& a, const Rational& b);
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

  private:
    friend class Surd;
    friend struct ExactAccess;
    mpq_class value_;
};

// p + q√m with m a positive integer from which every square factor found has
// been taken out (√8 is 2√2). A rational number is q = 0, m = 1.
class Surd
{
  public:
    Surd(const Rational& rational = {}) : p_(rational) {}

    // √r for r ≥ 0.
    static Surd SquareRoot(const Rational& r);

    const Rational& rational() const { return p_; }
    const Rational& coefficient() const { return q_; }
    // m, a whole number.
    Rational radicand() const;
    bool isRational() const { return q_.isZero(); }

    int sign() const;

    // Surds added must share their radicand (or be rational).
    friend Surd operator+(const Surd& a, const Surd& b);
    friend Surd operator-(const Surd& a, const Surd& b);
    friend Surd operator*(const Surd& a, const Rational& b);
    friend Surd operator/(const Surd& a, const Rational& b);
    Surd operator-() const;

  private:
    friend struct ExactAccess;
    Rational p_;
    Rational q_;
    mpz_class m_ = 1;
};

// |value| = 0.digits × 10^exp10 with no trailing zero in digits; no digits
// is zero, which carries no sign.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    long long exp10 = 0;
};

// x rounded to `significant` digits, or at `decimals` places after the point
// where that is coarser; ties away from zero. The digits are the correctly
// rounded ones whatever the size of x, irrational or not.
DecimalDigits Round(const Surd& x, int significant, std::optional<int> decimals = std::nullopt);

// The digits of x when x is a decimal of at most `significant` significant
// digits; nothing for any other value (1/3, or a decimal of more digits).
std::optional<DecimalDigits> ExactDigits(const Rational& x, int significant);

} // namespace numbers
