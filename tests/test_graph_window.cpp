// The graph of each solver window, as a student uses it and as its pixels
// show it: the button opens it for the boxes as they are and it follows each
// later solve; for each kind of picture the marked points stand inside the
// picture on their curves, the numbers of the axes stand at their values,
// and no label covers another or a curve; the picture zooms, moves, copies
// and saves, and its text is there for a screen reader.
#include "platform/controls.h"
#include "platform/windows.h"
#include "solvers/graph.h"
#include "tests/support/exact_literal.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/frm1.h"
#include "windows/graph_window.h"
#include "windows/working_window.h"
#include "working/plain_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineF>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using namespace windows;
using testing::Q;
using typeset::GraphPicture;
using Label = typeset::GraphPicture::Label;

namespace
{

// Strips the same two Unicode direction marks as the text tests. It is used for spoken text, tick
// labels and copied text before comparison.
QString Spoken(QString text)
{
    for (QChar mark : {QChar(0x200E), QChar(0x200F)})
        text.remove(mark);
    return text;
}

// What a screen reader reads beside the picture.
QString TextOf(const GraphWindow* w)
{
    // Collects the accessible name of every QLabel child of the graph window, one per line, in
    // findChildren order. This is the text a screen reader has beside the picture.
    QStringList lines;
    for (const QLabel* line : w->findChildren<QLabel*>())
        lines << line->accessibleName();
    return lines.join(QLatin1Char('\n'));
}

// Clears the box first, so the typed text replaces what is already there.
void Type(QLineEdit* box, const QString& text)
{
    box->clear();
    testing::TypeText(box, text);
}

// Finds a button of the graph window by object name. The result is null when no button has that
// name.
QPushButton* Button(GraphWindow* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

// Makes the same solver choice as the text tests, from typed strings: a x + b = 0, two equations a
// x + b y = c, or else a quadratic.
working::Graph GraphFor(const QString& kind, const QStringList& inputs)
{
    std::vector<numbers::Rational> v;
    for (const QString& t : inputs)
        v.push_back(Q(t.toStdString()));
    if (kind == "first")
        return solvers::GraphOf(solvers::SolveFirstDegree(v[0], v[1]));
    if (kind == "two")
        return solvers::GraphOf(solvers::SolveByCramer(v[0], v[1], v[2], v[3], v[4], v[5]));
    return solvers::GraphOf(solvers::SolveQuadratic(v[0], v[1], v[2]));
}

// Sets fixed colours and an 11-point size of the application font. Pictures drawn off screen then
// use known ink, grid and curve colours.
typeset::GraphStyle Style()
{
    typeset::GraphStyle s;
    s.font = QApplication::font();
    s.font.setPointSizeF(11);
    s.background = Qt::white;
    s.ink = s.marks = Qt::black;
    s.grid = s.gridMajor = Qt::lightGray;
    s.curves[0] = Qt::blue;
    s.curves[1] = Qt::red;
    s.symmetry = Qt::darkGray;
    return s;
}

// Returns the shortest distance from p to a set of polylines. Each segment projects p onto a +
// t·ab with t clamped to [0, 1]. A zero-length segment uses a itself. With no segment at all the
// result is 1e300, which fails any tolerance.
double DistanceToCurve(QPointF p, const std::vector<QPolygonF>& pieces)
{
    double best = 1e300;
    for (const QPolygonF& piece : pieces) {
        for (int i = 0; i + 1 < piece.size(); ++i) {
            const QPointF a = piece[i], b = piece[i + 1];
            const QPointF ab = b - a;
            const double len2 = QPointF::dotProduct(ab, ab);
            const double t =
                len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0;
            best = std::min(best, QLineF(p, a + ab * t).length());
        }
    }
    return best;
}

// True when any segment has an end inside r, or crosses one of r's four sides. A segment passing
// straight through r crosses two sides, so it is caught even with both ends outside.
bool CrossesCurve(const QRectF& r, const std::vector<QPolygonF>& pieces)
{
    for (const QPolygonF& piece : pieces) {
        for (int i = 0; i + 1 < piece.size(); ++i) {
            const QLineF segment(piece[i], piece[i + 1]);
            if (r.contains(segment.p1()) || r.contains(segment.p2()))
                return true;
            for (const QLineF& side :
                 {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                  QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())}) {
                if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection)
                    return true;
            }
        }
    }
    return false;
}

// The number a tick writes, as an exact value.
numbers::Rational TickValue(const QString& text)
{
    // The Unicode minus becomes '-' and spaces are removed. For example, "−5 × 10²⁹⁹" becomes
    // "-5×10²⁹⁹".
    QString ascii = Spoken(text);
    ascii.replace(QChar(0x2212), QLatin1Char('-'));
    ascii.remove(QLatin1Char(' '));
    // a × 10ⁿ and 10ⁿ as e-notation.
    const qsizetype power = ascii.indexOf(QStringLiteral("10"), ascii.indexOf(u'×') + 1);
    // The search for "10" starts just after the ×, or at 0 when there is none. It counts as a
    // power only when something other than a digit or a point follows, so 100 and 10.5 stay plain
    // numbers.
    if (power >= 0 && power + 2 < ascii.size() && !ascii[power + 2].isDigit() &&
        ascii[power + 2] != u'.') {
        QString exponent;
        // Each superscript digit maps to its index in the superscript-digit list plus '0', and the
        // superscript minus becomes '-'.
        for (QChar c : ascii.mid(power + 2))
            exponent +=
                c == u'⁻'
                    ? QChar(u'-')
                    : QChar(static_cast<char16_t>(u'0' + QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹").indexOf(c)));
        const QString significand = ascii.left(power).remove(u'×');
        // An empty or "-" significand means a bare power. So 10³⁰⁰ becomes 1e300, −10³ becomes
        // -1e3, and "-5×10²⁹⁹" becomes -5e299.
        ascii = (significand.isEmpty() || significand == QStringLiteral("-") ? significand + "1"
                                                                             : significand) +
                "e" + exponent;
    }
    return Q(ascii.toStdString());
}

} // namespace

class TestGraphWindow : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Closes every window after each test function, so no solver or graph window carries into the
    // next.
    void cleanup() { testing::CloseAllWindows(); }

    void opensForTheBoxesAndFollowsEachSolve()
    {
        auto* window = OpenWindow<windows::Eq_V1_D2>(Show::Modeless);
        Type(window->ui.Text1, QStringLiteral("1"));
        Type(window->ui.Text2, QStringLiteral("-5"));
        Type(window->ui.Text3, QStringLiteral("6"));
        // No graph window exists for the solver before the button is clicked.
        QVERIFY(!OpenGraph(window));
        QCOMPARE(window->ui.Command5->text(), QStringLiteral("الرسم البياني"));
        QTest::mouseClick(window->ui.Command5, Qt::LeftButton);
        QPointer<GraphWindow> graph = OpenGraph(window);
        QVERIFY(graph);
        QVERIFY(graph->isVisible());
        QCOMPARE(graph->layoutDirection(), Qt::RightToLeft);
        // The picture reads left to right in the right-to-left window.
        QCOMPARE(graph->view()->layoutDirection(), Qt::LeftToRight);
        QVERIFY2(TextOf(graph).contains(QStringLiteral("الجذران: 2 و 3")),
                 qPrintable(TextOf(graph)));
        // For 1, −5, 6 the roots are 2 and 3 and the vertex is (5/2, −1/4). Those values come
        // straight from the boxes, yet the answer box stays empty.
        QVERIFY(TextOf(graph).contains(QStringLiteral("الرأس: (2.5 ، −0.25)")));
        // The button reads the boxes; it does not solve.
        QCOMPARE(GetText(window->ui.Text4), QString());

        // A second click raises the same window.
        QTest::mouseClick(window->ui.Command5, Qt::LeftButton);
        // Getting back the same pointer shows that a second click reuses the open window.
        QCOMPARE(OpenGraph(window), graph.data());

        // Each solve brings it up to date, the refused ones too.
        Type(window->ui.Text3, QStringLiteral("7"));
        // With c = 7 the discriminant 25 − 28 is negative. The solve click runs inside
        // testing::AnswerMessage, which must return true, and the graph still holds one parabola.
        QVERIFY(testing::AnswerMessage(
            [&] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); }));
        QVERIFY(TextOf(graph).contains(QStringLiteral("لا يقطع المنحنى محور السينات")));
        QCOMPARE(graph->graph().curves.size(), std::size_t(1));
        Type(window->ui.Text1, QStringLiteral("x"));
        // The letter x in the first box makes the solve refuse. The graph then shows only that
        // message and draws no curve.
        QVERIFY(testing::AnswerMessage(
            [&] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); }));
        QCOMPARE(TextOf(graph), QStringLiteral("يوجد قيمة أو أكثر غير رقمية"));
        QVERIFY(graph->graph().curves.empty());
        Type(window->ui.Text1, QStringLiteral("0"));
        Type(window->ui.Text2, QStringLiteral("-5"));
        Type(window->ui.Text3, QStringLiteral("6"));
        // a = 0 is refused by the quadratic window, and the open graph shows the refusal text
        // alone.
        QVERIFY(testing::AnswerMessage(
            [&] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); }));
        QCOMPARE(TextOf(graph), QStringLiteral("عفواً .. لا يمكن قبول الصفر في هذه الخانة"));

        // Closed with its solver window.
        QTest::mouseClick(window->ui.Command2, Qt::LeftButton);
        // Objects scheduled with deleteLater are processed now. QTRY_VERIFY then waits until the
        // QPointer to the graph becomes null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!graph);
    }

    void eachWindowHasItsGraph_data()
    {
        // Rows name the solver window to open and a fragment the graph text must contain.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a س + b = 0") << "Eq_V1_D1"
                                     << "الحل: س = 1.5";
        QTest::newRow("two variables") << "Eq_V2_D1"
                                       << "نقطة التقاطع: (1 ، 2)";
        QTest::newRow("two variables, parallel") << "Eq_V2_D1 parallel"
                                                 << "المستقيمان متوازيان";
    }

    void eachWindowHasItsGraph()
    {
        QFETCH(QString, window);
        QFETCH(QString, expected);
        QWidget* solver = nullptr;
        QAbstractButton* button = nullptr;
        if (window == "Eq_V1_D1") {
            auto* w = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
            Type(w->ui.Text1, QStringLiteral("4"));
            Type(w->ui.Text2, QStringLiteral("-6"));
            solver = w;
            button = w->ui.Command5;
        } else {
            auto* w = OpenWindow<windows::Eq_V2_D1>(Show::Modeless);
            const bool parallel = window.endsWith(QLatin1String("parallel"));
            const QStringList values = parallel ? QStringList{"2", "4", "6", "3", "6", "5"}
                                                : QStringList{"3", "2", "7", "5", "-1", "3"};
            // The boxes in this order feed a₁ b₁ c₁ a₂ b₂ c₂, so Text5 and Text6 hold the
            // right-hand sides of the two equations.
            const QList<QLineEdit*> boxes = {w->ui.Text1, w->ui.Text2, w->ui.Text5,
                                             w->ui.Text3, w->ui.Text4, w->ui.Text6};
            for (int i = 0; i < boxes.size(); ++i)
                Type(boxes[i], values[i]);
            solver = w;
            button = w->ui.Command5;
        }
        QCOMPARE(button->text(), QStringLiteral("الرسم البياني"));
        QTest::mouseClick(button, Qt::LeftButton);
        // Both solver windows reach their graph through the same button name and the same
        // OpenGraph lookup.
        GraphWindow* graph = OpenGraph(solver);
        QVERIFY(graph);
        QVERIFY2(TextOf(graph).contains(expected), qPrintable(TextOf(graph)));
    }

    // Three planes need a view in three dimensions: no graph there.
    void threeVariablesHaveNoGraph()
    {
        auto* w = OpenWindow<windows::frm1>(Show::Modeless);
        // The three-variable window has no child named Command5.
        QVERIFY(!w->findChild<QAbstractButton*>(QStringLiteral("Command5")));
    }

    // For each kind of picture, at two shapes of the plot.
    void pictureShowsTheExactPoints_data()
    {
        // equalUnits says whether the framing should give both axes the same unit. marksShown
        // counts the marks drawn, which can be fewer than the graph's marks when some marks are
        // optional.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("equalUnits");
        QTest::addColumn<int>("marksShown");
        const QList<QSize> sizes = {QSize(560, 440), QSize(320, 520)};
        struct Case {
            const char* name;
            const char* kind;
            QStringList inputs;
            bool equal;
            int shown;
        };
        // The rows with extreme coefficients expect unequal units. The far-roots parabola has four
        // marks but expects three drawn, so the missing one must be optional.
        const std::vector<Case> cases = {
            {"line", "first", {"4", "-6"}, true, 1},
            {"line, a = 1E-6", "first", {"1E-6", "1"}, false, 1},
            {"line, a = 1E+6", "first", {"1E+6", "-3"}, true, 1},
            {"line, root far from the origin", "first", {"1", "-123456789"}, true, 1},
            {"crossing", "two", {"3", "2", "7", "5", "-1", "3"}, true, 1},
            {"crossing far from the origin", "two", {"1", "1", "2000000", "1", "-1", "0"}, true, 1},
            {"a vertical line", "two", {"2", "0", "5", "1", "-1", "0"}, true, 1},
            {"parallel", "two", {"2", "4", "6", "3", "6", "5"}, true, 0},
            {"coincident", "two", {"2", "4", "6", "3", "6", "9"}, true, 0},
            {"roots 2 and 3", "quadratic", {"1", "-5", "6"}, true, 4},
            {"irrational roots", "quadratic", {"2", "-4", "-3"}, true, 4},
            {"one root", "quadratic", {"1", "-2", "1"}, true, 2},
            {"no real root", "quadratic", {"1", "2", "5"}, true, 2},
            {"a = 1E-6, vertex far from the roots", "quadratic", {"1E-6", "0", "-1"}, false, 3},
            {"a = 1E+6", "quadratic", {"1E+6", "0", "-1"}, false, 3},
            {"roots far from the origin", "quadratic", {"1", "-2000001", "1000001000000"}, true, 3},
        };
        for (const Case& c : cases) {
            // Each case becomes two rows, a wide 560 × 440 and a tall 320 × 520, named by a "WxH"
            // suffix.
            for (QSize s : sizes)
                QTest::addRow("%s, %dx%d", c.name, s.width(), s.height())
                    << QString::fromLatin1(c.kind) << c.inputs << c.equal << c.shown;
        }
    }

    void pictureShowsTheExactPoints()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, inputs);
        QFETCH(bool, equalUnits);
        QFETCH(int, marksShown);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        // The size is not a column; it is read back from the row tag's suffix. Any tag not ending
        // in 320x520 uses 560 × 440.
        const QSize size =
            row.endsWith(QLatin1String("320x520")) ? QSize(320, 520) : QSize(560, 440);
        const working::Graph g = GraphFor(kind, inputs);
        const typeset::Framing framing = typeset::FrameGraph(g, QSizeF(size));
        // Framing must find something drawable in every case, parallel and coincident lines
        // included.
        QVERIFY(framing.drawable);
        QCOMPARE(framing.view.equalUnits, equalUnits);
        QImage device(size, QImage::Format_ARGB32_Premultiplied);
        // The picture is laid out for an offscreen QImage of the row's size with the fixed style.
        const GraphPicture picture(g, framing, QSizeF(size), Style(), &device);

        // Every essential point is shown, inside the picture with a margin,
        // on each curve it belongs to.
        int shown = 0;
        // Marks must stand at least 8 pixels inside every edge.
        const QRectF inside = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(8, 8, -8, -8);
        for (std::size_t i = 0; i < g.marks.size(); ++i) {
            // markPositions runs parallel to g.marks. An empty position means the mark was not
            // drawn, which is allowed only for an optional mark.
            const auto& at = picture.markPositions()[i];
            QVERIFY(at || g.marks[i].optional);
            if (!at)
                continue;
            ++shown;
            QVERIFY2(
                inside.contains(*at),
                qPrintable(QStringLiteral("mark %1 at %2, %3").arg(i).arg(at->x()).arg(at->y())));
            double nearest = 1e300;
            for (const auto& curve : picture.curvePaths())
                nearest = std::min(nearest, DistanceToCurve(*at, curve));
            // A drawn mark must lie within 1.5 pixels of the nearest drawn curve, whichever curve
            // that is.
            QVERIFY2(nearest <= 1.5, qPrintable(QString::number(nearest)));
        }
        QCOMPARE(shown, marksShown);

        // No label covers another; none of the points' or curves' labels
        // crosses a curve; the numbers of the axes stand at their values.
        const auto& labels = picture.labels();
        // Each pair of labels is compared once, and any overlap fails with both texts.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labels[i].rect.intersects(labels[j].rect),
                         qPrintable(Spoken(labels[i].text) + " / " + Spoken(labels[j].text)));
            const Label& l = labels[i];
            // Mark and curve labels must lie wholly inside the picture. Shrunk by one pixel on
            // each side, so that touching does not count, they must not meet any curve. Tick
            // labels are exempt from both rules.
            if (l.kind == Label::Kind::Mark || l.kind == Label::Kind::Curve) {
                QVERIFY2(QRectF(QPointF(0, 0), QSizeF(size)).contains(l.rect),
                         qPrintable(Spoken(l.text)));
                for (const auto& curve : picture.curvePaths())
                    QVERIFY2(!CrossesCurve(l.rect.adjusted(1, 1, -1, -1), curve),
                             qPrintable(Spoken(l.text)));
            }
        }
        int ticks = 0;
        for (const Label& l : labels) {
            if (l.kind != Label::Kind::Tick)
                continue;
            ++ticks;
            // The tick's text is parsed to an exact value. The label's centre must lie within one
            // pixel of that value's pixel along x, for the horizontal axis, or along y, for the
            // vertical one. Zero is exempt.
            const numbers::Rational value = TickValue(l.text);
            const QPointF onX = picture.pixelOf(value, numbers::Rational(0));
            const QPointF onY = picture.pixelOf(numbers::Rational(0), value);
            const bool atX = std::abs(l.rect.center().x() - onX.x()) <= 1;
            const bool atY = std::abs(l.rect.center().y() - onY.y()) <= 1;
            QVERIFY2(atX || atY || value.isZero(), qPrintable(Spoken(l.text)));
        }
        // Every case must write at least four axis numbers, even when no mark is drawn.
        QVERIFY(ticks >= 4);
    }

    void exploresWithTheMouseAndTheKeys()
    {
        auto* window = OpenWindow<windows::Eq_V2_D1>(Show::Modeless);
        const QList<QLineEdit*> boxes = {window->ui.Text1, window->ui.Text2, window->ui.Text5,
                                         window->ui.Text3, window->ui.Text4, window->ui.Text6};
        const QStringList values = {"3", "2", "7", "5", "-1", "3"};
        for (int i = 0; i < boxes.size(); ++i)
            Type(boxes[i], values[i]);
        QTest::mouseClick(window->ui.Command5, Qt::LeftButton);
        GraphWindow* graph = OpenGraph(window);
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        GraphView* view = graph->view();
        // Reads the first mark's current pixel, or (−1, −1) when it is not drawn. Each call
        // therefore sees the view after the latest action.
        const auto markPixel = [&] {
            return view->picture().markPositions().front().value_or(QPointF(-1, -1));
        };

        // The pointer over the meeting point reads its coordinates.
        QTest::mouseMove(view, markPixel().toPoint());
        // The pointer rests on the rounded pixel, yet the text reads the exact meeting point (1,
        // 2).
        QCOMPARE(Spoken(view->pointerText()), QStringLiteral("(1 ، 2)"));

        // Dragging moves the picture with the pointer.
        const QPointF before = markPixel();
        // A drag of (+40, −30) pixels must move the mark by the same amount, within half a pixel.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(view, QPoint(140, 70));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(140, 70));
        QVERIFY(QLineF(markPixel(), before + QPointF(40, -30)).length() < 0.5);

        // The wheel zooms about the pointer: the point under it stays.
        const QPointF under = markPixel();
        // A wheel delta of 120 sent at the mark's pixel must change the zoom while leaving that
        // point within half a pixel of where it was.
        QWheelEvent wheel(under, view->mapToGlobal(under), {}, QPoint(0, 120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        QVERIFY(QLineF(markPixel(), under).length() < 0.5);
        const double zoomedSpan = view->framing().view.x.span();

        // + and − about the middle, arrows move, Home goes back.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Minus);
        // Minus widens the x span. The zoom-in button then restores it to within 10⁻⁹ relative, so
        // the two steps use inverse factors.
        QVERIFY(view->framing().view.x.span() > zoomedSpan);
        QTest::mouseClick(Button(graph, "zoomInButton"), Qt::LeftButton);
        QVERIFY(std::abs(view->framing().view.x.span() - zoomedSpan) < 1e-9 * zoomedSpan);
        const QPointF beforeArrow = markPixel();
        QTest::keyClick(view, Qt::Key_Right);
        // The right arrow moves the mark left in pixels. Up moves it down, since pixel y grows
        // downward.
        QVERIFY(markPixel().x() < beforeArrow.x());
        QTest::keyClick(view, Qt::Key_Up);
        QVERIFY(markPixel().y() > beforeArrow.y());
        QTest::mouseClick(Button(graph, "resetButton"), Qt::LeftButton);
        const typeset::Framing framed = typeset::FrameGraph(graph->graph(), QSizeF(view->size()));
        // Reset must match a fresh FrameGraph computed for the graph at the view's current size.
        QCOMPARE(view->framing().view.x.low, framed.view.x.low);
        QCOMPARE(view->framing().view.y.high, framed.view.y.high);

        // Far away and deep inside, the numbers stay exact: moved ten
        // thousand widths away and back, measured there from an anchor of
        // its own, then zoomed in a hundred thousand times about the point.
        typeset::View far = view->framing().view;
        const QSizeF plot(view->size());
        for (double by : {1e4, -1e4})
            far = typeset::Panned(far, plot, QPointF(by * plot.width(), by * plot.height()));
        far = typeset::Zoomed(far, plot, markPixel(), 1e-5);
        // Within a pixel of the exact point, after twenty thousand widths.
        const typeset::Coordinates c = typeset::PointAt(far, plot, markPixel());
        // The tolerance is one pixel's width in value units, rounded to four significant digits by
        // 'e' with three decimals, then made exact.
        const numbers::Rational pixel =
            Q(QByteArray::number(far.x.span() / plot.width(), 'e', 3).toStdString());
        QVERIFY((c.x - numbers::Rational(1)).abs() <= pixel);
        QVERIFY((c.y - numbers::Rational(2)).abs() <= pixel);
        // A span below 10⁻⁴ confirms that the zoom took effect.
        QVERIFY(far.x.span() < 1e-4);
    }

    void copiesAndSaves()
    {
        auto* window = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        Type(window->ui.Text1, QStringLiteral("4"));
        Type(window->ui.Text2, QStringLiteral("-6"));
        QTest::mouseClick(window->ui.Command5, Qt::LeftButton);
        GraphWindow* graph = OpenGraph(window);
        QVERIFY(graph);

        // Clearing first means the image read next can only come from this copy.
        QApplication::clipboard()->clear();
        QTest::mouseClick(Button(graph, "copyButton"), Qt::LeftButton);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied->hasImage());
        const QImage image = qvariant_cast<QImage>(copied->imageData());
        // The copied image is twice the view's width. The plain text that goes with it carries the
        // solution line.
        QCOMPARE(image.width(), graph->view()->width() * 2);
        QVERIFY(Spoken(copied->text()).contains(QStringLiteral("الحل: س = 1.5")));

        QTemporaryDir dir;
        QString error;
        const QString png = dir.filePath(QStringLiteral("الرسم البياني.png"));
        // The file names are not ASCII. The .png file must begin with the eight-byte PNG
        // signature, and the .svg file must hold an opening and a closing svg tag.
        QVERIFY2(graph->save(png, &error), qPrintable(error));
        QFile pngFile(png);
        QVERIFY(pngFile.open(QIODevice::ReadOnly));
        QCOMPARE(pngFile.read(8), QByteArray("\x89PNG\r\n\x1a\n"));
        const QString svg = dir.filePath(QStringLiteral("الرسم البياني.svg"));
        QVERIFY2(graph->save(svg, &error), qPrintable(error));
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray svgText = svgFile.readAll();
        QVERIFY(svgText.contains("<svg"));
        QVERIFY(svgText.contains("</svg>"));
        // A folder that cannot be written says why and leaves nothing.
        QVERIFY(!graph->save(dir.filePath(QStringLiteral("no/such/folder/x.png")), &error));
        QVERIFY(!error.isEmpty());
    }

    // The worked solution's PDF carries the graph while the graph is open,
    // and only then.
    void workingPdfCarriesTheOpenGraph()
    {
        // pdfimages from poppler-utils counts the images embedded in a PDF. Without it the test is
        // skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
            QSKIP("needs pdfimages (Debian poppler-utils)");
        auto* window = OpenWindow<windows::Eq_V1_D2>(Show::Modeless);
        Type(window->ui.Text1, QStringLiteral("1"));
        Type(window->ui.Text2, QStringLiteral("-5"));
        Type(window->ui.Text3, QStringLiteral("6"));
        QTest::mouseClick(window->ui.Command4, Qt::LeftButton);
        WorkingWindow* working = OpenWorking(window);
        QVERIFY(working);
        QTemporaryDir dir;
        // Saves the worked solution as a PDF and counts its images from pdfimages -list. The count
        // is the output's lines minus the two heading lines, or −1 when saving fails.
        auto images = [&dir, working](const QString& name) {
            const QString path = dir.filePath(name);
            if (!working->savePdf(path))
                return -1;
            QProcess list;
            list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
            list.waitForFinished();
            // Two lines of heading, then one per image.
            return int(QString::fromUtf8(list.readAllStandardOutput())
                           .trimmed()
                           .split('\n')
                           .size()) -
                   2;
        };
        // Before the graph is opened the PDF holds no image; once it is open, exactly one.
        QCOMPARE(images(QStringLiteral("alone.pdf")), 0);
        QTest::mouseClick(window->ui.Command5, Qt::LeftButton);
        QVERIFY(OpenGraph(window));
        QCOMPARE(images(QStringLiteral("with graph.pdf")), 1);
    }
};

int main(int argc, char* argv[])
{
    // The class runs through the GUI test support's RunGuiTest instead of QTEST_GUILESS_MAIN,
    // because these tests open real windows.
    return testing::RunGuiTest<TestGraphWindow>(argc, argv);
}

#include "test_graph_window.moc"
