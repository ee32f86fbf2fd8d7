// The pieces that the workings of two linear equations share.
#include "solvers/two_variables.h"
#include "solvers/messages.h"
#include "solvers/working_parts.h"

#include <tuple>

namespace solvers
{

using namespace parts;

namespace
{

// The solutions of one equation a س + b ص = e that is not 0 = e: one
// unknown free, written with the parameter ك.
void AddSolutionsOf(Working& w, const Rational& a, const Rational& b, const Rational& e)
{
    // The caller passes a row whose coefficients are not both zero, so when a is zero b is not,
    // and the division by b below is defined.
    const Math k = Letter("ك", Math::Role::Parameter);
    Line& line = w.add(Line::Style::Result);
    // With a ≠ 0, ص takes the parameter and س follows from it: 2 س + 4 ص = 6 gives س = 3 − 2 ك,
    // since e/a = 3 and −b/a = −2.
    if (!a.isZero()) {
        // س = e/a − (b/a) ك
        line << Chain({Y(), k}) << "،" << Chain({X(), Sum({{e / a, {}}, {-b / a, k}})});
    } else {
        // With a = 0 the equation fixes ص at e/b, and س is left free.
        line << Chain({X(), k}) << "،" << Chain({Y(), Math::Value(e / b)});
    }
    line << "لكل عدد حقيقي" << k;
}

} // namespace

namespace two
{

// When both numbers are non-zero, the steps come from Substitute over r and −c, each without a
// factor. Otherwise one value is enough: r = 7, c = 0 gives just 7.
std::vector<Math> Difference(const Rational& r, const Rational& c)
{
    if (r.isZero() || c.isZero())
        return {Math::Value(r - c)};
    return Substitute({{r, std::nullopt}, {-c, std::nullopt}});
}

void AddRow(Working& w, const Row& row, const char* why)
{
    Line& line = w.add();
    if (why)
        line << why;
    line << Name(row.name) << ":" << Equation({{row.x, X()}, {row.y, Y()}}, row.r);
}

// Puts the known value in and solves for the other unknown: rest = r − q × value, and the answer
// is rest / p. For 3 س + 2 ص = 7 with ص known as 2, moved is 4, rest is 3 and س = 1. The unknown's
// coefficient p is divided by, so it must be non-zero.
Rational AddBackSubstitution(Working& w, const Row& row, bool knownIsX, const Rational& value)
{
    const Math known = knownIsX ? X() : Y();
    const Math unknown = knownIsX ? Y() : X();
    const Rational& p = knownIsX ? row.y : row.x; // the unknown's coefficient
    const Rational& q = knownIsX ? row.x : row.y; // the known one's
    const Rational moved = q * value;
    const Rational rest = row.r - moved;
    // A row without the known unknown (q zero) has nothing to substitute or move, so it goes
    // straight to the division.
    if (!q.isZero()) {
        // The equation with the value put in, in the order it is written.
        Math term = Sum({{p, unknown}});
        std::vector<Math> left;
        // With س known, its term comes first in the row. Only the first item of Substitute is
        // kept, then the unknown follows with its sign and size.
        if (knownIsX) {
            left = Substitute({{q, value}});
            left.resize(1);
            left.push_back(p.sign() < 0 ? S("−") : S("+"));
            if (!(p.abs() == Rational(1)))
                left.push_back(Math::Value(p.abs()));
            left.push_back(unknown);
        } else {
            left.push_back(term);
            AppendSubstituted(left, q, value);
        }
        w.add() << "نعوّض" << Equals(known, Math::Value(value)) << "في" << Name(row.name) << ":"
                << Math::Row({Math::Row(std::move(left)), S("="), Math::Value(row.r)});
        // When q × value is 0 there is nothing to move, and only the division follows.
        if (!moved.isZero()) {
            std::vector<Math> steps = Difference(row.r, moved);
            steps.insert(steps.begin(), term);
            Line line;
            line << "ننقل" << Math::Value(moved) << "إلى الطرف الآخر:";
            // With p = 1 the moved line already gives the value. The leading term is dropped, and
            // AddValue writes the result line.
            if (p == Rational(1)) {
                steps.erase(steps.begin());
                AddValue(w, std::move(line), unknown, std::move(steps), rest);
                return rest;
            }
            w.lines.push_back(std::move(line << Chain(std::move(steps))));
        }
    }
    Line line;
    // The "from the row" words appear only for a named row without the known unknown.
    if (q.isZero() && row.name)
        line << "من" << Name(row.name) << "،";
    if (!(p == Rational(1)))
        line << "نقسم الطرفين على" << Math::Value(p) << ":";
    std::vector<Math> steps;
    if (const auto quotient = Quotient(rest, p))
        steps.push_back(*quotient);
    AddValue(w, std::move(line), unknown, std::move(steps), rest / p);
    return rest / p;
}

// Both checks use the coefficients as typed in s, not rows that a working may have scaled.
void AddChecks(Working& w, const Cramer& s, const Rational& x, const Rational& y)
{
    w.add() << "التحقق بالتعويض:";
    CheckSubstituted(w.add(Line::Style::Check) << "في المعادلة الأولى:", {{s.a, x}, {s.b, y}}, s.e);
    CheckSubstituted(w.add(Line::Style::Check) << "في المعادلة الثانية:", {{s.c, x}, {s.d, y}},
                     s.f);
}

// Both rows can be zero, and each then gets its own line. A true result means the caller ends the
// working with AddNoSingleAnswer.
bool AddZeroRows(Working& w, const Cramer& s)
{
    const bool firstZero = s.a.isZero() && s.b.isZero();
    const bool secondZero = s.c.isZero() && s.d.isZero();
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
    return firstZero || secondZero;
}

void AddNoSingleAnswer(Working& w, const Cramer& s)
{
    // The no-solution case is read from s.kind, not worked out from the rows.
    if (s.kind == Cramer::Kind::NoSolution) {
        w.add(Line::Style::Result) << "لا يوجد حل:" << Chain({Name("مجموعة الحل"), S("∅")});
        w.add(Line::Style::Message) << text::TwoNoSolution;
        return;
    }
    const bool firstZero = s.a.isZero() && s.b.isZero();
    const bool secondZero = s.c.isZero() && s.d.isZero();
    w.add() << "عدد لا نهائي من الحلول:";
    // When both rows are zero, every pair solves the system. Otherwise the first row that is not
    // all zero describes the solutions.
    if (firstZero && secondZero)
        w.add(Line::Style::Result) << "كل زوج من الأعداد الحقيقية"
                                   << Math::Parentheses(Math::Row({X(), S("،"), Y()})) << "حل.";
    else if (!firstZero)
        AddSolutionsOf(w, s.a, s.b, s.e);
    else
        AddSolutionsOf(w, s.c, s.d, s.f);
    w.add(Line::Style::Message) << text::TwoInfinitelyMany;
}

} // namespace two

} // namespace solvers
