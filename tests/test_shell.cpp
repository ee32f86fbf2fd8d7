// The main menu: start-up beside another copy, the buttons, the about box and
// the exit question, driven through the real windows and message boxes.
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/message.h"
#include "platform/single_instance.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d1.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sys/stat.h>

using namespace platform;
using namespace windows;

namespace
{

// Upper bound in milliseconds for each wait on a started process, a bound name or a window; the
// test with several copies allows three times this for all of them to show.
constexpr int kWaitMs = 10000;

// True when the program's own one-copy name can meet copies outside the test.
bool sharedNamespace = true;

// For a test that starts the program for real: this process uses the
// program's own one-copy name until the test ends.
struct ProgramsOwnName {
    // An empty tag switches this process to the program's own one-copy name, and the destructor
    // puts back the tag from testing::OneCopyTestTag. The swap therefore lasts exactly as long as
    // the object's scope, including an early return from a failed QVERIFY or a QSKIP.
    ProgramsOwnName() { SetOneCopyTag({}); }
    ~ProgramsOwnName() { SetOneCopyTag(testing::OneCopyTestTag()); }
    // Copying is deleted so that no second object can restore the test tag while the first is
    // still in scope.
    ProgramsOwnName(const ProgramsOwnName&) = delete;
    ProgramsOwnName& operator=(const ProgramsOwnName&) = delete;
};

// A bound abstract name means a copy outside the test only when this process shares its network
// namespace with the rest of the system. When main entered a private namespace, sharedNamespace is
// false and this always answers false.
bool aCopyRunsOutsideTheTest()
{
    return sharedNamespace && testing::AbstractNameBound(OneCopyName());
}

} // namespace

// Each slot drives real windows and message boxes. Qt runs cleanup after every test function, so
// each test starts with no window open.
class TestShell : public QObject
{
    Q_OBJECT

    shell::main* openMenu()
    {
        // The menu is opened modeless and made the active window before it is returned, so the key
        // presses and clicks that follow reach it. The result of qWaitForWindowActive is ignored,
        // and callers QVERIFY the pointer, which is null if OpenWindow gave no window.
        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        if (menu) {
            QApplication::setActiveWindow(menu);
            (void)QTest::qWaitForWindowActive(menu);
        }
        return menu;
    }

  private Q_SLOTS:
    // Windows left open by a passing or failing test function are closed here, so they never reach
    // the next one.
    void cleanup() { testing::CloseAllWindows(); }

    // The program started for real, and this process as its second copy,
    // both under the program's own one-copy name.
    void secondCopyWarnsAndEndsWithoutAMenu()
    {
        // The program started below uses its own one-copy name, so this process has to ask for
        // that same name to meet it as a second copy.
        const ProgramsOwnName own;
        // If a copy outside the test already held the name, the copy started here would itself be
        // the second one, and every check below would be wrong.
        if (aCopyRunsOutsideTheTest())
            QSKIP("a copy of the program runs for this user");
        QProcess first;
        first.start(QStringLiteral(TALMRAZ_BINARY), {});
        QVERIFY(first.waitForStarted());
        // Waits until the started copy has bound the name. Opening the menu before that could find
        // the name free and show a menu instead of the warning.
        QTRY_VERIFY_WITH_TIMEOUT(testing::AbstractNameBound(OneCopyName()), kWaitMs);

        shell::main* menu = nullptr;
        // AnswerMessage runs the opening and reports the message box it met. An empty result means
        // no box appeared, which the QVERIFY below rejects.
        const auto seen =
            testing::AnswerMessage([&] { menu = OpenWindow<shell::main>(Show::Modeless); });
        QVERIFY(seen);
        QCOMPARE(seen->title, QStringLiteral("تلمراز"));
        QCOMPARE(seen->text, QStringLiteral("عفواً .. لا يمكن تشغيل أكثر من نسخة من البرنامج"));
        QCOMPARE(seen->icon, QMessageBox::Critical);
        // The refused copy returns no window and leaves none visible, while the first process is
        // still running.
        QVERIFY(!menu);
        QCOMPARE(testing::VisibleWindowCount(), 0);
        QCOMPARE(first.state(), QProcess::Running); // the first copy goes on
        // Killing the first copy and waiting for it to finish lets the closing openMenu show that
        // the refusal does not outlast the copy that held the name.
        first.kill();
        first.waitForFinished();

        // With the first copy gone, the menu opens.
        QVERIFY(openMenu());
    }

    // Copies started together on one display, each in an environment of its
    // own (one finds a FIFO where a lock file could be): exactly one shows
    // the menu, the others the warning.
    void copiesStartedTogetherShowOneMenu()
    {
        // Xvfb serves a display of the test's own to the copies, and xwininfo lists their windows
        // on it; the test is skipped if either tool is not on PATH.
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
        if (xvfb.isEmpty() || xwininfo.isEmpty())
            QSKIP("needs Xvfb and xwininfo (tools/setup.sh --test installs them)");
        const ProgramsOwnName own;
        if (aCopyRunsOutsideTheTest())
            QSKIP("a copy of the program runs for this user");

        // Without -noreset the server resets when its last client leaves, and
        // refuses connections meanwhile.
        QProcess server;
        // With -displayfd 1 the server picks a free display number and writes it to standard
        // output, where it is read below, so no fixed number can clash with another server.
        // -nolisten tcp keeps the server to local connections.
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                            QStringLiteral("-noreset")});
        QVERIFY(server.waitForReadyRead(kWaitMs));
        const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed();
        // The copies and xwininfo share this environment: it names the private display and forces
        // the xcb platform, so the copies draw on that display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

        constexpr int kCopies = 4;
        // Each copy gets a temporary runtime folder of its own. In the second folder a FIFO takes
        // the lock file's name, so a copy that opened a lock file there would meet a FIFO; the
        // menu count must still come out at one.
        QTemporaryDir runtime[kCopies];
        QVERIFY(::mkfifo(QFile::encodeName(runtime[1].filePath(QStringLiteral("talmraz.lock"))),
                         0600) == 0);
        // The processes are created and given their environments first, then started in a second
        // loop with nothing between the starts, so their start-ups overlap as closely as the test
        // can make them.
        std::unique_ptr<QProcess> copies[kCopies];
        for (int i = 0; i < kCopies; ++i) {
            copies[i] = std::make_unique<QProcess>();
            QProcessEnvironment own = environment;
            own.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime[i].path());
            copies[i]->setProcessEnvironment(own);
        }
        for (auto& copy : copies)
            copy->start(QStringLiteral(TALMRAZ_BINARY), {});

        // The program's windows on the display: the menu is the one of the
        // menu's size, the warning boxes are the others.
        int menus = 0;
        int boxes = 0;
        // Each poll runs xwininfo on the private display and counts the lines naming a talmraz
        // window, splitting them by size. It returns true once at least as many windows as copies
        // are listed, and leaves menus and boxes for the checks below.
        const auto allShown = [&] {
            QProcess info;
            info.setProcessEnvironment(environment);
            info.start(xwininfo, {QStringLiteral("-root"), QStringLiteral("-children")});
            info.waitForFinished(kWaitMs);
            // The counts are reset on every poll, because QTRY_VERIFY_WITH_TIMEOUT calls the
            // lambda repeatedly and only the last call's counts are compared.
            menus = boxes = 0;
            // The pattern matches the ("talmraz" "talmraz") class pair and captures the width x
            // height that comes before the first '+' of the position. 433x342 is the menu size
            // checked in menuLayoutAndTabOrder, and every other size counts as a box.
            static const QRegularExpression window(
                QStringLiteral(R"(\("talmraz" "talmraz"\)\s+(\d+x\d+)\+)"));
            for (const auto& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
                const QRegularExpressionMatch m = window.match(line);
                if (m.hasMatch())
                    ++(m.captured(1) == QLatin1String("433x342") ? menus : boxes);
            }
            return menus + boxes >= kCopies;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allShown(), 3 * kWaitMs);
        // With four copies the result must be exactly one menu and three warning boxes; two menus
        // would mean two copies both took the name.
        QCOMPARE(menus, 1);
        QCOMPARE(boxes, kCopies - 1);

        // The copies are killed before the server is terminated, and each wait keeps a process
        // from outliving the test.
        for (auto& copy : copies) {
            copy->kill();
            copy->waitForFinished(kWaitMs);
        }
        server.terminate();
        server.waitForFinished(kWaitMs);
    }

    // Started where no window can be shown, the program says so in one line
    // and ends with a failure status instead of aborting.
    void withoutADisplayEndsWithOneLine_data()
    {
        // Each row gives QT_QPA_PLATFORM and DISPLAY. A null QString leaves that variable unset,
        // which isNull tells apart from an empty value.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");

        QTest::newRow("no display named") << QString() << QString();
        QTest::newRow("display nobody serves") << QString() << QStringLiteral(":64999");
        QTest::newRow("Wayland without a compositor") << QStringLiteral("wayland") << QString();
    }

    void withoutADisplayEndsWithOneLine()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // All three display variables are removed first, so only the row's own values can point
        // the program at a display.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QLatin1String(name));
        if (!platform.isNull())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isNull())
            environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess copy;
        copy.setProcessEnvironment(environment);
        copy.start(QStringLiteral(TALMRAZ_BINARY), {});
        QVERIFY(copy.waitForFinished(kWaitMs));
        // Exit code 1 after a normal exit is the failure status. An abort would be reported as a
        // crash exit and fail the NormalExit check.
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 1);
        const QByteArray said = copy.readAllStandardError();
        // Exactly one newline on standard error: a single line that starts with the program name
        // and contains "no display".
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.startsWith("talmraz: ") && said.contains("no display"), said.constData());
    }

    void menuLayoutAndTabOrder()
    {
        shell::main* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->windowTitle(), QStringLiteral("تلمراز"));
        QCOMPARE(menu->size(), QSize(433, 342));
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        QVERIFY(!menu->ui.Image1->pixmap().isNull());
        // Command1 must hold the focus when the menu opens. The loop then presses Tab from
        // whichever widget has focus, checks each step against the list and ends back at Command1,
        // so the full cycle of eight buttons is checked.
        QCOMPARE(QApplication::focusWidget(), menu->ui.Command1);

        const QList<QWidget*> order = {menu->ui.Command2, menu->ui.Command6, menu->ui.Command3,
                                       menu->ui.Command4, menu->ui.Command5, menu->ui.Command7,
                                       menu->ui.Command8, menu->ui.Command1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The right column holds the first-degree buttons and the about box.
        QVERIFY(menu->ui.Command1->x() > menu->ui.Command2->x());
        // The caption is compared with every '&' removed, because an ampersand only marks the
        // mnemonic key and may sit anywhere in the text.
        QCOMPARE(QString(menu->ui.Command1->text()).remove(QLatin1Char('&')),
                 QStringLiteral("معادلات الدرجة الأولى بمتغير واحد"));
    }

    void eachSolverButtonOpensItsOwnWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        // The modal column tells the test whether the click returns only after the window it
        // opened has been closed.
        QTest::addColumn<bool>("modal");
        QTest::newRow("Command1, first degree in one variable")
            << QStringLiteral("Command1") << QStringLiteral("windows::Eq_V1_D1")
            << QStringLiteral("حل معادلة من الدرجة الأولى") << false;
        QTest::newRow("Command2, two variables")
            << QStringLiteral("Command2") << QStringLiteral("windows::Eq_V2_D1")
            << QStringLiteral("معادلات الدرجة الأولى بمتغيرين") << false;
        QTest::newRow("Command3, quadratic")
            << QStringLiteral("Command3") << QStringLiteral("windows::Eq_V1_D2")
            << QStringLiteral("حل معادلات الدرجة الثانية") << false;
        QTest::newRow("Command6, three variables")
            << QStringLiteral("Command6") << QStringLiteral("windows::frm1")
            << QStringLiteral("معادلات الدرجة الأولى بثلاثة متغيرات") << true;
    }

    // A real click on each solver button of the menu opens that button's
    // window, and no other.
    void eachSolverButtonOpensItsOwnWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(bool, modal);
        shell::main* menu = openMenu();
        QVERIFY(menu);
        // The button is found by the object name in the row. The click goes to its centre, mapped
        // into menu coordinates and sent through the menu's window handle, so it reaches the
        // button as a real click would.
        auto* solve = menu->findChild<QPushButton*>(button);
        QVERIFY(solve);
        const QPoint centre = solve->mapTo(menu, solve->rect().center());
        QStringList opened;
        // look records each visible top-level widget other than the menu as its class name and
        // title. Comparing the whole list with a single entry shows that the button opened its own
        // window and nothing else.
        const auto look = [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w != menu && w->isVisible())
                    opened << QLatin1String(w->metaObject()->className()) + QLatin1Char(' ') +
                                  w->windowTitle();
            }
        };
        if (modal) {
            // The menu's click waits while the modal window is open.
            QTimer::singleShot(0, [&] {
                look();
                if (QWidget* open = QApplication::activeModalWidget())
                    CloseWindow(open);
            });
        }
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, centre);
        // A modeless window is already shown when mouseClick returns, so it is looked at straight
        // away.
        if (!modal)
            look();
        QCOMPARE(opened, QStringList{window + QLatin1Char(' ') + caption});
    }

    void aboutTextEndsEachOfItsFourLinesWithCrLf()
    {
        const QString text = shell::AboutText();
        // Four "\r\n" pairs with exactly four '\r' and four '\n' rule out any lone carriage return
        // or line feed; the text must also end with the pair.
        QCOMPARE(text.count(QLatin1String("\r\n")), 4);
        QCOMPARE(text.count(QLatin1Char('\r')), 4);
        QCOMPARE(text.count(QLatin1Char('\n')), 4);
        QVERIFY(text.endsWith(QLatin1String("\r\n")));
        QVERIFY(
            text.startsWith(QStringLiteral("تلمراز إهداء للأخوة والأخوات الطلبة والطالبات\r\n")));

        shell::main* menu = openMenu();
        // Command4 shows the about box. The test checks its title, its information icon and its
        // single button, and that the menu is still open after the box is answered.
        const auto seen =
            testing::AnswerMessage([&] { QTest::mouseClick(menu->ui.Command4, Qt::LeftButton); });
        QVERIFY(seen);
        QCOMPARE(seen->title, QStringLiteral("تلمراز"));
        QCOMPARE(seen->icon, QMessageBox::Information);
        QCOMPARE(seen->buttons, QStringList{QStringLiteral("موافق")});
        QVERIFY(menu->isVisible());
    }

    void exitQuestionNoKeepsEverything()
    {
        shell::main* menu = openMenu();
        QTest::mouseClick(menu->ui.Command1, Qt::LeftButton);
        // OpenWindow on a window that is already shown gives that same window, as
        // solverButtonRaisesItsOpenWindow checks. The 7 typed into it must survive the "no"
        // answer.
        auto* solver = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        SetText(solver->ui.Text1, QStringLiteral("7"));
        // The second argument of AnswerMessage names the button to press in the question box.
        const auto seen = testing::AnswerMessage(
            [&] { QTest::mouseClick(menu->ui.Command5, Qt::LeftButton); }, QStringLiteral("لا"));
        QVERIFY(seen);
        QCOMPARE(seen->text, QStringLiteral("هل ترغب في الخروج من البرنامج ؟"));
        QCOMPARE(seen->title, QStringLiteral(" "));
        QCOMPARE(seen->icon, QMessageBox::Question);
        QCOMPARE(testing::VisibleWindowCount(), 2);
        QCOMPARE(GetText(solver->ui.Text1), QStringLiteral("7"));
    }

    void exitQuestionYesClosesEveryWindow()
    {
        shell::main* menu = openMenu();
        QTest::mouseClick(menu->ui.Command1, Qt::LeftButton);
        QCOMPARE(testing::VisibleWindowCount(), 2);
        const auto seen = testing::AnswerMessage(
            [&] { QTest::mouseClick(menu->ui.Command5, Qt::LeftButton); }, QStringLiteral("نعم"));
        QVERIFY(seen);
        QCOMPARE(testing::VisibleWindowCount(), 0);
        // RecoverFromEndProgram is called only after the window count has been read, so the check
        // sees the state the "yes" answer left behind.
        testing::RecoverFromEndProgram();
    }

    void solverButtonRaisesItsOpenWindow()
    {
        shell::main* menu = openMenu();
        QTest::mouseClick(menu->ui.Command1, Qt::LeftButton);
        auto* first = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        SetText(first->ui.Text1, QStringLiteral("3"));
        // A second click on the same button must bring back the first window with its typed 3
        // rather than open another, so two windows are visible.
        QTest::mouseClick(menu->ui.Command1, Qt::LeftButton);
        QCOMPARE(OpenWindow<windows::Eq_V1_D1>(Show::Modeless), first);
        QCOMPARE(GetText(first->ui.Text1), QStringLiteral("3"));
        QCOMPARE(testing::VisibleWindowCount(), 2);
    }

    void closingTheMenuLeavesSolverWindowsUsable()
    {
        shell::main* menu = openMenu();
        QTest::mouseClick(menu->ui.Command1, Qt::LeftButton);
        auto* solver = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        // Closing the menu leaves the solver window working: typing 2 and 4 and solving 2x + 4 = 0
        // puts -2 in Text3.
        menu->close();
        QVERIFY(solver->isVisible());
        testing::TypeText(solver->ui.Text1, QStringLiteral("2"));
        testing::TypeText(solver->ui.Text2, QStringLiteral("4"));
        QTest::mouseClick(solver->ui.Command1, Qt::LeftButton);
        QCOMPARE(GetText(solver->ui.Text3), QStringLiteral("-2"));
    }
};

int main(int argc, char* argv[])
{
    // The private namespace is entered before any test runs. When that succeeds, names bound here
    // cannot meet copies outside, so sharedNamespace is false and the skips above never fire.
    sharedNamespace = !testing::EnterPrivateNetworkNamespace();
    return testing::RunGuiTest<TestShell>(argc, argv);
}

#include "test_shell.moc"
