// A working as PDF pages: A4, Arabic shaped, right to left, each line as
// the window draws it.
#pragma once

#include "typeset/line_layout.h"
#include "working/working.h"

#include <QString>

class QIODevice;

namespace typeset
{

// Writes `working` to `device` under the heading `title`, which also names
// the document; on failure says why in `error`.
bool WritePdf(const working::Working& working, const QString& title, const WorkingStyle& style,
              QIODevice* device, QString* error = nullptr);

} // namespace typeset
