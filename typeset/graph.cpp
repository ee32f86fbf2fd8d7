// How a graph becomes a picture. FrameGraph chooses the part of the plane
// from the exact points: the essential ones always (roots, the meeting point,
// the vertex), then the optional ones, the origin and where the lines meet
// the axes as long as they do not shrink the essential ones to a dot.
// GraphPicture then lays out the ticks (exact multiples of 1, 2 or 5 × 10^k,
// far enough apart for their numbers), the curves (clipped in the plane, a
// parabola sampled finely where it is steep), and the labels, each tried in
// several places and put where it covers least: no other label, no point,
// and no curve where a place allows.
#include "typeset/graph.h"

#include "numbers/number_text.h"
#include "working/plain_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace typeset
{

using numbers::Rational;
using numbers::Surd;
using working::Curve;
using working::Graph;
using working::Mark;
using working::Math;

namespace
{

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// How far apart the essential points may be, against the size of the box
// the optional points make: beyond this, those points are left out.
constexpr double kMostGrowth = 10;
// A box this much flatter or taller than the plot gets units of its own on
// each axis: with equal units it would be a line.
constexpr double kMostStretch = 12;
// The smallest distance of grid lines, in pixels.
constexpr double kGridGap = 8;

// Rounds the exact value to 17 significant digits, writes them as "0.<digits>e<exp10>" and parses
// that text, so the result is the double nearest the rounded decimal. For example, digits "125"
// with exp10 1 give "0.125e1", that is 1.25. No digits gives 0. A value too large for a double
// becomes an infinity of its sign (exp10 positive), and one too small becomes 0.
double ToDouble(const Surd& value)
{
    const numbers::DecimalDigits d = numbers::Round(value, 17);
    if (d.digits.empty())
        return 0;
    const std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.exp10);
    double result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error == std::errc::result_out_of_range)
        return d.exp10 > 0 ? (d.negative ? -kInfinity : kInfinity) : 0;
    return result;
}

// The decimal that writes `value` shortest; exact for every double the
// view holds.
Rational FromDouble(double value)
{
    // The shortest scientific form of any double is far under 64 characters, so the buffer always
    // holds it.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = text.front() == '-';
    std::string digits;
    long long exponent = 0;
    bool afterPoint = false;
    std::size_t i = negative ? 1 : 0;
    // Gathers the mantissa's digits without the point and counts those after it as a negative
    // exponent. For 1234.5, written "1.2345e+03", this gives digits "12345" and exponent -4. The
    // exponent part then adds 3, so the result is 12345 × 10^-1.
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        digits += text[i];
        if (afterPoint)
            --exponent;
    }
    long long e = 0;
    if (i < text.size()) {
        const char* from = text.data() + i + 1;
        if (*from == '+')
            ++from;
        std::from_chars(from, text.data() + text.size(), e);
    }
    // Leading zeros are dropped, so zero itself, written "0e+00", leaves no digits.
    while (!digits.empty() && digits.front() == '0')
        digits.erase(digits.begin());
    return Rational::FromDecimal(negative, digits, exponent + e);
}

Rational FromDigits(const numbers::DecimalDigits& d)
{
    // The value is 0.<digits> × 10^exp10, so the whole digit string is scaled by exp10 minus its
    // length. Digits "125" with exp10 1 give 125 × 10^-2 = 1.25.
    return Rational::FromDecimal(d.negative, d.digits,
                                 d.exp10 - static_cast<long long>(d.digits.size()));
}

Rational PowerOfTen(long long k)
{
    return Rational::FromDecimal(false, "1", k);
}

// The multiple of `unit` nearest to x, exactly.
Rational NearestMultiple(const Rational& x, const Rational& unit)
{
    // x / unit is rounded to zero decimals and multiplied back, all in rationals. For x = 7.3 and
    // unit 2, 3.65 rounds to 4, giving 8.
    return FromDigits(numbers::Round(x / unit, 1'000'000, 0)) * unit;
}

// The graph's number text: every number the picture writes comes through
// here, from an exact value.
QString TickText(const Rational& value, const working::NumberStyle& numbers)
{
    return PlainText(Math::Value(value), numbers);
}

// Drops the left-to-right and right-to-left marks so that widths measure only the characters that
// show.
QString Visible(QString text)
{
    for (QChar mark : {QChar(0x200E), QChar(0x200F)})
        text.remove(mark);
    return text;
}

// An offset from a view's exact anchor, in doubles; every position here is measured this way.
struct Point {
    double x = 0, y = 0;
};

// Starts inside out, at ±infinity, so it is empty until its first add. The first add then sets
// both ends of each side to that point. Its size is the larger of width and height.
struct Box {
    double x0 = kInfinity, x1 = -kInfinity, y0 = kInfinity, y1 = -kInfinity;

    bool empty() const { return x0 > x1; }
    double width() const { return empty() ? 0 : x1 - x0; }
    double height() const { return empty() ? 0 : y1 - y0; }
    double size() const { return std::max(width(), height()); }
    void add(Point p)
    {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Box with(Point p) const
    {
        Box b = *this;
        b.add(p);
        return b;
    }
};

bool Finite(Point p)
{
    // Room to spare: squares and spans of these stay finite.
    return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) < 1e150 &&
           std::abs(p.y) < 1e150;
}

// Exact difference, so only the offset from the anchor is ever turned into a double.
Surd Minus(const Surd& value, const Rational& anchor)
{
    return value - Surd(anchor);
}

// Where the lines meet the axes: points worth having in the picture.
std::vector<std::pair<Rational, Rational>> AxisCrossings(const Graph& g)
{
    std::vector<std::pair<Rational, Rational>> points;
    for (const Curve& c : g.curves) {
        if (c.kind != Curve::Kind::Line)
            continue;
        if (!c.a.isZero())
            points.emplace_back(c.c / c.a, 0);
        if (!c.b.isZero())
            points.emplace_back(0, c.c / c.b);
    }
    return points;
}

// Re-measures a range from an anchor near its middle once it has moved far
// from its anchor, so that its doubles keep their precision.
void Reanchor(Range& r)
{
    const double middle = (r.low + r.high) / 2;
    // Only a middle more than 1000 spans from the anchor moves it; the negated test also leaves a
    // NaN middle alone. With low 5000 and high 5002 (span 2), the middle 5001 moves the anchor by
    // exactly 5001, leaving low -1 and high 1.
    if (!(std::abs(middle) > 1000 * r.span()))
        return;
    // The shift is exact, so the anchor stays an exact rational while low and high drop back near
    // zero.
    const Rational shift = FromDouble(middle);
    r.anchor = r.anchor + shift;
    const double moved = ToDouble(shift);
    r.low -= moved;
    r.high -= moved;
}

// Text drawn with its direction forced, its left end at `left`.
void DrawText(QPainter& p, const QString& text, QPointF topLeft, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, p.font(), p.device());
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    line.setPosition(QPointF(0, 0));
    // The layout may place its line away from x = 0, most of all for right-to-left text;
    // subtracting line.x() puts the painted start at topLeft.
    layout.draw(&p, topLeft - QPointF(line.x(), 0));
}

// How much two rectangles overlap, as an area.
double Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF i = a.intersected(b);
    // Rectangles that do not meet give an invalid intersection, which counts as no area.
    return i.isValid() ? i.width() * i.height() : 0;
}

// Tests the segment p + t(q − p) for t in [0, 1] against each edge. Entering edges raise t0 and
// leaving edges lower t1, and an empty interval means no contact. A segment parallel to an edge
// and outside it fails at once. Touching the boundary counts as meeting. For p (0,0), q (10,0) and
// a rectangle spanning x 4–6 and y -1–1, t0 = 0.4 and t1 = 0.6, so the test passes.
bool SegmentMeetsRect(QPointF p, QPointF q, const QRectF& r)
{
    // Liang–Barsky against the rectangle.
    double t0 = 0, t1 = 1;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double pe[4] = {-dx, dx, -dy, dy};
    const double qe[4] = {p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()};
    for (int i = 0; i < 4; ++i) {
        if (pe[i] == 0) {
            if (qe[i] < 0)
                return false;
            continue;
        }
        const double t = qe[i] / pe[i];
        if (pe[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// A polyline's pieces with their bounding boxes, to test labels quickly.
struct Chunk {
    QRectF bounds;
    const QPolygonF* polygon;
    int from, to;
};

} // namespace

// ---------------------------------------------------------------------------
// Framing

Framing FrameGraph(const Graph& g, QSizeF size)
{
    Framing f;
    // One flag per mark. A mark stays hidden unless it is essential or an optional one the box
    // could take.
    f.shown.assign(g.marks.size(), false);

    // The anchor: the first essential point, rounded, or the origin.
    Rational ax, ay;
    bool anchored = false;
    for (const Mark& m : g.marks) {
        if (!m.optional) {
            // Rounded to 6 significant digits, the anchor is a short exact number near the data.
            // Offsets from it stay small, so the doubles keep their precision even for points far
            // from the origin.
            ax = FromDigits(numbers::Round(m.x, 6));
            ay = FromDigits(numbers::Round(m.y, 6));
            anchored = true;
            break;
        }
    }
    const auto crossings = AxisCrossings(g);
    // With no essential point, the first place a line meets an axis anchors the view.
    if (!anchored && !crossings.empty()) {
        ax = crossings.front().first;
        ay = crossings.front().second;
    }
    // Subtracts exactly and only then converts, so every later double is relative to the anchor.
    const auto offset = [&](const Surd& x, const Surd& y) {
        return Point{ToDouble(Minus(x, ax)), ToDouble(Minus(y, ay))};
    };

    Box essential;
    for (std::size_t i = 0; i < g.marks.size(); ++i) {
        if (g.marks[i].optional)
            continue;
        const Point p = offset(g.marks[i].x, g.marks[i].y);
        // A single essential point too far away for doubles makes the whole graph undrawable, and
        // the view is left as it was made.
        if (!Finite(p)) {
            f.drawable = false;
            return f;
        }
        essential.add(p);
        f.shown[i] = true;
    }

    // What the essential points' size is measured against: their spread,
    // or for a single point its distance from the origin.
    double base = essential.size();
    // Zero spread means one essential point, several at the same place, or none. Then the measure
    // is the point's larger distance from the origin along an axis: a single point (3, -7) gives
    // base 7 and a limit of 70. At the origin, or with nothing essential, it is 1.
    if (base == 0) {
        const Point origin = offset(Surd(), Surd());
        base = std::max(std::abs(origin.x), std::abs(origin.y));
        if (!std::isfinite(base) || base == 0)
            base = 1;
    }
    const double limit = kMostGrowth * base;
    Box box = essential;
    // Takes a point only if it is finite and, when there are essential points, keeps the box's
    // larger side within the limit. It returns whether the point was taken. The calls run in order
    // (optional marks, then the origin, then the axis crossings), so each point taken leaves less
    // room for later ones.
    const auto consider = [&](Point p) {
        if (!Finite(p))
            return false;
        const Box grown = box.with(p);
        if (!essential.empty() && grown.size() > limit)
            return false;
        box = grown;
        return true;
    };
    for (std::size_t i = 0; i < g.marks.size(); ++i) {
        if (g.marks[i].optional)
            f.shown[i] = consider(offset(g.marks[i].x, g.marks[i].y));
    }
    // The origin is wanted when there is a curve to relate it to, or when nothing else has filled
    // the box.
    if (!g.curves.empty() || box.empty())
        consider(offset(Surd(), Surd()));
    for (const auto& [x, y] : crossings)
        consider(offset(x, y));

    // A parabola shows both of its sides, and rises from its vertex.
    for (const Curve& c : g.curves) {
        if (c.kind != Curve::Kind::Parabola || !g.symmetryAxis)
            continue;
        const Rational& h = *g.symmetryAxis;
        // Vertex height k = a·h² + b·h + c at the axis of symmetry h.
        const Rational k = c.a * h * h + c.b * h + c.c;
        const Point vertex = offset(h, k);
        const double a = ToDouble(c.a);
        // The half-width is how far the box already reaches on the vertex's farther side, or 1/|a|
        // when it reaches nowhere. Adding (h − r, k) and (h + r, k + a·r²) brings in the vertex
        // level and the arm's height at that width. For a = 1 with an empty box, r = 1 adds (h −
        // 1, k) and (h + 1, k + 1).
        double r = box.empty() ? 0 : std::max(vertex.x - box.x0, box.x1 - vertex.x);
        if (!(r > 0))
            r = 1 / std::abs(a);
        // A zero a makes r infinite; then no further parabola is added to the box.
        if (!std::isfinite(r))
            break;
        box.add({vertex.x - r, vertex.y});
        box.add({vertex.x + r, vertex.y + (a * r) * r});
    }
    if (box.empty())
        box.add({0, 0});
    // A box that is still a single point grows to a square of side 8·base around it. With base 1
    // it reaches 4 units each way.
    if (box.width() == 0 && box.height() == 0) {
        const double half = 4 * base;
        box.add({box.x0 - half, box.y0 - half});
        box.add({box.x1 + half, box.y1 + half});
    }

    // Margins for the labels; then units.
    const double W = std::max(size.width(), 1.0), H = std::max(size.height(), 1.0);
    // Margins are at least 44 by 40 px, or 8% and 10% of the size. The room left is never under
    // half of either side. For 600 × 400 px, mx = 48 and my = 40, leaving room 504 × 320.
    const double mx = std::max(44.0, 0.08 * W), my = std::max(40.0, 0.1 * H);
    const double roomW = std::max(W - 2 * mx, W * 0.5), roomH = std::max(H - 2 * my, H * 0.5);
    const double w = box.width(), h = box.height();
    // How much taller the box is than the room, by shape. A box 10 wide and 200 high in 504 × 320
    // px gives 20 / 0.635 ≈ 31.5, past 12, so each axis gets its own unit.
    const double stretch = (h / w) / (roomH / roomW);
    View& v = f.view;
    v.x.anchor = ax;
    v.y.anchor = ay;
    // A box of zero width or height always keeps equal units, and its scale comes from its other
    // side.
    v.equalUnits = !(w > 0 && h > 0 && (stretch > kMostStretch || stretch < 1 / kMostStretch));
    double ppx, ppy;
    if (v.equalUnits) {
        // The smaller fit, so both sides fit the room. For a box 10 × 5 in 504 × 320 px, 50.4 and
        // 64 give 50.4 px per unit.
        ppx = std::min(w > 0 ? roomW / w : kInfinity, h > 0 ? roomH / h : kInfinity);
        ppy = ppx;
    } else {
        ppx = roomW / w;
        ppy = roomH / h;
    }
    const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    // The box is centred in the whole size, not the room, so the margins fall equally on both
    // sides.
    v.x.low = cx - W / 2 / ppx;
    v.x.high = cx + W / 2 / ppx;
    v.y.low = cy - H / 2 / ppy;
    v.y.high = cy + H / 2 / ppy;
    // Only a finite positive scale with finite positive spans can be drawn; any other case, such
    // as an overflowing box, is marked undrawable.
    f.drawable = std::isfinite(ppx) && std::isfinite(ppy) && ppx > 0 && ppy > 0 && v.x.span() > 0 &&
                 v.y.span() > 0 && std::isfinite(v.x.span()) && std::isfinite(v.y.span());
    Reanchor(v.x);
    Reanchor(v.y);
    return f;
}

View Resized(const View& view, QSizeF from, QSizeF to)
{
    // Each span grows about its middle by the ratio of the sizes, so a unit keeps its length in
    // pixels. Widening from 600 to 900 px turns a span of 12 into 18. A former size under 1 px
    // counts as 1.
    View v = view;
    const double sx = to.width() / std::max(from.width(), 1.0);
    const double sy = to.height() / std::max(from.height(), 1.0);
    const auto scale = [](Range& r, double s) {
        const double middle = (r.low + r.high) / 2, half = r.span() / 2 * s;
        r.low = middle - half;
        r.high = middle + half;
    };
    scale(v.x, sx);
    scale(v.y, sy);
    return v;
}

View Zoomed(const View& view, QSizeF size, QPointF pixel, double factor)
{
    View v = view;
    // Scales the range about the value `at`, which stays under the same pixel. With low 0, high
    // 10, at 5 and factor 0.5, the range becomes 2.5 to 7.5. The factor is recomputed from the
    // clamped span, so a zoom past either limit stops at the limit.
    const auto zoom = [factor](Range& r, double at) {
        // Within what the doubles and the numbers of the ticks can tell.
        const double magnitude = std::max(1.0, std::abs(ToDouble(r.anchor)));
        const double span = std::clamp(r.span() * factor, magnitude * 1e-12, 1e200);
        const double f = span / r.span();
        r.low = at + (r.low - at) * f;
        r.high = at + (r.high - at) * f;
        Reanchor(r);
    };
    zoom(v.x, v.x.low + pixel.x() / size.width() * v.x.span());
    // Pixel rows count down from the top, so y is measured back from the high end.
    zoom(v.y, v.y.high - pixel.y() / size.height() * v.y.span());
    return v;
}

View Panned(const View& view, QSizeF size, QPointF by)
{
    View v = view;
    // Dragging right by a pixel moves the view left by one pixel's worth of units, so the picture
    // follows the pointer. Dragging down raises the y range for the same reason.
    const double dx = -by.x() / size.width() * v.x.span();
    const double dy = by.y() / size.height() * v.y.span();
    v.x.low += dx, v.x.high += dx;
    v.y.low += dy, v.y.high += dy;
    Reanchor(v.x);
    Reanchor(v.y);
    return v;
}

Coordinates PointAt(const View& view, QSizeF size, QPointF pixel)
{
    // Adds the exact anchor to the offset and keeps at most 15 significant digits and as many
    // decimals as one pixel separates. At 0.02 units a pixel, ceil(1.699) gives 2 decimals.
    const auto at = [](const Range& r, double offset, double perPixel) {
        // As many decimals as a pixel tells apart.
        const int decimals = static_cast<int>(std::ceil(-std::log10(perPixel)));
        return FromDigits(numbers::Round(r.anchor + FromDouble(offset), 15, decimals));
    };
    const double perX = view.x.span() / std::max(size.width(), 1.0);
    const double perY = view.y.span() / std::max(size.height(), 1.0);
    return {at(view.x, view.x.low + pixel.x() * perX, perX),
            at(view.y, view.y.high - pixel.y() * perY, perY)};
}

QString PointText(const View& view, QSizeF size, QPointF pixel, const working::NumberStyle& numbers)
{
    const Coordinates c = PointAt(view, size, pixel);
    // The pair is written in parentheses with the separator symbol between x and y, through the
    // same number text as the rest of the picture.
    return PlainText(Math::Parentheses(Math::Row(
                         {Math::Value(c.x), Math::Symbol(QStringLiteral("،")), Math::Value(c.y)})),
                     numbers);
}

// ---------------------------------------------------------------------------
// The picture

GraphPicture::GraphPicture(const Graph& graph, const Framing& framing, QSizeF size,
                           const GraphStyle& style, QPaintDevice* device)
    : graph_(graph), framing_(framing), size_(size), style_(style), device_(device)
{
    // Numbers and labels use this font at 85% of the style's size.
    small_ = style.font;
    small_.setPointSizeF(style.font.pointSizeF() * 0.85);
    // An undrawable framing lays out nothing, and paint then shows only its message.
    if (!framing_.drawable)
        return;
    const View& v = framing_.view;
    pxPerX_ = size_.width() / v.x.span();
    pxPerY_ = size_.height() / v.y.span();
    // Order matters: the ticks set where the axes stand and their numbers, the curves give the
    // polylines and the mark positions, and the labels come last because their placement avoids
    // all of these.
    layoutTicks();
    layoutCurves();
    layoutLabels();
}

QPointF GraphPicture::pixelOf(const Surd& x, const Surd& y) const
{
    const View& v = framing_.view;
    // Pixel rows grow downwards, so y is flipped against the height.
    return {(ToDouble(Minus(x, v.x.anchor)) - v.x.low) * pxPerX_,
            size_.height() - (ToDouble(Minus(y, v.y.anchor)) - v.y.low) * pxPerY_};
}

QSizeF GraphPicture::textSize(const QString& text, Qt::LayoutDirection) const
{
    const QFontMetricsF fm(small_, device_);
    // Measured without direction marks, with 2 px of slack on the width.
    return {fm.horizontalAdvance(Visible(text)) + 2, fm.height()};
}

void GraphPicture::layoutTicks()
{
    const View& v = framing_.view;
    const working::NumberStyle& numbers = style_.notation.numbers;
    const double W = size_.width(), H = size_.height();

    // Where the axes stand: through the origin when it is in view, else
    // along the nearer edge.
    const double column = (ToDouble(-v.x.anchor) - v.x.low) * pxPerX_;
    const double row = H - (ToDouble(-v.y.anchor) - v.y.low) * pxPerY_;
    if (column >= 0 && column <= W)
        yAxisAt_ = column;
    if (row >= 0 && row <= H)
        xAxisAt_ = row;
    yAxisColumn_ = yAxisAt_ ? *yAxisAt_ : (column < 0 ? 0.0 : W - 1);
    xAxisRow_ = xAxisAt_ ? *xAxisAt_ : (row < 0 ? 0.0 : H - 1);

    const QFontMetricsF fm(small_, device_);
    // Finds the first step that leaves at least 24 px between ticks and room for the widest
    // number. It then records the grid lines and number labels for that step and returns.
    const auto axis = [&](const Range& r, double perUnit, bool horizontal, std::vector<Tick>& ticks,
                          std::vector<double>& grid) {
        // The step between numbers: 1, 2 or 5 × 10^k, far enough apart for
        // the numbers it writes.
        const double pixels = horizontal ? W : H;
        // Starts at the power of ten just below the 24 px spacing. At 50 px a unit, 24/50 = 0.48
        // gives k = -1 and the search starts at k = -2. Steps 0.01, 0.02, 0.05, 0.1 and 0.2 are
        // under 24 px, so 0.5 (25 px) is tried first.
        const double first = std::floor(std::log10(std::max(1e-300, 24 / perUnit)));
        for (long long k = static_cast<long long>(first) - 1;; ++k) {
            for (int m : {1, 2, 5}) {
                const double stepPx = m * std::pow(10.0, static_cast<double>(k)) * perUnit;
                if (stepPx < 24)
                    continue;
                const Rational step = Rational(m) * PowerOfTen(k);
                const double stepUnits = stepPx / perUnit;
                // Ticks count from the multiple of the step nearest the anchor, so every tick
                // value is an exact multiple of the step.
                const Rational base = NearestMultiple(r.anchor, step);
                const double baseOffset = ToDouble(base - r.anchor);
                const long long i0 =
                    static_cast<long long>(std::ceil((r.low - baseOffset) / stepUnits));
                const long long i1 =
                    static_cast<long long>(std::floor((r.high - baseOffset) / stepUnits));
                std::vector<std::pair<double, QString>> labelled;
                double widest = 0;
                // At most 400 ticks are written per axis.
                for (long long i = i0; i <= i1 && i - i0 < 400; ++i) {
                    // Each value is computed exactly from the base; only its pixel position uses
                    // doubles.
                    const Rational value = base + Rational(static_cast<long>(i)) * step;
                    const double at =
                        (baseOffset + static_cast<double>(i) * stepUnits - r.low) * perUnit;
                    const QString text = TickText(value, numbers);
                    widest = std::max(widest, fm.horizontalAdvance(Visible(text)));
                    // The origin's 0 is written once, at the origin.
                    const bool origin = value.isZero() && xAxisAt_ && yAxisAt_;
                    labelled.emplace_back(horizontal ? at : H - at, origin ? QString() : text);
                }
                // Side by side, x numbers need their widest width plus a line height between them.
                // Stacked, y numbers need 1.8 line heights.
                const double needed = horizontal ? widest + fm.height() : fm.height() * 1.8;
                // Beyond k = 400 a step is taken however close it is, so the search ends.
                if (stepPx < needed && k < 400)
                    continue;
                // The grid: the finest division of the step still 8 px apart.
                double gridUnits = stepUnits;
                // Tries fifths (quarters for a step of 2 × 10^k, keeping grid values at multiples
                // of 0.5 × 10^k), then halves, else the step itself. A 25 px step of 5 gives 5 px
                // fifths, under 8, so the grid uses halves at 12.5 px.
                for (int parts : {m == 2 ? 4 : 5, 2}) {
                    if (stepPx / parts >= kGridGap) {
                        gridUnits = stepUnits / parts;
                        break;
                    }
                }
                const double g0 = std::ceil((r.low - baseOffset) / gridUnits);
                const double g1 = std::floor((r.high - baseOffset) / gridUnits);
                // At most 2000 grid lines per axis.
                for (double i = g0; i <= g1 && i - g0 < 2000; ++i) {
                    const double at = (baseOffset + i * gridUnits - r.low) * perUnit;
                    grid.push_back(horizontal ? at : H - at);
                }
                for (const auto& [at, text] : labelled) {
                    ticks.push_back({at, true});
                    if (text.isEmpty())
                        continue;
                    const QSizeF s = textSize(text, Qt::LeftToRight);
                    QRectF rect;
                    if (horizontal) {
                        // x numbers go below the axis when they fit under it, else above it. y
                        // numbers go left of it when they fit, else right of it.
                        const bool below = xAxisRow_ + 4 + s.height() <= H;
                        rect = QRectF(at - s.width() / 2,
                                      below ? xAxisRow_ + 4 : xAxisRow_ - 4 - s.height(), s.width(),
                                      s.height());
                    } else {
                        const bool left = yAxisColumn_ - 6 - s.width() >= 0;
                        rect = QRectF(left ? yAxisColumn_ - 6 - s.width() : yAxisColumn_ + 6,
                                      at - s.height() / 2, s.width(), s.height());
                    }
                    // Numbers at the very edge would be cut.
                    if (rect.left() < 0 || rect.right() > W || rect.top() < 0 || rect.bottom() > H)
                        continue;
                    labels_.push_back({Label::Kind::Tick, -1, text, rect, Qt::LeftToRight});
                }
                return;
            }
            if (k > 400)
                return;
        }
        (void)pixels;
    };
    axis(v.x, pxPerX_, true, xTicks_, xGrid_);
    axis(v.y, pxPerY_, false, yTicks_, yGrid_);

    // The origin's 0, once, below and to the left of it.
    if (xAxisAt_ && yAxisAt_) {
        // Written once at the origin, a little below and left of it, only when both axes pass
        // through it.
        const QSizeF s = textSize(TickText(0, numbers), Qt::LeftToRight);
        labels_.push_back(
            {Label::Kind::Tick, -1, TickText(0, numbers),
             QRectF(yAxisColumn_ - 4 - s.width(), xAxisRow_ + 3, s.width(), s.height()),
             Qt::LeftToRight});
    }
    // The letters of the axes at their arrows.
    const QFont letters = style_.font;
    const QFontMetricsF lm(letters, device_);
    const working::Notation::Letters written = style_.notation.letters;
    const QString x = working::LetterText(QStringLiteral("س"), Math::Role::Unknown, written);
    const QString y = working::LetterText(QStringLiteral("ص"), Math::Role::Unknown, written);
    const QSizeF sx(lm.horizontalAdvance(x) + 2, lm.height());
    const QSizeF sy(lm.horizontalAdvance(y) + 2, lm.height());
    // The x letter sits at the right end, above the axis when it fits and below otherwise. The y
    // letter sits at the top, right of its axis when it fits and left otherwise. Their indices 0
    // and 1 tell them apart.
    const double xTop =
        xAxisRow_ - 6 - sx.height() >= 0 ? xAxisRow_ - 6 - sx.height() : xAxisRow_ + 6;
    labels_.push_back({Label::Kind::AxisName, 0, x,
                       QRectF(W - 4 - sx.width(), xTop, sx.width(), sx.height()), Qt::RightToLeft});
    const double yLeft =
        yAxisColumn_ + 8 + sy.width() <= W ? yAxisColumn_ + 8 : yAxisColumn_ - 8 - sy.width();
    labels_.push_back(
        {Label::Kind::AxisName, 1, y, QRectF(yLeft, 2, sy.width(), sy.height()), Qt::RightToLeft});
    // A number under a letter of an axis or the origin's 0 gives way.
    std::vector<Label> kept;
    for (const Label& l : labels_) {
        // A tick number touching, within 2 px, an axis letter or the written 0 is dropped. Numbers
        // whose text equals the 0 text are always kept.
        const bool hidden =
            l.kind == Label::Kind::Tick && l.text != TickText(0, numbers) &&
            std::any_of(labels_.begin(), labels_.end(), [&](const Label& o) {
                return (o.kind == Label::Kind::AxisName ||
                        (o.kind == Label::Kind::Tick && o.text == TickText(0, numbers))) &&
                       &o != &l && o.rect.adjusted(-2, -2, 2, 2).intersects(l.rect);
            });
        if (!hidden)
            kept.push_back(l);
    }
    labels_ = std::move(kept);
}

void GraphPicture::layoutCurves()
{
    const View& v = framing_.view;
    const double W = size_.width(), H = size_.height();
    // Takes offsets from the view's anchors, not values.
    const auto pixel = [&](double u, double w) {
        return QPointF((u - v.x.low) * pxPerX_, H - (w - v.y.low) * pxPerY_);
    };
    // Slightly beyond the plot, so that no curve stops short of its edge.
    const double xl = v.x.low - 2 / pxPerX_, xh = v.x.high + 2 / pxPerX_;
    const double yl = v.y.low - 2 / pxPerY_, yh = v.y.high + 2 / pxPerY_;

    for (const Curve& c : graph_.curves) {
        std::vector<QPolygonF> pieces;
        if (c.kind == Curve::Kind::Line) {
            // a u + b w = C in the view's offsets.
            const Rational C = c.c - c.a * v.x.anchor - c.b * v.y.anchor;
            QPolygonF line;
            if (c.b.isZero()) {
                // b = 0: a vertical line u = C/a, drawn from bottom to top if its u lies in the
                // range.
                const double u = ToDouble(C / c.a);
                if (u >= xl && u <= xh)
                    line << pixel(u, yl) << pixel(u, yh);
            } else if (!c.a.isZero() && (c.a / c.b).abs() > Rational(1)) {
                // Steep: u as a function of w.
                const double slope = ToDouble(-c.b / c.a), at = ToDouble(C / c.a);
                double w0 = yl, w1 = yh;
                double u0 = slope * w0 + at, u1 = slope * w1 + at;
                if (slope != 0) {
                    const auto clip = [&](double u) { return (u - at) / slope; };
                    // An end that falls outside the x range is moved to the w where the line meets
                    // that edge, kept within the w range. Both u values are then recomputed from
                    // the new w ends.
                    if (u0 < xl || u0 > xh)
                        w0 = std::clamp(clip(u0 < xl ? xl : xh), yl, yh);
                    if (u1 < xl || u1 > xh)
                        w1 = std::clamp(clip(u1 < xl ? xl : xh), yl, yh);
                    u0 = slope * w0 + at, u1 = slope * w1 + at;
                }
                // With a tiny tolerance for rounding, the line shows only if its clipped start is
                // in range and its w interval is not empty; otherwise it misses the view.
                if (u0 >= xl - 1e-9 * (xh - xl) && u0 <= xh + 1e-9 * (xh - xl) && w0 < w1)
                    line << pixel(u0, w0) << pixel(u1, w1);
            } else {
                // Shallow lines w = −(a/b)·u + C/b. For a = 1, b = 2, C = 4 and a view of u in
                // −10..10 and w in −1..1, the ends w = 7 and −3 clip to u = 2 and u = 6. The drawn
                // segment runs from (2, 1) to (6, −1).
                const double slope = ToDouble(-c.a / c.b), at = ToDouble(C / c.b);
                double u0 = xl, u1 = xh;
                double w0 = slope * u0 + at, w1 = slope * u1 + at;
                // A zero slope is horizontal and needs no clipping, only the check that its height
                // is in view.
                if (slope != 0) {
                    const auto clip = [&](double w) { return (w - at) / slope; };
                    if (w0 < yl || w0 > yh)
                        u0 = std::clamp(clip(w0 < yl ? yl : yh), xl, xh);
                    if (w1 < yl || w1 > yh)
                        u1 = std::clamp(clip(w1 < yl ? yl : yh), xl, xh);
                    w0 = slope * u0 + at, w1 = slope * u1 + at;
                }
                const double tolerance = 1e-9 * (yh - yl);
                if (w0 >= yl - tolerance && w0 <= yh + tolerance && u0 < u1)
                    line << pixel(u0, w0) << pixel(u1, w1);
            }
            if (!line.isEmpty())
                pieces.push_back(line);
        } else {
            // w = a (u − H)² + K: where it is inside the view, sampled so that
            // no chord is longer than 2 px.
            const Rational& h = graph_.symmetryAxis ? *graph_.symmetryAxis : -c.b / (2 * c.a);
            const Rational k = c.a * h * h + c.b * h + c.c;
            const double a = ToDouble(c.a), Hx = ToDouble(h - v.x.anchor),
                         K = ToDouble(k - v.y.anchor);
            const double sa = std::sqrt(std::abs(a));
            // |u − H| for which the curve reaches a height w.
            const auto reach = [&](double w) {
                const double d = (w - K) * (a > 0 ? 1 : -1);
                return d <= 0 ? 0.0 : std::sqrt(d) / sa;
            };
            // near is where the curve crosses the side of the view nearer its vertex, far the
            // other side. For a = 1, K = −4 and w in −5..5, near = 0 and far = 3, giving one arc.
            // For K = −8, near ≈ 1.73 and far ≈ 3.61, giving two arms because the vertex lies
            // below the view.
            const double near = reach(a > 0 ? yl : yh), far = reach(a > 0 ? yh : yl);
            // A vertex beyond the far side of the view means nothing of the curve shows.
            const bool inside = a > 0 ? K <= yh : K >= yl;
            if (inside) {
                const auto sample = [&](double from, double to) {
                    from = std::max(from, xl);
                    to = std::min(to, xh);
                    if (!(from < to))
                        return;
                    QPolygonF piece;
                    double u = from;
                    // Each step moves 2 px along x, divided by the pixel slope where that is over
                    // 1, so chords stay near 2 px. The last point lands exactly on `to`. At most
                    // 20000 points are taken per piece.
                    for (int n = 0; n < 20000; ++n) {
                        const double t = u - Hx;
                        piece << pixel(u, (a * t) * t + K);
                        if (u >= to)
                            break;
                        const double slope = std::abs(2 * a * t) * pxPerY_ / pxPerX_;
                        const double step = 2 / pxPerX_ / std::max(1.0, slope);
                        u = std::min(to, u + step);
                    }
                    pieces.push_back(piece);
                };
                if (near == 0) {
                    sample(Hx - far, Hx + far);
                } else {
                    sample(Hx - far, Hx - near);
                    sample(Hx + near, Hx + far);
                }
            }
        }
        // One entry per curve, even when nothing is visible, so indices match graph_.curves in the
        // labels and in paint.
        curves_.push_back(std::move(pieces));
    }
    if (graph_.symmetryAxis) {
        // The axis's column is kept only when it lies within the view.
        const double u = ToDouble(*graph_.symmetryAxis - v.x.anchor);
        if (u >= v.x.low && u <= v.x.high)
            symmetryColumn_ = (u - v.x.low) * pxPerX_;
    }
    for (std::size_t i = 0; i < graph_.marks.size(); ++i) {
        std::optional<QPointF> at;
        // A mark gets a position only if the framing showed it and it lies within half a pixel of
        // the plot. Otherwise it is nullopt, keeping one entry per mark.
        if (i < framing_.shown.size() && framing_.shown[i]) {
            const QPointF p = pixelOf(graph_.marks[i].x, graph_.marks[i].y);
            if (p.x() >= -0.5 && p.x() <= W + 0.5 && p.y() >= -0.5 && p.y() <= H + 0.5)
                at = p;
        }
        marks_.push_back(at);
    }
}

void GraphPicture::layoutLabels()
{
    const QRectF plot(QPointF(0, 0), size_);
    // The equations and points read in the notation's direction.
    const bool leftToRight = style_.notation.direction == working::Notation::Direction::LeftToRight;
    const Qt::LayoutDirection reading = leftToRight ? Qt::LeftToRight : Qt::RightToLeft;
    // In left-to-right notation, right-to-left marks become left-to-right marks, so the text reads
    // in the notation's direction.
    const auto readable = [leftToRight](QString text) {
        return leftToRight ? text.replace(QChar(0x200F), QChar(0x200E)) : text;
    };
    std::vector<Chunk> chunks;
    for (const auto& pieces : curves_) {
        for (const QPolygonF& piece : pieces) {
            // Each piece is cut into chunks of 16 segments that share their end points. A label
            // then tests only the segments of chunks whose box it meets.
            for (int from = 0; from + 1 < piece.size(); from += 16) {
                const int to = std::min<int>(from + 16, static_cast<int>(piece.size()) - 1);
                QRectF bounds(piece[from], piece[from]);
                for (int i = from; i <= to; ++i)
                    bounds |= QRectF(piece[i], QSizeF(0.01, 0.01));
                chunks.push_back({bounds.normalized().adjusted(-1, -1, 1, 1), &piece, from, to});
            }
        }
    }
    std::vector<QRectF> dots;
    for (const auto& m : marks_) {
        if (m)
            dots.emplace_back(m->x() - 5, m->y() - 5, 10, 10);
    }
    const auto crossesCurves = [&](const QRectF& r) {
        // Counts the chunks with a segment through the label, so a long label over one curve may
        // count more than once.
        int n = 0;
        const QRectF inflated = r.adjusted(-1, -1, 1, 1);
        for (const Chunk& c : chunks) {
            if (!c.bounds.intersects(inflated))
                continue;
            for (int i = c.from; i < c.to; ++i) {
                if (SegmentMeetsRect((*c.polygon)[i], (*c.polygon)[i + 1], inflated)) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    };
    const auto crossesAxes = [&](const QRectF& r) {
        return (r.top() < xAxisRow_ && r.bottom() > xAxisRow_ ? 1 : 0) +
               (r.left() < yAxisColumn_ && r.right() > yAxisColumn_ ? 1 : 0);
    };
    // What a place costs: covering another label or a point is the worst,
    // then leaving the plot, then crossing a curve, then an axis.
    const auto cost = [&](const QRectF& r, int order) {
        // The 0.01 per position breaks ties in favour of earlier candidates. One example is
        // candidate 3 crossing one curve and one axis: 0.03 + 300 + 5 = 305.03.
        double c = order * 0.01;
        for (const Label& l : labels_) {
            const double covered = Overlap(r, l.rect.adjusted(-2, -2, 2, 2));
            // A number of an axis gives way to a point's coordinates.
            if (covered > 0)
                c += l.kind == Label::Kind::Tick ? 40 : 1000 + covered;
        }
        for (const QRectF& d : dots)
            c += Overlap(r, d) > 0 ? 500 : 0;
        if (!plot.contains(r))
            c += 800;
        c += 300 * crossesCurves(r);
        c += 5 * crossesAxes(r);
        return c;
    };
    // Places further from the point cost more: `perRing` candidates a ring.
    // A place that leaves the plot is tried again moved inside it.
    const auto place = [&](const std::vector<QRectF>& candidates, std::size_t perRing = 0) {
        QRectF best;
        double bestCost = kInfinity;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            // Ring n adds 12·n². With 8 per ring, candidate 24 is in ring 3 and pays 108 more.
            const double ring = perRing ? static_cast<double>(i / perRing) : 0;
            QRectF r = candidates[i];
            for (int moved = 0; moved < 2; ++moved) {
                const double c = cost(r, static_cast<int>(i)) + 12 * ring * ring + 20 * moved;
                if (c < bestCost) {
                    bestCost = c;
                    best = r;
                }
                // A place partly outside the plot is tried again clamped into it for 20 more. A
                // label larger than the plot is not moved.
                if (plot.contains(r) || r.width() > plot.width() || r.height() > plot.height())
                    break;
                r.moveLeft(std::clamp(r.left(), 0.0, plot.width() - r.width()));
                r.moveTop(std::clamp(r.top(), 0.0, plot.height() - r.height()));
            }
        }
        // Numbers of the axes under it give way.
        std::erase_if(labels_, [&](const Label& l) {
            return l.kind == Label::Kind::Tick && l.rect.intersects(best.adjusted(-2, -2, 2, 2));
        });
        return best;
    };

    // The marks' coordinates beside them.
    for (std::size_t i = 0; i < graph_.marks.size(); ++i) {
        if (!marks_[i])
            continue;
        const QPointF p = *marks_[i];
        const QString text = readable(working::PointText(graph_.marks[i], style_.notation.numbers));
        const QSizeF s = textSize(text, reading);
        std::vector<QRectF> candidates;
        // Four distances times eight places (four corners, above, below and either side) make the
        // eight candidates a ring.
        for (double d : {6.0, 14.0, 28.0, 48.0}) {
            const double w = s.width(), h = s.height();
            for (QPointF corner :
                 {QPointF(p.x() + d, p.y() - d - h), QPointF(p.x() - d - w, p.y() - d - h),
                  QPointF(p.x() + d, p.y() + d), QPointF(p.x() - d - w, p.y() + d),
                  QPointF(p.x() - w / 2, p.y() - d - h), QPointF(p.x() - w / 2, p.y() + d),
                  QPointF(p.x() + d, p.y() - h / 2), QPointF(p.x() - d - w, p.y() - h / 2)})
                candidates.emplace_back(corner, s);
        }
        const QRectF chosen = place(candidates, 8);
        labels_.push_back({Label::Kind::Mark, static_cast<int>(i), text, chosen, reading});
    }

    // Each curve's equation beside it, somewhere along its visible part.
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        const QString text = readable(
            PlainText(working::Lettered(graph_.curves[i].equation, style_.notation.letters),
                      style_.notation.numbers));
        const QSizeF s = textSize(text, reading);
        std::vector<QRectF> candidates;
        for (const QPolygonF& piece : curves_[i]) {
            if (piece.size() < 2)
                continue;
            std::vector<double> lengths{0};
            for (int j = 1; j < piece.size(); ++j)
                lengths.push_back(lengths.back() + QLineF(piece[j - 1], piece[j]).length());
            // Points at these fractions of the piece's length along the pixels, spread from the
            // ends inwards. Each point gives one candidate on either side, so each piece adds 18.
            for (double t : {0.85, 0.15, 0.7, 0.3, 0.5, 0.95, 0.05, 0.6, 0.4}) {
                const double target = t * lengths.back();
                const auto it = std::lower_bound(lengths.begin(), lengths.end(), target);
                // lower_bound finds the first vertex at or past the target length. The index is
                // kept at least 1 so that segment j − 1..j exists, and f places the point along
                // it.
                const int j = std::clamp<int>(static_cast<int>(it - lengths.begin()), 1,
                                              static_cast<int>(piece.size()) - 1);
                const QPointF a = piece[j - 1], b = piece[j];
                const double seg = std::max(1e-9, QLineF(a, b).length());
                const double f = std::clamp((target - lengths[j - 1]) / seg, 0.0, 1.0);
                const QPointF at = a + (b - a) * f;
                // The unit normal is turned to point up the screen, negative y, so the upper side
                // is tried first. For a segment along +x, it becomes (0, −1).
                QPointF normal(-(b - a).y() / seg, (b - a).x() / seg);
                if (normal.y() > 0)
                    normal = -normal; // upwards first
                for (double side : {1.0, -1.0}) {
                    // Half of the label's extent along the normal, plus 6 px, puts the label's
                    // edge just clear of the curve. Across a horizontal segment this is half the
                    // label's height.
                    const double extent = std::abs(normal.x()) * s.width() / 2 +
                                          std::abs(normal.y()) * s.height() / 2;
                    const QPointF centre = at + normal * side * (extent + 6);
                    candidates.emplace_back(centre - QPointF(s.width() / 2, s.height() / 2), s);
                }
            }
        }
        // A curve with nothing visible gets no label.
        if (candidates.empty())
            continue;
        labels_.push_back(
            {Label::Kind::Curve, static_cast<int>(i), text, place(candidates), reading});
    }

    // The axis of symmetry's equation near its top.
    if (symmetryColumn_) {
        const QString text = readable(PlainText(
            working::Lettered(
                Math::Row({Math::Symbol(QStringLiteral("س"), Math::Role::Unknown),
                           Math::Symbol(QStringLiteral("=")), Math::Value(*graph_.symmetryAxis)}),
                style_.notation.letters),
            style_.notation.numbers));
        const QSizeF s = textSize(text, reading);
        std::vector<QRectF> candidates;
        // Near the top, lower down, near the bottom and at mid height, on each side of the dashed
        // line.
        for (double y : {6.0, 30.0, size_.height() - s.height() - 6, size_.height() / 2}) {
            candidates.emplace_back(QPointF(*symmetryColumn_ + 6, y), s);
            candidates.emplace_back(QPointF(*symmetryColumn_ - 6 - s.width(), y), s);
        }
        labels_.push_back({Label::Kind::Symmetry, -1, text, place(candidates), reading});
    }
}

void GraphPicture::paint(QPainter& p) const
{
    const double W = size_.width(), H = size_.height();
    p.save();
    p.setClipRect(QRectF(0, 0, W, H));
    p.fillRect(QRectF(0, 0, W, H), style_.background);
    // The grid lines use cosmetic zero-width pens without antialiasing, so each stays one device
    // pixel wide.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!framing_.drawable) {
        p.setPen(style_.ink);
        p.setFont(style_.font);
        p.drawText(QRectF(0, 0, W, H), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("الأعداد متباعدة جداً فلا يتسع لها رسم واحد."));
        p.restore();
        return;
    }

    // The squared paper: crisp one-pixel lines.
    const qreal hairline = 1 / std::max<qreal>(1, p.device() ? p.device()->devicePixelRatioF() : 1);
    p.setPen(QPen(style_.grid, 0));
    for (double x : xGrid_)
        p.drawLine(QPointF(x, 0), QPointF(x, H));
    for (double y : yGrid_)
        p.drawLine(QPointF(0, y), QPointF(W, y));
    // Lines at the ticks are drawn in the major grid colour over the finer grid.
    p.setPen(QPen(style_.gridMajor, 0));
    for (const Tick& t : xTicks_)
        p.drawLine(QPointF(t.pixel, 0), QPointF(t.pixel, H));
    for (const Tick& t : yTicks_)
        p.drawLine(QPointF(0, t.pixel), QPointF(W, t.pixel));
    (void)hairline;

    p.setRenderHint(QPainter::Antialiasing, true);
    // The axes with their arrows; an axis away from the origin with a break.
    QPen axisPen(style_.ink, 1.4);
    axisPen.setCapStyle(Qt::FlatCap);
    p.setPen(axisPen);
    p.drawLine(QPointF(0, xAxisRow_), QPointF(W - 1, xAxisRow_));
    p.drawLine(QPointF(yAxisColumn_, H), QPointF(yAxisColumn_, 1));
    p.setBrush(style_.ink);
    // Filled arrowheads 10 px long and 8 px wide at the right end of the x axis and the top of the
    // y axis.
    p.drawPolygon(QPolygonF(
        {QPointF(W, xAxisRow_), QPointF(W - 10, xAxisRow_ - 4), QPointF(W - 10, xAxisRow_ + 4)}));
    p.drawPolygon(QPolygonF(
        {QPointF(yAxisColumn_, 0), QPointF(yAxisColumn_ - 4, 10), QPointF(yAxisColumn_ + 4, 10)}));
    p.setBrush(Qt::NoBrush);
    const auto breakMark = [&](QPointF at, bool horizontal) {
        // Two short slanted strokes across the axis: it does not start at 0.
        p.setPen(QPen(style_.ink, 1.2));
        for (double d : {-2.5, 2.5}) {
            const QPointF c = at + (horizontal ? QPointF(d, 0) : QPointF(0, d));
            p.drawLine(c + QPointF(-3, 5), c + QPointF(3, -5));
        }
        p.setPen(axisPen);
    };
    // The y axis gets its break near the bottom and the x axis near the left, each when it does
    // not pass through the origin.
    if (!xAxisAt_ || !yAxisAt_) {
        if (!yAxisAt_)
            breakMark(QPointF(yAxisColumn_, H - 14), false);
        if (!xAxisAt_)
            breakMark(QPointF(14, xAxisRow_), true);
    }
    // Tick marks reach 3 px on each side of the axis.
    for (const Tick& t : xTicks_)
        p.drawLine(QPointF(t.pixel, xAxisRow_ - 3), QPointF(t.pixel, xAxisRow_ + 3));
    for (const Tick& t : yTicks_)
        p.drawLine(QPointF(yAxisColumn_ - 3, t.pixel), QPointF(yAxisColumn_ + 3, t.pixel));

    // The numbers of the axes and their letters lie under the curves.
    QColor halo = style_.background;
    // A mostly opaque background colour behind each label, so the grid and curves show faintly
    // under it.
    halo.setAlpha(215);
    const auto drawLabel = [&](const Label& l) {
        QFont font = l.kind == Label::Kind::AxisName ? style_.font : small_;
        if (l.kind == Label::Kind::Mark)
            font.setBold(true);
        p.setFont(font);
        if (l.kind != Label::Kind::AxisName) {
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawRoundedRect(l.rect.adjusted(-2, 0, 2, 0), 3, 3);
            p.setBrush(Qt::NoBrush);
        }
        QColor ink = style_.ink;
        if (l.kind == Label::Kind::Curve)
            ink = style_.curves[std::min(l.index, 1)];
        else if (l.kind == Label::Kind::Symmetry)
            ink = style_.symmetry;
        p.setPen(ink);
        // Centred in its rectangle, whatever the face's extra advance.
        const QFontMetricsF fm(font, p.device());
        // Centred by the visible text's width, not the rectangle's, which includes 2 px of slack.
        const double w = fm.horizontalAdvance(Visible(l.text));
        DrawText(p, l.text, QPointF(l.rect.center().x() - w / 2, l.rect.top()), l.direction);
    };
    // Numbers and axis letters are drawn before the curves, so the curves pass over them.
    for (const Label& l : labels_) {
        if (l.kind == Label::Kind::Tick || l.kind == Label::Kind::AxisName)
            drawLabel(l);
    }

    if (symmetryColumn_) {
        QPen dashed(style_.symmetry, 1.2, Qt::DashLine);
        p.setPen(dashed);
        p.drawLine(QPointF(*symmetryColumn_, 0), QPointF(*symmetryColumn_, H));
    }

    // The curves: a line drawn twice shows the second, dashed, over the first.
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        const bool twice = graph_.curves[i].sameAsPrevious;
        // Third and later curves share the second colour. A curve marked as the same as the one
        // before is drawn dashed and slightly thinner.
        QPen pen(style_.curves[std::min<std::size_t>(i, 1)], twice ? 2.0 : 2.2);
        if (twice) {
            pen.setStyle(Qt::CustomDashLine);
            pen.setDashPattern({5, 4});
        }
        if (i == 0 && curves_.size() > 1 && graph_.curves[1].sameAsPrevious)
            pen.setWidthF(6); // wide, so that the dashes show on it
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        for (const QPolygonF& piece : curves_[i])
            p.drawPolyline(piece);
    }

    // The marks.
    for (const auto& m : marks_) {
        if (!m)
            continue;
        // Each mark is a filled dot with a background-coloured ring, which separates it from the
        // curve it sits on.
        p.setPen(QPen(style_.background, 2));
        p.setBrush(style_.marks);
        p.drawEllipse(*m, 4.5, 4.5);
    }
    p.setBrush(Qt::NoBrush);

    // The labels of the points and curves over everything, each on a halo
    // of the background so that the grid does not cut through them.
    for (const Label& l : labels_) {
        if (l.kind != Label::Kind::Tick && l.kind != Label::Kind::AxisName)
            drawLabel(l);
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// The page

namespace
{

// Lays the text out right to left, right-aligned and word-wrapped at the width, with lines stacked
// from y = 0. It returns the same layout it was given.
QTextLayout* CaptionLayout(QTextLayout& layout, qreal width)
{
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return &layout;
}

} // namespace

// The caption in the bold font, wrapped 16 px narrower than the plot, then 16 px of padding and
// the plot's own height.
qreal GraphPageHeight(const Graph& graph, QSizeF plot, const GraphStyle& style,
                      QPaintDevice* device)
{
    QFont font = style.font;
    font.setBold(true);
    QTextLayout layout(graph.meaning, font, device);
    CaptionLayout(layout, plot.width() - 16);
    return layout.boundingRect().height() + 16 + plot.height();
}

void PaintGraphPage(QPainter& painter, const Graph& graph, const Framing& framing, QSizeF plot,
                    const GraphStyle& style)
{
    // The caption is laid out again here exactly as GraphPageHeight lays it out, so the plot
    // placed at height − plot height starts just under it.
    const qreal height = GraphPageHeight(graph, plot, style, painter.device());
    painter.fillRect(QRectF(0, 0, plot.width(), height), style.background);
    QFont font = style.font;
    font.setBold(true);
    QTextLayout layout(graph.meaning, font, painter.device());
    CaptionLayout(layout, plot.width() - 16);
    painter.setPen(style.ink);
    // The 8 px offset gives the caption half the 16 px of padding on each side.
    layout.draw(&painter, QPointF(8, 8));
    painter.save();
    painter.translate(0, height - plot.height());
    // The picture is built from the graph and framing each time the page is painted, so all its
    // layout runs again.
    const GraphPicture picture(graph, framing, plot, style, painter.device());
    picture.paint(painter);
    painter.restore();
}

} // namespace typeset
