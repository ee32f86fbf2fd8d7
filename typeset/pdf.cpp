#include "typeset/pdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace typeset
{

using working::Line;

namespace
{

// The module folder lies beside the program's own folder, as installed
// (bin/ and lib/talmraz/) and as built (each program one folder down).
OpenPdfDocument LoadModule(QString* error)
{
    static OpenPdfDocument open = nullptr;
    if (open)
        return open;
    static QLibrary module;
    module.setFileName(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("../" TALMRAZ_MODULE_DIR "/talmraz_pdf")));
    open = reinterpret_cast<OpenPdfDocument>(module.resolve("talmraz_open_pdf"));
    if (!open && error)
        *error = module.errorString();
    return open;
}

} // namespace

std::unique_ptr<PdfDocument> OpenPdf(QIODevice* device, const PdfPaper& paper, QString* error)
{
    const OpenPdfDocument open = LoadModule(error);
    if (!open)
        return nullptr;
    std::unique_ptr<PdfDocument> document(open(device, &paper));
    if (!document && error)
        *error = device ? device->errorString() : QStringLiteral("PDF");
    return document;
}

bool WritePdf(const working::Working& working, const QString& title, const WorkingStyle& style,
              QIODevice* device, QString* error, const QImage& picture)
{
    PdfPaper paper;
    paper.title = title;
    paper.creator = QStringLiteral("تلمراز");
    const std::unique_ptr<PdfDocument> document = OpenPdf(device, paper, error);
    if (!document)
        return false;
    QPaintDevice* page = document->device();
    {
        QPainter painter(page);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal pageWidth = page->width();
        const qreal pageHeight = page->height();
        // The aside's rule and indent as the window draws them, a quarter
        // of an inch in all.
        const qreal asideIndent = paper.resolution / 4.0;
        const qreal rule = paper.resolution / 48.0;
        qreal y = 0;
        auto place = [&](const Line& line) {
            const bool aside = line.style == Line::Style::Aside;
            const qreal width = pageWidth - (aside ? asideIndent : 0);
            std::optional<LineLayout> layout(std::in_place, line, style, page, width);
            qreal scale = 1;
            if (layout->width() > width) {
                // Lines wrap rather than shrink; only a line with a piece
                // that never breaks (a table, a long fraction) and is wider
                // than the page is drawn smaller, as large as the page
                // allows: a number cut off at the edge would be a wrong
                // number. Its other pieces wrap again to the room it gives.
                scale = width / layout->width();
                layout.emplace(line, style, page, width / scale);
                scale = std::min(scale, width / layout->width());
            }
            const qreal height = layout->height() * scale;
            if (y > 0 && y + height > pageHeight) {
                document->newPage();
                y = 0;
            }
            painter.save();
            painter.translate(0, y);
            if (aside) {
                painter.setPen(QPen(style.aside, rule));
                painter.drawLine(QPointF(pageWidth - rule / 2, 0),
                                 QPointF(pageWidth - rule / 2, height));
            }
            painter.scale(scale, scale);
            layout->paint(painter, width / scale, 0);
            painter.restore();
            y += height + QFontMetricsF(style.font, page).height() * 0.25;
        };
        place(Line{Line::Style::Heading, {title}});
        for (const Line& line : working.lines)
            place(line);
        if (!picture.isNull()) {
            const qreal height = picture.height() * pageWidth / picture.width();
            if (y > 0 && y + height > pageHeight) {
                document->newPage();
                y = 0;
            }
            painter.drawImage(QRectF(0, y, pageWidth, std::min(height, pageHeight - y)), picture);
        }
    }
    return document->finish(error);
}

} // namespace typeset
