/*
 * Builds the Math rows that the workings print: signed sums, typed equations, polynomials,
 * equals-chains and products. It also writes the result line for a found value and the tick or
 * cross of a check. Terms are pairs of a Rational coefficient and a Math factor. A factor with
 * neither text nor items stands for a bare number. AddValue adds a decimal approximation line when
 * ExactText finds no exact text within 15 digits.
 */
#include "solvers/working_parts.h"

#include "numbers/number_text.h"

namespace solvers::parts
{

// The first coefficient keeps its sign, and later ones show as a sign then a size. Zero and unit
// coefficients are still written: (3, س), (−2, ص) gives 3 س − 2 ص.
Math Sum(const std::vector<std::pair<Rational, Math>>& terms)
{
    std::vector<Math> items;
    for (const auto& [coefficient, variable] : terms) {
        const bool hasVariable = !variable.text().isEmpty() || !variable.items().empty();
        if (items.empty()) {
            items.push_back(Math::Value(coefficient));
        } else {
            items.push_back(S(coefficient.sign() < 0 ? "−" : "+"));
            items.push_back(Math::Value(coefficient.abs()));
        }
        if (hasVariable)
            items.push_back(variable);
    }
    return Math::Row(std::move(items));
}

// Every later term is joined with + and written through Math::Term, so a negative coefficient
// keeps its own sign, as typed.
Math AsTyped(const std::vector<std::pair<Rational, Math>>& terms)
{
    std::vector<Math> items;
    for (const auto& [coefficient, variable] : terms) {
        if (items.empty()) {
            items.push_back(Math::Value(coefficient));
        } else {
            items.push_back(S("+"));
            items.push_back(Math::Term(coefficient));
        }
        if (!variable.text().isEmpty() || !variable.items().empty())
            items.push_back(variable);
    }
    return Math::Row(std::move(items));
}

// Zero terms are dropped, and a unit coefficient on a variable is not written; when every term is
// zero the row is 0. (1, س), (−1, ص), (0, ع), (5, {}) gives س − ص + 5.
Math Polynomial(const std::vector<std::pair<Rational, Math>>& terms)
{
    std::vector<Math> items;
    for (const auto& [coefficient, variable] : terms) {
        if (coefficient.isZero())
            continue;
        const bool hasVariable = !variable.text().isEmpty() || !variable.items().empty();
        const bool negative = coefficient.sign() < 0;
        if (!items.empty())
            items.push_back(S(negative ? "−" : "+"));
        const Rational shown = items.empty() ? coefficient : coefficient.abs();
        if (!hasVariable) {
            items.push_back(Math::Value(shown));
            continue;
        }
        // Only a leading term keeps its sign in shown, so only a first −1 reaches here, written as
        // a bare minus.
        if (shown == Rational(-1))
            items.push_back(S("−"));
        else if (!(shown == Rational(1)))
            items.push_back(Math::Value(shown));
        items.push_back(variable);
    }
    if (items.empty())
        items.push_back(Math::Value(0));
    return Math::Row(std::move(items));
}

Math Chain(std::vector<Math> items)
{
    std::vector<Math> row;
    for (Math& item : items) {
        if (!row.empty())
            row.push_back(S("="));
        row.push_back(std::move(item));
    }
    return Math::Row(std::move(row));
}

Math Product(const std::vector<Rational>& factors)
{
    std::vector<Math> items;
    for (const Rational& f : factors) {
        if (!items.empty())
            items.push_back(S("×"));
        // Factors after the first go through Math::Term, not Math::Value.
        items.push_back(items.empty() ? Math::Value(f) : Math::Term(f));
    }
    return Math::Row(std::move(items));
}

namespace
{

// Whether `step` already shows `value`: the same mathematics, or the same
// fraction with its minus sign on the numerator rather than before the bar,
// which reads alike.
bool Shows(const Math& step, const Math& value)
{
    if (step == value)
        return true;
    if (step.kind() != Math::Kind::Fraction || value.kind() != Math::Kind::Fraction ||
        step.negative() || !value.negative())
        return false;
    const Math& numerator = step.items()[0];
    const auto* top = numerator.kind() == Math::Kind::Number
                          ? std::get_if<Rational>(&numerator.number())
                          : nullptr;
    return top && top->sign() < 0 && Math::Value(-*top) == value.items()[0] &&
           step.items()[1] == value.items()[1];
}

} // namespace

// Writes name = steps = value as a result line. The value is not repeated when the last step
// already shows it. A fraction reached through steps is marked as being in lowest terms: steps
// {6/4} with exact 3/2 gives name = 6/4 = 3/2 (في أبسط صورة).
void AddValue(Working& w, Line line, const Math& name, std::vector<Math> steps,
              const Rational& exact)
{
    const Math value = Math::Value(exact);
    const bool shown = !steps.empty() && Shows(steps.back(), value);
    const bool simplified = !steps.empty() && !shown;
    steps.insert(steps.begin(), name);
    if (!shown)
        steps.push_back(value);
    line.style = Line::Style::Result;
    line << Chain(std::move(steps));
    if (simplified && value.kind() == Math::Kind::Fraction)
        line << "(في أبسط صورة)";
    w.lines.push_back(std::move(line));
    // A decimal of up to 15 digits is what the window shows, exactly.
    if (!numbers::ExactText(exact, 15))
        w.add() << "القيمة التقريبية:" << Math::Row({name, S("≈"), Math::Decimal(exact)});
}

// Equal values get ✓. Otherwise the line adds ≠ and the expected value, then ✗.
Line& Checked(Line& line, const Rational& computed, const Rational& expected)
{
    if (computed == expected)
        return line << S("✓");
    return line << S("≠") << Math::Value(expected) << S("✗");
}

} // namespace solvers::parts
