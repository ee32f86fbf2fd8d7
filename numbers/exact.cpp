// Exact numbers on GMP (integers and fractions) and MPFR (only to guess the
// digits of a surd; every guess is checked exactly before it is used).
#include "numbers/exact.h"

#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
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

// An irrational p + q√m, with q²m kept: comparing it with a rational c
// then costs one square, (p - c)² against q²m.
struct Irrational {
    mpq_class p;
    mpq_class q;
    mpq_class q2m;
    mpz_class m;

    // The sign of p + q√m - c; never 0, as the value is irrational.
    int compare(const mpq_class& c) const
    {
        const mpq_class a = p - c;
        const int sa = sgn(a);
        const int sq = sgn(q);
        if (sa == 0 || sa == sq)
            return sq;
        return cmp(a * a, q2m) > 0 ? sa : sq;
    }

    // An approximation good to about kGuessBits bits, relative. When p and
    // q√m have opposite signs they would cancel; the conjugate form
    // (p² - q²m) / (p - q√m) has no cancellation, and p² - q²m is exact.
    void approximate(mpfr_t out) const
    {
        mpfr_t root;
        mpfr_init2(root, mpfr_get_prec(out));
        mpfr_set_z(root, m.get_mpz_t(), MPFR_RNDN);
        mpfr_sqrt(root, root, MPFR_RNDN);
        mpfr_mul_q(root, root, q.get_mpq_t(), MPFR_RNDN); // q√m
        if (sgn(p) == 0 || sgn(p) == sgn(q)) {
            mpfr_add_q(out, root, p.get_mpq_t(), MPFR_RNDN);
        } else {
            const mpq_class numerator = p * p - q2m;
            mpfr_t denominator;
            mpfr_init2(denominator, mpfr_get_prec(out));
            mpfr_set_q(denominator, p.get_mpq_t(), MPFR_RNDN);
            mpfr_sub(denominator, denominator, root, MPFR_RNDN);
            mpfr_set_q(out, numerator.get_mpq_t(), MPFR_RNDN);
            mpfr_div(out, out, denominator, MPFR_RNDN);
            mpfr_clear(denominator);
        }
        mpfr_clear(root);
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
        while (compare(mpq_class(guess)) < 0)
            --guess;
        while (compare(mpq_class(guess + 1)) > 0)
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
    assert(a.isInteger() && b.isInteger() && !a.isZero() && !b.isZero());
    mpz_class multiple;
    mpz_lcm(multiple.get_mpz_t(), a.value_.get_num_mpz_t(), b.value_.get_num_mpz_t());
    return A::make(mpq_class(multiple));
}

Rational operator+(const Rational& a, const Rational& b)
{
    return A::make(a.value_ + b.value_);
}

Rational operator-(const Rational& a, const Rational& b)
{
    return A::make(a.value_ - b.value_);
}

Rational operator*(const Rational& a, const Rational& b)
{
    return A::make(a.value_ * b.value_);
}

Rational operator/(const Rational& a, const Rational& b)
{
    assert(!b.isZero());
    return A::make(a.value_ / b.value_);
}

Rational Rational::operator-() const
{
    return A::make(-value_);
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
    for (unsigned prime : SmallPrimes()) {
        if (!mpz_divisible_ui_p(rest.get_mpz_t(), prime)) {
            // Without factors below prime, a rest below prime² is 1 or a
            // prime itself.
            if (mpz_cmp_ui(rest.get_mpz_t(), static_cast<unsigned long>(prime) * prime) < 0)
                break;
            continue;
        }
        // All at once: a decimal's 10^k holds k factors of 2 and of 5, and
        // taking them out one by one costs k divisions of a long number.
        const mpz_class factor(prime);
        const mp_bitcnt_t count =
            mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), factor.get_mpz_t());
        mpz_class square;
        mpz_pow_ui(square.get_mpz_t(), factor.get_mpz_t(), count / 2);
        outside *= square;
        if (count % 2 != 0)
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
    // p² = q²m cannot happen.
    const mpq_class& p = A::q(p_);
    const mpq_class& q = A::q(q_);
    return cmp(p * p, q * q * mpq_class(m_)) > 0 ? sp : sq;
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
        Irrational t{
            A::q(magnitude.rational()), A::q(magnitude.coefficient()), {}, A::m(magnitude)};
        t.q2m = t.q * t.q * mpq_class(t.m);
        const long long e = t.floorLog10();
        k = place(e);
        const mpq_class scale = A::q(TenTo(k));
        t.p = t.p * scale + mpq_class(1, 2);
        t.q *= scale;
        t.q2m *= scale * scale;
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

} // namespace numbers
