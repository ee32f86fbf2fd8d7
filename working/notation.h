// How a class writes its mathematics: the digits and the decimal mark of its
// numbers, the letters of its unknowns and coefficients, and the direction
// of its equations. Three presets name the styles of the Arabic schools;
// their four choices may also be mixed.
#pragma once

#include "working/number_style.h"
#include "working/working.h"

#include <QString>

#include <optional>

namespace working
{

struct Notation {
    enum class Letters {
        Arabic, // س ص ع and أ ب ج
        Latin,  // x y z and a b c
    };
    enum class Direction { RightToLeft, LeftToRight };

    NumberStyle numbers;
    Letters letters = Letters::Arabic;
    Direction direction = Direction::RightToLeft;

    friend bool operator==(const Notation&, const Notation&) = default;
};

enum class Preset {
    Mashriq, // ١٢٣, ٫, س ص ع, right to left
    Default, // 123, a point, س ص ع, right to left: the program's own
    Maghreb, // 123, a comma, x y z, left to right
};

Notation PresetNotation(Preset preset);
// The preset whose four choices `notation` makes, if any.
std::optional<Preset> PresetOf(const Notation& notation);

// A symbol's text with its letters written in `letters`, by its role: the
// unknowns س ص ع as x y z, the coefficients أ ب ج as a b c and the
// parameters ك ل ن as k l n. Signs and names keep their text.
QString LetterText(const QString& text, Math::Role role, Notation::Letters letters);
// The working, a line or a piece of mathematics with its letters so
// written; its numbers are styled when drawn or copied.
Working Lettered(const Working& working, Notation::Letters letters);
Line Lettered(const Line& line, Notation::Letters letters);
Math Lettered(const Math& math, Notation::Letters letters);

} // namespace working
