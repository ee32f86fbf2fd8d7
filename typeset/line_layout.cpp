#include "typeset/line_layout.h"

#include "working/plain_text.h"

#include <QFontMetricsF>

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
    bool relation = false;
    // A word of a sentence: the sentence's number in the line, and where
    // the word starts and ends in it. The words of a sentence on one row
    // are set as one run again.
    int sentence = -1;
    qsizetype start = 0;
    qsizetype end = 0;
    // A part of a piece of mathematics: the piece's number in the line.
    int math = -1;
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
    Atoms(const QFont& font, const QPaintDevice* device, const working::NumberStyle& numbers,
          bool mathLeftToRight)
        : font_(font), metrics_(font, device), math_(font, device, numbers, 1, mathLeftToRight),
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
        return atom;
    }

    // The atoms of a line, in reading order; its sentences in `sentences`.
    std::vector<Atom> of(const Line& line, std::vector<QString>& sentences) const
    {
        std::vector<Atom> atoms;
        bool afterClause = false;
        // Pieces of mathematics with no words between them (only signs
        // such as "،") read as one.
        int mathRun = 0;
        for (const Line::Piece& piece : line.pieces) {
            const bool first = atoms.empty();
            if (const auto* text = std::get_if<QString>(&piece)) {
                const bool punctuation = working::StartsWithPunctuation(*text);
                const bool words =
                    std::any_of(text->begin(), text->end(), [](QChar c) { return c.isLetter(); });
                if (words)
                    ++mathRun;
                const int sentence = static_cast<int>(sentences.size());
                sentences.push_back(*text);
                bool firstWord = true;
                for (qsizetype at = 0; at < text->size();) {
                    if (text->at(at).isSpace()) {
                        ++at;
                        continue;
                    }
                    qsizetype end = at;
                    while (end < text->size() && !text->at(end).isSpace())
                        ++end;
                    Atom atom = this->words(text->mid(at, end - at));
                    atom.sentence = sentence;
                    atom.math = words ? -1 : mathRun;
                    atom.start = at;
                    atom.end = end;
                    if (firstWord) {
                        atom.space = first || punctuation ? 0 : space_;
                        atom.breakBefore = punctuation ? kAnywhere : afterClause ? kClause : kWord;
                    } else {
                        atom.space = space_;
                        atom.breakBefore = afterClause ? kClause : kWord;
                    }
                    const QChar last = text->at(end - 1);
                    afterClause =
                        last == QLatin1Char(':') || last == QChar(0x060C) || last == QChar(0x061B);
                    atoms.push_back(std::move(atom));
                    firstWord = false;
                    at = end;
                }
                continue;
            }
            std::vector<const Math*> items;
            Flatten(std::get<Math>(piece), items);
            const qreal gap = RowGap(math_);
            for (std::size_t i = 0; i < items.size(); ++i) {
                Atom atom;
                atom.box = Layout(*items[i], math_);
                if (math_.leftToRight())
                    atom.box = Mirrored(atom.box);
                atom.math = mathRun;
                atom.relation = IsRelation(*items[i]);
                if (i == 0) {
                    atom.space = first ? 0 : space_;
                    atom.breakBefore = afterClause ? kClause : kWord;
                } else {
                    atom.space = gap;
                    // A relation keeps what follows it on its row ("= ≈ 3",
                    // "= −2") unless nothing else fits.
                    atom.breakBefore = IsRelation(*items[i - 1])                   ? kAnywhere
                                       : atom.relation                             ? kChain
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

    // The room between continued rows and a row's start: a fixed part of
    // the line's height.
    qreal indent() const { return metrics_.height() * 1.5; }
    qreal rowGap() const { return metrics_.height() * 0.2; }

  private:
    QFont font_;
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
// least half full and does not leave a short end (an "= 1" alone) to the
// next row, the latest of those; else before the piece that does not fit.
// `rest` is the width of the line after `next`.
std::size_t BreakAt(const std::vector<Atom>& row, const Atom& next, qreal rest, qreal room)
{
    std::size_t best = row.size();
    int bestRank = -1;
    qreal tail = next.box.width + rest;
    for (std::size_t k = row.size(); k >= 1; --k) {
        const Break b = k < row.size() ? row[k].breakBefore : next.breakBefore;
        const int rank = static_cast<int>(b) - (tail < room / 4 ? 10 : 0);
        if (WidthOf(row, k) >= room / 2 && rank > bestRank) {
            bestRank = rank;
            best = k;
        }
        tail += (k < row.size() ? row[k].space : next.space) + row[k - 1].box.width;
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
    const Atoms atoms(StyledFont(style.font, line.style), device, style.numbers,
                      style.mathLeftToRight);
    std::vector<QString> sentences;
    std::deque<Atom> queue;
    qreal rest = 0;
    for (Atom& atom : atoms.of(line, sentences)) {
        rest += atom.space + atom.box.width;
        queue.push_back(std::move(atom));
    }
    // The first piece starts the first row; any other may start a
    // continued row, which leaves its indent free.
    const qreal fixedIndent = atoms.indent();
    for (std::size_t i = 0; i < queue.size(); ++i)
        minimumWidth_ = std::max(minimumWidth_, queue[i].box.width + (i ? fixedIndent : 0));

    // Greedily, row by row.
    std::vector<std::vector<Atom>> rows(1);
    qreal indent = 0;
    auto room = [&] { return width - (rows.size() > 1 ? indent : 0); };
    auto endRow = [&] {
        if (rows.size() == 1) {
            // Continued rows start under the first "=" of a chain, as on
            // the board, when it stands near enough to the start and the
            // widest piece still to come fits beside it.
            qreal widest = 0;
            for (const Atom& a : queue)
                widest = std::max(widest, a.box.width);
            indent = fixedIndent;
            const auto& first = rows.front();
            for (std::size_t i = 1; i < first.size(); ++i) {
                if (first[i].relation) {
                    const qreal at = WidthOf(first, i) + first[i].space + first[i].box.width;
                    const qreal under = at - first[i].box.width;
                    if (at <= width / 3 && under + widest <= width)
                        indent = under;
                    break;
                }
            }
            indent = std::max<qreal>(0, std::min(indent, width - widest));
        }
        rows.emplace_back();
    };
    while (!queue.empty()) {
        std::vector<Atom>& row = rows.back();
        Atom& next = queue.front();
        const qreal used = WidthOf(row, row.size());
        const qreal add = (row.empty() ? 0 : next.space) + next.box.width;
        if (used + add <= room() + 1e-6 || row.empty()) {
            // What does not fit even alone stands alone and overflows.
            rest -= next.space + next.box.width;
            row.push_back(std::move(next));
            queue.pop_front();
            continue;
        }
        const std::size_t k = BreakAt(row, next, rest - next.space - next.box.width, room());
        for (std::size_t i = row.size(); i > k; --i) {
            rest += row[i - 1].space + row[i - 1].box.width;
            queue.push_front(std::move(row[i - 1]));
        }
        row.resize(k);
        endRow();
    }
    rows_ = static_cast<int>(rows.size());

    // The words of a sentence that share a row, one run again: the whole
    // sentence when it is whole.
    for (auto& row : rows) {
        std::vector<Atom> joined;
        for (Atom& a : row) {
            if (!joined.empty() && a.sentence >= 0 && joined.back().sentence == a.sentence) {
                Atom& run = joined.back();
                const QString& text = sentences[static_cast<std::size_t>(a.sentence)];
                const QString words = text.mid(run.start, a.end - run.start);
                Atom merged = atoms.words(words == text.trimmed() ? text : words);
                merged.space = run.space;
                merged.breakBefore = run.breakBefore;
                merged.sentence = run.sentence;
                merged.math = run.math;
                merged.start = run.start;
                merged.end = a.end;
                run = std::move(merged);
            } else {
                joined.push_back(std::move(a));
            }
        }
        row = std::move(joined);
    }

    // Placed: the first row at the right, the others indented; each row's
    // first piece at its right end.
    const QFontMetricsF& fm = atoms.metrics();
    for (std::size_t r = 0; r < rows.size(); ++r)
        box_.width = std::max(box_.width, WidthOf(rows[r], rows[r].size()) + (r ? indent : 0));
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
        std::vector<qreal> lefts;
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const Atom& a = rows[r][i];
            if (i)
                right -= a.space;
            lefts.push_back(right - a.box.width);
            right -= a.box.width;
        }
        // The parts of a piece of mathematics that reads left to right: its
        // first part at the left of the room the piece takes on the row.
        if (style.mathLeftToRight) {
            for (std::size_t i = 0; i < rows[r].size();) {
                std::size_t j = i + 1;
                while (rows[r][i].math >= 0 && j < rows[r].size() &&
                       rows[r][j].math == rows[r][i].math)
                    ++j;
                const qreal spanLeft = lefts[j - 1];
                const qreal spanRight = lefts[i] + rows[r][i].box.width;
                for (std::size_t k = i; k < j; ++k)
                    lefts[k] = spanLeft + spanRight - lefts[k] - rows[r][k].box.width;
                i = j;
            }
        }
        for (std::size_t i = 0; i < rows[r].size(); ++i)
            box_.add(rows[r][i].box, {lefts[i], baseline});
        box_.descent = baseline + descent;
        baseline += descent;
    }
}

void LineLayout::paint(QPainter& painter, qreal right, qreal top) const
{
    Paint(painter, box_, {right - box_.width, top + box_.ascent}, ink_, check_);
}

} // namespace typeset
