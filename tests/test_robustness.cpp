// A window closed while its own message box or dialog is open: through its
// back button or the close button of its worked solution or practice
// window, pressed as a screen reader presses them, through a close request,
// and by ending the program.
// The handler that waits must come back to no freed window (the sanitizer
// build of this test catches any access), touch nothing of it, and leave
// every other window as it was.
#include "platform/controls.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/frm1.h"
#include "windows/graph_window.h"
#include "windows/practice_window.h"
#include "windows/settings_dialog.h"
#include "windows/working_window.h"
#include "windows/worksheet_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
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
    // "خطوات الحل", and numbers for its boxes that have an answer.
    std::function<QAbstractButton*(Window*)> steps;
    // "تحقق من إجابتي".
    std::function<QAbstractButton*(Window*)> practice;
    std::function<void(Window*)> type;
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
            [](Window* w) -> QAbstractButton* { return static_cast<W*>(w)->ui.Command1; },
            [](Window* w) -> QAbstractButton* { return static_cast<W*>(w)->ui.Command4; },
            [](Window* w) -> QAbstractButton* { return static_cast<W*>(w)->ui.Command6; },
            [](Window* w) {
                // 2 in every box but the last, 1 there: each window has an
                // answer, or its worked solution says why there is none.
                QList<QLineEdit*> boxes = w->findChildren<QLineEdit*>();
                for (QLineEdit* box : boxes) {
                    if (!box->isReadOnly())
                        box->setText(QStringLiteral("2"));
                }
            }};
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

// A first-degree window solved beside the one a test closes (none when
// that one is itself the first-degree window); it must come through as it
// was.
windows::Eq_V1_D1* SolvedNeighbour(const QString& window)
{
    if (window == "Eq_V1_D1")
        return nullptr;
    auto* other = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
    if (other) {
        other->ui.Text1->setText(QStringLiteral("2"));
        other->ui.Text2->setText(QStringLiteral("4"));
        other->Command1_Click();
    }
    return other;
}

void CheckNeighbour(windows::Eq_V1_D1* other)
{
    if (!other)
        return;
    QVERIFY(other->isVisible());
    QCOMPARE(GetText(other->ui.Text3), QStringLiteral("-2"));
}

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    QStringList homeFiles;

  private Q_SLOTS:
    // The save dialog opens in the home folder: the test's own.
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        QFile earlier(home.filePath(QStringLiteral("notes.pdf")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF-1.4 earlier");
        earlier.close();
        QVERIFY(QFile::link(home.filePath(QStringLiteral("nowhere/x.pdf")),
                            home.filePath(QStringLiteral("broken.pdf"))));
        QVERIFY(QFile::copy(earlier.fileName(), home.filePath(QStringLiteral("notes.v2.pdf"))));
        homeFiles = QDir(home.path()).entryList(QDir::Files | QDir::System);
    }

    void cleanup() { testing::CloseAllWindows(); }

    // Closed behind the save dialog, behind the question the dialog asks
    // before it replaces a file, and behind the message of a failed save.
    void closedBehindTheSave_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("behind");
        QTest::addColumn<QString>("how");
        for (const char* name : {"Eq_V1_D1", "Eq_V2_D1", "Eq_V1_D2", "frm1"}) {
            for (const char* behind : {"save dialog", "replace question", "failure message"}) {
                for (const char* how : {"back pressed accessibly", "close pressed accessibly"})
                    QTest::newRow(QByteArray(name) + ", " + behind + ", " + how)
                        << name << behind << how;
            }
        }
        QTest::newRow("Eq_V1_D2, save dialog, solver closed") << "Eq_V1_D2"
                                                              << "save dialog"
                                                              << "solver closed";
        QTest::newRow("frm1, replace question, worked solution closed") << "frm1"
                                                                        << "replace question"
                                                                        << "worked solution closed";
        QTest::newRow("Eq_V2_D1, save dialog, program ended") << "Eq_V2_D1"
                                                              << "save dialog"
                                                              << "program ended";
        // A name with a point of its own gets ".pdf" after the dialog, and
        // the program's own question.
        QTest::newRow("Eq_V1_D1, own replace question, close pressed accessibly")
            << "Eq_V1_D1"
            << "own replace question"
            << "close pressed accessibly";
        QTest::newRow("frm1, own replace question, back pressed accessibly")
            << "frm1"
            << "own replace question"
            << "back pressed accessibly";
    }

    void closedBehindTheSave()
    {
        QFETCH(QString, window);
        QFETCH(QString, behind);
        QFETCH(QString, how);
        const Case c = CaseFor(window);

        windows::Eq_V1_D1* other = SolvedNeighbour(window);

        QPointer<Window> solver = c.open();
        QVERIFY(solver);
        c.type(solver);
        QTest::mouseClick(c.steps(solver), Qt::LeftButton);
        QPointer<WorkingWindow> working = OpenWorking(solver);
        QVERIFY(working);
        auto* save = working->findChild<QPushButton*>(QStringLiteral("saveButton"));

        auto closeBehind = [&] {
            if (how == "back pressed accessibly")
                testing::PressAccessibly(c.back(solver));
            else if (how == "close pressed accessibly")
                testing::PressAccessibly(
                    working->findChild<QPushButton*>(QStringLiteral("closeButton")));
            else if (how == "solver closed")
                solver->close();
            else if (how == "worked solution closed")
                CloseWindow(working);
            else
                EndProgram();
            QVERIFY(!working || working->isHidden());
        };
        QStringList seen;
        testing::HandleModals(
            [&] { QTest::mouseClick(save, Qt::LeftButton); },
            [&](QWidget* modal) {
                seen << modal->metaObject()->className();
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (dialog && behind == "save dialog") {
                    closeBehind();
                    // The dialog went with its window.
                    QVERIFY(!dialog->isVisible());
                    return;
                }
                if (dialog) {
                    // "notes" is "notes.pdf", which exists: a question;
                    // the broken link: a failure.
                    dialog->selectFile(behind == "replace question" ? QStringLiteral("notes")
                                       : behind == "own replace question"
                                           ? QStringLiteral("notes.v2")
                                           : QStringLiteral("broken"));
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                    return;
                }
                closeBehind();
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                // The dialog's own question goes with it; the program's
                // boxes wait for an answer.
                if (behind == "replace question" && how != "program ended")
                    QVERIFY(!box->isVisible());
                else if (box->isVisible())
                    box->reject();
            });
        if (how == "program ended")
            testing::RecoverFromEndProgram();
        QVERIFY2(!seen.isEmpty() && seen.first() == "QFileDialog", qPrintable(seen.join(',')));
        if (behind != "save dialog")
            QCOMPARE(seen.size(), 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!working);
        if (how != "close pressed accessibly" && how != "worked solution closed")
            QTRY_VERIFY(!solver);
        else
            QVERIFY(solver && solver->isVisible());
        // Nothing was written, and the earlier file is as it was.
        QFile earlier(home.filePath(QStringLiteral("notes.pdf")));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("%PDF-1.4 earlier"));
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::System), homeFiles);
        if (how != "program ended")
            CheckNeighbour(other);
    }

    // The graph closed behind its own save dialog, by its solver's "عودة"
    // or by its own "إغلاق".
    void graphClosedBehindItsSave_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        for (const char* name : {"Eq_V1_D1", "Eq_V2_D1", "Eq_V1_D2"}) {
            for (const char* how : {"back pressed accessibly", "close pressed accessibly"})
                QTest::newRow(QByteArray(name) + ", " + how) << name << how;
        }
    }

    void graphClosedBehindItsSave()
    {
        QFETCH(QString, window);
        QFETCH(QString, how);
        const Case c = CaseFor(window);
        QPointer<Window> solver = c.open();
        QVERIFY(solver);
        c.type(solver);
        QTest::mouseClick(solver->findChild<QAbstractButton*>(QStringLiteral("Command5")),
                          Qt::LeftButton);
        QPointer<windows::GraphWindow> graph = windows::OpenGraph(solver);
        QVERIFY(graph);
        QStringList seen;
        testing::HandleModals(
            [&] {
                QTest::mouseClick(graph->findChild<QPushButton*>(QStringLiteral("saveButton")),
                                  Qt::LeftButton);
            },
            [&](QWidget* modal) {
                seen << modal->metaObject()->className();
                if (how == "back pressed accessibly")
                    testing::PressAccessibly(c.back(solver));
                else
                    testing::PressAccessibly(
                        graph->findChild<QPushButton*>(QStringLiteral("closeButton")));
                QVERIFY(!modal->isVisible());
            });
        QCOMPARE(seen, QStringList{QStringLiteral("QFileDialog")});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!graph);
        if (how == "back pressed accessibly")
            QTRY_VERIFY(!solver);
        else
            QVERIFY(solver && solver->isVisible());
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::System), homeFiles);
    }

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
        windows::Eq_V1_D1* other = SolvedNeighbour(window);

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
        CheckNeighbour(other);
    }

    // The practice window's check waits in the solve button's message (the
    // boxes were emptied behind it) while the practice window, or its
    // solver window, closes.
    void practiceClosedBehindItsMessage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        for (const char* name : {"Eq_V1_D1", "Eq_V2_D1", "Eq_V1_D2", "frm1"}) {
            for (const char* how : {"practice close pressed accessibly", "back pressed accessibly"})
                QTest::newRow(QByteArray(name) + ", " + how) << name << how;
        }
        QTest::newRow("Eq_V1_D2, practice closed") << "Eq_V1_D2"
                                                   << "practice closed";
        QTest::newRow("frm1, solver closed") << "frm1"
                                             << "solver closed";
        QTest::newRow("Eq_V2_D1, program ended") << "Eq_V2_D1"
                                                 << "program ended";
    }

    void practiceClosedBehindItsMessage()
    {
        QFETCH(QString, window);
        QFETCH(QString, how);
        const Case c = CaseFor(window);

        windows::Eq_V1_D1* other = SolvedNeighbour(window);

        QPointer<Window> solver = c.open();
        QVERIFY(solver);
        c.type(solver);
        QTest::mouseClick(c.practice(solver), Qt::LeftButton);
        QPointer<PracticeWindow> practice = OpenPractice(solver);
        QVERIFY(practice);
        // An emptied box: nothing to solve, in every window.
        for (QLineEdit* box : solver->findChildren<QLineEdit*>()) {
            if (!box->isReadOnly() && box->window() == solver) {
                box->clear();
                break;
            }
        }
        const auto seen = testing::AnswerMessage(
            [&] {
                QTest::mouseClick(practice->findChild<QPushButton*>(QStringLiteral("checkButton")),
                                  Qt::LeftButton);
            },
            QStringLiteral("موافق"), testing::Answer::Button,
            [&] {
                if (how == "practice close pressed accessibly")
                    testing::PressAccessibly(
                        practice->findChild<QPushButton*>(QStringLiteral("closeButton")));
                else if (how == "back pressed accessibly")
                    testing::PressAccessibly(c.back(solver));
                else if (how == "practice closed")
                    practice->close();
                else if (how == "solver closed")
                    solver->close();
                else
                    EndProgram();
                QVERIFY(!practice || practice->isHidden());
            });
        if (how == "program ended")
            testing::RecoverFromEndProgram();
        QVERIFY(seen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!practice);
        if (how == "practice close pressed accessibly" || how == "practice closed")
            QVERIFY(solver && solver->isVisible());
        else
            QTRY_VERIFY(!solver);
        if (how != "program ended")
            CheckNeighbour(other);
    }

    // The menu closed behind its about box, its exit question, and the
    // three-variable window it waits for.
    void menuClosedWhileItsHandlerWaits_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("about box") << 4;
        QTest::newRow("exit question answered No") << 5;
        QTest::newRow("frm1 open") << 6;
        QTest::newRow("worksheet dialog open") << 7;
        QTest::newRow("worksheet save dialog open") << 8;
        QTest::newRow("settings dialog open") << 9;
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
        } else if (button == 9) {
            int shown = 0;
            testing::HandleModals([&] { QTest::mouseClick(menu->ui.Command8, Qt::LeftButton); },
                                  [&](QWidget* modal) {
                                      ++shown;
                                      QVERIFY(qobject_cast<windows::SettingsDialog*>(modal));
                                      menu->close();
                                  });
            QCOMPARE(shown, 1);
        } else if (button >= 7) {
            int shown = 0;
            testing::HandleModals([&] { QTest::mouseClick(menu->ui.Command7, Qt::LeftButton); },
                                  [&](QWidget* modal) {
                                      ++shown;
                                      auto* sheet = qobject_cast<windows::WorksheetDialog*>(modal);
                                      if (sheet && button == 8)
                                          QMetaObject::invokeMethod(sheet->createButton, "click",
                                                                    Qt::QueuedConnection);
                                      else
                                          menu->close();
                                  });
            QCOMPARE(shown, button - 6);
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
