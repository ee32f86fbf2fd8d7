// Mathematics laid out once, then painted. Layout() turns a piece of a
// working into a Box of positioned glyph runs and strokes; Paint() walks the
// box. The layout reads right to left (Mirrored turns it left to right), as the windows' equations
// do: a row places its first item at the right, a fraction stacks its parts over a bar, a radical
// opens to the left as in the quadratic window's formula, and a raised or lowered index stands at
// the left of its base, except that a power of a number reads left to right with it ("10²⁰"). A
// number's digits are set left to right, and a negative number reads sign first: its minus stands
// at the right of its digits, as the minus of "−ب" does.
#pragma once

#include "working/number_style.h"
#include "working/working.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

class QPaintDevice;
class QPainter;

namespace typeset
{

// A run of text in one direction: numbers left to right, words and symbols
// right to left.
struct Glyphs {
    QString text;
    QFont font;
    QPointF origin; // the left end of its baseline
    Qt::LayoutDirection direction = Qt::RightToLeft;
    // The advance, and the ink's height above and below the baseline with
    // a little room.
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    // The tick of a check that holds, in the check's colour.
    bool check = false;

    QRectF rect() const { return {origin.x(), origin.y() - ascent, width, ascent + descent}; }
};

// A rule, or the radical's sign: a line of `width` through its points.
struct Stroke {
    QPolygonF points;
    qreal width = 1;
};

// What a piece of mathematics draws, placed around its origin, the left end
// of its baseline; y grows downwards.
struct Box {
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    // In the order they are painted.
    std::vector<std::variant<Glyphs, Stroke>> parts;

    // A box of one run of text at its origin, just as large.
    static Box Of(Glyphs glyphs);

    // The parts of `child`, its origin moved to `offset`.
    void add(const Box& child, QPointF offset);
};

// The font a piece is set in, at a scale of the line's font, and the
// measures taken from it on the device it is drawn on; and how its numbers
// are written.
class Metrics
{
  public:
    Metrics(const QFont& font, const QPaintDevice* device, const working::NumberStyle& numbers = {},
            qreal scale = 1, bool leftToRight = false);

    // The same line's font at another scale of it.
    Metrics at(qreal scale) const { return {base_, device_, numbers_, scale, leftToRight_}; }

    const working::NumberStyle& numbers() const { return numbers_; }
    // Laid out to be Mirrored: what keeps its order in both directions (a
    // number's power, "10²⁰") is set the other way round here.
    bool leftToRight() const { return leftToRight_; }
    qreal scale() const { return scale_; }
    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }
    // The unit of every space, a fixed part of a line's height.
    qreal em() const { return em_; }
    // The thickness of a rule.
    qreal line() const { return line_; }
    // The height of the fraction bar and the middle of the operators.
    qreal axis() const { return axis_; }

  private:
    QFont base_;
    const QPaintDevice* device_;
    working::NumberStyle numbers_;
    qreal scale_;
    bool leftToRight_;
    QFont font_;
    QFontMetricsF metrics_;
    qreal em_;
    qreal line_;
    qreal axis_;
};

// A run of text as Layout sets a number or a symbol.
Box LayoutText(const QString& text, const Metrics& at, Qt::LayoutDirection direction);

Box Layout(const working::Math& math, const Metrics& at);

// The box read left to right: every part at its mirror image's place, the
// radical opening to the right, an index at the right of its base, a row's
// first item at the left; its runs of text set left to right, and a
// parenthesis turned to face its inside again. A box laid out with
// Metrics::leftToRight() comes out as mathematics is written left to right.
Box Mirrored(const Box& box);

// The space between the items of a row.
qreal RowGap(const Metrics& at);

// Paints `box` with its origin at `origin`: text and rules in `ink`, a tick
// in `check`.
void Paint(QPainter& painter, const Box& box, QPointF origin, const QColor& ink,
           const QColor& check);

} // namespace typeset
