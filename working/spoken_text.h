// A working as a screen reader or a voice reads it: Arabic words, built from
// the working's data rather than from its drawn or copied text, so that a
// voice never meets a superscript, a bar or an isolate it would read as a
// symbol's English name. "س² − 5 س + 6 = 0" is "س تربيع ناقص خمسة س زائد
// ستة يساوي صفراً"; a number is read as a number, its decimals digit by digit
// after "فاصلة"; a determinant row by row; a table one equation per row.
//
// Numbers take the case their place gives them, in pause (no final vowels):
// after يساوي the accusative ("صفراً", "اثنين"), after an operator, جذر or
// سالب the genitive ("زائد اثنين"), elsewhere the nominative ("اثنان").
// Widget-free.
#pragma once

#include "working/number_style.h"
#include "working/working.h"

#include <QString>

namespace working
{

enum class Case { Nominative, Accusative, Genitive };

// A number in words: "سالب واحد فاصلة خمسة", "ثلاثة آلاف". A box's text is
// read as the number it writes; a text that writes none is returned as it is.
QString SpokenNumber(const Number& number, Case grammaticalCase = Case::Nominative);

QString SpokenText(const Math& math);
// A line's words and mathematics in reading order; a table gives one row a
// line ("\n" between them).
QString SpokenText(const Line& line);

} // namespace working
