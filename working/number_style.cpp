#include "working/number_style.h"

#include "numbers/number_text.h"

namespace working
{

namespace
{

// The general form of the boxes, as numbers/number_text writes it.
QString GeneralForm(const Number& number)
{
    if (const auto* exact = std::get_if<numbers::Rational>(&number)) {
        if (const auto text = numbers::ExactText(*exact, kExactDigits))
            return *text;
        return numbers::RealToText(*exact);
    }
    if (const auto* rounded = std::get_if<numbers::Surd>(&number))
        return numbers::RealToText(*rounded);
    return std::get<QString>(number);
}

} // namespace

QString NumberText(const Number& number, const NumberStyle& style)
{
    QString text = GeneralForm(number);
    if (text.startsWith(QLatin1Char('-')))
        text[0] = style.minus;
    for (QChar& c : text) {
        if (c == QLatin1Char('.'))
            c = style.decimalMark;
        else if (style.digits == NumberStyle::Digits::ArabicIndic && c.isDigit())
            c = QChar(0x0660 + c.digitValue());
    }
    return text;
}

} // namespace working
