// Number text conversions: what a box's text means as a number, and how a
// number is written back into a box. Pure functions, no locale, no widgets:
// the same text means the same number on every machine.
//
// Box text -> IsNumericText / TextToReal (strict) or LeadingReal (lenient)
// -> the exact decimal the text writes (a Rational) -> the solvers' exact
// arithmetic -> RealToText / RealToSignedText, which round once for display.
#pragma once

#include "numbers/exact.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace numbers
{

// A number is: optional white space, an optional sign (+, -, U+2212), digits
// (ASCII, Arabic-Indic or Extended Arabic-Indic, mixed) with at most one
// separator (".", "," or U+066B) and at least one digit, an optional exponent
// ("e" or "E", optional sign, digits), optional white space. The invisible
// marks LRM, RLM and ALM are ignored wherever they stand; any other
// formatting character (an override or isolate, which would show the digits
// in another order) makes the text no number. A value beyond the range of a
// double is no number either.
bool IsNumericText(QStringView text);

// Below this a value reads as zero, as a double would: it keeps the work of
// a solve bounded whatever exponent a text writes.
constexpr long long kSmallestExponent = -4000;

// The exact value the text writes ("0.1" is one tenth); nullopt when the
// text is not a number. A value below 1E-4000 in magnitude reads as 0.
std::optional<Rational> TextToReal(QStringView text);

// The longest number at the start of the text (after white space and marks),
// the rest ignored: "12e" gives 12, "3.5.1" gives 3.5. 0 when the text does
// not start with a number; nullopt when that number lies beyond the range of
// a double.
std::optional<Rational> LeadingReal(QStringView text);

// False when the text holds a formatting character other than LRM, RLM and
// ALM: what it shows is not what a reader of its digits would take.
bool ShowsWhatItHolds(QStringView text);

// General form of the value rounded once to 15 significant digits, ties away
// from zero: plain decimals ("0.5", "-120") for a rounded magnitude in
// [1E-04, 1E+15), else "1.5E-05", "-5E+201", "1E+600"; "0" for zero.
QString RealToText(const Surd& value);

// The general form with one leading sign position (space or minus) and no 0
// before the point (" .33333", "-.5", " 0"). With `decimals`, the value is
// rounded at that many places after the point, or at 15 significant digits
// where that is coarser, still once.
QString RealToSignedText(const Surd& value, std::optional<int> decimals = std::nullopt);

// The value rounded once at `places` places after the point, ties away from
// zero, every place written as a teacher writes it: "0.13", "-0.13", "2.00",
// "0.00" (no sign on a value that rounds to zero). A value whose 15
// significant digits end before those places keeps the general form of
// RealToText: no digits are written that were not computed.
QString RealToPlacesText(const Surd& value, int places);

// The exact value in the general form, when it is a decimal of at most
// `maxDigits` significant digits: "0.225", "-2.5", "1E-400". Nothing for a
// value such as 1/3, which no decimal writes.
std::optional<QString> ExactText(const Rational& value, int maxDigits);

// Every digit of a decimal in plain positional form, at any size:
// "-0.00125", "1200000000000000000000".
QString WrittenOut(const DecimalDigits& d);

} // namespace numbers
