// A working as PDF pages: A4, each line as the window draws it, wrapped to
// the page's width, continued on the next page when the page is full; and
// the PDF document that any other page is painted on with QPainter (a graph,
// a worksheet), written by the PDF module, loaded the first time a PDF is
// written.
#pragma once

#include "typeset/line_layout.h"
#include "typeset/pdf_document.h"
#include "working/working.h"

#include <QImage>
#include <QString>

#include <memory>

class QIODevice;

namespace typeset
{

// A PDF document on `paper`, written to `device`; nothing, with the reason
// in `error`, when the PDF module cannot be loaded or the device cannot be
// written.
std::unique_ptr<PdfDocument> OpenPdf(QIODevice* device, const PdfPaper& paper,
                                     QString* error = nullptr);

// Writes `working` to `device` under the heading `title`, which also names
// the document, and `picture` (a graph), when there is one, after its last
// line, the page wide; on failure says why in `error`.
bool WritePdf(const working::Working& working, const QString& title, const WorkingStyle& style,
              QIODevice* device, QString* error = nullptr, const QImage& picture = {});

} // namespace typeset
