/*
 * Builds the tables of typed equations that the measurements replay in the solver windows. Each
 * entry comes from typical<W>, which turns a window class into callables that open a window of
 * that class, create one, solve in it and show its steps. Each entry also holds the box names and
 * texts to type and the boxes to read back. The three tables are function-local statics, built on
 * the first call and kept for the life of the process. LongDecimal feeds the third table with
 * generated texts whose storage lives just as long.
 */
#include "tests/support/typical_solves.h"

#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/frm1.h"

#include <cstdint>
#include <deque>
#include <string>

namespace testing
{

namespace
{

// W must be a platform::Window whose Command1_Click and Command4_Click are reachable here; the
// solve and showSteps lambdas cast back to W, so they may only be given a window that this entry's
// open or create returned.
template <class W>
TypicalSolve typical(const char* name, std::vector<std::pair<const char*, const char*>> typed,
                     std::vector<const char*> results)
{
    // The braces fill TypicalSolve's fields in declaration order: name, open, create, solve,
    // showSteps, typed, results.
    return {name,
            [] { return platform::OpenWindow<W>(platform::Show::Modeless); },
            [] {
                // Unlike open, create makes the window directly and shows it at once, beside any
                // window already open.
                auto* w = new W;
                w->show();
                return w;
            },
            [](platform::Window* w) { static_cast<W*>(w)->Command1_Click(); },
            [](platform::Window* w) { static_cast<W*>(w)->Command4_Click(); },
            std::move(typed),
            std::move(results)};
}

// A decimal of `length` characters: the sign, `whole` digits before the
// point and the rest after it, digits drawn from `seed` so that no two boxes
// hold the same number and no digit pattern repeats.
const char* LongDecimal(bool negative, int whole, unsigned seed)
{
    // The length counts the sign and the point as well. LongDecimal(false, 1, 1) is one digit, a
    // point and 32 764 fraction digits. LongDecimal(true, 300, 2) is a sign, 300 digits, a point
    // and 32 464 fraction digits.
    constexpr int kLength = 32766;
    // A deque never moves its elements when one is appended at the end, so every c_str handed out
    // earlier keeps pointing at its text.
    static std::deque<std::string> texts; // stable addresses for the table
    std::string text = negative ? "-" : "";
    // The seed is spread into a 32-bit starting state; all the arithmetic below wraps modulo 2^32,
    // as unsigned arithmetic does.
    std::uint32_t state = seed * 2654435761u + 1;
    auto digit = [&state] {
        // Each step advances the state and takes its top eight bits modulo 10 as the next digit,
        // so the same seed always gives the same text.
        state = state * 1664525u + 1013904223u;
        return static_cast<char>('0' + (state >> 24) % 10);
    };
    // The first digit is 1 to 9, taken from seed % 9 and never 0, so the whole part has exactly
    // `whole` significant digits; seed 1 starts with 2, seed 9 with 1.
    text += static_cast<char>('1' + seed % 9);
    for (int i = 1; i < whole; ++i)
        text += digit();
    text += '.';
    // The fraction fills whatever the sign, the whole part and the point leave of kLength.
    while (static_cast<int>(text.size()) < kLength)
        text += digit();
    // Returns a pointer into the stored copy, not into the local text, which has been moved from.
    return texts.emplace_back(std::move(text)).c_str();
}

} // namespace

// Eq_V2_D1 is typed row by row, as Text1, Text2, Text5 and then Text3, Text4, Text6. frm1 is typed
// as each row's three coefficients followed by its b box, skipping Text1_4 and Text1_8. Eq_V1_D2's
// 1, -5, 6 is x² − 5x + 6, with roots 2 and 3.
const std::vector<TypicalSolve>& TypicalSolves()
{
    // clang-format off
    static const std::vector<TypicalSolve> table = {
        typical<windows::Eq_V1_D1>("Eq_V1_D1", {{"Text1", "3"}, {"Text2", "-7.5"}}, {"Text3"}),
        typical<windows::Eq_V2_D1>("Eq_V2_D1",
            {{"Text1", "2"}, {"Text2", "3"}, {"Text5", "8"},
             {"Text3", "1"}, {"Text4", "-1.5"}, {"Text6", "-1"}},
            {"Text7", "Text8"}),
        typical<windows::Eq_V1_D2>("Eq_V1_D2", {{"Text1", "1"}, {"Text2", "-5"}, {"Text3", "6"}},
            {"Text4", "Text5"}),
        // x + y + z = 6, 2x - y + z = 3, x + 2y - z = 2: (1, 2, 3).
        typical<windows::frm1>("frm1",
            {{"Text1_1", "1"}, {"Text1_2", "1"}, {"Text1_3", "1"}, {"b_1", "6"},
             {"Text1_5", "2"}, {"Text1_6", "-1"}, {"Text1_7", "1"}, {"b_2", "3"},
             {"Text1_9", "1"}, {"Text1_10", "2"}, {"Text1_11", "-1"}, {"b_3", "2"}},
            {"ans_1", "ans_2", "ans_3"}),
    };
    // clang-format on
    return table;
}

// Texts use E notation as a student types it into a box. The 1E+300 entries mix exponents of +300
// and -300 in one equation. Eq_V1_D2 irrational types 1, 1, -1, that is x² + x − 1, whose
// discriminant 5 is not a square.
const std::vector<TypicalSolve>& DemandingSolves()
{
    // clang-format off
    static const std::vector<TypicalSolve> table = {
        typical<windows::Eq_V1_D1>("Eq_V1_D1 15 digits",
            {{"Text1", "3.14159265358979"}, {"Text2", "-2.71828182845905"}}, {"Text3"}),
        typical<windows::Eq_V1_D1>("Eq_V1_D1 1E+300",
            {{"Text1", "1.23456789012345E-300"}, {"Text2", "9.87654321098765E+300"}}, {"Text3"}),
        typical<windows::Eq_V2_D1>("Eq_V2_D1 15 digits",
            {{"Text1", "1.23456789012345"}, {"Text2", "-9.87654321098765"}, {"Text5", "3.14159265358979"},
             {"Text3", "2.71828182845905"}, {"Text4", "1.41421356237310"}, {"Text6", "-1.73205080756888"}},
            {"Text7", "Text8"}),
        typical<windows::Eq_V2_D1>("Eq_V2_D1 1E+300",
            {{"Text1", "1.23456789012345E+300"}, {"Text2", "-9.87654321098765E-300"}, {"Text5", "3.14159265358979E+300"},
             {"Text3", "2.71828182845905E-300"}, {"Text4", "1.41421356237310E+300"}, {"Text6", "-1.73205080756888E-300"}},
            {"Text7", "Text8"}),
        typical<windows::Eq_V1_D2>("Eq_V1_D2 irrational",
            {{"Text1", "1"}, {"Text2", "1"}, {"Text3", "-1"}}, {"Text4", "Text5"}),
        typical<windows::Eq_V1_D2>("Eq_V1_D2 15 digits",
            {{"Text1", "1.23456789012345"}, {"Text2", "-9.87654321098765"}, {"Text3", "3.14159265358979"}},
            {"Text4", "Text5"}),
        typical<windows::Eq_V1_D2>("Eq_V1_D2 1E+300",
            {{"Text1", "1.23456789012345E-300"}, {"Text2", "-9.87654321098765E+300"}, {"Text3", "3.14159265358979E+300"}},
            {"Text4", "Text5"}),
        typical<windows::frm1>("frm1 15 digits",
            {{"Text1_1", "1.23456789012345"}, {"Text1_2", "2.34567890123456"}, {"Text1_3", "-3.45678901234567"}, {"b_1", "6.54321098765432"},
             {"Text1_5", "-4.56789012345678"}, {"Text1_6", "5.67890123456789"}, {"Text1_7", "6.78901234567891"}, {"b_2", "-7.65432109876543"},
             {"Text1_9", "7.89012345678912"}, {"Text1_10", "-8.91234567891234"}, {"Text1_11", "9.12345678912345"}, {"b_3", "8.76543210987654"}},
            {"ans_1", "ans_2", "ans_3"}),
        typical<windows::frm1>("frm1 1E+300",
            {{"Text1_1", "1.23456789012345E+300"}, {"Text1_2", "2.34567890123456E-300"}, {"Text1_3", "-3.45678901234567"}, {"b_1", "6.54321098765432E+300"},
             {"Text1_5", "-4.56789012345678E-300"}, {"Text1_6", "5.67890123456789E+300"}, {"Text1_7", "6.78901234567891"}, {"b_2", "-7.65432109876543E-300"},
             {"Text1_9", "7.89012345678912"}, {"Text1_10", "-8.91234567891234E+300"}, {"Text1_11", "9.12345678912345E-300"}, {"b_3", "8.76543210987654E+300"}},
            {"ans_1", "ans_2", "ans_3"}),
    };
    // clang-format on
    return table;
}

// Building this static calls LongDecimal 23 times, with seeds 1 to 23, and only once. The whole
// parts run from 1 to 300 digits, so the boxes differ in magnitude as well as in digits.
const std::vector<TypicalSolve>& LongestSolves()
{
    // clang-format off
    static const std::vector<TypicalSolve> table = {
        typical<windows::Eq_V1_D1>("Eq_V1_D1 longest",
            {{"Text1", LongDecimal(false, 1, 1)}, {"Text2", LongDecimal(true, 300, 2)}}, {"Text3"}),
        typical<windows::Eq_V2_D1>("Eq_V2_D1 longest",
            {{"Text1", LongDecimal(false, 1, 3)}, {"Text2", LongDecimal(true, 2, 4)}, {"Text5", LongDecimal(false, 300, 5)},
             {"Text3", LongDecimal(true, 3, 6)}, {"Text4", LongDecimal(false, 1, 7)}, {"Text6", LongDecimal(true, 150, 8)}},
            {"Text7", "Text8"}),
        // a and c of opposite signs: two real roots, irrational.
        typical<windows::Eq_V1_D2>("Eq_V1_D2 longest",
            {{"Text1", LongDecimal(false, 1, 9)}, {"Text2", LongDecimal(true, 5, 10)}, {"Text3", LongDecimal(true, 2, 11)}},
            {"Text4", "Text5"}),
        typical<windows::frm1>("frm1 longest",
            {{"Text1_1", LongDecimal(false, 1, 12)}, {"Text1_2", LongDecimal(true, 2, 13)}, {"Text1_3", LongDecimal(false, 1, 14)}, {"b_1", LongDecimal(false, 300, 15)},
             {"Text1_5", LongDecimal(true, 1, 16)}, {"Text1_6", LongDecimal(false, 3, 17)}, {"Text1_7", LongDecimal(true, 2, 18)}, {"b_2", LongDecimal(true, 100, 19)},
             {"Text1_9", LongDecimal(false, 2, 20)}, {"Text1_10", LongDecimal(false, 1, 21)}, {"Text1_11", LongDecimal(true, 1, 22)}, {"b_3", LongDecimal(false, 7, 23)}},
            {"ans_1", "ans_2", "ans_3"}),
    };
    // clang-format on
    return table;
}

} // namespace testing
