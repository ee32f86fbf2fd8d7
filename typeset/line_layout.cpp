#include "typeset/line_layout.h"

#include "working/plain_text.h"

#include <QFontMetricsF>

#include <algorithm>

namespace typeset
{

using working::Line;
using working::Math;

namespace
{

// The line styles' look.
QFont StyledFont(QFont font, Line::Style style)
{
    if (style == Line::Style::Heading || style == Line::Style::Result ||
        style == Line::Style::Message)
        font.setBold(true);
    if (style == Line::Style::Aside)
        font.setItalic(true);
    return font;
}

} // namespace

QColor WorkingStyle::ink(Line::Style style) const
{
    if (style == Line::Style::Message)
        return message;
    if (style == Line::Style::Aside)
        return aside;
    return text;
}

LineLayout::LineLayout(const Line& line, const WorkingStyle& style, const QPaintDevice* device)
    : ink_(style.ink(line.style)), check_(style.check)
{
    const QFont font = StyledFont(style.font, line.style);
    const QFontMetricsF fm(font, device);
    const Metrics metrics(font, device, style.numbers);
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    // Each piece once, with the space before it; then placed from the right.
    std::vector<Box> pieces;
    std::vector<qreal> spaces;
    box_.ascent = fm.ascent();
    box_.descent = fm.descent();
    for (const Line::Piece& piece : line.pieces) {
        const auto* words = std::get_if<QString>(&piece);
        spaces.push_back(
            !pieces.empty() && !(words && working::StartsWithPunctuation(*words)) ? space : 0);
        if (words) {
            Glyphs glyphs;
            glyphs.text = *words;
            glyphs.font = font;
            glyphs.width = fm.horizontalAdvance(*words);
            glyphs.ascent = fm.ascent();
            glyphs.descent = fm.descent();
            pieces.push_back(Box::Of(std::move(glyphs)));
        } else {
            pieces.push_back(Layout(std::get<Math>(piece), metrics));
        }
        const Box& b = pieces.back();
        box_.width += spaces.back();
        box_.width += b.width;
        box_.ascent = std::max(box_.ascent, b.ascent);
        box_.descent = std::max(box_.descent, b.descent);
    }
    qreal right = box_.width;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        right -= spaces[i];
        box_.add(pieces[i], {right - pieces[i].width, 0});
        right -= pieces[i].width;
    }
}

void LineLayout::paint(QPainter& painter, qreal right, qreal top) const
{
    Paint(painter, box_, {right - box_.width, top + box_.ascent}, ink_, check_);
}

} // namespace typeset
