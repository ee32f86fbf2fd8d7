/*
 * Builds the Math trees and Lines that a working is made of, and compares them. Math::Value
 * chooses how an exact rational is drawn. It is a plain decimal when its digits are few and lie
 * near the point, a significand times a power of ten otherwise, and a fraction of whole numbers
 * when it has no finite decimal. The other factories set a kind, items and flags; Row unwraps a
 * single item, Determinant lays its cells flat and Table wraps each row. Equality compares every
 * field, and numbers by their alternative.
 */
#include "working/working.h"

#include "numbers/number_text.h"

#include <algorithm>
#include <utility>

namespace working
{

using numbers::Rational;
using numbers::Surd;

namespace
{

bool SameNumber(const Number& a, const Number& b)
{
    // The alternatives must match first. Approximations compare the surd's parts, the places and
    // asTaught, so the same value written with different places is unequal.
    if (a.index() != b.index())
        return false;
    if (const auto* exact = std::get_if<Rational>(&a))
        return *exact == std::get<Rational>(b);
    if (const auto* rounded = std::get_if<Approximation>(&a)) {
        const Approximation& other = std::get<Approximation>(b);
        return rounded->value.rational() == other.value.rational() &&
               rounded->value.coefficient() == other.value.coefficient() &&
               rounded->value.radicand() == other.value.radicand() &&
               rounded->places == other.places && rounded->asTaught == other.asTaught;
    }
    return std::get<QString>(a) == std::get<QString>(b);
}

} // namespace

namespace
{

// Where a value of this many digits, its first at 10^first, is written out:
// today's plain decimals, and whole numbers with no long run of zeros.
bool WrittenOut(long long first, std::size_t digits)
{
    // zeros counts the places from the last digit down to the units. For 25 followed by 20 zeros,
    // first is 21 and digits is 2, so zeros is 20 and the value is drawn as 2.5 × 10²¹.
    const long long zeros = first + 1 - static_cast<long long>(digits);
    // A value whose first digit lies from 10^-4 to 10^14 is written out. Above that range it is
    // written out only if at most two zeros follow its last digit.
    return (first >= -4 && first < 15) || (first >= 15 && zeros <= 2);
}

Math TenTo(long long exponent, bool negative = false)
{
    // The exponent is itself a Math::Value, and negative sets the sign of the whole power.
    return Math::Power(Math::Value(10), Math::Value(Rational(static_cast<long>(exponent))),
                       negative);
}

// `written` × 10^exponent, `written` left out when it is 1.
Math TimesTenTo(Math written, bool one, bool negative, long long exponent)
{
    // A significand of exactly 1 is dropped, so the sign goes on the power: 10^18 becomes 10¹⁸
    // alone.
    if (one)
        return TenTo(exponent, negative);
    // Otherwise the sign stays with the significand and the power carries none.
    return Math::Row({std::move(written), Math::Symbol(QStringLiteral("×")), TenTo(exponent)});
}

} // namespace

Math Math::Value(const Rational& value)
{
    if (const auto d = numbers::ExactDigits(value)) {
        // A value with no digits, or one that WrittenOut accepts, stays one number.
        if (d->digits.empty() || WrittenOut(d->exp10 - 1, d->digits.size()))
            return Math(value);
        // One digit before the point.
        const Rational significand = Rational::FromDecimal(
            d->negative, d->digits, 1 - static_cast<long long>(d->digits.size()));
        return TimesTenTo(Math(significand), d->digits == "1", d->negative, d->exp10 - 1);
    }
    // A fraction of whole numbers, each written as a whole number is.
    return Fraction(Value(value.abs().numerator()), Value(value.denominator()), value.sign() < 0);
}

Math Math::Term(const Rational& value)
{
    Math m = Value(value);
    // "(−8)", and "(2.5 × 10²⁵)" whose × would join the operator's product.
    return value.sign() < 0 || m.kind() == Kind::Row ? Parentheses(std::move(m)) : m;
}

Math Math::Decimal(const Surd& value)
{
    return Math(Approximation{value, std::nullopt, false});
}

Math Math::Decimal(const Surd& value, int places)
{
    return Math(Approximation{value, places, false});
}

Math Math::Shown(const QString& boxText)
{
    // Box text is kept as written except for surrounding whitespace; speech reads it through Read.
    return Math(boxText.trimmed());
}

Math Math::Symbol(const QString& text, Role role)
{
    return Math(Kind::Symbol, text, {}, role);
}

Math Math::Row(std::vector<Math> items)
{
    // A row of one item is that item itself.
    if (items.size() == 1)
        return std::move(items.front());
    return Math(Kind::Row, {}, std::move(items));
}

Math Math::Fraction(Math numerator, Math denominator, bool negative)
{
    Math m(Kind::Fraction, {}, {std::move(numerator), std::move(denominator)});
    m.negative_ = negative;
    return m;
}

Math Math::Root(Math radicand, bool negative)
{
    Math m(Kind::Root, {}, {std::move(radicand)});
    m.negative_ = negative;
    return m;
}

Math Math::Power(Math base, Math exponent, bool negative)
{
    Math m(Kind::Power, {}, {std::move(base), std::move(exponent)});
    m.negative_ = negative;
    return m;
}

Math Math::Subscript(Math base, Math index)
{
    return Math(Kind::Subscript, {}, {std::move(base), std::move(index)});
}

Math Math::Parentheses(Math inner)
{
    return Math(Kind::Parentheses, {}, {std::move(inner)});
}

Math Math::Determinant(Math a, Math b, Math c, Math d)
{
    return Determinant({{std::move(a), std::move(b)}, {std::move(c), std::move(d)}});
}

Math Math::Determinant(std::vector<std::vector<Math>> rows)
{
    // Held flat, row after row: `columns_` cells to a row.
    Math m(Kind::Determinant);
    // columns_ takes the number of rows, which equals the cells per row for a square determinant
    // such as the 2×2 above.
    m.columns_ = static_cast<int>(rows.size());
    for (auto& row : rows) {
        for (Math& cell : row)
            m.items_.push_back(std::move(cell));
    }
    return m;
}

Math Math::Table(std::vector<std::vector<Math>> rows, int separatorBefore)
{
    Math m(Kind::Table);
    for (auto& row : rows) {
        // columns_ keeps the widest row's length; shorter rows are not padded.
        m.columns_ = std::max(m.columns_, static_cast<int>(row.size()));
        m.items_.push_back(Row(std::move(row)));
    }
    m.separator_ = separatorBefore;
    return m;
}

bool operator==(const Math& a, const Math& b)
{
    // Items compare recursively through this operator. number_ is compared only for the Number
    // kind, where SameNumber handles each alternative.
    if (a.kind_ != b.kind_ || a.text_ != b.text_ || a.role_ != b.role_ ||
        a.negative_ != b.negative_ || a.columns_ != b.columns_ || a.separator_ != b.separator_ ||
        a.items_ != b.items_)
        return false;
    return a.kind_ != Math::Kind::Number || SameNumber(*a.number_, *b.number_);
}

Line& Line::operator<<(const QString& words)
{
    pieces.emplace_back(words);
    return *this;
}

Line& Line::operator<<(const char* words)
{
    // UTF-8 literals, such as the Arabic words, are converted before they join the line.
    return *this << QString::fromUtf8(words);
}

Line& Line::operator<<(Math math)
{
    pieces.emplace_back(std::move(math));
    return *this;
}

Line& Working::add(Line::Style style)
{
    lines.push_back(Line{style, {}});
    // The reference points into lines and is invalidated by a later add that makes the vector
    // reallocate.
    return lines.back();
}

} // namespace working
