/*
 * Rounded gets the choice through RoundingWord and RoundingOfWord, and the choice list uses
 * RoundingName. Rounded copies the working and walks each line's pieces. Each Math piece gets a
 * rewrite that sets the chosen places, and a relation chooser that writes "=" when the rounded
 * text reads back as the exact value and "≈" otherwise. A line that opens with kAsTheWindowShows
 * gets new opening words that name the places.
 */
#include "working/rounding.h"

#include "numbers/number_text.h"

namespace working
{

QString RoundingName(Rounding rounding)
{
    switch (rounding) {
    case Rounding::AsWindow:
        return QStringLiteral("كما في النافذة");
    case Rounding::TwoPlaces:
        return QStringLiteral("منزلتان عشريتان");
    case Rounding::ThreePlaces:
        return QStringLiteral("ثلاث منازل عشرية");
    }
    return {};
}

QString RoundingWord(Rounding rounding)
{
    switch (rounding) {
    case Rounding::AsWindow:
        return QStringLiteral("window");
    case Rounding::TwoPlaces:
        return QStringLiteral("2");
    case Rounding::ThreePlaces:
        return QStringLiteral("3");
    }
    return {};
}

std::optional<Rounding> RoundingOfWord(const QString& word)
{
    // The word is compared with each entry's RoundingWord, so any word RoundingWord does not
    // produce gives nullopt.
    for (Rounding r : kRoundings) {
        if (word == RoundingWord(r))
            return r;
    }
    return std::nullopt;
}

namespace
{

// Whether the approximation as written is its value itself.
bool WrittenExactly(const Approximation& a)
{
    // Only a rational value can pass; any other value counts as not written exactly.
    if (!a.value.isRational())
        return false;
    // The approximation's own text is read back as a number. At two places, 1/4 writes 0.25, which
    // reads back as 1/4, so "=" is chosen; 1/3 writes 0.33, which does not, so "≈" is chosen.
    return numbers::TextToReal(NumberText(a)) == std::optional(a.value.rational());
}

} // namespace

Working Rounded(const Working& working, Rounding rounding)
{
    if (rounding == Rounding::AsWindow)
        return working;
    const int places = rounding == Rounding::TwoPlaces ? 2 : 3;
    const auto rewrite = [places](const Approximation& a) {
        return Approximation{a.value, places, true};
    };
    const auto relation = [](const Approximation& a) {
        return WrittenExactly(a) ? QStringLiteral("=") : QStringLiteral("≈");
    };
    // The copy keeps every piece, so lines and pieces index in step with the original; only Math
    // pieces are overwritten below.
    Working rounded = working;
    for (std::size_t l = 0; l < working.lines.size(); ++l) {
        const Line& original = working.lines[l];
        Line& line = rounded.lines[l];
        for (std::size_t i = 0; i < original.pieces.size(); ++i) {
            const auto* math = std::get_if<Math>(&original.pieces[i]);
            if (!math)
                continue;
            // A relation among the pieces of a line relates the next one.
            const Math* next = i + 1 < original.pieces.size()
                                   ? std::get_if<Math>(&original.pieces[i + 1])
                                   : nullptr;
            line.pieces[i] = math->withApproximations(rewrite, relation, next);
        }
        // The first piece must equal kAsTheWindowShows exactly, so opening words that differ in
        // any character stay as they are.
        if (!line.pieces.empty() && line.pieces.front() == Line::Piece(kAsTheWindowShows))
            line.pieces.front() = rounding == Rounding::TwoPlaces
                                      ? QStringLiteral("القيم مقرّبة إلى منزلتين عشريتين:")
                                      : QStringLiteral("القيم مقرّبة إلى ثلاث منازل عشرية:");
    }
    return rounded;
}

} // namespace working
