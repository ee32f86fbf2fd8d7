// The worked solution as data: lines of Arabic words and pieces of
// mathematics holding exact values. The solvers build it (solvers/*_working),
// the typesetter draws it (typeset/), its plain text is copied
// (working/plain_text.h), and the PDF comes from the same data, so the three
// never disagree. A number stays a value until one of them writes it
// (working/number_style.h). Widget-free.
//
// Mathematics reads right to left, as the equations of the windows do: the
// first item of a row stands at the right. Inside it, each number reads left
// to right, its minus sign at the left of its digits.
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
        Symbol,      // a letter or a sign: س, +, =, ×, Δ
        Fraction,    // numerator over denominator
        Root,        // the radical with its bar over the radicand
        Power,       // base and a raised exponent
        Subscript,   // base and a lowered index: س₁
        Parentheses, // ( inner )
        Determinant, // | a b ; c d |, a at the right
        Table,       // rows of cells, the first cell at the right
    };

    Math() = default;

    // An exact value: a decimal when it has one of at most 30 significant
    // digits, else a stacked fraction. Only a value whose fraction would
    // need more digits than that is shown rounded, after ≈.
    static Math Value(const numbers::Rational& value);
    // Value, in parentheses when negative: what follows an operator.
    static Math Term(const numbers::Rational& value);
    // The decimal a window shows for the value: 15 digits, once rounded.
    static Math Decimal(const numbers::Surd& value);
    // A window's own text of a number, as its box holds it.
    static Math Shown(const QString& boxText);
    static Math Symbol(const QString& text);
    static Math Row(std::vector<Math> items);
    // `negative` puts a minus sign at the left of the bar.
    static Math Fraction(Math numerator, Math denominator, bool negative = false);
    static Math Root(Math radicand);
    static Math Power(Math base, Math exponent);
    static Math Subscript(Math base, Math index);
    static Math Parentheses(Math inner);
    static Math Determinant(Math a, Math b, Math c, Math d);
    // Rows of cells; `separatorBefore` > 0 draws a bar before that column
    // (the right-hand sides of a system).
    static Math Table(std::vector<std::vector<Math>> rows, int separatorBefore = 0);

    Kind kind() const { return kind_; }
    // A symbol's text.
    const QString& text() const { return text_; }
    // A number's value; only for Kind::Number.
    const working::Number& number() const { return *number_; }
    // A fraction with its minus sign at the left of the bar.
    bool negative() const { return negative_; }
    const std::vector<Math>& items() const { return items_; }
    int columns() const { return columns_; }
    int separatorBefore() const { return separator_; }

    // The same mathematics: the same kinds, symbols, numbers and signs in
    // the same places. Numbers are equal when they are held alike and are
    // equal: a value is never the box text that writes it.
    friend bool operator==(const Math& a, const Math& b);

  private:
    Math(Kind kind, QString text = {}, std::vector<Math> items = {})
        : kind_(kind), text_(std::move(text)), items_(std::move(items))
    {
    }
    explicit Math(working::Number number) : kind_(Kind::Number), number_(std::move(number)) {}

    Kind kind_ = Kind::Row;
    QString text_;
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
