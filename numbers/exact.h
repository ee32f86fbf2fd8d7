// Exact numbers: what the decimals a student types mean, and the arithmetic
// of every solver. Rational is a fraction of two integers of any size; Surd
// is p + q√m, the exact form of a quadratic's roots; SurdSum is a sum of
// such roots, what a student's answer may hold. Nothing is decided on a
// rounded value: signs and comparisons are exact, and a number is rounded to
// decimal digits only for display, once, by Round.
//
// GMP and MPFR stay behind these types: no caller needs them. The header
// includes gmpxx.h only so that a Rational holds its fraction by value, with
// no allocation of its own on every temporary of a solve; only exact.cpp
// calls GMP or MPFR.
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
    // both are integers.
    Rational numerator() const;
    Rational denominator() const;
    // "-3/2", "7": for tests and references outside the program.
    std::string toString() const;

    // The least positive common multiple of two integers other than zero.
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
    // m, an integer: 1 for a rational number.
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

// p + q₁√m₁ + q₂√m₂ + …: what a student may write for a root, √2 + √3
// included. No two radicands differ by a square factor (√2 and √8 are
// gathered into one term), so the square roots are independent over the
// rationals: a sum is zero only when every part is, and equality is exact.
// Such a sum with two roots or more is never a Surd.
class SurdSum
{
  public:
    SurdSum() = default;
    explicit SurdSum(const Rational& rational) : p_(rational) {}
    explicit SurdSum(const Surd& surd);

    // √r for r ≥ 0, simplified as Surd::SquareRoot does.
    static SurdSum SquareRoot(const Rational& r);

    const Rational& rational() const { return p_; }
    // The roots, by increasing radicand; each coefficient is non-zero and
    // each radicand a whole number above 1 that is not a square.
    std::size_t rootCount() const { return roots_.size(); }
    const Rational& coefficient(std::size_t i) const { return roots_[i].q; }
    Rational radicand(std::size_t i) const;

    bool isZero() const { return p_.isZero() && roots_.empty(); }
    bool isRational() const { return roots_.empty(); }
    // The value as p + q√m, when it has one root at most.
    std::optional<Surd> surd() const;
    // The least common multiple of the denominators of every part: times
    // it, the rational part and every coefficient are whole numbers.
    Rational commonDenominator() const;
    // The larger of the bit sizes of all the integers held: a bound on the
    // work of the next operation.
    std::size_t bits() const;

    friend SurdSum operator+(const SurdSum& a, const SurdSum& b);
    friend SurdSum operator-(const SurdSum& a, const SurdSum& b);
    friend SurdSum operator*(const SurdSum& a, const SurdSum& b);
    // a ÷ b; nothing when b is zero, or when b holds two roots or more (only
    // one square root is cleared from a denominator, by its conjugate).
    friend std::optional<SurdSum> Quotient(const SurdSum& a, const SurdSum& b);
    SurdSum operator-() const;

    friend bool operator==(const SurdSum& a, const SurdSum& b);

  private:
    friend struct ExactAccess;
    struct Root {
        Rational q;
        mpz_class m;
    };
    void add(Rational q, mpz_class m);

    Rational p_;
    std::vector<Root> roots_;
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
// Every digit of x when it is a decimal, however many.
std::optional<DecimalDigits> ExactDigits(const Rational& x);

} // namespace numbers
