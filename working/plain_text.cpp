#include "working/plain_text.h"

#include <QStringList>

namespace working
{

namespace
{

const QChar kLeftToRightIsolate(0x2066);
const QChar kPopIsolate(0x2069);
const QChar kRightToLeftMark(0x200F);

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

// The characters of a symbol or a number, for an index written inline.
QString Characters(const Math& m, const NumberStyle& style)
{
    return m.kind() == Math::Kind::Number ? NumberText(m.number(), style) : m.text();
}

// An index written inline with raised or lowered digits.
QString Index(const Math& index, const QString& digits, const NumberStyle& style)
{
    QString written;
    for (QChar c : Characters(index, style))
        written += c.isDigit() ? digits[c.digitValue()] : c;
    return written;
}

} // namespace

QString PlainText(const Math& math, const NumberStyle& style)
{
    const auto& items = math.items();
    switch (math.kind()) {
    case Math::Kind::Number:
        return Isolated(NumberText(math.number(), style));
    case Math::Kind::Symbol:
        return math.text();
    case Math::Kind::Row: {
        QStringList parts;
        for (const Math& item : items)
            parts << PlainText(item, style);
        return parts.join(QLatin1Char(' '));
    }
    case Math::Kind::Fraction: {
        const Math& numerator = items[0];
        const Math& denominator = items[1];
        const QString sign = math.negative() ? QString(style.minus) : QString();
        if (numerator.kind() == Math::Kind::Number && denominator.kind() == Math::Kind::Number)
            return Isolated(sign + NumberText(numerator.number(), style) + QLatin1Char('/') +
                            NumberText(denominator.number(), style));
        auto part = [&style](const Math& m) {
            return IsSimple(m) ? PlainText(m, style)
                               : QLatin1Char('(') + PlainText(m, style) + QLatin1Char(')');
        };
        const QString quotient = part(numerator) + QStringLiteral(" ÷ ") + part(denominator);
        return sign.isEmpty() ? quotient : sign + QLatin1Char('(') + quotient + QLatin1Char(')');
    }
    case Math::Kind::Root: {
        const Math& radicand = items[0];
        if (radicand.kind() == Math::Kind::Number)
            return Isolated(QStringLiteral("√") + NumberText(radicand.number(), style));
        if (radicand.kind() == Math::Kind::Symbol)
            return QStringLiteral("√") + radicand.text();
        return QStringLiteral("√(") + PlainText(radicand, style) + QLatin1Char(')');
    }
    case Math::Kind::Power:
        return PlainText(items[0], style) + Index(items[1], QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹"), style);
    case Math::Kind::Subscript:
        return PlainText(items[0], style) + Index(items[1], QStringLiteral("₀₁₂₃₄₅₆₇₈₉"), style);
    case Math::Kind::Parentheses:
        return QLatin1Char('(') + PlainText(items[0], style) + QLatin1Char(')');
    case Math::Kind::Determinant:
        return QStringLiteral("| ") + PlainText(items[0], style) + QStringLiteral("  ") +
               PlainText(items[1], style) + QStringLiteral(" ; ") + PlainText(items[2], style) +
               QStringLiteral("  ") + PlainText(items[3], style) + QStringLiteral(" |");
    case Math::Kind::Table: {
        QStringList rows;
        for (const Math& row : items) {
            QString line = QStringLiteral("|");
            int column = 0;
            for (const Math& cell : row.items()) {
                ++column;
                line += QLatin1Char(' ') + PlainText(cell, style) + QStringLiteral(" |");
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

QString PlainText(const Line& line, const NumberStyle& style)
{
    QString text = kRightToLeftMark;
    bool first = true;
    for (const Line::Piece& piece : line.pieces) {
        const auto* words = std::get_if<QString>(&piece);
        if (!first && !(words && StartsWithPunctuation(*words)))
            text += QLatin1Char(' ');
        text += words ? *words : PlainText(std::get<Math>(piece), style);
        first = false;
    }
    return text;
}

QString PlainText(const Working& working, const NumberStyle& style)
{
    QStringList lines;
    if (!working.title.isEmpty())
        lines << kRightToLeftMark + working.title;
    for (const Line& line : working.lines)
        lines << PlainText(line, style);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace working
