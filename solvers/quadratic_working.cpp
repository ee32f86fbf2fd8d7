// The worked solution of a س² + b س + c = 0.
#include "solvers/messages.h"
#include "solvers/quadratic.h"
#include "solvers/working_parts.h"

namespace solvers
{

using namespace parts;

namespace
{

Math Squared(const Math& base)
{
    return Math::Power(base, S("2"));
}

Math Root(int index)
{
    return Math::Subscript(X(), S(index == 1 ? "1" : "2"));
}

// The written formula, as the window's picture has it: (−ب ± √Δ) ÷ ٢ أ.
Math Formula()
{
    return Math::Fraction(Math::Row({S("−ب"), S("±"), Math::Root(S("Δ"))}),
                          Math::Row({S("٢"), S("أ")}));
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

Math Radical(const Surd& root)
{
    return Math::Root(Math::Value(root.radicand()));
}

// `top` over W, or `top` alone when W is 1.
Math Over(std::vector<Math> top, const Rational& W)
{
    Math numerator = Math::Row(std::move(top));
    if (W == Rational(1))
        return numerator;
    return Math::Fraction(std::move(numerator), Math::Value(W));
}

// √r as simplified: "2√10", "√5", "√41 ÷ 10", "3/2".
Math SimplifiedRoot(const Surd& root)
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

// p ± q√m (q > 0) over one whole-number denominator in lowest terms:
// "(2 ± √10) ÷ 2". `unit` follows the root: ت for the complex roots.
Math PlusMinus(const Rational& p, const Surd& qRoot, const Math* unit = nullptr)
{
    const Rational& q = qRoot.isRational() ? qRoot.rational() : qRoot.coefficient();
    const auto [P, Q, W] = Common(p, q);
    std::vector<Math> top;
    if (!P.isZero())
        top.push_back(Math::Value(P));
    top.push_back(S("±"));
    if (qRoot.isRational() || !(Q == Rational(1)))
        top.push_back(Math::Value(Q));
    if (!qRoot.isRational())
        top.push_back(Radical(qRoot));
    if (unit)
        top.push_back(*unit);
    return Over(std::move(top), W);
}

} // namespace

Math parts::RootValue(const Surd& root)
{
    const auto [P, Q, W] = Common(root.rational(), root.coefficient());
    std::vector<Math> top;
    if (!P.isZero()) {
        top.push_back(Math::Value(P));
        top.push_back(S(Q.sign() < 0 ? "−" : "+"));
    } else if (Q.sign() < 0) {
        top.push_back(S("−"));
    }
    if (!(Q.abs() == Rational(1)))
        top.push_back(Math::Value(Q.abs()));
    top.push_back(Radical(root));
    return Over(std::move(top), W);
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

working::Working Explain(const Quadratic& e)
{
    Working w;
    w.title = text::Steps;
    w.add() << "المعادلة:"
            << Chain({AsTyped({{e.a, Squared(X())}, {e.b, X()}, {e.c, {}}}), Math::Value(0)});
    w.add() << Chain({S("أ"), Math::Value(e.a)}) << "،" << Chain({S("ب"), Math::Value(e.b)}) << "،"
            << Chain({S("ج"), Math::Value(e.c)});

    if (e.kind == Quadratic::Kind::NotQuadratic) {
        w.add() << Chain({S("أ"), Math::Value(0)})
                << ": ليست المعادلة من الدرجة الثانية، ولا يُقسم على" << Math::Row({S("٢"), S("أ")})
                << ".";
        w.add(Line::Style::Message) << text::ZeroRefused;
        return w;
    }

    const Rational b2 = e.b * e.b;
    const Rational fourAC = 4 * e.a * e.c;
    w.add() << "المميز"
            << Chain({S("Δ"), Math::Row({Squared(S("ب")), S("−"), S("٤"), S("أ"), S("ج")}),
                      Math::Row({Squared(Math::Term(e.b)), S("−"), Product({4, e.a, e.c})}),
                      Math::Row({Math::Value(b2), S(fourAC.sign() < 0 ? "+" : "−"),
                                 Math::Value(fourAC.abs())}),
                      Math::Value(e.discriminant)});

    const Rational twoA = 2 * e.a;
    switch (e.kind) {
    case Quadratic::Kind::NotQuadratic:
        break;
    case Quadratic::Kind::NoRealRoot: {
        w.add() << Math::Row({S("Δ"), S("<"), Math::Value(0)}) << ": لا توجد للمعادلة جذور حقيقية.";
        w.add(Line::Style::Result)
            << "مجموعة الحل في الأعداد الحقيقية:" << Chain({S("مجموعة الحل"), S("∅")});
        // The complex roots: −b/2a ± (√(−Δ)/2a) ت.
        const Surd root = Surd::SquareRoot(-e.discriminant);
        const Math i = S("ت");
        w.add(Line::Style::Aside) << "خارج الأعداد الحقيقية، في مجموعة الأعداد المركبة:";
        w.add(Line::Style::Aside) << Chain(
            {X(),
             Math::Fraction(
                 Math::Row({Math::Value(-e.b), S("±"), Math::Row({SimplifiedRoot(root), i})}),
                 Math::Value(twoA)),
             PlusMinus(-e.b / twoA, root / twoA.abs(), &i)});
        w.add(Line::Style::Message) << text::NoRealSolution;
        return w;
    }
    case Quadratic::Kind::OneRoot:
        w.add() << Chain({S("Δ"), Math::Value(0)}) << ": للمعادلة جذر حقيقي مكرر (جذران متساويان).";
        AddValue(w, {}, Root(1),
                 {Root(2), Math::Fraction(S("−ب"), Math::Row({S("٢"), S("أ")})),
                  Math::Fraction(Math::Value(-e.b), Math::Value(twoA))},
                 e.first.rational());
        break;
    case Quadratic::Kind::TwoRoots: {
        w.add() << Math::Row({S("Δ"), S(">"), Math::Value(0)})
                << ": للمعادلة جذران حقيقيان مختلفان.";
        const Surd root = Surd::SquareRoot(e.discriminant);
        const Math radical = Math::Root(Math::Value(e.discriminant));
        // Unless √Δ is as simple as it gets already.
        if (root.isRational() || !(root.coefficient() == Rational(1)) ||
            !(root.radicand() == e.discriminant))
            w.add() << Chain({Math::Root(S("Δ")), radical, SimplifiedRoot(root)});
        w.add() << Chain(
            {X(), Formula(),
             Math::Fraction(Math::Row({Math::Value(-e.b), S("±"), radical}), Math::Value(twoA)),
             PlusMinus(-e.b / twoA, root / twoA.abs())});
        for (int n : {1, 2}) {
            const Surd& value = n == 1 ? e.first : e.second;
            if (value.isRational()) {
                AddValue(w, {}, Root(n), {}, value.rational());
            } else {
                w.add(Line::Style::Result)
                    << Chain({Root(n), RootValue(value)}) << S("≈") << Math::Decimal(value);
            }
        }
        break;
    }
    }

    // The roots add up to −b/a and multiply to c/a; both from the roots
    // themselves, exactly.
    const Rational sum = (e.first + e.second).rational();
    const Rational product = ProductOfRoots(e.first, e.second);
    // The quotient is written out unless a is 1.
    // "س₁ + س₂ = 2" and, on the other side, "−ب ÷ أ = 4/2 = 2".
    auto check = [&w, &e](Math roots, const Rational& computed, const char* letter,
                          const Rational& top) {
        Line& line = w.add(Line::Style::Check) << Chain({std::move(roots), Math::Value(computed)});
        std::vector<Math> quotient{Math::Row({S(letter), S("÷"), S("أ")})};
        if (!(e.a == Rational(1)))
            quotient.push_back(Math::Fraction(Math::Value(top), Math::Value(e.a)));
        quotient.push_back(Math::Value(top / e.a));
        line << "،" << Chain(std::move(quotient));
        Checked(line, computed, top / e.a);
    };
    w.add() << "التحقق بمجموع الجذرين وحاصل ضربهما:";
    check(Math::Row({Root(1), S("+"), Root(2)}), sum, "−ب", -e.b);
    check(Math::Row({Root(1), S("×"), Root(2)}), product, "ج", e.c);
    return w;
}

} // namespace solvers
