#include "solvers/from_text.h"

#include "numbers/number_text.h"
#include "solvers/cramer.h"
#include "solvers/elimination.h"
#include "solvers/first_degree.h"
#include "solvers/messages.h"
#include "solvers/quadratic.h"

#include <optional>
#include <vector>

namespace solvers
{

using numbers::Rational;
using working::Working;

namespace
{

using Status = TextSolve::Status;

bool MayBeCut(const QString& text)
{
    return text.size() >= kBoxLength;
}

// The strict reading of the windows with one answer box per unknown: every
// text a number, or none is read.
std::optional<std::vector<Rational>> ReadStrictly(const QStringList& texts)
{
    std::vector<Rational> values;
    for (const QString& text : texts) {
        std::optional<Rational> value;
        if (!MayBeCut(text))
            value = numbers::TextToReal(text);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

TextSolve Refused(const QString& title, const QString& message)
{
    return {Status::Unreadable, Refusal(title, message), message};
}

TextSolve Answered(Working working, const QString& refusal)
{
    if (refusal.isEmpty())
        return {Status::Solved, std::move(working), {}};
    return {Status::NoSingleAnswer, std::move(working), refusal};
}

TextSolve LinearFrom(const QStringList& texts)
{
    const auto v = ReadStrictly(texts);
    if (!v)
        return Refused(text::Steps, text::NotNumeric);
    const FirstDegree equation = SolveFirstDegree((*v)[0], (*v)[1]);
    return Answered(Explain(equation), equation.solvable ? QString() : text::ZeroRefused);
}

TextSolve System2From(const QStringList& texts, Method method)
{
    const auto v = ReadStrictly(texts);
    if (!v)
        return Refused(StepsTitle(method), text::NotNumeric);
    const std::vector<Rational>& n = *v;
    const Cramer system = SolveByCramer(n[0], n[1], n[2], n[3], n[4], n[5]);
    QString refusal;
    if (system.kind == Cramer::Kind::NoSolution)
        refusal = text::TwoNoSolution;
    else if (system.kind == Cramer::Kind::Infinite)
        refusal = text::TwoInfinitelyMany;
    return Answered(Explain(system, method), refusal);
}

TextSolve QuadraticFrom(const QStringList& texts, Method method)
{
    const auto v = ReadStrictly(texts);
    if (!v)
        return Refused(QuadraticStepsTitle(method), text::NotNumeric);
    const Quadratic equation = SolveQuadratic((*v)[0], (*v)[1], (*v)[2]);
    QString refusal;
    if (equation.kind == Quadratic::Kind::NotQuadratic)
        refusal = text::ZeroRefused;
    else if (equation.kind == Quadratic::Kind::NoRealRoot)
        refusal = text::NoRealSolution;
    return Answered(Explain(equation, method), refusal);
}

TextSolve System3From(const QStringList& texts, Method method)
{
    const QString& title = StepsTitle(method);
    // A text counts as the number it begins with, 0 when it begins with
    // none. One that may show other digits than it holds, or may be a cut
    // paste, is not read at all. The window reads the nine coefficients
    // first, then the right-hand sides: the first text it cannot read says
    // which message it shows.
    System3 system;
    bool numeric = true;
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10, 3, 7, 11}) {
        const QString& text = texts[i];
        if (MayBeCut(text) || !numbers::ShowsWhatItHolds(text))
            return Refused(title, text::NotNumeric);
        const std::optional<Rational> value = numbers::LeadingReal(text);
        if (!value)
            return Refused(title, text::TooLarge);
        numeric = numeric && numbers::IsNumericText(text);
        const int row = i / 4 + 1;
        const int column = i % 4 + 1;
        (column == 4 ? system.rhs[row] : system.coef[row][column]) = *value;
    }
    const Elimination solution = Eliminate(system);
    if (solution.kind != Elimination::Kind::Unique && !numeric) {
        // Empty or non-numeric texts count as 0 and are the likelier cause.
        return Refused(title, text::NotNumeric);
    }
    Working working = Explain(solution, method);
    if (!numeric)
        SayLenientReading(working);
    QString refusal;
    if (solution.kind == Elimination::Kind::NoSolution)
        refusal = text::ThreeNoSolution;
    else if (solution.kind == Elimination::Kind::Infinite)
        refusal = text::ThreeInfinitelyMany;
    return Answered(std::move(working), refusal);
}

} // namespace

TextSolve SolveTexts(EquationKind kind, const QStringList& numbers, Method method)
{
    // Boxes left out are empty boxes.
    QStringList texts = numbers.mid(0, NumberCount(kind));
    while (texts.size() < NumberCount(kind))
        texts << QString();
    // The other methods of MethodsOf come in here as their workings are
    // written; until then a kind has its window's method.
    switch (kind) {
    case EquationKind::Linear:
        return LinearFrom(texts);
    case EquationKind::System2:
        return System2From(texts, method);
    case EquationKind::Quadratic:
        return QuadraticFrom(texts, method);
    case EquationKind::System3:
        return System3From(texts, method);
    }
    return {};
}

} // namespace solvers
