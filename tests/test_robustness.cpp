// A window closed while its own message box is open: through its back button
// pressed as a screen reader presses it, and through a close request. The
// handler that waits in the box must come back to no freed window (the
// sanitizer build of this test catches any access), touch nothing of it, and
// leave every other window as it was.
#include "platform/controls.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/frm1.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <type_traits>

using namespace platform;
using namespace windows;

namespace
{

struct Case {
    std::function<Window*()> open;
    // The button that closes the window, and the one that makes its handler
    // wait in a message box with the boxes as they are.
    std::function<QAbstractButton*(Window*)> back;
    std::function<QAbstractButton*(Window*)> solve;
};

template <class W> Case For()
{
    return {[] { return static_cast<Window*>(OpenWindow<W>(Show::Modeless)); },
            [](Window* w) -> QAbstractButton* {
                auto* window = static_cast<W*>(w);
                // The back button: Command3 in two windows, Command2 in two.
                if constexpr (std::is_same_v<W, windows::Eq_V1_D1> ||
                              std::is_same_v<W, windows::frm1>)
                    return window->ui.Command3;
                else
                    return window->ui.Command2;
            },
            [](Window* w) -> QAbstractButton* { return static_cast<W*>(w)->ui.Command1; }};
}

Case CaseFor(const QString& name)
{
    if (name == "Eq_V1_D1")
        return For<windows::Eq_V1_D1>();
    if (name == "Eq_V2_D1")
        return For<windows::Eq_V2_D1>();
    if (name == "Eq_V1_D2")
        return For<windows::Eq_V1_D2>();
    return For<windows::frm1>();
}

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { testing::CloseAllWindows(); }

    void closedBehindItsMessage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("throughBack"); // else a close request
        for (const char* name : {"Eq_V1_D1", "Eq_V2_D1", "Eq_V1_D2", "frm1"}) {
            QTest::newRow(QByteArray(name) + ", back pressed accessibly") << name << true;
            QTest::newRow(QByteArray(name) + ", close request") << name << false;
        }
    }

    void closedBehindItsMessage()
    {
        QFETCH(QString, window);
        QFETCH(bool, throughBack);
        const Case c = CaseFor(window);

        // Another window stays open beside it, with a result in it.
        auto* other = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        if (window == "Eq_V1_D1")
            other = nullptr;
        if (other) {
            other->ui.Text1->setText(QStringLiteral("2"));
            other->ui.Text2->setText(QStringLiteral("4"));
            other->Command1_Click();
        }

        QPointer<Window> w = c.open();
        QVERIFY(w);
        // Empty boxes: every window answers with its non-numeric message.
        const auto seen =
            testing::AnswerMessage([&] { QTest::mouseClick(c.solve(w), Qt::LeftButton); },
                                   QStringLiteral("موافق"), testing::Answer::Button,
                                   [&] {
                                       if (throughBack)
                                           testing::PressAccessibly(c.back(w));
                                       else
                                           w->close();
                                       QVERIFY(!w || w->isHidden());
                                   });
        QVERIFY(seen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!w);
        if (other) {
            QVERIFY(other->isVisible());
            QCOMPARE(GetText(other->ui.Text3), QStringLiteral("-2"));
        }
    }

    // The menu closed behind its about box, its exit question, and the
    // three-variable window it waits for.
    void menuClosedWhileItsHandlerWaits_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("about box") << 4;
        QTest::newRow("exit question answered No") << 5;
        QTest::newRow("frm1 open") << 6;
    }

    void menuClosedWhileItsHandlerWaits()
    {
        QFETCH(int, button);
        // Built directly: the menu's Form_Load would run the one-copy check.
        QPointer<shell::main> menu = new shell::main;
        menu->show();
        auto* solver = OpenWindow<windows::Eq_V1_D2>(Show::Modeless);
        if (button == 6) {
            QTimer::singleShot(0, [&] {
                auto* three = qobject_cast<windows::frm1*>(QApplication::activeModalWidget());
                QVERIFY(three);
                menu->close();
                three->close();
            });
            QTest::mouseClick(menu->ui.Command6, Qt::LeftButton);
        } else {
            QAbstractButton* b = button == 4 ? menu->ui.Command4 : menu->ui.Command5;
            const auto seen =
                testing::AnswerMessage([&] { QTest::mouseClick(b, Qt::LeftButton); },
                                       button == 4 ? QStringLiteral("موافق") : QStringLiteral("لا"),
                                       testing::Answer::Button, [&] { menu->close(); });
            QVERIFY(seen);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!menu);
        QVERIFY(solver->isVisible());
    }
};

int main(int argc, char* argv[])
{
    return testing::RunGuiTest<TestRobustness>(argc, argv);
}

#include "test_robustness.moc"
