/*
 * Builds the three preset notations, recognises a notation as one of them, and rewrites the Arabic
 * letters of symbols as Latin ones, from one symbol up through a line and a whole working. Each
 * Lettered overload returns its input unchanged when the letters asked for are Arabic.
 */
#include "working/notation.h"

#include <array>
#include <utility>

namespace working
{

Notation PresetNotation(Preset preset)
{
    Notation notation;
    switch (preset) {
    case Preset::Mashriq:
        notation.numbers.digits = NumberStyle::Digits::ArabicIndic;
        notation.numbers.decimalMark = QChar(0x066B);
        break;
    // Default changes nothing, so it equals a default-constructed Notation.
    case Preset::Default:
        break;
    case Preset::Maghreb:
        notation.numbers.decimalMark = QLatin1Char(',');
        notation.letters = Notation::Letters::Latin;
        notation.direction = Notation::Direction::LeftToRight;
        break;
    }
    return notation;
}

std::optional<Preset> PresetOf(const Notation& notation)
{
    // Compares all four choices exactly, so a mix that matches no preset gives nullopt.
    for (Preset preset : {Preset::Mashriq, Preset::Default, Preset::Maghreb}) {
        if (PresetNotation(preset) == notation)
            return preset;
    }
    return std::nullopt;
}

QString LetterText(const QString& text, Math::Role role, Notation::Letters letters)
{
    using Pairs = std::array<std::pair<QChar, QChar>, 3>;
    const Pairs* pairs = nullptr;
    static const Pairs unknowns = {
        {{QChar(0x0633), 'x'}, {QChar(0x0635), 'y'}, {QChar(0x0639), 'z'}}};
    static const Pairs coefficients = {
        {{QChar(0x0623), 'a'}, {QChar(0x0628), 'b'}, {QChar(0x062C), 'c'}}};
    static const Pairs parameters = {
        {{QChar(0x0643), 'k'}, {QChar(0x0644), 'l'}, {QChar(0x0646), 'n'}}};
    // Arabic needs no rewriting, so the text is returned before the role is looked at.
    if (letters == Notation::Letters::Arabic)
        return text;
    switch (role) {
    case Math::Role::Unknown:
        pairs = &unknowns;
        break;
    case Math::Role::Coefficient:
        pairs = &coefficients;
        break;
    case Math::Role::Parameter:
        pairs = &parameters;
        break;
    // Signs and names keep their text untouched, even where it holds letters from the tables
    // above.
    case Math::Role::Sign:
    case Math::Role::Name:
        return text;
    }
    QString written = text;
    // Each character is swapped on its own, by the role's table only: "س1" as an Unknown becomes
    // "x1", but as a Coefficient its س stays.
    for (QChar& c : written) {
        for (const auto& [arabic, latin] : *pairs) {
            if (c == arabic)
                c = latin;
        }
    }
    return written;
}

Math Lettered(const Math& math, Notation::Letters letters)
{
    if (letters == Notation::Letters::Arabic)
        return math;
    return math.withSymbols([letters](const QString& text, Math::Role role) {
        return LetterText(text, role, letters);
    });
}

Line Lettered(const Line& line, Notation::Letters letters)
{
    if (letters == Notation::Letters::Arabic)
        return line;
    Line lettered = line;
    for (Line::Piece& piece : lettered.pieces) {
        // Only pieces of mathematics are rewritten; a line's words keep their letters.
        if (auto* math = std::get_if<Math>(&piece))
            *math = Lettered(*math, letters);
    }
    return lettered;
}

Working Lettered(const Working& working, Notation::Letters letters)
{
    if (letters == Notation::Letters::Arabic)
        return working;
    Working lettered = working;
    for (Line& line : lettered.lines)
        line = Lettered(line, letters);
    return lettered;
}

} // namespace working
