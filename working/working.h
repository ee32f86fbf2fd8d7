// The worked solution as data: lines of Arabic words and pieces of
// mathematics holding exact values. The solvers build it (solvers/*_working),
// the typesetter draws it (typeset/), its plain text is copied
// (working/plain_text.h), and the PDF comes from the same data, so the three
// never disagree. A number stays a value until one of them writes it
// (working/number_style.h). Widget-free.
//
// Mathematics reads right to left, as the equations of the windows do: the
// first item of a row stands at the right, and a negative number reads sign
// first, its minus at the right of its digits as the minus of "−ب" is. The
// digits of a number, and a power of ten, read left to right.
#pragma once

#include "numbers/exact.h"
#include "working/number_style.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

namespace working
{

class Math
{
  public:
    enum class Kind {
        Row,         // items, right to left
        Number,      // a value, written left to right
        Symbol,      // a letter or a sign: س, +, =, ×, Δ, م1
        Fraction,    // numerator over denominator
        Root,        // the radical with its bar over the radicand
        Power,       // base and a raised exponent
        Subscript,   // base and a lowered index: س₁
        Parentheses, // ( inner )
        Determinant, // | a b ; c d |, a at the right
        Table,       // rows of cells, the first cell at the right
    };

    // What a symbol stands for, so that a notation may write it otherwise
    // (x y z for س ص ع, a b c for أ ب ج) without the solvers knowing.
    enum class Role {
        Sign,        // an operator, a relation or a mark: + − × ÷ = ≈ ± √ ✓ ∅ ، |
        Unknown,     // س ص ع, also signed: −س
        Coefficient, // the letters of a general formula: أ ب ج, −ب
        Parameter,   // ك ل ن, the free numbers of infinitely many solutions
        Name,        // Δ, م1, مجموعة الحل, ت
    };

    Math() = default;

    // An exact value, however large or small, never rounded: a decimal
    // written out when it reads well so ("0.225", "99999999999999999996"),
    // else a × 10ⁿ with a raised exponent ("2.5 × 10¹⁹", "−10²⁰"); a value
    // that is no decimal is a stacked fraction of two whole numbers, each
    // written so, its sign in front.
    static Math Value(const numbers::Rational& value);
    // Value, in parentheses when negative or written a × 10ⁿ: what follows
    // an operator.
    static Math Term(const numbers::Rational& value);
    // The decimal a window shows for the value: 15 digits, once rounded.
    static Math Decimal(const numbers::Surd& value);
    // The same at `places` places, as the three-variable window's boxes
    // write it: ".33333".
    static Math Decimal(const numbers::Surd& value, int places);
    // A window's own text of a number, as its box holds it.
    static Math Shown(const QString& boxText);
    static Math Symbol(const QString& text, Role role = Role::Sign);
    static Math Row(std::vector<Math> items);
    // `negative` puts a minus sign in front of the bar: at its right.
    static Math Fraction(Math numerator, Math denominator, bool negative = false);
    // `negative` puts a minus sign in front: "−√2".
    static Math Root(Math radicand, bool negative = false);
    // A power of a number reads left to right with its number, its exponent
    // at the right ("10²⁰", "5²"); of anything else its exponent stands at
    // the left, as in the windows' "س²". `negative` puts a minus sign in
    // front: "−10²⁰", "−س²".
    static Math Power(Math base, Math exponent, bool negative = false);
    static Math Subscript(Math base, Math index);
    static Math Parentheses(Math inner);
    static Math Determinant(Math a, Math b, Math c, Math d);
    // A square determinant of any order, its rows top to bottom, each row's
    // first cell at the right.
    static Math Determinant(std::vector<std::vector<Math>> rows);
    // Rows of cells; `separatorBefore` > 0 draws a bar before that column
    // (the right-hand sides of a system).
    static Math Table(std::vector<std::vector<Math>> rows, int separatorBefore = 0);

    Kind kind() const { return kind_; }
    // A symbol's text.
    const QString& text() const { return text_; }
    Role role() const { return role_; }
    // A number's value; only for Kind::Number.
    const working::Number& number() const { return *number_; }
    // A fraction, a root or a power with a minus sign in front.
    bool negative() const { return negative_; }
    const std::vector<Math>& items() const { return items_; }
    int columns() const { return columns_; }
    int separatorBefore() const { return separator_; }

    // The same mathematics with each symbol's text as `rewrite` gives it
    // for its text and role: how a notation writes the letters.
    template <class Rewrite> Math withSymbols(const Rewrite& rewrite) const
    {
        Math copy = *this;
        if (kind_ == Kind::Symbol)
            copy.text_ = rewrite(text_, role_);
        for (Math& item : copy.items_)
            item = item.withSymbols(rewrite);
        return copy;
    }

    // The same mathematics with each approximation as `rewrite` gives it,
    // and each "=" or "≈" just before one as `relation` gives it for the
    // rewritten approximation (of a row's items, or of `following`, the
    // item after this one on its line).
    template <class Rewrite, class Relation>
    Math withApproximations(const Rewrite& rewrite, const Relation& relation,
                            const Math* following = nullptr) const
    {
        Math copy = *this;
        if (kind_ == Kind::Number) {
            if (const auto* a = std::get_if<Approximation>(&*number_))
                copy.number_ = rewrite(*a);
            return copy;
        }
        for (std::size_t i = 0; i < copy.items_.size(); ++i)
            copy.items_[i] = items_[i].withApproximations(
                rewrite, relation,
                kind_ == Kind::Row && i + 1 < items_.size() ? &items_[i + 1] : nullptr);
        if (kind_ == Kind::Symbol && following &&
            (text_ == QStringLiteral("=") || text_ == QStringLiteral("≈")) &&
            following->kind_ == Kind::Number) {
            if (const auto* a = std::get_if<Approximation>(&*following->number_))
                copy.text_ = relation(rewrite(*a));
        }
        return copy;
    }

    // The same mathematics: the same kinds, symbols, numbers and signs in
    // the same places. Numbers are equal when they are held alike and are
    // equal: a value is never the box text that writes it.
    friend bool operator==(const Math& a, const Math& b);

  private:
    Math(Kind kind, QString text = {}, std::vector<Math> items = {}, Role role = Role::Sign)
        : kind_(kind), text_(std::move(text)), role_(role), items_(std::move(items))
    {
    }
    explicit Math(working::Number number) : kind_(Kind::Number), number_(std::move(number)) {}

    Kind kind_ = Kind::Row;
    QString text_;
    Role role_ = Role::Sign;
    std::optional<working::Number> number_;
    std::vector<Math> items_;
    int columns_ = 0;
    int separator_ = 0;
    bool negative_ = false;
};

// One line of the working: words and mathematics, right to left.
struct Line {
    enum class Style {
        Heading, // what the working does, bold
        Step,    // a step and its reason
        Result,  // an answer, set off
        Check,   // a check that holds
        Aside,   // outside the real numbers: set apart, marked
        Message, // the window's own words for why there is no answer
    };
    using Piece = std::variant<QString, Math>;

    Style style = Style::Step;
    std::vector<Piece> pieces;

    Line& operator<<(const QString& words);
    Line& operator<<(const char* words);
    Line& operator<<(Math math);
};

struct Working {
    QString title;
    std::vector<Line> lines;

    Line& add(Line::Style style = Line::Style::Step);
};

} // namespace working
