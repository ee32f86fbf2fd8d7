#include "working/plain_text.h"

#include <QStringList>

#include <algorithm>

namespace working
{

namespace
{

const QChar kLeftToRightMark(0x200E);
const QChar kRightToLeftMark(0x200F);

bool IsDigit(QChar c)
{
    return c.isDigit() || (c >= QChar(0x2070) && c <= QChar(0x2079)) || c == QChar(0x00B9) ||
           c == QChar(0x00B2) || c == QChar(0x00B3);
}

// Digits, with separators only between digits, keep their left-to-right
// order in a right-to-left line by themselves. Anything else ("1.5E-05",
// "10⁻²⁰", a box's ".5") is held together by a left-to-right mark before
// it, and a right-to-left mark after it keeps the numbers that follow from
// joining its direction.
QString Unbroken(const QString& text)
{
    bool whole = !text.isEmpty() && IsDigit(text.front()) && IsDigit(text.back());
    for (QChar c : text)
        whole = whole && (IsDigit(c) || QStringLiteral(".,/\u066B").contains(c));
    return whole ? text : kLeftToRightMark + text + kRightToLeftMark;
}

// A number: its sign first, outside, then its digits.
QString Signed(const QString& text, const NumberStyle& style)
{
    if (text.startsWith(style.minus))
        return style.minus + Unbroken(text.mid(1));
    return Unbroken(text);
}

// What needs no parentheses around it in a quotient or under a root.
bool IsSimple(const Math& m)
{
    switch (m.kind()) {
    case Math::Kind::Number:
    case Math::Kind::Symbol:
    case Math::Kind::Power:
    case Math::Kind::Subscript:
    case Math::Kind::Parentheses:
        return true;
    case Math::Kind::Root:
        return IsSimple(m.items()[0]);
    default:
        return false;
    }
}

// A whole number, or a power of ten with a positive exponent: digits only,
// so that "a/b" of two of them stays one left-to-right unit.
bool IsDigits(const Math& m)
{
    if (m.kind() == Math::Kind::Number)
        return true;
    if (m.kind() != Math::Kind::Power || m.negative() || !IsDigits(m.items()[0]) ||
        m.items()[1].kind() != Math::Kind::Number)
        return false;
    const auto* exponent = std::get_if<numbers::Rational>(&m.items()[1].number());
    return exponent && exponent->sign() > 0;
}

// An index written inline with raised or lowered digits and signs.
QString Index(const Math& index, const QString& digits, QChar minus, const NumberStyle& style)
{
    const QString characters = index.kind() == Math::Kind::Number
                                   ? NumberText(index.number(), style)
                                   : StyledDigits(index.text(), style);
    QString written;
    for (QChar c : characters)
        written += c.isDigit() ? digits[c.digitValue()] : c == style.minus ? minus : c;
    return written;
}

QString SymbolText(const Math& symbol, const NumberStyle& style)
{
    QString text = StyledDigits(symbol.text(), style);
    // A letter such as Δ would draw the numbers after it into its own
    // left-to-right run.
    for (QChar c : text) {
        if (c.direction() == QChar::DirL)
            return text + kRightToLeftMark;
    }
    return text;
}

} // namespace

QString PlainText(const Math& math, const NumberStyle& style)
{
    const auto& items = math.items();
    const QString sign = math.negative() ? QString(style.minus) : QString();
    switch (math.kind()) {
    case Math::Kind::Number:
        return Signed(NumberText(math.number(), style), style);
    case Math::Kind::Symbol:
        return SymbolText(math, style);
    case Math::Kind::Row: {
        QStringList parts;
        for (const Math& item : items)
            parts << PlainText(item, style);
        return parts.join(QLatin1Char(' '));
    }
    case Math::Kind::Fraction: {
        const Math& numerator = items[0];
        const Math& denominator = items[1];
        // Numbers keep "/", one left-to-right unit, numerator first.
        if (IsDigits(numerator) && IsDigits(denominator))
            return sign + Unbroken(PlainText(numerator, style) + QLatin1Char('/') +
                                   PlainText(denominator, style));
        auto part = [&style](const Math& m) {
            return IsSimple(m) ? PlainText(m, style)
                               : QLatin1Char('(') + PlainText(m, style) + QLatin1Char(')');
        };
        const QString quotient = part(numerator) + QStringLiteral(" ÷ ") + part(denominator);
        if (sign.isEmpty() || IsSimple(numerator))
            return sign + quotient;
        return sign + QLatin1Char('(') + quotient + QLatin1Char(')');
    }
    case Math::Kind::Root: {
        const Math& radicand = items[0];
        if (IsSimple(radicand))
            return sign + QStringLiteral("√") + PlainText(radicand, style);
        return sign + QStringLiteral("√(") + PlainText(radicand, style) + QLatin1Char(')');
    }
    case Math::Kind::Power: {
        const QString power = PlainText(items[0], style) +
                              Index(items[1], QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹"), QChar(0x207B), style);
        // A number's power reads with the number, left to right.
        return sign + (items[0].kind() == Math::Kind::Number ? Unbroken(power) : power);
    }
    case Math::Kind::Subscript:
        return PlainText(items[0], style) +
               Index(items[1], QStringLiteral("₀₁₂₃₄₅₆₇₈₉"), QChar(0x208B), style);
    case Math::Kind::Parentheses:
        return QLatin1Char('(') + PlainText(items[0], style) + QLatin1Char(')');
    case Math::Kind::Determinant: {
        // "| a  b ; c  d |": two spaces between cells, a semicolon between rows.
        QString text = QStringLiteral("|");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool rowStart = i % static_cast<std::size_t>(math.columns()) == 0;
            text += (i == 0     ? QStringLiteral(" ")
                     : rowStart ? QStringLiteral(" ; ")
                                : QStringLiteral("  ")) +
                    PlainText(items[i], style);
        }
        return text + QStringLiteral(" |");
    }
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

QString LeftToRight(const QString& plain)
{
    // The mark after the isolate's start holds a leading sign to its
    // number ("−3 x"), also where a reader takes the isolate's start from
    // the right-to-left text before it.
    static const QString start = QStringLiteral("\u2066\u200E");
    const auto rightToLeft = [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    };
    QString text;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        text += c == kRightToLeftMark ? kLeftToRightMark : c;
        if (!rightToLeft(c))
            continue;
        // A name's Arabic words (م1, مجموعة الحل) end with a mark, so that
        // the numbers and signs after them read left to right.
        qsizetype next = i + 1;
        while (next < plain.size() && plain[next] == QLatin1Char(' '))
            ++next;
        const bool wordFollows = next > i + 1 && next < plain.size() && rightToLeft(plain[next]);
        if (i + 1 == plain.size() || (!rightToLeft(plain[i + 1]) && !wordFollows))
            text += kLeftToRightMark;
    }
    // A table's rows each read left to right.
    text.replace(QLatin1Char('\n'), QChar(0x2069) + QLatin1Char('\n') + start);
    return start + text + QChar(0x2069);
}

QString PlainText(const Line& line, const NumberStyle& style, bool mathLeftToRight)
{
    QString text = kRightToLeftMark;
    // Left to right, pieces of mathematics with only signs between them
    // ("،", ":") read as one, as they are drawn.
    QString run;
    const auto endRun = [&text, &run] {
        if (!run.isEmpty())
            text += LeftToRight(run);
        run.clear();
    };
    bool first = true;
    for (const Line::Piece& piece : line.pieces) {
        const auto* words = std::get_if<QString>(&piece);
        const QString space =
            !first && !(words && StartsWithPunctuation(*words)) ? QStringLiteral(" ") : QString();
        const QString written = words ? *words : PlainText(std::get<Math>(piece), style);
        first = false;
        const bool math = !words || std::none_of(words->begin(), words->end(),
                                                 [](QChar c) { return c.isLetter(); });
        if (mathLeftToRight && math) {
            if (run.isEmpty())
                text += space;
            else
                run += space;
            run += written;
            continue;
        }
        endRun();
        text += space + written;
    }
    endRun();
    return text;
}

QString PlainText(const Working& working, const NumberStyle& style, bool mathLeftToRight)
{
    QStringList lines;
    if (!working.title.isEmpty())
        lines << kRightToLeftMark + working.title;
    for (const Line& line : working.lines)
        lines << PlainText(line, style, mathLeftToRight);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace working
