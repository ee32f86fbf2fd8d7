#include "typeset/pdf.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace typeset
{

using working::Line;

namespace
{

class WriterDocument : public PdfDocument
{
  public:
    WriterDocument(QIODevice* out, const PdfPaper& paper) : writer_(out)
    {
        writer_.setPageSize(QPageSize(QSizeF(paper.width, paper.height), QPageSize::Point));
        writer_.setPageMargins(QMarginsF(paper.margin, paper.margin, paper.margin, paper.margin),
                               QPageLayout::Point);
        writer_.setResolution(paper.resolution);
        writer_.setTitle(paper.title);
        writer_.setCreator(paper.creator);
    }

    QPaintDevice* device() override { return &writer_; }
    void newPage() override { writer_.newPage(); }
    // Qt's writer ends the document when the painter on it ends.
    bool finish(QString* error) override
    {
        if (writer_.paintingActive()) {
            if (error)
                *error = QStringLiteral("PDF");
            return false;
        }
        return true;
    }

  private:
    QPdfWriter writer_;
};

} // namespace

std::unique_ptr<PdfDocument> OpenPdf(QIODevice* device, const PdfPaper& paper, QString* error)
{
    if (!device || !device->isWritable()) {
        if (error)
            *error = device ? device->errorString() : QStringLiteral("PDF");
        return nullptr;
    }
    return std::make_unique<WriterDocument>(device, paper);
}

bool WritePdf(const working::Working& working, const QString& title, const WorkingStyle& style,
              QIODevice* device, QString* error)
{
    QPdfWriter writer(device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("تلمراز"));

    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pageWidth = writer.width();
    const qreal pageHeight = writer.height();
    qreal y = 0;
    auto place = [&](const Line& line) {
        const LineLayout layout(line, style, &writer);
        const qreal gap = layout.height() * 0.25;
        if (y > 0 && y + layout.height() > pageHeight) {
            writer.newPage();
            y = 0;
        }
        painter.save();
        // A line wider than the page is drawn smaller, never cut.
        if (layout.width() > pageWidth) {
            const qreal s = pageWidth / layout.width();
            painter.translate(0, y);
            painter.scale(s, s);
            layout.paint(painter, layout.width(), 0);
            y += layout.height() * s + gap;
        } else {
            layout.paint(painter, pageWidth, y);
            y += layout.height() + gap;
        }
        painter.restore();
    };
    place(Line{Line::Style::Heading, {title}});
    for (const Line& line : working.lines)
        place(line);
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("PDF");
        return false;
    }
    return true;
}

} // namespace typeset
