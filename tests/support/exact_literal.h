// Exact values written in a test the way a reader checks them: "-2.5e3",
// "1/3", "7". A parser of its own, for plain ASCII only, so that the tests
// do not take the program's reading on trust.
#pragma once

#include "numbers/exact.h"

#include <QByteArray>
#include <QtGlobal>

#include <string>
#include <string_view>

namespace testing
{

inline numbers::Rational Q(std::string_view text)
{
    using numbers::Rational;
    if (const auto slash = text.find('/'); slash != std::string_view::npos)
        return Q(text.substr(0, slash)) / Q(text.substr(slash + 1));
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    long long exponent = 0;
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        Q_ASSERT(text[i] >= '0' && text[i] <= '9');
        digits += text[i];
        if (afterPoint)
            --exponent;
    }
    if (i < text.size())
        exponent += std::stoll(std::string(text.substr(i + 1)));
    return Rational::FromDecimal(negative, digits, exponent);
}

// For QCOMPARE messages.
inline QByteArray Show(const numbers::Rational& r)
{
    return QByteArray::fromStdString(r.toString());
}

} // namespace testing

#define COMPARE_EXACT(actual, expected)                                                            \
    QVERIFY2(                                                                                      \
        (actual) == (expected),                                                                    \
        ("got " + testing::Show(actual) + ", expected " + testing::Show(expected)).constData())
