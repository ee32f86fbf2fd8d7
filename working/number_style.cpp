/*
 * Turns a number node into text. Exact values are written out and approximations rounded as they
 * ask; then the style's minus, decimal mark and digits are applied, in that order.
 */
#include "working/number_style.h"

#include "numbers/number_text.h"

namespace working
{

namespace
{

// An exact value written out; an approximation rounded as it asks,
// as numbers/number_text writes it.
QString GeneralForm(const Number& number)
{
    if (const auto* exact = std::get_if<numbers::Rational>(&number)) {
        if (const auto digits = numbers::ExactDigits(*exact))
            return numbers::WrittenOut(*digits);
        return numbers::RealToText(*exact); // never a number node's value
    }
    if (const auto* rounded = std::get_if<Approximation>(&number)) {
        if (!rounded->places)
            return numbers::RealToText(rounded->value);
        if (rounded->asTaught)
            return numbers::RealToPlacesText(rounded->value, *rounded->places);
        // The signed form is trimmed of surrounding spaces before it is styled.
        return numbers::RealToSignedText(rounded->value, *rounded->places).trimmed();
    }
    return std::get<QString>(number);
}

} // namespace

QString NumberText(const Number& number, const NumberStyle& style)
{
    QString text = GeneralForm(number);
    // Only a leading '-' becomes the style's minus; one inside, as in "1.5E-05", is kept.
    if (text.startsWith(QLatin1Char('-')))
        text[0] = style.minus;
    for (QChar& c : text) {
        if (c == QLatin1Char('.'))
            c = style.decimalMark;
    }
    return StyledDigits(std::move(text), style);
}

QString StyledDigits(QString text, const NumberStyle& style)
{
    if (style.digits == NumberStyle::Digits::ArabicIndic) {
        for (QChar& c : text) {
            // Each ASCII digit moves to the same place counted from U+0660, so '7' becomes U+0667.
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                c = QChar(0x0660 + c.digitValue());
        }
    }
    return text;
}

} // namespace working
