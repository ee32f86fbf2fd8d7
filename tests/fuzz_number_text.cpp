// libFuzzer target for the number text conversions. The input bytes are read
// as UTF-16 (so lone surrogates and NUL occur) and checked for consistency:
// IsNumericText agrees with TextToReal, LeadingReal agrees on numbers, and
// every text the writers produce is a number (within the range of a double)
// that reads back as the value rounded, and is written the same way again.
#include "numbers/number_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

using namespace numbers;

namespace
{

[[noreturn]] void Fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "fuzz_number_text: %s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

void CheckWriters(const Rational& v)
{
    const QString text = RealToText(v);
    const std::optional<Rational> back = TextToReal(text);
    if (!back) {
        // Rounded up past the largest double: only at the very top.
        if (v.abs() < Rational::FromDecimal(false, "179769313486231", 294))
            Fail("RealToText wrote a non-number", text);
        return;
    }
    if (back->isZero() && !v.isZero()) {
        // Below 1E-4000 a text reads as zero, as a double would.
        if (v.abs() >= Rational::FromDecimal(false, "1", -4000))
            Fail("RealToText wrote a text that reads as zero", text);
        return;
    }
    if (RealToText(*back) != text)
        Fail("RealToText not stable after reading back", text);
    // Half a unit of the 15th digit at most.
    if ((*back - v).abs() * Rational::FromDecimal(false, "2", 14) > v.abs())
        Fail("RealToText is not the value rounded to 15 digits", text);

    const QString signedText = RealToSignedText(v);
    const std::optional<Rational> signedBack = TextToReal(signedText);
    if (!signedBack || !(*signedBack == *back))
        Fail("RealToSignedText differs in value from RealToText", signedText);

    const QString fiveDecimals = RealToSignedText(v, 5);
    const std::optional<Rational> fiveBack = TextToReal(fiveDecimals);
    if (!fiveBack)
        Fail("RealToSignedText with decimals wrote a non-number", fiveDecimals);
    if (RealToSignedText(*fiveBack, 5) != fiveDecimals)
        Fail("RealToSignedText with decimals not stable", fiveDecimals);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString text;
    text.reserve(static_cast<qsizetype>(size / 2));
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text += QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));

    const std::optional<Rational> value = TextToReal(text);
    if (IsNumericText(text) != value.has_value())
        Fail("IsNumericText disagrees with TextToReal", text);
    const std::optional<Rational> leading = LeadingReal(text);
    if (value && !(leading && *leading == *value))
        Fail("LeadingReal disagrees with TextToReal", text);
    if (value && !ShowsWhatItHolds(text))
        Fail("a number holds a formatting character that changes what it shows", text);

    if (value)
        CheckWriters(*value);
    // The same bytes as digits and an exponent reach values no short text
    // writes, such as quotients far beyond the range of a double.
    if (size >= 4) {
        std::string digits;
        for (std::size_t i = 3; i < size && digits.size() < 40; ++i)
            digits += static_cast<char>('0' + data[i] % 10);
        const long long exponent = static_cast<long long>(data[0] | data[1] << 8) - 32768;
        const Rational numerator = Rational::FromDecimal(data[2] & 1, digits, exponent / 8);
        const Rational denominator = Rational::FromDecimal(false, std::to_string(1 + data[2]), 0);
        CheckWriters(numerator / denominator);
    }
    return 0;
}
