// The worked solution of two linear equations by elimination, as a class
// writes it: whole coefficients first, then the smallest whole multipliers
// that make one unknown's coefficients opposite, the sum, and the value
// found put back.
#include "solvers/cramer.h"
#include "solvers/messages.h"
#include "solvers/two_variables.h"
#include "solvers/working_parts.h"

namespace solvers
{

using namespace parts;
using two::Row;

namespace
{

// The least common multiple of the denominators of the row: what makes its
// numbers whole, and nothing larger.
Rational WholeMultiplier(const Row& row)
{
    Rational m(1);
    for (const Rational& v : {row.x, row.y, row.r})
        m = Rational::LeastCommonMultiple(m, v.denominator());
    return m;
}

Row Times(const Row& row, const Rational& m)
{
    return {row.x * m, row.y * m, row.r * m, row.name};
}

// "م2 ← −3 × م2".
Math Multiplied(const char* name, const Rational& m)
{
    return Math::Row({Name(name), S("←"), Math::Value(m), S("×"), Name(name)});
}

struct Multipliers {
    bool eliminateX;
    Rational first, second;
};

// For the unknown whose coefficients are both non-zero: the smallest whole
// multipliers that make them opposite, the second negative when they
// share a sign. Of the two unknowns the one with the smaller multipliers
// goes; on a tie, س.
std::optional<Multipliers> Choose(const Row& one, const Row& two)
{
    std::optional<Multipliers> best;
    Rational bestSize;
    for (const bool x : {true, false}) {
        const Rational& p = x ? one.x : one.y;
        const Rational& q = x ? two.x : two.y;
        if (p.isZero() || q.isZero())
            continue;
        const Rational l = Rational::LeastCommonMultiple(p.abs(), q.abs());
        const Rational m1 = l / p.abs();
        Rational m2 = l / q.abs();
        if (p.sign() == q.sign())
            m2 = -m2;
        const Rational size = m1 + m2.abs();
        if (!best || size < bestSize) {
            best = Multipliers{x, m1, m2};
            bestSize = size;
        }
    }
    return best;
}

} // namespace

working::Working ExplainByElimination(const Cramer& s)
{
    Working w;
    w.title = text::StepsByElimination;
    w.add() << "المعادلتان:";
    Row one{s.a, s.b, s.e, "م1"};
    Row two{s.c, s.d, s.f, "م2"};
    two::AddRow(w, one);
    two::AddRow(w, two);
    if (two::AddZeroRows(w, s)) {
        two::AddNoSingleAnswer(w, s);
        return w;
    }

    for (Row* row : {&one, &two}) {
        const Rational m = WholeMultiplier(*row);
        if (m == Rational(1))
            continue;
        *row = Times(*row, m);
        w.add() << "نضرب طرفي" << Name(row->name) << "في" << Math::Value(m)
                << "لتصير أعدادها صحيحة:" << Equation({{row->x, X()}, {row->y, Y()}}, row->r);
    }

    Rational x, y;
    // An equation without one unknown gives the other at once.
    const Row* single = nullptr;
    bool singleIsX = false; // the unknown it gives
    if (!s.D.isZero()) {
        for (const Row* row : {&one, &two}) {
            if (row->x.isZero() || row->y.isZero()) {
                single = row;
                singleIsX = row->y.isZero();
                break;
            }
        }
    }
    if (single) {
        w.add() << Name(single->name) << "خالية من" << (singleIsX ? Y() : X())
                << "، فلا حاجة إلى الحذف:";
        const Row& other = single == &one ? two : one;
        // The single row read as "known" equation: its value first, then the
        // other row gives the other unknown.
        const Rational known = two::AddBackSubstitution(w, *single, !singleIsX, Rational(0));
        const Rational rest = two::AddBackSubstitution(w, other, singleIsX, known);
        x = singleIsX ? known : rest;
        y = singleIsX ? rest : known;
    } else {
        const Multipliers m = *Choose(one, two);
        const Math gone = m.eliminateX ? X() : Y();
        Line& say = w.add() << "لحذف" << gone << "نجعل معامليها متعاكسين:";
        const Row first = Times(one, m.first);
        const Row second = Times(two, m.second);
        bool both = false;
        for (const auto& [row, times] :
             {std::pair{&first, m.first}, std::pair{&second, m.second}}) {
            if (times == Rational(1))
                continue;
            if (both)
                say << "،";
            say << Multiplied(row->name, times);
            both = true;
        }
        for (const auto& [row, times] :
             {std::pair{&first, m.first}, std::pair{&second, m.second}}) {
            if (!(times == Rational(1)))
                two::AddRow(w, *row);
        }
        const Row sum{first.x + second.x, first.y + second.y, first.r + second.r, nullptr};
        w.add() << "نجمع المعادلتين:" << Equation({{sum.x, X()}, {sum.y, Y()}}, sum.r);
        const Rational& left = m.eliminateX ? sum.y : sum.x;
        if (left.isZero()) {
            // The rows are in proportion: what is left says which case.
            if (sum.r.isZero())
                w.add() << "وهذا صحيح دائماً: المعادلتان متكافئتان والمستقيمان منطبقان.";
            else
                w.add() << "وهذا مستحيل: المستقيمان متوازيان.";
            two::AddNoSingleAnswer(w, s);
            return w;
        }
        // The sum has the one unknown left: solve it as a row without the
        // other, then put the value back in the row where the eliminated
        // unknown's coefficient is ±1, or in م1.
        const Rational found = two::AddBackSubstitution(w, sum, m.eliminateX, Rational(0));
        const auto back = [&](const Row& row) {
            const Rational& c = m.eliminateX ? row.x : row.y;
            return c.abs() == Rational(1);
        };
        const Row& into = !back(one) && back(two) ? two : one;
        const Rational other = two::AddBackSubstitution(w, into, !m.eliminateX, found);
        x = m.eliminateX ? other : found;
        y = m.eliminateX ? found : other;
    }
    two::AddChecks(w, s, x, y);
    return w;
}

} // namespace solvers
