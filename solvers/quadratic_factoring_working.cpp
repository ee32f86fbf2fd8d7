// The worked solution of a س² + b س + c = 0 by factoring, as a class writes
// it: whole coefficients with no common factor first, then the two numbers
// whose product is a × c and whose sum is b, the middle term split and
// grouped, and each factor set to zero. Where the roots are not rational
// the expression does not factor so, and the working goes on by completing
// the square.
#include "solvers/messages.h"
#include "solvers/quadratic.h"
#include "solvers/quadratic_parts.h"
#include "solvers/working_parts.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace solvers
{

using namespace parts;
using namespace quad;

namespace
{

// A class tries the factor pairs one by one while they are few; past these
// bounds the working finds the pair otherwise.
constexpr long kTried = 2000;
constexpr std::size_t kListed = 8;

Math XSquared()
{
    return Math::Power(X(), N(2));
}

// The greatest common divisor of whole numbers, zeros left out.
Rational Divisor(std::initializer_list<Rational> values)
{
    Rational g;
    for (const Rational& v : values) {
        if (v.isZero())
            continue;
        g = g.isZero() ? v.abs() : g * v.abs() / Rational::LeastCommonMultiple(g, v.abs());
    }
    return g;
}

Math Whole(const Rational& A, const Rational& B, const Rational& C)
{
    return Sum({{A, XSquared()}, {B, X()}, {C, {}}});
}

Math WholeEquation(const Rational& A, const Rational& B, const Rational& C)
{
    return Equation({{A, XSquared()}, {B, X()}, {C, {}}}, 0);
}

// q س + r.
Math Linear(const Rational& q, const Rational& r)
{
    return Sum({{q, X()}, {r, {}}});
}

using Pair = std::pair<Rational, Rational>;

// The factor pairs of P as a class lists them, by the smaller number d
// (1, 2, 3, …), each with the signs that the product P and the sum B
// allow: up to `upTo`, or all of them. Nothing when they are too many to
// try one by one.
std::optional<std::vector<Pair>> Pairs(const Rational& P, const Rational& B,
                                       const std::optional<Rational>& upTo)
{
    const Rational absP = P.abs();
    if (upTo ? *upTo > Rational(kTried) : absP > Rational(kTried) * Rational(kTried))
        return std::nullopt;
    const Rational s = B.sign() < 0 ? -1 : 1;
    std::vector<Pair> pairs;
    for (long d = 1; d <= kTried; ++d) {
        const Rational small(d);
        if ((upTo && small > *upTo) || small * small > absP)
            break;
        const Rational large = absP / small;
        if (!large.isInteger())
            continue;
        // The larger in size carries the sign of the sum.
        pairs.push_back(P.sign() > 0 ? Pair{s * small, s * large} : Pair{-s * small, s * large});
        if (pairs.size() > kListed)
            return std::nullopt;
    }
    return pairs;
}

// "نبحث عن عددين …" and what the signs of the product and the sum say.
void AddSearch(Working& w, const Rational& A, const Rational& B, const Rational& C)
{
    const Rational P = A * C;
    Line& ask = w.add() << "نبحث عن عددين حاصل ضربهما";
    if (A == Rational(1))
        ask << "الحد الثابت" << Math::Value(C);
    else
        ask << "معامل" << XSquared() << S("×") << "الحد الثابت" << S("=")
            << Chain({Product({A, C}), Math::Value(P)});
    ask << "ومجموعهما معامل" << X() << Math::Value(B) << ".";
    if (P.sign() > 0) {
        if (B.sign() > 0)
            w.add() << "حاصل الضرب موجب والمجموع موجب: العددان موجبان.";
        else if (B.sign() < 0)
            w.add() << "حاصل الضرب موجب والمجموع سالب: العددان سالبان.";
        else
            w.add() << "حاصل الضرب موجب: العددان بإشارة واحدة، فلا يكون مجموعهما صفراً.";
    } else if (B.isZero()) {
        w.add() << "حاصل الضرب سالب والمجموع صفر: العددان متعاكسان.";
    } else {
        w.add() << "حاصل الضرب سالب: العددان مختلفان في الإشارة، وأكبرهما بالقيمة المطلقة إشارته "
                   "إشارة المجموع.";
    }
}

// The pairs tried, each with its sum; the one whose sum is B is ticked.
void AddPairs(Working& w, const Rational& P, const Rational& B, const std::vector<Pair>& pairs)
{
    w.add() << "نجرب أزواج عوامل" << Math::Value(P) << ":";
    for (const auto& [x, y] : pairs) {
        const Rational sum = x + y;
        Line& line = w.add() << Chain(
                         {Math::Row({Math::Value(x), S("+"), Math::Term(y)}), Math::Value(sum)});
        if (sum == B)
            line << S("✓");
        else
            line << S("≠") << Math::Value(B);
    }
}

// m ≥ n with m n = P and m + n = B, found from their difference: (m − n)²
// = B² − 4 P.
void AddPairByDifference(Working& w, const Rational& P, const Rational& B, const Rational& m,
                         const Rational& n)
{
    const Rational square = B * B - 4 * P;
    const Rational difference = m - n;
    w.add() << "أزواج عوامل" << Math::Value(P)
            << "أكثر من أن تُجرَّب واحداً واحداً، فنجد العددين من الفرق بينهما:";
    w.add() << "مربع الفرق = مربع المجموع −" << N(4) << "× حاصل الضرب ="
            << Chain({Math::Row({Squared(B), S("−"), Product({4, P})}), Math::Value(square)});
    w.add() << "الفرق =" << Chain({Math::Root(Math::Value(square)), Math::Value(difference)})
            << "، والعددان"
            << Chain({Math::Fraction(Sum({{B, {}}, {difference, {}}}), N(2)), Math::Value(m)})
            << "و"
            << Chain({Math::Fraction(Sum({{B, {}}, {-difference, {}}}), N(2)), Math::Value(n)});
    Line& check = w.add(Line::Style::Check) << Chain({Product({m, n}), Math::Value(m * n)});
    Checked(check, m * n, P);
}

// "2 س + 1 = 0، ومنها س₂ = −1/2", or "س₁ = 0" for the factor س.
void AddRootOfFactor(Working& w, int index, const Rational& q, const Rational& r,
                     const Rational& root)
{
    Line line;
    std::vector<Math> steps;
    if (!r.isZero() || !(q == Rational(1))) {
        line << Math::Row({Linear(q, r), S("="), N(0)}) << "، ومنها";
        if (const auto quotient = Quotient(-r, q))
            steps.push_back(*quotient);
    }
    AddValue(w, std::move(line), Root(index), std::move(steps), root);
}

// Each factor q س + r = 0 gives the root of the window's س₁ or س₂.
void AddRootsOfFactors(Working& w, const Quadratic& e, const std::vector<Pair>& factors)
{
    w.add() << "حاصل الضرب صفر إذا كان أحد العاملين صفراً:";
    for (int index : {1, 2}) {
        const Rational root = (index == 1 ? e.first : e.second).rational();
        for (const auto& [q, r] : factors) {
            if (-r / q == root) {
                AddRootOfFactor(w, index, q, r, root);
                break;
            }
        }
    }
}

// A س² + B س = 0: the common factor س.
void AddWithoutConstant(Working& w, const Quadratic& e, const Rational& A, const Rational& B)
{
    if (B.isZero()) {
        w.add() << Chain({XSquared(), Math::Row({X(), S("×"), X()}), N(0)})
                << ": مربع كامل، للمعادلة جذر حقيقي مكرر (جذران متساويان).";
        AddValue(w, {}, Root(1), {Root(2)}, 0);
        return;
    }
    w.add() << "نُخرج العامل المشترك" << X() << ":"
            << Math::Row({X(), Math::Parentheses(Linear(A, B)), S("="), N(0)});
    AddRootsOfFactors(w, e, {{1, 0}, {A, B}});
}

// Rational roots p₁/q₁ and p₂/q₂ in lowest terms: A س² + B س + C is
// (q₁ س − p₁)(q₂ س − p₂), since its coefficients share no factor and A > 0.
void AddFactored(Working& w, const Quadratic& e, const Rational& A, const Rational& B,
                 const Rational& C)
{
    const Rational P = A * C;
    const Rational r1 = e.first.rational();
    const Rational r2 = e.second.rational();
    Rational m = -r1.denominator() * r2.numerator();
    Rational n = -r1.numerator() * r2.denominator();
    if (m < n)
        std::swap(m, n);

    AddSearch(w, A, B, C);
    if (const auto pairs = Pairs(P, B, std::min(m.abs(), n.abs())))
        AddPairs(w, P, B, *pairs);
    else
        AddPairByDifference(w, P, B, m, n);

    // A س² + m س + n س + C = f₁ س (K) + f₂ (K), K = (A/f₁) س + m/f₁.
    const Rational f1 = Divisor({A, m});
    const Pair K{A / f1, m / f1};
    const Rational f2 = n * f1 / A;
    const Math bracket = Math::Parentheses(Linear(K.first, K.second));
    const Math other = Math::Parentheses(Linear(f1, f2));
    const bool repeated = e.kind == Quadratic::Kind::OneRoot;
    std::vector<Math> factored{Math::Row({bracket, other})};
    if (repeated)
        factored.push_back(Math::Power(bracket, N(2)));
    factored.push_back(N(0));

    if (A == Rational(1)) {
        w.add() << "العددان" << Math::Value(m) << "و" << Math::Value(n)
                << "، فالعبارة تتحلل إلى:" << Chain(std::move(factored));
    } else {
        Line& split = w.add() << "نكتب الحد الأوسط";
        if (B.isZero())
            split << "، وهو صفر،";
        else
            split << Sum({{B, X()}});
        split << "على صورة" << Sum({{m, X()}, {n, X()}}) << ":"
              << Math::Row({Sum({{A, XSquared()}, {m, X()}, {n, X()}, {C, {}}}), S("="), N(0)});
        std::vector<Math> grouped{Sum({{f1, X()}}), bracket, S(f2.sign() < 0 ? "−" : "+")};
        if (!(f2.abs() == Rational(1)))
            grouped.push_back(Math::Value(f2.abs()));
        grouped.push_back(bracket);
        grouped.push_back(S("="));
        grouped.push_back(N(0));
        w.add() << "نُخرج العامل المشترك من كل حدّين:" << Math::Row(std::move(grouped));
        w.add() << "نُخرج القوس المشترك:" << Chain(std::move(factored));
    }

    if (repeated) {
        w.add() << "مربع كامل: للمعادلة جذر حقيقي مكرر (جذران متساويان).";
        Line line;
        line << Math::Row({Linear(K.first, K.second), S("="), N(0)}) << "، ومنها";
        std::vector<Math> steps{Root(2)};
        if (const auto quotient = Quotient(-K.second, K.first))
            steps.push_back(*quotient);
        AddValue(w, std::move(line), Root(1), std::move(steps), r1);
        return;
    }
    AddRootsOfFactors(w, e, {K, {f1, f2}});
}

// Roots that are not rational: no pair of whole numbers will do, and the
// discriminant says why.
void AddNotFactoring(Working& w, const Quadratic& e, const Rational& A, const Rational& B,
                     const Rational& C)
{
    const Rational P = A * C;
    AddSearch(w, A, B, C);
    const bool sameSignsSumZero = P.sign() > 0 && B.isZero();
    std::optional<std::vector<Pair>> pairs;
    if (!sameSignsSumZero)
        pairs = Pairs(P, B, std::nullopt);
    if (pairs)
        AddPairs(w, P, B, *pairs);
    if (pairs || sameSignsSumZero) {
        w.add() << "لا يوجد عددان صحيحان حاصل ضربهما" << Math::Value(P) << "ومجموعهما"
                << Math::Value(B) << ".";
    }
    const Rational discriminant = B * B - 4 * P;
    w.add() << "فالعبارة لا تتحلل إلى عوامل بمعاملات نسبية، لأن المميز"
            << Chain(
                   {Math::Row({Squared(B), S("−"), Product({4, A, C})}), Math::Value(discriminant)})
            << (discriminant.sign() < 0 ? "سالب." : "ليس مربعاً كاملاً.");
    w.add(Line::Style::Heading) << "نكمل الحل بإكمال المربع:";
    AddCompletingSquare(w, A, B, C, e);
}

} // namespace

working::Working ExplainByFactoring(const Quadratic& e)
{
    Working w;
    w.title = text::StepsByFactoring;
    AddEquation(w, e);
    if (e.kind == Quadratic::Kind::NotQuadratic) {
        AddNotQuadratic(w, std::nullopt);
        return w;
    }

    Rational A = e.a, B = e.b, C = e.c;
    Rational whole(1);
    for (const Rational& v : {A, B, C})
        whole = Rational::LeastCommonMultiple(whole, v.denominator());
    if (!(whole == Rational(1))) {
        A = A * whole;
        B = B * whole;
        C = C * whole;
        w.add() << "نضرب طرفي المعادلة في" << Math::Value(whole)
                << "لتصير معاملاتها أعداداً صحيحة:" << WholeEquation(A, B, C);
    }
    Rational common = Divisor({A, B, C});
    if (A.sign() < 0)
        common = -common;
    if (!(common == Rational(1))) {
        A = A / common;
        B = B / common;
        C = C / common;
        if (B.isZero() && C.isZero()) {
            w.add() << "نقسم الطرفين على" << Math::Value(common) << ":" << WholeEquation(A, B, C);
        } else if (common == Rational(-1)) {
            w.add() << "نضرب طرفي المعادلة في" << N(-1) << "ليصير معامل" << XSquared()
                    << "موجباً:" << WholeEquation(A, B, C);
        } else {
            w.add() << "نُخرج العامل المشترك" << Math::Value(common) << ":"
                    << Math::Row(
                           {Math::Value(common), Math::Parentheses(Whole(A, B, C)), S("="), N(0)});
            w.add() << "نقسم الطرفين على" << Math::Value(common) << ":" << WholeEquation(A, B, C);
        }
    }

    const bool rational = e.kind != Quadratic::Kind::NoRealRoot && e.first.isRational();
    if (!rational) {
        AddNotFactoring(w, e, A, B, C);
        return w;
    }
    if (C.isZero())
        AddWithoutConstant(w, e, A, B);
    else
        AddFactored(w, e, A, B, C);
    AddRootChecks(w, e);
    return w;
}

} // namespace solvers
