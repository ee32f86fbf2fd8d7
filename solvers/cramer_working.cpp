// The worked solution of two linear equations by Cramer's rule.
#include "solvers/cramer.h"
#include "solvers/messages.h"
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

// One equation a س + b ص = e checked at (x, y).
void AddCheck(Line& line, const Rational& a, const Rational& b, const Rational& e,
              const Rational& x, const Rational& y)
{
    CheckSubstituted(line, {{a, x}, {b, y}}, e);
}

// The solutions of one equation a س + b ص = e that is not 0 = e: one
// unknown free, written with the parameter ك.
void AddSolutionsOf(Working& w, const Rational& a, const Rational& b, const Rational& e)
{
    const Math k = Letter("ك", Math::Role::Parameter);
    Line& line = w.add(Line::Style::Result);
    if (!a.isZero()) {
        // س = e/a − (b/a) ك
        line << Chain({Y(), k}) << "،" << Chain({X(), Sum({{e / a, {}}, {-b / a, k}})});
    } else {
        line << Chain({X(), k}) << "،" << Chain({Y(), Math::Value(e / b)});
    }
    line << "لكل عدد حقيقي" << k;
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
        w.add() << "التحقق بالتعويض:";
        AddCheck(w.add(Line::Style::Check) << "في المعادلة الأولى:", s.a, s.b, s.e, s.x, s.y);
        AddCheck(w.add(Line::Style::Check) << "في المعادلة الثانية:", s.c, s.d, s.f, s.x, s.y);
        return w;
    }

    w.add() << Chain({Delta(), N(0)}) << ": لا يوجد حل وحيد.";
    const bool firstZero = s.a.isZero() && s.b.isZero();
    const bool secondZero = s.c.isZero() && s.d.isZero();
    if (firstZero || secondZero) {
        // A row of zeros says 0 = its right-hand side.
        for (const auto& [zero, e, name] :
             {std::tuple{firstZero, s.e, "الأولى"}, std::tuple{secondZero, s.f, "الثانية"}}) {
            if (!zero)
                continue;
            if (e.isZero())
                w.add() << "معاملات المعادلة" << name
                        << "أصفار وطرفها الأيسر صفر:" << Equals(N(0), N(0)) << "دائماً.";
            else
                w.add() << "معاملات المعادلة" << name << "أصفار:" << Chain({N(0), Math::Value(e)})
                        << "وهذا مستحيل.";
        }
    } else {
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

    if (s.kind == Cramer::Kind::NoSolution) {
        w.add(Line::Style::Result) << "لا يوجد حل:" << Chain({Name("مجموعة الحل"), S("∅")});
        w.add(Line::Style::Message) << text::TwoNoSolution;
        return w;
    }
    w.add() << "عدد لا نهائي من الحلول:";
    if (firstZero && secondZero)
        w.add(Line::Style::Result) << "كل زوج من الأعداد الحقيقية"
                                   << Math::Parentheses(Math::Row({X(), S("،"), Y()})) << "حل.";
    else if (!firstZero)
        AddSolutionsOf(w, s.a, s.b, s.e);
    else
        AddSolutionsOf(w, s.c, s.d, s.f);
    w.add(Line::Style::Message) << text::TwoInfinitelyMany;
    return w;
}

} // namespace solvers
