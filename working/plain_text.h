// A working as plain text that reads well when pasted: a right-to-left mark
// opens each line, and every number and fraction is a left-to-right
// isolate, so that neither its sign nor its digits move; the mathematics
// keeps the order of the drawing. Numbers are written in `style`.
#pragma once

#include "working/number_style.h"
#include "working/working.h"

#include <QString>

namespace working
{

QString PlainText(const Math& math, const NumberStyle& style = {});
QString PlainText(const Line& line, const NumberStyle& style = {});
QString PlainText(const Working& working, const NumberStyle& style = {});

// Punctuation that follows what stands before it with no space: ":" "،" ".".
bool StartsWithPunctuation(const QString& words);

} // namespace working
