/*
 * Shows a working::Graph in its own window: a GraphView draws the picture, and a column of labels
 * beside it lists the graph's lines. GraphView keeps the current framing in framing_ and builds a
 * typeset::GraphPicture lazily into picture_. Every change of view, size, palette, font or
 * notation drops that picture so the next paint rebuilds it. moved_ records whether the user has
 * zoomed or panned, so a resize either keeps that view or reframes the whole graph. GraphWindow
 * owns the copy of the graph the view points into, and its copy and save commands paint one page
 * in white paper colours at the current framing.
 */
#include "windows/graph_window.h"

#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/message.h"
#include "platform/save_file.h"
#include "platform/svg.h"
#include "platform/windows.h"
#include "windows/notation_settings.h"
#include "working/plain_text.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace windows
{

using namespace platform;
using typeset::GraphStyle;

namespace
{

// One press of + or − or one notch of the wheel.
constexpr double kZoomStep = 1.25;

// Strips the left-to-right mark, the right-to-left mark, the left-to-right isolate and the
// pop-directional-isolate controls, so the accessible text carries none of them.
QString Spoken(QString text)
{
    for (QChar mark : {QChar(0x200E), QChar(0x200F), QChar(0x2066), QChar(0x2069)})
        text.remove(mark);
    return text;
}

// Blends linearly per channel: share 1 gives ink and 0 gives paper. Black on white at 0.09 gives
// each channel 0.91, a light grey.
QColor Mixed(const QColor& ink, const QColor& paper, double share)
{
    return QColor::fromRgbF(static_cast<float>(ink.redF() * share + paper.redF() * (1 - share)),
                            static_cast<float>(ink.greenF() * share + paper.greenF() * (1 - share)),
                            static_cast<float>(ink.blueF() * share + paper.blueF() * (1 - share)));
}

// The picture's colours on a background: the curves, the points and the
// axes read on it; the grid is a faint share of the ink, as squared paper.
// Its numbers and letters in the notation in effect.
GraphStyle StyleFor(const QPalette& palette)
{
    GraphStyle s;
    s.notation = CurrentNotation();
    s.font = QApplication::font();
    // Text in the picture is a fixed 11 points of the application font, whatever the widget's own
    // font size.
    s.font.setPointSizeF(11);
    s.background = palette.color(QPalette::Base);
    s.ink = palette.color(QPalette::Text);
    s.grid = Mixed(s.ink, s.background, 0.09);
    s.gridMajor = Mixed(s.ink, s.background, 0.2);
    s.curves[0] = ReadableOn(QColor(0, 82, 204), s.background);
    s.curves[1] = ReadableOn(QColor(204, 51, 0), s.background);
    s.symmetry = ReadableOn(QColor(128, 64, 160), s.background);
    s.marks = s.ink;
    return s;
}

// Paper is white whatever the desktop's theme.
GraphStyle PaperStyle()
{
    // Only Base and Text are set, and StyleFor derives every other colour from these two.
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    return StyleFor(paper);
}

// One line of the text beside the picture. A label, so that a screen reader
// reads it; drawn right to left with the numbers isolated left to right, so
// that a minus sign stays at the left of its digits when the line wraps.
class TextLine : public QLabel
{
  public:
    TextLine(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        // Plain text, so no markup in a line is interpreted; the accessible name is the same text
        // without direction marks.
        setAccessibleName(Spoken(text));
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        // Replaces QLabel's own drawing. The text is laid out here right to left with word wrap,
        // each line as wide as the contents rectangle and placed directly below the one before.
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        QTextLayout layout(text(), font(), this);
        QTextOption option(Qt::AlignRight);
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        const QRectF room = contentsRect();
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        layout.draw(&p, room.topLeft());
    }
};

// A line beside the picture in the notation in effect.
QString LineText(const working::Line& line)
{
    const working::Notation& notation = CurrentNotation();
    // Re-letters the line with the notation's letters, then writes it with the notation's numbers
    // and a flag for whether the notation runs left to right.
    return working::PlainText(working::Lettered(line, notation.letters), notation.numbers,
                              notation.direction == working::Notation::Direction::LeftToRight);
}

} // namespace

// ---------------------------------------------------------------------------
// The picture

GraphView::GraphView(QWidget* parent) : QWidget(parent)
{
    // Mathematics' axes run left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    // Strong focus lets the view take keys for zoom and pan. Mouse tracking delivers moves without
    // a pressed button, which the pointer readout needs.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Tells Qt that paintEvent covers every pixel, so Qt does not clear the background before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("الرسم البياني"));
    setCursor(Qt::OpenHandCursor);
}

void GraphView::setGraph(const working::Graph* graph)
{
    // The view does not own the graph: GraphWindow passes a pointer to its own member copy. reset
    // then frames the new graph.
    graph_ = graph;
    setAccessibleDescription(graph ? graph->meaning : QString());
    reset();
}

const typeset::GraphPicture& GraphView::picture() const
{
    // The picture is built on first use from the current framing, size and palette style. The
    // const_cast lets this const getter pass the widget to the picture.
    if (!picture_)
        picture_.emplace(*graph_, framing_, QSizeF(size()), StyleFor(palette()),
                         const_cast<GraphView*>(this));
    return *picture_;
}

void GraphView::setView(const typeset::View& view)
{
    // Any view set here counts as the user's own, so later resizes rescale it instead of
    // reframing.
    framing_.view = view;
    moved_ = true;
    picture_.reset();
    update();
}

void GraphView::reset()
{
    // Without a graph, framing_ is left as it was; moved_ is cleared either way.
    if (graph_)
        framing_ = typeset::FrameGraph(*graph_, QSizeF(size()));
    moved_ = false;
    picture_.reset();
    update();
}

void GraphView::restyle()
{
    picture_.reset();
    // The readout is dropped too, since it was written in the old notation's numbers.
    pointerText_.clear();
    update();
}

void GraphView::zoom(double factor)
{
    if (!framing_.drawable)
        return;
    // Zooms about the centre. A factor below 1 zooms in, as + passes 1 / 1.25 = 0.8.
    setView(typeset::Zoomed(framing_.view, QSizeF(size()), QPointF(width() / 2.0, height() / 2.0),
                            factor));
}

void GraphView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Before any graph is set, the widget is only filled with the base colour.
    if (!graph_) {
        p.fillRect(rect(), palette().color(QPalette::Base));
        return;
    }
    picture().paint(p);
    if (!pointerText_.isEmpty()) {
        // The point under the pointer, in the bottom-left corner.
        const QFontMetricsF fm(font(), this);
        // The box sits 6 px from the left and the bottom. Its top is at height − text height − 10
        // and its height is text height + 4, so its bottom is 6 px above the widget's. The text
        // gets 6 px padding on each side.
        const QRectF box(6, height() - fm.height() - 10, fm.horizontalAdvance(pointerText_) + 12,
                         fm.height() + 4);
        // Alpha 230 of 255 lets the picture show faintly behind the readout; the border is 40 %
        // text colour.
        QColor halo = palette().color(QPalette::Base);
        halo.setAlpha(230);
        p.setPen(Mixed(palette().color(QPalette::Text), halo, 0.4));
        p.setBrush(halo);
        p.drawRoundedRect(box, 3, 3);
        p.setPen(palette().color(QPalette::Text));
        QTextOption option(Qt::AlignCenter);
        // The readout's direction follows the notation, not the widget, whose layout is always
        // left to right.
        option.setTextDirection(CurrentNotation().direction ==
                                        working::Notation::Direction::LeftToRight
                                    ? Qt::LeftToRight
                                    : Qt::RightToLeft);
        p.drawText(box, pointerText_, option);
    }
}

void GraphView::resizeEvent(QResizeEvent* event)
{
    // After the user has moved the view, the same region is rescaled to the new size. Otherwise
    // the whole graph is reframed, as it also is on the first resize, whose invalid old size
    // counts as empty.
    if (moved_ && framing_.drawable && !event->oldSize().isEmpty())
        framing_.view = typeset::Resized(framing_.view, QSizeF(event->oldSize()), QSizeF(size()));
    else if (graph_)
        framing_ = typeset::FrameGraph(*graph_, QSizeF(size()));
    picture_.reset();
    QWidget::resizeEvent(event);
}

void GraphView::wheelEvent(QWheelEvent* event)
{
    if (!framing_.drawable)
        return;
    // Qt reports 120 units per wheel notch, and touchpads may give fractions. A purely horizontal
    // scroll gives 0 and is ignored.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    // Zooms about the pointer: one notch forward gives 1.25^−1 = 0.8, which zooms in, and one
    // notch back gives 1.25.
    setView(typeset::Zoomed(framing_.view, QSizeF(size()), event->position(),
                            std::pow(kZoomStep, -notches)));
    event->accept();
}

void GraphView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Only the left button starts a drag, and its position becomes the start of the first pan
        // step.
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void GraphView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragFrom_ && framing_.drawable) {
        // Pans by the movement since the last event, then moves the start there, so each step is
        // counted once.
        const QPointF by = event->position() - *dragFrom_;
        dragFrom_ = event->position();
        setView(typeset::Panned(framing_.view, QSizeF(size()), by));
    }
    // The readout follows the pointer whether or not a drag is under way.
    pointAt(event->position());
}

void GraphView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragFrom_.reset();
        setCursor(Qt::OpenHandCursor);
    }
}

void GraphView::leaveEvent(QEvent* event)
{
    // Clears the readout when the pointer leaves, so no old coordinates stay in the corner.
    pointerText_.clear();
    update();
    QWidget::leaveEvent(event);
}

void GraphView::pointAt(QPointF pixel)
{
    if (!framing_.drawable)
        return;
    pointerText_ =
        typeset::PointText(framing_.view, QSizeF(size()), pixel, CurrentNotation().numbers);
    update();
}

void GraphView::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys pan a tenth of the view: on a view 600 px wide, that is 60 px per press.
    const double dx = width() / 10.0, dy = height() / 10.0;
    const QSizeF here(size());
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards = shares its key with +, so this zooms in without Shift.
    case Qt::Key_Equal:
        zoom(1 / kZoomStep);
        return;
    case Qt::Key_Minus:
        zoom(kZoomStep);
        return;
    case Qt::Key_Home:
        reset();
        return;
    // An arrow shows more of its side: what is drawn moves the other way.
    case Qt::Key_Left:
        if (framing_.drawable)
            setView(typeset::Panned(framing_.view, here, QPointF(dx, 0)));
        return;
    case Qt::Key_Right:
        if (framing_.drawable)
            setView(typeset::Panned(framing_.view, here, QPointF(-dx, 0)));
        return;
    case Qt::Key_Up:
        if (framing_.drawable)
            setView(typeset::Panned(framing_.view, here, QPointF(0, dy)));
        return;
    case Qt::Key_Down:
        if (framing_.drawable)
            setView(typeset::Panned(framing_.view, here, QPointF(0, -dy)));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void GraphView::changeEvent(QEvent* event)
{
    // The picture's style depends on the palette, so a palette or font change drops the cached
    // picture.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        picture_.reset();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------
// The window

GraphWindow::GraphWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    // owner must not be null, since its title is read here.
    setWindowTitle(QStringLiteral("الرسم البياني - ") + owner->windowTitle());
    setAccessibleName(windowTitle());

    view_ = new GraphView(this);
    text_ = new QWidget(this);
    text_->setAccessibleName(QStringLiteral("النقاط المعلّمة"));
    // The text column stays between 220 and 300 px wide, and the view gets the rest.
    text_->setMinimumWidth(220);
    text_->setMaximumWidth(300);
    lines_ = new QVBoxLayout(text_);
    lines_->setContentsMargins(0, 0, 0, 0);

    const auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* zoomIn = button(QStringLiteral("+"), "zoomInButton");
    QPushButton* zoomOut = button(QStringLiteral("−"), "zoomOutButton");
    QPushButton* reset = button(QStringLiteral("إعادة الضبط"), "resetButton");
    QPushButton* copy = button(QStringLiteral("نسخ الصورة"), "copyButton");
    QPushButton* save = button(QStringLiteral("حفظ"), "saveButton");
    QPushButton* close = button(QStringLiteral("إغلاق"), "closeButton");
    for (QPushButton* b : {zoomIn, zoomOut})
        b->setFixedWidth(b->fontMetrics().height() * 3);
    zoomIn->setAccessibleName(QStringLiteral("تكبير"));
    zoomOut->setAccessibleName(QStringLiteral("تصغير"));
    // These are connected with view_ as context: + scales the view by 1 / 1.25 and − by 1.25.
    connect(zoomIn, &QPushButton::clicked, view_, [this] { view_->zoom(1 / kZoomStep); });
    connect(zoomOut, &QPushButton::clicked, view_, [this] { view_->zoom(kZoomStep); });
    connect(reset, &QPushButton::clicked, view_, &GraphView::reset);
    connect(copy, &QPushButton::clicked, this, &GraphWindow::copy);
    connect(save, &QPushButton::clicked, this, &GraphWindow::saveAs);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A notation change redraws the picture and rebuilds the text lines in the new letters and
    // numbers.
    connect(&NotationSignal(), &NotationChanges::changed, this, [this] {
        view_->restyle();
        rebuildText();
    });
    // The shortcut belongs to the window, so the copy key works from anywhere in it, not only from
    // a button.
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(copyKey, &QShortcut::activated, this, &GraphWindow::copy);

    auto* picture = new QHBoxLayout;
    picture->addWidget(text_);
    // Stretch 1 gives the view all spare width. In this right-to-left window, the text column,
    // added first, sits on the right.
    picture->addWidget(view_, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {zoomIn, zoomOut, reset, copy, save})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(picture, 1);
    layout->addLayout(buttons);
    setTabOrder(view_, zoomIn);
    PressWithEnter(this);
}

void GraphWindow::setGraph(const working::Graph& graph)
{
    // The graph is copied first, so the view's pointer aims at memory this window owns for as long
    // as it lives.
    graph_ = graph;
    view_->setGraph(&graph_);
    rebuildText();
}

void GraphWindow::rebuildText()
{
    // Takes every item out, including the stretch left by the previous build. A stretch has no
    // widget, and deleting a null pointer does nothing.
    while (QLayoutItem* item = lines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const working::Line& line : graph_.lines) {
        auto* label = new TextLine(LineText(line), text_);
        // Lines other than steps are bold. Messages are also given a red chosen to read on the
        // label's window colour.
        if (line.style != working::Line::Style::Step) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        if (line.style == working::Line::Style::Message) {
            QPalette red = label->palette();
            red.setColor(QPalette::WindowText,
                         ReadableOn(QColor(192, 0, 0), red.color(QPalette::Window)));
            label->setPalette(red);
        }
        lines_->addWidget(label);
    }
    lines_->addStretch();
}

QImage GraphWindow::image(qreal scale) const
{
    const QSizeF plot(view_->size());
    const GraphStyle style = PaperStyle();
    // A 1×1 image carries the scale, so the page height is measured as painting at that scale
    // would lay it out.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(scale);
    const qreal height = typeset::GraphPageHeight(graph_, plot, style, &probe);
    // The size is in device pixels, rounded up: a 600 px plot at scale 2 is 1200 pixels wide. The
    // pixel ratio then lets painting use logical units.
    QImage image(QSize(qCeil(plot.width() * scale), qCeil(height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(style.background);
    QPainter p(&image);
    // Uses the view's current framing, so the export shows what is on screen, but in paper
    // colours.
    typeset::PaintGraphPage(p, graph_, view_->framing(), plot, style);
    return image;
}

void GraphWindow::copy() const
{
    // The clipboard takes ownership of the QMimeData, which carries the image and also the lines
    // as plain text, one per line.
    auto* data = new QMimeData;
    data->setImageData(image());
    QStringList lines;
    for (const working::Line& line : graph_.lines)
        lines << LineText(line);
    data->setText(lines.join(QLatin1Char('\n')));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool GraphWindow::save(const QString& path, QString* error) const
{
    // The extension is compared without regard to case, so name.SVG is written as SVG; every other
    // name is written as PNG.
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    return WriteFile(
        path, [this, svg](QIODevice& file, QString* why) { return write(file, svg, why); }, error);
}

bool GraphWindow::write(QIODevice& file, bool svg, QString* error) const
{
    if (svg) {
        const QSizeF plot(view_->size());
        const GraphStyle style = PaperStyle();
        // For SVG, the height is measured with no device, and the page size is rounded up to whole
        // units.
        const qreal height = typeset::GraphPageHeight(graph_, plot, style, nullptr);
        return WriteSvg(
            &file, QSize(qCeil(plot.width()), qCeil(height)), windowTitle(),
            [&](QPainter& p) { typeset::PaintGraphPage(p, graph_, view_->framing(), plot, style); },
            error);
    }
    if (image().save(&file, "PNG"))
        return true;
    // The error text only names the format that failed to write.
    if (error)
        *error = QStringLiteral("PNG");
    return false;
}

void GraphWindow::saveAs()
{
    const QString title = QStringLiteral("الرسم البياني");
    const std::vector<SaveFormat> formats = {
        {QStringLiteral("حفظ الرسم البياني"), title, QStringLiteral("صورة PNG (*.png)"),
         QStringLiteral("png"), QStringLiteral("الرسم البياني.png")},
        {QStringLiteral("حفظ الرسم البياني"), title, QStringLiteral("رسم SVG (*.svg)"),
         QStringLiteral("svg"), QStringLiteral("الرسم البياني.svg")},
    };
    std::size_t chosen = 0;
    const std::optional<QString> path = AskSavePath(this, formats, &chosen);
    if (!path)
        return;
    // chosen is an index into formats, where entry 1 is the SVG one.
    const bool svg = chosen == 1;
    QString error;
    if (!WriteFile(
            *path, [this, svg](QIODevice& file, QString* why) { return write(file, svg, why); },
            &error))
        ShowMessage(QStringLiteral("تعذّر حفظ الملف: ") + error, style::Error, title);
}

void GraphWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        view_->update();
    QWidget::changeEvent(event);
}

GraphWindow* OpenGraph(QWidget* owner)
{
    return OpenChild<GraphWindow>(owner);
}

GraphWindow* ShowGraph(QWidget* owner, const working::Graph& graph)
{
    GraphWindow* window = OpenGraph(owner);
    // A null from OpenGraph is taken to mean no graph window is open, and one is made.
    const bool created = !window;
    if (created) {
        // The new window is tied to the owner's closed signal only when qobject_cast finds a
        // Window.
        window = new GraphWindow(owner);
        // Closed with its solver window, even when that one is deleted later.
        if (auto* solver = qobject_cast<Window*>(owner))
            QObject::connect(solver, &Window::closed, window, &QWidget::close);
    }
    window->setGraph(graph);
    if (created) {
        // Room for the picture beside its text, within most of the screen.
        QSize room(1024, 768);
        // The first size is 880 × 560, bounded by 85 % of the screen's available area, or by 1024
        // × 768 when there is no screen. On a 1024 × 600 area the room is 870 × 510, and the
        // window gets that size.
        if (const QScreen* s = window->screen())
            room = s->availableGeometry().size() * 0.85;
        window->resize(QSize(880, 560).boundedTo(room));
    }
    // A minimized window is restored before it is shown, raised and activated, so a repeated
    // request brings it to the front.
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace windows
