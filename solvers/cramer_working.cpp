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
         Math::Row({Product({a, d}), S("−"), Product({b, c})}),
         Math::Row({Math::Value(ad), S("−"), Math::Term(bc)}), Math::Value(ad - bc)});
}

Math Delta(const char* sub = nullptr)
{
    return sub ? Math::Subscript(S("Δ"), S(sub)) : S("Δ");
}

// One equation a س + b ص = e checked at (x, y).
void AddCheck(Line& line, const Rational& a, const Rational& b, const Rational& e,
              const Rational& x, const Rational& y)
{
    const Rational ax = a * x;
    const Rational by = b * y;
    // A check that holds adds up to e itself.
    const Rational sum = Rational::SumEquals({ax, by}, e) ? e : ax + by;
    line << Chain({Math::Row({Math::Value(a), S("×"), Math::Term(x), S("+"), Math::Term(b), S("×"),
                              Math::Term(y)}),
                   Math::Row({Math::Value(ax), S("+"), Math::Term(by)}), Math::Value(sum)});
    Checked(line, sum, e);
}

// The solutions of one equation a س + b ص = e that is not 0 = e: one
// unknown free, written with the parameter ك.
void AddSolutionsOf(Working& w, const Rational& a, const Rational& b, const Rational& e)
{
    const Math k = S("ك");
    Line& line = w.add(Line::Style::Result);
    if (!a.isZero()) {
        // س = e/a − (b/a) ك
        line << Chain({Y(), k}) << "،"
             << Chain({X(), b.isZero() ? Math::Value(e / a)
                                       : Math::Row({Math::Value(e / a), S(b / a > 0 ? "−" : "+"),
                                                    Math::Value((b / a).abs()), k})});
    } else {
        line << Chain({X(), k}) << "،" << Chain({Y(), Math::Value(e / b)});
    }
    line << "لكل عدد حقيقي" << k;
}

} // namespace

working::Working Explain(const Cramer& s)
{
    Working w;
    w.title = text::StepsByCramer;
    w.add() << "المعادلتان:";
    w.add() << Chain({AsTyped({{s.a, X()}, {s.b, Y()}}), Math::Value(s.e)});
    w.add() << Chain({AsTyped({{s.c, X()}, {s.d, Y()}}), Math::Value(s.f)});

    AddDeterminant(w, Delta(), s.a, s.b, s.c, s.d);
    AddDeterminant(w, Delta("س"), s.e, s.b, s.f, s.d);
    AddDeterminant(w, Delta("ص"), s.a, s.e, s.c, s.f);

    if (s.kind == Cramer::Kind::Unique) {
        w.add() << "بما أن" << Math::Row({Delta(), S("≠"), Math::Value(0)}) << "فللنظام حل وحيد:";
        AddValue(w, {}, X(),
                 {Math::Row({Delta("س"), S("÷"), Delta()}),
                  Math::Fraction(Math::Value(s.Dx), Math::Value(s.D))},
                 s.x);
        AddValue(w, {}, Y(),
                 {Math::Row({Delta("ص"), S("÷"), Delta()}),
                  Math::Fraction(Math::Value(s.Dy), Math::Value(s.D))},
                 s.y);
        w.add() << "التحقق بالتعويض:";
        AddCheck(w.add(Line::Style::Check) << "في المعادلة الأولى:", s.a, s.b, s.e, s.x, s.y);
        AddCheck(w.add(Line::Style::Check) << "في المعادلة الثانية:", s.c, s.d, s.f, s.x, s.y);
        return w;
    }

    w.add() << Chain({Delta(), Math::Value(0)}) << ": لا يوجد حل وحيد.";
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
                        << "أصفار وطرفها الأيسر صفر:" << Chain({Math::Value(0), Math::Value(0)})
                        << "دائماً.";
            else
                w.add() << "معاملات المعادلة" << name
                        << "أصفار:" << Chain({Math::Value(0), Math::Value(e)}) << "وهذا مستحيل.";
        }
    } else {
        // Both rows are lines: the second is k times the first.
        const Rational k = !s.a.isZero() ? s.c / s.a : s.d / s.b;
        w.add() << "المعادلتان متناسبتان في المعاملات:"
                << Chain({S("م2"), Math::Row({Math::Value(k), S("×"), S("م1")})});
        if (s.kind == Cramer::Kind::NoSolution)
            w.add() << "لكن الطرف الأيسر"
                    << Math::Row(
                           {Math::Value(s.f), S("≠"), Math::Value(k), S("×"), Math::Term(s.e)})
                    << ": المستقيمان متوازيان.";
        else
            w.add() << "وكذلك الطرف الأيسر:"
                    << Chain(
                           {Math::Value(s.f), Math::Row({Math::Value(k), S("×"), Math::Term(s.e)})})
                    << ": المستقيمان منطبقان.";
    }

    if (s.kind == Cramer::Kind::NoSolution) {
        w.add(Line::Style::Result) << "لا يوجد حل:" << Chain({S("مجموعة الحل"), S("∅")});
        w.add(Line::Style::Message) << text::TwoNoSolution;
        return w;
    }
    w.add() << "عدد لا نهائي من الحلول:";
    if (firstZero && secondZero)
        w.add(Line::Style::Result) << "كل زوج من الأعداد الحقيقية" << S("(س ، ص)") << "حل.";
    else if (!firstZero)
        AddSolutionsOf(w, s.a, s.b, s.e);
    else
        AddSolutionsOf(w, s.c, s.d, s.f);
    w.add(Line::Style::Message) << text::TwoInfinitelyMany;
    return w;
}

} // namespace solvers
