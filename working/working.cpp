#include "working/working.h"

#include "numbers/number_text.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace working
{

using numbers::ExactText;
using numbers::Rational;
using numbers::RealToText;
using numbers::Surd;

namespace
{

// The digits of a decimal in the working: few enough to read, enough for
// every exact value a school exercise gives.
constexpr int kExactDigits = 30;

const QChar kMinus(0x2212);
const QChar kLeftToRightIsolate(0x2066);
const QChar kPopIsolate(0x2069);
const QChar kRightToLeftMark(0x200F);

// A box writes "-"; the working writes the minus sign of mathematics before
// a number, and keeps the exponent as the box writes it: "−2.5E-05".
QString WithMinusSign(QString text)
{
    if (text.startsWith(QLatin1Char('-')))
        text[0] = kMinus;
    return text;
}

QString Isolated(const QString& text)
{
    return kLeftToRightIsolate + text + kPopIsolate;
}

// What needs no parentheses around it in a quotient.
bool IsSimple(const Math& m)
{
    return m.kind() == Math::Kind::Number || m.kind() == Math::Kind::Symbol ||
           (m.kind() == Math::Kind::Root && IsSimple(m.items()[0]));
}

} // namespace

Math Math::Value(const Rational& value)
{
    if (const auto text = ExactText(value, kExactDigits))
        return Math(Kind::Number, WithMinusSign(*text));
    if (const auto numerator = ExactText(value.abs().numerator(), kExactDigits)) {
        if (const auto denominator = ExactText(value.denominator(), kExactDigits))
            return Fraction(Math(Kind::Number, *numerator), Math(Kind::Number, *denominator),
                            value.sign() < 0);
    }
    return Row({Symbol(QStringLiteral("≈")), Decimal(value)});
}

Math Math::Term(const Rational& value)
{
    Math m = Value(value);
    return value.sign() < 0 ? Parentheses(std::move(m)) : m;
}

Math Math::Decimal(const Surd& value)
{
    return Math(Kind::Number, WithMinusSign(RealToText(value)));
}

Math Math::Shown(const QString& boxText)
{
    return Math(Kind::Number, WithMinusSign(boxText.trimmed()));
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
    return Math(Kind::Fraction, negative ? QString(kMinus) : QString(),
                {std::move(numerator), std::move(denominator)});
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

QString PlainText(const Math& math)
{
    const auto& items = math.items();
    switch (math.kind()) {
    case Math::Kind::Number:
        return Isolated(math.text());
    case Math::Kind::Symbol:
        return math.text();
    case Math::Kind::Row: {
        QStringList parts;
        for (const Math& item : items)
            parts << PlainText(item);
        return parts.join(QLatin1Char(' '));
    }
    case Math::Kind::Fraction: {
        const Math& numerator = items[0];
        const Math& denominator = items[1];
        if (numerator.kind() == Math::Kind::Number && denominator.kind() == Math::Kind::Number)
            return Isolated(math.text() + numerator.text() + QLatin1Char('/') + denominator.text());
        auto part = [](const Math& m) {
            return IsSimple(m) ? PlainText(m) : QLatin1Char('(') + PlainText(m) + QLatin1Char(')');
        };
        const QString quotient = part(numerator) + QStringLiteral(" ÷ ") + part(denominator);
        return math.text().isEmpty() ? quotient
                                     : math.text() + QLatin1Char('(') + quotient + QLatin1Char(')');
    }
    case Math::Kind::Root: {
        const Math& radicand = items[0];
        if (radicand.kind() == Math::Kind::Number)
            return Isolated(QStringLiteral("√") + radicand.text());
        if (radicand.kind() == Math::Kind::Symbol)
            return QStringLiteral("√") + radicand.text();
        return QStringLiteral("√(") + PlainText(radicand) + QLatin1Char(')');
    }
    case Math::Kind::Power: {
        const QString exponent = items[1].text();
        static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
        QString raised;
        for (QChar c : exponent)
            raised += c.isDigit() ? digits[c.digitValue()] : c;
        return PlainText(items[0]) + raised;
    }
    case Math::Kind::Subscript: {
        static const QString digits = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
        QString lowered;
        for (QChar c : items[1].text())
            lowered += c.isDigit() ? digits[c.digitValue()] : c;
        return PlainText(items[0]) + lowered;
    }
    case Math::Kind::Parentheses:
        return QLatin1Char('(') + PlainText(items[0]) + QLatin1Char(')');
    case Math::Kind::Determinant:
        return QStringLiteral("| ") + PlainText(items[0]) + QStringLiteral("  ") +
               PlainText(items[1]) + QStringLiteral(" ; ") + PlainText(items[2]) +
               QStringLiteral("  ") + PlainText(items[3]) + QStringLiteral(" |");
    case Math::Kind::Table: {
        QStringList rows;
        for (const Math& row : items) {
            QString line = QStringLiteral("|");
            int column = 0;
            for (const Math& cell : row.items()) {
                ++column;
                line += QLatin1Char(' ') + PlainText(cell) + QStringLiteral(" |");
                if (column + 1 == math.separatorBefore())
                    line += QLatin1Char('|');
            }
            rows << line;
        }
        return rows.join(QStringLiteral("\n") + kRightToLeftMark);
    }
    }
    return {};
}

bool StartsWithPunctuation(const QString& words)
{
    static const QString marks = QStringLiteral(":.،؛!؟)");
    return !words.isEmpty() && marks.contains(words.front());
}

QString PlainText(const Line& line)
{
    QString text = kRightToLeftMark;
    bool first = true;
    for (const Line::Piece& piece : line.pieces) {
        const auto* words = std::get_if<QString>(&piece);
        if (!first && !(words && StartsWithPunctuation(*words)))
            text += QLatin1Char(' ');
        text += words ? *words : PlainText(std::get<Math>(piece));
        first = false;
    }
    return text;
}

QString PlainText(const Working& working)
{
    QStringList lines;
    if (!working.title.isEmpty())
        lines << kRightToLeftMark + working.title;
    for (const Line& line : working.lines)
        lines << PlainText(line);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace working
