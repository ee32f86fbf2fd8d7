// How the numbers of a working are written. A number node keeps its value
// until it is drawn or copied; NumberText is the one place that turns it
// into text, under a NumberStyle: the digits, the minus sign and the decimal
// mark. The default style is the program's: Latin digits, the minus sign of
// mathematics (U+2212) and a point. Symbols that hold digits (the 1 of س₁,
// the ٢ of "٢ أ") are letters of the working, not numbers, and keep them.
#pragma once

#include "numbers/exact.h"

#include <QChar>
#include <QString>

#include <variant>

namespace working
{

// The digits of a decimal in the working: few enough to read, enough for
// every exact value a school exercise gives.
constexpr int kExactDigits = 30;

// A number as the working holds it: an exact value (a decimal of at most
// kExactDigits significant digits, or an integer), a value rounded as its
// window shows it (15 digits), or a box's own text.
using Number = std::variant<numbers::Rational, numbers::Surd, QString>;

struct NumberStyle {
    enum class Digits {
        Latin,       // 0123456789
        ArabicIndic, // ٠١٢٣٤٥٦٧٨٩
    };
    Digits digits = Digits::Latin;
    // Before a negative number; an exponent keeps the box's "-".
    QChar minus = QChar(0x2212);
    QChar decimalMark = QLatin1Char('.');
};

// The number written in `style`, its digits left to right: "−2.5", "1/3"
// is two numbers, "1.5E-05".
QString NumberText(const Number& number, const NumberStyle& style = {});

} // namespace working
