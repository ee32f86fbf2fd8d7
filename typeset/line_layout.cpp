#include "typeset/line_layout.h"

#include "working/plain_text.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <deque>
#include <optional>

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

// How good a place the space before a piece is to break a line, from worst
// to best. Every place between two pieces may break when nothing better is
// found, so that nothing is cut.
enum Break {
    kAnywhere, // inside a term: between a coefficient and its unknown
    kFactor,   // before "×" or "÷"
    kWord,     // between words, or between words and mathematics
    kTerm,     // before "+", "−", "±" or the bar of a table's row
    kClause,   // after "،" or ":"
    kChain,    // before "=", "≈", "≠", "<", ">", "←": the chain continues
};

// What a line is cut into: pieces that never break, with the space before
// each and how well the line breaks there.
struct Atom {
    Box box;
    qreal space = 0;
    Break breakBefore = kAnywhere;
    // Words, which may themselves break at their spaces.
    std::optional<QString> words;
    bool relation = false;
};

bool IsSymbol(const Math& m, std::initializer_list<const char*> texts)
{
    if (m.kind() != Math::Kind::Symbol)
        return false;
    for (const char* t : texts) {
        if (m.text() == QString::fromUtf8(t))
            return true;
    }
    return false;
}

bool IsRelation(const Math& m)
{
    return IsSymbol(m, {"=", "≈", "≠", "<", ">", "≤", "≥", "←"});
}

// A row's items, with the items of the rows inside it, which set alike.
void Flatten(const Math& m, std::vector<const Math*>& into)
{
    if (m.kind() != Math::Kind::Row) {
        into.push_back(&m);
        return;
    }
    for (const Math& item : m.items())
        Flatten(item, into);
}

class Atoms
{
  public:
    Atoms(const QFont& font, const QPaintDevice* device, const working::NumberStyle& numbers)
        : font_(font), device_(device), metrics_(font, device), math_(font, device, numbers),
          space_(metrics_.horizontalAdvance(QLatin1Char(' ')))
    {
    }

    const QFontMetricsF& metrics() const { return metrics_; }

    Atom words(const QString& text) const
    {
        Glyphs glyphs;
        glyphs.text = text;
        glyphs.font = font_;
        glyphs.width = metrics_.horizontalAdvance(text);
        glyphs.ascent = metrics_.ascent();
        glyphs.descent = metrics_.descent();
        Atom atom;
        atom.box = Box::Of(std::move(glyphs));
        atom.words = text;
        return atom;
    }

    // The atoms of a line, in reading order.
    std::vector<Atom> of(const Line& line) const
    {
        std::vector<Atom> atoms;
        bool afterClause = false;
        for (const Line::Piece& piece : line.pieces) {
            const bool first = atoms.empty();
            if (const auto* text = std::get_if<QString>(&piece)) {
                Atom atom = words(*text);
                const bool punctuation = working::StartsWithPunctuation(*text);
                atom.space = first || punctuation ? 0 : space_;
                atom.breakBefore = punctuation ? kAnywhere : afterClause ? kClause : kWord;
                afterClause = text->endsWith(QLatin1Char(':')) || text->endsWith(QChar(0x060C));
                atoms.push_back(std::move(atom));
                continue;
            }
            std::vector<const Math*> items;
            Flatten(std::get<Math>(piece), items);
            const qreal gap = RowGap(math_);
            for (std::size_t i = 0; i < items.size(); ++i) {
                Atom atom;
                atom.box = Layout(*items[i], math_);
                atom.relation = IsRelation(*items[i]);
                if (i == 0) {
                    atom.space = first ? 0 : space_;
                    atom.breakBefore = afterClause ? kClause : kWord;
                } else {
                    atom.space = gap;
                    atom.breakBefore = atom.relation                               ? kChain
                                       : IsSymbol(*items[i - 1], {"،"})            ? kClause
                                       : IsSymbol(*items[i], {"+", "−", "±", "|"}) ? kTerm
                                       : IsSymbol(*items[i], {"×", "÷"})           ? kFactor
                                                                                   : kAnywhere;
                }
                atoms.push_back(std::move(atom));
            }
            afterClause = false;
        }
        return atoms;
    }

    // The head of `text` that fits in `room`, broken between words, and
    // the rest; nothing when not even its first word fits.
    std::optional<std::pair<Atom, Atom>> split(const Atom& atom, qreal room) const
    {
        const QString& text = *atom.words;
        QTextLayout layout(text, font_, device_);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(std::max<qreal>(room, 0));
        layout.endLayout();
        const int length = line.textLength();
        if (length <= 0 || length >= text.size() || line.naturalTextWidth() > room)
            return std::nullopt;
        const QString head = text.left(length).trimmed();
        const QString tail = text.mid(length).trimmed();
        if (head.isEmpty() || tail.isEmpty())
            return std::nullopt;
        Atom first = words(head);
        first.space = atom.space;
        first.breakBefore = atom.breakBefore;
        Atom rest = words(tail);
        rest.space = space_;
        rest.breakBefore = kWord;
        return std::make_pair(std::move(first), std::move(rest));
    }

    // The widest part of `atom` that never breaks.
    qreal narrowest(const Atom& atom) const
    {
        if (!atom.words)
            return atom.box.width;
        qreal widest = 0;
        for (const QString& word : atom.words->split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics_.horizontalAdvance(word));
        return widest;
    }

    // The room between continued rows and a row's start: a fixed part of
    // the line's height.
    qreal indent() const { return metrics_.height() * 1.5; }
    qreal rowGap() const { return metrics_.height() * 0.2; }

  private:
    QFont font_;
    const QPaintDevice* device_;
    QFontMetricsF metrics_;
    Metrics math_;
    qreal space_;
};

qreal WidthOf(const std::vector<Atom>& row, std::size_t end)
{
    qreal width = 0;
    for (std::size_t i = 0; i < end; ++i)
        width += (i ? row[i].space : 0) + row[i].box.width;
    return width;
}

// Where to end a full row: at its best place to break that leaves it at
// least half full, the latest of those; else before the piece that does
// not fit.
std::size_t BreakAt(const std::vector<Atom>& row, const Atom& next, qreal room)
{
    std::size_t best = row.size();
    int bestRank = -1;
    for (std::size_t k = 1; k <= row.size(); ++k) {
        const Break b = k < row.size() ? row[k].breakBefore : next.breakBefore;
        if (WidthOf(row, k) >= room / 2 && static_cast<int>(b) >= bestRank) {
            bestRank = static_cast<int>(b);
            best = k;
        }
    }
    return best;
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

LineLayout::LineLayout(const Line& line, const WorkingStyle& style, const QPaintDevice* device,
                       qreal width)
    : ink_(style.ink(line.style)), check_(style.check)
{
    const Atoms atoms(StyledFont(style.font, line.style), device, style.numbers);
    std::deque<Atom> queue;
    for (Atom& atom : atoms.of(line)) {
        minimumWidth_ = std::max(minimumWidth_, atoms.narrowest(atom));
        queue.push_back(std::move(atom));
    }
    // A continued row leaves its indent free and still holds the widest
    // piece.
    const qreal fixedIndent = atoms.indent();
    minimumWidth_ = std::max(minimumWidth_ + fixedIndent, minimumWidth_ * 1.5);

    // Greedily, row by row.
    std::vector<std::vector<Atom>> rows(1);
    qreal indent = 0;
    auto room = [&] { return width - (rows.size() > 1 ? indent : 0); };
    auto endRow = [&] {
        if (rows.size() == 1) {
            // Continued rows start under the first "=" of a chain, as on
            // the board, when it stands near enough to the start.
            indent = fixedIndent;
            const auto& first = rows.front();
            for (std::size_t i = 1; i < first.size(); ++i) {
                if (first[i].relation) {
                    const qreal at = WidthOf(first, i) + first[i].space + first[i].box.width;
                    if (at <= width / 3)
                        indent = at - first[i].box.width;
                    break;
                }
            }
            indent = std::min(indent, width / 3);
        }
        rows.emplace_back();
    };
    while (!queue.empty()) {
        std::vector<Atom>& row = rows.back();
        Atom& next = queue.front();
        const qreal used = WidthOf(row, row.size());
        const qreal add = (row.empty() ? 0 : next.space) + next.box.width;
        if (used + add <= room() + 1e-6) {
            row.push_back(std::move(next));
            queue.pop_front();
            continue;
        }
        if (next.words) {
            if (auto parts = atoms.split(next, room() - used - (row.empty() ? 0 : next.space))) {
                queue.pop_front();
                row.push_back(std::move(parts->first));
                queue.push_front(std::move(parts->second));
                endRow();
                continue;
            }
        }
        if (row.empty()) {
            // Wider than the row: it stands alone and overflows.
            row.push_back(std::move(next));
            queue.pop_front();
            endRow();
            continue;
        }
        const std::size_t k = BreakAt(row, next, room());
        for (std::size_t i = row.size(); i > k; --i)
            queue.push_front(std::move(row[i - 1]));
        row.resize(k);
        endRow();
    }
    if (rows.back().empty())
        rows.pop_back();
    rows_ = static_cast<int>(rows.size());

    // Placed: the first row at the right, the others indented; each row's
    // first piece at its right end.
    const QFontMetricsF& fm = atoms.metrics();
    std::vector<qreal> widths;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        widths.push_back(WidthOf(rows[r], rows[r].size()));
        box_.width = std::max(box_.width, widths.back() + (r ? indent : 0));
    }
    qreal baseline = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        qreal ascent = fm.ascent();
        qreal descent = fm.descent();
        for (const Atom& a : rows[r]) {
            ascent = std::max(ascent, a.box.ascent);
            descent = std::max(descent, a.box.descent);
        }
        if (r == 0)
            box_.ascent = ascent;
        else
            baseline += atoms.rowGap() + ascent;
        qreal right = box_.width - (r ? indent : 0);
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const Atom& a = rows[r][i];
            if (i)
                right -= a.space;
            box_.add(a.box, {right - a.box.width, baseline});
            right -= a.box.width;
        }
        box_.descent = baseline + descent;
        baseline += descent;
    }
}

void LineLayout::paint(QPainter& painter, qreal right, qreal top) const
{
    Paint(painter, box_, {right - box_.width, top + box_.ascent}, ink_, check_);
}

} // namespace typeset
