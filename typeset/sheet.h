// A worksheet or its key as PDF pages: A4, right to left, a header with the
// sheet's number (and on the questions, fields for the student's name,
// class and date), then each part's instruction and its numbered items,
// two to a row where every item of the part fits in half the page, each
// with room to work below it. Every line is laid out as the worked solution
// lays it out (typeset/line_layout.h), so a sheet writes its mathematics as
// the windows do.
#pragma once

#include "typeset/line_layout.h"
#include "working/working.h"

#include <QString>

#include <vector>

class QIODevice;

namespace typeset
{

struct SheetItem {
    // Its lines; the item's number stands at the right of the first.
    std::vector<working::Line> lines;
    // Empty room below it to work in, in lines of the sheet's font.
    qreal room = 0;
};

struct SheetPart {
    QString instruction; // "حل كل معادلة من المعادلات الآتية:"
    std::vector<SheetItem> items;
};

struct Sheet {
    QString title;              // heads the first page and names the document
    QString number;             // the sheet's number, on every sheet of the set
    bool studentFields = false; // the name, class and date to fill in
    // Numbered from 1 across the parts, in order.
    std::vector<SheetPart> parts;
};

// The header's words, which a reader of the PDF finds.
inline const QString kNameField = QStringLiteral("الاسم");
inline const QString kClassField = QStringLiteral("الصف");
inline const QString kDateField = QStringLiteral("التاريخ");
inline const QString kNumberField = QStringLiteral("رقم الورقة");

// The item's number as the sheet prints it: "(12)".
QString ItemLabel(int number);

// Writes `sheet` to `device`; on failure says why in `error`.
bool WriteSheet(const Sheet& sheet, const WorkingStyle& style, QIODevice* device,
                QString* error = nullptr);

} // namespace typeset
