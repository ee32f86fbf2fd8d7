// The worked solution as data: lines of Arabic words and pieces of
// mathematics holding exact values. The solvers build it (solvers/*_working),
// the worked-solution window draws it, and the copied text and the PDF come
// from the same data, so the three never disagree. Widget-free.
//
// Mathematics reads right to left, as the equations of the windows do: the
// first item of a row stands at the right. Inside it, each number reads left
// to right, its minus sign at the left of its digits.
#pragma once

#include "numbers/exact.h"

#include <QString>

#include <initializer_list>
#include <variant>
#include <vector>

namespace working
{

class Math
{
  public:
    enum class Kind {
        Row,         // items, right to left
        Number,      // digits, a point, an exponent: left to right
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
    const QString& text() const { return text_; }
    const std::vector<Math>& items() const { return items_; }
    int columns() const { return columns_; }
    int separatorBefore() const { return separator_; }

  private:
    Math(Kind kind, QString text = {}, std::vector<Math> items = {})
        : kind_(kind), text_(std::move(text)), items_(std::move(items))
    {
    }

    Kind kind_ = Kind::Row;
    QString text_;
    std::vector<Math> items_;
    int columns_ = 0;
    int separator_ = 0;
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

// Plain text that reads well when pasted: a right-to-left mark opens each
// line, and every number and fraction is a left-to-right isolate, so that
// neither its sign nor its digits move; the mathematics keeps the order of
// the drawing.
QString PlainText(const Math& math);
// Punctuation that follows what stands before it with no space: ":" "،" ".".
bool StartsWithPunctuation(const QString& words);
QString PlainText(const Line& line);
QString PlainText(const Working& working);

} // namespace working
