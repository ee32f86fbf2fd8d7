// The worked solution of two linear equations by Cramer's rule.
#include "solvers/cramer.h"
#include "solvers/messages.h"
#include "solvers/two_variables.h"
#include "solvers/working_parts.h"

#include <tuple>

namespace solvers
{

using namespace parts;

namespace
{

// "Δ = | a b ; c d | = a × d − b × c = ad − bc = D".
void AddDeterminant(Working& w, const Math& name, const Rational& a, const Rational& b,
                    const Rational& c, const Rational& d)
{
    const Rational ad = a * d;
    const Rational bc = b * c;
    w.add() << Chain(
        {name, Math::Determinant(Math::Value(a), Math::Value(b), Math::Value(c), Math::Value(d)),
         Math::Row({Product({a, d}), S("−"), Product({b, c}, true)}),
         Math::Row({Math::Value(ad), S(bc.sign() < 0 ? "+" : "−"), Math::Value(bc.abs())}),
         Math::Value(ad - bc)});
}

Math Delta(const char* sub = nullptr)
{
    const Math delta = Name("Δ");
    return sub ? Math::Subscript(delta, Letter(sub, Math::Role::Unknown)) : delta;
}

// "c = k × a": one pair of coefficients in proportion.
Math Times(const Rational& k, const Rational& value)
{
    return Math::Row({Math::Value(k), S("×"), Math::Term(value)});
}

} // namespace

working::Working Explain(const Cramer& s)
{
    Working w;
    w.title = text::StepsByCramer;
    w.add() << "المعادلتان:";
    w.add() << Equation({{s.a, X()}, {s.b, Y()}}, s.e);
    w.add() << Equation({{s.c, X()}, {s.d, Y()}}, s.f);

    AddDeterminant(w, Delta(), s.a, s.b, s.c, s.d);
    AddDeterminant(w, Delta("س"), s.e, s.b, s.f, s.d);
    AddDeterminant(w, Delta("ص"), s.a, s.e, s.c, s.f);

    if (s.kind == Cramer::Kind::Unique) {
        w.add() << "بما أن" << Math::Row({Delta(), S("≠"), N(0)}) << "فللنظام حل وحيد:";
        for (const auto& [unknown, sub, top, value] :
             {std::tuple{X(), "س", s.Dx, s.x}, std::tuple{Y(), "ص", s.Dy, s.y}}) {
            std::vector<Math> steps{Math::Row({Delta(sub), S("÷"), Delta()})};
            if (const auto quotient = Quotient(top, s.D))
                steps.push_back(*quotient);
            AddValue(w, {}, unknown, std::move(steps), value);
        }
        two::AddChecks(w, s, s.x, s.y);
        return w;
    }

    w.add() << Chain({Delta(), N(0)}) << ": لا يوجد حل وحيد.";
    if (!two::AddZeroRows(w, s)) {
        // Both rows are lines, and the coefficients of the second are k
        // times those of the first; whether the equations are depends on
        // the right-hand sides.
        const Rational k = !s.a.isZero() ? s.c / s.a : s.d / s.b;
        Line& proportional = w.add() << "المعادلتان متناسبتان في المعاملات:";
        bool first = true;
        for (const auto& [mine, theirs] : {std::pair{s.c, s.a}, std::pair{s.d, s.b}}) {
            if (mine.isZero() && theirs.isZero())
                continue;
            if (!first)
                proportional << "،";
            proportional << Equals(Math::Value(mine), Times(k, theirs));
            first = false;
        }
        if (s.kind == Cramer::Kind::NoSolution)
            w.add() << "لكن الطرف الأيسر ليس كذلك:"
                    << Math::Row(
                           {Math::Value(s.f), S("≠"), Chain({Times(k, s.e), Math::Value(k * s.e)})})
                    << "، فالمستقيمان متوازيان.";
        else
            w.add() << "وكذلك الطرف الأيسر:" << Equals(Math::Value(s.f), Times(k, s.e)) << "، أي"
                    << Equals(Name("م2"), Math::Row({Math::Value(k), S("×"), Name("م1")}))
                    << "، والمستقيمان منطبقان.";
    }
    two::AddNoSingleAnswer(w, s);
    return w;
}

const QString& StepsTitle(Method method)
{
    if (method == Method::Elimination2 || method == Method::Gauss3)
        return text::StepsByElimination;
    if (method == Method::Substitution2)
        return text::StepsBySubstitution;
    return text::StepsByCramer;
}

working::Working Explain(const Cramer& system, Method method)
{
    if (method == Method::Elimination2)
        return ExplainByElimination(system);
    if (method == Method::Substitution2)
        return ExplainBySubstitution(system);
    return Explain(system);
}

} // namespace solvers
