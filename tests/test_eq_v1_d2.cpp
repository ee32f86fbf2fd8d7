// The quadratic window driven as a student uses it: type a, b and c, click,
// read the two root boxes or the message.
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d2.h"

#include <QApplication>
#include <QTest>

using namespace platform;
using namespace windows;
using windows::Eq_V1_D2;

namespace
{
// Expected text of the error box shown when any coefficient box fails to read as a number, and the
// only message after which solve() expects all three coefficient boxes to be emptied.
const QString notNumeric = QStringLiteral("يوجد قيمة أو أكثر غير رقمية");
// Expected text when a reads as zero, whether typed as 0, -0 or 0.0 or given below 1E-4000; the
// coefficients and the earlier roots stay as they were.
const QString zero = QStringLiteral("عفواً .. لا يمكن قبول الصفر في هذه الخانة");
// Expected text when the discriminant b² − 4ac is negative; the root boxes keep whatever an
// earlier solve wrote.
const QString noRealSolution = QStringLiteral("عفواً لا يوجد حل حقيقي لهذه المعادلة !!");
} // namespace

// Qt Test fixture for the quadratic window. init opens a window before every test function and
// cleanup closes all windows after it, so each function starts from empty boxes. solve_data feeds
// the data-driven solve; the other slots drive editing, the three buttons, the menu, the layout
// and the keyboard.
class TestEqV1D2 : public QObject
{
    Q_OBJECT

    Eq_V1_D2* window = nullptr;

    // Clears the three coefficient boxes so each call starts from empty boxes, types a, b and c,
    // then clicks Command1 inside AnswerMessage. The result holds the message box that click
    // raised, or is empty when none appeared.
    std::optional<testing::SeenMessage> solve(const QString& a, const QString& b, const QString& c)
    {
        window->ui.Text1->clear();
        window->ui.Text2->clear();
        window->ui.Text3->clear();
        testing::TypeText(window->ui.Text1, a);
        testing::TypeText(window->ui.Text2, b);
        testing::TypeText(window->ui.Text3, c);
        return testing::AnswerMessage(
            [this] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); });
    }

    // The five texts in the order a, b, c, first root, second root, for checking in one comparison
    // that every box is empty.
    QStringList boxes() const
    {
        return {GetText(window->ui.Text1), GetText(window->ui.Text2), GetText(window->ui.Text3),
                GetText(window->ui.Text4), GetText(window->ui.Text5)};
    }

  private Q_SLOTS:
    // Runs before every test function; QVERIFY fails the function at once if OpenWindow gave no
    // window.
    void init()
    {
        window = OpenWindow<Eq_V1_D2>(Show::Modeless);
        QVERIFY(window);
    }

    // Closing everything after each function means the next init's OpenWindow builds a new window
    // instead of returning the open one, as it does in menuOpensItModelessOnce.
    void cleanup() { testing::CloseAllWindows(); }

    // Each row gives the typed a, b and c, the expected Text4 and Text5 and the expected message.
    // A row that expects a message also expects kept1 and kept2, the roots of the seeding solve,
    // to remain.
    void solve_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("first");   // Text4 afterwards
        QTest::addColumn<QString>("second");  // Text5 afterwards
        QTest::addColumn<QString>("message"); // empty: no message

        // An earlier solve of 2, 3, 1 leaves "-0.5" and "-1" before each row.
        const QString kept1 = QStringLiteral("-0.5");
        // From 2, 3, 1: D = 9 − 8 = 1, so Text4 = (−3 + 1) / 4 = −0.5 and Text5 = (−3 − 1) / 4 =
        // −1.
        const QString kept2 = QStringLiteral("-1");

        // D = 9 − 8 = 1, so Text4 = (3 + 1) / 2 = 2 and Text5 = (3 − 1) / 2 = 1; Text4 holds the
        // root with +√D here.
        QTest::newRow("1, -3, 2: two roots") << "1"
                                             << "-3"
                                             << "2"
                                             << "2"
                                             << "1"
                                             << "";
        // D = 4 − 4 = 0, so both boxes show 2 / 2 = 1.
        QTest::newRow("1, -2, 1: D = 0, double root") << "1"
                                                      << "-2"
                                                      << "1"
                                                      << "1"
                                                      << "1"
                                                      << "";
        // Both roots are zero; each box must read "0", never "-0".
        QTest::newRow("1, 0, 0: zero roots without minus sign") << "1"
                                                                << "0"
                                                                << "0"
                                                                << "0"
                                                                << "0"
                                                                << "";
        // D = 1 + 4 = 5, so the roots are (−1 ± √5) / 2. Each shows 15 significant digits:
        // 0.618033988749895 and −1.61803398874989.
        QTest::newRow("1, 1, -1: irrational roots to 15 digits") << "1"
                                                                 << "1"
                                                                 << "-1"
                                                                 << "0.618033988749895"
                                                                 << "-1.61803398874989"
                                                                 << "";
        // D = 4 + 12 = 16, so (2 + 4) / 6 = 1 and (2 − 4) / 6 = −1/3, written as fifteen threes.
        QTest::newRow("3, -2, -1: recurring decimal") << "3"
                                                      << "-2"
                                                      << "-1"
                                                      << "1"
                                                      << "-0.333333333333333"
                                                      << "";
        // -b and the root of D nearly cancel here; the textbook sum would
        // give 7.45058059692383E-09 for the small root.
        QTest::newRow("1, -1E+8, 1: the small root keeps its digits") << "1"
                                                                      << "-1E+8"
                                                                      << "1"
                                                                      << "100000000"
                                                                      << "1E-08"
                                                                      << "";
        // The mirror of the row above: the roots are −1E-08 and −1E+8, and here the small one
        // lands in Text4. The expected text uses an upper-case E and a two-digit exponent, while
        // 1E+8 is written out as 100000000.
        QTest::newRow("1, 1E+8, 1: the small root keeps its digits") << "1"
                                                                     << "1E+8"
                                                                     << "1"
                                                                     << "-1E-08"
                                                                     << "-100000000"
                                                                     << "";
        // With c = 0 one root must come out exactly "0", not a tiny remainder of the subtraction.
        QTest::newRow("1, -1E+8, 0: a zero root stays zero") << "1"
                                                             << "-1E+8"
                                                             << "0"
                                                             << "100000000"
                                                             << "0"
                                                             << "";
        // With a = −1 the division by 2a = −2 flips the order: (−3 + 1) / −2 = 1 goes to Text4 and
        // (−3 − 1) / −2 = 2 to Text5.
        QTest::newRow("negative a swaps the order of the roots") << "-1"
                                                                 << "3"
                                                                 << "-2"
                                                                 << "1"
                                                                 << "2"
                                                                 << "";
        // The first row's coefficients typed in Arabic-Indic digits; the roots still come out in
        // the digits 0–9.
        QTest::newRow("Arabic-Indic digits") << "١"
                                             << "-٣"
                                             << "٢"
                                             << "2"
                                             << "1"
                                             << "";
        // A comma read as the decimal point: 0.5, −0.5, −3 gives D = 0.25 + 6 = 6.25 and √D = 2.5.
        // The roots are (0.5 + 2.5) / 1 = 3 and (0.5 − 2.5) / 1 = −2.
        QTest::newRow("decimal comma") << "0,5"
                                       << "-0,5"
                                       << "-3"
                                       << "3"
                                       << "-2"
                                       << "";

        // D = 0 − 4 = −4.
        QTest::newRow("1, 0, 1: D < 0 keeps the roots") << "1"
                                                        << "0"
                                                        << "1" << kept1 << kept2 << noRealSolution;
        // D = 1 − 4 = −3.
        QTest::newRow("1, 1, 1: D < 0 keeps the roots") << "1"
                                                        << "1"
                                                        << "1" << kept1 << kept2 << noRealSolution;

        // A zero a is refused before anything is computed, so the roots from the seeding solve
        // stay.
        QTest::newRow("a = 0 is refused") << "0"
                                          << "2"
                                          << "3" << kept1 << kept2 << zero;
        // Even with every coefficient zero the message is the zero one, not the no-solution one.
        QTest::newRow("a = 0 with b = 0 is refused") << "0"
                                                     << "0"
                                                     << "0" << kept1 << kept2 << zero;
        // A typed negative zero counts as zero.
        QTest::newRow("a = -0 is refused") << "-0"
                                           << "2"
                                           << "3" << kept1 << kept2 << zero;
        // A zero written with a decimal part counts as zero too.
        QTest::newRow("a = 0.0 is refused") << "0.0"
                                            << "2"
                                            << "3" << kept1 << kept2 << zero;

        // Any box that does not read as a number gives the non-numeric message, whichever box it
        // is.
        QTest::newRow("letters in a") << "abc"
                                      << "2"
                                      << "3" << kept1 << kept2 << notNumeric;
        QTest::newRow("letters in b") << "1"
                                      << "x"
                                      << "3" << kept1 << kept2 << notNumeric;
        QTest::newRow("letters in c") << "1"
                                      << "2"
                                      << "c" << kept1 << kept2 << notNumeric;
        // An empty box is treated as not numeric, not as zero.
        QTest::newRow("empty c") << "1"
                                 << "2"
                                 << "" << kept1 << kept2 << notNumeric;
        // Every box empty.
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << kept1 << kept2 << notNumeric;
        // A coefficient of 1E+400 is refused as not numeric, although tiny coefficients such as
        // 1e-400 are accepted and roots beyond the double range are shown.
        QTest::newRow("c beyond range is not numeric") << "1"
                                                       << "2"
                                                       << "1E+400" << kept1 << kept2 << notNumeric;
        // The numeric check comes before the zero check: a = 0 next to a letter gives the
        // non-numeric message.
        QTest::newRow("a = 0 beside letters is not numeric") << "0"
                                                             << "x"
                                                             << "3" << kept1 << kept2 << notNumeric;

        // Exact: the discriminant and the roots exist whatever their size.
        QTest::newRow("1E+200, 1, 1E+200: a hugely negative discriminant")
            << "1E+200"
            << "1"
            << "1E+200" << kept1 << kept2 << noRealSolution;
        // b² = 1E+400 exceeds a double, yet the roots are shown: Vieta's product c/a = 1 pairs
        // −1E+200 with −1E-200, and the small root goes to Text4.
        QTest::newRow("b squared beyond the range of a double") << "1"
                                                                << "1E+200"
                                                                << "1"
                                                                << "-1E-200"
                                                                << "-1E+200"
                                                                << "";
        // The roots are 0 and −b/a = 1E+10 / 1E-300 = 1E+310, which no double can hold; Text4 must
        // show 1E+310.
        QTest::newRow("roots beyond the range of a double") << "1E-300"
                                                            << "-1E+10"
                                                            << "0"
                                                            << "1E+310"
                                                            << "0"
                                                            << "";
        // D ≈ 4, the product of the roots is c/a = −3 and their sum is −b/a = −2E+400. That gives
        // 1.5E-400 and −2E+400, so a = 1e-400 is not taken for zero.
        QTest::newRow("a tiny a is no zero") << "1e-400"
                                             << "2"
                                             << "-3e-400"
                                             << "1.5E-400"
                                             << "-2E+400"
                                             << "";
        // The zero message, as for a typed 0.
        QTest::newRow("below 1E-4000 reads as zero") << "1e-4001"
                                                     << "2"
                                                     << "3" << kept1 << kept2 << zero;
        // Decimals whose double is not what was typed: a double root, where
        // doubles saw a negative discriminant or two different roots.
        QTest::newRow("0.1, 0.3, 0.225: the double root -1.5") << "0.1"
                                                               << "0.3"
                                                               << "0.225"
                                                               << "-1.5"
                                                               << "-1.5"
                                                               << "";
        // In decimal D = 0.04 − 0.04 = 0 exactly, giving the double root 0.2 / 2 = 0.1.
        QTest::newRow("1, -0.2, 0.01: the double root 0.1") << "1"
                                                            << "-0.2"
                                                            << "0.01"
                                                            << "0.1"
                                                            << "0.1"
                                                            << "";
        // D = 0.04 − 4 · 0.2 · 0.05 = 0, so the double root is −0.2 / 0.4 = −0.5.
        QTest::newRow("0.2, 0.2, 0.05: the double root -0.5") << "0.2"
                                                              << "0.2"
                                                              << "0.05"
                                                              << "-0.5"
                                                              << "-0.5"
                                                              << "";
        // D = 8, so the roots are 1 ± √2. Rounded to 15 significant digits, 2.41421356237309504…
        // becomes 2.41421356237310, shown without its trailing zero.
        QTest::newRow("an irrational root correctly rounded") << "1"
                                                              << "-2"
                                                              << "-1"
                                                              << "2.4142135623731"
                                                              << "-0.414213562373095"
                                                              << "";
        // A right-to-left override character before −3 makes b not numeric.
        QTest::newRow("an override in b") << "1"
                                          << "\u202E-3"
                                          << "2" << kept1 << kept2 << notNumeric;
    }

    // Seeds the root boxes with a known solve first, so a row that leaves the roots alone can be
    // told apart from one that writes them.
    void solve()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);

        // The seeding solve must raise no message and must write −0.5 and −1, checked on the next
        // two lines.
        QVERIFY(!solve(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")));
        QCOMPARE(GetText(window->ui.Text4), QStringLiteral("-0.5"));
        QCOMPARE(GetText(window->ui.Text5), QStringLiteral("-1"));

        const auto seen = solve(a, b, c);
        QCOMPARE(GetText(window->ui.Text4), first);
        QCOMPARE(GetText(window->ui.Text5), second);
        // An empty expected message means the click must not raise any box.
        if (message.isEmpty()) {
            QVERIFY(!seen);
        } else {
            // The box must show the row's text with the expected title, the critical icon and
            // exactly one button carrying the expected caption.
            QVERIFY(seen);
            QCOMPARE(seen->text, message);
            QCOMPARE(seen->title, QStringLiteral("خطأ"));
            QCOMPARE(seen->icon, QMessageBox::Critical);
            QCOMPARE(seen->buttons, QStringList{QStringLiteral("موافق")});
        }
        // Only the non-numeric message empties the coefficients, all three.
        const QStringList coefficients = {GetText(window->ui.Text1), GetText(window->ui.Text2),
                                          GetText(window->ui.Text3)};
        // Otherwise the boxes still hold exactly what was typed, so Arabic-Indic digits, commas
        // and exponents are not rewritten.
        if (message == notNumeric)
            QCOMPARE(coefficients, QStringList({QString(), QString(), QString()}));
        else
            QCOMPARE(coefficients, QStringList({a, b, c}));
    }

    void rootsFollowAnEditedCoefficient()
    {
        // The second click reads the boxes afresh, not the first click's values.
        solve(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
        // Only c changes, to −4, turning the equation into x² − 3x − 4 = (x − 4)(x + 1).
        window->ui.Text3->clear();
        testing::TypeText(window->ui.Text3, QStringLiteral("-4"));
        QVERIFY(!testing::AnswerMessage(
            [this] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); }));
        // The roots of the edited equation are 4 and −1, so the first click's 2 and 1 are not
        // reused.
        QCOMPARE(GetText(window->ui.Text4), QStringLiteral("4"));
        QCOMPARE(GetText(window->ui.Text5), QStringLiteral("-1"));
    }

    // Command3 must empty all five boxes and leave the window open. Command2 must hide it, and a
    // window opened again afterwards starts empty.
    void newStartEmptiesAllFiveAndBackCloses()
    {
        solve(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
        QCOMPARE(boxes(), QStringList({"1", "-3", "2", "2", "1"}));
        QTest::mouseClick(window->ui.Command3, Qt::LeftButton);
        QCOMPARE(boxes(), QStringList({"", "", "", "", ""}));
        QVERIFY(window->isVisible());

        solve(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
        QTest::mouseClick(window->ui.Command2, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        // Runs any pending deferred deletions, so a window queued for deletion by the close is
        // destroyed before OpenWindow is asked again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = OpenWindow<Eq_V1_D2>(Show::Modeless);
        QCOMPARE(boxes(), QStringList({"", "", "", "", ""}));
    }

    // close() returning true shows the close was accepted; after it the window comes back empty,
    // exactly as after Command2.
    void closeBoxClosesLikeBack()
    {
        solve(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2"));
        QVERIFY(window->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = OpenWindow<Eq_V1_D2>(Show::Modeless);
        QVERIFY(window->isVisible());
        QCOMPARE(boxes(), QStringList({"", "", "", "", ""}));
    }

    // The menu's Command3 opens this window modeless, and a second click brings back the same
    // window with its typed text instead of a new one.
    void menuOpensItModelessOnce()
    {
        // Built directly: opening the menu through OpenWindow would run its
        // one-copy check, which the shell's own test exercises.
        auto* menu = new shell::main;
        menu->show();
        // Closes the window init opened, so the menu click below must do the opening itself.
        CloseWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QTest::mouseClick(menu->ui.Command3, Qt::LeftButton);
        window = OpenWindow<Eq_V1_D2>(Show::Modeless);
        QVERIFY(window && window->isVisible());
        QVERIFY(!window->isModal());
        // A typed value marks this window, so the check after the second click can tell it is the
        // same window.
        testing::TypeText(window->ui.Text1, QStringLiteral("5"));
        QTest::mouseClick(menu->ui.Command3, Qt::LeftButton);
        QCOMPARE(OpenWindow<Eq_V1_D2>(Show::Modeless), window);
        QCOMPARE(GetText(window->ui.Text1), QStringLiteral("5"));
        // Only the menu and this one window are visible.
        QCOMPARE(testing::VisibleWindowCount(), 2);
    }

    // Checks the title, the fixed size of 444 × 379 and right-to-left layout.
    void layout()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("حل معادلات الدرجة الثانية"));
        QCOMPARE(window->size(), QSize(444, 379));
        QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
        // The formula picture is there, at its own size.
        const QPixmap picture = window->ui.Image1->pixmap();
        // The picture keeps its own 252 × 77 size and is not stretched to its label.
        QCOMPARE(picture.size(), QSize(252, 77));
        QVERIFY(!window->ui.Image1->hasScaledContents());
        // The equation reads right to left: a, then b, then c.
        QVERIFY(window->ui.Text1->x() > window->ui.Text2->x());
        QVERIFY(window->ui.Text2->x() > window->ui.Text3->x());
        // "إما" with its root on the right, "أو" with its root on the left.
        QVERIFY(window->ui.Text4->x() > window->ui.Text5->x());
        QVERIFY(window->ui.Label5->x() > window->ui.Label6->x());
    }

    void keyboard()
    {
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), window->ui.Text1);
        const QList<QWidget*> order = {
            window->ui.Text2,    window->ui.Text3,    window->ui.Command1, window->ui.Command3,
            window->ui.Command2, window->ui.Text4,    window->ui.Text5,    window->ui.Command4,
            window->ui.Command5, window->ui.Command6, window->ui.Text1};
        // Each Tab goes to whichever widget has the focus, and the focus must land on the next
        // listed widget; the last step wraps back to Text1.
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Enter and Escape in a box do nothing: no button is bound to them.
        testing::TypeText(window->ui.Text1, QStringLiteral("1"));
        testing::TypeText(window->ui.Text2, QStringLiteral("-3"));
        testing::TypeText(window->ui.Text3, QStringLiteral("2"));
        QTest::keyClick(window->ui.Text3, Qt::Key_Return);
        QTest::keyClick(window->ui.Text3, Qt::Key_Escape);
        QCOMPARE(GetText(window->ui.Text4), QString());
        QVERIFY(window->isVisible());
        // The root boxes are locked but can be selected and copied.
        for (QLineEdit* root : {window->ui.Text4, window->ui.Text5}) {
            // Read-only keeps typing out, while strong focus still lets Tab and a click reach the
            // box.
            QVERIFY(root->isReadOnly());
            QCOMPARE(root->focusPolicy(), Qt::StrongFocus);
        }
    }
};

int main(int argc, char* argv[])
{
    // Hands the fixture to the shared GUI test runner.
    return testing::RunGuiTest<TestEqV1D2>(argc, argv);
}

#include "test_eq_v1_d2.moc"
