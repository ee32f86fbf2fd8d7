#include "typeset/sheet.h"

#include "typeset/pdf.h"

#include <QPainter>

#include <algorithm>

namespace typeset
{

using working::Line;

namespace
{

// Spaces of the sheet, in lines of its font.
constexpr qreal kItemGap = 0.6;     // between two items, below the room
constexpr qreal kLineGap = 0.25;    // between the lines of an item
constexpr qreal kPartGap = 0.8;     // before a part's instruction
constexpr qreal kColumnGap = 1.5;   // between the two columns
constexpr qreal kLabelGap = 0.5;    // between an item's number and its first line
constexpr qreal kFieldGap = 1.5;    // between two fields to fill in
constexpr qreal kTitleScale = 1.35; // of the title

// An item laid out: its number and lines, with their heights.
struct LaidItem {
    Box label;
    std::vector<LineLayout> lines;
    qreal width = 0; // the widest line with the number before it
    qreal room = 0;
};

// Paints on page after page, the painter's origin at the printable part's
// top left corner, and `y` going down it.
class Pages
{
  public:
    explicit Pages(PdfDocument& document) : document_(document) {}

    qreal width() const { return document_.device()->width(); }
    qreal height() const { return document_.device()->height(); }
    qreal y = 0;

    // Starts a new page unless `needed` fits below `y`, or `y` is the top.
    void room(qreal needed)
    {
        if (y > 0 && y + needed > height()) {
            document_.newPage();
            y = 0;
        }
    }

  private:
    PdfDocument& document_;
};

class SheetWriter
{
  public:
    SheetWriter(const WorkingStyle& style, PdfDocument& document, QPainter& painter)
        : style_(style), device_(document.device()), painter_(painter), pages_(document),
          lineHeight_(QFontMetricsF(style.font, document.device()).height())
    {
    }

    void header(const Sheet& sheet);
    void part(const SheetPart& part, int& number);

  private:
    LineLayout layoutOf(const Line& line) const { return LineLayout(line, style_, device_); }
    LaidItem layItem(const SheetItem& item, int number) const;
    qreal heightOf(const LaidItem& item) const;
    // The item with its right edge at `right`, from `top`; lines wider than
    // `width` drawn smaller.
    void paintItem(const LaidItem& item, qreal right, qreal width, qreal top);
    // An item taller than a page: line after line, on as many as it takes.
    void flowItem(const LaidItem& item);
    // "الاسم: ______", `width` wide with its right end at `right`.
    qreal field(const QString& name, qreal right, qreal top, qreal width);

    const WorkingStyle& style_;
    const QPaintDevice* device_;
    QPainter& painter_;
    Pages pages_;
    qreal lineHeight_;
};

qreal SheetWriter::field(const QString& name, qreal right, qreal top, qreal width)
{
    const LineLayout words = layoutOf(Line{Line::Style::Step, {name + QStringLiteral(":")}});
    words.paint(painter_, right, top);
    const qreal baseline = top + words.box().ascent;
    const qreal start = right - words.width() - lineHeight_ * 0.3;
    const qreal left = right - width;
    painter_.setPen(QPen(style_.text, std::max(1.0, lineHeight_ / 30)));
    painter_.drawLine(QPointF(left, baseline), QPointF(start, baseline));
    return width;
}

void SheetWriter::header(const Sheet& sheet)
{
    const qreal page = pages_.width();
    WorkingStyle titleStyle = style_;
    titleStyle.font.setPointSizeF(style_.font.pointSizeF() * kTitleScale);
    const LineLayout title(Line{Line::Style::Heading, {sheet.title}}, titleStyle, device_);
    title.paint(painter_, (page + title.width()) / 2, 0);
    qreal y = title.height() + lineHeight_ * 0.5;
    if (sheet.studentFields) {
        // The name at the right, where reading starts, with the most room;
        // the class and the date after it.
        const qreal gap = lineHeight_ * kFieldGap;
        const qreal room = page - 2 * gap;
        qreal right = page;
        right -= field(kNameField, right, y, room * 0.45) + gap;
        right -= field(kClassField, right, y, room * 0.25) + gap;
        field(kDateField, right, y, room * 0.3);
        const LineLayout number(
            Line{Line::Style::Result,
                 {kNumberField + QStringLiteral(":"), working::Math::Shown(sheet.number)}},
            style_, device_);
        y += lineHeight_ * 1.6;
        number.paint(painter_, page, y);
        y += number.height();
    } else {
        const LineLayout number(
            Line{Line::Style::Result,
                 {kNumberField + QStringLiteral(":"), working::Math::Shown(sheet.number)}},
            style_, device_);
        number.paint(painter_, (page + number.width()) / 2, y);
        y += number.height();
    }
    y += lineHeight_ * 0.4;
    painter_.setPen(QPen(style_.text, std::max(1.0, lineHeight_ / 20)));
    painter_.drawLine(QPointF(0, y), QPointF(page, y));
    pages_.y = y + lineHeight_ * 0.3;
}

LaidItem SheetWriter::layItem(const SheetItem& item, int number) const
{
    QFont bold = style_.font;
    bold.setBold(true);
    LaidItem laid{LayoutText(working::StyledDigits(ItemLabel(number), style_.numbers),
                             Metrics(bold, device_, style_.numbers), Qt::LeftToRight),
                  {},
                  0,
                  item.room * lineHeight_};
    const qreal indent = laid.label.width + lineHeight_ * kLabelGap;
    for (const Line& line : item.lines) {
        laid.lines.emplace_back(layoutOf(line));
        laid.width = std::max(laid.width, indent + laid.lines.back().width());
    }
    return laid;
}

qreal SheetWriter::heightOf(const LaidItem& item) const
{
    qreal height = 0;
    for (const LineLayout& line : item.lines)
        height += line.height() + lineHeight_ * kLineGap;
    return std::max(height, item.label.ascent + item.label.descent) + item.room;
}

void SheetWriter::paintItem(const LaidItem& item, qreal right, qreal width, qreal top)
{
    const qreal indent = item.label.width + lineHeight_ * kLabelGap;
    const qreal room = width - indent;
    qreal y = top;
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
        const LineLayout& line = item.lines[i];
        if (i == 0)
            Paint(painter_, item.label,
                  {right - item.label.width, top + std::max(line.box().ascent, item.label.ascent)},
                  style_.text, style_.check);
        const qreal scale = line.width() > room ? room / line.width() : 1;
        painter_.save();
        painter_.translate(right - indent, y);
        painter_.scale(scale, scale);
        line.paint(painter_, 0, 0);
        painter_.restore();
        y += line.height() * scale + lineHeight_ * kLineGap;
    }
}

void SheetWriter::flowItem(const LaidItem& item)
{
    const qreal page = pages_.width();
    const qreal indent = item.label.width + lineHeight_ * kLabelGap;
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
        const LineLayout& line = item.lines[i];
        const qreal scale = line.width() > page - indent ? (page - indent) / line.width() : 1;
        pages_.room(line.height() * scale);
        if (i == 0)
            Paint(painter_, item.label,
                  {page - item.label.width,
                   pages_.y + std::max(line.box().ascent, item.label.ascent)},
                  style_.text, style_.check);
        painter_.save();
        painter_.translate(page - indent, pages_.y);
        painter_.scale(scale, scale);
        line.paint(painter_, 0, 0);
        painter_.restore();
        pages_.y += line.height() * scale + lineHeight_ * kLineGap;
    }
    pages_.y += item.room + lineHeight_ * kItemGap;
}

void SheetWriter::part(const SheetPart& part, int& number)
{
    const qreal page = pages_.width();
    std::vector<LaidItem> items;
    for (const SheetItem& item : part.items)
        items.push_back(layItem(item, number++));
    if (items.empty())
        return;
    const qreal column = (page - lineHeight_ * kColumnGap) / 2;
    const bool twoColumns = std::all_of(items.begin(), items.end(),
                                        [column](const LaidItem& i) { return i.width <= column; });
    const LineLayout instruction = layoutOf(Line{Line::Style::Heading, {part.instruction}});
    const qreal before = pages_.y > 0 ? lineHeight_ * kPartGap : 0;
    // The instruction stays on the page of the first row.
    const qreal firstRow =
        std::max(heightOf(items[0]), twoColumns && items.size() > 1 ? heightOf(items[1]) : 0);
    pages_.room(before + instruction.height() + lineHeight_ * kLineGap +
                std::min(firstRow, pages_.height() / 2));
    if (pages_.y > 0)
        pages_.y += before;
    instruction.paint(painter_, page, pages_.y);
    pages_.y += instruction.height() + lineHeight_ * kLineGap;

    const std::size_t perRow = twoColumns ? 2 : 1;
    for (std::size_t i = 0; i < items.size(); i += perRow) {
        qreal height = heightOf(items[i]);
        if (perRow == 2 && i + 1 < items.size())
            height = std::max(height, heightOf(items[i + 1]));
        if (height > pages_.height()) {
            flowItem(items[i]);
            continue;
        }
        pages_.room(height);
        // The first of a row at the right, where reading starts.
        paintItem(items[i], page, twoColumns ? column : page, pages_.y);
        if (perRow == 2 && i + 1 < items.size())
            paintItem(items[i + 1], column, column, pages_.y);
        pages_.y += height + lineHeight_ * kItemGap;
    }
}

} // namespace

QString ItemLabel(int number)
{
    return QStringLiteral("(%1)").arg(number);
}

bool WriteSheet(const Sheet& sheet, const WorkingStyle& style, QIODevice* device, QString* error)
{
    PdfPaper paper;
    paper.title = sheet.title;
    paper.creator = QStringLiteral("تلمراز");
    const std::unique_ptr<PdfDocument> document = OpenPdf(device, paper, error);
    if (!document)
        return false;
    QPainter painter(document->device());
    painter.setRenderHint(QPainter::Antialiasing);
    {
        SheetWriter write(style, *document, painter);
        write.header(sheet);
        int number = 1;
        for (const SheetPart& part : sheet.parts)
            write.part(part, number);
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("PDF");
        return false;
    }
    return document->finish(error);
}

} // namespace typeset
