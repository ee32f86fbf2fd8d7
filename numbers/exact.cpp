// Exact numbers on GMP (integers and fractions) and MPFR (only to guess the
// digits of a surd; every guess is checked exactly before it is used).
#include "numbers/exact.h"

#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace numbers
{

struct ExactAccess {
    static const mpq_class& q(const Rational& r) { return r.value_; }
    static Rational make(mpq_class value)
    {
        Rational r;
        r.value_ = std::move(value);
        return r;
    }
    static const mpz_class& m(const Surd& s) { return s.m_; }
    static Surd make(Rational p, Rational q, mpz_class m)
    {
        Surd s(std::move(p));
        if (q.isZero() || m == 1) {
            // √1 = 1: the surd is rational after all.
            s.p_ = s.p_ + q;
            return s;
        }
        s.q_ = std::move(q);
        s.m_ = std::move(m);
        return s;
    }
};

namespace
{

using A = ExactAccess;

mpz_class Pow10(unsigned long k)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, k);
    return power;
}

// 10^k as a fraction, k of either sign.
Rational TenTo(long long k)
{
    if (k >= 0)
        return A::make(mpq_class(Pow10(static_cast<unsigned long>(k))));
    mpq_class r(mpz_class(1), Pow10(static_cast<unsigned long>(-k)));
    return A::make(std::move(r));
}

int Sign(const mpq_class& v)
{
    return sgn(v);
}

// Primes below 1000: enough to simplify every root a school exercise has.
// Larger square factors of larger numbers may stay under the root; the value
// is exact either way.
const std::array<unsigned, 168>& SmallPrimes()
{
    static const std::array<unsigned, 168> primes = [] {
        std::array<unsigned, 168> list{};
        std::size_t n = 0;
        for (unsigned candidate = 2; n < list.size(); ++candidate) {
            bool prime = true;
            for (std::size_t i = 0; i < n && list[i] * list[i] <= candidate; ++i)
                prime = prime && candidate % list[i] != 0;
            if (prime)
                list[n++] = candidate;
        }
        return list;
    }();
    return primes;
}

constexpr mpfr_prec_t kGuessBits = 128;

// The sign of a + b√m for an m that is no square (so never 0 unless
// a = b = 0), on integers alone: a² against b²m when the signs differ.
int SignOf(const mpz_class& a, const mpz_class& b, const mpz_class& m)
{
    const int sa = sgn(a);
    const int sb = sgn(b);
    if (sb == 0 || sa == sb)
        return sa == 0 ? sb : sa;
    if (sa == 0)
        return sb;
    const mpz_class a2 = a * a;
    const mpz_class b2m = b * b * m;
    return cmp(a2, b2m) > 0 ? sa : sb;
}

// An irrational (P + Q√m) / D with whole P, Q, D and D > 0, not necessarily
// in lowest terms: every comparison is a sign of whole numbers, so none
// needs the divisors that lowest terms would take.
struct Irrational {
    mpz_class P;
    mpz_class Q;
    mpz_class D;
    mpz_class m;

    Irrational(const mpq_class& p, const mpq_class& q, mpz_class radicand)
        : P(p.get_num() * q.get_den()), Q(q.get_num() * p.get_den()), D(p.get_den() * q.get_den()),
          m(std::move(radicand))
    {
    }

    // The sign of x - c; never 0, as x is irrational.
    int compare(const mpq_class& c) const
    {
        const mpz_class& cd = c.get_den();
        return SignOf(P * cd - c.get_num() * D, Q * cd, m);
    }

    // An approximation good to about kGuessBits bits, relative. When P and
    // Q√m have opposite signs they would cancel; the conjugate form
    // (P² - Q²m) / (D (P - Q√m)) has no cancellation, and P² - Q²m is exact.
    void approximate(mpfr_t out) const
    {
        const mpfr_prec_t precision = mpfr_get_prec(out);
        mpfr_t root, bottom;
        mpfr_init2(root, precision);
        mpfr_init2(bottom, precision);
        mpfr_set_z(root, m.get_mpz_t(), MPFR_RNDN);
        mpfr_sqrt(root, root, MPFR_RNDN);
        mpfr_mul_z(root, root, Q.get_mpz_t(), MPFR_RNDN); // Q√m
        if (sgn(P) == 0 || sgn(P) == sgn(Q)) {
            mpfr_add_z(out, root, P.get_mpz_t(), MPFR_RNDN);
            mpfr_div_z(out, out, D.get_mpz_t(), MPFR_RNDN);
        } else {
            const mpz_class top = P * P - Q * Q * m;
            mpfr_set_z(bottom, P.get_mpz_t(), MPFR_RNDN);
            mpfr_sub(bottom, bottom, root, MPFR_RNDN);
            mpfr_mul_z(bottom, bottom, D.get_mpz_t(), MPFR_RNDN);
            mpfr_set_z(out, top.get_mpz_t(), MPFR_RNDN);
            mpfr_div(out, out, bottom, MPFR_RNDN);
        }
        mpfr_clear(root);
        mpfr_clear(bottom);
    }

    // E with 10^E ≤ x < 10^(E+1), for x > 0.
    long long floorLog10() const
    {
        mpfr_t approx;
        mpfr_init2(approx, kGuessBits);
        approximate(approx);
        long exponent = 0;
        const double mantissa = mpfr_get_d_2exp(&exponent, approx, MPFR_RNDN);
        mpfr_clear(approx);
        auto e = static_cast<long long>(
            std::floor(std::log10(mantissa) + static_cast<double>(exponent) * std::log10(2.0)));
        // The guess is within a step; exact comparisons settle it.
        while (compare(A::q(TenTo(e))) < 0)
            --e;
        while (compare(A::q(TenTo(e + 1))) > 0)
            ++e;
        return e;
    }

    // floor(x) for x > 0 below 10^digits: guessed with a margin beyond
    // every digit, so that the guess is off by one at most.
    mpz_class floor(long long digits) const
    {
        mpfr_t approx;
        mpfr_init2(approx, kGuessBits + static_cast<mpfr_prec_t>(digits) * 10 / 3);
        approximate(approx);
        mpz_class guess;
        mpfr_get_z(guess.get_mpz_t(), approx, MPFR_RNDD);
        mpfr_clear(approx);
        // The guess is off by one at most, when x lies within the
        // approximation's error of an integer.
        while (SignOf(P - guess * D, Q, m) < 0)
            --guess;
        while (SignOf(P - (guess + 1) * D, Q, m) > 0)
            ++guess;
        return guess;
    }
};

// The same for a fraction n / d > 0, on integers alone: most results are
// rational, and this is the path every solve takes.
long long FloorLog10(const mpz_class& n, const mpz_class& d)
{
    // Each size is the digit count or one more: the guess is within a step.
    long long e = static_cast<long long>(mpz_sizeinbase(n.get_mpz_t(), 10)) -
                  static_cast<long long>(mpz_sizeinbase(d.get_mpz_t(), 10));
    // The sign of n / d - 10^e.
    auto compare = [&n, &d](long long e) {
        if (e >= 0)
            return cmp(n, d * Pow10(static_cast<unsigned long>(e)));
        return cmp(n * Pow10(static_cast<unsigned long>(-e)), d);
    };
    while (compare(e) < 0)
        --e;
    while (compare(e + 1) >= 0)
        ++e;
    return e;
}

// 5^v modulo 2^64: the lowest limb of 5^v.
std::uint64_t LowBitsOfPowerOfFive(unsigned long v)
{
    std::uint64_t result = 1;
    std::uint64_t base = 5;
    for (; v > 0; v >>= 1) {
        if (v & 1)
            result *= base;
        base *= base;
    }
    return result;
}

// v when r = 5^v. The size of r leaves one v, or two next to a boundary;
// the lowest 64 bits of 5^v turn away almost every other number before the
// one power that settles it.
std::optional<unsigned long> PowerOfFive(const mpz_class& r)
{
    if (r == 1)
        return 0;
    if (!mpz_divisible_ui_p(r.get_mpz_t(), 5))
        return std::nullopt;
    // 5^v has floor(v log2 5) + 1 bits.
    const std::size_t bits = mpz_sizeinbase(r.get_mpz_t(), 2);
    const double log2of5 = std::log2(5.0);
    const auto guess = static_cast<unsigned long>(static_cast<double>(bits - 1) / log2of5);
    const mp_limb_t low = mpz_getlimbn(r.get_mpz_t(), 0);
    for (unsigned long v = guess > 0 ? guess - 1 : 0; v <= guess + 2; ++v) {
        const double size = static_cast<double>(v) * log2of5 + 1;
        if (std::abs(size - static_cast<double>(bits)) > 1.5 ||
            static_cast<mp_limb_t>(LowBitsOfPowerOfFive(v)) != low)
            continue;
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 5, v);
        if (power == r)
            return v;
    }
    return std::nullopt;
}

// The arithmetic of long numbers. GMP keeps fractions in lowest terms with
// greatest common divisors, and a divisor of two numbers of 100 000 digits
// takes tens of milliseconds. The typed decimals have denominators
// 2^s 5^t, and a divisor with such a number follows from the twos and fives
// of the other one at almost no cost; only these cases take another way.
// The results are GMP's own: the same fractions in lowest terms.

// Below this size GMP's own arithmetic is as fast as any shortcut.
constexpr std::size_t kLongLimbs = 48;

bool Small(const mpq_class& v)
{
    return mpz_size(v.get_num_mpz_t()) < kLongLimbs && mpz_size(v.get_den_mpz_t()) < kLongLimbs;
}

// s and t with d = 2^s 5^t, for d > 0; nothing for any other d.
struct TwosAndFives {
    mp_bitcnt_t twos = 0;
    unsigned long fives = 0;
};

std::optional<TwosAndFives> AsTwosAndFives(const mpz_class& d)
{
    TwosAndFives f;
    f.twos = mpz_scan1(d.get_mpz_t(), 0);
    mpz_class rest;
    mpz_tdiv_q_2exp(rest.get_mpz_t(), d.get_mpz_t(), f.twos);
    const std::optional<unsigned long> fives = PowerOfFive(rest);
    if (!fives)
        return std::nullopt;
    f.fives = *fives;
    return f;
}

// gcd(x, 2^s 5^t), itself 2^s' 5^t'. Counting the fives of x costs as much
// as a divisor when x holds thousands of them; an x that is 2^a 5^b itself,
// or divisible by all of 5^t, is settled before that.
TwosAndFives GcdWith(const mpz_class& x, const TwosAndFives& d)
{
    if (sgn(x) == 0)
        return d;
    TwosAndFives g;
    g.twos = std::min(d.twos, mpz_scan1(x.get_mpz_t(), 0));
    if (d.fives == 0 || !mpz_divisible_ui_p(x.get_mpz_t(), 5))
        return g;
    if (const auto factors = AsTwosAndFives(::abs(x))) {
        g.fives = std::min(d.fives, factors->fives);
        return g;
    }
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 5, d.fives);
    if (mpz_divisible_p(x.get_mpz_t(), power.get_mpz_t())) {
        g.fives = d.fives;
        return g;
    }
    const mpz_class five = 5;
    g.fives = mpz_remove(power.get_mpz_t(), x.get_mpz_t(), five.get_mpz_t());
    return g;
}

mpz_class ValueOf(const TwosAndFives& f)
{
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), 5, f.fives);
    mpz_mul_2exp(v.get_mpz_t(), v.get_mpz_t(), f.twos);
    return v;
}

// The factors of a long denominator that is 2^s 5^t.
std::optional<TwosAndFives> LongDecimalDenominator(const mpz_class& d)
{
    if (mpz_size(d.get_mpz_t()) < kLongLimbs)
        return std::nullopt;
    return AsTwosAndFives(d);
}

// gcd(x, d) for a denominator d.
mpz_class GcdWithDenominator(const mpz_class& x, const mpz_class& d)
{
    if (const auto factors = LongDecimalDenominator(d))
        return ValueOf(GcdWith(x, *factors));
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), x.get_mpz_t(), d.get_mpz_t());
    return g;
}

// (n1 / d1)(n2 / d2) in lowest terms, both in lowest terms, d1, d2 > 0: the
// cross divisors come out first, as in GMP's mpq_mul.
mpq_class Product(const mpz_class& n1, const mpz_class& d1, const mpz_class& n2,
                  const mpz_class& d2)
{
    mpq_class r;
    if (sgn(n1) == 0 || sgn(n2) == 0)
        return r;
    const mpz_class g1 = GcdWithDenominator(n1, d2);
    const mpz_class g2 = GcdWithDenominator(n2, d1);
    mpz_class a, b;
    mpz_divexact(a.get_mpz_t(), n1.get_mpz_t(), g1.get_mpz_t());
    mpz_divexact(b.get_mpz_t(), n2.get_mpz_t(), g2.get_mpz_t());
    r.get_num() = a * b;
    mpz_divexact(a.get_mpz_t(), d1.get_mpz_t(), g2.get_mpz_t());
    mpz_divexact(b.get_mpz_t(), d2.get_mpz_t(), g1.get_mpz_t());
    r.get_den() = a * b;
    return r;
}

// x ± y in lowest terms, as in GMP's mpq_add: with g = gcd(dx, dy),
// t = nx (dy / g) ± ny (dx / g) shares with the result's denominator only
// what it shares with g.
mpq_class Sum(const mpq_class& x, const mpq_class& y, bool subtract)
{
    const mpz_class& dx = x.get_den();
    const mpz_class& dy = y.get_den();
    // g, and its twos and fives when one denominator is a long 2^s 5^t.
    mpz_class g;
    std::optional<TwosAndFives> gFactors;
    if (const auto fx = LongDecimalDenominator(dx))
        gFactors = GcdWith(dy, *fx);
    else if (const auto fy = LongDecimalDenominator(dy))
        gFactors = GcdWith(dx, *fy);
    if (gFactors)
        g = ValueOf(*gFactors);
    else
        mpz_gcd(g.get_mpz_t(), dx.get_mpz_t(), dy.get_mpz_t());

    mpq_class r;
    if (g == 1) {
        if (subtract)
            r.get_num() = x.get_num() * dy - y.get_num() * dx;
        else
            r.get_num() = x.get_num() * dy + y.get_num() * dx;
        r.get_den() = dx * dy;
        return r;
    }
    mpz_class ex, ey;
    mpz_divexact(ex.get_mpz_t(), dx.get_mpz_t(), g.get_mpz_t());
    mpz_divexact(ey.get_mpz_t(), dy.get_mpz_t(), g.get_mpz_t());
    mpz_class t;
    if (subtract)
        t = x.get_num() * ey - y.get_num() * ex;
    else
        t = x.get_num() * ey + y.get_num() * ex;
    if (sgn(t) == 0)
        return r;
    mpz_class g2;
    if (gFactors)
        g2 = ValueOf(GcdWith(t, *gFactors));
    else
        mpz_gcd(g2.get_mpz_t(), t.get_mpz_t(), g.get_mpz_t());
    mpz_divexact(r.get_num_mpz_t(), t.get_mpz_t(), g2.get_mpz_t());
    mpz_divexact(g.get_mpz_t(), dy.get_mpz_t(), g2.get_mpz_t());
    r.get_den() = ex * g;
    return r;
}

} // namespace

Rational::Rational(long value) : value_(value) {}

Rational Rational::FromDecimal(bool negative, std::string_view digits, long long exponent)
{
    if (digits.empty())
        return {};
    mpz_class integer(std::string(digits), 10);
    if (negative)
        integer = -integer;
    return A::make(mpq_class(integer)) * TenTo(exponent);
}

int Rational::sign() const
{
    return Sign(value_);
}

bool Rational::isInteger() const
{
    return value_.get_den() == 1;
}

std::size_t Rational::digits() const
{
    return mpz_sizeinbase(value_.get_num_mpz_t(), 10) + mpz_sizeinbase(value_.get_den_mpz_t(), 10);
}

Rational Rational::abs() const
{
    mpq_class magnitude;
    mpq_abs(magnitude.get_mpq_t(), value_.get_mpq_t());
    return A::make(std::move(magnitude));
}

Rational Rational::numerator() const
{
    return A::make(mpq_class(value_.get_num()));
}

Rational Rational::denominator() const
{
    return A::make(mpq_class(value_.get_den()));
}

std::string Rational::toString() const
{
    return value_.get_str();
}

Rational Rational::LeastCommonMultiple(const Rational& a, const Rational& b)
{
    assert(a.isInteger() && b.isInteger());
    const mpz_class& x = a.value_.get_num();
    const mpz_class& y = b.value_.get_num();
    mpz_class lcm;
    if (sgn(x) == 0 || sgn(y) == 0)
        return {};
    // The denominators of typed decimals: from their twos and fives.
    if (const auto fx = LongDecimalDenominator(::abs(x))) {
        if (const auto fy = AsTwosAndFives(::abs(y)))
            return A::make(
                mpq_class(ValueOf({std::max(fx->twos, fy->twos), std::max(fx->fives, fy->fives)})));
    }
    mpz_lcm(lcm.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    return A::make(mpq_class(lcm));
}

Rational operator+(const Rational& a, const Rational& b)
{
    if (Small(a.value_) && Small(b.value_))
        return A::make(a.value_ + b.value_);
    return A::make(Sum(a.value_, b.value_, false));
}

Rational operator-(const Rational& a, const Rational& b)
{
    if (Small(a.value_) && Small(b.value_))
        return A::make(a.value_ - b.value_);
    return A::make(Sum(a.value_, b.value_, true));
}

Rational operator*(const Rational& a, const Rational& b)
{
    if (Small(a.value_) && Small(b.value_))
        return A::make(a.value_ * b.value_);
    return A::make(
        Product(a.value_.get_num(), a.value_.get_den(), b.value_.get_num(), b.value_.get_den()));
}

Rational operator/(const Rational& a, const Rational& b)
{
    assert(!b.isZero());
    if (Small(a.value_) && Small(b.value_))
        return A::make(a.value_ / b.value_);
    // a × 1/b, the sign of b moved to the top.
    mpz_class top = b.value_.get_den();
    if (b.sign() < 0)
        top = -top;
    return A::make(Product(a.value_.get_num(), a.value_.get_den(), top, ::abs(b.value_.get_num())));
}

Rational Rational::operator-() const
{
    return A::make(-value_);
}

bool Rational::SumEquals(const std::vector<Rational>& terms, const Rational& value)
{
    // Σ n_i / d_i = n / d  ⇔  d Σ n_i Π_{j≠i} d_j = n Π d_j.
    mpz_class sum = 0;
    mpz_class denominators = 1;
    for (const Rational& term : terms) {
        const mpz_class& d = term.value_.get_den();
        sum = sum * d + term.value_.get_num() * denominators;
        denominators *= d;
    }
    return sum * value.value_.get_den() == value.value_.get_num() * denominators;
}

bool operator==(const Rational& a, const Rational& b)
{
    return a.value_ == b.value_;
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b)
{
    const int c = cmp(a.value_, b.value_);
    return c < 0   ? std::strong_ordering::less
           : c > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

Surd Surd::SquareRoot(const Rational& r)
{
    assert(r.sign() >= 0);
    if (r.isZero())
        return {};
    // √(n/d) = √(n·d) / d, and n·d = s²·m.
    const mpq_class& v = A::q(r);
    mpz_class rest = v.get_num() * v.get_den();
    mpz_class outside = 1;
    mpz_class inside = 1;
    mpz_class factor;
    for (unsigned prime : SmallPrimes()) {
        // GMP removes every power of the prime at once, by dividing by its
        // squares: a typed decimal brings tens of thousands of 2s and 5s.
        mpz_set_ui(factor.get_mpz_t(), prime);
        const mp_bitcnt_t times =
            mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), factor.get_mpz_t());
        if (times == 0) {
            // Without factors below prime, a rest below prime² is 1 or a
            // prime itself.
            if (mpz_cmp_ui(rest.get_mpz_t(), static_cast<unsigned long>(prime) * prime) < 0)
                break;
            continue;
        }
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), prime, times / 2);
        outside *= power;
        if (times % 2 != 0)
            inside *= prime;
    }
    if (mpz_perfect_square_p(rest.get_mpz_t())) {
        mpz_class root;
        mpz_sqrt(root.get_mpz_t(), rest.get_mpz_t());
        outside *= root;
    } else {
        inside *= rest;
    }
    mpq_class coefficient(outside, v.get_den());
    coefficient.canonicalize();
    return A::make({}, A::make(std::move(coefficient)), inside);
}

Rational Surd::radicand() const
{
    return A::make(mpq_class(m_));
}

int Surd::sign() const
{
    const int sp = p_.sign();
    const int sq = q_.sign();
    if (sq == 0 || sp == sq)
        return sp == 0 ? sq : sp;
    if (sp == 0)
        return sq;
    // Opposite signs: the larger magnitude wins; m has no square root, so
    // p² = q²m cannot happen. Over the common denominator, on integers.
    const mpq_class& p = A::q(p_);
    const mpq_class& q = A::q(q_);
    return SignOf(p.get_num() * q.get_den(), q.get_num() * p.get_den(), m_);
}

Surd operator+(const Surd& a, const Surd& b)
{
    assert(a.isRational() || b.isRational() || a.m_ == b.m_);
    const mpz_class& m = a.isRational() ? b.m_ : a.m_;
    return A::make(a.p_ + b.p_, a.q_ + b.q_, m);
}

Surd operator-(const Surd& a, const Surd& b)
{
    return a + -b;
}

Surd operator*(const Surd& a, const Rational& b)
{
    return A::make(a.p_ * b, a.q_ * b, a.m_);
}

Surd operator/(const Surd& a, const Rational& b)
{
    return A::make(a.p_ / b, a.q_ / b, a.m_);
}

Surd Surd::operator-() const
{
    return A::make(-p_, -q_, m_);
}

SurdSum::SurdSum(const Surd& surd) : p_(surd.rational())
{
    if (!surd.isRational())
        roots_.push_back({surd.coefficient(), A::m(surd)});
}

SurdSum SurdSum::SquareRoot(const Rational& r)
{
    return SurdSum(Surd::SquareRoot(r));
}

Rational SurdSum::radicand(std::size_t i) const
{
    return A::make(mpq_class(roots_[i].m));
}

std::optional<Surd> SurdSum::surd() const
{
    if (roots_.empty())
        return Surd(p_);
    if (roots_.size() > 1)
        return std::nullopt;
    return A::make(p_, roots_[0].q, roots_[0].m);
}

Rational SurdSum::commonDenominator() const
{
    mpz_class w = A::q(p_).get_den();
    for (const Root& root : roots_)
        mpz_lcm(w.get_mpz_t(), w.get_mpz_t(), A::q(root.q).get_den().get_mpz_t());
    return A::make(mpq_class(w));
}

std::size_t SurdSum::bits() const
{
    auto size = [](const mpz_class& z) { return mpz_sizeinbase(z.get_mpz_t(), 2); };
    std::size_t most = std::max(size(A::q(p_).get_num()), size(A::q(p_).get_den()));
    for (const Root& root : roots_) {
        most = std::max(
            {most, size(A::q(root.q).get_num()), size(A::q(root.q).get_den()), size(root.m)});
    }
    return most;
}

// Gathers q√m into the sum. Two radicands whose product is a square differ
// by a square factor (√8 = 2√2 even where that factor is too large for
// SquareRoot to find), and their roots are one term: the smaller radicand
// stays.
void SurdSum::add(Rational q, mpz_class m)
{
    if (q.isZero())
        return;
    auto it = roots_.begin();
    for (; it != roots_.end(); ++it) {
        if (it->m == m)
            break;
        const mpz_class product = it->m * m;
        if (mpz_perfect_square_p(product.get_mpz_t())) {
            mpz_class root;
            mpz_sqrt(root.get_mpz_t(), product.get_mpz_t());
            // √mᵢ = root/m · √m, or √m = root/mᵢ · √mᵢ
            mpq_class ratio(root, m < it->m ? m : it->m);
            ratio.canonicalize();
            if (m < it->m) {
                it->q = it->q * A::make(std::move(ratio));
                it->m = m;
            } else {
                q = q * A::make(std::move(ratio));
            }
            break;
        }
    }
    if (it == roots_.end()) {
        roots_.push_back({std::move(q), std::move(m)});
    } else {
        it->q = it->q + q;
        if (it->q.isZero())
            roots_.erase(it);
    }
    std::sort(roots_.begin(), roots_.end(), [](const Root& a, const Root& b) { return a.m < b.m; });
}

SurdSum operator+(const SurdSum& a, const SurdSum& b)
{
    SurdSum sum = a;
    sum.p_ = sum.p_ + b.p_;
    for (const SurdSum::Root& root : b.roots_)
        sum.add(root.q, root.m);
    return sum;
}

SurdSum operator-(const SurdSum& a, const SurdSum& b)
{
    return a + -b;
}

SurdSum operator*(const SurdSum& a, const SurdSum& b)
{
    SurdSum product(a.p_ * b.p_);
    for (const SurdSum::Root& x : a.roots_)
        product.add(x.q * b.p_, x.m);
    for (const SurdSum::Root& y : b.roots_)
        product.add(y.q * a.p_, y.m);
    for (const SurdSum::Root& x : a.roots_) {
        for (const SurdSum::Root& y : b.roots_) {
            // √mₓ·√m_y = √(mₓ·m_y), simplified
            const Surd root = Surd::SquareRoot(A::make(mpq_class(x.m * y.m))) * (x.q * y.q);
            product.p_ = product.p_ + root.rational();
            if (!root.isRational())
                product.add(root.coefficient(), A::m(root));
        }
    }
    return product;
}

std::optional<SurdSum> Quotient(const SurdSum& a, const SurdSum& b)
{
    if (b.isZero() || b.roots_.size() > 1)
        return std::nullopt;
    if (b.roots_.empty()) {
        SurdSum quotient = a * SurdSum(Rational(1) / b.p_);
        return quotient;
    }
    // a / (p + q√m) = a (p − q√m) / (p² − q²m); p² = q²m cannot be, m is no
    // square.
    const SurdSum::Root& root = b.roots_[0];
    SurdSum conjugate(b.p_);
    conjugate.roots_.push_back({-root.q, root.m});
    const Rational norm = b.p_ * b.p_ - root.q * root.q * A::make(mpq_class(root.m));
    return a * conjugate * SurdSum(Rational(1) / norm);
}

SurdSum SurdSum::operator-() const
{
    SurdSum negated(-p_);
    negated.roots_ = roots_;
    for (Root& root : negated.roots_)
        root.q = -root.q;
    return negated;
}

bool operator==(const SurdSum& a, const SurdSum& b)
{
    return (a - b).isZero();
}

DecimalDigits Round(const Surd& x, int significant, std::optional<int> decimals)
{
    DecimalDigits result;
    const int sign = x.sign();
    if (sign == 0)
        return result;
    // Round at 10^-k: the last of `significant` digits, or the last
    // decimal place where that is coarser. Then floor(|x| · 10^k + 1/2):
    // half away from zero on the magnitude.
    auto place = [&](long long e) {
        const long long k = significant - 1 - e;
        return decimals && *decimals < k ? *decimals : k;
    };
    long long k = 0;
    mpz_class m;
    if (x.isRational()) {
        const mpq_class& v = A::q(x.rational());
        const mpz_class n = ::abs(v.get_num());
        const mpz_class& d = v.get_den();
        k = place(FloorLog10(n, d));
        // (2n·10^k + d) / 2d, or with 10^-k moved to the denominator.
        const mpz_class scale = Pow10(static_cast<unsigned long>(k >= 0 ? k : -k));
        if (k >= 0)
            m = (2 * n * scale + d) / (2 * d);
        else
            m = (2 * n + d * scale) / (2 * d * scale);
    } else {
        const Surd magnitude = sign < 0 ? -x : x;
        Irrational t(A::q(magnitude.rational()), A::q(magnitude.coefficient()), A::m(magnitude));
        const long long e = t.floorLog10();
        k = place(e);
        // x 10^k + 1/2 = (2 10^k P + D + 2 10^k Q√m) / 2D, or with 10^-k
        // moved to the denominator.
        const mpz_class scale = Pow10(static_cast<unsigned long>(k >= 0 ? k : -k));
        if (k >= 0) {
            t.P = 2 * scale * t.P + t.D;
            t.Q = 2 * scale * t.Q;
        } else {
            t.P = 2 * t.P + t.D * scale;
            t.Q = 2 * t.Q;
            t.D *= scale;
        }
        t.D *= 2;
        m = t.floor(std::max(e + k + 1, 1LL));
    }
    if (m == 0)
        return result; // rounds to zero: no sign
    result.negative = sign < 0;
    result.digits = m.get_str();
    result.exp10 = static_cast<long long>(result.digits.size()) - k;
    while (result.digits.back() == '0')
        result.digits.pop_back();
    return result;
}

std::optional<DecimalDigits> ExactDigits(const Rational& x, int significant)
{
    DecimalDigits result;
    const mpq_class& v = A::q(x);
    if (sgn(v) == 0)
        return result;
    // In lowest terms a decimal's denominator is 2^a 5^b, and then
    // x = n 2^(k - a) 5^(k - b) / 10^k with k = max(a, b). Most values of a
    // long working fail the first test, before any large product.
    mpz_class rest = v.get_den();
    const mp_bitcnt_t twos = mpz_scan1(rest.get_mpz_t(), 0);
    mpz_tdiv_q_2exp(rest.get_mpz_t(), rest.get_mpz_t(), twos);
    const std::optional<unsigned long> fives = PowerOfFive(rest);
    if (!fives)
        return std::nullopt;
    const unsigned long k = std::max<unsigned long>(twos, *fives);
    mpz_class n = ::abs(v.get_num());
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 5, k - *fives);
    n *= power;
    mpz_mul_2exp(n.get_mpz_t(), n.get_mpz_t(), k - twos);
    // Trailing zeros belong to the exponent, not to the digits; there are no
    // more of them than twos in n.
    const std::size_t size = mpz_sizeinbase(n.get_mpz_t(), 10);
    if (size > static_cast<std::size_t>(significant) + 1 + mpz_scan1(n.get_mpz_t(), 0))
        return std::nullopt;
    // At least size - significant - 1 of them: one division tells, and
    // takes them off together.
    mp_bitcnt_t zeros = 0;
    if (size > static_cast<std::size_t>(significant) + 1) {
        zeros = size - static_cast<std::size_t>(significant) - 1;
        mpz_class tens;
        mpz_ui_pow_ui(tens.get_mpz_t(), 10, zeros);
        if (!mpz_divisible_p(n.get_mpz_t(), tens.get_mpz_t()))
            return std::nullopt;
        mpz_divexact(n.get_mpz_t(), n.get_mpz_t(), tens.get_mpz_t());
    }
    const mpz_class ten = 10;
    zeros += mpz_remove(n.get_mpz_t(), n.get_mpz_t(), ten.get_mpz_t());
    // sizeinbase is exact or one too large.
    if (mpz_sizeinbase(n.get_mpz_t(), 10) > static_cast<std::size_t>(significant) + 1)
        return std::nullopt;
    result.digits = n.get_str();
    if (result.digits.size() > static_cast<std::size_t>(significant))
        return std::nullopt;
    result.negative = sgn(v) < 0;
    result.exp10 = static_cast<long long>(result.digits.size()) + static_cast<long long>(zeros) -
                   static_cast<long long>(k);
    return result;
}

std::optional<DecimalDigits> ExactDigits(const Rational& x)
{
    // A working writes each of its values several times (drawn, measured,
    // copied, spoken); for values of thousands of digits the conversion is
    // what a student waits for, so the last few are kept.
    const mpq_class& v = A::q(x);
    constexpr std::size_t kLargeLimbs = 64;
    if (mpz_size(v.get_num_mpz_t()) + mpz_size(v.get_den_mpz_t()) < kLargeLimbs)
        return ExactDigits(x, std::numeric_limits<int>::max());
    struct Kept {
        mpq_class value;
        std::optional<DecimalDigits> digits;
    };
    constexpr std::size_t kKept = 64;
    thread_local std::array<std::optional<Kept>, kKept> kept;
    thread_local std::size_t next = 0;
    for (const std::optional<Kept>& k : kept) {
        if (k && mpz_size(k->value.get_num_mpz_t()) == mpz_size(v.get_num_mpz_t()) &&
            mpz_size(k->value.get_den_mpz_t()) == mpz_size(v.get_den_mpz_t()) &&
            mpq_equal(k->value.get_mpq_t(), v.get_mpq_t()))
            return k->digits;
    }
    std::optional<DecimalDigits> digits = ExactDigits(x, std::numeric_limits<int>::max());
    kept[next] = Kept{v, digits};
    next = (next + 1) % kKept;
    return digits;
}

} // namespace numbers
