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

namespace platform {

// True exactly when TextToReal succeeds.
bool IsNumericText(QStringView text);

// The double nearest to the written value; nullopt when the text is not a
// number or its value lies beyond the range of a double. Underflow rounds.
std::optional<double> TextToReal(QStringView text);

// The number at the start of the text, the rest ignored; 0 when the text
// does not start with a number. nullopt when that number lies beyond the
// range of a double.
std::optional<double> LeadingReal(QStringView text);

// General form: at most 15 significant digits, "0" for both zeros.
QString RealToText(double value);

// Digit pattern of '0', '#' and one '.', e.g. "0#.#####".
QString FormatPattern(double value, QStringView pattern);

// General form with one leading sign position (space or minus), no 0
// before the point when the magnitude is below 1.
QString RealToSignedText(double value);

} // namespace platform
