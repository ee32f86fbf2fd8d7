// The three-variable window driven as a student uses it: type the twelve
// numbers, click, read the three solution boxes or the message; and opened
// from the main menu, where it keeps the menu from taking input until it
// closes.
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "tests/support/gui_test.h"
#include "windows/frm1.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace platform;
using namespace windows;
using windows::frm1;

namespace
{

const QString notNumeric = QStringLiteral("يوجد قيمة أو أكثر غير رقمية");
const QString noSolution = QStringLiteral("عفواً .. لا يوجد حل لهذه المعادلات");
const QString infinitelyMany = QStringLiteral("عفواً .. لهذه المعادلات عدد لا نهائي من الحلول");
const QString tooLarge = QStringLiteral("عفواً .. الأعداد كبيرة جداً ولا يمكن حساب الحل");

// "a b c d | e f g h | i j k l": three rows of the coefficients of س, ص
// and ع and the right-hand side; "_" stands for an empty box.
QStringList rows(const QString& text)
{
    QStringList values;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (word != QLatin1String("|"))
            values << (word == QLatin1String("_") ? QString() : word);
    }
    return values;
}

// The twelve input boxes in the order the equations are written.
QList<QLineEdit*> inputs(const frm1* window)
{
    QList<QLineEdit*> boxes;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            boxes << window->Text1(4 * (i - 1) + j);
        boxes << window->b(i);
    }
    return boxes;
}

QStringList texts(const QList<QLineEdit*>& boxes)
{
    QStringList result;
    for (const QLineEdit* box : boxes)
        result << GetText(box);
    return result;
}

QStringList answers(const frm1* window)
{
    return texts({window->ans(1), window->ans(2), window->ans(3)});
}

void typeRows(frm1* window, const QStringList& values)
{
    const QList<QLineEdit*> boxes = inputs(window);
    for (int n = 0; n < boxes.size(); ++n) {
        boxes[n]->clear();
        testing::TypeText(boxes[n], values.at(n));
    }
}

std::optional<testing::SeenMessage> solveRows(frm1* window, const QStringList& values)
{
    typeRows(window, values);
    return testing::AnswerMessage(
        [window] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); });
}

} // namespace

class TestFrm1 : public QObject
{
    Q_OBJECT

    QPointer<frm1> window;

  private Q_SLOTS:
    void init()
    {
        // The menu opens frm1 modal; here it stays open beside the test.
        window = OpenWindow<frm1>(Show::Modeless);
        QVERIFY(window);
    }

    void cleanup() { testing::CloseAllWindows(); }

    void solve_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("solution"); // ans(1..3) afterwards
        QTest::addColumn<QString>("message");      // empty: no message

        const QString none;
        // An earlier solve leaves " 7", " 8", " 9" before each row; a message
        // leaves them.
        const QStringList earlier{QStringLiteral(" 7"), QStringLiteral(" 8"), QStringLiteral(" 9")};
        const QStringList oneTwoThree{QStringLiteral(" 1"), QStringLiteral(" 2"),
                                      QStringLiteral(" 3")};

        QTest::newRow("2, 3, -1") << rows("2 1 -1 8 | -3 -1 2 -11 | -2 1 2 -3")
                                  << QStringList{" 2", " 3", "-1"} << none;
        QTest::newRow("zero pivot at k = 1, rows 1 and 2 exchanged")
            << rows("0 1 1 5 | 1 0 1 4 | 1 1 0 3") << oneTwoThree << none;
        QTest::newRow("zero pivot at k = 2, rows 2 and 3 exchanged")
            << rows("1 1 1 6 | 1 1 2 9 | 1 2 1 8") << oneTwoThree << none;
        QTest::newRow("zero pivot with zero below, rows 1 and 3 exchanged")
            << rows("0 1 1 5 | 0 1 2 8 | 1 1 1 6") << oneTwoThree << none;
        QTest::newRow("one third, five decimals without leading 0")
            << rows("3 0 0 1 | 0 2 0 -3 | 0 0 1 2.5") << QStringList{" .33333", "-1.5", " 2.5"}
            << none;
        QTest::newRow("rounded at the fifth decimal")
            << rows("1 0 0 2.000004 | 0 1 0 2.000006 | 0 0 1 0")
            << QStringList{" 2", " 2.00001", " 0"} << none;
        // Doubles left a rounding residue as the last pivot here and showed
        // -.08, .26, 0.
        QTest::newRow("singular, third row the sum of the others")
            << rows("7 6 8 1 | 1 8 1 2 | 8 14 9 3") << earlier << infinitelyMany;
        QTest::newRow("singular tenths, no solution")
            << rows("0.1 0.2 0.3 1 | 0.4 0.5 0.6 2 | 0.5 0.7 0.9 3.1") << earlier << noSolution;
        // A tiny first pivot once gave 0, 1, 1.
        QTest::newRow("first pivot 1E-17")
            << rows("1E-17 1 0 1 | 1 1 0 2 | 0 0 1 1") << QStringList{" 1", " 1", " 1"} << none;
        QTest::newRow("tie at the fifth decimal, away from zero")
            << rows("64 0 0 -235 | 0 1 0 0.000005 | 0 0 1 -0.000005")
            << QStringList{"-3.67188", " 1E-05", "-1E-05"} << none;
        QTest::newRow("decimals") << rows("0.1 .7 0.3 0.9 | 0.2 0.3 0.9 0.4 | 0.7 0.1 0.6 0.5")
                                  << QStringList{" .63107", " 1.24272", "-.11003"} << none;
        QTest::newRow("empty and letters count as 0, 5abc as 5")
            << rows("5abc _ x 10 | _ 2 _ 4 | abc _ 1 3") << QStringList{" 2", " 2", " 3"} << none;
        QTest::newRow("Arabic-Indic digits and decimal comma")
            << rows("٢ 0 0 ٤ | 0 0,5 0 1 | 0 0 1 ٦") << QStringList{" 2", " 2", " 6"} << none;
        QTest::newRow("negative that vanishes at five decimals")
            << rows("1 0 0 -0.000001 | 0 1 0 1 | 0 0 1 1") << QStringList{" 0", " 1", " 1"} << none;
        QTest::newRow("large value in the general form")
            << rows("1 0 0 1e20 | 0 1 0 -2.5E+16 | 0 0 1 1")
            << QStringList{" 1E+20", "-2.5E+16", " 1"} << none;
        QTest::newRow("a tiny quotient vanishes at five decimals")
            << rows("1e300 0 0 1e-300 | 0 1 0 1 | 0 0 1 1") << QStringList{" 0", " 1", " 1"}
            << none;
        // Nothing overflows any more: huge multipliers, quotients and sums
        // are exact.
        QTest::newRow("a huge multiplier") << rows("1e-300 0 0 1 | 1e10 1 0 1 | 0 0 1 1")
                                           << QStringList{" 1E+300", "-1E+310", " 1"} << none;
        QTest::newRow("a quotient beyond the range of a double")
            << rows("1 0 0 1 | 0 1 0 1 | 0 0 1e-300 1e300") << QStringList{" 1", " 1", " 1E+600"}
            << none;
        QTest::newRow("a sum beyond the range of a double")
            << rows("1 1e308 1e308 0 | 0 1 0 1 | 0 0 1 1") << QStringList{"-2E+308", " 1", " 1"}
            << none;

        QTest::newRow("all empty") << rows("_ _ _ _ | _ _ _ _ | _ _ _ _") << earlier << notNumeric;
        QTest::newRow("singular, third pivot exactly 0")
            << rows("1 2 3 1 | 4 5 6 2 | 7 8 9 3") << earlier << infinitelyMany;
        QTest::newRow("singular, other right-hand side")
            << rows("1 2 3 1 | 4 5 6 2 | 7 8 9 4") << earlier << noSolution;
        QTest::newRow("all typed as 0")
            << rows("0 0 0 0 | 0 0 0 0 | 0 0 0 0") << earlier << infinitelyMany;
        QTest::newRow("a row of zeros equal to 1")
            << rows("0 0 0 1 | 1 0 0 1 | 0 1 0 1") << earlier << noSolution;
        QTest::newRow("first column 0")
            << rows("0 1 2 1 | 0 3 1 2 | 0 1 1 3") << earlier << noSolution;
        QTest::newRow("singular with 3abc on the right")
            << rows("1 2 3 1 | 4 5 6 2 | 7 8 9 3abc") << earlier << notNumeric;
        QTest::newRow("row of letters")
            << rows("a b c d | 1 2 3 4 | 2 1 1 1") << earlier << notNumeric;
        QTest::newRow("one empty box in a singular system")
            << rows("1 2 3 _ | 2 4 6 0 | 1 1 1 1") << earlier << notNumeric;

        QTest::newRow("box beyond range")
            << rows("1 0 0 1 | 0 1 0 9e999 | 0 0 1 1") << earlier << tooLarge;
        QTest::newRow("box beyond range before letters")
            << rows("1e400abc _ _ _ | _ _ _ _ | _ _ _ _") << earlier << tooLarge;
        // What would show other digits than it holds is not read at all.
        QTest::newRow("an override in a box")
            << rows("1 0 0 \u202E12 | 0 1 0 1 | 0 0 1 1") << earlier << notNumeric;
    }

    void solve()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, solution);
        QFETCH(QString, message);

        QVERIFY(!solveRows(window, rows("1 0 0 7 | 0 1 0 8 | 0 0 1 9")));
        QCOMPARE(answers(window), (QStringList{" 7", " 8", " 9"}));

        const auto seen = solveRows(window, boxes);
        QCOMPARE(answers(window), solution);
        QCOMPARE(texts(inputs(window)), boxes); // never emptied
        if (message.isEmpty()) {
            QVERIFY(!seen);
        } else {
            QVERIFY(seen);
            QCOMPARE(seen->text, message);
            QCOMPARE(seen->title, QStringLiteral("تلمراز"));
            QCOMPARE(seen->icon, QMessageBox::Critical);
            QCOMPARE(seen->buttons, QStringList{QStringLiteral("موافق")});
        }
    }

    void newStartEmptiesAllFifteenBoxes()
    {
        QVERIFY(!solveRows(window, rows("2 1 -1 8 | -3 -1 2 -11 | -2 1 2 -3")));
        QTest::mouseClick(window->ui.Command2, Qt::LeftButton);
        QCOMPARE(texts(inputs(window)), QStringList(12, QString()));
        QCOMPARE(answers(window), QStringList(3, QString()));

        // Solving right after it finds only empty boxes.
        const auto seen = testing::AnswerMessage(
            [this] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); });
        QVERIFY(seen);
        QCOMPARE(seen->text, notNumeric);
        QCOMPARE(answers(window), QStringList(3, QString()));
    }

    void backAndCloseBoxCloseAndReopeningStartsEmpty()
    {
        QVERIFY(!solveRows(window, rows("2 1 -1 8 | -3 -1 2 -11 | -2 1 2 -3")));
        QTest::mouseClick(window->ui.Command3, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);

        window = OpenWindow<frm1>(Show::Modeless);
        QCOMPARE(texts(inputs(window)), QStringList(12, QString()));
        QCOMPARE(answers(window), QStringList(3, QString()));

        typeRows(window, rows("1 0 0 7 | 0 1 0 8 | 0 0 1 9"));
        window->close(); // the title bar's close box
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        window = OpenWindow<frm1>(Show::Modeless);
        QCOMPARE(texts(inputs(window)), QStringList(12, QString()));
    }

    void keyboard()
    {
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), window->Text1(1));
        const QList<QWidget*> order = {
            window->Text1(2),    window->Text1(3),    window->b(1),        window->Text1(5),
            window->Text1(6),    window->Text1(7),    window->b(2),        window->Text1(9),
            window->Text1(10),   window->Text1(11),   window->b(3),        window->ui.Command1,
            window->ui.Command2, window->ui.Command3, window->ans(1),      window->ans(2),
            window->ans(3),      window->ui.Command4, window->ui.Command6, window->Text1(1)};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Enter and Escape in a box do nothing: no default or cancel button.
        typeRows(window, rows("2 1 -1 8 | -3 -1 2 -11 | -2 1 2 -3"));
        QTest::keyClick(window->b(3), Qt::Key_Return);
        QTest::keyClick(window->b(3), Qt::Key_Escape);
        QCOMPARE(answers(window), QStringList(3, QString()));
        QVERIFY(window->isVisible());
        // The solution boxes are locked but can be selected and copied.
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(window->ans(i)->isReadOnly());
            QCOMPARE(window->ans(i)->focusPolicy(), Qt::StrongFocus);
        }
    }

    void layout()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("معادلات الدرجة الأولى بثلاثة متغيرات"));
        QCOMPARE(window->size(), QSize(503, 436));
        QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
        // Text1 has no index 4 or 8: each row's fourth number is in b.
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(window->Text1.contains(n), n % 4 != 0 && n < 12);
        QVERIFY(!window->findChild<QLineEdit*>(QStringLiteral("Text1_4")));
        QVERIFY(!window->findChild<QLineEdit*>(QStringLiteral("Text1_8")));
        // Each row reads from right to left as the equation is written: the
        // coefficients of س, ص and ع, then the right-hand side, each box in
        // line with the others of its row.
        for (int i = 1; i <= 3; ++i) {
            const QList<QLineEdit*> row = inputs(window).mid(4 * (i - 1), 4);
            for (int n = 1; n < 4; ++n) {
                QVERIFY(row[n]->geometry().right() < row[n - 1]->geometry().left());
                QCOMPARE(row[n]->y(), row[0]->y());
            }
        }
        // The solutions stand one under the other, س first, as a solution
        // is written out, each box wide enough for a whole result.
        for (int i = 2; i <= 3; ++i) {
            QVERIFY(window->ans(i)->geometry().top() > window->ans(i - 1)->geometry().bottom());
            QCOMPARE(window->ans(i)->x(), window->ans(1)->x());
        }

        // The dark red rule under the title, 3 pixels thick.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage picture = window->grab().toImage();
        const QColor darkRed(192, 0, 0);
        for (int y = 63; y <= 65; ++y)
            QCOMPARE(picture.pixelColor(248, y), darkRed);
        QVERIFY(picture.pixelColor(248, 62) != darkRed);
        QVERIFY(picture.pixelColor(248, 66) != darkRed);
    }

    // Opened from the main menu, frm1 is modal: a real click on the menu
    // reaches nothing until frm1 closes, and the menu's handler waits for it.
    void menuOpensItModal()
    {
        CloseWindow(window); // opened by init, and modeless
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // The menu's first button opens the first-degree window.
        const QPoint firstButton =
            menu->ui.Command1->mapTo(menu, menu->ui.Command1->rect().center());

        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<frm1*>(QApplication::activeModalWidget());
            // Ends the modal wait whatever happens below.
            const auto closeAtEnd = qScopeGuard([] {
                if (QWidget* open = QApplication::activeModalWidget())
                    CloseWindow(open);
            });
            QVERIFY(modal);
            QVERIFY(QTest::qWaitForWindowExposed(modal));
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, firstButton);
            QCOMPARE(testing::VisibleWindowCount(), 2);

            QVERIFY(!solveRows(modal, rows("2 1 -1 8 | -3 -1 2 -11 | -2 1 2 -3")));
            QCOMPARE(answers(modal), (QStringList{" 2", " 3", "-1"}));
            checked = true;
            QTest::mouseClick(modal->windowHandle(), Qt::LeftButton, {},
                              modal->ui.Command3->geometry().center());
        });
        QTest::mouseClick(menu->ui.Command6, Qt::LeftButton);
        QVERIFY(checked);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(testing::VisibleWindowCount(), 1);

        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, firstButton);
        QCOMPARE(testing::VisibleWindowCount(), 2);
    }
};

int main(int argc, char* argv[])
{
    return testing::RunGuiTest<TestFrm1>(argc, argv);
}

#include "test_frm1.moc"
