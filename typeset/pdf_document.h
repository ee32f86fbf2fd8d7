// A PDF document painted with QPainter, page after page: what the PDF
// module (talmraz_pdf) gives the program. The module writes the PDF with
// cairo, and its text with Pango, so that every word a page shows can be
// copied and searched, ligatures and Arabic letters included; nothing of it
// is loaded before the first PDF is written.
#pragma once

#include <QString>

class QIODevice;
class QPaintDevice;

namespace typeset
{

// The paper and what the document says about itself.
struct PdfPaper {
    qreal width = 595.2756;  // points: A4
    qreal height = 841.8898; // points
    qreal margin = 42.5197;  // points on each side: 15 mm
    int resolution = 300;    // pixels per inch of the paint device
    QString title;
    QString creator;
};

class PdfDocument
{
  public:
    virtual ~PdfDocument() = default;

    // What QPainter paints on: the printable part of the current page, in
    // pixels of the paper's resolution, from its top left corner.
    virtual QPaintDevice* device() = 0;
    // Ends the page and starts the next one; a painter on device() paints
    // on it as it is.
    virtual void newPage() = 0;
    // Writes the end of the document, once no painter is active on
    // device(); false with the reason when the document could not be
    // written.
    virtual bool finish(QString* error) = 0;
};

// The module's entry point: a document written to `out`, which stays open
// until finish(); nothing when the device cannot be written.
using OpenPdfDocument = PdfDocument* (*)(QIODevice* out, const PdfPaper* paper);

} // namespace typeset
