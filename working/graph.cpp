/*
 * Writes a point's coordinates as plain text: x, an Arabic comma, y, in parentheses.
 */
#include "working/graph.h"

#include "working/plain_text.h"

namespace working
{

QString PointText(const Mark& mark, const NumberStyle& numbers)
{
    return PlainText(
        Math::Parentheses(Math::Row({mark.xText, Math::Symbol(QStringLiteral("،")), mark.yText})),
        numbers);
}

} // namespace working
