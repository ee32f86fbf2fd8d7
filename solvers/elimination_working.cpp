// The worked solution of three linear equations by elimination.
#include "numbers/number_text.h"
#include "solvers/elimination.h"
#include "solvers/messages.h"
#include "solvers/working_parts.h"
#include "working/rounding.h"

#include <array>

namespace solvers
{

using namespace parts;

namespace
{

Math Label(int row)
{
    return Name(QStringLiteral("م%1").arg(row));
}

// The augmented table, one row per equation, its label at the right and
// the right-hand side after a bar.
Math Table(const System3& s)
{
    std::vector<std::vector<Math>> rows;
    rows.push_back({S(""), X(), Y(), Z(), S("")});
    for (int i = 1; i <= 3; ++i)
        rows.push_back({Label(i), Math::Value(s.coef[i][1]), Math::Value(s.coef[i][2]),
                        Math::Value(s.coef[i][3]), Math::Value(s.rhs[i])});
    return Math::Table(std::move(rows), 5);
}

// One row of a table on one line: "0 ، −1 ، −3 | −11".
Math RowOf(const System3& s, int i)
{
    return Math::Row({Math::Value(s.coef[i][1]), S("،"), Math::Value(s.coef[i][2]), S("،"),
                      Math::Value(s.coef[i][3]), S("|"), Math::Value(s.rhs[i])});
}

// A value in terms of the free unknowns: constant + Σ coefficient × parameter.
struct Linear {
    Rational constant;
    std::array<Rational, 4> of{}; // by column of the free unknown
};

Math Written(const Linear& value, const std::array<Math, 4>& parameter)
{
    std::vector<std::pair<Rational, Math>> terms{{value.constant, {}}};
    for (int j = 1; j <= 3; ++j)
        terms.emplace_back(value.of[j], parameter[j]);
    return Sum(terms);
}

void AddInfinitelyMany(Working& w, const Elimination& e)
{
    const System3& s = e.triangular;
    const char* names[] = {"ك", "ل", "ن"};
    std::array<Math, 4> parameter;
    std::vector<Math> freeNames;
    int next = 0;
    for (int j = 1; j <= 3; ++j) {
        if (!e.pivotColumn[j]) {
            parameter[j] = Letter(names[next++], Math::Role::Parameter);
            freeNames.push_back(parameter[j]);
        }
    }
    if (next == 3) {
        w.add(Line::Style::Result)
            << "كل ثلاثية من الأعداد الحقيقية"
            << Math::Parentheses(Math::Row({X(), S("،"), Y(), S("،"), Z()})) << "حل.";
        return;
    }
    // Pivot rows are 1, 2, ... in the order of their columns; solve them
    // from the last up.
    std::array<Linear, 4> value;
    std::array<int, 4> pivotRowOf{};
    int row = 0;
    for (int j = 1; j <= 3; ++j) {
        if (e.pivotColumn[j])
            pivotRowOf[j] = ++row;
        else
            value[j].of[j] = 1;
    }
    for (int p = 3; p >= 1; --p) {
        if (!e.pivotColumn[p])
            continue;
        const int r = pivotRowOf[p];
        Linear v;
        v.constant = s.rhs[r];
        for (int j = p + 1; j <= 3; ++j) {
            v.constant = v.constant - s.coef[r][j] * value[j].constant;
            for (int f = 1; f <= 3; ++f)
                v.of[f] = v.of[f] - s.coef[r][j] * value[j].of[f];
        }
        v.constant = v.constant / s.coef[r][p];
        for (int f = 1; f <= 3; ++f)
            v.of[f] = v.of[f] / s.coef[r][p];
        value[p] = v;
    }
    Line& line = w.add(Line::Style::Result);
    for (int j = 1; j <= 3; ++j) {
        if (j > 1)
            line << "،";
        line << Chain({Variable(j), Written(value[j], parameter)});
    }
    if (freeNames.size() == 1)
        line << "لكل عدد حقيقي" << freeNames[0];
    else
        line << "لكل عددين حقيقيين" << freeNames[0] << "،" << freeNames[1];
}

} // namespace

namespace three
{

void AddShownValues(Working& w, const std::array<Rational, 4>& sol)
{
    Line& shown = w.add(Line::Style::Result) << working::kAsTheWindowShows;
    for (int j = 1; j <= 3; ++j) {
        if (j > 1)
            shown << "،";
        const QString text = numbers::RealToSignedText(sol[j], 5);
        const bool exact = numbers::TextToReal(text) == std::optional<Rational>(sol[j]);
        shown << Math::Row({Variable(j), S(exact ? "=" : "≈"), Math::Decimal(sol[j], 5)});
    }
}

void AddChecks(Working& w, const System3& s, const std::array<Rational, 4>& sol)
{
    for (int i = 1; i <= 3; ++i) {
        if (i == 1)
            w.add() << "التحقق بالتعويض:";
        static const char* const which[] = {
            "", "في المعادلة الأولى:", "في المعادلة الثانية:", "في المعادلة الثالثة:"};
        Line& check = w.add(Line::Style::Check) << which[i];
        std::vector<Substituted> terms;
        for (int j = 1; j <= 3; ++j)
            terms.push_back({s.coef[i][j], sol[j]});
        CheckSubstituted(check, terms, s.rhs[i]);
    }
}

} // namespace three

working::Working Explain(const Elimination& e)
{
    Working w;
    w.title = text::StepsByElimination;
    w.add() << "المعادلات في جدول:";
    w.add() << Table(e.start);

    for (const RowOperation& step : e.steps) {
        if (step.kind == RowOperation::Kind::Exchange) {
            w.add() << "العنصر المحوري في" << Label(step.pivotRow) << "صفر، فنبدّل"
                    << Label(step.pivotRow) << Name(QStringLiteral("وم%1").arg(step.row)) << ":";
            w.add() << Table(step.after);
            continue;
        }
        std::vector<Math> operation{Label(step.row), S("←"), Label(step.row),
                                    S(step.multiplier.sign() < 0 ? "+" : "−")};
        if (!(step.multiplier.abs() == Rational(1))) {
            operation.push_back(Math::Value(step.multiplier.abs()));
            operation.push_back(S("×"));
        }
        operation.push_back(Label(step.pivotRow));
        w.add() << Math::Row(std::move(operation)) << ":" << RowOf(step.after, step.row);
    }
    w.add() << "الصورة المثلثية:";
    w.add() << Table(e.triangular);

    const System3& t = e.triangular;
    if (e.kind == Elimination::Kind::NoSolution) {
        w.add() << "المعادلة" << Label(e.contradiction) << "صارت"
                << Chain({N(0), Math::Value(t.rhs[e.contradiction])}) << "وهذا مستحيل: لا يوجد حل.";
        w.add(Line::Style::Result) << Chain({Name("مجموعة الحل"), S("∅")});
        w.add(Line::Style::Message) << text::ThreeNoSolution;
        return w;
    }
    if (e.kind == Elimination::Kind::Infinite) {
        int rank = 0;
        for (int j = 1; j <= 3; ++j)
            rank += e.pivotColumn[j] ? 1 : 0;
        for (int i = rank + 1; i <= 3; ++i)
            w.add() << "المعادلة" << Label(i) << "صارت" << Equals(N(0), N(0)) << ".";
        w.add() << "عدد لا نهائي من الحلول:";
        AddInfinitelyMany(w, e);
        w.add(Line::Style::Message) << text::ThreeInfinitelyMany;
        return w;
    }

    w.add() << "التعويض العكسي:";
    for (int i = 3; i >= 1; --i) {
        // c_ii v_i + Σ c_ij × (v_j) = r_i, the later values put in.
        std::vector<Math> left{Sum({{t.coef[i][i], Variable(i)}})};
        for (int j = i + 1; j <= 3; ++j) {
            if (!t.coef[i][j].isZero())
                AppendSubstituted(left, t.coef[i][j], e.sol[j]);
        }
        w.add() << Chain({Math::Row(std::move(left)), Math::Value(t.rhs[i])}) << "، إذن"
                << Chain({Variable(i), Math::Value(e.sol[i])});
    }

    three::AddShownValues(w, e.sol);
    three::AddChecks(w, e.start, e.sol);
    return w;
}

void SayLenientReading(Working& working)
{
    Line note{Line::Style::Step,
              {QStringLiteral("خانة فارغة أو لا تبدأ بعدد تُقرأ صفراً، "
                              "وخانة تبدأ بعدد تُقرأ ذلك العدد.")}};
    working.lines.insert(working.lines.begin(), note);
}

} // namespace solvers
