// What a screen reader is told, through Qt's accessibility as the AT-SPI
// bridge passes it on: after a keyboard solve the focused solve button's
// description carries the result in Arabic words with a change event (Orca
// presents that for the object with focus), again when the result repeats,
// and nothing stale once a refusal has been shown. The worked solution is
// read line by line in Arabic words, and says when it has copied or saved.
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
#include "windows/working_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using namespace windows;

namespace
{

struct Told {
    QPointer<QObject> object;
    QAccessible::Event type;
    QString description; // the object's description when it was told
};

std::vector<Told>& told()
{
    static std::vector<Told> events;
    return events;
}

void Record(QAccessibleEvent* event)
{
    QString description;
    if (QAccessibleInterface* object = event->accessibleInterface())
        description = object->text(QAccessible::Description);
    told().push_back({event->object(), event->type(), description});
}

// A solver window as a test drives it: its input boxes in the order a row of
// data gives their numbers, and its solve button.
struct Solver {
    QWidget* window = nullptr;
    QList<QLineEdit*> inputs;
    QAbstractButton* solve = nullptr;
};

Solver Open(const QString& kind)
{
    if (kind == QLatin1String("first")) {
        auto* w = OpenWindow<Eq_V1_D1>(Show::Modeless);
        return {w, {w->ui.Text1, w->ui.Text2}, w->ui.Command1};
    }
    if (kind == QLatin1String("two")) {
        // a س + b ص = e and c س + d ص = f, as the boxes stand.
        auto* w = OpenWindow<Eq_V2_D1>(Show::Modeless);
        return {w,
                {w->ui.Text1, w->ui.Text2, w->ui.Text5, w->ui.Text3, w->ui.Text4, w->ui.Text6},
                w->ui.Command1};
    }
    if (kind == QLatin1String("quadratic")) {
        auto* w = OpenWindow<Eq_V1_D2>(Show::Modeless);
        return {w, {w->ui.Text1, w->ui.Text2, w->ui.Text3}, w->ui.Command1};
    }
    auto* w = OpenWindow<frm1>(Show::Modeless);
    QList<QLineEdit*> boxes;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            boxes << w->Text1(4 * (i - 1) + j);
        boxes << w->b(i);
    }
    return {w, boxes, w->ui.Command1};
}

QString DescriptionOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The descriptions the solve button was told to have, in order.
QStringList DescriptionsTold(QObject* button, std::size_t from)
{
    QStringList descriptions;
    for (std::size_t i = from; i < told().size(); ++i) {
        if (told()[i].object == button && told()[i].type == QAccessible::DescriptionChanged)
            descriptions << told()[i].description;
    }
    return descriptions;
}

// What a screen reader says of the object with the focus, and what it is.
QString NameOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

bool ToldFocus(QObject* object, std::size_t from)
{
    for (std::size_t i = from; i < told().size(); ++i) {
        if (told()[i].object == object && told()[i].type == QAccessible::Focus)
            return true;
    }
    return false;
}

// The worked solution of 4 س − 6 = 0, opened from its window's button by the
// keyboard.
WorkingWindow* OpenFirstDegreeWorking()
{
    auto* solver = OpenWindow<Eq_V1_D1>(Show::Modeless);
    QApplication::setActiveWindow(solver);
    if (!QTest::qWaitForWindowActive(solver))
        return nullptr;
    testing::TypeText(solver->ui.Text1, QStringLiteral("4"));
    testing::TypeText(solver->ui.Text2, QStringLiteral("-6"));
    solver->ui.Command4->setFocus();
    QTest::keyClick(solver->ui.Command4, Qt::Key_Space);
    WorkingWindow* working = OpenWorking(solver);
    if (working) {
        QApplication::setActiveWindow(working);
        if (!QTest::qWaitForWindowActive(working))
            return nullptr;
    }
    return working;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    Solver solver;
    QTemporaryDir config_;

    // Types the numbers, moves to the solve button and presses Space, as a
    // student does without a mouse; answers a message with its button.
    std::optional<testing::SeenMessage> solveByKeyboard(const QStringList& numbers)
    {
        for (qsizetype i = 0; i < solver.inputs.size(); ++i) {
            solver.inputs[i]->clear();
            testing::TypeText(solver.inputs[i], numbers.value(i));
        }
        solver.solve->setFocus();
        return testing::AnswerMessage([this] { QTest::keyClick(solver.solve, Qt::Key_Space); });
    }

  private Q_SLOTS:
    void initTestCase()
    {
        // The method chosen and the folder saved in stay in the test's own
        // settings.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        // "اقرأ الحل" talks to no speech daemon of the machine's and starts
        // none that would outlive the test: it finds no engine to speak with.
        qputenv("SPEECHD_ADDRESS",
                "unix_socket:" + QFile::encodeName(config_.filePath(QStringLiteral("no-speech"))));
        // Active once the bridge has reached the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(Record);
    }

    void cleanup() { testing::CloseAllWindows(); }

    void resultIsHeard_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("heard");
        // clang-format off
        QTest::newRow("first degree, 2 س + 4 = 0") << "first" << QStringList{"2", "4"}
            << "س يساوي سالب اثنين";
        QTest::newRow("first degree, a third") << "first" << QStringList{"3", "1"}
            << "س يساوي سالب صفر فاصلة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة";
        QTest::newRow("two unknowns by Cramer") << "two" << QStringList{"3", "2", "7", "5", "-1", "3"}
            << "س يساوي واحداً، ص يساوي اثنين";
        QTest::newRow("quadratic, two roots") << "quadratic" << QStringList{"1", "-3", "2"}
            << "إما س يساوي اثنين أو س يساوي واحداً";
        QTest::newRow("quadratic, a repeated root said once") << "quadratic" << QStringList{"1", "-2", "1"}
            << "س يساوي واحداً";
        QTest::newRow("three unknowns, five decimals")
            << "three" << QStringList{"3", "0", "0", "1", "0", "2", "0", "-3", "0", "0", "1", "2.5"}
            << "س يساوي صفر فاصلة ثلاثة ثلاثة ثلاثة ثلاثة ثلاثة، ص يساوي سالب واحد فاصلة خمسة، ع يساوي اثنين فاصلة خمسة";
        // clang-format on
    }

    void resultIsHeard()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(QString, heard);
        solver = Open(kind);
        QVERIFY(solver.window);
        QApplication::setActiveWindow(solver.window);
        QVERIFY(QTest::qWaitForWindowActive(solver.window));

        const std::size_t from = told().size();
        QVERIFY(!solveByKeyboard(numbers));
        // Focus stays on the solve button, whose description now says it.
        QCOMPARE(QApplication::focusWidget(), solver.solve);
        QCOMPARE(DescriptionOf(solver.solve), heard);
        QVERIFY(!DescriptionsTold(solver.solve, from).isEmpty());
        QCOMPARE(DescriptionsTold(solver.solve, from).constLast(), heard);

        // The same result again is said again: a change to nothing first.
        const std::size_t again = told().size();
        QVERIFY(!solveByKeyboard(numbers));
        QCOMPARE(DescriptionsTold(solver.solve, again), (QStringList{QString(), heard}));
    }

    // A box reached with Tab is told as focused before its caret: Orca
    // takes a caret event of a box without focus as the focus itself and
    // then says nothing of the focus event.
    void focusIsToldBeforeTheCaret_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"first", "two", "quadratic", "three"})
            QTest::newRow(kind) << kind;
    }

    void focusIsToldBeforeTheCaret()
    {
        QFETCH(QString, kind);
        solver = Open(kind);
        QVERIFY(solver.window);
        QApplication::setActiveWindow(solver.window);
        QVERIFY(QTest::qWaitForWindowActive(solver.window));
        QCOMPARE(QApplication::focusWidget(), solver.inputs.first());
        // Once round the window: every box reached, the first one last.
        int boxes = 0;
        for (int step = 0; step < 40; ++step) {
            const std::size_t from = told().size();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* reached = QApplication::focusWidget();
            if (!qobject_cast<QLineEdit*>(reached))
                continue;
            ++boxes;
            QList<QAccessible::Event> events;
            for (std::size_t i = from; i < told().size(); ++i) {
                if (told()[i].object == reached)
                    events << told()[i].type;
            }
            QVERIFY2(!events.isEmpty() && events.first() == QAccessible::Focus,
                     qPrintable(reached->objectName()));
            if (reached == solver.inputs.first())
                break;
        }
        QCOMPARE(QApplication::focusWidget(), solver.inputs.first());
        QVERIFY(boxes >= solver.inputs.size());
    }

    // Every control is named by what it shows, a group by its caption
    // without the colon that leads into it; the lines and boxes drawn around
    // controls are hidden; the formula picture reads the formula in words.
    void namesWithoutNoise_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"first", "two", "quadratic", "three"})
            QTest::newRow(kind) << kind;
    }

    void namesWithoutNoise()
    {
        QFETCH(QString, kind);
        solver = Open(kind);
        QVERIFY(solver.window);
        int decorations = 0;
        const QList<QWidget*> widgets = solver.window->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(object);
            const QString name = object->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().endsWith(QLatin1Char(':')), qPrintable(name));
            if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty())
                QVERIFY2(group->title().startsWith(name), qPrintable(group->title()));
            if (widget->metaObject() == &QFrame::staticMetaObject) {
                ++decorations;
                QVERIFY2(object->state().invisible, qPrintable(widget->objectName()));
                QCOMPARE(name, QString());
            }
        }
        QCOMPARE(decorations > 0, kind == "quadratic" || kind == "three");
        if (kind == "quadratic") {
            auto* formula = solver.window->findChild<QWidget*>(QStringLiteral("Image1"));
            QCOMPARE(QAccessible::queryAccessibleInterface(formula)->text(QAccessible::Description),
                     QStringLiteral("س يساوي سالب ب زائد أو ناقص جذر ب تربيع ناقص أربعة أ ج، الكل "
                                    "على اثنين أ"));
        }
    }

    // The exit question's title is a single space, as it always was; a
    // screen reader hears what it asks about.
    void exitQuestionIsNamed()
    {
        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        QVERIFY(menu);
        QString name;
        const auto seen = testing::AnswerMessage(
            [&] { QTest::mouseClick(menu->ui.Command5, Qt::LeftButton); }, QStringLiteral("لا"),
            testing::Answer::Button,
            [&] {
                name = QAccessible::queryAccessibleInterface(QApplication::activeModalWidget())
                           ->text(QAccessible::Name);
            });
        QVERIFY(seen);
        QCOMPARE(seen->title, QStringLiteral(" "));
        QCOMPARE(name, QStringLiteral("الخروج من البرنامج"));
    }

    // Enter presses the focused button of the main menu, as Space does; in
    // a solver window it still does nothing.
    void enterPressesTheMenusButtons()
    {
        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        QVERIFY(menu);
        QApplication::setActiveWindow(menu);
        QVERIFY(QTest::qWaitForWindowActive(menu));
        menu->ui.Command4->setFocus();
        const auto about =
            testing::AnswerMessage([&] { QTest::keyClick(menu->ui.Command4, Qt::Key_Return); });
        QVERIFY(about);
        QCOMPARE(about->title, QStringLiteral("تلمراز"));

        menu->ui.Command1->setFocus();
        QTest::keyClick(menu->ui.Command1, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(testing::VisibleWindowCount(), 2);
        auto* first = OpenWindow<Eq_V1_D1>(Show::Modeless);
        QApplication::setActiveWindow(first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        testing::TypeText(first->ui.Text1, QStringLiteral("2"));
        testing::TypeText(first->ui.Text2, QStringLiteral("4"));
        first->ui.Command1->setFocus();
        QTest::keyClick(first->ui.Command1, Qt::Key_Return);
        QCOMPARE(GetText(first->ui.Text3), QString());
    }

    // The worked solution opens on its first line, said in words; the
    // arrows go line by line, each line an item of a list that a reader
    // says when it is reached; Tab leaves the lines for the buttons and
    // comes back to the line it left.
    void workingIsReadLineByLine()
    {
        const std::size_t from = told().size();
        WorkingWindow* working = OpenFirstDegreeWorking();
        QVERIFY(working);
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first && working->isAncestorOf(first));
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(first);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->parent()->role(), QAccessible::List);
        QVERIFY(item->state().focused && item->state().selected);
        QCOMPARE(NameOf(first), QStringLiteral("خطوات الحل"));
        QVERIFY(ToldFocus(first, from));

        const QStringList lines = {
            QStringLiteral("المعادلة: أربعة س ناقص ستة يساوي صفراً"),
            QStringLiteral("ننقل سالب ستة إلى الطرف الآخر: أربعة س يساوي ستة"),
            QStringLiteral("نقسم الطرفين على أربعة: س يساوي ستة على أربعة يساوي واحد فاصلة خمسة"),
            QStringLiteral("التحقق بالتعويض: أربعة ضرب واحد فاصلة خمسة ناقص ستة يساوي ستة ناقص ستة "
                           "يساوي صفراً صحيح"),
        };
        for (const QString& line : lines) {
            const std::size_t before = told().size();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(NameOf(QApplication::focusWidget()), line);
            QVERIFY(ToldFocus(QApplication::focusWidget(), before));
        }
        // The last line stays the last; Up goes back one.
        QWidget* last = QApplication::focusWidget();
        QTest::keyClick(last, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), last);
        QTest::keyClick(last, Qt::Key_Up);
        QCOMPARE(NameOf(QApplication::focusWidget()), lines[2]);
        QWidget* third = QApplication::focusWidget();
        QVERIFY(!QAccessible::queryAccessibleInterface(last)->state().selected);

        // The first control below the lines.
        QTest::keyClick(third, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("roundingChoice"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), third);
        QTest::keyClick(third, Qt::Key_Home);
        QCOMPARE(QApplication::focusWidget(), first);
    }

    // A working that changes while the student reads it is read again from
    // its first line; one that changes while the focus is elsewhere leaves
    // the focus where it is.
    void aNewWorkingIsReadFromTheTop()
    {
        auto* solver = OpenWindow<Eq_V2_D1>(Show::Modeless);
        const QStringList numbers{"3", "2", "7", "5", "-1", "3"};
        const QList<QLineEdit*> boxes = {solver->ui.Text1, solver->ui.Text2, solver->ui.Text5,
                                         solver->ui.Text3, solver->ui.Text4, solver->ui.Text6};
        for (qsizetype i = 0; i < boxes.size(); ++i)
            testing::TypeText(boxes[i], numbers[i]);
        QTest::mouseClick(solver->ui.Command4, Qt::LeftButton);
        WorkingWindow* working = OpenWorking(solver);
        QVERIFY(working);
        QApplication::setActiveWindow(working);
        QVERIFY(QTest::qWaitForWindowActive(working));
        auto* methods = working->findChild<QComboBox*>(QStringLiteral("methodChoice"));
        QVERIFY(methods && methods->count() > 1);

        methods->setFocus();
        methods->setCurrentIndex((methods->currentIndex() + 1) % methods->count());
        QCOMPARE(QApplication::focusWidget(), methods);

        QWidget* first = nullptr;
        QTest::keyClick(methods, Qt::Key_Backtab);
        first = QApplication::focusWidget();
        QCOMPARE(QAccessible::queryAccessibleInterface(first)->role(), QAccessible::ListItem);
        QTest::keyClick(first, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        const QString name = NameOf(QApplication::focusWidget());
        working->setWorking(working->working());
        QWidget* reached = QApplication::focusWidget();
        QVERIFY(reached && working->isAncestorOf(reached));
        QCOMPARE(QAccessible::queryAccessibleInterface(reached)->role(), QAccessible::ListItem);
        QVERIFY(NameOf(reached) != name);
        QCOMPARE(NameOf(reached),
                 NameOf(working->findChild<QWidget*>(QStringLiteral("workingLines"))
                            ->findChildren<QLabel*>()
                            .first()));
    }

    // Escape closes the worked solution; Enter presses its focused button,
    // and what the button did is said and shown for a moment.
    void workingKeysAndConfirmations()
    {
        WorkingWindow* working = OpenFirstDegreeWorking();
        QVERIFY(working);
        auto* copy = working->findChild<QPushButton*>(QStringLiteral("copyButton"));
        auto* notice = working->findChild<QLabel*>(QStringLiteral("notice"));
        QVERIFY(notice && notice->isHidden());

        QApplication::clipboard()->clear();
        copy->setFocus();
        std::size_t from = told().size();
        QTest::keyClick(copy, Qt::Key_Return);
        QCOMPARE(QApplication::clipboard()->text(), PlainText(working->working()));
        QCOMPARE(DescriptionsTold(copy, from), QStringList{QStringLiteral("تم النسخ")});
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("تم النسخ"));
        // Taken back once it has been said, so that nothing stale is heard
        // when the button is reached again.
        QTRY_VERIFY_WITH_TIMEOUT(notice->isHidden(), 5000);
        QCOMPARE(DescriptionOf(copy), QString());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("خطوات.pdf"));
        auto* save = working->findChild<QPushButton*>(QStringLiteral("saveButton"));
        save->setFocus();
        from = told().size();
        testing::HandleModals([&] { QTest::keyClick(save, Qt::Key_Enter, Qt::KeypadModifier); },
                              [&](QWidget* modal) {
                                  auto* dialog = qobject_cast<QFileDialog*>(modal);
                                  QVERIFY(dialog);
                                  dialog->selectFile(path);
                                  QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                              });
        QVERIFY(QFile::exists(path));
        QVERIFY(DescriptionsTold(save, from).contains(QStringLiteral("تم الحفظ")));
        QCOMPARE(notice->text(), QStringLiteral("تم الحفظ"));

        QPointer<WorkingWindow> open = working;
        QApplication::setActiveWindow(working);
        QVERIFY(QTest::qWaitForWindowActive(working));
        QTest::keyClick(working->focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!open || !open->isVisible());
    }

    // Enter presses the focused button of the program's other windows and
    // dialogs too: their button that closes them, focused, closes them.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("closing");
        QTest::newRow("practice") << "practice"
                                  << "إغلاق";
        QTest::newRow("graph") << "graph"
                               << "إغلاق";
        QTest::newRow("worksheets") << "worksheets"
                                    << "إغلاق";
        QTest::newRow("settings") << "settings"
                                  << "إلغاء";
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, closing);
        const auto press = [&](QWidget* opened) {
            QPushButton* button = nullptr;
            for (QPushButton* b : opened->findChildren<QPushButton*>()) {
                if (QString(b->text()).remove('&') == closing)
                    button = b;
            }
            QVERIFY(button);
            QApplication::setActiveWindow(opened);
            QVERIFY(QTest::qWaitForWindowActive(opened));
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
        };
        if (window == "worksheets" || window == "settings") {
            auto* menu = OpenWindow<shell::main>(Show::Modeless);
            QVERIFY(menu);
            QPointer<QWidget> dialog;
            const int shown = testing::HandleModals(
                [&] {
                    QTest::mouseClick(window == "worksheets" ? menu->ui.Command7
                                                             : menu->ui.Command8,
                                      Qt::LeftButton);
                },
                [&](QWidget* modal) {
                    if (!dialog) {
                        dialog = modal;
                        press(modal);
                    } else {
                        modal->close();
                    }
                });
            QCOMPARE(shown, 1);
            QVERIFY(!dialog || !dialog->isVisible());
            return;
        }
        auto* solver = OpenWindow<Eq_V1_D1>(Show::Modeless);
        testing::TypeText(solver->ui.Text1, QStringLiteral("2"));
        testing::TypeText(solver->ui.Text2, QStringLiteral("4"));
        QTest::mouseClick(window == "graph" ? solver->ui.Command5 : solver->ui.Command6,
                          Qt::LeftButton);
        QPointer<QWidget> opened = window == "graph" ? static_cast<QWidget*>(OpenGraph(solver))
                                                     : static_cast<QWidget*>(OpenPractice(solver));
        QVERIFY(opened);
        press(opened);
        QTRY_VERIFY(!opened || !opened->isVisible());
    }

    // Every button of the menu and of the worked solution has an Arabic
    // letter of its caption as its mnemonic, none twice in a window, and
    // Alt with that letter presses it.
    void mnemonicsPressTheirButtons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("buttons");
        QTest::newRow("main menu") << "menu" << 8;
        QTest::newRow("worked solution") << "working" << 4;
    }

    void mnemonicsPressTheirButtons()
    {
        QFETCH(QString, window);
        QFETCH(int, buttons);
        QWidget* opened = nullptr;
        if (window == "menu")
            opened = OpenWindow<shell::main>(Show::Modeless);
        else
            opened = OpenFirstDegreeWorking();
        QVERIFY(opened);
        QList<QPushButton*> found = opened->findChildren<QPushButton*>();
        QCOMPARE(found.size(), buttons);
        // Underlined only while Alt is held.
        const auto underlined = [&] {
            return opened->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, found[0]);
        };
        QCOMPARE(underlined(), 0);
        QTest::keyPress(found[0], Qt::Key_Alt);
        QCOMPARE(underlined(), 1);
        QTest::keyRelease(found[0], Qt::Key_Alt);
        QCOMPARE(underlined(), 0);
        // Names taken now: a button may close its window.
        std::vector<std::pair<QPointer<QPushButton>, QKeySequence>> keys;
        QSet<QKeySequence> letters;
        for (QPushButton* button : found) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            QVERIFY2(!key.isEmpty(), qPrintable(button->text()));
            const QChar letter(key[0].key());
            QVERIFY2(letter.script() == QChar::Script_Arabic && letter.isLetter(),
                     qPrintable(button->text()));
            QVERIFY2(!letters.contains(key), qPrintable(button->text()));
            letters << key;
            keys.emplace_back(button, key);
        }
        for (const auto& entry : keys) {
            // Named copies: a lambda may not take a structured binding in
            // clang 14.
            const QPointer<QPushButton> button = entry.first;
            const QKeySequence key = entry.second;
            if (!button)
                continue;
            QWidget* top = button->window();
            QApplication::setActiveWindow(top);
            QVERIFY(QTest::qWaitForWindowActive(top));
            QSignalSpy pressed(button.data(), &QAbstractButton::clicked);
            testing::HandleModals(
                [&] {
                    // The key of an Arabic letter, as an Arabic layout gives it.
                    const QString letter(QChar(key[0].key()));
                    QTest::sendKeyEvent(QTest::Press, top, key[0].key(), letter, Qt::AltModifier);
                    QTest::sendKeyEvent(QTest::Release, top, key[0].key(), letter, Qt::AltModifier);
                    QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, 3000);
                },
                [](QWidget* modal) {
                    // Whatever it opened is closed without doing anything.
                    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                        for (QAbstractButton* answer : box->buttons()) {
                            const QString caption = QString(answer->text()).remove('&');
                            if (caption == QStringLiteral("لا") ||
                                caption == QStringLiteral("موافق"))
                                QMetaObject::invokeMethod(answer, "click", Qt::QueuedConnection);
                        }
                        return;
                    }
                    if (auto* dialog = qobject_cast<QDialog*>(modal))
                        dialog->reject();
                    else
                        modal->close();
                });
        }
    }

    // A refusal after a result takes the result's words away before its
    // message shows, and nothing is said of the button afterwards.
    void nothingStaleAfterARefusal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("solved");
        QTest::addColumn<QStringList>("refused");
        // clang-format off
        QTest::newRow("first degree, a = 0") << "first" << QStringList{"2", "4"} << QStringList{"0", "4"};
        QTest::newRow("Cramer, no number") << "two" << QStringList{"3", "2", "7", "5", "-1", "3"}
            << QStringList{"3", "2", "7", "5", "-1", "x"};
        // The root boxes keep the last roots: the button's words do not.
        QTest::newRow("quadratic, no real root") << "quadratic" << QStringList{"1", "-3", "2"}
            << QStringList{"1", "2", "5"};
        QTest::newRow("three unknowns, no solution")
            << "three" << QStringList{"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"}
            << QStringList{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "4"};
        // clang-format on
    }

    void nothingStaleAfterARefusal()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, solved);
        QFETCH(QStringList, refused);
        solver = Open(kind);
        QVERIFY(solver.window);
        QVERIFY(!solveByKeyboard(solved));
        QVERIFY(!DescriptionOf(solver.solve).isEmpty());

        for (qsizetype i = 0; i < solver.inputs.size(); ++i) {
            solver.inputs[i]->clear();
            testing::TypeText(solver.inputs[i], refused.value(i));
        }
        const std::size_t from = told().size();
        QString describedDuringMessage = QStringLiteral("(no message)");
        const auto message = testing::AnswerMessage(
            [this] { QTest::keyClick(solver.solve, Qt::Key_Space); }, QStringLiteral("موافق"),
            testing::Answer::Button, [&] { describedDuringMessage = DescriptionOf(solver.solve); });
        QVERIFY(message);
        QCOMPARE(describedDuringMessage, QString());
        QCOMPARE(DescriptionOf(solver.solve), QString());
        QCOMPARE(DescriptionsTold(solver.solve, from), QStringList{QString()});
    }
};

int main(int argc, char* argv[])
{
    return testing::RunGuiTest<TestAccessibility>(argc, argv);
}

#include "test_accessibility.moc"
