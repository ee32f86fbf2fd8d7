// Number text conversions. Texts are reduced to ASCII decimal digits and
// handed to std::from_chars / std::to_chars, which are correctly rounded and
// follow no locale; everything around them (which characters count, rounding
// to a number of digits, the written forms) is done here on exact digits.
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform
{

namespace
{

// Significant digits kept from a text. Whether a decimal value lies above or
// below a rounding boundary between doubles is settled by its first 768
// significant digits plus whether anything nonzero follows; keeping more and
// a sticky digit makes the result exact for texts of any length.
constexpr std::size_t kMaxDigits = 800;

// Explicit exponents are read saturating: anything this large is far beyond
// the range of a double whatever the digits, and the sum with the digit
// count (at most a text's length) cannot overflow.
constexpr long long kExponentCap = 1000000;

// Enough significant digits to print any double exactly (at most 767).
constexpr int kExactPrecision = 780;

// A decimal number: |value| = 0.digits x 10^exp10, digits without leading
// zeros; no digits means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    bool sticky = false; // nonzero digits were dropped after digits
    long long exp10 = 0;
};

bool IsBidiMark(char16_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The Unicode White_Space characters, listed rather than taken from Qt's
// tables so that the accepted texts never change with a library update.
bool IsWhiteSpace(char16_t c)
{
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= 0x0660 && c <= 0x0669) // Arabic-Indic
        return c - 0x0660;
    if (c >= 0x06F0 && c <= 0x06F9) // Extended Arabic-Indic
        return c - 0x06F0;
    return -1;
}

bool IsSign(char16_t c)
{
    return c == u'+' || c == u'-' || c == 0x2212;
}
bool IsMinus(char16_t c)
{
    return c == u'-' || c == 0x2212;
}
bool IsDecimalSeparator(char16_t c)
{
    return c == u'.' || c == u',' || c == 0x066B;
}

// Walks a text with the bidirectional marks made invisible: they are
// ignored wherever they stand.
class Cursor
{
  public:
    explicit Cursor(QStringView text) : text_(text) { SkipMarks(); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char16_t Peek() const { return text_[pos_].unicode(); }
    void Advance()
    {
        ++pos_;
        SkipMarks();
    }
    void SkipWhiteSpace()
    {
        while (!AtEnd() && IsWhiteSpace(Peek()))
            Advance();
    }

  private:
    void SkipMarks()
    {
        while (pos_ < text_.size() && IsBidiMark(text_[pos_].unicode()))
            ++pos_;
    }
    QStringView text_;
    qsizetype pos_ = 0;
};

// Reads the longest number at the cursor: sign, digits with at most one
// separator (at least one digit), optional exponent. On success the cursor
// stands after it; on failure its position is unspecified.
bool ReadNumber(Cursor& c, Decimal& out)
{
    Decimal n;
    if (!c.AtEnd() && IsSign(c.Peek())) {
        n.negative = IsMinus(c.Peek());
        c.Advance();
    }
    bool anyDigit = false;
    bool afterPoint = false;
    bool started = false; // a nonzero digit has been seen
    while (!c.AtEnd()) {
        const char16_t ch = c.Peek();
        const int d = DigitValue(ch);
        if (d >= 0) {
            anyDigit = true;
            c.Advance();
            if (!started) {
                // Leading zeros carry no digit; after the point they only
                // move the exponent.
                if (d == 0) {
                    if (afterPoint)
                        --n.exp10;
                    continue;
                }
                started = true;
            }
            if (!afterPoint)
                ++n.exp10;
            if (n.digits.size() < kMaxDigits)
                n.digits.push_back(static_cast<char>('0' + d));
            else if (d != 0)
                n.sticky = true;
            continue;
        }
        if (!afterPoint && IsDecimalSeparator(ch)) {
            afterPoint = true;
            c.Advance();
            continue;
        }
        break;
    }
    if (!anyDigit)
        return false;
    if (!started)
        n.exp10 = 0;

    // The exponent belongs to the number only when it has a digit; otherwise
    // the number ends before the "e".
    if (!c.AtEnd() && (c.Peek() == u'e' || c.Peek() == u'E')) {
        Cursor afterMantissa = c;
        c.Advance();
        bool negativeExponent = false;
        if (!c.AtEnd() && IsSign(c.Peek())) {
            negativeExponent = IsMinus(c.Peek());
            c.Advance();
        }
        long long exponent = 0;
        bool anyExponentDigit = false;
        int d = 0;
        while (!c.AtEnd() && (d = DigitValue(c.Peek())) >= 0) {
            anyExponentDigit = true;
            exponent = std::min(exponent * 10 + d, kExponentCap);
            c.Advance();
        }
        if (anyExponentDigit) {
            if (started)
                n.exp10 += negativeExponent ? -exponent : exponent;
        } else {
            c = afterMantissa;
        }
    }

    if (!n.sticky)
        while (!n.digits.empty() && n.digits.back() == '0')
            n.digits.pop_back();
    out = std::move(n);
    return true;
}

// The double nearest to a decimal; nullopt beyond the range of a double.
std::optional<double> ToDouble(const Decimal& n)
{
    const double zero = n.negative ? -0.0 : 0.0;
    if (n.digits.empty())
        return zero;
    // The value lies in [10^(exp10-1), 10^exp10).
    if (n.exp10 - 1 >= 309)
        return std::nullopt;
    if (n.exp10 <= -324) // below 1e-324: less than half the smallest subnormal
        return zero;

    char buffer[kMaxDigits + 32];
    char* p = buffer;
    *p++ = '0';
    *p++ = '.';
    for (char d : n.digits)
        *p++ = d;
    if (n.sticky)
        *p++ = '1';
    *p++ = 'e';
    p = std::to_chars(p, buffer + sizeof buffer, n.exp10).ptr;

    double value = 0;
    const auto result = std::from_chars(buffer, p, value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports both ends alike and leaves the value alone; it
        // does so only when the rounded result is infinite or zero.
        if (n.exp10 > 0)
            return std::nullopt;
        return zero;
    }
    if (result.ec != std::errc() || result.ptr != p)
        return std::nullopt; // cannot happen: the text above is well formed
    return n.negative ? -value : value;
}

// The exact decimal value of a finite double.
Decimal ExactDecimal(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    // "d.ddd...e+xx" with every digit of the exact value and zeros after.
    char buffer[kExactPrecision + 16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, kExactPrecision);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    // Most of the 780 places are trailing zeros: copy only up to the last
    // significant digit, once.
    const std::string_view fraction = text.substr(2, e - 2);
    const std::size_t last = fraction.find_last_not_of('0');
    d.digits.reserve(1 + (last == std::string_view::npos ? 0 : last + 1));
    d.digits.push_back(text[0]);
    if (last != std::string_view::npos)
        d.digits.append(fraction.substr(0, last + 1));
    const char* p = text.data() + e + 1;
    int exponent = 0;
    std::from_chars(*p == '+' ? p + 1 : p, result.ptr, exponent);
    d.exp10 = exponent + 1;
    return d;
}

void StripTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Keeps the first `keep` significant digits (none when keep <= 0), rounding
// half up on the magnitude: on exact digits that is ties away from zero.
void RoundDigits(Decimal& d, long long keep)
{
    if (keep >= static_cast<long long>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.exp10 = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9')
            --i;
        if (i == 0) {
            d.digits = "1";
            ++d.exp10;
        } else {
            d.digits.resize(i);
            ++d.digits[i - 1];
        }
    }
    StripTrailingZeros(d);
    if (d.digits.empty())
        d.exp10 = 0;
}

constexpr int kSignificantDigits = 15;

// The general form of a nonzero finite magnitude, without sign.
std::string GeneralForm(double value, bool zeroBeforePoint)
{
    Decimal d = ExactDecimal(value);
    d.negative = false;
    RoundDigits(d, kSignificantDigits);
    if (!ToDouble(d)) {
        // The few doubles just below DBL_MAX round past the overflow
        // threshold; cut instead so that the text still reads back.
        d = ExactDecimal(value);
        d.negative = false;
        d.digits.resize(std::min<std::size_t>(d.digits.size(), kSignificantDigits));
        StripTrailingZeros(d);
    }

    std::string out;
    const long long exponent = d.exp10 - 1; // of the first digit
    const auto n = static_cast<long long>(d.digits.size());
    if (exponent >= -4 && exponent < 15) {
        if (d.exp10 <= 0) {
            if (zeroBeforePoint)
                out += '0';
            out += '.';
            out.append(static_cast<std::size_t>(-d.exp10), '0');
            out += d.digits;
        } else if (d.exp10 >= n) {
            out += d.digits;
            out.append(static_cast<std::size_t>(d.exp10 - n), '0');
        } else {
            out.append(d.digits, 0, static_cast<std::size_t>(d.exp10));
            out += '.';
            out.append(d.digits, static_cast<std::size_t>(d.exp10));
        }
        return out;
    }
    out += d.digits[0];
    if (n > 1) {
        out += '.';
        out.append(d.digits, 1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const long long magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
    return out;
}

QString FromAscii(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

bool IsNumericText(QStringView text)
{
    return TextToReal(text).has_value();
}

std::optional<double> TextToReal(QStringView text)
{
    Cursor c(text);
    c.SkipWhiteSpace();
    Decimal n;
    if (!ReadNumber(c, n))
        return std::nullopt;
    c.SkipWhiteSpace();
    if (!c.AtEnd())
        return std::nullopt;
    return ToDouble(n);
}

std::optional<double> LeadingReal(QStringView text)
{
    Cursor c(text);
    c.SkipWhiteSpace();
    Decimal n;
    if (!ReadNumber(c, n))
        return 0.0;
    return ToDouble(n);
}

QString RealToText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
    std::string out = value < 0 ? "-" : "";
    out += GeneralForm(value, true);
    return FromAscii(out);
}

QString FormatPattern(double value, QStringView pattern)
{
    if (!std::isfinite(value))
        return {};

    bool hasPoint = false;
    long long integerPositions = 0; // from the leftmost '0' to the point
    long long decimals = 0;         // digit positions after the point
    long long requiredDecimals = 0; // up to the rightmost '0' after it
    for (QChar ch : pattern) {
        const char16_t c = ch.unicode();
        if (c == u'.' && !hasPoint) {
            hasPoint = true;
        } else if (c == u'0' || c == u'#') {
            if (hasPoint) {
                ++decimals;
                if (c == u'0')
                    requiredDecimals = decimals;
            } else {
                if (c == u'0' && integerPositions == 0)
                    integerPositions = 1;
                else if (integerPositions > 0)
                    ++integerPositions;
            }
        }
        // Anything else is no part of a digit pattern and is ignored, so
        // that the text written is always a number.
    }

    Decimal d = ExactDecimal(value);
    RoundDigits(d, d.exp10 + decimals);

    std::string out;
    if (d.negative && !d.digits.empty())
        out += '-';
    std::string integerPart;
    if (d.exp10 > 0) {
        const auto wanted = static_cast<std::size_t>(d.exp10);
        integerPart.assign(d.digits, 0, std::min(wanted, d.digits.size()));
        integerPart.append(wanted - integerPart.size(), '0');
    }
    if (static_cast<long long>(integerPart.size()) < integerPositions)
        out.append(static_cast<std::size_t>(integerPositions) - integerPart.size(), '0');
    out += integerPart;

    // Fraction digit k (1-based) is digits[exp10 + k - 1]; after rounding
    // the last significant one is at most at place `decimals`.
    const long long lastSignificant = static_cast<long long>(d.digits.size()) - d.exp10;
    const long long written = std::max(requiredDecimals, lastSignificant);
    std::string fraction;
    for (long long k = 1; k <= written; ++k) {
        const long long i = d.exp10 + k - 1;
        fraction += i >= 0 && i < static_cast<long long>(d.digits.size())
                        ? d.digits[static_cast<std::size_t>(i)]
                        : '0';
    }
    // A pattern of '#' alone would write no digit for zero.
    if (integerPart.empty() && integerPositions == 0 && fraction.empty())
        out += '0';
    if (hasPoint)
        out += '.';
    out += fraction;
    return FromAscii(out);
}

QString RealToSignedText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral(" 0");
    std::string out = value < 0 ? "-" : " ";
    out += GeneralForm(value, false);
    return FromAscii(out);
}

} // namespace platform
