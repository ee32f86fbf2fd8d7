// Number text conversions: what a box's text means as a number, and how a
// number is written back into a box. Pure functions, no locale, no widgets:
// the same text means the same number on every machine.
//
// Box text -> IsNumericText / TextToReal (strict) or LeadingReal (lenient)
// -> double -> RealToText, or FormatPattern -> TextToReal -> RealToSignedText.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace platform
{

// True exactly when TextToReal succeeds. A number is: optional white space,
// an optional sign (+, -, U+2212), digits (ASCII, Arabic-Indic or Extended
// Arabic-Indic, mixed) with at most one separator (".", "," or U+066B) and at
// least one digit, an optional exponent ("e" or "E", optional sign, digits),
// optional white space. Bidirectional marks are ignored wherever they stand.
bool IsNumericText(QStringView text);

// The double nearest to the written value; nullopt when the text is not a
// number or its value lies beyond the range of a double. Underflow rounds,
// to zero if need be; "-0" gives negative zero.
std::optional<double> TextToReal(QStringView text);

// The longest number at the start of the text (after white space and marks),
// the rest ignored: "12e" gives 12, "3.5.1" gives 3.5. 0 when the text does
// not start with a number; nullopt when that number lies beyond the range of
// a double.
std::optional<double> LeadingReal(QStringView text);

// General form: at most 15 significant digits, rounded to nearest with ties
// away from zero, "0" for both zeros; plain decimals ("0.5", "-120") for a
// rounded magnitude in [1E-04, 1E+15), else "1.5E-05", "-5E+201". The few
// doubles just below DBL_MAX are cut rather than rounded to 15 digits, so
// the text reads back. Every text written reads back through TextToReal.
//
// These three writers are never given an infinity or NaN by the program;
// for one they give the empty text, which is not a number.
QString RealToText(double value);

// Digit pattern of '0', '#' and one '.', e.g. "0#.#####": as many decimals as
// the pattern has positions after the point, rounded on the exact value with
// ties away from zero, trailing zeros at '#' places dropped; every integer digit
// the value needs, padded with zeros from the leftmost '0' to the point. The
// point ("." always) is written whenever the pattern has one. No minus sign
// on a value that rounds to zero. Other pattern characters are ignored, and
// a value that would write no digit at all writes "0".
QString FormatPattern(double value, QStringView pattern);

// General form with one leading sign position (space, also for negative
// zero, or minus) and no 0 before the point: " .33333", "-.5", " 0".
QString RealToSignedText(double value);

} // namespace platform
