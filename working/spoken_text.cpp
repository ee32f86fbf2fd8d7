/*
 * Turns a working's mathematics and words into Arabic words for a voice. A number goes through
 * Read, which splits its text into sign, whole digits, decimals and exponent. Spoken then names
 * the whole part through Whole, Counted, BelowThousand and BelowHundred, and reads the decimals
 * digit by digit. Speak walks a Math tree by kind and gives each child the grammatical case its
 * place needs; SpeakRow passes that case from an operator to the operand after it. SpokenText for
 * a line joins consecutive Math pieces into one row and reads word pieces through SpokenWords.
 */
#include "working/spoken_text.h"

#include "working/plain_text.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace working
{

namespace
{

// ---------------------------------------------------------------------------
// Whole numbers

const std::array<const char*, 10> kUnits = {"",     "واحد", "اثنان", "ثلاثة",  "أربعة",
                                            "خمسة", "ستة",  "سبعة",  "ثمانية", "تسعة"};
// The table is indexed by the tens digit. Entries 0 and 1 are empty because BelowHundred handles
// 10 … 19 before it reaches this table.
const std::array<const char*, 10> kTens = {"",      "",     "عشرون", "ثلاثون", "أربعون",
                                           "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"};
// The table is indexed by the hundreds digit. When Counted counts a scale, it swaps the dual
// "مئتان" for "مئتا" or "مئتي".
const std::array<const char*, 10> kHundreds = {"",       "مئة",   "مئتان",  "ثلاثمئة", "أربعمئة",
                                               "خمسمئة", "ستمئة", "سبعمئة", "ثمانمئة", "تسعمئة"};

// A scale word in the singular and the plural. Counted uses the plural for counts 3 … 10 of the
// last two digits and the singular for every other count.
struct Scale {
    const char* one;    // ألف
    const char* plural; // آلاف
};
// Powers of a thousand: 10^3 … 10^30, enough for every exact decimal of a
// working (at most kExactDigits digits).
const std::array<Scale, 10> kScales = {{{"ألف", "آلاف"},
                                        {"مليون", "ملايين"},
                                        {"مليار", "مليارات"},
                                        {"ترليون", "ترليونات"},
                                        {"كوادرليون", "كوادرليونات"},
                                        {"كوينتليون", "كوينتليونات"},
                                        {"سكستليون", "سكستليونات"},
                                        {"سبتليون", "سبتليونات"},
                                        {"أوكتليون", "أوكتليونات"},
                                        {"نونليون", "نونليونات"}}};

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// A space goes before و and none after, so و joins the next word: 101 reads "مئة وواحد".
const QString kAnd = QStringLiteral(" و");

// The oblique case (accusative and genitive) of a word that changes: the
// duals and the tens.
QString Oblique(QString word)
{
    // Only an ending of ون or ان changes: "عشرون" becomes "عشرين" and "مئتان" becomes "مئتين";
    // "ثلاثة" passes unchanged.
    if (word.endsWith(QStringLiteral("ون")) || word.endsWith(QStringLiteral("ان"))) {
        word.chop(2);
        word += QStringLiteral("ين");
    }
    return word;
}

QString InCase(const char* word, Case c)
{
    const QString w = U(word);
    // The accusative and the genitive share the oblique form.
    return c == Case::Nominative ? w : Oblique(w);
}

// 1 … 99.
QString BelowHundred(int n, Case c)
{
    // For 35, tens is 3 and units is 5, and the unit is read first: "خمسة وثلاثون".
    const int tens = n / 10;
    const int units = n % 10;
    // Only one alone takes the accusative ending; the genitive keeps the bare word.
    if (n == 1)
        return c == Case::Accusative ? QStringLiteral("واحداً") : U(kUnits[1]);
    if (n < 10)
        return InCase(kUnits[units], c);
    if (n == 10)
        return QStringLiteral("عشرة");
    if (n == 11)
        return QStringLiteral("أحد عشر");
    if (n == 12)
        return c == Case::Nominative ? QStringLiteral("اثنا عشر") : QStringLiteral("اثني عشر");
    // 13 … 19 are a unit followed by عشر, with no case change.
    if (n < 20)
        return U(kUnits[units]) + QStringLiteral(" عشر");
    if (units == 0)
        return InCase(kTens[tens], c);
    // Both parts take the same case, the unit first: 42 in the accusative gives "اثنين وأربعين".
    return BelowHundred(units, c) + kAnd + InCase(kTens[tens], c);
}

// 1 … 999.
QString BelowThousand(int n, Case c)
{
    // For 305, hundreds is 3 and rest is 5, giving "ثلاثمئة وخمسة". A zero part is left out, so
    // 300 is "ثلاثمئة" alone.
    const int hundreds = n / 100;
    const int rest = n % 100;
    QStringList parts;
    if (hundreds > 0)
        parts << InCase(kHundreds[hundreds], c);
    if (rest > 0)
        parts << BelowHundred(rest, c);
    return parts.join(kAnd);
}

// `count` (1 … 999) of a power of a thousand, counted as Arabic counts:
// ألف، ألفان، ثلاثة آلاف، أحد عشر ألفاً، مئة ألف، مئتا ألف، مئة وألفان.
QString Counted(int count, const Scale& scale, Case c)
{
    const QString one = U(scale.one);
    const int hundreds = count / 100;
    const int rest = count % 100;
    // A whole number of hundreds names the hundreds and then the singular scale word. 200 takes
    // the construct dual "مئتا" or "مئتي" because it governs that word.
    if (rest == 0) {
        if (hundreds == 2)
            return (c == Case::Nominative ? QStringLiteral("مئتا ") : QStringLiteral("مئتي ")) +
                   one;
        return U(kHundreds[hundreds]) + QLatin1Char(' ') + one;
    }
    QString counted;
    // The last two digits choose the scale's form. For 1 and 2 the count is folded into the scale
    // word itself. For 3 … 10 the plural follows the count. For 11 … 99 the singular follows, with
    // the accusative ending اً.
    if (rest == 1)
        counted = c == Case::Accusative ? one + QStringLiteral("اً") : one;
    else if (rest == 2)
        counted = one + (c == Case::Nominative ? QStringLiteral("ان") : QStringLiteral("ين"));
    else if (rest <= 10)
        counted = BelowHundred(rest, c) + QLatin1Char(' ') + U(scale.plural);
    else
        counted = BelowHundred(rest, c) + QLatin1Char(' ') + one + QStringLiteral("اً");
    if (hundreds == 0)
        return counted;
    // The hundreds come first, joined by و: 305 of ألف reads "ثلاثمئة وخمسة آلاف".
    return InCase(kHundreds[hundreds], c) + kAnd + counted;
}

QString DigitWord(int digit)
{
    // Zero gets its name here because the first entry of kUnits is empty.
    return digit == 0 ? QStringLiteral("صفر") : U(kUnits[digit]);
}

// Digits one by one: the decimals after the mark, and a whole number too long
// for the names of the scales.
QString DigitByDigit(const QString& digits)
{
    QStringList words;
    for (QChar d : digits)
        words << DigitWord(d.digitValue());
    return words.join(QLatin1Char(' '));
}

// A whole number written in ASCII digits, no sign.
QString Whole(QString digits, Case c)
{
    // Leading zeros are stripped, so "007" reads as seven. One "0" is kept so that zero can be
    // named below.
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    // An empty whole part, as in ".5", reads as zero.
    if (digits == QLatin1String("0") || digits.isEmpty())
        return c == Case::Accusative ? QStringLiteral("صفراً") : QStringLiteral("صفر");
    // Past 33 digits the highest group has no scale name, so the digits are read one by one.
    if (digits.size() > 3 * (static_cast<qsizetype>(kScales.size()) + 1))
        return DigitByDigit(digits);
    QStringList parts;
    // Digits are grouped in threes from the right. 1234567 gives groups 1, 234 and 567, read from
    // g = 2 (مليون) down to g = 0, which has no scale word.
    const qsizetype groups = (digits.size() + 2) / 3;
    for (qsizetype g = groups - 1; g >= 0; --g) {
        const qsizetype end = digits.size() - 3 * g;
        // The max lets the highest group hold fewer than three digits.
        const qsizetype start = std::max<qsizetype>(0, end - 3);
        const int value = digits.mid(start, end - start).toInt();
        // A group of zeros says nothing: 1000005 reads "مليون وخمسة".
        if (value == 0)
            continue;
        parts << (g == 0 ? BelowThousand(value, c)
                         : Counted(value, kScales[static_cast<std::size_t>(g - 1)], c));
    }
    return parts.join(kAnd);
}

// ---------------------------------------------------------------------------
// Written numbers

struct Written {
    // A leading "-" or "−" sets this; a "+" is read and leaves it false.
    bool negative = false;
    // Empty when no digit comes before the mark, as in ".5".
    QString whole;    // ASCII digits
    QString decimals; // ASCII digits after the mark
    bool exponentNegative = false;
    QString exponent; // ASCII digits, empty without one
};

// The parts of a number as the working or a box writes it: any digits the
// boxes take, ".", "," or "٫" as its mark, "E±n"; invisible marks ignored.
std::optional<Written> Read(const QString& text)
{
    Written w;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Spaces and format characters, such as direction marks, are skipped between every two
    // characters read. A number copied with marks inside it therefore still reads.
    auto skip = [&] {
        while (i < n && (text[i].isSpace() || text[i].category() == QChar::Other_Format))
            ++i;
    };
    // A digit of any script QChar knows is stored as its ASCII digit: "٢٥" becomes "25".
    auto digits = [&](QString* into) {
        for (skip(); i < n && text[i].digitValue() >= 0; ++i, skip())
            *into += QChar(u'0' + text[i].digitValue());
    };
    skip();
    if (i < n &&
        (text[i] == QLatin1Char('-') || text[i] == QChar(0x2212) || text[i] == QLatin1Char('+'))) {
        w.negative = text[i] != QLatin1Char('+');
        ++i;
    }
    digits(&w.whole);
    // Any of the three marks starts the decimals. A comma always counts as the decimal mark, so
    // "1,000" reads as one with three decimal zeros.
    if (i < n &&
        (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',') || text[i] == QChar(0x066B))) {
        ++i;
        digits(&w.decimals);
    }
    // A sign or a mark with no digits is no number.
    if (w.whole.isEmpty() && w.decimals.isEmpty())
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QChar(0x2212) ||
                      text[i] == QLatin1Char('+'))) {
            w.exponentNegative = text[i] != QLatin1Char('+');
            ++i;
        }
        digits(&w.exponent);
        // An "E" with no digits after it rejects the whole text.
        if (w.exponent.isEmpty())
            return std::nullopt;
    }
    skip();
    // Anything left after the number, such as a unit or a second number, rejects the text;
    // SpokenNumber then returns the text as written.
    if (i != n)
        return std::nullopt;
    return w;
}

QString Spoken(const Written& w, Case c)
{
    // A sign, a mark or a power of ten governs what follows: no final alif.
    QString words;
    if (w.negative) {
        words = QStringLiteral("سالب ");
        // A number after سالب is governed, so it takes the genitive whatever case was asked.
        c = Case::Genitive;
    }
    // A decimal is never accusative, so the whole part takes no final alif before فاصلة: it reads
    // "واحد فاصلة خمسة", not "واحداً".
    if (!w.decimals.isEmpty() && c == Case::Accusative)
        c = Case::Genitive;
    words += Whole(w.whole, c);
    if (!w.decimals.isEmpty())
        words += QStringLiteral(" فاصلة ") + DigitByDigit(w.decimals);
    // For "1.5E-05" the words are "واحد فاصلة خمسة ضرب عشرة أس سالب خمسة"; Whole strips the
    // exponent's leading zero.
    if (!w.exponent.isEmpty())
        words += QStringLiteral(" ضرب عشرة أس ") +
                 (w.exponentNegative ? QStringLiteral("سالب ") : QString()) +
                 Whole(w.exponent, Case::Genitive);
    return words;
}

// ---------------------------------------------------------------------------
// Mathematics

bool IsDigits(const QString& text)
{
    // An empty text is no number, so SymbolWords treats it as a symbol and it says nothing.
    if (text.isEmpty())
        return false;
    for (QChar ch : text)
        if (ch.digitValue() < 0)
            return false;
    return true;
}

// A symbol of the working in words: "Δس" دلتا س, "−ب" سالب ب, "م2" م اثنان,
// "(س ، ص)" س، ص, "٢" اثنان.
QString SymbolWords(const QString& text, Case c)
{
    // A symbol made only of digits, such as "٢", reads as a number in the asked case.
    if (IsDigits(text))
        return SpokenNumber(text, c);
    QString words;
    QString digits;
    // A run of digits inside a symbol reads as one nominative number with spaces around it: "م12"
    // gives "م اثنا عشر".
    auto flushDigits = [&] {
        if (!digits.isEmpty())
            words += QLatin1Char(' ') + SpokenNumber(digits, Case::Nominative) + QLatin1Char(' ');
        digits.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.digitValue() >= 0) {
            digits += ch;
            continue;
        }
        flushDigits();
        // The Greek capital delta and both minus signs are named, parentheses are dropped, and
        // every other character is kept as it is.
        if (ch == QChar(0x0394))
            words += QStringLiteral("دلتا ");
        else if (ch == QChar(0x2212) || ch == QLatin1Char('-'))
            words += QStringLiteral("سالب ");
        else if (ch != QLatin1Char('(') && ch != QLatin1Char(')'))
            words += ch;
    }
    flushDigits();
    // simplified collapses the spaces that the flushes leave. The replace then pulls a spaced
    // comma back onto the word before it.
    return words.simplified().replace(QStringLiteral(" ،"), QStringLiteral("،"));
}

// Speak is declared ahead because SpeakRow, SpeakTable and Term call it and it calls them.
QString Speak(const Math& m, Case c);

bool IsCompound(const Math& m)
{
    // Only a row counts as compound. A fraction with such a numerator says "الكل" before its
    // denominator.
    return m.kind() == Math::Kind::Row;
}

// What an operator symbol says and the case of the number after it; nullopt
// for a symbol that is no operator.
struct Operator {
    QString words;
    Case next;
};

// atStart tells a leading minus, read سالب, from a minus between two terms, read ناقص. SpeakRow
// sets it true at a row's start and after each operator or comma.
std::optional<Operator> OperatorOf(const QString& symbol, bool atStart)
{
    if (symbol == QLatin1String("="))
        return Operator{QStringLiteral("يساوي"), Case::Accusative};
    if (symbol == QStringLiteral("≈"))
        return Operator{QStringLiteral("يساوي تقريباً"), Case::Accusative};
    if (symbol == QStringLiteral("≠"))
        return Operator{QStringLiteral("لا يساوي"), Case::Accusative};
    // A bar reads يساوي, as "=" does.
    if (symbol == QStringLiteral("|"))
        return Operator{QStringLiteral("يساوي"), Case::Accusative};
    if (symbol == QLatin1String("+"))
        return Operator{QStringLiteral("زائد"), Case::Genitive};
    if (symbol == QStringLiteral("−") || symbol == QLatin1String("-"))
        return Operator{atStart ? QStringLiteral("سالب") : QStringLiteral("ناقص"), Case::Genitive};
    if (symbol == QStringLiteral("×"))
        return Operator{QStringLiteral("ضرب"), Case::Genitive};
    if (symbol == QStringLiteral("÷"))
        return Operator{QStringLiteral("على"), Case::Genitive};
    if (symbol == QStringLiteral("±"))
        return Operator{QStringLiteral("زائد أو ناقص"), Case::Genitive};
    if (symbol == QLatin1String("<"))
        return Operator{QStringLiteral("أصغر من"), Case::Genitive};
    if (symbol == QLatin1String(">"))
        return Operator{QStringLiteral("أكبر من"), Case::Genitive};
    // After the arrow the next value takes the nominative.
    if (symbol == QStringLiteral("←"))
        return Operator{QStringLiteral("تصبح"), Case::Nominative};
    return std::nullopt;
}

QString SpeakRow(const std::vector<Math>& items, Case c)
{
    QStringList out;
    // next holds the case the last operator gives its operand. Each operand or plain symbol resets
    // it to nominative, so only the value right after an operator takes that case.
    Case next = c;
    bool atStart = true;
    for (const Math& item : items) {
        if (item.kind() != Math::Kind::Symbol) {
            const QString words = Speak(item, next);
            // "= ≈ 0.33…" says يساوي once.
            if (words.startsWith(QStringLiteral("يساوي تقريباً")) && !out.isEmpty() &&
                out.back() == QStringLiteral("يساوي"))
                out.removeLast();
            out << words;
            next = Case::Nominative;
            atStart = false;
            continue;
        }
        const QString& symbol = item.text();
        if (const auto op = OperatorOf(symbol, atStart)) {
            // "= ≈ 0.33…" says يساوي once.
            if (symbol == QStringLiteral("≈") && !out.isEmpty() &&
                out.back() == QStringLiteral("يساوي"))
                out.removeLast();
            // A set is feminine: "مجموعة الحل تساوي".
            const bool feminine = symbol == QLatin1String("=") && !out.isEmpty() &&
                                  out.back().endsWith(QStringLiteral("مجموعة الحل"));
            // The word chosen replaces the operator's own words only for "=" directly after
            // "مجموعة الحل".
            out << (feminine ? QStringLiteral("تساوي") : op->words);
            next = op->next;
            atStart = true;
            continue;
        }
        // The comma joins the previous word. It restores the row's own case and the start state,
        // so each item of a list reads as the first one did.
        if (symbol == QStringLiteral("،")) {
            if (!out.isEmpty())
                out.back() += symbol;
            next = c;
            atStart = true;
            continue;
        }
        QString words;
        if (symbol == QStringLiteral("✓"))
            words = QStringLiteral("صحيح");
        else if (symbol == QStringLiteral("✗"))
            words = QStringLiteral("خطأ");
        else if (symbol == QStringLiteral("∅"))
            words = QStringLiteral("المجموعة الخالية");
        else
            words = SymbolWords(symbol, next);
        // An empty symbol, such as the corner cell of a heading row, adds no word.
        if (!words.isEmpty())
            out << words;
        next = Case::Nominative;
        atStart = false;
    }
    return out.join(QLatin1Char(' '));
}

bool IsHeader(const Math& row)
{
    const std::vector<Math>& cells = row.items();
    // A heading row opens with an empty symbol cell, has at least one more cell, and holds only
    // symbols. A table row of one cell is never a Row kind, so it is never a heading.
    if (row.kind() != Math::Kind::Row || cells.size() < 2 ||
        cells.front().kind() != Math::Kind::Symbol || !cells.front().text().isEmpty())
        return false;
    for (const Math& cell : cells)
        if (cell.kind() != Math::Kind::Symbol)
            return false;
    return true;
}

// A cell after the first term of an equation: "ناقص ثلاثة ص", "زائد اثنين ص".
QString Term(const Math& cell)
{
    // The cell is spoken in the genitive, as after زائد or ناقص. A leading سالب becomes ناقص, so
    // −3 reads "ناقص ثلاثة" and not "زائد سالب ثلاثة".
    const QString words = Speak(cell, Case::Genitive);
    const QString minus = QStringLiteral("سالب ");
    if (words.startsWith(minus))
        return QStringLiteral("ناقص ") + words.mid(minus.size());
    return QStringLiteral("زائد ") + words;
}

// A table with a heading row of unknowns reads one equation a row:
// "م1: واحد س زائد واحد ص زائد واحد ع يساوي ستة". Any other table reads
// its cells row by row.
QString SpeakTable(const Math& table)
{
    const std::vector<Math>& rows = table.items();
    const qsizetype rightSide = table.separatorBefore() - 1; // the first cell after the bar
    QStringList lines;
    const bool header = !rows.empty() && IsHeader(rows.front());
    // With a heading of "", "س" and "ص", the row م1, 1, −3, 6 and rightSide 3, the line reads "م
    // واحد: واحد س ناقص ثلاثة ص يساوي ستة".
    for (std::size_t r = header ? 1 : 0; r < rows.size(); ++r) {
        const std::vector<Math>& cells =
            rows[r].kind() == Math::Kind::Row ? rows[r].items() : std::vector<Math>{rows[r]};
        QStringList words;
        QString label;
        bool first = true;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Math& cell = cells[i];
            const qsizetype column = static_cast<qsizetype>(i);
            // With a heading, the first cell is the row's label; it is placed before the rest with
            // a colon.
            if (header && i == 0) {
                label = Speak(cell, Case::Nominative) + QLatin1Char(':');
                continue;
            }
            // rightSide must be positive, so a separatorBefore of 1 or less never reads يساوي.
            if (rightSide > 0 && column == rightSide) {
                words << QStringLiteral("يساوي") << Speak(cell, Case::Accusative);
                continue;
            }
            // The heading cell in the same column names the unknown that follows this coefficient.
            const Math& unknown = header ? rows.front().items()[i] : Math();
            // The first term reads plainly and each later one goes through Term to gain زائد or
            // ناقص. Without a heading, cells read as a list with commas between them: cells 1 and
            // 2 give "واحد، اثنان".
            QString term = !header ? Speak(cell, Case::Nominative)
                           : first ? Speak(cell, Case::Nominative)
                                   : Term(cell);
            if (header && !unknown.text().isEmpty())
                term += QLatin1Char(' ') + SymbolWords(unknown.text(), Case::Nominative);
            words << (header || first ? term : QStringLiteral("، ") + term);
            first = false;
        }
        QString line =
            words.join(QLatin1Char(' ')).replace(QStringLiteral(" ، "), QStringLiteral("، "));
        lines << (label.isEmpty() ? line : label + QLatin1Char(' ') + line);
    }
    return lines.join(QLatin1Char('\n'));
}

QString Speak(const Math& m, Case c)
{
    const auto& items = m.items();
    switch (m.kind()) {
    case Math::Kind::Number:
        return SpokenNumber(m.number(), c);
    case Math::Kind::Symbol:
        return SpeakRow({m}, c);
    case Math::Kind::Row:
        return SpeakRow(items, c);
    case Math::Kind::Fraction: {
        // A negative fraction says سالب once, before the numerator, so the numerator takes the
        // genitive after it.
        const QString numerator = Speak(items[0], m.negative() ? Case::Genitive : c);
        const QString denominator = Speak(items[1], Case::Genitive);
        // A numerator that is a row gets "، الكل على", so the whole row is heard as divided and
        // not only its last term.
        const QString over =
            IsCompound(items[0]) ? QStringLiteral("، الكل على ") : QStringLiteral(" على ");
        return (m.negative() ? QStringLiteral("سالب ") : QString()) + numerator + over +
               denominator;
    }
    case Math::Kind::Root:
        return QStringLiteral("جذر ") + Speak(items[0], Case::Genitive);
    case Math::Kind::Power: {
        const Math& base = items[0];
        // The power belongs to the base: "يساوي صفر تربيع", no final alif.
        c = c == Case::Accusative ? Case::Genitive : c;
        // Only a symbol or a number exponent can match 2 or 3; any other exponent reads with أس.
        const QString exponent = items[1].kind() == Math::Kind::Symbol ? items[1].text()
                                 : items[1].kind() == Math::Kind::Number
                                     ? NumberText(items[1].number())
                                     : QString();
        // A plain base takes تربيع or تكعيب after it. A negative number or a compound base takes
        // مربع or مكعب before it, in the genitive: (س + 1)² reads "مربع س زائد واحد".
        const bool simple = base.kind() == Math::Kind::Symbol ||
                            (base.kind() == Math::Kind::Number &&
                             !SpokenNumber(base.number()).startsWith(QStringLiteral("سالب")));
        if (exponent == QLatin1String("2") || exponent == QStringLiteral("٢"))
            return simple ? Speak(base, c) + QStringLiteral(" تربيع")
                          : QStringLiteral("مربع ") + Speak(base, Case::Genitive);
        if (exponent == QLatin1String("3") || exponent == QStringLiteral("٣"))
            return simple ? Speak(base, c) + QStringLiteral(" تكعيب")
                          : QStringLiteral("مكعب ") + Speak(base, Case::Genitive);
        return Speak(base, c) + QStringLiteral(" أس ") + Speak(items[1], Case::Genitive);
    }
    case Math::Kind::Subscript:
        return Speak(items[0], c) + QLatin1Char(' ') + Speak(items[1], Case::Nominative);
    case Math::Kind::Parentheses:
        return Speak(items[0], c);
    case Math::Kind::Determinant: {
        static const char* const ordinal[] = {"الأول", "الثاني", "الثالث", "الرابع"};
        // Cells are held flat, columns to a row. Each row opens with its ordinal, and rows after
        // the first start with "؛". Rows past the fourth reuse الرابع.
        const auto columns = static_cast<std::size_t>(m.columns());
        QString spoken = QStringLiteral("المحدد");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::size_t row = i / columns;
            if (i % columns == 0)
                spoken += (row == 0 ? QStringLiteral("، الصف ") : QStringLiteral("؛ الصف ")) +
                          QString::fromUtf8(ordinal[std::min<std::size_t>(row, 3)]) +
                          QStringLiteral(": ");
            else
                spoken += QStringLiteral("، ");
            spoken += Speak(items[i], Case::Nominative);
        }
        // The trailing comma closes the determinant; both SpokenText functions chop it when it
        // ends the reading.
        return spoken + QStringLiteral("،");
    }
    case Math::Kind::Table:
        return SpeakTable(m);
    }
    return {};
}

// Direction marks and isolates say nothing.
QString WithoutMarks(QString words)
{
    words.removeIf([](QChar ch) { return ch.category() == QChar::Other_Format; });
    return words;
}

// Words that end with a preposition put the number after them in the
// genitive: "نقسم الطرفين على اثنين".
bool EndsWithPreposition(const QString& words)
{
    static const QStringList prepositions = {QStringLiteral("على"), QStringLiteral("من"),
                                             QStringLiteral("في"), QStringLiteral("إلى")};
    // Only the last space-separated word counts, and it must match exactly, so a preposition with
    // punctuation attached does not count.
    const QString last = words.section(QLatin1Char(' '), -1);
    return prepositions.contains(last);
}

// Words of a working with a number among them ("وهو لا يساوي 0") read it
// as a number too.
QString SpokenWords(const QString& words)
{
    // A run of digits may have one decimal part after "." or "٫". A sign or exponent around it
    // stays among the words.
    static const QRegularExpression number(QStringLiteral("\\d+(?:[.٫]\\d+)?"));
    QString text = WithoutMarks(words).trimmed();
    QString spoken;
    qsizetype from = 0;
    for (auto found = number.globalMatch(text); found.hasNext();) {
        const auto match = found.next();
        const QString before = text.mid(from, match.capturedStart() - from);
        spoken += before;
        const QString head = spoken.trimmed();
        // The case comes from the words already spoken before the number: "وهو لا يساوي 0" gives
        // "وهو لا يساوي صفراً".
        const Case c = head.endsWith(QStringLiteral("يساوي")) ? Case::Accusative
                       : EndsWithPreposition(head)            ? Case::Genitive
                                                              : Case::Nominative;
        spoken += SpokenNumber(match.captured(), c);
        from = match.capturedEnd();
    }
    return spoken + text.mid(from);
}

} // namespace

QString SpokenNumber(const Number& number, Case grammaticalCase)
{
    const QString text =
        std::holds_alternative<QString>(number) ? std::get<QString>(number) : NumberText(number);
    if (const auto written = Read(text))
        return Spoken(*written, grammaticalCase);
    // Text that Read rejects comes back only trimmed.
    return text.trimmed();
}

QString SpokenText(const Math& math)
{
    QString words = Speak(math, Case::Nominative);
    if (words.endsWith(QStringLiteral("،")))
        words.chop(1);
    return words;
}

QString SpokenText(const Line& line)
{
    QString text;
    // next is the case for the next mathematics run, set by the words before it: genitive after a
    // preposition, nominative otherwise.
    Case next = Case::Nominative;
    auto add = [&text](const QString& spoken, bool punctuation) {
        if (spoken.isEmpty())
            return;
        // No space is added at the start, after a table's newline, or before punctuation such as
        // ":" or "،".
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !punctuation)
            text += QLatin1Char(' ');
        text += spoken;
    };
    // Mathematics split over pieces reads as one row: "… ≈ 2.58…".
    std::vector<Math> row;
    // Consecutive Math pieces are read as one row, so an operator in one piece gives its case to a
    // number in the next. A run of one piece is that piece itself.
    auto flush = [&] {
        if (row.empty())
            return;
        QString spoken = Speak(Math::Row(std::move(row)), next);
        // clear leaves the moved-from row empty for the next run.
        row.clear();
        if (spoken.endsWith(QStringLiteral("،")))
            spoken.chop(1);
        add(spoken, false);
        next = Case::Nominative;
    };
    for (const Line::Piece& piece : line.pieces) {
        if (const auto* math = std::get_if<Math>(&piece)) {
            row.push_back(*math);
            continue;
        }
        flush();
        const QString spoken = SpokenWords(std::get<QString>(piece));
        add(spoken, StartsWithPunctuation(spoken));
        // Only words ending in a preposition change the next case; any other words reset it to
        // nominative.
        next = EndsWithPreposition(spoken) ? Case::Genitive : Case::Nominative;
    }
    flush();
    return text;
}

} // namespace working
