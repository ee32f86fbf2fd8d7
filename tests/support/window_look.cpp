/*
 * Takes a window apart into the elements a test checks for its look. LookAt grabs the window's
 * picture and walks its visible labels, line edits, push buttons, captioned group boxes and box or
 * line frames. For each it records the area, the part its ancestors leave visible, and for drawn
 * elements a separate image of the element's own ink. Every ink image is a transparent canvas the
 * size of the window plus Margin on each side, at the window's device pixel ratio, so ink that
 * runs past an edge is kept. touches and backgroundIn then compare elements pixel by pixel on that
 * canvas, counting coverage above InkAlpha as ink.
 */
#include "tests/support/window_look.h"

#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <cmath>

namespace testing
{

namespace
{

// Logical pixels of canvas beyond each edge of the window, where cut-off
// ink shows.
constexpr int Margin = 60;
// Coverage below this is the faint edge of antialiasing, not ink.
constexpr int InkAlpha = 24;

QRect inWindow(const QWidget* widget, const QWidget* window)
{
    // mapTo needs window to be an ancestor of widget; the window itself gets its own rect, at the
    // origin.
    return widget == window ? window->rect()
                            : QRect(widget->mapTo(window, QPoint()), widget->size());
}

QRect visibleArea(const QWidget* widget, const QWidget* window)
{
    // Each ancestor's rect up to the window is intersected in, so a child that sticks out of its
    // parent keeps only the part the parent shows; an empty rect means none of it shows.
    QRect area = inWindow(widget, window);
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        area &= inWindow(w, window);
        if (w == window)
            break;
    }
    return area;
}

QImage blankCanvas(const WindowLook& look)
{
    // For a 400x300 window at scale 1.5, the canvas is 520x420 logical and 780x630 device pixels;
    // the device pixel ratio lets painters work in logical units.
    const QSize size = look.window->size() + QSize(2 * Margin, 2 * Margin);
    QImage image((QSizeF(size) * look.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(look.scale);
    image.fill(Qt::transparent);
    return image;
}

QRect inkBoundsOf(const QImage& image)
{
    // right stays -1 when no pixel passes InkAlpha, and the empty QRect below then reports no ink;
    // the bounds are in canvas device pixels.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > InkAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The widget's own painting, without background or children.
QImage widgetInk(QWidget* widget, const WindowLook& look, const QRegion& part = QRegion())
{
    // Turning the fill off keeps the window colour out of the ink; the scope guard restores the
    // setting however this function returns.
    const bool filled = widget->autoFillBackground();
    widget->setAutoFillBackground(false);
    const auto restore = qScopeGuard([widget, filled] { widget->setAutoFillBackground(filled); });
    QImage image = blankCanvas(look);
    QPainter painter(&image);
    // Empty render flags leave out both the background and the children. With a part, the region's
    // top-left is drawn at the offset, so adding it keeps the part in its place. Subtracting
    // canvasOrigin adds Margin.
    widget->render(&painter,
                   inWindow(widget, look.window).topLeft() - look.canvasOrigin +
                       part.boundingRect().topLeft(),
                   part, QWidget::RenderFlags());
    return image;
}

// A label's text as a label draws it, from a copy of the label that is wider
// and taller where its alignment lets the text run, so that nothing is cut.
QImage textInk(const QLabel* label, const WindowLook& look)
{
    // The copy is a separate top-level label, so resizing it leaves the window's layout untouched.
    QLabel copy;
    copy.setLayoutDirection(label->layoutDirection());
    copy.setFont(label->font());
    copy.setTextFormat(label->textFormat());
    copy.setAlignment(label->alignment());
    copy.setContentsMargins(label->contentsMargins());
    copy.setMargin(label->margin());
    copy.setIndent(label->indent());
    copy.setText(label->text());
    copy.ensurePolished();

    // For right-to-left text, a non-absolute left alignment becomes right, so the extra room goes
    // on the side the text runs toward.
    const Qt::Alignment align = QStyle::visualAlignment(
        label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    const int extra = Margin;
    QMargins grow;
    // Room is added opposite the side the text is held to. A left- and top-aligned 100x20 label
    // grows to 220x140 with its top-left unchanged. A centred one grows by Margin on both sides
    // instead.
    if (align & Qt::AlignLeft)
        grow.setRight(2 * extra);
    else if (align & Qt::AlignRight)
        grow.setLeft(2 * extra);
    else
        grow = QMargins(extra, 0, extra, 0);
    if (align & Qt::AlignTop)
        grow.setBottom(2 * extra);
    else if (align & Qt::AlignBottom)
        grow.setTop(2 * extra);
    else
        grow = QMargins(grow.left(), extra, grow.right(), extra);
    // area is in window coordinates, so its top-left minus canvasOrigin places the copy on the
    // canvas.
    const QRect area = inWindow(label, look.window) + grow;
    copy.resize(area.size());

    QImage image = blankCanvas(look);
    QPainter painter(&image);
    copy.render(&painter, area.topLeft() - look.canvasOrigin, QRegion(), QWidget::RenderFlags());
    return image;
}

QStyleOptionGroupBox frameOption(const QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = frame->alignment();
    // The label sub-control is added only when there is a title, matching LookAt, which skips
    // untitled group boxes.
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!option.text.isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    return option;
}

} // namespace

QRect WindowLook::toCanvas(const QRect& area) const
{
    // Maps window logical coordinates to canvas device pixels. At scale 2, window rect (10, 5,
    // 20x10) moves by Margin to (70, 65, 20x10) and becomes (140, 130, 40x20); toAlignedRect
    // rounds outward.
    const QRectF logical = QRectF(area.translated(-canvasOrigin));
    return QRectF(logical.topLeft() * scale, logical.size() * scale).toAlignedRect();
}

bool WindowLook::touches(const Element& a, const Element& b) const
{
    // Only a's ink is scanned, so an element with no ink, such as a line edit, never touches
    // anything as a.
    if (a.inkBounds.isEmpty())
        return false;
    // Line edits and buttons count as solid over their whole area; other elements count only where
    // their ink is.
    const bool solid = b.kind == Element::Kind::Box || b.kind == Element::Kind::Button;
    const QRect other = solid ? toCanvas(b.area) : b.inkBounds;
    if (other.isEmpty() || !a.inkBounds.adjusted(-1, -1, 1, 1).intersects(other))
        return false;
    // Only a's ink within one pixel of b is scanned. A pixel counts when it or any of its eight
    // neighbours falls on b's area, or on b's ink above InkAlpha, so ink one pixel apart still
    // touches.
    const QRect scan = a.inkBounds & other.adjusted(-1, -1, 1, 1);
    for (int y = scan.top(); y <= scan.bottom(); ++y) {
        for (int x = scan.left(); x <= scan.right(); ++x) {
            if (qAlpha(a.ink.pixel(x, y)) <= InkAlpha)
                continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    if (!other.contains(p))
                        continue;
                    if (solid || qAlpha(b.ink.pixel(p)) > InkAlpha)
                        return true;
                }
            }
        }
    }
    return false;
}

QColor WindowLook::backgroundIn(const QRect& area) const
{
    QHash<QRgb, int> seen;
    // area is in window logical coordinates; it is scaled to the window's picture and cut to the
    // picture's bounds.
    const QRect device =
        QRectF(QRectF(area).topLeft() * scale, QRectF(area).size() * scale).toAlignedRect() &
        picture.rect();
    // shift is Margin scaled to device pixels, the offset from a picture pixel to the same point
    // on the ink canvases.
    const QPoint shift = toCanvas(QRect(QPoint(), QSize(1, 1))).topLeft();
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const QPoint canvasPoint = QPoint(x, y) + shift;
            bool covered = false;
            for (const Element& e : elements) {
                const bool solid = e.kind == Element::Kind::Box || e.kind == Element::Kind::Button;
                // An element reaches one pixel beyond its solid area or its ink bounds. Inside
                // that reach, a solid element covers the pixel outright; a drawn one covers it
                // only where ink of nonzero alpha lies within one pixel.
                const QRect near = (solid ? toCanvas(e.area) : e.inkBounds).adjusted(-1, -1, 1, 1);
                if (!near.contains(canvasPoint))
                    continue;
                if (solid) {
                    covered = true;
                    break;
                }
                for (int dy = -1; dy <= 1 && !covered; ++dy)
                    for (int dx = -1; dx <= 1 && !covered; ++dx)
                        covered = e.ink.rect().contains(canvasPoint + QPoint(dx, dy)) &&
                                  qAlpha(e.ink.pixel(canvasPoint + QPoint(dx, dy))) > 0;
                if (covered)
                    break;
            }
            // Only uncovered pixels vote, each by its exact ARGB value.
            if (!covered)
                ++seen[picture.pixel(x, y)];
        }
    }
    QRgb most = 0;
    int count = -1;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (it.value() > count) {
            most = it.key();
            count = it.value();
        }
    }
    // An invalid QColor comes back when every pixel was covered or area missed the picture; on a
    // tie, the first colour the hash yields wins.
    return count < 0 ? QColor() : QColor::fromRgba(most);
}

WindowLook LookAt(QWidget* window)
{
    WindowLook look;
    look.window = window;
    look.scale = window->devicePixelRatioF();
    look.canvasOrigin = QPoint(-Margin, -Margin);
    // Converted once, so every picture pixel is read in the same format.
    look.picture = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);

    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // isVisibleTo also drops widgets hidden through a hidden ancestor.
        if (!widget->isVisibleTo(window))
            continue;
        Element e{Element::Kind::Box,
                  widget,
                  widget->objectName(),
                  inWindow(widget, window),
                  visibleArea(widget, window),
                  QImage(),
                  QRect()};
        // QLabel is tested before QFrame because a label is a QFrame; otherwise a label would
        // reach the QFrame branch instead.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->pixmap().isNull()) {
                e.kind = Element::Kind::Picture;
                e.ink = widgetInk(label, look);
            } else if (!label->text().isEmpty()) {
                e.kind = Element::Kind::Text;
                e.ink = textInk(label, look);
            } else {
                // A label with neither picture nor text draws nothing and is left out.
                continue;
            }
        } else if (qobject_cast<QLineEdit*>(widget)) {
            // A line edit gets no ink; it takes part only through its area, as a solid element.
            e.kind = Element::Kind::Box;
        } else if (qobject_cast<QPushButton*>(widget)) {
            e.kind = Element::Kind::Button;
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            // A group box without a title is skipped; its frame line alone is not an element.
            if (frame->title().isEmpty())
                continue;
            const QStyleOptionGroupBox option = frameOption(frame);
            const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, frame);
            e.kind = Element::Kind::Text;
            e.name = frame->objectName() + QLatin1String(" caption");
            // The caption rect is in the frame's coordinates, so it is moved by the frame's
            // position in the window.
            e.area = caption.translated(e.area.topLeft());
            e.visible = e.area & visibleArea(frame, window);
            // The frame's line stops 3 pixels short of the caption on
            // either side, and runs level with it.
            e.ink = widgetInk(frame, look, QRegion(caption.adjusted(-2, -3, 2, 3)));
        } else if (auto* shape = qobject_cast<QFrame*>(widget)) {
            const QFrame::Shape s = shape->frameShape();
            // Only box, horizontal-line and vertical-line frames are kept; other shapes are
            // skipped.
            if (s != QFrame::Box && s != QFrame::HLine && s != QFrame::VLine)
                continue;
            e.kind = s == QFrame::Box ? Element::Kind::Shape : Element::Kind::Line;
            e.ink = widgetInk(shape, look);
        } else {
            continue;
        }
        // Boxes and buttons keep a null ink and an empty inkBounds.
        if (!e.ink.isNull())
            e.inkBounds = inkBoundsOf(e.ink);
        look.elements.append(e);
    }
    return look;
}

} // namespace testing
