// A working as plain text that reads well when pasted into a right-to-left
// editor: the Unicode bidirectional algorithm shows it in the order of the
// drawing, with no isolates. A right-to-left mark opens each line; a
// negative number's minus is a neutral before its digits, so it stands at
// their right where reading starts, as the minus of "−ب" does; digits keep
// their own left-to-right order. Marks go only where the algorithm would
// move something otherwise: a number that is more than digits and the
// separators between them (".5", "1.5E-05", "10⁻²⁰") stands between a
// left-to-right and a right-to-left mark, and a letter that reads left to
// right (Δ) is followed by a right-to-left mark, so that the numbers after
// it do not join its direction. Numbers are written in `style`.
//
// Where the mathematics reads left to right (`mathLeftToRight`), each piece
// of it (with the signs between pieces, "،" ":") stands in a left-to-right
// isolate (LRI … PDI) inside the right-to-left sentences, its marks
// left-to-right ones; the order of sentences and mathematics stays right
// to left.
#pragma once

#include "working/number_style.h"
#include "working/working.h"

#include <QString>

namespace working
{

QString PlainText(const Math& math, const NumberStyle& style = {});
QString PlainText(const Line& line, const NumberStyle& style = {}, bool mathLeftToRight = false);
QString PlainText(const Working& working, const NumberStyle& style = {},
                  bool mathLeftToRight = false);

// A piece of mathematics' plain text, read left to right in any line.
QString LeftToRight(const QString& plain);

// Punctuation that follows what stands before it with no space: ":" "،" ".".
bool StartsWithPunctuation(const QString& words);

} // namespace working
