// One line of a working, laid out once: its words and its mathematics right
// to left, the first piece at the right. The worked-solution window and the
// PDF both draw their lines through it, so both draw the same.
#pragma once

#include "typeset/math_layout.h"
#include "working/number_style.h"
#include "working/working.h"

#include <QColor>
#include <QFont>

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

    QColor ink(working::Line::Style style) const;
};

class LineLayout
{
  public:
    LineLayout(const working::Line& line, const WorkingStyle& style, const QPaintDevice* device);

    qreal width() const { return box_.width; }
    qreal height() const { return box_.ascent + box_.descent; }
    const Box& box() const { return box_; }

    // The line with its right edge at `right` and its top at `top`.
    void paint(QPainter& painter, qreal right, qreal top) const;

  private:
    Box box_;
    QColor ink_;
    QColor check_;
};

} // namespace typeset
