// The worked solution of a س² + b س + c = 0 by completing the square, as a
// class writes it: divide by a, move c, add the square of half the
// coefficient of س to both sides, write the perfect square, take the square
// root with ±.
#include "solvers/messages.h"
#include "solvers/quadratic.h"
#include "solvers/quadratic_parts.h"
#include "solvers/working_parts.h"

namespace solvers
{

using namespace parts;
using namespace quad;

namespace
{

Math XSquared()
{
    return Math::Power(X(), N(2));
}

// ± √r as taken, then as simplified when that reads otherwise: "± √(5/2)
// = ± √10 ÷ 2"; "± 3" for a square.
Math PlusMinusRoot(const Rational& r)
{
    const Math taken = Math::Row({S("±"), Math::Root(Math::Value(r))});
    const Math simplified = Math::Row({S("±"), SimplifiedRoot(Surd::SquareRoot(r))});
    return Chain({taken, simplified});
}

} // namespace

void quad::AddCompletingSquare(Working& w, const Rational& a, const Rational& b, const Rational& c,
                               const Quadratic& e)
{
    const Rational p = b / a; // س² + p س + q = 0
    const Rational q = c / a;
    if (!(a == Rational(1))) {
        w.add() << "نقسم الطرفين على" << Math::Value(a) << "ليصير معامل" << XSquared()
                << "واحداً:" << Equation({{1, XSquared()}, {p, X()}, {q, {}}}, 0);
    }
    if (!q.isZero()) {
        w.add() << "ننقل" << Math::Value(q)
                << "إلى الطرف الآخر:" << Equation({{1, XSquared()}, {p, X()}}, -q);
    }

    // (س + h)² = k, with h half the coefficient of س.
    const Rational h = p / 2;
    const Rational k = h * h - q;
    const Math base = h.isZero() ? X() : Math::Parentheses(Sum({{1, X()}, {h, {}}}));
    const Math square = Math::Power(base, N(2));
    if (!h.isZero()) {
        w.add() << "نضيف إلى الطرفين مربع نصف معامل" << X() << ":"
                << Chain({Math::Power(Math::Parentheses(Math::Row({Math::Value(p), S("÷"), N(2)})),
                                      N(2)),
                          Squared(h), Math::Value(h * h)});
        w.add() << Chain({Sum({{1, XSquared()}, {p, X()}, {h * h, {}}}),
                          Sum({{-q, {}}, {h * h, {}}}), Math::Value(k)});
        w.add() << "الطرف الأيمن مربع كامل:" << Math::Row({square, S("="), Math::Value(k)});
    }
    // س + h, or س alone.
    const Math unknown = h.isZero() ? X() : Sum({{1, X()}, {h, {}}});

    if (k.sign() < 0) {
        w.add() << "الطرف الأيسر" << Math::Row({Math::Value(k), S("<"), N(0)})
                << "ومربع أي عدد حقيقي لا يكون سالباً: لا توجد للمعادلة جذور حقيقية.";
        const Math i = Name("ت");
        const Surd root = Surd::SquareRoot(-k);
        const Math simplified = SimplifiedRoot(root);
        std::vector<Math> complex;
        if (!h.isZero()) {
            complex.push_back(Math::Row(
                {unknown, S("="), S("±"), simplified == N(1) ? i : Math::Row({simplified, i})}));
        }
        complex.push_back(Chain({X(), PlusMinus(-h, root, &i)}));
        AddNoRealRoot(w, std::move(complex));
        return;
    }

    if (k.isZero()) {
        w.add() << "الطرف الأيسر صفر: للمعادلة جذر حقيقي مكرر (جذران متساويان).";
        Line line;
        if (!h.isZero())
            line << Math::Row({unknown, S("="), N(0)}) << "، ومنها";
        AddValue(w, std::move(line), Root(1), {Root(2)}, e.first.rational());
        AddRootChecks(w, e);
        return;
    }

    w.add() << "نأخذ الجذر التربيعي للطرفين:" << Math::Row({unknown, S("="), PlusMinusRoot(k)});
    if (!h.isZero()) {
        const Surd root = Surd::SquareRoot(k);
        std::vector<Math> steps{X(), LeadingPlusMinus(-h, SimplifiedRoot(root))};
        // Over one denominator, where a root keeps the two parts apart.
        if (!root.isRational())
            steps.push_back(PlusMinus(-h, root));
        w.add() << "ننقل" << Math::Value(h) << "إلى الطرف الآخر:" << Chain(std::move(steps));
    }
    AddTwoRoots(w, e);
    AddRootChecks(w, e);
}

working::Working ExplainByCompletingSquare(const Quadratic& e)
{
    Working w;
    w.title = text::StepsByCompletingSquare;
    AddEquation(w, e);
    if (e.kind == Quadratic::Kind::NotQuadratic) {
        AddNotQuadratic(w, A());
        return w;
    }
    AddCompletingSquare(w, e.a, e.b, e.c, e);
    return w;
}

working::Working Explain(const Quadratic& equation, Method method)
{
    if (method == Method::Factoring)
        return ExplainByFactoring(equation);
    if (method == Method::CompletingSquare)
        return ExplainByCompletingSquare(equation);
    return Explain(equation);
}

const QString& QuadraticStepsTitle(Method method)
{
    if (method == Method::Factoring)
        return text::StepsByFactoring;
    if (method == Method::CompletingSquare)
        return text::StepsByCompletingSquare;
    return text::Steps;
}

} // namespace solvers
