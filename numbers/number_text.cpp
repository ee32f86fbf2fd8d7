// Number text conversions. A text is read into its exact decimal digits and
// exponent; std::from_chars (correctly rounded, no locale) only tells whether
// the value lies within the range of a double, the rule for what counts as a
// number. The value itself is exact (platform/exact.h), and the written forms
// are made here from exactly rounded digits.
#include "numbers/number_text.h"

#include "numbers/characters.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <utility>

namespace numbers
{

namespace
{

using namespace characters;

// Whether a decimal value lies above or below a rounding boundary between
// doubles is settled by its first 768 significant digits plus whether
// anything nonzero follows; the range test looks at no more than these.
constexpr std::size_t kRangeDigits = 800;

// Explicit exponents are read saturating. The cap lies so far beyond the
// range of a double and below kSmallestExponent that adding the shift of the
// digits (at most a text's length) to it can never bring it back.
constexpr long long kExponentCap = 1'000'000'000'000'000;

// A decimal number as written: |value| = 0.digits × 10^exp10, every
// significant digit, no leading or trailing zeros; no digits means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    long long exp10 = 0;
};

// Walks a text with the invisible marks skipped: they are ignored wherever
// they stand.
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
        while (pos_ < text_.size() && IsInvisibleMark(text_[pos_].unicode()))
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
            n.digits.push_back(static_cast<char>('0' + d));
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

    while (!n.digits.empty() && n.digits.back() == '0')
        n.digits.pop_back();
    out = std::move(n);
    return true;
}

// False when the value lies beyond the range of a double: its nearest double
// would be infinite.
bool WithinDoubleRange(const Decimal& n)
{
    if (n.digits.empty())
        return true;
    // The value lies in [10^(exp10-1), 10^exp10).
    if (n.exp10 - 1 >= 309)
        return false;
    if (n.exp10 <= 0)
        return true;

    char buffer[kRangeDigits + 32];
    char* p = buffer;
    *p++ = '0';
    *p++ = '.';
    const std::size_t kept = std::min(n.digits.size(), kRangeDigits);
    p = std::copy_n(n.digits.data(), kept, p);
    // Digits dropped beyond these are not all zero (no trailing zeros are
    // kept): a final 1 stands for them.
    if (kept < n.digits.size())
        *p++ = '1';
    *p++ = 'e';
    p = std::to_chars(p, buffer + sizeof buffer, n.exp10).ptr;
    double value = 0;
    return std::from_chars(buffer, p, value).ec != std::errc::result_out_of_range;
}

Rational ToRational(const Decimal& n)
{
    if (n.digits.empty() || n.exp10 <= kSmallestExponent)
        return {};
    return Rational::FromDecimal(n.negative, n.digits,
                                 n.exp10 - static_cast<long long>(n.digits.size()));
}

// A whole text that is one number, or nothing.
std::optional<Decimal> ReadWhole(QStringView text)
{
    Cursor c(text);
    c.SkipWhiteSpace();
    Decimal n;
    if (!ReadNumber(c, n))
        return std::nullopt;
    c.SkipWhiteSpace();
    if (!c.AtEnd() || !WithinDoubleRange(n))
        return std::nullopt;
    return n;
}

constexpr int kSignificantDigits = 15;

// Every digit in plain positional form, without sign: "0.00125", "1200".
std::string Positional(const DecimalDigits& d, bool zeroBeforePoint)
{
    std::string out;
    const auto n = static_cast<long long>(d.digits.size());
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

// The general form of rounded digits, without sign.
std::string GeneralForm(const DecimalDigits& d, bool zeroBeforePoint)
{
    const long long exponent = d.exp10 - 1; // of the first digit
    const auto n = static_cast<long long>(d.digits.size());
    if (exponent >= -4 && exponent < 15)
        return Positional(d, zeroBeforePoint);
    std::string out;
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
    return ReadWhole(text).has_value();
}

std::optional<Rational> TextToReal(QStringView text)
{
    const std::optional<Decimal> n = ReadWhole(text);
    if (!n)
        return std::nullopt;
    return ToRational(*n);
}

std::optional<Rational> LeadingReal(QStringView text)
{
    Cursor c(text);
    c.SkipWhiteSpace();
    Decimal n;
    if (!ReadNumber(c, n))
        return Rational();
    if (!WithinDoubleRange(n))
        return std::nullopt;
    return ToRational(n);
}

bool ShowsWhatItHolds(QStringView text)
{
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return IsHiddenFormatting(c.unicode()); });
}

QString RealToText(const Surd& value)
{
    const DecimalDigits d = Round(value, kSignificantDigits);
    if (d.digits.empty())
        return QStringLiteral("0");
    return FromAscii((d.negative ? "-" : "") + GeneralForm(d, true));
}

std::optional<QString> ExactText(const Rational& value, int maxDigits)
{
    const std::optional<DecimalDigits> d = ExactDigits(value, maxDigits);
    if (!d)
        return std::nullopt;
    if (d->digits.empty())
        return QStringLiteral("0");
    return FromAscii((d->negative ? "-" : "") + GeneralForm(*d, true));
}

QString WrittenOut(const DecimalDigits& d)
{
    if (d.digits.empty())
        return QStringLiteral("0");
    return FromAscii((d.negative ? "-" : "") + Positional(d, true));
}

QString RealToSignedText(const Surd& value, std::optional<int> decimals)
{
    const DecimalDigits d = Round(value, kSignificantDigits, decimals);
    if (d.digits.empty())
        return QStringLiteral(" 0");
    return FromAscii((d.negative ? "-" : " ") + GeneralForm(d, false));
}

QString RealToPlacesText(const Surd& value, int places)
{
    const DecimalDigits d = Round(value, kSignificantDigits, places);
    if (d.digits.empty())
        return QStringLiteral("0.") + QString(places, QLatin1Char('0'));
    if (d.exp10 + places > kSignificantDigits)
        return RealToText(value);
    std::string out = Positional(d, true);
    // The places the rounding dropped as zeros are written: 2.00, 0.10.
    const std::size_t point = out.find('.');
    const std::size_t written = point == std::string::npos ? 0 : out.size() - point - 1;
    if (point == std::string::npos && places > 0)
        out += '.';
    const auto wanted = static_cast<std::size_t>(places);
    out.append(wanted - std::min(written, wanted), '0');
    if (d.negative)
        out.insert(out.begin(), '-');
    return FromAscii(out);
}

} // namespace numbers
