// Framing and painting a Graph as a school graph: axes through the origin
// with arrows and their letters س and ص, ticks with their numbers, equal
// units on both axes unless that would squash the picture, a light grid like
// squared paper, the curves, the marked points with their coordinates, and
// every label placed where it covers no other label and, where a place
// allows, no curve. Always left to right, also in a right-to-left window.
//
// The exact values stay exact up to here: a view is measured from an exact
// anchor, so that a small window far from the origin keeps its precision,
// and each tick's number is the exact multiple of its step. Doubles only
// place pixels. QtGui, no widgets.
#pragma once

#include "numbers/exact.h"
#include "working/graph.h"
#include "working/notation.h"

#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace typeset
{

struct GraphStyle {
    QFont font;
    QColor background;
    QColor ink;       // axes, ticks, labels
    QColor grid;      // the squared paper
    QColor gridMajor; // the lines through the ticks with numbers
    QColor curves[2]; // the first and the second curve
    QColor symmetry;  // a parabola's axis of symmetry
    QColor marks;     // the marked points
    // The digits, the decimal mark and the letters of every label.
    working::Notation notation;
};

// What one axis shows: from anchor + low to anchor + high.
struct Range {
    numbers::Rational anchor;
    double low = 0;
    double high = 0;

    double span() const { return high - low; }
};

struct View {
    Range x, y;
    // Both axes with the same length of a unit on the screen.
    bool equalUnits = true;
};

struct Framing {
    View view;
    // Per mark of the graph: inside the picture. An optional mark that would
    // squash the others is left to the lines beside the picture.
    std::vector<bool> shown;
    // False when the numbers are too far apart for one picture.
    bool drawable = true;
};

// The view in which every mark shown stands inside with a margin, for a
// plot of `size` pixels.
Framing FrameGraph(const working::Graph& graph, QSizeF size);

// The same view's middle kept, the pixels per unit kept, for a plot of a
// new size.
View Resized(const View& view, QSizeF from, QSizeF to);
// Zoomed by `factor` (> 1 shows more) about the point at `pixel` of a plot
// of `size`.
View Zoomed(const View& view, QSizeF size, QPointF pixel, double factor);
// Moved so that what stood at pixel p now stands at p + `by`.
View Panned(const View& view, QSizeF size, QPointF by);

// The exact point under `pixel`, rounded to what one pixel tells apart.
struct Coordinates {
    numbers::Rational x, y;
};
Coordinates PointAt(const View& view, QSizeF size, QPointF pixel);
// "(x ، y)" of the point under `pixel`, in the graph's number text.
QString PointText(const View& view, QSizeF size, QPointF pixel,
                  const working::NumberStyle& numbers = {});

// A laid-out picture of a graph in a view, on a plot of a given size: what
// is drawn where. Built once per view and size, painted as often as needed.
class GraphPicture
{
  public:
    struct Label {
        enum class Kind { Mark, Curve, Tick, AxisName, Symmetry };
        Kind kind;
        int index = -1; // the mark's or the curve's
        QString text;
        QRectF rect;
        Qt::LayoutDirection direction = Qt::RightToLeft;
    };

    GraphPicture(const working::Graph& graph, const Framing& framing, QSizeF size,
                 const GraphStyle& style, QPaintDevice* device);

    // Paints the plot with its top-left corner at the painter's origin.
    void paint(QPainter& painter) const;

    QSizeF size() const { return size_; }
    const std::vector<Label>& labels() const { return labels_; }
    // Pixel positions of the marks; none for a mark not shown.
    const std::vector<std::optional<QPointF>>& markPositions() const { return marks_; }
    // Each curve as drawn, in pixels, clipped to the plot.
    const std::vector<std::vector<QPolygonF>>& curvePaths() const { return curves_; }
    // The pixel of an exact point (for a check of the picture).
    QPointF pixelOf(const numbers::Surd& x, const numbers::Surd& y) const;

  private:
    void layoutTicks();
    void layoutCurves();
    void layoutLabels();
    QSizeF textSize(const QString& text, Qt::LayoutDirection direction) const;

    const working::Graph& graph_;
    Framing framing_;
    QSizeF size_;
    GraphStyle style_;
    QPaintDevice* device_;
    QFont small_;

    double pxPerX_ = 1, pxPerY_ = 1;
    std::optional<double> xAxisAt_, yAxisAt_; // pixel row / column of an axis in view
    double xAxisRow_ = 0, yAxisColumn_ = 0;   // where each axis is drawn
    struct Tick {
        double pixel;
        bool labelled;
    };
    std::vector<Tick> xTicks_, yTicks_;
    std::vector<double> xGrid_, yGrid_;
    std::vector<std::vector<QPolygonF>> curves_;
    std::optional<double> symmetryColumn_;
    std::vector<std::optional<QPointF>> marks_;
    std::vector<Label> labels_;
};

// The graph's picture with its sentence above it, as copied, saved and
// printed: `width` pixels wide, the height its plot and sentence take.
void PaintGraphPage(QPainter& painter, const working::Graph& graph, const Framing& framing,
                    QSizeF plot, const GraphStyle& style);
// The height of that page for a plot of `plot`.
qreal GraphPageHeight(const working::Graph& graph, QSizeF plot, const GraphStyle& style,
                      QPaintDevice* device);

} // namespace typeset
