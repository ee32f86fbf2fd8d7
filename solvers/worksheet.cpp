#include "solvers/worksheet.h"

#include "numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <utility>

namespace solvers
{

using numbers::Rational;

namespace
{

using Int = long long;

// Candidates tried for one exercise, and rows tried for one equation of a
// system, before the setting is reported as one that cannot be met.
constexpr int kAttempts = 2000;
constexpr int kRowTries = 256;
// A system's answers stay within this, or within the range divided among
// its unknowns where that is smaller: a school sheet's solutions are small.
constexpr Int kSystemAnswerBound = 20;

// The sheet's generator: xoshiro256** seeded by SplitMix64, and the mapping
// of its outputs to numbers, as worksheet.h writes them out.
class Stream
{
  public:
    explicit Stream(std::uint64_t seed)
    {
        for (std::uint64_t& word : state_)
            word = splitMix(seed);
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // Uniform below m (m ≥ 1). Fewer than half the outputs are skipped, so
    // it ends after a draw or two.
    std::uint64_t below(std::uint64_t m)
    {
        const std::uint64_t skip = (0 - m) % m; // 2^64 mod m
        for (;;) {
            const std::uint64_t x = next();
            if (x >= skip)
                return x % m;
        }
    }

    Int between(Int lo, Int hi) { return lo + static_cast<Int>(below(std::uint64_t(hi - lo) + 1)); }

    template <class T> const T& pick(const std::vector<T>& from)
    {
        return from[below(from.size())];
    }

    template <class T> void shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[below(i)]);
    }

  private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    static std::uint64_t splitMix(std::uint64_t& x)
    {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::array<std::uint64_t, 4> state_{};
};

struct Range {
    Int lo;
    Int hi;
    bool holds(Int v) const { return lo <= v && v <= hi; }
    // The largest magnitude in the range.
    Int reach() const { return std::max(lo < 0 ? -lo : lo, hi < 0 ? -hi : hi); }
};

Int FloorDiv(Int a, Int b)
{
    Int q = a / b;
    if (a % b != 0 && (a < 0) != (b < 0))
        --q;
    return q;
}

Int CeilDiv(Int a, Int b)
{
    return -FloorDiv(-a, b);
}

Int Abs(Int v)
{
    return v < 0 ? -v : v;
}

// A whole number from lo to hi other than 0, each equally likely; nothing
// when there is none.
std::optional<Int> Nonzero(Stream& s, Int lo, Int hi)
{
    const bool zeroInside = lo <= 0 && 0 <= hi;
    const Int count = hi - lo + 1 - (zeroInside ? 1 : 0);
    if (count <= 0)
        return std::nullopt;
    Int v = lo + static_cast<Int>(s.below(std::uint64_t(count)));
    if (zeroInside && v >= 0)
        ++v;
    return v;
}

Int NonzeroIn(Stream& s, const Range& r)
{
    return *Nonzero(s, r.lo, r.hi); // the range is never 0..0
}

// A nonzero k with k·x in the range for every x, positive where one is;
// nothing when there is none.
std::optional<Int> Multiplier(Stream& s, const Range& r, std::initializer_list<Int> xs,
                              bool positive = false)
{
    Int lo = -r.reach();
    Int hi = r.reach();
    for (Int x : xs) {
        if (x == 0) {
            if (!r.holds(0))
                return std::nullopt;
        } else if (x > 0) {
            lo = std::max(lo, CeilDiv(r.lo, x));
            hi = std::min(hi, FloorDiv(r.hi, x));
        } else {
            lo = std::max(lo, CeilDiv(r.hi, x));
            hi = std::min(hi, FloorDiv(r.lo, x));
        }
    }
    if (lo > hi)
        return std::nullopt;
    if (positive && hi >= 1)
        lo = std::max<Int>(lo, 1);
    return Nonzero(s, lo, hi);
}

// A quadratic's leading coefficient is positive, as a teacher writes it,
// unless the range holds only negative numbers.
Int Leading(Stream& s, const Range& r)
{
    return r.hi >= 1 ? *Nonzero(s, std::max<Int>(r.lo, 1), r.hi) : NonzeroIn(s, r);
}

Rational Ratio(Int p, Int q)
{
    return Rational(static_cast<long>(p)) / Rational(static_cast<long>(q));
}

// The denominators an answer of the kind has in lowest terms, up to `most`;
// a whole number's is 1.
std::vector<Int> Denominators(AnswerKind kind, Int most)
{
    std::vector<Int> all;
    if (kind == AnswerKind::Whole)
        all = {1};
    else if (kind == AnswerKind::Decimal)
        all = {2, 5, 10};
    else if (kind == AnswerKind::Fraction)
        for (Int q = 2; q <= kMaxDenominator; ++q)
            all.push_back(q);
    std::vector<Int> fitting;
    for (Int q : all) {
        if (q <= most)
            fitting.push_back(q);
    }
    return fitting;
}

struct Planned {
    std::optional<Special> special;
    std::optional<AnswerKind> answers;
};

struct Candidate {
    std::vector<Int> numbers;
    // The answers it was built around: the unknowns, or the two roots.
    std::vector<Rational> answers;
};

// a س + b = 0 with س = p/q: a is a multiple of q.
std::optional<Candidate> Linear(Stream& s, const Range& r, AnswerKind kind)
{
    const std::vector<Int> qs = Denominators(kind, r.reach());
    if (qs.empty())
        return std::nullopt;
    const Int q = s.pick(qs);
    const Int p = s.between(-r.reach() * q, r.reach() * q);
    if (std::gcd(p, q) != 1)
        return std::nullopt;
    const std::optional<Int> m = Multiplier(s, r, {q, -p});
    if (!m)
        return std::nullopt;
    return Candidate{{*m * q, -*m * p}, {Ratio(p, q)}};
}

Int Determinant(const std::vector<std::vector<Int>>& rows)
{
    if (rows.size() == 2)
        return rows[0][0] * rows[1][1] - rows[0][1] * rows[1][0];
    const auto& a = rows[0];
    const auto& b = rows[1];
    const auto& c = rows[2];
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
           a[2] * (b[0] * c[1] - b[1] * c[0]);
}

std::vector<Int> Flat(const std::vector<std::vector<Int>>& rows)
{
    std::vector<Int> numbers;
    for (const auto& row : rows)
        numbers.insert(numbers.end(), row.begin(), row.end());
    return numbers;
}

// An equation of the system: n nonzero coefficients and a constant in the
// range, or nothing.
std::vector<Int> Coefficients(Stream& s, const Range& r, int n)
{
    std::vector<Int> row;
    for (int j = 0; j < n; ++j)
        row.push_back(NonzeroIn(s, r));
    return row;
}

// The unknowns p_i / q first, then each equation drawn until its constant
// Σ a_i p_i / q is whole and in the range.
std::optional<Candidate> SystemWithAnswer(Stream& s, const Range& r, int n, AnswerKind kind)
{
    const Int bound = std::max<Int>(1, std::min(r.reach() / n, kSystemAnswerBound));
    const Int q = s.pick(Denominators(kind, kMaxDenominator));
    std::vector<Int> p;
    bool whole = true;
    for (int i = 0; i < n; ++i) {
        p.push_back(s.between(-bound * q, bound * q));
        whole = whole && p.back() % q == 0;
    }
    if (q > 1 && whole)
        return std::nullopt;
    std::vector<std::vector<Int>> rows;
    for (int i = 0; i < n; ++i) {
        for (int t = 0; t < kRowTries && int(rows.size()) == i; ++t) {
            std::vector<Int> row = Coefficients(s, r, n);
            Int sum = 0;
            for (int j = 0; j < n; ++j)
                sum += row[j] * p[j];
            if (sum % q == 0 && r.holds(sum / q)) {
                row.push_back(sum / q);
                rows.push_back(std::move(row));
            }
        }
        if (int(rows.size()) == i)
            return std::nullopt;
    }
    if (Determinant(rows) == 0)
        return std::nullopt;
    Candidate c{Flat(rows), {}};
    for (Int v : p)
        c.answers.push_back(Ratio(v, q));
    return c;
}

// Two equations with proportional coefficients: k1 (u, v) and k2 (u, v).
std::optional<Candidate> System2Special(Stream& s, const Range& r, Special special)
{
    const Int a1 = NonzeroIn(s, r);
    const Int b1 = NonzeroIn(s, r);
    const Int g = std::gcd(a1, b1);
    const Int u = a1 / g;
    const Int v = b1 / g;
    const std::optional<Int> k2 = Multiplier(s, r, {u, v});
    if (!k2)
        return std::nullopt;
    const Int c1 = s.between(r.lo, r.hi);
    Int c2 = 0;
    if (special == Special::InfinitelyMany) {
        // The second equation the first one multiplied, never the first
        // one again (nor with every sign turned).
        if (Abs(*k2) == g || (c1 * *k2) % g != 0)
            return std::nullopt;
        c2 = c1 * *k2 / g;
        if (!r.holds(c2))
            return std::nullopt;
    } else {
        c2 = s.between(r.lo, r.hi);
        if (c2 * g == c1 * *k2)
            return std::nullopt;
    }
    return Candidate{{a1, b1, c1, *k2 * u, *k2 * v, c2}, {}};
}

// Two independent equations and a third that is α times the first plus β
// times the second in its coefficients, placed anywhere.
std::optional<Candidate> System3Special(Stream& s, const Range& r, Special special)
{
    std::vector<std::vector<Int>> rows;
    for (int i = 0; i < 2; ++i) {
        rows.push_back(Coefficients(s, r, 3));
        rows.back().push_back(s.between(r.lo, r.hi));
    }
    const auto& e = rows[0];
    const auto& f = rows[1];
    if (e[1] * f[2] - e[2] * f[1] == 0 && e[0] * f[2] - e[2] * f[0] == 0 &&
        e[0] * f[1] - e[1] * f[0] == 0)
        return std::nullopt;
    std::vector<Int> third;
    Int alpha = 0;
    Int beta = 0;
    for (int t = 0; t < kRowTries && third.empty(); ++t) {
        alpha = s.between(-3, 3);
        beta = s.between(-3, 3);
        const bool again = (alpha == 0 && Abs(beta) == 1) || (beta == 0 && Abs(alpha) == 1);
        if ((alpha == 0 && beta == 0) || (special == Special::InfinitelyMany && again))
            continue;
        std::vector<Int> row;
        for (int j = 0; j < 3; ++j) {
            const Int value = alpha * e[j] + beta * f[j];
            if (value == 0 || !r.holds(value))
                break;
            row.push_back(value);
        }
        if (row.size() == 3)
            third = std::move(row);
    }
    if (third.empty())
        return std::nullopt;
    const Int follows = alpha * e[3] + beta * f[3];
    if (special == Special::InfinitelyMany) {
        if (!r.holds(follows))
            return std::nullopt;
        third.push_back(follows);
    } else {
        third.push_back(s.between(r.lo, r.hi));
        if (third.back() == follows)
            return std::nullopt;
    }
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(s.below(3)), std::move(third));
    return Candidate{Flat(rows), {}};
}

// k (q1 س − p1)(q2 س − p2) = 0: roots p1/q1 and p2/q2, the first of the
// answer kind's denominators, the second of those or whole.
std::optional<Candidate> QuadraticWithRoots(Stream& s, const Range& r, AnswerKind kind,
                                            bool repeated)
{
    const std::vector<Int> firsts = Denominators(kind, r.reach());
    if (firsts.empty())
        return std::nullopt;
    const Int q1 = s.pick(firsts);
    std::vector<Int> seconds = Denominators(kind, r.reach() / q1);
    if (kind != AnswerKind::Whole)
        seconds.insert(seconds.begin(), 1);
    const Int q2 = repeated ? q1 : s.pick(seconds);
    if (q1 * q2 > r.reach())
        return std::nullopt;
    // Beyond the range's reach the constant k p1 p2, or b, could not fit.
    const Int p1 = s.between(-r.reach(), r.reach());
    const Int p2 = repeated ? p1 : s.between(-r.reach(), r.reach());
    if (std::gcd(p1, q1) != 1 || std::gcd(p2, q2) != 1)
        return std::nullopt;
    if (!repeated && p1 * q2 == p2 * q1)
        return std::nullopt;
    const Int a = q1 * q2;
    const Int b = -(q1 * p2 + q2 * p1);
    const Int c = p1 * p2;
    const std::optional<Int> k = Multiplier(s, r, {a, b, c}, true);
    if (!k)
        return std::nullopt;
    return Candidate{{*k * a, *k * b, *k * c}, {Ratio(p1, q1), Ratio(p2, q2)}};
}

bool IsSquare(Int n)
{
    if (n < 0)
        return false;
    // The double's square root is only a guess; whole numbers decide.
    Int root = static_cast<Int>(std::sqrt(static_cast<double>(n)));
    while (root * root > n)
        --root;
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return root * root == n;
}

// Any coefficients whose discriminant has the sign asked for: positive and
// not a square for irrational roots, negative for none.
std::optional<Candidate> QuadraticByDiscriminant(Stream& s, const Range& r, bool real)
{
    const Int a = Leading(s, r);
    const Int b = s.between(r.lo, r.hi);
    const Int c = s.between(r.lo, r.hi);
    const Int discriminant = b * b - 4 * a * c;
    if (real ? discriminant <= 0 || IsSquare(discriminant) : discriminant >= 0)
        return std::nullopt;
    return Candidate{{a, b, c}, {}};
}

std::optional<Candidate> Build(Stream& s, const Range& r, EquationKind kind, const Planned& item)
{
    switch (kind) {
    case EquationKind::Linear:
        return Linear(s, r, *item.answers);
    case EquationKind::System2:
        if (item.special)
            return System2Special(s, r, *item.special);
        return SystemWithAnswer(s, r, 2, *item.answers);
    case EquationKind::System3:
        if (item.special)
            return System3Special(s, r, *item.special);
        return SystemWithAnswer(s, r, 3, *item.answers);
    case EquationKind::Quadratic:
        if (item.special == Special::NoRealRoot)
            return QuadraticByDiscriminant(s, r, false);
        if (item.answers == AnswerKind::Surd)
            return QuadraticByDiscriminant(s, r, true);
        return QuadraticWithRoots(s, r, *item.answers, item.special == Special::RepeatedRoot);
    }
    return std::nullopt;
}

bool HasDenominatorUpTo(const Rational& v, int most)
{
    for (int d = 1; d <= most; ++d) {
        if ((v * Rational(d)).isInteger())
            return true;
    }
    return false;
}

// Whether every answer is of the kind; a fraction or decimal kind also
// needs one answer that is not whole.
bool OfKind(const std::vector<Rational>& answers, AnswerKind kind)
{
    bool notWhole = false;
    for (const Rational& v : answers) {
        notWhole = notWhole || !v.isInteger();
        const bool fits = kind == AnswerKind::Whole      ? v.isInteger()
                          : kind == AnswerKind::Fraction ? HasDenominatorUpTo(v, kMaxDenominator)
                          : kind == AnswerKind::Decimal  ? (v * Rational(10)).isInteger()
                                                         : false;
        if (!fits)
            return false;
    }
    return kind == AnswerKind::Whole || notWhole;
}

bool SameAnswers(std::vector<Rational> solved, std::vector<Rational> planned)
{
    std::sort(solved.begin(), solved.end());
    std::sort(planned.begin(), planned.end());
    return solved == planned;
}

// The candidate's equation, solved exactly from its numbers as printed;
// nothing unless it is what the plan asked for.
std::optional<Exercise> Checked(EquationKind kind, const Planned& item, const Candidate& c,
                                const Range& r)
{
    Exercise e{kind, {}, item.special, item.answers, FirstDegree{}};
    for (Int n : c.numbers) {
        if (!r.holds(n))
            return std::nullopt;
        const std::optional<QString> printed = numbers::ExactText(Rational(long(n)), 30);
        const std::optional<Rational> read =
            printed ? numbers::TextToReal(*printed) : std::optional<Rational>();
        if (!read)
            return std::nullopt;
        e.numbers.push_back(*read);
    }
    const std::vector<Rational>& v = e.numbers;
    switch (kind) {
    case EquationKind::Linear: {
        const FirstDegree solved = SolveFirstDegree(v[0], v[1]);
        if (!solved.solvable || !OfKind({solved.x}, *item.answers) ||
            !SameAnswers({solved.x}, c.answers))
            return std::nullopt;
        e.solution = solved;
        return e;
    }
    case EquationKind::System2: {
        for (int i : {0, 1, 3, 4}) {
            if (v[i].isZero())
                return std::nullopt;
        }
        const Cramer solved = SolveByCramer(v[0], v[1], v[2], v[3], v[4], v[5]);
        const Cramer::Kind expected = item.special == Special::NoSolution ? Cramer::Kind::NoSolution
                                      : item.special == Special::InfinitelyMany
                                          ? Cramer::Kind::Infinite
                                          : Cramer::Kind::Unique;
        if (solved.kind != expected)
            return std::nullopt;
        if (expected == Cramer::Kind::Unique &&
            (!OfKind({solved.x, solved.y}, *item.answers) ||
             std::vector<Rational>{solved.x, solved.y} != c.answers))
            return std::nullopt;
        e.solution = solved;
        return e;
    }
    case EquationKind::Quadratic: {
        const Quadratic solved = SolveQuadratic(v[0], v[1], v[2]);
        if (item.special == Special::NoRealRoot) {
            if (solved.kind != Quadratic::Kind::NoRealRoot)
                return std::nullopt;
        } else if (item.answers == AnswerKind::Surd) {
            if (solved.kind != Quadratic::Kind::TwoRoots || solved.first.isRational())
                return std::nullopt;
        } else {
            const Quadratic::Kind expected = item.special == Special::RepeatedRoot
                                                 ? Quadratic::Kind::OneRoot
                                                 : Quadratic::Kind::TwoRoots;
            if (solved.kind != expected || !solved.first.isRational() ||
                !solved.second.isRational())
                return std::nullopt;
            const std::vector<Rational> roots = {solved.first.rational(), solved.second.rational()};
            if (!OfKind(roots, *item.answers) || !SameAnswers(roots, c.answers))
                return std::nullopt;
        }
        e.solution = solved;
        return e;
    }
    case EquationKind::System3: {
        System3 system;
        for (int i = 0; i < 12; ++i) {
            const int row = i / 4 + 1;
            const int column = i % 4 + 1;
            if (column < 4 && v[i].isZero())
                return std::nullopt;
            (column == 4 ? system.rhs[row] : system.coef[row][column]) = v[i];
        }
        const Elimination solved = Eliminate(system);
        const Elimination::Kind expected =
            item.special == Special::NoSolution       ? Elimination::Kind::NoSolution
            : item.special == Special::InfinitelyMany ? Elimination::Kind::Infinite
                                                      : Elimination::Kind::Unique;
        if (solved.kind != expected)
            return std::nullopt;
        if (expected == Elimination::Kind::Unique) {
            const std::vector<Rational> values = {solved.sol[1], solved.sol[2], solved.sol[3]};
            if (!OfKind(values, *item.answers) || values != c.answers)
                return std::nullopt;
        }
        e.solution = solved;
        return e;
    }
    }
    return std::nullopt;
}

// What makes two exercises the same: their equations with every sign
// turned where the first coefficient is negative, in any order.
std::vector<Int> SameAs(EquationKind kind, const std::vector<Int>& numbers)
{
    const std::size_t width = kind == EquationKind::System2   ? 3
                              : kind == EquationKind::System3 ? 4
                                                              : numbers.size();
    std::vector<std::vector<Int>> rows;
    for (std::size_t i = 0; i < numbers.size(); i += width) {
        std::vector<Int> row(numbers.begin() + std::ptrdiff_t(i),
                             numbers.begin() + std::ptrdiff_t(i + width));
        if (row[0] < 0) {
            for (Int& n : row)
                n = -n;
        }
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end());
    return Flat(rows);
}

int IndexOf(EquationKind kind)
{
    return static_cast<int>(kind);
}

// Which exercise is which, in a mixed order: about the share of special
// cases (at least one, never all), each of them in turn, then the answer
// kinds in turn.
std::vector<Planned> Plan(Stream& s, EquationKind kind, const WorksheetSettings& settings)
{
    const int n = settings.count[std::size_t(IndexOf(kind))];
    std::vector<AnswerKind> answers;
    std::vector<AnswerKind> rational;
    for (AnswerKind a : kAnswerKinds) {
        if (settings.answers.count(a) && Fits(kind, a)) {
            answers.push_back(a);
            if (a != AnswerKind::Surd)
                rational.push_back(a);
        }
    }
    if (rational.empty())
        rational.push_back(AnswerKind::Whole);
    std::vector<Special> specials;
    for (Special sp : kSpecials) {
        if (settings.specials.count(sp) && Fits(kind, sp))
            specials.push_back(sp);
    }
    int special = 0;
    if (!specials.empty())
        special = std::min(std::max((n * settings.specialShare + 50) / 100, 1), n - 1);

    std::vector<Planned> plan;
    int repeated = 0;
    for (int i = 0; i < special; ++i) {
        const Special sp = specials[std::size_t(i) % specials.size()];
        std::optional<AnswerKind> root;
        if (sp == Special::RepeatedRoot)
            root = rational[std::size_t(repeated++) % rational.size()];
        plan.push_back({sp, root});
    }
    for (int i = 0; i < n - special; ++i)
        plan.push_back({std::nullopt, answers[std::size_t(i) % answers.size()]});
    s.shuffle(plan);
    return plan;
}

QString Minus(int value)
{
    return value < 0 ? QStringLiteral("−") + QString::number(-value) : QString::number(value);
}

WorksheetProblem CannotMeet(EquationKind kind, const Planned& item, int wanted, int found,
                            const Range& r)
{
    const QString what = item.special && item.special != Special::RepeatedRoot
                             ? QStringLiteral("(%1)").arg(SpecialCaption(*item.special))
                         : item.special
                             ? QStringLiteral("(%1، %2)")
                                   .arg(SpecialCaption(*item.special), AnswerCaption(*item.answers))
                             : QStringLiteral("(%1)").arg(AnswerCaption(*item.answers));
    const QString english =
        item.special && item.special != Special::RepeatedRoot ? SpecialWord(*item.special)
        : item.special
            ? QStringLiteral("%1, %2").arg(SpecialWord(*item.special), AnswerWord(*item.answers))
            : QStringLiteral("%1 answers").arg(AnswerWord(*item.answers));
    return {
        QStringLiteral("لا تتسع المعاملات من %1 إلى %2 لـ %3 من تمارين «%4» %5 مختلفة؛ "
                       "وُجد منها %6. وسّع مدى المعاملات أو قلّل العدد أو اختر إجابات أخرى.")
            .arg(Minus(int(r.lo)), Minus(int(r.hi)), QString::number(wanted), KindCaption(kind),
                 what, QString::number(found)),
        QStringLiteral("the coefficients from %1 to %2 do not allow %3 different %4 exercises "
                       "(%5); %6 found. Widen the range, ask for fewer, or choose other answers.")
            .arg(QString::number(r.lo), QString::number(r.hi), QString::number(wanted),
                 KindWord(kind), english, QString::number(found))};
}

bool SamePlan(const Planned& a, const Planned& b)
{
    return a.special == b.special && a.answers == b.answers;
}

} // namespace

bool Fits(EquationKind kind, AnswerKind answers)
{
    return answers != AnswerKind::Surd || kind == EquationKind::Quadratic;
}

bool Fits(EquationKind kind, Special special)
{
    if (special == Special::RepeatedRoot || special == Special::NoRealRoot)
        return kind == EquationKind::Quadratic;
    return kind == EquationKind::System2 || kind == EquationKind::System3;
}

QString AnswerWord(AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::Whole:
        return QStringLiteral("whole");
    case AnswerKind::Fraction:
        return QStringLiteral("fraction");
    case AnswerKind::Decimal:
        return QStringLiteral("decimal");
    case AnswerKind::Surd:
        return QStringLiteral("surd");
    }
    return {};
}

QString AnswerCaption(AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::Whole:
        return QStringLiteral("أعداد صحيحة");
    case AnswerKind::Fraction:
        return QStringLiteral("كسور بسيطة");
    case AnswerKind::Decimal:
        return QStringLiteral("كسور عشرية بمنزلة واحدة");
    case AnswerKind::Surd:
        return QStringLiteral("جذور غير نسبية");
    }
    return {};
}

QString SpecialWord(Special special)
{
    switch (special) {
    case Special::NoSolution:
        return QStringLiteral("no-solution");
    case Special::InfinitelyMany:
        return QStringLiteral("infinitely-many");
    case Special::RepeatedRoot:
        return QStringLiteral("repeated-root");
    case Special::NoRealRoot:
        return QStringLiteral("no-real-root");
    }
    return {};
}

QString SpecialCaption(Special special)
{
    switch (special) {
    case Special::NoSolution:
        return QStringLiteral("لا يوجد حل");
    case Special::InfinitelyMany:
        return QStringLiteral("عدد لا نهائي من الحلول");
    case Special::RepeatedRoot:
        return QStringLiteral("جذر مكرر");
    case Special::NoRealRoot:
        return QStringLiteral("لا توجد جذور حقيقية");
    }
    return {};
}

std::optional<AnswerKind> AnswerOfWord(QStringView word)
{
    for (AnswerKind kind : kAnswerKinds) {
        if (word == AnswerWord(kind))
            return kind;
    }
    return std::nullopt;
}

std::optional<Special> SpecialOfWord(QStringView word)
{
    for (Special special : kSpecials) {
        if (word == SpecialWord(special))
            return special;
    }
    return std::nullopt;
}

std::optional<WorksheetProblem> CheckSettings(const WorksheetSettings& settings)
{
    bool anyKind = false;
    for (EquationKind kind : kEquationKinds) {
        const int n = settings.count[std::size_t(IndexOf(kind))];
        if (n < 0 || n > kMaxExercises)
            return WorksheetProblem{QStringLiteral("عدد تمارين «%1» من 1 إلى %2.")
                                        .arg(KindCaption(kind))
                                        .arg(kMaxExercises),
                                    QStringLiteral("the number of %1 exercises must be 1 to %2.")
                                        .arg(KindWord(kind))
                                        .arg(kMaxExercises)};
        anyKind = anyKind || n > 0;
    }
    if (!anyKind)
        return WorksheetProblem{QStringLiteral("اختر نوعاً واحداً على الأقل من المعادلات."),
                                QStringLiteral("choose at least one kind of equation.")};
    if (settings.answers.empty())
        return WorksheetProblem{QStringLiteral("اختر نوعاً واحداً على الأقل من الإجابات."),
                                QStringLiteral("choose at least one kind of answer.")};
    for (EquationKind kind : kEquationKinds) {
        if (settings.count[std::size_t(IndexOf(kind))] == 0)
            continue;
        bool fits = false;
        for (AnswerKind a : settings.answers)
            fits = fits || Fits(kind, a);
        if (!fits)
            return WorksheetProblem{
                QStringLiteral("لا تناسب الإجابات المختارة «%1»: الجذور غير النسبية لمعادلات "
                               "الدرجة الثانية وحدها.")
                    .arg(KindCaption(kind)),
                QStringLiteral("none of the chosen answers fits %1 exercises: surds are for "
                               "quadratics only.")
                    .arg(KindWord(kind))};
    }
    for (Special special : settings.specials) {
        bool fits = false;
        for (EquationKind kind : kEquationKinds)
            fits = fits || (settings.count[std::size_t(IndexOf(kind))] > 0 && Fits(kind, special));
        if (!fits)
            return WorksheetProblem{
                QStringLiteral("«%1» لا تقع في أي نوع من المعادلات المختارة.")
                    .arg(SpecialCaption(special)),
                QStringLiteral("%1 occurs in none of the chosen kinds of equation.")
                    .arg(SpecialWord(special))};
    }
    if (!settings.specials.empty() &&
        (settings.specialShare < 1 || settings.specialShare > kMaxSpecialShare))
        return WorksheetProblem{
            QStringLiteral("نسبة الحالات الخاصة من 1 إلى %1 في المئة.").arg(kMaxSpecialShare),
            QStringLiteral("the share of special cases must be 1 to %1 percent.")
                .arg(kMaxSpecialShare)};
    if (settings.lowest < -kCoefficientLimit || settings.highest > kCoefficientLimit ||
        settings.lowest >= settings.highest)
        return WorksheetProblem{
            QStringLiteral("مدى المعاملات بين %1 و%2، وأوله أصغر من آخره.")
                .arg(Minus(-kCoefficientLimit), Minus(kCoefficientLimit)),
            QStringLiteral("the coefficient range must lie within %1..%2, its first end below "
                           "its last.")
                .arg(-kCoefficientLimit)
                .arg(kCoefficientLimit)};
    if (settings.number < 1 || settings.number > kMaxSheetNumber)
        return WorksheetProblem{
            QStringLiteral("رقم الورقة من 1 إلى %1.").arg(kMaxSheetNumber),
            QStringLiteral("the sheet number must be 1 to %1.").arg(kMaxSheetNumber)};
    return std::nullopt;
}

std::variant<std::vector<Exercise>, WorksheetProblem>
MakeWorksheet(const WorksheetSettings& settings)
{
    if (const std::optional<WorksheetProblem> problem = CheckSettings(settings))
        return *problem;
    const Range r{settings.lowest, settings.highest};
    std::vector<Exercise> sheet;
    for (EquationKind kind : kEquationKinds) {
        if (settings.count[std::size_t(IndexOf(kind))] == 0)
            continue;
        Stream s(std::uint64_t(settings.number) * 8 + std::uint64_t(IndexOf(kind)));
        const std::vector<Planned> plan = Plan(s, kind, settings);
        std::set<std::vector<Int>> seen;
        const std::size_t first = sheet.size();
        for (const Planned& item : plan) {
            std::optional<Exercise> made;
            for (int attempt = 0; attempt < kAttempts && !made; ++attempt) {
                const std::optional<Candidate> c = Build(s, r, kind, item);
                if (!c)
                    continue;
                std::vector<Int> same = SameAs(kind, c->numbers);
                if (seen.count(same))
                    continue;
                made = Checked(kind, item, *c, r);
                if (made)
                    seen.insert(std::move(same));
            }
            if (!made) {
                const auto alike = [&item](const Planned& p) { return SamePlan(p, item); };
                int found = 0;
                for (std::size_t i = first; i < sheet.size(); ++i)
                    found += SamePlan({sheet[i].special, sheet[i].answers}, item) ? 1 : 0;
                return CannotMeet(kind, item, int(std::count_if(plan.begin(), plan.end(), alike)),
                                  found, r);
            }
            sheet.push_back(std::move(*made));
        }
    }
    return sheet;
}

} // namespace solvers
