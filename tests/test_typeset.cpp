// The typesetter's geometry as a reader sees it: a row reads from the right,
// a fraction's bar spans its parts with the numerator above it, an index
// stands at the left of its base, no two runs of text overlap, and a box
// holds everything it draws; and the lines of the typical worked solutions
// keep their sizes. Laid out for an offscreen image, no widget involved.
#include "tests/support/exact_literal.h"
#include "tests/support/explained.h"
#include "typeset/line_layout.h"
#include "typeset/math_layout.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <functional>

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

} // namespace

Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(std::vector<Size>)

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
        QTest::newRow("table with its separator")
            << Math::Table({{S(""), S("س"), S("")}, {S("م1"), V("5"), V("6")}}, 3)
            << Check(TableWithItsSeparator);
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
};

QTEST_MAIN(TestTypeset)
#include "test_typeset.moc"
