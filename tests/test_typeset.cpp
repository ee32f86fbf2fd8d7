// The typesetter's geometry as a reader sees it: a row reads from the right,
// a fraction's bar spans its parts with the numerator above it, an index
// stands at the left of its base, no two runs of text overlap, and a box
// holds everything it draws; and the lines of the typical worked solutions
// keep their sizes. A long line wraps within its width at a teacher's
// places, every piece drawn once. Laid out for an offscreen image, no widget
// involved. The PDF of a working: its words extract whole, line by line, a
// long working goes on to the next page and nothing leaves the page.
#include "tests/support/exact_literal.h"
#include "tests/support/explained.h"
#include "typeset/line_layout.h"
#include "typeset/math_layout.h"
#include "typeset/pdf.h"
#include "working/plain_text.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

using testing::Q;
using typeset::Box;
using typeset::Glyphs;
using typeset::Stroke;
using working::Line;
using working::Math;
using working::Working;

Q_DECLARE_METATYPE(working::Math)

namespace
{

// The working's font, as the worked-solution window sets it.
QFont WorkingFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Times New Roman")});
    font.setPointSizeF(13);
    return font;
}

const QImage& Device()
{
    static const QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    return image;
}

Math S(const char* text)
{
    return Math::Symbol(QString::fromUtf8(text));
}

Math V(const char* value)
{
    return Math::Value(Q(value));
}

template <class Part> std::vector<Part> PartsOf(const Box& box)
{
    std::vector<Part> parts;
    for (const auto& part : box.parts) {
        if (const auto* p = std::get_if<Part>(&part))
            parts.push_back(*p);
    }
    return parts;
}

std::vector<Glyphs> RunsOf(const Box& box)
{
    return PartsOf<Glyphs>(box);
}

std::vector<Stroke> StrokesOf(const Box& box)
{
    return PartsOf<Stroke>(box);
}

// The run of `text`, or an empty one.
Glyphs Run(const std::vector<Glyphs>& runs, const QString& text)
{
    for (const Glyphs& g : runs) {
        if (g.text == text)
            return g;
    }
    qWarning() << "no run" << text;
    return {};
}

// Less than a thousandth of a pixel apart is touching, not overlapping.
constexpr qreal kSlack = 1e-3;

QRectF Frame(const Box& box)
{
    return {0, -box.ascent, box.width, box.ascent + box.descent};
}

// Where a box leaves ink when painted in black, relative to its origin.
QRectF Ink(const Box& box)
{
    const int margin = 20;
    QImage image(static_cast<int>(box.width) + 2 * margin,
                 static_cast<int>(box.ascent + box.descent) + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        typeset::Paint(p, box, QPointF(margin, margin + box.ascent), Qt::black, Qt::black);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(ink).translated(-margin, -margin - box.ascent);
}

// What each row checks beyond what every box must satisfy.
using Check = std::function<void(const Box&)>;

// The runs from the right, as they are read, none reaching into the next.
void ReadFromTheRight(const Box& box, const QStringList& expected)
{
    auto runs = RunsOf(box);
    std::sort(runs.begin(), runs.end(),
              [](const Glyphs& a, const Glyphs& b) { return a.rect().right() > b.rect().right(); });
    QStringList texts;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        texts << runs[i].text;
        if (i > 0)
            QVERIFY2(runs[i].rect().right() <= runs[i - 1].rect().left() + kSlack,
                     qPrintable(runs[i - 1].text + " before " + runs[i].text));
    }
    QCOMPARE(texts, expected);
}

// A negative number reads sign first: its minus at the right of its digits.
void FirstAtRight(const Box& box)
{
    ReadFromTheRight(box, {"1", "+", "س", "=", "−", "2.5"});
}

void BarSpansBothParts(const Box& box)
{
    const auto strokes = StrokesOf(box);
    QCOMPARE(strokes.size(), std::size_t(1));
    const QPolygonF& bar = strokes[0].points;
    QCOMPARE(bar.size(), qsizetype(2));
    QCOMPARE(bar[0].y(), bar[1].y());
    const qreal y = bar[0].y();
    const qreal left = std::min(bar[0].x(), bar[1].x());
    const qreal right = std::max(bar[0].x(), bar[1].x());
    // The bar stands at the middle of the operators, above the baseline.
    QVERIFY(y < 0);
    const auto runs = RunsOf(box);
    for (const Glyphs& g : runs) {
        if (g.text == QStringLiteral("−") && g.rect().right() <= left) // the fraction's sign
            continue;
        QVERIFY2(g.rect().left() >= left - kSlack && g.rect().right() <= right + kSlack,
                 qPrintable(g.text));
    }
    QVERIFY(Run(runs, "3").rect().bottom() <= y - strokes[0].width / 2);
    QVERIFY(Run(runs, "4").rect().top() >= y + strokes[0].width / 2);
}

void SignInFrontOfBar(const Box& box)
{
    const auto runs = RunsOf(box);
    const qreal barRight = StrokesOf(box).at(0).points.boundingRect().right();
    QVERIFY(Run(runs, "−").rect().left() > barRight);
    // A whole row over the bar still reads from the right.
    QVERIFY(Run(runs, "س").rect().left() > Run(runs, "+").rect().right());
}

void IndexLeftAndRaised(const Box& box)
{
    const auto runs = RunsOf(box);
    const Glyphs base = Run(runs, "س");
    const Glyphs index = Run(runs, "2");
    QVERIFY(index.rect().right() <= base.rect().left());
    QVERIFY(index.origin.y() < base.origin.y());
    QVERIFY(index.font.pointSizeF() < base.font.pointSizeF());
}

void IndexLeftAndLowered(const Box& box)
{
    const auto runs = RunsOf(box);
    const Glyphs base = Run(runs, "س");
    const Glyphs index = Run(runs, "1");
    QVERIFY(index.rect().right() <= base.rect().left());
    QVERIFY(index.origin.y() > base.origin.y());
}

// A power of a number reads left to right with it: "10²⁰".
void ExponentRightAndRaised(const Box& box)
{
    const auto runs = RunsOf(box);
    const Glyphs base = Run(runs, "10");
    const Glyphs index = Run(runs, "20");
    QCOMPARE(base.direction, Qt::LeftToRight);
    QVERIFY(index.rect().left() >= base.rect().right());
    QVERIFY(index.origin.y() < base.origin.y());
}

void RadicalOpensLeft(const Box& box)
{
    const Glyphs radicand = Run(RunsOf(box), "10");
    const QRectF sign = StrokesOf(box).at(0).points.boundingRect();
    // The hook at the right of the radicand, the bar over it to its left.
    QVERIFY(sign.right() > radicand.rect().right());
    QVERIFY(sign.left() <= radicand.rect().left());
    QVERIFY(sign.top() < radicand.rect().top());
}

void ParenthesesAround(const Box& box)
{
    const auto runs = RunsOf(box);
    QCOMPARE(runs.front().text, QStringLiteral("("));
    QCOMPARE(runs.back().text, QStringLiteral(")"));
    const Glyphs digits = Run(runs, "2.5");
    const Glyphs sign = Run(runs, "−");
    QCOMPARE(digits.direction, Qt::LeftToRight);
    QVERIFY(runs.front().rect().right() <= digits.rect().left());
    QVERIFY(digits.rect().right() <= sign.rect().left());
    QVERIFY(sign.rect().right() <= runs.back().rect().left());
}

void DeterminantReadsFromTheRight(const Box& box)
{
    const auto runs = RunsOf(box);
    const QRectF a = Run(runs, "1").rect();
    const QRectF b = Run(runs, "2").rect();
    const QRectF c = Run(runs, "3").rect();
    const QRectF d = Run(runs, "4").rect();
    QVERIFY(a.left() > b.right());
    QVERIFY(c.left() > d.right());
    QVERIFY(c.top() >= a.bottom());
    const auto bars = StrokesOf(box);
    QCOMPARE(bars.size(), std::size_t(2));
    const qreal left = std::min(bars[0].points[0].x(), bars[1].points[0].x());
    const qreal right = std::max(bars[0].points[0].x(), bars[1].points[0].x());
    for (const QRectF& cell : {a, b, c, d})
        QVERIFY(cell.left() > left && cell.right() < right);
}

// Three rows of three, each row from the right, between two bars.
void DeterminantOfThree(const Box& box)
{
    const auto runs = RunsOf(box);
    std::vector<QRectF> cells;
    for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
        cells.push_back(Run(runs, digit).rect());
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c)
            QVERIFY(cells[3 * r + c].left() > cells[3 * r + c + 1].right());
        if (r > 0)
            QVERIFY(cells[3 * r].top() >= cells[3 * (r - 1)].bottom());
    }
    const auto bars = StrokesOf(box);
    QCOMPARE(bars.size(), std::size_t(2));
    const qreal left = std::min(bars[0].points[0].x(), bars[1].points[0].x());
    const qreal right = std::max(bars[0].points[0].x(), bars[1].points[0].x());
    for (const QRectF& cell : cells)
        QVERIFY(cell.left() > left && cell.right() < right);
}

void TableWithItsSeparator(const Box& box)
{
    const auto runs = RunsOf(box);
    const QRectF label = Run(runs, "م1").rect();
    const QRectF x = Run(runs, "س").rect();
    const QRectF first = Run(runs, "5").rect();
    const QRectF rhs = Run(runs, "6").rect();
    QVERIFY(label.left() > first.right());
    // A heading over its column.
    QVERIFY(x.bottom() <= first.top() + kSlack);
    QVERIFY(x.left() < first.right() && first.left() < x.right());
    const auto bars = StrokesOf(box);
    QCOMPARE(bars.size(), std::size_t(1));
    const qreal bar = bars[0].points[0].x();
    QVERIFY(rhs.right() < bar && bar < first.left());
}

// One line of a typical worked solution: its width and height.
struct Size {
    qreal width;
    qreal height;
};

// The working of each typical solve, its title line first, as the window
// shows it.
std::vector<Line> TypicalLines(const QString& window)
{
    const Working w =
        window == "Eq_V1_D1"   ? testing::Explained("first", {"3", "-7.5"})
        : window == "Eq_V2_D1" ? testing::Explained("two", {"2", "3", "8", "1", "-1.5", "-1"})
        : window == "Eq_V1_D2" ? testing::Explained("quadratic", {"1", "-5", "6"})
                               : testing::Explained("three", {"1", "1", "1", "6", "2", "-1", "1",
                                                              "3", "1", "2", "-1", "2"});
    std::vector<Line> lines{Line{Line::Style::Heading, {w.title}}};
    lines.insert(lines.end(), w.lines.begin(), w.lines.end());
    return lines;
}

const typeset::WorkingStyle& Style()
{
    static const typeset::WorkingStyle style{WorkingFont(), Qt::black, Qt::red,
                                             Qt::blue,      Qt::green, {}};
    return style;
}

// The characters a layout draws, spaces aside, sorted: the same for a line
// however it wraps.
QString Drawn(const Box& box)
{
    QString all;
    for (const Glyphs& g : RunsOf(box))
        all += g.text;
    all.remove(QLatin1Char(' '));
    std::sort(all.begin(), all.end());
    return all;
}

// The text of the first piece of each row, from the right: runs grouped
// into rows where their heights overlap.
QStringList RowStarts(const Box& box)
{
    auto runs = RunsOf(box);
    std::sort(runs.begin(), runs.end(),
              [](const Glyphs& a, const Glyphs& b) { return a.rect().top() < b.rect().top(); });
    QStringList starts;
    qreal bottom = -1e9;
    qreal right = -1e9;
    for (const Glyphs& g : runs) {
        if (g.rect().top() >= bottom - kSlack) {
            starts << QString();
            right = -1e9;
        }
        bottom = std::max(bottom, g.rect().bottom());
        if (g.rect().right() > right) {
            right = g.rect().right();
            starts.back() = g.text;
        }
    }
    return starts;
}

// A sum of `terms` long decimals: 1234.5 س + 2345.25 س − …
Math LongSum(int terms)
{
    std::vector<Math> items;
    for (int i = 0; i < terms; ++i) {
        if (i)
            items.push_back(S(i % 2 ? "+" : "−"));
        items.push_back(Math::Value(Q(std::to_string(1234 + 1111 * i) + ".25")));
        items.push_back(S("س"));
    }
    return Math::Row(std::move(items));
}

// The words pdftotext reads in a PDF, line by line, in Unicode NFKC and
// without the direction marks it adds; nothing when it cannot be run.
std::optional<QStringList> PdfLines(const QString& path, const QStringList& options = {})
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return std::nullopt;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression marks(QStringLiteral("[\\x{202A}-\\x{202E}]"));
    text.remove(marks);
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.normalized(QString::NormalizationForm_KC).simplified();
    return lines;
}

// The letters of a line in their order: without the spaces and vowel
// marks a reader of a PDF may place differently ("عفوًا" for "عفواً").
QString Letters(const QString& text)
{
    QString letters;
    for (const QChar c : text) {
        if (!c.isSpace() && c.category() != QChar::Mark_NonSpacing)
            letters += c;
    }
    return letters;
}

// A word pdftotext finds on a page, and where, in points.
struct PdfWord {
    QString text;
    QRectF box;
    int page;
};

std::vector<PdfWord> PdfWords(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page "));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int pageNumber = 0;
    qsizetype at = 0;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto match = m.next();
        pageNumber += int(html.mid(at, match.capturedStart() - at).count(page));
        at = match.capturedStart();
        words.push_back(
            {match.captured(5),
             QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                    QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())),
             pageNumber});
    }
    return words;
}

// A4 in points, and the printable part inside its 15 mm margins.
const QRectF kPrintable(42.52, 42.52, 595.28 - 2 * 42.52, 841.89 - 2 * 42.52);

// The working written as a PDF at `path`, under its own title.
bool WriteWorkingPdf(const Working& w, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString error;
    const bool written = typeset::WritePdf(w, w.title, Style(), &file, &error);
    if (!written)
        qWarning() << error;
    return written;
}

} // namespace

Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(std::vector<Size>)
Q_DECLARE_METATYPE(working::Line)
Q_DECLARE_METATYPE(working::Working)

class TestTypeset : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void geometry_data()
    {
        QTest::addColumn<Math>("math");
        QTest::addColumn<Check>("check");
        QTest::newRow("row") << Math::Row({V("1"), S("+"), S("س"), S("="), V("-2.5")})
                             << Check(FirstAtRight);
        QTest::newRow("fraction") << Math::Fraction(V("3"), V("4")) << Check(BarSpansBothParts);
        QTest::newRow("negative fraction over a row")
            << Math::Fraction(Math::Row({S("س"), S("+"), V("12345.75")}), V("7"), true)
            << Check(SignInFrontOfBar);
        QTest::newRow("power") << Math::Power(S("س"), S("2")) << Check(IndexLeftAndRaised);
        QTest::newRow("subscript") << Math::Subscript(S("س"), S("1")) << Check(IndexLeftAndLowered);
        QTest::newRow("power of ten")
            << Math::Power(V("10"), V("20")) << Check(ExponentRightAndRaised);
        QTest::newRow("negative a × 10ⁿ") << Math::Value(Q("-2.5e40")) << Check([](const Box& box) {
            ReadFromTheRight(box, {"−", "2.5", "×", "40", "10"});
        });
        QTest::newRow("root") << Math::Root(V("10")) << Check(RadicalOpensLeft);
        QTest::newRow("parentheses") << Math::Parentheses(V("-2.5")) << Check(ParenthesesAround);
        QTest::newRow("determinant") << Math::Determinant(V("1"), V("2"), V("3"), V("4"))
                                     << Check(DeterminantReadsFromTheRight);
        QTest::newRow("determinant of three")
            << Math::Determinant(
                   {{V("1"), V("2"), V("3")}, {V("4"), V("5"), V("6")}, {V("7"), V("8"), V("9")}})
            << Check(DeterminantOfThree);
        QTest::newRow("table with its separator")
            << Math::Table({{S(""), S("س"), S("")}, {S("م1"), V("5"), V("6")}}, 3)
            << Check(TableWithItsSeparator);
        // Measured and drawn stretch by stretch, as the whole text would be.
        QTest::newRow("a number of 600 digits")
            << Math::Value(Q("-" + std::string(299, '7') + "1." + std::string(299, '3') + "9"))
            << Check([](const Box& box) {
                   const auto runs = RunsOf(box);
                   const auto digits = std::find_if(runs.begin(), runs.end(), [](const Glyphs& g) {
                       return g.text.size() > 500;
                   });
                   QVERIFY(digits != runs.end());
                   const qreal whole =
                       QFontMetricsF(digits->font, &Device()).horizontalAdvance(digits->text);
                   QVERIFY2(qAbs(digits->width - whole) < whole * 1e-3,
                            qPrintable(QString::number(digits->width) + " for " +
                                       QString::number(whole)));
               });
        QTest::newRow("fraction in a root in a power")
            << Math::Power(Math::Root(Math::Fraction(V("1"), Math::Row({V("2"), S("أ")}))), S("2"))
            << Check([](const Box&) {});
    }

    // Every box: no two runs of text overlap, and the box holds every run,
    // every stroke and all the ink it leaves; then what the row checks.
    void geometry()
    {
        QFETCH(Math, math);
        QFETCH(Check, check);
        const Box box = typeset::Layout(math, typeset::Metrics(WorkingFont(), &Device()));
        const QRectF frame = Frame(box);
        const QRectF within = frame.adjusted(-kSlack, -kSlack, kSlack, kSlack);
        const auto runs = RunsOf(box);
        qreal thickest = 0;
        for (const Stroke& s : StrokesOf(box)) {
            thickest = std::max(thickest, s.width);
            for (QPointF p : s.points)
                QVERIFY2(within.contains(p), "a stroke leaves its box");
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // Corner by corner: an empty cell's run has no width.
            QVERIFY2(within.contains(runs[i].rect().topLeft()) &&
                         within.contains(runs[i].rect().bottomRight()),
                     qPrintable(runs[i].text));
            for (std::size_t j = i + 1; j < runs.size(); ++j) {
                const QRectF both = runs[i].rect().intersected(runs[j].rect());
                QVERIFY2(both.width() < kSlack || both.height() < kSlack,
                         qPrintable(runs[i].text + " and " + runs[j].text + " overlap"));
            }
        }
        // Ink may reach past the frame by the round end of a stroke and by
        // the pixel antialiasing touches.
        const qreal reach = thickest / 2 + 1;
        const QRectF ink = Ink(box);
        QVERIFY(!ink.isEmpty());
        QEXPECT_FAIL("table with its separator",
                     "the tight bounds Qt gives for م1 miss the tail of م below the baseline",
                     Continue);
        QVERIFY2(frame.adjusted(-reach, -reach, reach, reach).contains(ink),
                 qPrintable(QStringLiteral("ink (%1, %2, %3 × %4) outside (%5, %6, %7 × %8)")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
        check(box);
    }

    // A line's words and mathematics read from the right, each piece once.
    void lineReadsFromTheRight()
    {
        Line line{Line::Style::Step, {}};
        line << "نقسم الطرفين على" << Math::Fraction(V("3"), V("4")) << ":"
             << Math::Row({S("س"), S("="), V("2")});
        const typeset::WorkingStyle style{WorkingFont(), Qt::black, Qt::red,
                                          Qt::blue,      Qt::green, {}};
        const typeset::LineLayout layout(line, style, &Device());
        const auto runs = RunsOf(layout.box());
        QCOMPARE(runs.front().text, QStringLiteral("نقسم الطرفين على"));
        QCOMPARE(runs.front().direction, Qt::RightToLeft);
        QVERIFY(qAbs(runs.front().rect().right() - layout.width()) < kSlack);
        // The colon follows the fraction with no space; the row comes last.
        const QRectF fraction = Run(runs, "3").rect();
        const QRectF colon = Run(runs, ":").rect();
        QVERIFY(colon.right() <= fraction.left() + kSlack);
        QVERIFY(Run(runs, "2").rect().left() < colon.left());
        QVERIFY(layout.height() >= layout.box().ascent);
    }

    void mathematicsReadsLeftToRight_data()
    {
        QTest::addColumn<Math>("math");
        QTest::addColumn<QStringList>("fromTheLeft");
        QTest::newRow("row") << Math::Row({V("1"), S("+"), S("س"), S("="), V("-2.5")})
                             << QStringList{"1", "+", "س", "=", "−", "2.5"};
        QTest::newRow("power") << Math::Power(S("x"), S("2")) << QStringList{"x", "2"};
        QTest::newRow("subscript") << Math::Subscript(S("x"), S("1")) << QStringList{"x", "1"};
        QTest::newRow("power of ten") << Math::Power(V("10"), V("20")) << QStringList{"10", "20"};
        QTest::newRow("negative a × 10ⁿ")
            << Math::Value(Q("-2.5e40")) << QStringList{"−", "2.5", "×", "10", "40"};
        QTest::newRow("parentheses")
            << Math::Parentheses(V("-2.5")) << QStringList{"(", "−", "2.5", ")"};
        QTest::newRow("root") << Math::Root(V("10")) << QStringList{"10"};
    }

    // Mirrored, a box laid out to be read left to right reads so: a row's
    // first item at the left, an index at the right of its base, a power of
    // ten as before, a sign at the left of its number, the parentheses
    // facing their inside, the radical's hook at the left; every run set
    // left to right.
    void mathematicsReadsLeftToRight()
    {
        QFETCH(Math, math);
        QFETCH(QStringList, fromTheLeft);
        const Box box = typeset::Mirrored(
            typeset::Layout(math, typeset::Metrics(WorkingFont(), &Device(), {}, 1, true)));
        auto runs = RunsOf(box);
        std::stable_sort(runs.begin(), runs.end(), [](const Glyphs& a, const Glyphs& b) {
            return a.rect().left() < b.rect().left();
        });
        QStringList texts;
        for (const Glyphs& run : runs) {
            texts << run.text;
            QCOMPARE(run.direction, Qt::LeftToRight);
            QVERIFY2(run.rect().left() >= -kSlack && run.rect().right() <= box.width + kSlack,
                     qPrintable(run.text));
        }
        for (std::size_t i = 1; i < runs.size(); ++i)
            QVERIFY2(runs[i].rect().left() >= runs[i - 1].rect().right() - kSlack,
                     qPrintable(runs[i - 1].text + " overlaps " + runs[i].text));
        QCOMPARE(texts, fromTheLeft);
        if (math.kind() == Math::Kind::Power || math.kind() == Math::Kind::Subscript) {
            const bool raised = math.kind() == Math::Kind::Power;
            QCOMPARE(runs.back().origin.y() < runs.front().origin.y(), raised);
        }
        if (math.kind() == Math::Kind::Root) {
            const QRectF sign = StrokesOf(box).at(0).points.boundingRect();
            const QRectF radicand = runs.front().rect();
            QVERIFY(sign.left() < radicand.left());
            QVERIFY(sign.right() >= radicand.right());
        }
    }

    // Left to right, a line's sentences still read from the right; its
    // mathematics, with the signs between its pieces, from the left.
    void lineWithMathematicsLeftToRight()
    {
        Line line{Line::Style::Step, {}};
        line << "نقسم الطرفين على" << V("4") << "،" << Math::Row({S("x"), S("="), V("2")}) << "أي"
             << Math::Row({S("y"), S("="), V("3")});
        typeset::WorkingStyle style{WorkingFont(), Qt::black, Qt::red, Qt::blue, Qt::green, {}};
        style.mathLeftToRight = true;
        const typeset::LineLayout layout(line, style, &Device());
        const auto runs = RunsOf(layout.box());
        const auto left = [&runs](const char* text) { return Run(runs, text).rect().left(); };
        QVERIFY(qAbs(Run(runs, "نقسم الطرفين على").rect().right() - layout.width()) < kSlack);
        QVERIFY(left("4") < left("،"));
        QVERIFY(left("،") < left("x"));
        QVERIFY(left("x") < left("="));
        QVERIFY(left("=") < left("2"));
        QVERIFY(left("2") < left("نقسم الطرفين على"));
        QVERIFY(left("أي") < left("4"));
        QVERIFY(left("y") < left("3") && left("3") < left("أي"));
    }

    // The numbers are written in the working's style when they are laid out,
    // a fraction's sign too, and so are the digits of a name (م2).
    void numbersInTheWorkingsStyle()
    {
        working::NumberStyle style;
        style.digits = working::NumberStyle::Digits::ArabicIndic;
        style.decimalMark = QChar(0x066B);
        style.minus = QLatin1Char('-');
        const typeset::Metrics at(WorkingFont(), &Device(), style);
        const auto runs = RunsOf(
            typeset::Layout(Math::Row({Math::Value(Q("-1/3")), S("+"), V("2.5"), S("م2")}), at));
        QStringList texts;
        for (const Glyphs& g : runs)
            texts << g.text;
        QCOMPARE(texts, QStringList({"١", "٣", "-", "+", "٢٫٥", "م٢"}));
    }

    void typicalLinesKeepTheirSizes_data()
    {
        QTest::addColumn<std::vector<Size>>("sizes");
        // clang-format off
        QTest::newRow("Eq_V1_D1") << std::vector<Size>{
            {83.703125, 28.953125}, {159.430000, 28.953125}, {249.311125, 28.953125},
            {245.183688, 40.059562}, {346.469375, 28.953125}};
        QTest::newRow("Eq_V2_D1") << std::vector<Size>{
            {165.765625, 28.953125}, {60.453125, 28.953125}, {113.184750, 28.953125},
            {130.789375, 28.953125}, {393.739875, 43.418656}, {454.731719, 43.418656},
            {391.030344, 41.418656}, {193.665750, 28.953125}, {239.414344, 28.953125},
            {356.766531, 40.059562}, {290.134500, 28.953125}, {107.937500, 28.953125},
            {333.362313, 40.059562}, {368.477813, 40.059562}};
        QTest::newRow("Eq_V1_D2") << std::vector<Size>{
            {83.703125, 28.953125}, {190.386219, 28.953125}, {143.700375, 28.953125},
            {415.033563, 28.953125}, {245.884500, 28.953125}, {101.228688, 28.953125},
            {247.914938, 48.021563}, {54.706219, 28.953125}, {54.706219, 28.953125},
            {247.687500, 28.953125}, {202.947063, 28.953125}, {186.400188, 28.953125}};
        QTest::newRow("frm1") << std::vector<Size>{
            {178.312500, 28.953125}, {121.609375, 28.953125}, {169.311250, 90.917469},
            {265.666375, 28.953125}, {222.485000, 28.953125}, {258.570281, 39.059562},
            {94.578125, 28.953125}, {190.784844, 111.807781}, {105.859375, 28.953125},
            {161.137969, 39.059562}, {204.298875, 28.953125}, {182.647375, 28.953125},
            {305.622250, 28.953125}, {107.937500, 28.953125}, {228.669125, 28.953125},
            {354.629000, 28.953125}, {353.550875, 28.953125}};
        // clang-format on
    }

    // The size of every line of the typical workings, to the hundredth of a
    // pixel: a change of spacing shows here first.
    void typicalLinesKeepTheirSizes()
    {
        QFETCH(std::vector<Size>, sizes);
        const std::vector<Line> lines = TypicalLines(QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(lines.size(), sizes.size());
        const typeset::WorkingStyle style{WorkingFont(), Qt::black, Qt::red,
                                          Qt::blue,      Qt::green, {}};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const typeset::LineLayout layout(lines[i], style, &Device());
            QVERIFY2(qAbs(layout.width() - sizes[i].width) < 0.01 &&
                         qAbs(layout.height() - sizes[i].height) < 0.01,
                     qPrintable(QStringLiteral("line %1: %2 × %3, was %4 × %5")
                                    .arg(i)
                                    .arg(layout.width(), 0, 'f', 6)
                                    .arg(layout.height(), 0, 'f', 6)
                                    .arg(sizes[i].width, 0, 'f', 6)
                                    .arg(sizes[i].height, 0, 'f', 6)));
        }
    }

    // Every line of long workings, wrapped to narrower and narrower widths
    // down to the narrowest it allows: within the width, nothing cut,
    // dropped, repeated or overlapping.
    void wrappedLinesKeepEveryPiece_data()
    {
        QTest::addColumn<Working>("working");
        QTest::newRow("one variable, long decimals")
            << testing::Explained("first", {"-1234567.891234567", "98765432.123456789"});
        QTest::newRow("two variables, long decimals") << testing::Explained(
            "two", {"1234567.89", "-9876543.21", "5555555.5", "-2.25", "77777777.125", "-3.5"});
        QTest::newRow("quadratic, long decimals") << testing::Explained(
            "quadratic", {"1.23456789012345", "-9.87654321098765", "-5.5555555555555"});
        QTest::newRow("three variables, long fractions") << testing::Explained(
            "three", {"123456789.123", "-987654321.77", "5555555.5", "1234567.89", "-2.5",
                      "77777777.1", "-3.25", "9", "0.125", "-4", "99999.99", "-7"});
    }

    void wrappedLinesKeepEveryPiece()
    {
        QFETCH(Working, working);
        int wrapped = 0;
        for (const Line& line : working.lines) {
            const typeset::LineLayout natural(line, Style(), &Device());
            QCOMPARE(natural.rows(), 1);
            for (const qreal part : {0.75, 0.5, 0.3}) {
                const qreal width = std::max(natural.width() * part, natural.minimumWidth());
                const typeset::LineLayout layout(line, Style(), &Device(), width);
                const QString what = working::PlainText(line) + QStringLiteral(" at %1").arg(width);
                QVERIFY2(layout.width() <= width + kSlack, qPrintable(what));
                QCOMPARE(Drawn(layout.box()), Drawn(natural.box()));
                const auto runs = RunsOf(layout.box());
                for (std::size_t i = 0; i < runs.size(); ++i) {
                    QVERIFY2(runs[i].rect().left() >= -kSlack &&
                                 runs[i].rect().right() <= width + kSlack,
                             qPrintable(runs[i].text + " leaves " + what));
                    for (std::size_t j = i + 1; j < runs.size(); ++j) {
                        const QRectF both = runs[i].rect().intersected(runs[j].rect());
                        QVERIFY2(both.width() < kSlack || both.height() < kSlack,
                                 qPrintable(runs[i].text + " and " + runs[j].text + " overlap in " +
                                            what));
                    }
                }
                if (natural.width() > width + kSlack) {
                    QVERIFY2(layout.rows() > 1, qPrintable(what));
                    ++wrapped;
                }
            }
        }
        QVERIFY(wrapped > 0);
    }

    // Where a long line breaks: before the "=" that continues a chain, its
    // continued rows under the first "="; else between terms, before their
    // sign; between the words of a sentence; never after a relation.
    void breaksWhereATeacherBreaks_data()
    {
        QTest::addColumn<Line>("line");
        QTest::addColumn<qreal>("part");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("continued");
        const auto line = [](Math m) { return Line{Line::Style::Step, {std::move(m)}}; };
        QTest::newRow("a chain, under its first =")
            << line(Math::Row({S("ص"), S("="), LongSum(2), S("="), LongSum(2), S("="), LongSum(2)}))
            << 0.45 << 3 << QStringList{"="};
        QTest::newRow("a sum, before its signs")
            << line(LongSum(7)) << 0.4 << 3 << QStringList{"+", "−"};
        QTest::newRow("= ≈ kept together")
            << line(Math::Row({S("س"), S("="), LongSum(2), S("="), S("≈"), LongSum(3)})) << 0.5 << 2
            << QStringList{"=", "+", "−"};
        Line sentence{Line::Style::Step, {}};
        sentence << "المعادلتان متناسبتان في المعاملات وكذلك الطرف الأيسر فالمستقيمان منطبقان";
        QTest::newRow("a sentence, between its words") << sentence << 0.4 << 3 << QStringList{};
    }

    void breaksWhereATeacherBreaks()
    {
        QFETCH(Line, line);
        QFETCH(qreal, part);
        QFETCH(int, rows);
        QFETCH(QStringList, continued);
        const typeset::LineLayout natural(line, Style(), &Device());
        const typeset::LineLayout layout(line, Style(), &Device(), natural.width() * part);
        const QStringList starts = RowStarts(layout.box());
        QCOMPARE(layout.rows(), int(starts.size()));
        QVERIFY2(starts.size() >= rows, qPrintable(starts.join(" | ")));
        for (qsizetype r = 1; r < starts.size() && !continued.isEmpty(); ++r)
            QVERIFY2(continued.contains(starts[r]), qPrintable(starts.join(" | ")));
        const auto runs = RunsOf(layout.box());
        if (continued == QStringList{"="}) {
            // The "=" of each continued row right under the first.
            std::vector<qreal> equals;
            for (const Glyphs& g : runs) {
                if (g.text == "=")
                    equals.push_back(g.rect().right());
            }
            std::sort(equals.begin(), equals.end());
            QCOMPARE(equals.size(), std::size_t(3));
            QVERIFY2(equals.back() - equals.front() < 0.5, "not under the first =");
        }
        if (continued.isEmpty()) {
            // Whole words, in order, each row one run.
            QStringList texts;
            for (const Glyphs& g : runs)
                texts << g.text;
            QCOMPARE(texts.size(), starts.size());
            QCOMPARE(texts.join(' ').simplified(), std::get<QString>(line.pieces[0]));
        }
    }

    // A piece that never breaks stands alone when it is wider than the
    // width given; the narrowest width a line allows holds it.
    void widePieceStandsAlone()
    {
        Line line{Line::Style::Step, {}};
        line << "الصورة:"
             << Math::Table({{V("123456789.123"), V("-987654321.77"), V("5555555.5")},
                             {V("1"), V("2"), V("3")}},
                            2);
        const typeset::LineLayout natural(line, Style(), &Device());
        const typeset::LineLayout narrow(line, Style(), &Device(), natural.width() / 3);
        QCOMPARE(narrow.rows(), 2);
        QCOMPARE(RowStarts(narrow.box()).first(), QStringLiteral("الصورة:"));
        const typeset::LineLayout least(line, Style(), &Device(), natural.minimumWidth());
        QVERIFY(least.width() <= natural.minimumWidth() + kSlack);
    }

    // The words of the PDF, extracted: every line that is words alone reads
    // as one line in its order, lam-alef included ("لا نهائي", "لا يوجد"),
    // and in Unicode NFKC no letter comes out as a presentation form but the
    // lam-alef ligatures, which normalise to their letters.
    void pdfWordsExtract_data()
    {
        QTest::addColumn<Working>("working");
        QTest::addColumn<QString>("words");
        QTest::newRow("no solution")
            << testing::Explained("two", {"2", "4", "6", "3", "6", "5"}) << "لا يوجد حل";
        QTest::newRow("infinitely many")
            << testing::Explained("two", {"2", "4", "6", "1", "2", "3"})
            << "عدد لا نهائي من الحلول";
        QTest::newRow("three, infinitely many")
            << testing::Explained("three",
                                  {"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "3"})
            << "عدد لا نهائي";
        QTest::newRow("no real root, with its aside")
            << testing::Explained("quadratic", {"1", "2", "5"}) << "لا توجد للمعادلة جذور حقيقية";
    }

    void pdfWordsExtract()
    {
        QFETCH(Working, working);
        QFETCH(QString, words);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("working.pdf"));
        QVERIFY(WriteWorkingPdf(working, path));
        const auto lines = PdfLines(path);
        if (!lines)
            QSKIP("needs pdftotext (Debian poppler-utils)");
        const QString all = lines->join('\n');
        QVERIFY2(all.contains(words), qPrintable(all));
        QVERIFY2(lines->contains(working.title), qPrintable(all));
        QStringList letters;
        for (const QString& l : *lines)
            letters << Letters(l);
        for (const Line& line : working.lines) {
            if (line.pieces.size() != 1 || !std::holds_alternative<QString>(line.pieces[0]))
                continue;
            const QString text = std::get<QString>(line.pieces[0]);
            QVERIFY2(letters.contains(Letters(text)), qPrintable(text + "\n" + all));
        }
        const auto raw = PdfLines(path, {QStringLiteral("-raw")});
        for (const QChar c : raw->join(QString()))
            QVERIFY2(c.unicode() < 0xFB50 || c.unicode() > 0xFEFC ||
                         (c.unicode() >= 0xFEF5 && c.unicode() <= 0xFEFC),
                     "presentation forms in the text");
    }

    // A long working goes on to the next page; every word stays on the
    // page, lines wrapped rather than shrunk: nothing drawn smaller than
    // its working's size allows for 10 points.
    void pdfLongWorkingStaysOnItsPages_data()
    {
        QTest::addColumn<Working>("working");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("quadratic, long decimals")
            << testing::Explained("quadratic",
                                  {"1.23456789012345", "-9.87654321098765", "-5.5555555555555"})
            << 1 << false;
        QTest::newRow("two variables, long decimals")
            << testing::Explained("two", {"1234567.89", "-9876543.21", "5555555.5", "-2.25",
                                          "77777777.125", "-3.5"})
            << 1 << false;
        // Its tables of long fractions are wider than the page, drawn smaller.
        QTest::newRow("three variables, long fractions")
            << testing::Explained("three", {"123456789.123", "-987654321.77", "5555555.5",
                                            "1234567.89", "-2.5", "77777777.1", "-3.25", "9",
                                            "0.125", "-4", "99999.99", "-7"})
            << 2 << true;
    }

    void pdfLongWorkingStaysOnItsPages()
    {
        QFETCH(Working, working);
        QFETCH(int, pages);
        QFETCH(bool, shrunk);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("long.pdf"));
        QVERIFY(WriteWorkingPdf(working, path));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("needs pdftotext (Debian poppler-utils)");
        const std::vector<PdfWord> words = PdfWords(path);
        QVERIFY(!words.empty());
        int last = 0;
        for (const PdfWord& w : words) {
            last = std::max(last, w.page);
            // Beyond the margins by no more than the font's ascent and
            // descent, which the box pdftotext gives a word holds (Noto
            // Sans Arabic's reach above any digit).
            QVERIFY2(kPrintable.adjusted(-1, -5, 1, 5).contains(w.box),
                     qPrintable(w.text + " leaves the page"));
            if (!shrunk)
                QVERIFY2(w.box.height() >= 10, qPrintable(w.text + " drawn small"));
        }
        QCOMPARE(last, pages);
        // The last line, the check of the last equation, on the last page.
        QCOMPARE(words.back().page, pages);
    }

    // The aside keeps its rule at the right and its indent.
    void pdfAsideKeepsItsLook()
    {
        const Working working = testing::Explained("quadratic", {"1", "2", "5"});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("aside.pdf"));
        QVERIFY(WriteWorkingPdf(working, path));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("needs pdftotext and pdftoppm (Debian poppler-utils)");
        QRectF aside;
        qreal right = 0;
        for (const PdfWord& w : PdfWords(path)) {
            right = std::max(right, w.box.right());
            // Words come in the order they are drawn, left to right.
            QString read = w.text;
            std::reverse(read.begin(), read.end());
            if (read == QStringLiteral("خارج"))
                aside |= w.box;
        }
        QVERIFY(!aside.isEmpty());
        QVERIFY2(right - aside.right() >= 12, "the aside is not indented");
        // At 72 pixels an inch, a pixel a point.
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), path,
                        folder.filePath(QStringLiteral("page"))});
        QVERIFY(pdftoppm.waitForFinished(30000));
        const QImage page(folder.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        int ruled = 0;
        const int y = int(aside.center().y());
        for (int x = int(aside.right()) + 1; x < int(right) + 2; ++x)
            ruled += qGray(page.pixel(x, y)) < 160;
        QVERIFY2(ruled > 0, "no rule beside the aside");
    }
};

QTEST_MAIN(TestTypeset)
#include "test_typeset.moc"
