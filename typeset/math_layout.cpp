#include "typeset/math_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>

namespace typeset
{

using working::Math;

namespace
{

// Every space of the layout, in em of the scale it is set at, and every
// scale, as a factor of the scale around it: each written once.
namespace spacing
{
constexpr qreal kEm = 0.6;              // of a line's height: the unit of the rest
constexpr qreal kTextPad = 0.12;        // above and below a glyph's ink
constexpr qreal kRowGap = 0.28;         // between the items of a row
constexpr qreal kFractionScale = 0.9;   // of a numerator and a denominator
constexpr qreal kSmallestScale = 0.6;   // below which nothing is stacked smaller
constexpr qreal kFractionGap = 0.15;    // between the bar and its parts, and at its ends
constexpr qreal kRadical = 0.95;        // the radical's sign with its room on both sides
constexpr qreal kRadicandPad = 0.1;     // on each side of the radicand
constexpr qreal kRadicalGap = 0.12;     // between the radicand and the bar, and below
constexpr qreal kRadicalStroke = 1.3;   // of a rule's thickness
constexpr qreal kIndexScale = 0.7;      // of a raised or lowered index
constexpr qreal kRaise = 0.5;           // a power's index: of its base's ascent
constexpr qreal kLower = 0.3;           // a subscript below the baseline
constexpr qreal kIndexGap = 0.05;       // between an index and its base
constexpr qreal kParenthesisPad = 0.08; // inside each parenthesis
constexpr qreal kColumnGap = 1.1;       // between the columns of a grid
constexpr qreal kGridRowGap = 0.35;     // between the rows of a grid
constexpr qreal kDeterminantBar = 0.45; // the room of each of a determinant's bars
constexpr qreal kBarInset = 0.4;        // of that room, outside the bar
} // namespace spacing

// A run of text this long is a number of hundreds of digits. Measured or
// drawn whole, each pass shapes every digit again, which for the longest
// inputs took seconds; but digits neither join nor kern, so the advances
// and ink of its few distinct characters, measured once, add up to the
// run's, and only the stretches of it in view need drawing.
constexpr qsizetype kLongRun = 256;
constexpr qsizetype kStretch = 64;

bool IsLongRun(const QString& text, Qt::LayoutDirection direction)
{
    return text.size() > kLongRun && direction == Qt::LeftToRight;
}

// Each character's advance in `text`, and the union of their ink.
std::vector<qreal> Advances(const QString& text, const QFontMetricsF& fm, QRectF* ink = nullptr)
{
    std::vector<std::pair<char16_t, qreal>> seen;
    std::vector<qreal> advances;
    advances.reserve(text.size());
    for (QChar c : text) {
        auto known = std::find_if(seen.begin(), seen.end(),
                                  [c](const auto& entry) { return entry.first == c.unicode(); });
        if (known == seen.end()) {
            known = seen.insert(seen.end(), {c.unicode(), fm.horizontalAdvance(c)});
            if (ink)
                *ink |= fm.tightBoundingRect(QString(c));
        }
        advances.push_back(known->second);
    }
    return advances;
}

using namespace spacing;

Stroke Rule(QPointF from, QPointF to, const Metrics& at)
{
    return {QPolygonF({from, to}), at.line()};
}

Box LayoutRow(const std::vector<Math>& items, const Metrics& at)
{
    Box box;
    std::vector<Box> laid;
    for (const Math& item : items) {
        laid.push_back(Layout(item, at));
        const Box& b = laid.back();
        box.width += b.width;
        box.ascent = std::max(box.ascent, b.ascent);
        box.descent = std::max(box.descent, b.descent);
    }
    const qreal gap = RowGap(at);
    box.width += gap * static_cast<qreal>(std::max<std::size_t>(items.size(), 1) - 1);
    // The first item at the right.
    qreal right = box.width;
    for (const Box& b : laid) {
        box.add(b, {right - b.width, 0});
        right -= b.width + gap;
    }
    return box;
}

// `box` with a minus sign in front, at its right where reading starts.
Box SignFirst(Box box, const Metrics& at, qreal gap = 0)
{
    const Box sign = LayoutText(QString(at.numbers().minus), at, Qt::RightToLeft);
    box.add(sign, {box.width + gap, 0});
    box.width += gap + sign.width;
    box.ascent = std::max(box.ascent, sign.ascent);
    box.descent = std::max(box.descent, sign.descent);
    return box;
}

// A number: its digits left to right and, in a right-to-left row, its minus
// sign at their right; as an exponent it keeps the sign at the left of its
// digits, where the number it raises is read left to right.
Box LayoutNumber(const working::Number& number, const Metrics& at, bool signFirst)
{
    const QString text = working::NumberText(number, at.numbers());
    if (!signFirst || !text.startsWith(at.numbers().minus))
        return LayoutText(text, at, Qt::LeftToRight);
    return SignFirst(LayoutText(text.mid(1), at, Qt::LeftToRight), at);
}

// The numerator over the denominator, and in front of the bar, at its
// right, the fraction's sign.
Box LayoutFraction(const Math& m, const Metrics& at)
{
    const Metrics inner = at.at(std::max(kSmallestScale, at.scale() * kFractionScale));
    const Box top = Layout(m.items()[0], inner);
    const Box bottom = Layout(m.items()[1], inner);
    const qreal gap = at.em() * kFractionGap;
    const qreal line = at.line();
    Box box;
    const qreal barWidth = std::max(top.width, bottom.width) + 2 * gap;
    box.width = barWidth;
    box.ascent = at.axis() + line / 2 + gap + top.descent + top.ascent;
    box.descent = std::max(0.0, -at.axis() + line / 2 + gap + bottom.ascent + bottom.descent);
    const qreal barY = -at.axis();
    box.parts.emplace_back(Rule({0, barY}, {barWidth, barY}, at));
    box.add(top, {(barWidth - top.width) / 2, barY - line / 2 - gap - top.descent});
    box.add(bottom, {(barWidth - bottom.width) / 2, barY + line / 2 + gap + bottom.ascent});
    return m.negative() ? SignFirst(std::move(box), at, gap) : box;
}

// The radicand under a bar; the sign opens to the left, its hook at the
// right of the radicand.
Box LayoutRoot(const Math& m, const Metrics& at)
{
    const Box radicand = Layout(m.items()[0], at);
    const qreal pad = at.em() * kRadicandPad;
    Box box;
    box.width = radicand.width + at.em() * kRadical;
    box.ascent = radicand.ascent + at.em() * kRadicalGap + at.line();
    box.descent = radicand.descent + at.em() * kRadicalGap;
    box.add(radicand, {pad, 0});
    const qreal top = -box.ascent + at.line() / 2;
    const qreal bottom = box.descent;
    const qreal height = bottom - top;
    const qreal signLeft = radicand.width + 2 * pad;
    const qreal signWidth = box.width - signLeft;
    auto point = [&](qreal fx, qreal fy) {
        return QPointF(signLeft + signWidth * (1 - fx), top + height * fy);
    };
    box.parts.emplace_back(Stroke{
        QPolygonF({point(0.0, 0.62), point(0.22, 0.5), point(0.5, 1.0), point(1.0, 0.0), {0, top}}),
        at.line() * kRadicalStroke});
    return m.negative() ? SignFirst(std::move(box), at) : box;
}

// A power or a subscript: the index at the left of its base, raised by half
// the base's ascent or lowered; the power of a number reads left to right
// with it, its exponent at the right.
Box LayoutScript(const Math& m, const Metrics& at)
{
    const Math& baseMath = m.items()[0];
    const Math& indexMath = m.items()[1];
    const bool ofNumber = m.kind() == Math::Kind::Power && baseMath.kind() == Math::Kind::Number;
    const Box base = ofNumber ? LayoutNumber(baseMath.number(), at, false) : Layout(baseMath, at);
    const Metrics small = at.at(at.scale() * kIndexScale);
    const Box index = ofNumber && indexMath.kind() == Math::Kind::Number
                          ? LayoutNumber(indexMath.number(), small, false)
                          : Layout(indexMath, small);
    const qreal shift = m.kind() == Math::Kind::Power ? base.ascent * kRaise : -at.em() * kLower;
    const qreal gap = at.em() * kIndexGap;
    Box box;
    box.width = base.width + index.width + gap;
    box.ascent = std::max(base.ascent, shift + index.ascent);
    box.descent = std::max(base.descent, index.descent - shift);
    if (ofNumber && !at.leftToRight()) {
        box.add(base, {0, 0});
        box.add(index, {base.width + gap, -shift});
    } else {
        box.add(index, {0, -shift});
        box.add(base, {index.width + gap, 0});
    }
    return m.negative() ? SignFirst(std::move(box), at) : box;
}

Box LayoutParentheses(const Math& m, const Metrics& at)
{
    const Box inner = Layout(m.items()[0], at);
    const Box open = LayoutText(QStringLiteral("("), at, Qt::LeftToRight);
    const Box close = LayoutText(QStringLiteral(")"), at, Qt::LeftToRight);
    const qreal pad = at.em() * kParenthesisPad;
    Box box;
    box.width = inner.width + 2 * (open.width + pad);
    box.ascent = std::max(inner.ascent, open.ascent);
    box.descent = std::max(inner.descent, open.descent);
    box.add(open, {0, 0});
    box.add(inner, {open.width + pad, 0});
    box.add(close, {box.width - open.width, 0});
    return box;
}

// A determinant (between two bars) or a table: cells in rows and columns,
// column 0 at the right, centred in their columns and around the axis.
Box LayoutGrid(const Math& m, const Metrics& at)
{
    std::vector<std::vector<const Math*>> cells;
    if (m.kind() == Math::Kind::Determinant) {
        const auto columns = static_cast<std::size_t>(m.columns());
        for (std::size_t i = 0; i < m.items().size(); ++i) {
            if (i % columns == 0)
                cells.emplace_back();
            cells.back().push_back(&m.items()[i]);
        }
    } else {
        for (const Math& row : m.items()) {
            std::vector<const Math*> r;
            for (const Math& cell : row.items())
                r.push_back(&cell);
            cells.push_back(std::move(r));
        }
    }
    const qreal gap = at.em() * kColumnGap;
    const qreal rowGap = at.em() * kGridRowGap;
    std::vector<std::vector<Box>> laid;
    std::vector<qreal> columnWidths;
    std::vector<Box> rows;
    qreal height = 0;
    for (const auto& row : cells) {
        laid.emplace_back();
        Box rowBox;
        for (std::size_t c = 0; c < row.size(); ++c) {
            laid.back().push_back(Layout(*row[c], at));
            const Box& b = laid.back().back();
            if (columnWidths.size() <= c)
                columnWidths.push_back(0);
            columnWidths[c] = std::max(columnWidths[c], b.width);
            rowBox.ascent = std::max(rowBox.ascent, b.ascent);
            rowBox.descent = std::max(rowBox.descent, b.descent);
        }
        rows.push_back(rowBox);
        height += rowBox.ascent + rowBox.descent;
    }
    height += rowGap * static_cast<qreal>(std::max<std::size_t>(rows.size(), 1) - 1);
    qreal width = 0;
    for (qreal w : columnWidths)
        width += w;
    width += gap * static_cast<qreal>(std::max<std::size_t>(columnWidths.size(), 1) - 1);

    const bool determinant = m.kind() == Math::Kind::Determinant;
    const qreal bar = determinant ? at.em() * kDeterminantBar : 0;
    Box box;
    box.width = width + 2 * bar;
    box.ascent = height / 2 + at.axis();
    box.descent = height / 2 - at.axis();
    const qreal top = -box.ascent;
    if (determinant) {
        box.parts.emplace_back(Rule({bar * kBarInset, top}, {bar * kBarInset, top + height}, at));
        const qreal right = box.width - bar * kBarInset;
        box.parts.emplace_back(Rule({right, top}, {right, top + height}, at));
    }
    qreal y = top;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const qreal baseline = y + rows[r].ascent;
        qreal columnRight = box.width - bar;
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            const Box& b = laid[r][c];
            const qreal w = columnWidths[c];
            box.add(b, {columnRight - w + (w - b.width) / 2, baseline});
            columnRight -= w + gap;
        }
        y += rows[r].ascent + rows[r].descent + rowGap;
    }
    if (m.separatorBefore() > 1) {
        // The bar before the right-hand sides.
        qreal x = box.width - bar;
        for (int c = 0; c < m.separatorBefore() - 1; ++c)
            x -= columnWidths[static_cast<std::size_t>(c)] + gap;
        x += gap / 2;
        box.parts.emplace_back(Rule({x, top}, {x, top + height}, at));
    }
    return box;
}

} // namespace

namespace
{

QFont Scaled(QFont font, qreal scale)
{
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

} // namespace

Metrics::Metrics(const QFont& font, const QPaintDevice* device, const working::NumberStyle& numbers,
                 qreal scale, bool leftToRight)
    : base_(font), device_(device), numbers_(numbers), scale_(scale), leftToRight_(leftToRight),
      font_(Scaled(font, scale)), metrics_(font_, device), em_(metrics_.height() * kEm),
      line_(std::max(1.0, metrics_.lineWidth())), axis_(metrics_.strikeOutPos())
{
}

Box Box::Of(Glyphs glyphs)
{
    Box box{glyphs.width, glyphs.ascent, glyphs.descent, {}};
    box.parts.emplace_back(std::move(glyphs));
    return box;
}

void Box::add(const Box& child, QPointF offset)
{
    for (auto part : child.parts) {
        if (auto* glyphs = std::get_if<Glyphs>(&part))
            glyphs->origin += offset;
        else
            std::get<Stroke>(part).points.translate(offset);
        parts.push_back(std::move(part));
    }
}

Box LayoutText(const QString& text, const Metrics& at, Qt::LayoutDirection direction)
{
    const QFontMetricsF& fm = at.metrics();
    QRectF ink;
    qreal width = 0;
    if (IsLongRun(text, direction)) {
        for (qreal advance : Advances(text, fm, &ink))
            width += advance;
    } else {
        ink = fm.tightBoundingRect(text);
        width = fm.horizontalAdvance(text);
    }
    // Tight boxes keep stacked parts close; a floor keeps short signs such
    // as "−" from collapsing.
    const qreal pad = at.em() * kTextPad;
    Glyphs glyphs;
    glyphs.text = text;
    glyphs.font = at.font();
    glyphs.direction = direction;
    glyphs.width = width;
    glyphs.ascent = std::max(-ink.top(), fm.capHeight()) + pad;
    glyphs.descent = std::max(ink.bottom(), 0.0) + pad;
    glyphs.check = text == QStringLiteral("✓");
    return Box::Of(std::move(glyphs));
}

qreal RowGap(const Metrics& at)
{
    return at.em() * kRowGap;
}

Box Layout(const Math& m, const Metrics& at)
{
    switch (m.kind()) {
    case Math::Kind::Number:
        return LayoutNumber(m.number(), at, true);
    case Math::Kind::Symbol:
        return LayoutText(working::StyledDigits(m.text(), at.numbers()), at, Qt::RightToLeft);
    case Math::Kind::Row:
        return LayoutRow(m.items(), at);
    case Math::Kind::Fraction:
        return LayoutFraction(m, at);
    case Math::Kind::Root:
        return LayoutRoot(m, at);
    case Math::Kind::Power:
    case Math::Kind::Subscript:
        return LayoutScript(m, at);
    case Math::Kind::Parentheses:
        return LayoutParentheses(m, at);
    case Math::Kind::Determinant:
    case Math::Kind::Table:
        return LayoutGrid(m, at);
    }
    return {};
}

Box Mirrored(const Box& box)
{
    Box mirrored{box.width, box.ascent, box.descent, {}};
    for (auto part : box.parts) {
        if (auto* glyphs = std::get_if<Glyphs>(&part)) {
            glyphs->origin.setX(box.width - glyphs->origin.x() - glyphs->width);
            glyphs->direction = Qt::LeftToRight;
            if (glyphs->text == QLatin1String("("))
                glyphs->text = QStringLiteral(")");
            else if (glyphs->text == QLatin1String(")"))
                glyphs->text = QStringLiteral("(");
        } else {
            for (QPointF& point : std::get<Stroke>(part).points)
                point.setX(box.width - point.x());
        }
        mirrored.parts.push_back(std::move(part));
    }
    return mirrored;
}

namespace
{

// A long run stretch by stretch, leaving out those outside the painter's
// clip.
void PaintLongRun(QPainter& painter, const Glyphs& glyphs, QPointF at)
{
    const std::vector<qreal> advances =
        Advances(glyphs.text, QFontMetricsF(glyphs.font, painter.device()));
    const QRectF clip = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
    // A stretch may begin at a decimal mark, which alone would take the
    // direction of the paragraph around.
    const Qt::LayoutDirection around = painter.layoutDirection();
    painter.setLayoutDirection(Qt::LeftToRight);
    qreal x = at.x();
    for (qsizetype start = 0; start < glyphs.text.size(); start += kStretch) {
        const qsizetype length = std::min(kStretch, glyphs.text.size() - start);
        qreal width = 0;
        for (qsizetype i = start; i < start + length; ++i)
            width += advances[std::size_t(i)];
        const QRectF stretch(x, at.y() - glyphs.ascent, width, glyphs.ascent + glyphs.descent);
        if (clip.isNull() || clip.intersects(stretch))
            painter.drawText(QPointF(x, at.y()), glyphs.text.mid(start, length));
        x += width;
    }
    painter.setLayoutDirection(around);
}

} // namespace

void Paint(QPainter& painter, const Box& box, QPointF origin, const QColor& ink,
           const QColor& check)
{
    for (const auto& part : box.parts) {
        if (const auto* glyphs = std::get_if<Glyphs>(&part)) {
            // The direction forced: numbers left to right whatever the
            // paragraph around them, words right to left.
            painter.setFont(glyphs->font);
            painter.setPen(glyphs->check ? check : ink);
            if (IsLongRun(glyphs->text, glyphs->direction)) {
                PaintLongRun(painter, *glyphs, origin + glyphs->origin);
                continue;
            }
            QTextLayout layout(glyphs->text, painter.font(), painter.device());
            QTextOption option;
            option.setTextDirection(glyphs->direction);
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            line.setPosition(QPointF(0, 0));
            const QPointF at = origin + glyphs->origin;
            layout.draw(&painter, QPointF(at.x() - line.x(), at.y() - line.ascent()));
            continue;
        }
        const Stroke& stroke = std::get<Stroke>(part);
        QPen pen(ink, stroke.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        const QPolygonF points = stroke.points.translated(origin);
        if (points.size() == 2) {
            painter.drawLine(points[0], points[1]);
            continue;
        }
        QPainterPath path(points[0]);
        for (qsizetype i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

} // namespace typeset
