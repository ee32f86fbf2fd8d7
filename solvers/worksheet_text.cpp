// What the sheets print of an exercise: the questions as a teacher writes
// them and the key's answers, from the exact solve the exercise carries.
#include "solvers/from_text.h"
#include "solvers/working_parts.h"
#include "solvers/worksheet.h"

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

// An answer in the form of its kind: a fraction stacked with its sign in
// front, a decimal as a decimal; a whole number either way.
Math AnswerValue(const Rational& value, std::optional<AnswerKind> kind)
{
    if (value.isInteger() || kind == AnswerKind::Decimal)
        return Math::Value(value);
    return Math::Fraction(Math::Value(value.numerator().abs()), Math::Value(value.denominator()),
                          value.sign() < 0);
}

Line ResultLine()
{
    return Line{Line::Style::Result, {}};
}

// "س = 2، ص = −1" for the unknowns given.
Line Values(const std::vector<std::pair<Math, Rational>>& values, std::optional<AnswerKind> kind)
{
    Line line = ResultLine();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            line << "،";
        line << Chain({values[i].first, AnswerValue(values[i].second, kind)});
    }
    return line;
}

Line Words(const QString& words)
{
    Line line = ResultLine();
    line << words;
    return line;
}

// A quadratic's root: exact, and with its decimal when it is irrational.
Line RootLine(int index, const numbers::Surd& root, std::optional<AnswerKind> kind)
{
    Line line = ResultLine();
    if (root.isRational()) {
        line << Chain({Root(index), AnswerValue(root.rational(), kind)});
    } else {
        line << Math::Row({Root(index), S("="), RootValue(root), S("≈"), Math::Decimal(root)});
    }
    return line;
}

} // namespace

QString Instruction(EquationKind kind)
{
    switch (kind) {
    case EquationKind::Linear:
        return QStringLiteral("حل كل معادلة من المعادلات الآتية:");
    case EquationKind::System2:
    case EquationKind::System3:
        return QStringLiteral("حل كل نظام من أنظمة المعادلات الآتية:");
    case EquationKind::Quadratic:
        return QStringLiteral("أوجد الجذور الحقيقية لكل معادلة من المعادلات الآتية:");
    }
    return {};
}

std::vector<Line> QuestionLines(const Exercise& exercise)
{
    const std::vector<Rational>& n = exercise.numbers;
    std::vector<Line> lines;
    auto add = [&lines](Math equation) { lines.push_back(Line{Line::Style::Step, {equation}}); };
    switch (exercise.kind) {
    case EquationKind::Linear:
        add(Chain({Sum({{n[0], X()}, {n[1], {}}}), Math::Value(0)}));
        break;
    case EquationKind::Quadratic:
        add(Chain({Sum({{n[0], Squared(X())}, {n[1], X()}, {n[2], {}}}), Math::Value(0)}));
        break;
    case EquationKind::System2:
        for (std::size_t row = 0; row < 2; ++row)
            add(Chain({Sum({{n[row * 3], X()}, {n[row * 3 + 1], Y()}}),
                       Math::Value(n[row * 3 + 2])}));
        break;
    case EquationKind::System3:
        for (std::size_t row = 0; row < 3; ++row)
            add(Chain(
                {Sum({{n[row * 4], X()}, {n[row * 4 + 1], Y()}, {n[row * 4 + 2], Z()}}),
                 Math::Value(n[row * 4 + 3])}));
        break;
    }
    return lines;
}

std::vector<Line> AnswerLines(const Exercise& exercise)
{
    const std::optional<AnswerKind> kind = exercise.answers;
    std::vector<Line> lines;
    if (const auto* e = std::get_if<FirstDegree>(&exercise.solution)) {
        lines.push_back(Values({{X(), e->x}}, kind));
    } else if (const auto* s = std::get_if<Cramer>(&exercise.solution)) {
        if (s->kind == Cramer::Kind::Unique)
            lines.push_back(Values({{X(), s->x}, {Y(), s->y}}, kind));
        else
            lines.push_back(Words(SpecialCaption(s->kind == Cramer::Kind::NoSolution
                                                     ? Special::NoSolution
                                                     : Special::InfinitelyMany)));
    } else if (const auto* q = std::get_if<Quadratic>(&exercise.solution)) {
        switch (q->kind) {
        case Quadratic::Kind::TwoRoots:
            lines.push_back(RootLine(1, q->first, kind));
            lines.push_back(RootLine(2, q->second, kind));
            break;
        case Quadratic::Kind::OneRoot: {
            Line line = ResultLine();
            line << Chain({Root(1), Root(2), AnswerValue(q->first.rational(), kind)})
                 << QStringLiteral("(جذر مكرر)");
            lines.push_back(std::move(line));
            break;
        }
        case Quadratic::Kind::NoRealRoot: {
            Line line = ResultLine();
            line << QStringLiteral("لا توجد للمعادلة جذور حقيقية:")
                 << Math::Row(
                        {S("Δ"), S("="), Math::Value(q->discriminant), S("<"), Math::Value(0)});
            lines.push_back(std::move(line));
            break;
        }
        case Quadratic::Kind::NotQuadratic:
            break;
        }
    } else if (const auto* t = std::get_if<Elimination>(&exercise.solution)) {
        if (t->kind == Elimination::Kind::Unique)
            lines.push_back(Values({{X(), t->sol[1]}, {Y(), t->sol[2]}, {Z(), t->sol[3]}}, kind));
        else
            lines.push_back(Words(SpecialCaption(t->kind == Elimination::Kind::NoSolution
                                                     ? Special::NoSolution
                                                     : Special::InfinitelyMany)));
    }
    return lines;
}

QStringList NumberTexts(const Exercise& exercise)
{
    QStringList texts;
    for (const Rational& n : exercise.numbers)
        texts << QString::fromStdString(n.toString());
    return texts;
}

working::Working WorkedSolution(const Exercise& exercise, Method method)
{
    return SolveTexts(exercise.kind, NumberTexts(exercise), method).working;
}

} // namespace solvers
