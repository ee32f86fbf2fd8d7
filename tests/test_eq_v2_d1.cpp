// The two-variable system window driven as a student uses it: type the two
// rows into the boxes, click, read the result boxes or the message.
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v2_d1.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace platform;
using namespace windows;
using windows::Eq_V2_D1;

namespace
{
// Expected message when any of the six boxes fails to read as a number; only after this one are
// all six inputs emptied.
const QString notNumeric = QStringLiteral("يوجد قيمة أو أكثر غير رقمية");
// Expected message when the two rows describe parallel lines with no common point.
const QString noSolution = QStringLiteral("عفواً .. لا يوجد حل لهاتين المعادلتين");
// Expected message when the two rows describe the same line.
const QString infinitelyMany = QStringLiteral("عفواً .. لهاتين المعادلتين عدد لا نهائي من الحلول");

// The six inputs as the rows read: a, b, e of the first row, c, d, f of the
// second (a س + b ص = e).
struct System {
    // A default-built System has six empty strings, which the "all empty" row uses.
    QString a, b, e, c, d, f;
};

// 2 س + 3 ص = 8, س − ص = −1: س = 1, ص = 2.
const System solvable{"2", "3", "8", "1", "-1", "-1"};
} // namespace

// Registers System as a metatype so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(System)

class TestEqV2D1 : public QObject
{
    Q_OBJECT

    Eq_V2_D1* window = nullptr;

    // Maps the rows onto the boxes: Text1, Text2 and Text5 hold a, b and e, and Text3, Text4 and
    // Text6 hold c, d and f. The order matches texts(), so index i pairs a box with its value.
    QList<QLineEdit*> inputs() const
    {
        const auto& ui = window->ui;
        return {ui.Text1, ui.Text2, ui.Text5, ui.Text3, ui.Text4, ui.Text6};
    }

    // The six values in the same order as inputs().
    static QStringList texts(const System& s) { return {s.a, s.b, s.e, s.c, s.d, s.f}; }

    QStringList inputTexts() const
    {
        QStringList result;
        for (const QLineEdit* box : inputs())
            result << GetText(box);
        return result;
    }

    // Clears each input box before typing, so the typed value replaces whatever an earlier call
    // left.
    void type(const System& s)
    {
        const QStringList values = texts(s);
        for (int i = 0; i < values.size(); ++i) {
            inputs().at(i)->clear();
            testing::TypeText(inputs().at(i), values.at(i));
        }
    }

    // Clicks Command1 and returns the message box the click raised, or nothing when none appeared.
    std::optional<testing::SeenMessage> clickSolve()
    {
        return testing::AnswerMessage(
            [this] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); });
    }

    std::optional<testing::SeenMessage> solve(const System& s)
    {
        type(s);
        return clickSolve();
    }

    // Every error box must carry the given text, the expected title, the critical icon and exactly
    // one button with the expected caption.
    static void verifyErrorBox(const std::optional<testing::SeenMessage>& seen, const QString& text)
    {
        QVERIFY(seen);
        QCOMPARE(seen->text, text);
        QCOMPARE(seen->title, QStringLiteral("خطأ"));
        QCOMPARE(seen->icon, QMessageBox::Critical);
        QCOMPARE(seen->buttons, QStringList{QStringLiteral("موافق")});
    }

  private Q_SLOTS:
    // Runs before every test function; fails it at once if no window was opened.
    void init()
    {
        window = OpenWindow<Eq_V2_D1>(Show::Modeless);
        QVERIFY(window);
    }

    // Closes every window after each function, so the next init opens a new, empty window.
    void cleanup() { testing::CloseAllWindows(); }

    // Each row gives a system, the expected Text7 and Text8 and the expected message. The results
    // follow Cramer's rule: D = ad − bc, x = (ed − bf) / D and y = (af − ec) / D.
    void solve_data()
    {
        QTest::addColumn<System>("system");
        QTest::addColumn<QString>("x");       // Text7 afterwards
        QTest::addColumn<QString>("y");       // Text8 afterwards
        QTest::addColumn<QString>("message"); // empty: no message

        // An earlier solve leaves "1" and "2" in the result boxes before each
        // row, so a row that keeps them is told from one that writes them.
        const QString kept1 = QStringLiteral("1");
        // From the seeding system: D = −2 − 3 = −5, x = (−8 + 3) / −5 = 1 and y = (−2 − 8) / −5 =
        // 2.
        const QString kept2 = QStringLiteral("2");

        // D = −2 − 6 = −8, x = (−12 + 36) / −8 = −3 and y = (−18 − 18) / −8 = 4.5.
        QTest::newRow("negative and fractional results")
            << System{"1", "2", "6", "3", "-2", "-18"} << "-3"
            << "4.5"
            << "";
        // D = −1 − 1 = −2, x = (−1 − 0) / −2 = 0.5 and y = (0 − 1) / −2 = 0.5.
        QTest::newRow("halves") << System{"1", "1", "1", "1", "-1", "0"} << "0.5"
                                << "0.5"
                                << "";
        // x = 1/3 and y = 2/3, each rounded to 15 significant digits, so the last digit of y
        // rounds up to 7.
        QTest::newRow("thirds, 15 digits")
            << System{"3", "0", "1", "0", "3", "2"} << "0.333333333333333"
            << "0.666666666666667"
            << "";
        // D = 4 − 6 = −2, and both numerators are 0; a quotient 0 / −2 must be written "0".
        QTest::newRow("zero numerators over a negative D write 0, not -0")
            << System{"1", "2", "0", "3", "4", "0"} << "0"
            << "0"
            << "";
        // The first row's system, typed with Arabic-Indic digits, a Unicode minus sign and the
        // Arabic decimal separator.
        QTest::newRow("Arabic-Indic digits, minus signs and decimal separator")
            << System{"١", "٢", "٦", "٣٫٠", "−٢", "-١٨"} << "-3"
            << "4.5"
            << "";
        // The same system again, with upper- and lower-case exponents.
        QTest::newRow("exponents") << System{"1E0", "2e0", "0.6E1", "3", "-2", "-1.8E+1"} << "-3"
                                   << "4.5"
                                   << "";

        // D is exactly zero: which case it is comes from the ranks.
        QTest::newRow("parallel rows, same line")
            << System{"1", "2", "3", "2", "4", "6"} << kept1 << kept2 << infinitelyMany;
        // D = 4 − 4 = 0. The coefficient rows have rank 1, but adding the right-hand sides raises
        // the rank to 2, so there is no solution.
        QTest::newRow("parallel rows, no common point")
            << System{"1", "2", "3", "2", "4", "7"} << kept1 << kept2 << noSolution;
        // The second row is 7 × the first; doubles once showed 2.16E+16.
        QTest::newRow("tenths, 7 times the first row, other right-hand side")
            << System{"0.1", "0.3", "1", "0.7", "2.1", "5"} << kept1 << kept2 << noSolution;
        // With every part of the second row 7 times the first, the ranks stay equal and the lines
        // coincide.
        QTest::newRow("tenths, 7 times the first row, same right-hand side")
            << System{"0.1", "0.3", "1", "0.7", "2.1", "7"} << kept1 << kept2 << infinitelyMany;
        // Both ranks are 0, so every pair (x, y) solves it.
        QTest::newRow("all zero") << System{"0", "0", "0", "0", "0", "0"} << kept1 << kept2
                                  << infinitelyMany;
        // The row 0 = 1 raises the augmented rank above the coefficient rank of 0.
        QTest::newRow("0 س + 0 ص = 1")
            << System{"0", "0", "1", "0", "0", "0"} << kept1 << kept2 << noSolution;
        // Both ranks are 1; the zero row adds nothing.
        QTest::newRow("one row of zeros, the other a line")
            << System{"0", "0", "0", "1", "2", "3"} << kept1 << kept2 << infinitelyMany;
        // The row 0 = 2 makes the augmented rank 2 while the coefficient rank is 1.
        QTest::newRow("one row of zeros equal to 2, the other a line")
            << System{"0", "0", "2", "1", "2", "3"} << kept1 << kept2 << noSolution;
        // D = 0 · (−1) − 0 · 0 is a negative zero and must still count as zero. The ranks 1 and 2
        // then give no solution.
        QTest::newRow("D is negative zero")
            << System{"0", "0", "1", "0", "-1", "1"} << kept1 << kept2 << noSolution;
        // Rows (0, 2 | 4) and (0, 1 | 2) are the same line y = 2; both ranks are 1.
        QTest::newRow("a column of zeros, same line")
            << System{"0", "2", "4", "0", "1", "2"} << kept1 << kept2 << infinitelyMany;

        // Exact: tiny is not zero, and no result lies beyond reach.
        QTest::newRow("a tiny D is no zero")
            << System{"1E-200", "0", "1", "0", "1E-200", "1"} << "1E+200"
            << "1E+200"
            << "";
        // D = 1E+400 − 1, x = (1E+200 − 1) / D = 1 / (1E+200 + 1), shown as 1E-200, and y works
        // out the same way.
        QTest::newRow("products far beyond the range of a double")
            << System{"1E+200", "1", "1", "1", "1E+200", "1"} << "1E-200"
            << "1E-200"
            << "";
        // D = 1E+308 + 1E+308 = 2E+308, past the largest double. x = (1 + 1E+308) / 2E+308 and y =
        // (1E+308 − 1) / 2E+308 both show 0.5.
        QTest::newRow("a difference beyond the range of a double")
            << System{"1E+308", "-1E+308", "1", "1", "1", "1"} << "0.5"
            << "0.5"
            << "";
        // x = 1E+10 / 1E-300 = 1E+310, and y = 1 from the second row.
        QTest::newRow("a quotient beyond the range of a double")
            << System{"1E-300", "0", "1E+10", "0", "1", "1"} << "1E+310"
            << "1"
            << "";
        // x = 1E-300 / 1E+300 = 1E-600, below the smallest double, and y = 1.
        QTest::newRow("a tiny quotient")
            << System{"1E+300", "0", "1E-300", "0", "1", "1"} << "1E-600"
            << "1"
            << "";

        // Not numeric: checked first, before anything is computed.
        QTest::newRow("all empty") << System{} << kept1 << kept2 << notNumeric;
        QTest::newRow("letter in Text1")
            << System{"x", "3", "8", "1", "-1", "-1"} << kept1 << kept2 << notNumeric;
        QTest::newRow("letters in Text6")
            << System{"2", "3", "8", "1", "-1", "abc"} << kept1 << kept2 << notNumeric;
        QTest::newRow("Text5 empty")
            << System{"2", "3", "", "1", "-1", "-1"} << kept1 << kept2 << notNumeric;
        // A number followed by a letter is refused as a whole, not read up to the letter.
        QTest::newRow("number with trailing letter")
            << System{"2", "3", "8", "1", "-1x", "-1"} << kept1 << kept2 << notNumeric;
        // A value of 1E+400 in a box counts as not numeric, even though results of that size are
        // shown.
        QTest::newRow("beyond the range of a double")
            << System{"2", "3", "8", "1", "-1", "1E+400"} << kept1 << kept2 << notNumeric;
        // Parallel rows next to a letter still give the non-numeric message, so the numeric check
        // runs before the rank test.
        QTest::newRow("parallel rows beside a letter is not numeric")
            << System{"1", "2", "3", "2", "4", "z"} << kept1 << kept2 << notNumeric;
    }

    void solve()
    {
        QFETCH(System, system);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, message);

        // Seeds Text7 and Text8 with 1 and 2, so a row that leaves the results untouched can be
        // told apart.
        QVERIFY(!solve(solvable));
        QCOMPARE(GetText(window->ui.Text7), QStringLiteral("1"));
        QCOMPARE(GetText(window->ui.Text8), QStringLiteral("2"));

        const auto seen = solve(system);
        QCOMPARE(GetText(window->ui.Text7), x);
        QCOMPARE(GetText(window->ui.Text8), y);
        // A solved row keeps the inputs as typed. The non-numeric message empties all six, since
        // QStringList(6) holds six empty strings. The other messages keep the inputs.
        if (message.isEmpty()) {
            QVERIFY(!seen);
            QCOMPARE(inputTexts(), texts(system));
        } else if (message == notNumeric) {
            verifyErrorBox(seen, message);
            QCOMPARE(inputTexts(), QStringList(6));
        } else {
            verifyErrorBox(seen, message);
            QCOMPARE(inputTexts(), texts(system));
        }
    }

    // On a new window, clicking with six empty boxes gives the non-numeric message and a parallel
    // system gives the no-solution message. The result boxes stay empty after both.
    void newWindowAnswersNotNumericAndNoSolutionWithEmptyResults()
    {
        verifyErrorBox(clickSolve(), notNumeric);
        QCOMPARE(GetText(window->ui.Text7), QString());
        QCOMPARE(GetText(window->ui.Text8), QString());

        verifyErrorBox(solve({"1", "2", "3", "2", "4", "7"}), noSolution);
        QCOMPARE(GetText(window->ui.Text7), QString());
        QCOMPARE(GetText(window->ui.Text8), QString());
    }

    void changingOneBoxRecomputesBothResults()
    {
        QVERIFY(!solve(solvable));
        // 2 س + 3 ص = 13, س − ص = −1: س = 2, ص = 3.
        window->ui.Text5->clear();
        testing::TypeText(window->ui.Text5, QStringLiteral("13"));
        QVERIFY(!clickSolve());
        QCOMPARE(GetText(window->ui.Text7), QStringLiteral("2"));
        QCOMPARE(GetText(window->ui.Text8), QStringLiteral("3"));

        // And from huge numbers back to small ones.
        QVERIFY(!solve({"1E+200", "1", "1", "1", "1E+200", "1"}));
        QCOMPARE(GetText(window->ui.Text7), QStringLiteral("1E-200"));
        // Only Text1 and Text4 change, so the rows become 1, 1, 1 and 1, −1, 1, with D = −1 − 1 =
        // −2.
        window->ui.Text1->clear();
        testing::TypeText(window->ui.Text1, QStringLiteral("1"));
        window->ui.Text4->clear();
        testing::TypeText(window->ui.Text4, QStringLiteral("-1"));
        // س + ص = 1, س − ص = 1: س = 1, ص = 0.
        QVERIFY(!clickSolve());
        // x = (−1 − 1) / −2 = 1 and y = (1 − 1) / −2 = 0, replacing the tiny results from before.
        QCOMPARE(GetText(window->ui.Text7), QStringLiteral("1"));
        QCOMPARE(GetText(window->ui.Text8), QStringLiteral("0"));
    }

    // Command3 must empty all six inputs and both results and keep the window open.
    void newStartEmptiesAllEightBoxes()
    {
        QVERIFY(!solve(solvable));
        QTest::mouseClick(window->ui.Command3, Qt::LeftButton);
        QCOMPARE(inputTexts(), QStringList(6));
        QCOMPARE(GetText(window->ui.Text7), QString());
        QCOMPARE(GetText(window->ui.Text8), QString());
        QVERIFY(window->isVisible());
    }

    // Both Command2 and the close box hide the window, and a window opened again afterwards starts
    // with every box empty.
    void backAndCloseBoxCloseAndReopeningStartsEmpty()
    {
        QVERIFY(!solve(solvable));
        QTest::mouseClick(window->ui.Command2, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        window = OpenWindow<Eq_V2_D1>(Show::Modeless);
        QCOMPARE(inputTexts(), QStringList(6));
        QCOMPARE(GetText(window->ui.Text7), QString());
        QCOMPARE(GetText(window->ui.Text8), QString());

        QVERIFY(!solve(solvable));
        window->close();
        QVERIFY(!window->isVisible());
        window = OpenWindow<Eq_V2_D1>(Show::Modeless);
        QCOMPARE(inputTexts(), QStringList(6));
        QCOMPARE(GetText(window->ui.Text7), QString());
    }

    // The menu's Command2 opens this window modeless with its title, with no modal widget active.
    // A second click brings back the same window with its typed text.
    void mainMenuOpensItModelessOnce()
    {
        CloseWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Built directly: opening the menu through OpenWindow would run its
        // one-copy check, which the shell's own test exercises.
        shell::main menu;
        menu.show();
        QTest::mouseClick(menu.ui.Command2, Qt::LeftButton);
        window = OpenWindow<Eq_V2_D1>(Show::Modeless);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(window->windowTitle(), QStringLiteral("معادلات الدرجة الأولى بمتغيرين"));

        // A second click brings the same window with its texts.
        testing::TypeText(window->ui.Text1, QStringLiteral("7"));
        QTest::mouseClick(menu.ui.Command2, Qt::LeftButton);
        QCOMPARE(OpenWindow<Eq_V2_D1>(Show::Modeless), window);
        QCOMPARE(GetText(window->ui.Text1), QStringLiteral("7"));
    }

    void guideLinesAndResultLabels()
    {
        // The platform may put a right-to-left mark before a label's text.
        const auto caption = [](const QLabel* label) {
            QString text = label->text();
            text.remove(QChar(0x200F));
            return text;
        };
        // Label8 and Label9 are looked up by name and indexed from 0: the two row guide lines,
        // then the two result captions.
        const ControlArray<QLabel> Label8(window, QStringLiteral("Label8"));
        const ControlArray<QLabel> Label9(window, QStringLiteral("Label9"));
        QCOMPARE(caption(Label8(0)), QStringLiteral("(أ) س + (ب) ص = ع"));
        QCOMPARE(caption(Label8(1)), QStringLiteral("(ج) س + (د) ص = ق"));
        QCOMPARE(caption(Label9(0)), QStringLiteral(" س ="));
        QCOMPARE(caption(Label9(1)), QStringLiteral(" ص ="));
        // Each row reads right to left as its guide line: a س + b ص = e.
        const auto& ui = window->ui;
        // Within the first row each box and label sits left of the one before it, matching the
        // right-to-left guide line.
        QVERIFY(ui.Text1->x() > ui.Label1->x());
        QVERIFY(ui.Label1->x() > ui.Text2->x());
        QVERIFY(ui.Text2->x() > ui.Label2->x());
        QVERIFY(ui.Label2->x() > ui.Label5->x());
        QVERIFY(ui.Label5->x() > ui.Text5->x());
        QVERIFY(ui.Text7->x() > ui.Text8->x());
    }

    // Tab walks the first row, then the second row, the three buttons, both results and the
    // remaining buttons, then wraps to Text1.
    void keyboard()
    {
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), window->ui.Text1);
        const auto& ui = window->ui;
        const QList<QWidget*> order = {ui.Text2,    ui.Text5,    ui.Text3,    ui.Text4, ui.Text6,
                                       ui.Command1, ui.Command3, ui.Command2, ui.Text7, ui.Text8,
                                       ui.Command4, ui.Command5, ui.Command6, ui.Text1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Enter and Escape in a box do nothing: no button is a default button.
        type(solvable);
        QTest::keyClick(ui.Text6, Qt::Key_Return);
        QTest::keyClick(ui.Text6, Qt::Key_Escape);
        // Text7 staying empty shows neither key ran a solve.
        QCOMPARE(GetText(ui.Text7), QString());
        QVERIFY(window->isVisible());
        // The result boxes are locked, but take the focus so their text can
        // be selected and copied.
        for (QLineEdit* result : {ui.Text7, ui.Text8}) {
            QVERIFY(result->isReadOnly());
            QCOMPARE(result->focusPolicy(), Qt::StrongFocus);
        }
        // A key typed into the read-only result box changes nothing.
        QTest::keyClick(ui.Text7, Qt::Key_1);
        QCOMPARE(GetText(ui.Text7), QString());
    }
};

int main(int argc, char* argv[])
{
    // Hands the fixture to the shared GUI test runner.
    return testing::RunGuiTest<TestEqV2D1>(argc, argv);
}

#include "test_eq_v2_d1.moc"
