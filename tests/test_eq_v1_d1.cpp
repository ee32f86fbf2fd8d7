// The first-degree window driven as a student uses it: type into the boxes,
// click, read the result box or the message.
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/windows.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d1.h"

#include <QApplication>
#include <QTest>

using namespace platform;
using namespace windows;
using windows::Eq_V1_D1;

namespace
{
const QString notNumeric = QStringLiteral("يوجد قيمة أو أكثر غير رقمية");
const QString zero = QStringLiteral("عفواً .. لا يمكن قبول الصفر في هذه الخانة");
} // namespace

class TestEqV1D1 : public QObject
{
    Q_OBJECT

    Eq_V1_D1* window = nullptr;

    std::optional<testing::SeenMessage> solve(const QString& a, const QString& b)
    {
        window->ui.Text1->clear();
        window->ui.Text2->clear();
        testing::TypeText(window->ui.Text1, a);
        testing::TypeText(window->ui.Text2, b);
        return testing::AnswerMessage(
            [this] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); });
    }

  private Q_SLOTS:
    void init()
    {
        window = OpenWindow<Eq_V1_D1>(Show::Modeless);
        QVERIFY(window);
    }

    void cleanup() { testing::CloseAllWindows(); }

    void solve_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("result");  // Text3 afterwards
        QTest::addColumn<QString>("message"); // empty: no message

        // An earlier solve leaves "1" in Text3 before each row.
        QTest::newRow("2 and 4") << "2"
                                 << "4"
                                 << "-2"
                                 << "";
        QTest::newRow("-4 and 2") << "-4"
                                  << "2"
                                  << "0.5"
                                  << "";
        QTest::newRow("zero constant, no minus sign") << "-3"
                                                      << "0"
                                                      << "0"
                                                      << "";
        QTest::newRow("Arabic-Indic digits") << "٢"
                                             << "٤"
                                             << "-2"
                                             << "";
        QTest::newRow("decimal comma") << "0,5"
                                       << "1"
                                       << "-2"
                                       << "";
        // Exact: no range to leave, and a tiny value is not zero.
        QTest::newRow("quotient beyond the range of a double") << "1E-300"
                                                               << "1E+300"
                                                               << "-1E+600"
                                                               << "";
        QTest::newRow("a tiny quotient is not zero") << "1E+300"
                                                     << "1E-300"
                                                     << "-1E-600"
                                                     << "";
        QTest::newRow("1e-400 is not zero") << "1e-400"
                                            << "5"
                                            << "-5E+400"
                                            << "";
        QTest::newRow("a third") << "3"
                                 << "1"
                                 << "-0.333333333333333"
                                 << "";
        QTest::newRow("tie at the 15th digit away from zero") << "2"
                                                              << "-200000000000001"
                                                              << "100000000000001"
                                                              << "";
        QTest::newRow("tenths the student typed") << "0.1"
                                                  << "-0.3"
                                                  << "3"
                                                  << "";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "1" << notNumeric;
        QTest::newRow("letters") << "abc"
                                 << "2"
                                 << "1" << notNumeric;
        QTest::newRow("zero beside letters is not numeric") << "0"
                                                            << "x"
                                                            << "1" << notNumeric;
        QTest::newRow("0.0") << "0.0"
                             << "5"
                             << "1" << zero;
        QTest::newRow("-0") << "-0"
                            << "5"
                            << "1" << zero;
        QTest::newRow("00") << "00"
                            << "5"
                            << "1" << zero;
        QTest::newRow("below 1E-4000 reads as zero") << "9E-4001"
                                                     << "5"
                                                     << "1" << zero;
        QTest::newRow("an override would show 21") << "\u202E12"
                                                   << "5"
                                                   << "1" << notNumeric;
        QTest::newRow("an isolate around the digits") << "1"
                                                      << "\u20675\u2069"
                                                      << "1" << notNumeric;
    }

    void solve()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, result);
        QFETCH(QString, message);

        QVERIFY(!solve(QStringLiteral("1"), QStringLiteral("-1")));
        QCOMPARE(GetText(window->ui.Text3), QStringLiteral("1"));

        const auto seen = solve(a, b);
        QCOMPARE(GetText(window->ui.Text3), result);
        if (message.isEmpty()) {
            QVERIFY(!seen);
            QCOMPARE(GetText(window->ui.Text1), a);
            QCOMPARE(GetText(window->ui.Text2), b);
        } else {
            QVERIFY(seen);
            QCOMPARE(seen->text, message);
            QCOMPARE(seen->title, QStringLiteral("تلمراز"));
            QCOMPARE(seen->icon, QMessageBox::Critical);
            QCOMPARE(GetText(window->ui.Text1), QString());
            QCOMPARE(GetText(window->ui.Text2), QString());
        }
    }

    // "0." with 40000 zeros and "1e40003" is 100; the box keeps its first
    // 32767 characters without a word, and those would read as 0.
    void aPasteCutAtTheLengthLimitIsNoNumber()
    {
        QVERIFY(!solve(QStringLiteral("1"), QStringLiteral("-1")));
        const QString paste = "0." + QString(40000, QLatin1Char('0')) + "1e40003";
        window->ui.Text1->setText(QStringLiteral("1"));
        window->ui.Text2->clear();
        window->ui.Text2->insert(paste);
        QCOMPARE(GetText(window->ui.Text2).size(), window->ui.Text2->maxLength());
        const auto seen = testing::AnswerMessage(
            [this] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); });
        QVERIFY(seen);
        QCOMPARE(seen->text, notNumeric);
        QCOMPARE(GetText(window->ui.Text3), QStringLiteral("1"));

        // One character less is whole, and reads as what it writes.
        window->ui.Text1->setText(QStringLiteral("-1"));
        window->ui.Text2->setText("0." + QString(32755, QLatin1Char('0')) + "1e32758");
        QVERIFY(!testing::AnswerMessage(
            [this] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); }));
        QCOMPARE(GetText(window->ui.Text3), QStringLiteral("100"));
    }

    void newStartKeepsTheResultAndReopeningStartsEmpty()
    {
        solve(QStringLiteral("2"), QStringLiteral("4"));
        QTest::mouseClick(window->ui.Command2, Qt::LeftButton);
        QCOMPARE(GetText(window->ui.Text1), QString());
        QCOMPARE(GetText(window->ui.Text2), QString());
        QCOMPARE(GetText(window->ui.Text3), QStringLiteral("-2"));

        testing::TypeText(window->ui.Text1, QStringLiteral("9"));
        QTest::mouseClick(window->ui.Command3, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        window = OpenWindow<Eq_V1_D1>(Show::Modeless);
        QCOMPARE(GetText(window->ui.Text1), QString());
        QCOMPARE(GetText(window->ui.Text3), QString());
    }

    void keyboard()
    {
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), window->ui.Text1);
        const QList<QWidget*> order = {
            window->ui.Text2,    window->ui.Command1, window->ui.Command2,
            window->ui.Command3, window->ui.Text3,    window->ui.Command4,
            window->ui.Command5, window->ui.Command6, window->ui.Text1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Enter in a box solves nothing: no button is a default button.
        testing::TypeText(window->ui.Text1, QStringLiteral("2"));
        testing::TypeText(window->ui.Text2, QStringLiteral("4"));
        QTest::keyClick(window->ui.Text2, Qt::Key_Return);
        QTest::keyClick(window->ui.Text2, Qt::Key_Escape);
        QCOMPARE(GetText(window->ui.Text3), QString());
        QVERIFY(window->isVisible());
        // The result box is locked but can be selected and copied.
        QVERIFY(window->ui.Text3->isReadOnly());
        QCOMPARE(window->ui.Text3->focusPolicy(), Qt::StrongFocus);
    }
};

int main(int argc, char* argv[])
{
    return testing::RunGuiTest<TestEqV1D1>(argc, argv);
}

#include "test_eq_v1_d1.moc"
