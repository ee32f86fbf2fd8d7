#include "solvers/working_parts.h"

#include "numbers/number_text.h"

#include <algorithm>

namespace solvers::parts
{

namespace
{

bool HasUnknown(const Math& m)
{
    return !m.text().isEmpty() || !m.items().empty();
}

Math SignOf(const Rational& r)
{
    return S(r.sign() < 0 ? "−" : "+");
}

} // namespace

Math Negated(const Math& m)
{
    if (m.kind() == Math::Kind::Power)
        return Math::Power(m.items()[0], m.items()[1], !m.negative());
    if (m.kind() == Math::Kind::Root)
        return Math::Root(m.items()[0], !m.negative());
    return Math::Symbol(QStringLiteral("−") + m.text(), m.role());
}

Math Sum(const std::vector<std::pair<Rational, Math>>& terms, bool zeros)
{
    bool allZero = true;
    for (const auto& [coefficient, unknown] : terms)
        allZero = allZero && (!HasUnknown(unknown) || coefficient.isZero());
    std::vector<Math> items;
    for (const auto& [coefficient, unknown] : terms) {
        const bool hasUnknown = HasUnknown(unknown);
        if (coefficient.isZero() && !(zeros && allZero && hasUnknown))
            continue;
        const bool one = hasUnknown && coefficient.abs() == Rational(1);
        if (items.empty()) {
            if (one) {
                items.push_back(coefficient.sign() < 0 ? Negated(unknown) : unknown);
                continue;
            }
            items.push_back(Math::Value(coefficient));
        } else {
            items.push_back(SignOf(coefficient));
            if (!one)
                items.push_back(Math::Value(coefficient.abs()));
        }
        if (hasUnknown)
            items.push_back(unknown);
    }
    if (items.empty())
        return Math::Value(0);
    return Math::Row(std::move(items));
}

Math Equation(const std::vector<std::pair<Rational, Math>>& terms, const Rational& right)
{
    return Math::Row({Sum(terms, true), S("="), Math::Value(right)});
}

Math Chain(std::vector<Math> items)
{
    std::vector<Math> row;
    for (Math& item : items) {
        if (!row.empty() && item == row.back())
            continue;
        if (!row.empty())
            row.push_back(S("="));
        row.push_back(std::move(item));
    }
    return Math::Row(std::move(row));
}

Math Product(const std::vector<Rational>& factors, bool afterOperator)
{
    std::vector<Math> items;
    for (const Rational& f : factors) {
        if (!items.empty())
            items.push_back(S("×"));
        items.push_back(items.empty() && !afterOperator ? Math::Value(f) : Math::Term(f));
    }
    return Math::Row(std::move(items));
}

std::optional<Math> Quotient(const Rational& top, const Rational& bottom)
{
    if (bottom == Rational(1))
        return std::nullopt;
    if (bottom.sign() < 0) {
        Math dividend = Math::Value(top);
        if (dividend.kind() == Math::Kind::Row)
            dividend = Math::Parentheses(std::move(dividend));
        return Math::Row({std::move(dividend), S("÷"), Math::Term(bottom)});
    }
    return Math::Fraction(Math::Value(top.abs()), Math::Value(bottom), top.sign() < 0);
}

void AppendSubstituted(std::vector<Math>& items, const Rational& coefficient, const Rational& value)
{
    if (!(coefficient.abs() == Rational(1))) {
        items.push_back(SignOf(coefficient));
        items.push_back(Math::Value(coefficient.abs()));
        items.push_back(S("×"));
        items.push_back(Math::Term(value));
        return;
    }
    // ± value: "+ 2", "− 2" for + (−2), "− (−2)".
    if (coefficient.sign() > 0) {
        items.push_back(SignOf(value));
        items.push_back(Math::Value(value.abs()));
    } else {
        items.push_back(S("−"));
        items.push_back(Math::Term(value));
    }
}

namespace
{

// The sum of the products; when it is `expected`, decided on whole numbers,
// so that a check that holds costs no divisor of long numbers.
Rational Total(const std::vector<Substituted>& terms, const std::optional<Rational>& expected)
{
    std::vector<Rational> products;
    for (const auto& [coefficient, value] : terms) {
        if (!coefficient.isZero())
            products.push_back(value ? coefficient * *value : coefficient);
    }
    if (expected && !products.empty() && Rational::SumEquals(products, *expected))
        return *expected;
    Rational total;
    for (const Rational& product : products)
        total = total + product;
    return total;
}

} // namespace

std::vector<Math> Substitute(const std::vector<Substituted>& terms,
                             const std::optional<Rational>& expected)
{
    std::vector<Math> substituted;
    std::vector<Math> products;
    for (const auto& [coefficient, value] : terms) {
        if (coefficient.isZero())
            continue;
        const Rational product = value ? coefficient * *value : coefficient;
        if (products.empty()) {
            products.push_back(Math::Value(product));
            if (!value) {
                substituted.push_back(Math::Value(coefficient));
            } else if (coefficient == Rational(1)) {
                substituted.push_back(Math::Value(*value));
            } else if (coefficient == Rational(-1)) {
                // −(value): a negative number as itself, else "− (−2)".
                if (value->sign() < 0) {
                    substituted.push_back(S("−"));
                    substituted.push_back(Math::Term(*value));
                } else {
                    substituted.push_back(Math::Value(-*value));
                }
            } else {
                substituted.push_back(Math::Value(coefficient));
                substituted.push_back(S("×"));
                substituted.push_back(Math::Term(*value));
            }
            continue;
        }
        products.push_back(SignOf(product));
        products.push_back(Math::Value(product.abs()));
        if (value) {
            AppendSubstituted(substituted, coefficient, *value);
        } else {
            substituted.push_back(SignOf(coefficient));
            substituted.push_back(Math::Value(coefficient.abs()));
        }
    }
    if (substituted.empty())
        return {Math::Value(0)};
    return {Math::Row(std::move(substituted)), Math::Row(std::move(products)),
            Math::Value(Total(terms, expected))};
}

void AddValue(Working& w, Line line, const Math& name, std::vector<Math> steps,
              const Rational& exact)
{
    const Math value = Math::Value(exact);
    const bool shown = !steps.empty() && steps.back() == value;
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

Line& Checked(Line& line, const Rational& computed, const Rational& expected)
{
    if (computed == expected)
        return line << S("✓");
    return line << S("≠") << Math::Value(expected) << S("✗");
}

Line& CheckSubstituted(Line& line, const std::vector<Substituted>& terms, const Rational& expected)
{
    const Rational computed = Total(terms, expected);
    const std::vector<Math> steps = Substitute(terms, expected);
    const bool single = std::all_of(steps.begin(), steps.end(),
                                    [&steps](const Math& step) { return step == steps.front(); });
    if (single && computed == expected)
        return line << Equals(steps.front(), Math::Value(expected)) << S("✓");
    line << Chain(steps);
    return Checked(line, computed, expected);
}

} // namespace solvers::parts
