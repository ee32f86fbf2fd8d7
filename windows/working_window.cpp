// Drawing a Working. Mathematics is laid out by hand, right to left: a row
// places its first item at the right, a fraction stacks its parts over a
// bar, a radical opens to the left as in the quadratic window's formula,
// and a raised or lowered index stands at the left of its base. Numbers are
// drawn left to right, so that a minus sign stays at the left of its digits.
#include "windows/working_window.h"

#include "platform/layout.h"
#include "platform/message.h"
#include "platform/save_file.h"
#include "platform/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace windows
{

using namespace platform;
using namespace working;

namespace
{

struct Box {
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
};

// Text with its direction forced: numbers left to right, whatever the
// paragraph around them; words right to left.
void DrawText(QPainter& p, const QString& text, qreal left, qreal baseline,
              Qt::LayoutDirection direction)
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
    layout.draw(&p, QPointF(left - line.x(), baseline - line.ascent()));
}

class MathLayout
{
  public:
    MathLayout(const QFont& font, QPaintDevice* device, const QColor& ink, const QColor& check)
        : font_(font), device_(device), ink_(ink), check_(check)
    {
    }

    Box measure(const Math& m, qreal scale = 1) const;
    void draw(QPainter& p, const Math& m, qreal left, qreal baseline, qreal scale = 1) const;

  private:
    QFont fontAt(qreal scale) const
    {
        QFont f = font_;
        f.setPointSizeF(font_.pointSizeF() * scale);
        return f;
    }
    QFontMetricsF metricsAt(qreal scale) const { return QFontMetricsF(fontAt(scale), device_); }
    qreal em(qreal scale) const { return metricsAt(scale).height() * 0.6; }
    qreal line(qreal scale) const { return std::max(1.0, metricsAt(scale).lineWidth()); }
    // The height of the fraction bar and the middle of the operators.
    qreal axis(qreal scale) const { return metricsAt(scale).strikeOutPos(); }

    Box text(const QString& t, qreal scale) const
    {
        const QFontMetricsF fm = metricsAt(scale);
        const QRectF ink = fm.tightBoundingRect(t);
        // Tight boxes keep stacked parts close; a floor keeps short signs
        // such as "−" from collapsing.
        const qreal pad = em(scale) * 0.12;
        return {fm.horizontalAdvance(t), std::max(-ink.top(), fm.capHeight()) + pad,
                std::max(ink.bottom(), 0.0) + pad};
    }

    void drawText(QPainter& p, const QString& t, qreal left, qreal baseline, qreal scale,
                  Qt::LayoutDirection direction) const
    {
        p.setFont(fontAt(scale));
        p.setPen(t == QStringLiteral("✓") ? check_ : ink_);
        DrawText(p, t, left, baseline, direction);
    }

    // The boxes of a grid, rows and columns, for determinants and tables.
    struct Grid {
        std::vector<qreal> columnWidths;
        std::vector<Box> rows;
        qreal gap = 0;
        qreal rowGap = 0;
        qreal width = 0;
        qreal height = 0;
    };
    Grid grid(const std::vector<std::vector<const Math*>>& cells, qreal scale) const;

    QFont font_;
    QPaintDevice* device_;
    QColor ink_;
    QColor check_;
};

std::vector<std::vector<const Math*>> Cells(const Math& m)
{
    std::vector<std::vector<const Math*>> cells;
    if (m.kind() == Math::Kind::Determinant) {
        cells = {{&m.items()[0], &m.items()[1]}, {&m.items()[2], &m.items()[3]}};
    } else {
        for (const Math& row : m.items()) {
            std::vector<const Math*> r;
            for (const Math& cell : row.items())
                r.push_back(&cell);
            cells.push_back(std::move(r));
        }
    }
    return cells;
}

MathLayout::Grid MathLayout::grid(const std::vector<std::vector<const Math*>>& cells,
                                  qreal scale) const
{
    Grid g;
    g.gap = em(scale) * 1.1;
    g.rowGap = em(scale) * 0.35;
    for (const auto& row : cells) {
        Box rowBox;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const Box b = measure(*row[c], scale);
            if (g.columnWidths.size() <= c)
                g.columnWidths.push_back(0);
            g.columnWidths[c] = std::max(g.columnWidths[c], b.width);
            rowBox.ascent = std::max(rowBox.ascent, b.ascent);
            rowBox.descent = std::max(rowBox.descent, b.descent);
        }
        g.rows.push_back(rowBox);
        g.height += rowBox.ascent + rowBox.descent;
    }
    g.height += g.rowGap * static_cast<qreal>(std::max<std::size_t>(g.rows.size(), 1) - 1);
    for (qreal w : g.columnWidths)
        g.width += w;
    g.width += g.gap * static_cast<qreal>(std::max<std::size_t>(g.columnWidths.size(), 1) - 1);
    return g;
}

Box MathLayout::measure(const Math& m, qreal scale) const
{
    const auto& items = m.items();
    switch (m.kind()) {
    case Math::Kind::Number:
    case Math::Kind::Symbol:
        return text(m.text(), scale);
    case Math::Kind::Row: {
        Box box;
        const qreal gap = em(scale) * 0.28;
        for (const Math& item : items) {
            const Box b = measure(item, scale);
            box.width += b.width;
            box.ascent = std::max(box.ascent, b.ascent);
            box.descent = std::max(box.descent, b.descent);
        }
        box.width += gap * static_cast<qreal>(std::max<std::size_t>(items.size(), 1) - 1);
        return box;
    }
    case Math::Kind::Fraction: {
        const qreal inner = std::max(0.6, scale * 0.9);
        const Box top = measure(items[0], inner);
        const Box bottom = measure(items[1], inner);
        const qreal gap = em(scale) * 0.15;
        const qreal sign = m.text().isEmpty() ? 0 : text(m.text(), scale).width + gap;
        return {
            std::max(top.width, bottom.width) + 2 * gap + sign,
            axis(scale) + line(scale) / 2 + gap + top.descent + top.ascent,
            std::max(0.0, -axis(scale) + line(scale) / 2 + gap + bottom.ascent + bottom.descent)};
    }
    case Math::Kind::Root: {
        const Box r = measure(items[0], scale);
        const qreal gap = em(scale) * 0.12;
        return {r.width + em(scale) * 0.95, r.ascent + gap + line(scale), r.descent + gap};
    }
    case Math::Kind::Power:
    case Math::Kind::Subscript: {
        const Box base = measure(items[0], scale);
        const Box index = measure(items[1], scale * 0.7);
        const qreal shift = m.kind() == Math::Kind::Power ? base.ascent * 0.5 : -em(scale) * 0.3;
        return {base.width + index.width + em(scale) * 0.05,
                std::max(base.ascent, shift + index.ascent),
                std::max(base.descent, index.descent - shift)};
    }
    case Math::Kind::Parentheses: {
        const Box inner = measure(items[0], scale);
        const Box paren = text(QStringLiteral("("), scale);
        const qreal pad = em(scale) * 0.08;
        return {inner.width + 2 * (paren.width + pad), std::max(inner.ascent, paren.ascent),
                std::max(inner.descent, paren.descent)};
    }
    case Math::Kind::Determinant:
    case Math::Kind::Table: {
        const Grid g = grid(Cells(m), scale);
        const qreal bars = m.kind() == Math::Kind::Determinant ? em(scale) * 0.9 : 0;
        return {g.width + bars, g.height / 2 + axis(scale), g.height / 2 - axis(scale)};
    }
    }
    return {};
}

void MathLayout::draw(QPainter& p, const Math& m, qreal left, qreal baseline, qreal scale) const
{
    const auto& items = m.items();
    const Box box = measure(m, scale);
    QPen pen(ink_, line(scale));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (m.kind()) {
    case Math::Kind::Number:
        drawText(p, m.text(), left, baseline, scale, Qt::LeftToRight);
        return;
    case Math::Kind::Symbol:
        drawText(p, m.text(), left, baseline, scale, Qt::RightToLeft);
        return;
    case Math::Kind::Row: {
        // The first item at the right.
        const qreal gap = em(scale) * 0.28;
        qreal right = left + box.width;
        for (const Math& item : items) {
            const Box b = measure(item, scale);
            draw(p, item, right - b.width, baseline, scale);
            right -= b.width + gap;
        }
        return;
    }
    case Math::Kind::Fraction: {
        const qreal inner = std::max(0.6, scale * 0.9);
        const Box top = measure(items[0], inner);
        const Box bottom = measure(items[1], inner);
        const qreal gap = em(scale) * 0.15;
        qreal barLeft = left;
        if (!m.text().isEmpty()) {
            // The sign at the left of the bar, as at the left of digits.
            drawText(p, m.text(), left, baseline, scale, Qt::LeftToRight);
            barLeft += text(m.text(), scale).width + gap;
        }
        const qreal barWidth = std::max(top.width, bottom.width) + 2 * gap;
        const qreal barY = baseline - axis(scale);
        p.setPen(pen);
        p.drawLine(QPointF(barLeft, barY), QPointF(barLeft + barWidth, barY));
        draw(p, items[0], barLeft + (barWidth - top.width) / 2,
             barY - line(scale) / 2 - gap - top.descent, inner);
        draw(p, items[1], barLeft + (barWidth - bottom.width) / 2,
             barY + line(scale) / 2 + gap + bottom.ascent, inner);
        return;
    }
    case Math::Kind::Root: {
        const Box r = measure(items[0], scale);
        const qreal pad = em(scale) * 0.1;
        draw(p, items[0], left + pad, baseline, scale);
        // The radical opens to the left: bar over the radicand, the hook at
        // the right of it.
        const qreal top = baseline - box.ascent + line(scale) / 2;
        const qreal bottom = baseline + box.descent;
        const qreal height = bottom - top;
        const qreal signLeft = left + r.width + 2 * pad;
        const qreal signWidth = left + box.width - signLeft;
        auto at = [&](qreal fx, qreal fy) {
            return QPointF(signLeft + signWidth * (1 - fx), top + height * fy);
        };
        QPainterPath path(at(0.0, 0.62));
        path.lineTo(at(0.22, 0.5));
        path.lineTo(at(0.5, 1.0));
        path.lineTo(at(1.0, 0.0));
        path.lineTo(QPointF(left, top));
        pen.setWidthF(line(scale) * 1.3);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        return;
    }
    case Math::Kind::Power:
    case Math::Kind::Subscript: {
        // The index at the left of its base.
        const Box base = measure(items[0], scale);
        const Box index = measure(items[1], scale * 0.7);
        const qreal shift = m.kind() == Math::Kind::Power ? base.ascent * 0.5 : -em(scale) * 0.3;
        draw(p, items[1], left, baseline - shift, scale * 0.7);
        draw(p, items[0], left + index.width + em(scale) * 0.05, baseline, scale);
        return;
    }
    case Math::Kind::Parentheses: {
        const Box paren = text(QStringLiteral("("), scale);
        const qreal pad = em(scale) * 0.08;
        drawText(p, QStringLiteral("("), left, baseline, scale, Qt::LeftToRight);
        draw(p, items[0], left + paren.width + pad, baseline, scale);
        drawText(p, QStringLiteral(")"), left + box.width - paren.width, baseline, scale,
                 Qt::LeftToRight);
        return;
    }
    case Math::Kind::Determinant:
    case Math::Kind::Table: {
        const auto cells = Cells(m);
        const Grid g = grid(cells, scale);
        const bool determinant = m.kind() == Math::Kind::Determinant;
        const qreal bars = determinant ? em(scale) * 0.45 : 0;
        const qreal top = baseline - box.ascent;
        p.setPen(pen);
        if (determinant) {
            p.drawLine(QPointF(left + bars * 0.4, top), QPointF(left + bars * 0.4, top + g.height));
            const qreal right = left + box.width - bars * 0.4;
            p.drawLine(QPointF(right, top), QPointF(right, top + g.height));
        }
        qreal y = top;
        for (std::size_t r = 0; r < cells.size(); ++r) {
            const qreal rowBaseline = y + g.rows[r].ascent;
            // Column 0 at the right.
            qreal columnRight = left + box.width - bars;
            for (std::size_t c = 0; c < cells[r].size(); ++c) {
                const Box b = measure(*cells[r][c], scale);
                const qreal w = g.columnWidths[c];
                draw(p, *cells[r][c], columnRight - w + (w - b.width) / 2, rowBaseline, scale);
                columnRight -= w + g.gap;
            }
            y += g.rows[r].ascent + g.rows[r].descent + g.rowGap;
        }
        if (m.separatorBefore() > 1) {
            // The bar before the right-hand sides.
            qreal x = left + box.width - bars;
            for (int c = 0; c < m.separatorBefore() - 1; ++c)
                x -= g.columnWidths[static_cast<std::size_t>(c)] + g.gap;
            x += g.gap / 2;
            p.setPen(pen);
            p.drawLine(QPointF(x, top), QPointF(x, top + g.height));
        }
        return;
    }
    }
}

// The line styles' look.
QFont StyledFont(QFont font, Line::Style style)
{
    if (style == Line::Style::Heading || style == Line::Style::Result ||
        style == Line::Style::Message)
        font.setBold(true);
    if (style == Line::Style::Aside)
        font.setItalic(true);
    return font;
}

QColor InkOf(Line::Style style, const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Base);
    if (style == Line::Style::Message)
        return ReadableOn(QColor(192, 0, 0), background);
    if (style == Line::Style::Aside)
        return ReadableOn(QColor(80, 80, 140), background);
    return palette.color(QPalette::Text);
}

QColor CheckInk(const QPalette& palette)
{
    return ReadableOn(QColor(0, 128, 0), palette.color(QPalette::Base));
}

QFont WorkingFont()
{
    return LayoutFont(QStringLiteral("Times New Roman,13"));
}

// The text a screen reader reads: the plain text without its direction
// marks, which a reader does not need.
QString Spoken(const QString& plain)
{
    QString spoken = plain;
    for (QChar mark : {QChar(0x2066), QChar(0x2069), QChar(0x200F)})
        spoken.remove(mark);
    return spoken;
}

// One line of the working on screen: a label, so that screen readers take
// its text, drawn by LinePainter.
class LineLabel : public QLabel
{
  public:
    LineLabel(const Line& line, QWidget* parent) : QLabel(parent), line_(line)
    {
        setText(Spoken(PlainText(line)));
        setAccessibleName(text());
        setTextInteractionFlags(Qt::NoTextInteraction);
    }

    QSize sizeHint() const override
    {
        const LinePainter painter(line_, WorkingFont(), palette(), const_cast<LineLabel*>(this));
        const int indent = line_.style == Line::Style::Aside ? 24 : 0;
        return {static_cast<int>(std::ceil(painter.width())) + indent + 16,
                static_cast<int>(std::ceil(painter.height())) + 6};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const LinePainter painter(line_, WorkingFont(), palette(), this);
        qreal right = width() - 8;
        if (line_.style == Line::Style::Aside) {
            // Set apart: a rule at the right and an indent.
            p.setPen(QPen(InkOf(Line::Style::Aside, palette()), 2));
            p.drawLine(QPointF(right - 2, 2), QPointF(right - 2, height() - 2));
            right -= 24;
        }
        painter.paint(p, right, 3);
    }

  private:
    Line line_;
};

} // namespace

LinePainter::LinePainter(const Line& line, const QFont& font, const QPalette& palette,
                         QPaintDevice* device)
    : line_(line), font_(StyledFont(font, line.style)), palette_(palette), device_(device)
{
    const QFontMetricsF fm(font_, device_);
    const MathLayout math(font_, device_, InkOf(line.style, palette), CheckInk(palette));
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    ascent_ = fm.ascent();
    descent_ = fm.descent();
    bool first = true;
    for (const Line::Piece& piece : line_.pieces) {
        const auto* words = std::get_if<QString>(&piece);
        if (!first && !(words && StartsWithPunctuation(*words)))
            width_ += space;
        first = false;
        if (words) {
            width_ += fm.horizontalAdvance(*words);
            continue;
        }
        const Box b = math.measure(std::get<Math>(piece));
        width_ += b.width;
        ascent_ = std::max(ascent_, b.ascent);
        descent_ = std::max(descent_, b.descent);
    }
}

void LinePainter::paint(QPainter& painter, qreal right, qreal top) const
{
    const QFontMetricsF fm(font_, device_);
    const QColor ink = InkOf(line_.style, palette_);
    const MathLayout math(font_, device_, ink, CheckInk(palette_));
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    const qreal baseline = top + ascent_;
    bool first = true;
    for (const Line::Piece& piece : line_.pieces) {
        const auto* words = std::get_if<QString>(&piece);
        if (!first && !(words && StartsWithPunctuation(*words)))
            right -= space;
        first = false;
        if (words) {
            const qreal w = fm.horizontalAdvance(*words);
            painter.setFont(font_);
            painter.setPen(ink);
            DrawText(painter, *words, right - w, baseline, Qt::RightToLeft);
            right -= w;
            continue;
        }
        const Math& m = std::get<Math>(piece);
        const Box b = math.measure(m);
        math.draw(painter, m, right - b.width, baseline);
        right -= b.width;
    }
}

WorkingWindow::WorkingWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("خطوات الحل - ") + owner->windowTitle());
    setAccessibleName(windowTitle());

    auto* area = new QScrollArea(this);
    area->setWidgetResizable(true);
    area->setBackgroundRole(QPalette::Base);
    area->setAccessibleName(QStringLiteral("خطوات الحل"));
    page_ = new QWidget;
    page_->setBackgroundRole(QPalette::Base);
    page_->setAutoFillBackground(true);
    lines_ = new QVBoxLayout(page_);
    lines_->setSpacing(2);
    area->setWidget(page_);

    auto* copy = new QPushButton(QStringLiteral("نسخ"), this);
    auto* save = new QPushButton(QStringLiteral("حفظ PDF"), this);
    auto* close = new QPushButton(QStringLiteral("إغلاق"), this);
    copy->setObjectName(QStringLiteral("copyButton"));
    save->setObjectName(QStringLiteral("saveButton"));
    close->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton* b : {copy, save, close})
        b->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &WorkingWindow::copy);
    connect(save, &QPushButton::clicked, this, &WorkingWindow::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(copyKey, &QShortcut::activated, this, &WorkingWindow::copy);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area);
    layout->addLayout(buttons);
}

void WorkingWindow::setWorking(const Working& working)
{
    working_ = working;
    rebuild();
}

void WorkingWindow::rebuild()
{
    while (QLayoutItem* item = lines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    Line title{Line::Style::Heading, {working_.title}};
    lines_->addWidget(new LineLabel(title, page_));
    for (const Line& line : working_.lines)
        lines_->addWidget(new LineLabel(line, page_));
    lines_->addStretch();
}

void WorkingWindow::fitToContent()
{
    // As tall as the lines need, within most of the screen.
    const QSize content = page_->sizeHint() + QSize(48, 72);
    QSize room(1024, 768);
    if (const QScreen* s = screen())
        room = s->availableGeometry().size() * 0.85;
    resize(std::clamp(content.width(), 480, room.width()),
           std::clamp(content.height(), 320, room.height()));
}

void WorkingWindow::changeEvent(QEvent* event)
{
    // Colours of the lines follow a new palette.
    if (event->type() == QEvent::PaletteChange)
        rebuild();
    QWidget::changeEvent(event);
}

void WorkingWindow::copy() const
{
    QGuiApplication::clipboard()->setText(PlainText(working_));
}

bool WorkingWindow::savePdf(const QString& path, QString* error) const
{
    return WriteFile(
        path, [this](QIODevice& file, QString* why) { return writePdf(file, why); }, error);
}

bool WorkingWindow::writePdf(QIODevice& file, QString* error) const
{
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(windowTitle());
        writer.setCreator(QStringLiteral("تلمراز"));
        // Paper is white whatever the desktop's theme.
        QPalette paper;
        paper.setColor(QPalette::Base, Qt::white);
        paper.setColor(QPalette::Text, Qt::black);

        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal pageWidth = writer.width();
        const qreal pageHeight = writer.height();
        qreal y = 0;
        auto place = [&](const Line& line) {
            const LinePainter lp(line, WorkingFont(), paper, &writer);
            const qreal gap = lp.height() * 0.25;
            if (y > 0 && y + lp.height() > pageHeight) {
                writer.newPage();
                y = 0;
            }
            painter.save();
            qreal right = pageWidth;
            // A line wider than the page is drawn smaller, never cut.
            if (lp.width() > pageWidth) {
                const qreal s = pageWidth / lp.width();
                painter.translate(0, y);
                painter.scale(s, s);
                lp.paint(painter, lp.width(), 0);
                y += lp.height() * s + gap;
            } else {
                lp.paint(painter, right, y);
                y += lp.height() + gap;
            }
            painter.restore();
        };
        place(Line{Line::Style::Heading, {windowTitle()}});
        for (const Line& line : working_.lines)
            place(line);
        if (!painter.end()) {
            if (error)
                *error = QStringLiteral("PDF");
            return false;
        }
    }
    return true;
}

void WorkingWindow::save()
{
    const SaveFormat pdf{QStringLiteral("حفظ خطوات الحل"), QStringLiteral("خطوات الحل"),
                         QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
                         QStringLiteral("خطوات الحل.pdf")};
    SaveFile(this, pdf, [this](QIODevice& file, QString* error) { return writePdf(file, error); });
}

WorkingWindow* OpenWorking(QWidget* owner)
{
    const auto open = owner->findChildren<WorkingWindow*>(QString(), Qt::FindDirectChildrenOnly);
    for (WorkingWindow* w : open) {
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

WorkingWindow* ShowWorking(QWidget* owner, const Working& working)
{
    WorkingWindow* window = OpenWorking(owner);
    const bool created = !window;
    if (created) {
        window = new WorkingWindow(owner);
        // Closed with its solver window, even when that one is deleted later.
        if (auto* solver = qobject_cast<Window*>(owner))
            QObject::connect(solver, &Window::closed, window, &QWidget::close);
    }
    window->setWorking(working);
    if (created)
        window->fitToContent();
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace windows
