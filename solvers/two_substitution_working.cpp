// The worked solution of two linear equations by substitution, as a class
// writes it: one unknown made the subject of the simpler equation (a
// coefficient ±1 first), its expression put in the other equation, that
// equation solved, and the value put back.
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

struct Subject {
    const Row* row;
    bool isX;
};

// How hard it is to make the unknown the subject of the row: an equation
// with this unknown alone, then a coefficient ±1, then one that divides the
// other numbers, then the rest, the smaller coefficient first.
std::pair<int, Rational> Hardness(const Row& row, bool isX)
{
    const Rational& p = isX ? row.x : row.y;
    const Rational& q = isX ? row.y : row.x;
    if (q.isZero())
        return {0, p.abs()};
    if (p.abs() == Rational(1))
        return {1, p.abs()};
    if ((q / p).isInteger() && (row.r / p).isInteger())
        return {2, p.abs()};
    return {3, p.abs()};
}

Subject Choose(const Row& one, const Row& two)
{
    std::optional<Subject> best;
    std::pair<int, Rational> bestHardness;
    for (const Row* row : {&one, &two}) {
        for (const bool x : {true, false}) {
            if ((x ? row->x : row->y).isZero())
                continue;
            const auto hardness = Hardness(*row, x);
            if (!best || hardness < bestHardness) {
                best = Subject{row, x};
                bestHardness = hardness;
            }
        }
    }
    return *best;
}

// "coefficient × factor" as a term of a sum: first or after a sign.
void AppendTimes(std::vector<Math>& items, const Rational& coefficient, const Math& factor)
{
    const bool one = coefficient.abs() == Rational(1);
    if (items.empty()) {
        if (one && coefficient.sign() < 0)
            items.push_back(S("−"));
        else if (!one)
            items.push_back(Math::Value(coefficient));
    } else {
        items.push_back(coefficient.sign() < 0 ? S("−") : S("+"));
        if (!one)
            items.push_back(Math::Value(coefficient.abs()));
    }
    if (!one)
        items.push_back(S("×"));
    items.push_back(factor);
}

} // namespace

working::Working ExplainBySubstitution(const Cramer& s)
{
    Working w;
    w.title = text::StepsBySubstitution;
    w.add() << "المعادلتان:";
    const Row one{s.a, s.b, s.e, "م1"};
    const Row two{s.c, s.d, s.f, "م2"};
    two::AddRow(w, one);
    two::AddRow(w, two);
    if (two::AddZeroRows(w, s)) {
        two::AddNoSingleAnswer(w, s);
        return w;
    }

    const Subject subject = Choose(one, two);
    const Row& from = *subject.row;
    const Row& other = subject.row == &one ? two : one;
    const Math u = subject.isX ? X() : Y(); // the subject
    const Math v = subject.isX ? Y() : X(); // the other unknown
    const Rational& p = subject.isX ? from.x : from.y;
    const Rational& q = subject.isX ? from.y : from.x;
    // u = alpha + beta v
    const Rational alpha = from.r / p;
    const Rational beta = -q / p;
    const Math expression = Sum({{alpha, {}}, {beta, v}});

    Rational x, y;
    if (q.isZero()) {
        // The row holds u alone: its value at once.
        const Rational value = two::AddBackSubstitution(w, from, !subject.isX, Rational(0));
        if (s.D.isZero()) {
            // Then the other row holds u alone too: the value either
            // satisfies it, whatever v is, or it does not.
            const Rational& P = subject.isX ? other.x : other.y;
            const bool holds = P * value == other.r;
            Line& put = w.add() << "نعوّض" << Equals(u, Math::Value(value)) << "في"
                                << Name(other.name) << ":" << Chain(Substitute({{P, value}}));
            if (!holds)
                put << S("≠") << Math::Value(other.r);
            if (holds)
                w.add() << "وهذا صحيح أيّاً كانت" << v << ": المستقيمان منطبقان.";
            else
                w.add() << "وهذا مستحيل: المستقيمان متوازيان.";
            two::AddNoSingleAnswer(w, s);
            return w;
        }
        const Rational rest = two::AddBackSubstitution(w, other, subject.isX, value);
        x = subject.isX ? value : rest;
        y = subject.isX ? rest : value;
        two::AddChecks(w, s, x, y);
        return w;
    }

    w.add() << "نكتب" << u << "بدلالة" << v << "من" << Name(from.name) << ":";
    if (!(p == Rational(1))) {
        w.add() << "ننقل الحد الذي فيه" << v
                << "إلى الطرف الآخر:" << Equals(Sum({{p, u}}), Sum({{from.r, {}}, {-q, v}}));
        w.add() << "نقسم الطرفين على" << Math::Value(p) << ":" << Equals(u, expression);
    } else {
        w.add() << Equals(u, expression);
    }

    // The expression in place of u in the other row, in its order.
    const Rational& P = subject.isX ? other.x : other.y;
    const Rational& Q = subject.isX ? other.y : other.x;
    std::vector<Math> put;
    std::vector<std::pair<Rational, Math>> opened;
    for (const bool first : {true, false}) {
        if (first == subject.isX) {
            if (!P.isZero())
                AppendTimes(put, P, Math::Parentheses(expression));
            opened.push_back({P * alpha, {}});
            opened.push_back({P * beta, v});
        } else {
            if (!Q.isZero()) {
                Math term = Sum({{Q, v}});
                if (put.empty()) {
                    put.push_back(term);
                } else {
                    // The sign of Q goes before its size.
                    put.push_back(Q.sign() < 0 ? S("−") : S("+"));
                    put.push_back(Sum({{Q.abs(), v}}));
                }
            }
            opened.push_back({Q, v});
        }
    }
    if (put.empty())
        put.push_back(Math::Value(0));
    w.add() << "نعوّض في" << Name(other.name) << ":"
            << Math::Row({Math::Row(std::move(put)), S("="), Math::Value(other.r)});
    const Math openedSum = Sum(opened);
    if (!(P.abs() == Rational(1)) || !beta.isZero())
        w.add() << "نفكّ القوسين:" << Equals(openedSum, Math::Value(other.r));

    const Rational k = P * beta + Q;
    const Rational constant = P * alpha;
    std::vector<Math> right = two::Difference(other.r, constant);
    const Rational rest = other.r - constant;
    if (k.isZero()) {
        w.add() << "نجمع الحدود المتشابهة:" << Equals(Sum({{k, v}}, true), Math::Value(rest));
        if (rest.isZero())
            w.add() << "وهذا صحيح دائماً: المعادلتان متكافئتان والمستقيمان منطبقان.";
        else
            w.add() << "وهذا مستحيل: المستقيمان متوازيان.";
        two::AddNoSingleAnswer(w, s);
        return w;
    }
    right.insert(right.begin(), Sum({{k, v}}));
    w.add() << "نجمع الحدود المتشابهة وننقل الثابت:" << Chain(std::move(right));
    Line line;
    if (!(k == Rational(1)))
        line << "نقسم الطرفين على" << Math::Value(k) << ":";
    std::vector<Math> steps;
    if (const auto quotient = Quotient(rest, k))
        steps.push_back(*quotient);
    const Rational found = rest / k;
    AddValue(w, std::move(line), v, std::move(steps), found);

    Line back;
    back << "نعوّض" << Equals(v, Math::Value(found)) << "في" << Equals(u, expression) << ":";
    const Rational value = alpha + beta * found;
    AddValue(w, std::move(back), u, Substitute({{alpha, std::nullopt}, {beta, found}}, value),
             value);
    x = subject.isX ? value : found;
    y = subject.isX ? found : value;
    two::AddChecks(w, s, x, y);
    return w;
}

} // namespace solvers
