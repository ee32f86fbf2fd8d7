// A practice answer as a student types it into an answer box: read
// forgivingly but exactly, into its exact value and the form it was
// written in, or refused with the reason. Pure functions, no locale.
//
// Text -> phrase ("لا يوجد حل") or expression -> SurdSum value, the form
// (is it in lowest terms?), and for a lone decimal its places; the checker
// (solvers/practice.h) compares these with the exact solution.
//
// The grammar. Spaces may stand between any two tokens; LRM, RLM and ALM
// are ignored everywhere; any other formatting character refuses the text.
//
//   answer     = [unknown "="] (phrase | expression)
//   unknown    = س | ص | ع | x | y | z, optionally with the index 1 or 2
//                (₁ ₂ or a digit of any system): "س = 3", "س₁ = 1 + √2"
//   expression = [sign] term {sign term}            sign = + | - | −
//   term       = (mixed | factor) {mulop factor | divop factor | beside}
//   mulop      = × | * | · | ⋅          divop = / | ÷ | ∕ | ⁄
//   beside     = root | group           (2√3, 2(1 + √2), √2√3: a product)
//   factor     = [sign] atom            (a sign there only after an operator)
//   atom       = number | root | group
//   root       = (√ | جذر) [sign] atom  (√2, √ 2, √(8), جذر 2)
//   group      = "(" expression ")"
//   mixed      = whole space whole divop whole  ("1 1/2"; only at the start
//                of a term; whole = digits without separator or exponent)
//   number     = a box's number without its sign: digits (ASCII,
//                Arabic-Indic or Extended Arabic-Indic), at most one
//                separator (. , ٫), an optional exponent (e or E)
//
// Precedence, as a student writes on paper: a root takes only the atom
// after it (√2/2 is half of √2, √2 3 is refused); products and quotients
// bind before sums and go from left to right, so "1 + 2√3 / 3" is
// 1 + (2√3)/3. A factor written beside another right after a division (or a
// mixed number) is refused rather than guessed: "2/3√3" could be (2/3)√3 or
// 2/(3√3). Two numbers side by side are refused unless they form a mixed
// number; "±" is refused (one root to a box).
//
// Bounds: a text as long as a box holds (kFullBox characters) may be a
// paste cut short, and is refused, as a box's number is. Each number
// follows the boxes' rules (within the range of a
// double); a number below 1E-4000 other than zero is refused, since reading
// it as 0, as a box does, would turn a wrong answer into a right one. At
// most 64 numbers, 32 groups and roots inside one another, 8 different
// roots and integers of 2^18 bits: no text that fits in a box takes long
// to read.
//
// Simplest forms, as a school asks for them (a sign may stand in front of
// each): a whole number; a decimal, trailing zeros included (0.50 is as
// good as 0.5: both are exact); a/b in lowest terms with b ≥ 2; a mixed
// number n a/b with n ≥ 1 and a/b proper and in lowest terms; a root c√m,
// √m/d or c√m/d with m a whole number free of square factors, c ≥ 2 (or a
// decimal) and c/d in lowest terms; such a root added to a simplest
// rational number in either order (1 − √2, 1/2 + √3/2); and
// (P ± Q√m)/W with P, Q, W whole and no common factor, W ≥ 2. Anything else
// equal to the answer is right but not simplified, with the first reason
// found: a root in a denominator, then a root to simplify, then a fraction
// to reduce, then operations left.
//
// The phrases, compared after dropping spaces, tatweel and harakat, with
// أ إ آ ٱ read as ا, ى ی ئ as ي, ة as ه, ؤ as و, and final . ! ، ؛ ؟ dropped:
//   no solution:       لا يوجد حل، لا توجد حلول، لا يوجد حلول، لا حل، ∅،
//                      مجموعة الحل = ∅، مجموعة الحل خالية
//   no real solution:  لا يوجد حل حقيقي، لا توجد حلول حقيقية، لا يوجد جذر
//                      حقيقي، لا توجد جذور حقيقية، لا جذور حقيقية
//   infinitely many:   عدد لا نهائي، عدد لا نهائي من الحلول، لا نهائي،
//                      عدد غير منته، عدد غير منته من الحلول
#pragma once

#include "numbers/exact.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace numbers
{

struct TypedAnswer {
    enum class Kind {
        Empty, // nothing but spaces
        Value,
        NoSolution,
        NoRealSolution,
        InfinitelyMany,
        Unreadable,
    };
    // The form as written, for a Value.
    enum class Form {
        Integer,     // "3", "−12"
        Decimal,     // "0.5", "−1,25", "1.5E-3"
        Fraction,    // "3/4", "−3/4"
        MixedNumber, // "1 1/2", "−1 1/2"
        Radical,     // a school's form with a root: "2√3", "1 − √2", "(2 + √10)/2"
        Expression,  // anything else: "1 + 1/2", "2/√2", "(3)"
    };
    // Why a Value is not in its simplest form, as a school asks for it.
    enum class Unsimplified {
        No,
        Reducible,         // a fraction to reduce: 2/4, 3/1, (2 + 2√3)/2, 1 2/4
        Root,              // a root to simplify: √8, √4, √(1/2), √0.5
        RootInDenominator, // 1/√2
        Unfinished,        // operations left: 1 + 1/2, 2 × 3, 1√2, (3)
    };
    enum class Refusal {
        None,
        HiddenFormatting,    // a character that shows the digits in another order
        UnknownCharacter,    // near: the character
        UnknownWords,        // near: the Arabic word that is no phrase
        MissingNumber,       // near: the operator or root sign left without one
        SideBySide,          // two numbers with nothing between them; near: the second
        UnclosedParenthesis, // "(1 + √2"
        UnopenedParenthesis, // "1 + √2)"
        UnclearDivision,     // near: what follows the division, "2/3√3"
        PlusMinus,           // "1 ± √2": one root to a box
        TooLarge,            // a number beyond the range of a double; near: it
        TooSmall,            // a number below 1E-4000 that is not zero; near: it
        DivisionByZero,
        NegativeRoot,     // √(−4)
        RootOfIrrational, // √(1 + √2)
        DivisionByRoots,  // 1/(√2 + √3): by two different roots
        TooLong,          // beyond the bounds above
        MayBeCut,         // as long as a box holds
    };

    Kind kind = Kind::Empty;

    // Kind::Value
    SurdSum value;
    Form form = Form::Integer;
    Unsimplified unsimplified = Unsimplified::No;
    // A lone decimal (a Form::Decimal, with its sign): the decimal places it
    // writes, trailing zeros included ("0.50" writes 2, "3.3E-1" writes 2).
    std::optional<int> decimalPlaces;

    // An "unknown =" in front, as س, ص or ع (x, y, z read as these), with
    // its index 1 or 2, or 0.
    QString unknown;
    int unknownIndex = 0;

    // Kind::Unreadable
    Refusal refusal = Refusal::None;
    QString near;
};

// The characters a box holds: a text this long fills it.
constexpr qsizetype kFullBox = 32767;

TypedAnswer ReadAnswer(QStringView text);

} // namespace numbers
