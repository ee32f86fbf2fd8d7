// How the working's approximations are rounded: as the windows round their
// results, or at the places an exercise asks for. Only what follows "≈" is
// rounded; every exact value stays exact. Widget-free.
#pragma once

#include "working/working.h"

#include <QString>

#include <optional>

namespace working
{

enum class Rounding {
    AsWindow,    // 15 significant digits, five places in the three-variable window
    TwoPlaces,   // 0.33
    ThreePlaces, // 0.333
};

inline constexpr Rounding kRoundings[] = {Rounding::AsWindow, Rounding::TwoPlaces,
                                          Rounding::ThreePlaces};

// As the choice "التقريب" lists it: "كما في النافذة", "منزلتان عشريتان",
// "ثلاث منازل عشرية".
QString RoundingName(Rounding rounding);
// The word the settings file keeps: "window", "2", "3".
QString RoundingWord(Rounding rounding);
std::optional<Rounding> RoundingOfWord(const QString& word);

// The words that open the line of the values a window shows; a working
// rounded otherwise says there at how many places they are.
inline const QString kAsTheWindowShows = QStringLiteral("القيم كما تظهرها النافذة:");

// The working with its approximations rounded, correctly from their exact
// values, ties away from zero, and with "=" before one that its rounding
// writes exactly and "≈" before any other.
Working Rounded(const Working& working, Rounding rounding);

} // namespace working
