// The characters of typed numbers, shared by the reading of a box's number
// and of a practice answer, so that both accept the same digits, signs,
// separators, spaces and marks. Inside numbers/ only.
#pragma once

namespace numbers::characters
{

// The invisible marks that come in with pasted Arabic text and change
// nothing that is shown: LRM, RLM, ALM.
constexpr bool IsInvisibleMark(char16_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C;
}

// Formatting characters that change what is shown: direction embeddings,
// overrides and isolates (RLO + "12" shows 21), and the joiners, the word
// joiner and the byte order mark, which hide between digits.
constexpr bool IsHiddenFormatting(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
           (c >= 0x200B && c <= 0x200D) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF ||
           c == 0x00AD || c == 0x180E;
}

// The Unicode White_Space characters, listed rather than taken from Qt's
// tables so that the accepted texts never change with a library update.
constexpr bool IsWhiteSpace(char16_t c)
{
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// ASCII, Arabic-Indic and Extended Arabic-Indic digits; -1 for the rest.
constexpr int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= 0x0660 && c <= 0x0669) // Arabic-Indic
        return c - 0x0660;
    if (c >= 0x06F0 && c <= 0x06F9) // Extended Arabic-Indic
        return c - 0x06F0;
    return -1;
}

constexpr bool IsMinus(char16_t c)
{
    return c == u'-' || c == 0x2212;
}

constexpr bool IsSign(char16_t c)
{
    return c == u'+' || IsMinus(c);
}

// ".", "," and the Arabic decimal separator U+066B.
constexpr bool IsDecimalSeparator(char16_t c)
{
    return c == u'.' || c == u',' || c == 0x066B;
}

} // namespace numbers::characters
