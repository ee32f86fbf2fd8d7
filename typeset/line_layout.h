// One line of a working, laid out once: its words and its mathematics right
// to left, the first piece at the right. The worked-solution window and the
// PDF both draw their lines through it, so both draw the same.
//
// A line longer than the width it is given wraps as a teacher wraps it on
// the board: before an "=" that continues a chain (the continued row then
// starts under the first "="), else between terms (before "+" or "−"),
// after a "،" or a ":", between the words of a sentence, and only as a last
// resort before a "×". A number, a fraction, a root, a power, parentheses,
// a determinant or a table never breaks.
#pragma once

#include "typeset/math_layout.h"
#include "working/number_style.h"
#include "working/working.h"

#include <QColor>
#include <QFont>

#include <limits>
#include <vector>

class QPaintDevice;
class QPainter;

namespace typeset
{

// The look of a working: its font, and the colours of its lines on the
// background they are drawn on.
struct WorkingStyle {
    QFont font;
    QColor text;    // steps, headings, results
    QColor message; // the window's own words for why there is no answer
    QColor aside;   // what lies outside the real numbers
    QColor check;   // the tick of a check that holds
    working::NumberStyle numbers;
    // The pieces of mathematics read left to right; the sentences around
    // them stay right to left, and so does the order of the pieces.
    bool mathLeftToRight = false;

    QColor ink(working::Line::Style style) const;
};

// No limit to a line's width: it stays on one row.
constexpr qreal kUnbounded = std::numeric_limits<qreal>::infinity();

class LineLayout
{
  public:
    // Rows at most `width` wide where the line allows it.
    LineLayout(const working::Line& line, const WorkingStyle& style, const QPaintDevice* device,
               qreal width = kUnbounded);

    // The widest row, with its indent.
    qreal width() const { return box_.width; }
    qreal height() const { return box_.ascent + box_.descent; }
    // The narrowest the line can be set: its widest piece that never
    // breaks, on a continued row.
    qreal minimumWidth() const { return minimumWidth_; }
    // How many rows the line takes.
    int rows() const { return rows_; }
    // Every row, its origin at the left end of the first row's baseline;
    // rows are right-aligned, continued rows indented from the right.
    const Box& box() const { return box_; }

    // The line with its right edge at `right` and its top at `top`.
    void paint(QPainter& painter, qreal right, qreal top) const;

  private:
    Box box_;
    qreal minimumWidth_ = 0;
    int rows_ = 1;
    QColor ink_;
    QColor check_;
};

} // namespace typeset
