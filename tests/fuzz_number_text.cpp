// libFuzzer target for the number text conversions. The input bytes are read
// as UTF-16 (so lone surrogates and NUL occur) and checked for consistency:
// IsNumericText agrees with TextToReal, LeadingReal agrees on numbers, and
// every text the writers produce is a number that is written the same way
// again after reading it back.
#include "platform/number_text.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace platform;

namespace
{

[[noreturn]] void Fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "fuzz_number_text: %s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Reads a written text back; it must be a number.
double ReadBack(const QString& written, const char* writer)
{
    const std::optional<double> value = TextToReal(written);
    if (!value)
        Fail(writer, written);
    return *value;
}

void CheckWriters(double v, QStringView pattern)
{
    const QString text = RealToText(v);
    const double back = ReadBack(text, "RealToText wrote a non-number");
    if (RealToText(back) != text)
        Fail("RealToText not stable after reading back", text);

    const QString signedText = RealToSignedText(v);
    if (!Same(ReadBack(signedText, "RealToSignedText wrote a non-number"), back))
        Fail("RealToSignedText differs in value from RealToText", signedText);

    // The display chain of the three-variable solver.
    static const QString displayPattern = QStringLiteral("0#.#####");
    const QString formatted = FormatPattern(v, displayPattern);
    const double formattedBack = ReadBack(formatted, "FormatPattern wrote a non-number");
    if (FormatPattern(formattedBack, displayPattern) != formatted)
        Fail("FormatPattern not stable after reading back", formatted);
    ReadBack(RealToSignedText(formattedBack), "RealToSignedText wrote a non-number");

    // Any text as a pattern: its stray characters are ignored.
    const QString general = FormatPattern(v, pattern);
    if (FormatPattern(ReadBack(general, "FormatPattern wrote a non-number"), pattern) != general)
        Fail("FormatPattern not stable with this pattern", pattern.toString());

    // With enough decimals the pattern writes the exact value.
    static const QString exactPattern = "0." + QString(1074, QChar(u'#'));
    const QString exact = FormatPattern(v, exactPattern);
    if (v != 0 && !Same(ReadBack(exact, "FormatPattern wrote a non-number"), v))
        Fail("exact decimals do not read back as the value", exact);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString text;
    text.reserve(static_cast<qsizetype>(size / 2));
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text += QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));

    const std::optional<double> value = TextToReal(text);
    if (IsNumericText(text) != value.has_value())
        Fail("IsNumericText disagrees with TextToReal", text);
    const std::optional<double> leading = LeadingReal(text);
    if (value && !(leading && Same(*leading, *value)))
        Fail("LeadingReal disagrees with TextToReal", text);

    if (value)
        CheckWriters(*value, text);
    // The same bytes as a double reach values no short text writes.
    if (size >= 8) {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= std::uint64_t{data[i]} << (8 * i);
        const double raw = std::bit_cast<double>(bits);
        if (std::isfinite(raw))
            CheckWriters(raw, text);
        else if (!RealToText(raw).isEmpty() || !RealToSignedText(raw).isEmpty() ||
                 !FormatPattern(raw, text).isEmpty())
            Fail("a non-finite value wrote text", text);
    }
    return 0;
}
