// How the numbers of a working are written. A number node keeps its value
// until it is drawn or copied; NumberText is the one place that turns it
// into text, under a NumberStyle: the digits, the minus sign and the decimal
// mark. The default style is the program's: Latin digits, the minus sign of
// mathematics (U+2212) and a point. The digits of a formula (the 4 of
// "ب² − 4 أ ج", the 1 of س₁) are numbers too, and a name's digits (م1)
// follow the same style through StyledDigits, so that one working never
// shows two digit systems.
#pragma once

#include "numbers/exact.h"

#include <QChar>
#include <QString>

#include <optional>
#include <variant>

namespace working
{

// A value after "≈", rounded only when it is written: at 15 significant
// digits as the result boxes write it (no `places`), at `places` places in
// the form of the three-variable window's boxes (".33333"), or, `asTaught`,
// at `places` places every one written ("0.33", "2.00"), as an exercise asks
// for (working/rounding.h).
struct Approximation {
    numbers::Surd value;
    std::optional<int> places;
    bool asTaught = false;
};

// A number as the working holds it: an exact value (a decimal, written out
// digit for digit however long; Math::Value decides when a value is better
// written as a × 10ⁿ), an approximation, or a box's own text.
using Number = std::variant<numbers::Rational, Approximation, QString>;

struct NumberStyle {
    enum class Digits {
        Latin,       // 0123456789
        ArabicIndic, // ٠١٢٣٤٥٦٧٨٩
    };
    Digits digits = Digits::Latin;
    // Before a negative number; an exponent keeps the box's "-".
    QChar minus = QChar(0x2212);
    QChar decimalMark = QLatin1Char('.');

    friend bool operator==(const NumberStyle&, const NumberStyle&) = default;
};

// The number written in `style`, its digits left to right: "−2.5",
// "99999999999999999996"; an approximation as it is rounded, "1.5E-05",
// ".33333", "0.33". "1/3" is two numbers.
QString NumberText(const Number& number, const NumberStyle& style = {});

// The ASCII digits of a name such as م1 in the digits of `style`.
QString StyledDigits(QString text, const NumberStyle& style = {});

} // namespace working
