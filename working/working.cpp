#include "working/working.h"

#include "numbers/number_text.h"

#include <algorithm>
#include <utility>

namespace working
{

using numbers::ExactText;
using numbers::Rational;
using numbers::Surd;

namespace
{

bool SameNumber(const Number& a, const Number& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* exact = std::get_if<Rational>(&a))
        return *exact == std::get<Rational>(b);
    if (const auto* rounded = std::get_if<Surd>(&a)) {
        const Surd& other = std::get<Surd>(b);
        return rounded->rational() == other.rational() &&
               rounded->coefficient() == other.coefficient() &&
               rounded->radicand() == other.radicand();
    }
    return std::get<QString>(a) == std::get<QString>(b);
}

} // namespace

Math Math::Value(const Rational& value)
{
    if (ExactText(value, kExactDigits))
        return Math(value);
    const Rational numerator = value.abs().numerator();
    const Rational denominator = value.denominator();
    if (ExactText(numerator, kExactDigits) && ExactText(denominator, kExactDigits))
        return Fraction(Math(numerator), Math(denominator), value.sign() < 0);
    return Row({Symbol(QStringLiteral("≈")), Decimal(value)});
}

Math Math::Term(const Rational& value)
{
    Math m = Value(value);
    return value.sign() < 0 ? Parentheses(std::move(m)) : m;
}

Math Math::Decimal(const Surd& value)
{
    return Math(value);
}

Math Math::Shown(const QString& boxText)
{
    return Math(boxText.trimmed());
}

Math Math::Symbol(const QString& text)
{
    return Math(Kind::Symbol, text);
}

Math Math::Row(std::vector<Math> items)
{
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

Math Math::Root(Math radicand)
{
    return Math(Kind::Root, {}, {std::move(radicand)});
}

Math Math::Power(Math base, Math exponent)
{
    return Math(Kind::Power, {}, {std::move(base), std::move(exponent)});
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
    Math m(Kind::Determinant, {}, {std::move(a), std::move(b), std::move(c), std::move(d)});
    m.columns_ = 2;
    return m;
}

Math Math::Table(std::vector<std::vector<Math>> rows, int separatorBefore)
{
    Math m(Kind::Table);
    for (auto& row : rows) {
        m.columns_ = std::max(m.columns_, static_cast<int>(row.size()));
        m.items_.push_back(Row(std::move(row)));
    }
    m.separator_ = separatorBefore;
    return m;
}

bool operator==(const Math& a, const Math& b)
{
    if (a.kind_ != b.kind_ || a.text_ != b.text_ || a.negative_ != b.negative_ ||
        a.columns_ != b.columns_ || a.separator_ != b.separator_ || a.items_ != b.items_)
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
    return lines.back();
}

} // namespace working
