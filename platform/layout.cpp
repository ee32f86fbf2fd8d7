// Layout conventions shared by every window; see layout.h.
#include "platform/layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QResource>
#include <QStyleOptionGroupBox>
#include <QTranslator>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>

namespace platform
{

namespace
{

// One of the program's pictures, as the build embeds it: raw pixels, so
// that no PNG is decoded at start (that would scan every image plugin and
// page libpng in). Width and height, little-endian, then the rows.
QImage ReadPicture(const QString& name)
{
    const QByteArray data =
        QResource(QStringLiteral(":/pictures/") + name + QStringLiteral(".raw")).uncompressedData();
    auto number = [&data](int at) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<uchar>(data[at + i]);
        return static_cast<int>(value);
    };
    if (data.size() < 8)
        return {};
    const int width = number(0);
    const int height = number(4);
    if (data.size() != 8 + qsizetype(width) * height * 4)
        return {};
    return QImage(reinterpret_cast<const uchar*>(data.constData()) + 8, width, height, width * 4,
                  QImage::Format_ARGB32)
        .copy();
}

} // namespace

QIcon ProgramIcon()
{
    // Only the sizes a window's title bar and task switcher take from the
    // program; the larger ones are installed for the desktop.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {32, 48, 64})
            i.addPixmap(QPixmap::fromImage(ReadPicture(QStringLiteral("icon-%1").arg(size))));
        return i;
    }();
    return icon;
}

QStringList FontFamiliesFor(const QString& layoutFamily)
{
    // Serif faces become a Naskh face, sans faces a sans Arabic face: both
    // carry Arabic and Latin digits, so the equations render alike. Neither
    // has Latin letters, brackets or signs: those come from Noto Serif or
    // Noto Sans, − √ ≈ ≠ ← from Noto Sans Math, ✓ ✗ from Noto Sans Symbols 2.
    const QStringList rest = {QStringLiteral("Noto Sans Math"), QStringLiteral("Noto Sans Symbols"),
                              QStringLiteral("Noto Sans Symbols2")};
    if (layoutFamily == QLatin1String("Times New Roman") ||
        layoutFamily == QLatin1String("Simplified Arabic"))
        return QStringList{QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Serif")} +
               rest;
    return QStringList{QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans")} + rest;
}

QFont LayoutFont(const QString& description)
{
    const QStringList parts = description.split(QLatin1Char(','));
    QFont font;
    if (parts.isEmpty())
        return font;
    font.setFamilies(FontFamiliesFor(parts.at(0).trimmed()));
    if (parts.size() > 1)
        font.setPointSizeF(parts.at(1).trimmed().toDouble());
    font.setBold(parts.size() > 2 && parts.at(2).trimmed() == QLatin1String("bold"));
    return font;
}

QFont StartWindowFont()
{
    QFont font = QApplication::font();
    font.setFamilies({FontFamiliesFor(QStringLiteral("MS Sans Serif")).constFirst()});
    return font;
}

QColor SystemColour(int index, const QPalette& palette)
{
    switch (index) {
    case 5:
        return palette.color(QPalette::Base);
    case 8:
        return palette.color(QPalette::Text);
    case 10:
        return palette.color(QPalette::Button);
    case 13:
        return palette.color(QPalette::Highlight);
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::WindowText);
    }
}

// ---------------------------------------------------------------------------
// Contrast

namespace
{

constexpr double FifthRoot(double a)
{
    // Newton's method from above: for a in (0, 1] it falls monotonically.
    double y = 1;
    for (int i = 0; i < 60; ++i)
        y -= (y * y * y * y * y - a) / (5 * y * y * y * y);
    return y;
}

// sRGB to linear light for each 8-bit channel value, made when the program
// is compiled: ((c + 0.055) / 1.055)^2.4 as x² times the fifth root of x².
// std::pow at run time would page libm's power tables in at every start.
constexpr std::array<double, 256> kLinear = [] {
    std::array<double, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const double c = i / 255.0;
        const double x = (c + 0.055) / 1.055;
        table[static_cast<std::size_t>(i)] = c <= 0.04045 ? c / 12.92 : x * x * FifthRoot(x * x);
    }
    return table;
}();

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    auto linear = [](int channel) { return kLinear[static_cast<std::size_t>(channel)]; };
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace
{
double leastContrast = ReadableContrast;
}

double LeastContrast()
{
    return leastContrast;
}

void SetLeastContrast(double ratio)
{
    leastContrast = ratio;
}

void PaintFocusRing(QPainter& painter, const QRect& rect, const QPalette& palette,
                    const QColor& face)
{
    const QColor ring = ReadableOn(palette.color(QPalette::Highlight), face);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(rect));
    path.addRect(
        QRectF(rect).adjusted(FocusRingWidth, FocusRingWidth, -FocusRingWidth, -FocusRingWidth));
    painter.drawPath(path);
    painter.restore();
}

QColor ReadableOn(const QColor& colour, const QColor& background)
{
    const double least = LeastContrast();
    if (ContrastRatio(colour, background) >= least)
        return colour;
    // Away from the background: lighter on a dark one, darker on a light one.
    const bool lighten =
        ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    colour.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    // Rounded to 8 bits a channel, as it will be drawn.
    const auto withLightness = [&](float l) {
        return QColor::fromRgba(QColor::fromHslF(hue, saturation, l, alpha).rgba());
    };
    float near = lightness;
    float far = lighten ? 1.0f : 0.0f;
    if (ContrastRatio(withLightness(far), background) < least)
        return withLightness(far);
    // The smallest change of lightness that reads, found by halving.
    for (int step = 0; step < 20; ++step) {
        const float middle = (near + far) / 2;
        if (ContrastRatio(withLightness(middle), background) >= least)
            far = middle;
        else
            near = middle;
    }
    return withLightness(far);
}

QPalette HighContrastPalette(bool dark)
{
    const QColor ink = dark ? Qt::white : Qt::black;
    const QColor paper = dark ? Qt::black : Qt::white;
    // Pure blue reads 8.6 : 1 on white; yellow 19.6 : 1 on black.
    const QColor mark = dark ? QColor(255, 255, 0) : QColor(0, 0, 255);
    // Frames and bevels in the ink too, so every edge shows.
    QPalette palette(ink, paper, ink, ink, ink, ink, paper, paper, paper);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, mark);
        palette.setColor(group, QPalette::HighlightedText, paper);
        palette.setColor(group, QPalette::Link, mark);
        palette.setColor(group, QPalette::ToolTipBase, paper);
        palette.setColor(group, QPalette::ToolTipText, ink);
        palette.setColor(group, QPalette::PlaceholderText,
                         dark ? QColor(166, 166, 166) : QColor(89, 89, 89));
    }
    // Disabled text as grey as 7 : 1 still allows.
    const QColor grey = dark ? QColor(166, 166, 166) : QColor(89, 89, 89);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}

QColor BackgroundBehind(const QWidget* widget)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->palette().color(QPalette::Base);
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

// ---------------------------------------------------------------------------
// Labels

namespace
{

// The ink of the label's text if the label had the given size.
QRectF inkForSize(const QLabel* label, QSize size)
{
    const QString text = label->text();
    if (text.isEmpty())
        return {};
    const QFontMetricsF metrics(label->font());
    const QRectF tight = metrics.tightBoundingRect(text);
    const qreal advance = metrics.horizontalAdvance(text);
    const QRectF contents =
        QRectF(QRect(QPoint(), size) - label->contentsMargins())
            .adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // A plain-text label aligns by the direction of its own text.
    const Qt::Alignment align = QStyle::visualAlignment(
        text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    qreal x = contents.left();
    if (align & Qt::AlignRight)
        x = contents.right() - advance;
    else if (align & Qt::AlignHCenter)
        x = contents.left() + (contents.width() - advance) / 2;
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    qreal baseline = contents.top() + metrics.ascent();
    if (align & Qt::AlignBottom)
        baseline = contents.bottom() - metrics.descent();
    else if (align & Qt::AlignVCenter)
        baseline = contents.top() + (contents.height() - lineHeight) / 2 + metrics.ascent();
    return tight.translated(x, baseline);
}

QRectF inkAt(const QLabel* label, const QRect& area)
{
    return inkForSize(label, area.size()).translated(area.topLeft());
}

// Room kept between a label's ink and a box beside it.
constexpr qreal Clearance = 3;
// A box this close beside a label is the one the label speaks of.
constexpr int FacingDistance = 16;

enum class Side { None, Left, Right };

// The side on which the nearest box of the label's row stands, if one stands
// right beside it: a label that has to grow keeps that edge.
Side facingBox(const QLabel* label, const QRect& area)
{
    int left = INT_MAX;
    int right = INT_MAX;
    const QList<QLineEdit*> boxes =
        label->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    for (const QLineEdit* box : boxes) {
        const QRect b = box->geometry();
        if (b.bottom() < area.top() || b.top() > area.bottom())
            continue;
        if (b.center().x() < area.center().x())
            left = std::min(left, area.left() - (b.right() + 1));
        else
            right = std::min(right, b.left() - (area.right() + 1));
    }
    if (std::min(left, right) > FacingDistance)
        return Side::None;
    return left <= right ? Side::Left : Side::Right;
}

// Resizes area to size, keeping the given edge and the vertical centre.
QRect resized(QRect area, QSize size, Side keep)
{
    const QPoint centre = area.center();
    const int left = area.left();
    const int right = area.right();
    area.setSize(size);
    area.moveCenter(centre);
    if (keep == Side::Left)
        area.moveLeft(left);
    else if (keep == Side::Right)
        area.moveRight(right);
    return area;
}

// A title wider than its window would lose both ends: its type shrinks
// until it fits within the window's margins.
void shrinkToRoom(QLabel* label)
{
    const int room = label->parentWidget()->width() - 8;
    while (label->sizeHint().width() > room && label->font().pointSizeF() > 6) {
        QFont smaller = label->font();
        smaller.setPointSizeF(smaller.pointSizeF() - 0.25);
        label->setFont(smaller);
    }
}

// The installed faces are not the ones the layouts were measured with: Arabic
// faces stand taller and run wider. A label sized to its text takes the size
// of its text; any other label grows only as far as its text needs. Either
// keeps the edge that faces its box (or its centre when none is beside it),
// and the text keeps clear of every box and inside the window.
void fitLabel(QLabel* label)
{
    QWidget* parent = label->parentWidget();
    if (label->text().isEmpty() || !parent)
        return;
    shrinkToRoom(label);
    QRect area = label->geometry();
    const Side keep = facingBox(label, area);

    const QFontMetricsF metrics(label->font());
    const QRectF tight = metrics.tightBoundingRect(label->text());
    const qreal advance = metrics.horizontalAdvance(label->text());
    const int textWidth =
        int(std::ceil(std::max(advance, tight.right()) - std::min<qreal>(0, tight.left()))) + 1;
    if (label->property("autoSize").toBool())
        area = resized(area, QSize(textWidth, label->sizeHint().height()), keep);
    else if (textWidth > area.width())
        area = resized(area, QSize(textWidth, area.height()), keep);

    // Tall ink: grow about the vertical centre, where the text's line sits.
    QRectF ink = inkAt(label, area);
    const qreal over = std::max(area.top() - ink.top(), ink.bottom() - (area.bottom() + 1));
    if (over > 0) {
        const int grow = int(std::ceil(over)) + 1;
        area.adjust(0, -grow, 0, grow);
        ink = inkAt(label, area);
    }

    // Clear of the boxes beside it.
    const QList<QLineEdit*> boxes = parent->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    for (const QLineEdit* box : boxes) {
        const QRectF b =
            QRectF(box->geometry()).adjusted(-Clearance, -Clearance, Clearance, Clearance);
        if (!b.intersects(ink))
            continue;
        const qreal dx =
            b.center().x() > ink.center().x() ? b.left() - ink.right() : b.right() - ink.left();
        area.translate(int(dx < 0 ? std::floor(dx) : std::ceil(dx)), 0);
        ink = inkAt(label, area);
    }

    // Inside its container, where nothing cuts it off, a little off its edges.
    const QRectF room = QRectF(parent->rect()).adjusted(2, 2, -2, -2);
    int dx = 0, dy = 0;
    if (ink.top() < room.top())
        dy = int(std::ceil(room.top() - ink.top()));
    else if (ink.bottom() > room.bottom())
        dy = -int(std::ceil(ink.bottom() - room.bottom()));
    if (ink.left() < room.left())
        dx = int(std::ceil(room.left() - ink.left()));
    else if (ink.right() > room.right())
        dx = -int(std::ceil(ink.right() - room.right()));
    area.translate(dx, dy);
    // The label's box may reach past its container; only its ink must not.
    label->setGeometry(area);
}

// ---------------------------------------------------------------------------
// Boxes

// A number reads the same in every box, its minus sign at the left of its
// digits: the text of a box lays itself out by its own direction, and the
// keys that would force a box to right-to-left (a keyboard switch to Arabic
// sends one on some desktops) are not passed on.
class NumberDirection : public QObject
{
  public:
    using QObject::QObject;

    static NumberDirection* instance()
    {
        static auto* filter = new NumberDirection(qApp);
        return filter;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Direction_L || key == Qt::Key_Direction_R)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A box that takes the focus selects its text or moves its caret for it,
// and Qt tells assistive technology of that before it tells of the focus;
// Orca then takes the caret for the focus and says nothing of the box it
// reached. So what a box tells while it takes the focus is left untold: Qt's
// focus event follows, and with it the box, its name and its text.
class FocusToldFirst : public QObject
{
  public:
    using QObject::QObject;

    static FocusToldFirst* instance()
    {
        static auto* filter = new FocusToldFirst(qApp);
        return filter;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || handling_)
            return QObject::eventFilter(watched, event);
        handling_ = true;
        const QAccessible::UpdateHandler previous =
            QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
        watched->event(event); // the box handles it here, untold
        QAccessible::installUpdateHandler(previous);
        handling_ = false;
        return true;
    }

  private:
    bool handling_ = false;
};

// ---------------------------------------------------------------------------
// What assistive technology is told of the layout

// A line or a box drawn around other controls shows nothing of its own:
// Qt would name it after its group, and a screen reader would say the
// group's title once for each line. It is told as an invisible separator
// without a name, which screen readers pass over.
class Decoration : public QAccessibleWidget
{
  public:
    explicit Decoration(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Separator) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

bool IsDecoration(const QWidget* widget)
{
    return widget->metaObject() == &QFrame::staticMetaObject &&
           widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

QAccessibleInterface* DecorationFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (className == QLatin1String("QFrame") && widget && IsDecoration(widget))
        return new Decoration(widget);
    return nullptr;
}

// A group is named by its caption without the colon that leads into it:
// " :" is spoken as "نقطتان رأسيتان". The caption itself stays as it is.
void NameGroup(QGroupBox* group)
{
    QString name = group->title().trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    if (!name.isEmpty() && group->accessibleName().isEmpty())
        group->setAccessibleName(name);
}

// ---------------------------------------------------------------------------
// Frames

// Frames draw their border through the middle of the caption's letters, with
// a gap behind it, as the windows were laid out for; a border below the
// caption would run through the first row of boxes. The caption takes only
// the height of its letters: an Arabic face's line is far taller, and would
// reach down to the boxes of the first row.
// Whether Alt is held down in the program, the windows painted again when
// that changes.
class AltHeld : public QObject
{
  public:
    static bool held() { return held_; }
    static void watch(QApplication& app) { app.installEventFilter(new AltHeld(&app)); }

  private:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
                set(event->type() == QEvent::KeyPress);
            break;
        // Released elsewhere, after Alt+Tab to another program.
        case QEvent::ApplicationDeactivate:
            set(false);
            break;
        default:
            break;
        }
        return false;
    }

    static void set(bool held)
    {
        if (held == held_)
            return;
        held_ = held;
        for (QWidget* window : QApplication::topLevelWidgets())
            window->update();
    }

    static inline bool held_ = false;
};

class FrameStyle : public QProxyStyle
{
  public:
    using QProxyStyle::QProxyStyle;

    static QFont captionFont(const QWidget* frame)
    {
        return frame ? frame->font() : QApplication::font();
    }

    // A mnemonic's letter is underlined only while Alt is held, as desktops
    // show them: an underline cuts an Arabic word apart where it starts and
    // ends, so at other times the caption reads as the same word. Alt with
    // the letter presses the button, and assistive technology names the key.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_UnderlineShortcut)
            return AltHeld::held() ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_GroupBox)
            return rect;
        if (part == SC_GroupBoxFrame) {
            const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
            rect.setTop(caption.isEmpty() ? option->rect.top() : caption.center().y());
        } else if (part == SC_GroupBoxLabel) {
            const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            if (!box || box->text.isEmpty())
                return rect;
            const QRectF ink = QFontMetricsF(captionFont(widget)).tightBoundingRect(box->text);
            rect.setTop(option->rect.top());
            rect.setHeight(int(std::ceil(ink.height())) + 2);
            // Inset from the corner, on the side where reading starts.
            rect.translate(option->direction == Qt::RightToLeft ? -6 : 6, 0);
        }
        return rect;
    }

    // A control with the focus shows a ring two pixels wide along its edge,
    // in the palette's highlight made to stand out at least 4.5 : 1 from the
    // control's own face (Qt's styles show a one-pixel frame in a colour close
    // to the unfocused one).
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit && (option->state & State_HasFocus))
            drawFocusRing(option, painter, option->palette.color(QPalette::Base));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus))
            drawFocusRing(option, painter, option->palette.color(QPalette::Button));
    }

    static void drawFocusRing(const QStyleOption* option, QPainter* painter, const QColor& face)
    {
        PaintFocusRing(*painter, option->rect, option->palette, face);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        painter->save();
        QRegion outside(option->rect);
        if (!box->text.isEmpty())
            outside -= caption.adjusted(-3, 0, 3, 0);
        painter->setClipRegion(outside);
        // An etched line in the palette's shades, so any theme shows it.
        qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
        painter->restore();
        if (box->text.isEmpty())
            return;
        // The letters' ink one pixel below the caption's top, centred across.
        const QFontMetricsF metrics(captionFont(widget));
        const QRectF ink = metrics.tightBoundingRect(box->text);
        const qreal advance = metrics.horizontalAdvance(box->text);
        painter->save();
        painter->setFont(captionFont(widget));
        painter->setPen(
            box->palette.color(box->state & State_Enabled ? QPalette::Normal : QPalette::Disabled,
                               QPalette::WindowText));
        painter->setLayoutDirection(box->direction);
        painter->drawText(QPointF(caption.left() + (caption.width() - advance) / 2,
                                  caption.top() + 1 - ink.top()),
                          box->text);
        painter->restore();
    }
};

// ---------------------------------------------------------------------------
// Pictures

// Ink and accent of the pictures drawn in two colours (assets/README.md).
const QColor PictureInk(Qt::black);
const QColor PictureAccent(192, 0, 0);

bool isDark(const QColor& background)
{
    return ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
}

// Black and dark red strokes in the colours given, each pixel keeping its
// coverage.
QImage recoloured(QImage image, const QColor& ink, const QColor& accent)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) == 0)
                continue;
            const QColor& to = qRed(pixel) > 96 ? accent : ink;
            line[x] = qRgba(to.red(), to.green(), to.blue(), qAlpha(pixel));
        }
    }
    return image;
}

// ---------------------------------------------------------------------------

std::optional<QColor> colourProperty(const QWidget* widget, const char* name, int* systemIndex)
{
    const QString value = widget->property(name).toString();
    if (value.isEmpty())
        return std::nullopt;
    if (value.startsWith(QLatin1String("system:"))) {
        *systemIndex = value.mid(7).toInt();
        return SystemColour(*systemIndex, QApplication::palette(widget));
    }
    *systemIndex = -1;
    return QColor::fromString(value);
}

void applyColours(QWidget* widget)
{
    if (auto* picture = qobject_cast<QLabel*>(widget)) {
        if (const QString name = picture->property("picture").toString(); !name.isEmpty())
            picture->setPixmap(ProgramPicture(name, picture));
    }
    int foreIndex = -1;
    int backIndex = -1;
    const auto fore = colourProperty(widget, "foreColour", &foreIndex);
    const auto back = colourProperty(widget, "backColour", &backIndex);
    if (!fore && !back)
        return;
    const bool box = qobject_cast<QLineEdit*>(widget) != nullptr;
    QPalette palette = widget->palette();
    if (back) {
        palette.setColor(box ? QPalette::Base : QPalette::Window, *back);
        if (!box)
            widget->setAutoFillBackground(true);
    }
    QColor text = fore.value_or(QColor());
    // Text on a box's fixed or tooltip background keeps a colour that reads
    // on it whatever the desktop theme, unless the layout names another.
    if (box && back && (!fore || foreIndex == 8))
        text = backIndex == 24 ? QApplication::palette(widget).color(QPalette::ToolTipText)
                               : QColor(Qt::black);
    if (text.isValid()) {
        const QColor behind = box    ? palette.color(QPalette::Base)
                              : back ? *back
                                     : BackgroundBehind(widget);
        palette.setColor(box ? QPalette::Text : QPalette::WindowText, ReadableOn(text, behind));
    }
    widget->setPalette(palette);
}

void applyTo(QWidget* widget)
{
    if (const QString font = widget->property("layoutFont").toString(); !font.isEmpty())
        widget->setFont(LayoutFont(font));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A text of signs and digits alone ("= 0") has no direction of its
        // own and would read left to right; the mark makes it read as the
        // Arabic equation around it does.
        const QChar rlm(0x200F);
        if (label->layoutDirection() == Qt::RightToLeft && !label->text().isEmpty() &&
            !label->text().startsWith(rlm))
            label->setText(rlm + label->text());
        // Labels only show: a click on a box that a label's area reaches
        // over goes to the box.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        NameGroup(group);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->installEventFilter(NumberDirection::instance());
        box->installEventFilter(FocusToldFirst::instance());
    }
}

} // namespace

QRectF LabelInk(const QLabel* label)
{
    return inkForSize(label, label->size());
}

QPixmap ProgramPicture(const QString& name, const QWidget* widget)
{
    const QColor background = BackgroundBehind(widget);
    const bool dark = isDark(background);
    // The banner is shaded and comes in a variant for dark backgrounds; the
    // other pictures are drawn in ink and accent, which take the palette's.
    const bool variants = name == QLatin1String("banner");
    const QString stem = name + (variants && dark ? QStringLiteral("-dark") : QString());
    const qreal scale = widget->devicePixelRatioF();
    QImage image = ReadPicture(stem + (scale > 1 ? QStringLiteral("@2x") : QString()));
    if (scale > 1) {
        // Drawn at twice the size; other scales take it smoothly resized.
        const QSize size = image.size() / 2;
        if (scale != 2)
            image = image.scaled((QSizeF(size) * scale).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        image.setDevicePixelRatio(scale);
    }
    if (!variants) {
        const QColor ink = ReadableOn(widget->palette().color(QPalette::WindowText), background);
        const QColor accent = ReadableOn(PictureAccent, background);
        if (ink != PictureInk || accent != PictureAccent)
            image = recoloured(image, ink, accent);
    }
    return QPixmap::fromImage(image);
}

void ApplyLayout(QWidget* window)
{
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    applyTo(window);
    for (QWidget* child : children)
        applyTo(child);
    // Labels fit once every font is set, and before the colours, which
    // depend on what stands behind them.
    for (QWidget* child : children) {
        if (auto* label = qobject_cast<QLabel*>(child))
            fitLabel(label);
    }
    ApplyLayoutColours(window);
}

void ApplyLayoutColours(QWidget* window)
{
    // Parents first: a child's colours depend on its parent's background.
    applyColours(window);
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children)
        applyColours(child);
}

void InitProgram(QApplication& app)
{
    QApplication::setStyle(new FrameStyle(QApplication::style()->name()));
    AltHeld::watch(app);
    QAccessible::installFactory(DecorationFactory);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Every window shows the application's icon.
    QApplication::setWindowIcon(ProgramIcon());
    QFont font;
    font.setFamilies(FontFamiliesFor(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(9);
    QApplication::setFont(font);

    // The text boxes' context menu and the like, where Qt ships Arabic.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ar"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace platform
