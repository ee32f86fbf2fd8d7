// The worked solution of a س² + b س + c = 0.
#include "solvers/messages.h"
#include "solvers/quadratic.h"
#include "solvers/quadratic_parts.h"
#include "solvers/working_parts.h"

namespace solvers
{

using namespace parts;
using namespace quad;

Math quad::Squared(const Rational& b)
{
    Math base = Math::Term(b);
    if (base.kind() != Math::Kind::Number && base.kind() != Math::Kind::Parentheses)
        base = Math::Parentheses(std::move(base));
    return Math::Power(std::move(base), N(2));
}

Math quad::Root(int index)
{
    return Math::Subscript(X(), N(index));
}

namespace
{

Math TwoA()
{
    return Math::Row({N(2), A()});
}

// The written formula, as the window's picture has it: (−ب ± √Δ) ÷ 2 أ.
Math Formula()
{
    return Math::Fraction(Math::Row({Negated(B()), S("±"), Math::Root(Name("Δ"))}), TwoA());
}

// `top` divided by `by` as substituted: stacked over a positive divisor,
// "(top) ÷ (−2)" by a negative one, `top` alone by 1.
Math Divided(Math top, const Rational& by)
{
    if (by == Rational(1))
        return top;
    if (by.sign() < 0) {
        if (top.kind() == Math::Kind::Row)
            top = Math::Parentheses(std::move(top));
        return Math::Row({std::move(top), S("÷"), Math::Term(by)});
    }
    return Math::Fraction(std::move(top), Math::Value(by));
}

// p and q over their least common denominator W: P / W and Q / W, with
// P, Q and W whole and sharing no factor.
struct OverCommonDenominator {
    Rational P, Q, W;
};

OverCommonDenominator Common(const Rational& p, const Rational& q)
{
    const Rational W = Rational::LeastCommonMultiple(p.denominator(), q.denominator());
    return {p * W, q * W, W};
}

Math Radical(const Surd& root, bool negative = false)
{
    return Math::Root(Math::Value(root.radicand()), negative);
}

// `top` over W, or `top` alone when W is 1.
Math Over(std::vector<Math> top, const Rational& W, bool negative = false)
{
    Math numerator = Math::Row(std::move(top));
    if (W == Rational(1))
        return negative ? Negated(numerator) : numerator;
    return Math::Fraction(std::move(numerator), Math::Value(W), negative);
}

} // namespace

Math quad::SimplifiedRoot(const Surd& root)
{
    if (root.isRational())
        return Math::Value(root.rational());
    const auto [P, Q, W] = Common(Rational(0), root.coefficient());
    std::vector<Math> top;
    if (!(Q == Rational(1)))
        top.push_back(Math::Value(Q));
    top.push_back(Radical(root));
    return Over(std::move(top), W);
}

// With the unit ت, "± ت" rather than "± 1 ت".
Math quad::PlusMinus(const Rational& p, const Surd& qRoot, const Math* unit)
{
    const Rational& q = qRoot.isRational() ? qRoot.rational() : qRoot.coefficient();
    const auto [P, Q, W] = Common(p, q);
    std::vector<Math> top;
    if (!P.isZero())
        top.push_back(Math::Value(P));
    top.push_back(S("±"));
    if (!(Q == Rational(1)) || (qRoot.isRational() && !unit))
        top.push_back(Math::Value(Q));
    if (!qRoot.isRational())
        top.push_back(Radical(qRoot));
    if (unit)
        top.push_back(*unit);
    return Over(std::move(top), W);
}

Math parts::RootValue(const Surd& root)
{
    const auto [P, Q, W] = Common(root.rational(), root.coefficient());
    std::vector<Math> top;
    if (!P.isZero()) {
        top.push_back(Math::Value(P));
        top.push_back(S(Q.sign() < 0 ? "−" : "+"));
    }
    // "−2 √3" alone: the sign goes with its number, as a minus in front of
    // a whole row would be lost.
    const bool signedNumber = P.isZero() && W == Rational(1) && !(Q.abs() == Rational(1));
    if (!(Q.abs() == Rational(1)))
        top.push_back(Math::Value(signedNumber ? Q : Q.abs()));
    top.push_back(Radical(root));
    return Over(std::move(top), W, P.isZero() && Q.sign() < 0 && !signedNumber);
}

namespace
{

// The exact product of the two roots p ± q√m: p² − q²m.
Rational ProductOfRoots(const Surd& first, const Surd& second)
{
    if (first.isRational())
        return first.rational() * second.rational();
    const Rational& p = first.rational();
    const Rational& q = first.coefficient();
    return p * p - q * q * first.radicand();
}

} // namespace

Math quad::LeadingPlusMinus(const Rational& p, Math rest)
{
    std::vector<Math> items;
    if (!p.isZero())
        items.push_back(Math::Value(p));
    items.push_back(S("±"));
    items.push_back(std::move(rest));
    return Math::Row(std::move(items));
}

void quad::AddEquation(Working& w, const Quadratic& e)
{
    w.add() << "المعادلة:" << Equation({{e.a, Math::Power(X(), N(2))}, {e.b, X()}, {e.c, {}}}, 0);
    w.add() << Chain({A(), Math::Value(e.a)}) << "،" << Chain({B(), Math::Value(e.b)}) << "،"
            << Chain({C(), Math::Value(e.c)});
}

void quad::AddNotQuadratic(Working& w, const std::optional<Math>& divisor)
{
    Line& line = w.add() << Chain({A(), N(0)}) << ": ليست المعادلة من الدرجة الثانية";
    if (divisor)
        line << "، ولا يُقسم على" << *divisor << ".";
    else
        line << ".";
    w.add(Line::Style::Message) << text::ZeroRefused;
}

void quad::AddTwoRoots(Working& w, const Quadratic& e)
{
    for (int n : {1, 2}) {
        const Surd& value = n == 1 ? e.first : e.second;
        if (value.isRational()) {
            AddValue(w, {}, Root(n), {}, value.rational());
        } else {
            w.add(Line::Style::Result)
                << Chain({Root(n), RootValue(value)}) << S("≈") << Math::Decimal(value);
        }
    }
}

void quad::AddNoRealRoot(Working& w, std::vector<Math> complex)
{
    w.add(Line::Style::Result) << "في الأعداد الحقيقية:" << Chain({Name("مجموعة الحل"), S("∅")});
    w.add(Line::Style::Aside) << "خارج الأعداد الحقيقية، في مجموعة الأعداد المركبة:";
    for (Math& m : complex)
        w.add(Line::Style::Aside) << std::move(m);
    w.add(Line::Style::Message) << text::NoRealSolution;
}

void quad::AddRootChecks(Working& w, const Quadratic& e)
{
    // The roots add up to −b/a and multiply to c/a; both from the roots
    // themselves, exactly. "س₁ + س₂ = 2" and, on the other side,
    // "−ب ÷ أ = 4/2 = 2", the quotient left out when a is 1.
    const Rational sum = (e.first + e.second).rational();
    const Rational product = ProductOfRoots(e.first, e.second);
    auto check = [&w, &e](Math roots, const Rational& computed, const Math& letter,
                          const Rational& top) {
        Line& line = w.add(Line::Style::Check) << Chain({std::move(roots), Math::Value(computed)});
        std::vector<Math> quotient{Math::Row({letter, S("÷"), A()})};
        if (const auto substituted = Quotient(top, e.a))
            quotient.push_back(*substituted);
        quotient.push_back(Math::Value(top / e.a));
        line << "،" << Chain(std::move(quotient));
        Checked(line, computed, top / e.a);
    };
    w.add() << "التحقق بمجموع الجذرين وحاصل ضربهما:";
    check(Math::Row({Root(1), S("+"), Root(2)}), sum, Negated(B()), -e.b);
    check(Math::Row({Root(1), S("×"), Root(2)}), product, C(), e.c);
}

working::Working Explain(const Quadratic& e)
{
    Working w;
    w.title = text::Steps;
    AddEquation(w, e);
    if (e.kind == Quadratic::Kind::NotQuadratic) {
        AddNotQuadratic(w, TwoA());
        return w;
    }

    const Rational b2 = e.b * e.b;
    const Rational fourAC = 4 * e.a * e.c;
    const Math delta = Name("Δ");
    w.add() << "المميز"
            << Chain({delta, Math::Row({Math::Power(B(), N(2)), S("−"), N(4), A(), C()}),
                      Math::Row({Squared(e.b), S("−"), Product({4, e.a, e.c})}),
                      Math::Row({Math::Value(b2), S(fourAC.sign() < 0 ? "+" : "−"),
                                 Math::Value(fourAC.abs())}),
                      Math::Value(e.discriminant)});

    const Rational twoA = 2 * e.a;
    const Rational minusB = -e.b;
    switch (e.kind) {
    case Quadratic::Kind::NotQuadratic:
        break;
    case Quadratic::Kind::NoRealRoot: {
        w.add() << Math::Row({delta, S("<"), N(0)}) << ": لا توجد للمعادلة جذور حقيقية.";
        // The complex roots: −b/2a ± (√(−Δ)/2a) ت.
        const Surd root = Surd::SquareRoot(-e.discriminant);
        const Math i = Name("ت");
        const Math simplified = SimplifiedRoot(root);
        AddNoRealRoot(
            w, {Chain({X(),
                       Divided(LeadingPlusMinus(
                                   minusB, simplified == N(1) ? i : Math::Row({simplified, i})),
                               twoA),
                       PlusMinus(minusB / twoA, root / twoA.abs(), &i)})});
        return w;
    }
    case Quadratic::Kind::OneRoot: {
        w.add() << Chain({delta, N(0)}) << ": للمعادلة جذر حقيقي مكرر (جذران متساويان).";
        std::vector<Math> steps{Root(2), Math::Fraction(Negated(B()), TwoA())};
        if (const auto quotient = Quotient(minusB, twoA))
            steps.push_back(*quotient);
        AddValue(w, {}, Root(1), std::move(steps), e.first.rational());
        break;
    }
    case Quadratic::Kind::TwoRoots: {
        w.add() << Math::Row({delta, S(">"), N(0)}) << ": للمعادلة جذران حقيقيان مختلفان.";
        const Surd root = Surd::SquareRoot(e.discriminant);
        const Math radical = Math::Root(Math::Value(e.discriminant));
        // Unless √Δ is as simple as it gets already.
        if (const Math simplified = SimplifiedRoot(root); !(simplified == radical))
            w.add() << Chain({Math::Root(delta), radical, simplified});
        w.add() << Chain({X(), Formula(), Divided(LeadingPlusMinus(minusB, radical), twoA),
                          PlusMinus(minusB / twoA, root / twoA.abs())});
        AddTwoRoots(w, e);
        break;
    }
    }
    AddRootChecks(w, e);
    return w;
}

} // namespace solvers
