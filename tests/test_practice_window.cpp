// The practice window of each solver window, as a student uses it: typed
// answers checked through the real window, the worked solution revealed a
// line at a time and equal to the worked-solution window's, the window
// following the solver window's boxes, and the solve button's messages
// where the boxes hold nothing to solve.
#include "platform/controls.h"
#include "platform/windows.h"
#include "solvers/messages.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/frm1.h"
#include "windows/practice_window.h"
#include "windows/working_window.h"
#include "working/plain_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace platform;
using namespace windows;
namespace text = solvers::text;

namespace
{

// Strips the Unicode directional isolate and mark characters (U+2066, U+2069, U+200E, U+200F) from
// a line, so plain text built from the working can be compared with what the labels expose as
// their accessible names.
QString Spoken(QString text)
{
    for (QChar mark : {QChar(0x2066), QChar(0x2069), QChar(0x200E), QChar(0x200F)})
        text.remove(mark);
    return text;
}

// A solver window of `kind` ("first", "two", "quadratic", "three") with
// `numbers` typed into its boxes, in the order of the equation as written.
Window* Open(const QString& kind)
{
    // Each kind picks its window type, and anything other than the three named kinds opens frm1,
    // so a misspelt kind silently becomes the three-variable window.
    if (kind == "first")
        return OpenWindow<Eq_V1_D1>(Show::Modeless);
    if (kind == "two")
        return OpenWindow<Eq_V2_D1>(Show::Modeless);
    if (kind == "quadratic")
        return OpenWindow<Eq_V1_D2>(Show::Modeless);
    return OpenWindow<frm1>(Show::Modeless);
}

// The boxes are returned in the order the equation is written, not in the order of their widget
// names; TypeEquation and the comparisons of typed text rely on this order.
QList<QLineEdit*> EquationBoxes(Window* w)
{
    if (auto* f = qobject_cast<Eq_V1_D1*>(w))
        return {f->ui.Text1, f->ui.Text2};
    if (auto* t = qobject_cast<Eq_V2_D1*>(w))
        return {t->ui.Text1, t->ui.Text2, t->ui.Text5, t->ui.Text3, t->ui.Text4, t->ui.Text6};
    if (auto* q = qobject_cast<Eq_V1_D2*>(w))
        return {q->ui.Text1, q->ui.Text2, q->ui.Text3};
    auto* three = qobject_cast<frm1*>(w);
    QList<QLineEdit*> boxes;
    // Twelve boxes, four per equation: n = 4, 8 and 12 take b(1), b(2) and b(3), and every other n
    // takes Text1(n), so each row reads Text1(1), Text1(2), Text1(3), b(1), Text1(5), and so on.
    for (int n = 1; n <= 12; ++n)
        boxes << (n % 4 == 0 ? three->b(n / 4) : three->Text1(n));
    return boxes;
}

void TypeEquation(Window* w, const QStringList& numbers)
{
    const QList<QLineEdit*> boxes = EquationBoxes(w);
    // QList::value returns an empty string past the end of `numbers`, so a shorter list clears the
    // remaining boxes instead of leaving old text in them.
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setText(numbers.value(i));
}

// "تحقق من إجابتي", of the same name in every window.
QAbstractButton* PracticeButton(Window* w)
{
    // Found by object name rather than through `ui`, so one lookup serves every solver window
    // type.
    return w->findChild<QAbstractButton*>(QStringLiteral("Command6"));
}

QAbstractButton* SolveButton(Window* w)
{
    // Same dispatch as EquationBoxes; a window of none of the first three types is cast to frm1
    // unchecked.
    if (auto* f = qobject_cast<Eq_V1_D1*>(w))
        return f->ui.Command1;
    if (auto* t = qobject_cast<Eq_V2_D1*>(w))
        return t->ui.Command1;
    if (auto* q = qobject_cast<Eq_V1_D2*>(w))
        return q->ui.Command1;
    return qobject_cast<frm1*>(w)->ui.Command1;
}

QAbstractButton* StepsButton(Window* w)
{
    if (auto* f = qobject_cast<Eq_V1_D1*>(w))
        return f->ui.Command4;
    if (auto* t = qobject_cast<Eq_V2_D1*>(w))
        return t->ui.Command4;
    if (auto* q = qobject_cast<Eq_V1_D2*>(w))
        return q->ui.Command4;
    return qobject_cast<frm1*>(w)->ui.Command4;
}

QPushButton* Button(PracticeWindow* p, const char* name)
{
    return p->findChild<QPushButton*>(QLatin1String(name));
}

// The lines the window shows, as a screen reader reads them.
QStringList Lines(PracticeWindow* p)
{
    QStringList lines;
    // The shown lines are the QLabel children of the scroll area's inner widget; accessibleName is
    // read instead of text, so the comparisons are against what a screen reader gets.
    const auto* area = p->findChild<QScrollArea*>(QStringLiteral("linesArea"));
    for (const QLabel* line : area->widget()->findChildren<QLabel*>())
        lines << line->accessibleName();
    return lines;
}

// The lines revealed of the worked solution, after its heading.
QStringList Revealed(PracticeWindow* p)
{
    const QStringList lines = Lines(p);
    // Everything after the working's title counts as revealed; with no title shown yet, as before
    // the first hint, the result is empty.
    const qsizetype heading = lines.indexOf(p->working().title);
    return heading < 0 ? QStringList{} : lines.mid(heading + 1);
}

QString Status(PracticeWindow* p)
{
    return p->findChild<QLabel*>(QStringLiteral("revealedLabel"))->text();
}

void Answer(PracticeWindow* p, const QStringList& answers)
{
    // Each box is cleared first so the new answer replaces earlier typing, then filled by
    // simulated keystrokes; an answer missing from `answers` leaves its box empty.
    const QList<QLineEdit*> boxes = p->answerBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        boxes.at(i)->clear();
        testing::TypeText(boxes.at(i), answers.value(i));
    }
}

PracticeWindow* OpenPracticeOf(Window* w)
{
    // The click on the solver window's button is what opens or raises the window; OpenPractice
    // then looks it up, returning null where the click opened none, as refusesAsTheSolveButton
    // expects.
    QTest::mouseClick(PracticeButton(w), Qt::LeftButton);
    return OpenPractice(w);
}

} // namespace

class TestPracticeWindow : public QObject
{
    Q_OBJECT

  private:
    // Lives as long as the test object, so the configuration folder exists for every test function
    // and is removed at the end.
    QTemporaryDir config_;

  private Q_SLOTS:
    // The student's choices go to a folder of the test's own.
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // Set before any window is created, so settings such as the chosen method are written to
        // and read from the temporary folder, not the user's own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }

    // Run after every test function and every data row, so each starts with no solver or practice
    // window left over; otherwise the one-window-per-solver rule would hand back a window from an
    // earlier row.
    void cleanup() { testing::CloseAllWindows(); }

    // Typed into the window's boxes, checked with its button: what each box
    // is worth, in the lines the window shows.
    void checksTypedAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("expected"); // lines, each whole, in this order

        using L = QStringList;
        // clang-format off
        const L third{"3", "1"}; // س = −1/3
        // 3س + 1 = 0 gives −1/3; the rows that follow vary only how the answer is written.
        QTest::newRow("first: right") << "first" << third << L{"-1/3"} << L{"س: صحيح ✓"};
        QTest::newRow("first: Arabic-Indic, mixed signs") << "first" << third << L{"−١ ÷ ٣"} << L{"س: صحيح ✓"};
        QTest::newRow("first: not simplified") << "first" << third << L{"−2/6"}
            << L{"س: صحيح، لكن اكتبه في أبسط صورة (يمكن اختصار الكسر)"};
        QTest::newRow("first: rounded") << "first" << third << L{"-0.33"}
            << L{"س: قيمة تقريبية صحيحة إلى منزلتين عشريتين، والمطلوب القيمة الدقيقة."};
        // A wrong answer is substituted back: 3 × 1 + 1 = 4, which is not the right-hand 0.
        QTest::newRow("first: wrong, substituted") << "first" << third << L{"1"}
            << L{"س: ليست صحيحة.", "بالتعويض: 3 × 1 + 1 = 3 + 1 = 4 وليس 0"};
        QTest::newRow("first: unreadable, the box named") << "first" << third << L{"1/0"}
            << L{"لا تُقرأ إجابة س: فيها قسمة على صفر."};
        QTest::newRow("first: a phrase where there is an answer") << "first" << third << L{"لا يوجد حل"}
            << L{"س: ليست صحيحة."};

        const L cramer{"3", "2", "7", "5", "-1", "3"}; // (1, 2)
        QTest::newRow("two: right") << "two" << cramer << L{"1", "2"} << L{"س: صحيح ✓", "ص: صحيح ✓"};
        QTest::newRow("two: one wrong, substituted in both") << "two" << cramer << L{"1", "3"}
            << L{"س: صحيح ✓", "ص: ليست صحيحة.", "بالتعويض في المعادلات:",
                 "المعادلة الأولى: 3 × 1 + 2 × 3 = 3 + 6 = 9 وليس 7، أي أكبر بمقدار 2",
                 "المعادلة الثانية: 5 × 1 − 3 = 5 − 3 = 2 وليس 3، أي أصغر بمقدار 1"};
        // 2س + 4ص = 6 and 3س + 6ص = 5 are parallel, so there is no solution; the phrase is typed
        // in the first box only and the second left empty.
        QTest::newRow("two: no solution said once") << "two" << L{"2", "4", "6", "3", "6", "5"}
            << L{"لا يوجد حل", ""} << L{"س: صحيح ✓"};
        // Here the second equation is 1.5 times the first, so there are infinitely many solutions.
        QTest::newRow("two: infinitely many said") << "two" << L{"2", "4", "6", "3", "6", "9"}
            << L{"عدد لا نهائي", ""} << L{"س: صحيح ✓"};
        QTest::newRow("two: unreadable second box") << "two" << cramer << L{"1", "2 3"}
            << L{"س: صحيح ✓", "لا تُقرأ إجابة ص: عددان متجاوران بلا عملية بينهما، عند «3».",
                 "للتعويض في المعادلات تُكتب قيمة في كل خانة."};

        // 2س² − 4س − 3 = 0: the discriminant is 16 + 24 = 40, giving (4 ± √40)/4, which simplifies
        // to (2 ± √10)/2; the next row types one root in the unsimplified form.
        const L quadratic{"2", "-4", "-3"}; // (2 ± √10)/2
        QTest::newRow("quadratic: roots in the other order") << "quadratic" << quadratic
            << L{"(2−√10)÷2", "1 + جذر 10 / 2"} << L{"س₁: صحيح ✓", "س₂: صحيح ✓"};
        QTest::newRow("quadratic: root to simplify") << "quadratic" << quadratic
            << L{"(2 + √10)/2", "(4 − √40)/4"}
            << L{"س₁: صحيح ✓", "س₂: صحيح، لكن اكتبه في أبسط صورة (يمكن تبسيط الجذر)"};
        QTest::newRow("quadratic: wrong surd, substituted") << "quadratic" << quadratic << L{"1 + √2", ""}
            << L{"س₁: ليست صحيحة.",
                 "بالتعويض: 2 × (1 + √2)² − 4 × (1 + √2) − 3 = 2 × (3 + 2 √2) − 4 × (1 + √2) − 3"
                 " = 6 + 4 √2 − (4 + 4 √2) − 3 = −1 وليس 0",
                 "س₂: لم تُكتب إجابة."};
        // The discriminant is 4 − 20 = −16, so there is no real root; 1, −2, 1 in the next row is
        // (س − 1)², a repeated root.
        QTest::newRow("quadratic: no real root said") << "quadratic" << L{"1", "2", "5"}
            << L{"لا يوجد حل حقيقي", ""} << L{"س₁: صحيح ✓"};
        QTest::newRow("quadratic: repeated root once") << "quadratic" << L{"1", "-2", "1"} << L{"1", ""}
            << L{"س₁: صحيح ✓", "س₂: الجذر مكرر، ويكفي أن يُكتب مرة واحدة ✓"};

        // Checked by substitution: 1 + 2 + 3 = 6, 2 + 2 − 3 = 1 and 1 − 2 + 6 = 5.
        const L three{"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"}; // (1, 2, 3)
        QTest::newRow("three: right") << "three" << three << L{"1", "2", "3"}
            << L{"س: صحيح ✓", "ص: صحيح ✓", "ع: صحيح ✓"};
        QTest::newRow("three: one wrong, substituted") << "three" << three << L{"1", "2", "4"}
            << L{"س: صحيح ✓", "ص: صحيح ✓", "ع: ليست صحيحة.", "بالتعويض في المعادلات:",
                 "المعادلة الأولى: 1 + 2 + 4 = 7 وليس 6، أي أكبر بمقدار 1",
                 "المعادلة الثانية: 2 × 1 + 2 − 4 = 2 + 2 − 4 = 0 وليس 1، أي أصغر بمقدار 1",
                 "المعادلة الثالثة: 1 − 2 + 2 × 4 = 1 − 2 + 8 = 7 وليس 5، أي أكبر بمقدار 2"};
        // The first two equations are س + ص + ع = 1 and = 2 and the third is all zeros, so no
        // solution; the phrase sits in the middle box, hence the ص line.
        QTest::newRow("three: no solution said") << "three"
            << L{"1", "1", "1", "1", "1", "1", "1", "2", "0", "0", "0", "0"}
            << L{"", "لا يوجد حل", ""} << L{"ص: صحيح ✓"};
        // Row three is twice row two minus row one, right-hand sides included (2 × 2 − 1 = 3), so
        // the system is consistent and has infinitely many solutions.
        QTest::newRow("three: infinitely many said") << "three"
            << L{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "3"}
            << L{"عدد لا نهائي", "", ""} << L{"س: صحيح ✓"};
        // clang-format on
    }

    void checksTypedAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expected);

        Window* solver = Open(kind);
        TypeEquation(solver, numbers);
        PracticeWindow* practice = OpenPracticeOf(solver);
        QVERIFY(practice);
        QVERIFY(practice->isVisible());
        // One answer box for first degree, three for three variables, and two for both the
        // two-variable and quadratic kinds.
        QCOMPARE(practice->answerBoxes().size(), kind == "first" ? 1 : kind == "three" ? 3 : 2);
        Answer(practice, answers);
        QTest::mouseClick(Button(practice, "checkButton"), Qt::LeftButton);
        const QStringList lines = Lines(practice);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QStringLiteral("التحقق من إجابتك"));
        // Comparing whole lines in order also checks that no extra line appears beyond `expected`.
        QCOMPARE(lines.mid(1), expected);
        // Each line of the check drawn, one label each.
        QStringList checked;
        // The check's own lines, rendered as plain text without directional marks, must match the
        // labels one for one, so every feedback line is drawn as exactly one label.
        for (const working::Line& line : practice->feedback().lines)
            checked << Spoken(working::PlainText(line));
        QCOMPARE(lines.mid(1), checked);
        // Enter in an answer box checks too, the same way.
        QTest::keyClick(practice->answerBoxes().first(), Qt::Key_Return);
        QCOMPARE(Lines(practice).mid(1), expected);
        // Nothing here touched the solver window's boxes.
        QStringList typed;
        for (const QLineEdit* box : EquationBoxes(solver))
            typed << box->text();
        // Compares every box, so `numbers` must hold exactly one entry per box of the kind.
        QCOMPARE(typed, numbers);
    }

    // Each hint shows one more line of the worked solution, from its first,
    // exactly the lines of the worked-solution window; the window says how
    // many; "الحل كاملاً" shows the rest at once.
    void hintsRevealTheWorkingInOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("first degree") << "first" << QStringList{"3", "1"};
        QTest::newRow("two variables") << "two" << QStringList{"3", "2", "7", "5", "-1", "3"};
        QTest::newRow("quadratic") << "quadratic" << QStringList{"2", "-4", "-3"};
        QTest::newRow("no real root") << "quadratic" << QStringList{"1", "2", "5"};
        QTest::newRow("three variables, leniently read")
            << "three" << QStringList{"0", "1", "1", "5", "2", "1", "-1", "1", "1", "-1", "2x", ""};
    }

    void hintsRevealTheWorkingInOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        Window* solver = Open(kind);
        TypeEquation(solver, numbers);
        QTest::mouseClick(StepsButton(solver), Qt::LeftButton);
        // The worked-solution window opened by the steps button supplies the reference lines that
        // the hints must reproduce.
        WorkingWindow* steps = OpenWorking(solver);
        QVERIFY(steps);
        QStringList expected;
        for (const working::Line& line : steps->working().lines)
            expected << Spoken(working::PlainText(line));
        const int n = static_cast<int>(expected.size());
        // More than two lines, so the loop exercises several partial reveals before the last.
        QVERIFY(n > 2);

        PracticeWindow* practice = OpenPracticeOf(solver);
        QVERIFY(practice);
        QCOMPARE(Status(practice), QStringLiteral("لم تُكشف أي خطوة من الحل."));
        QVERIFY(Revealed(practice).isEmpty());
        for (int k = 1; k <= n; ++k) {
            QVERIFY(Button(practice, "hintButton")->isEnabled());
            QTest::mouseClick(Button(practice, "hintButton"), Qt::LeftButton);
            QCOMPARE(Revealed(practice), expected.mid(0, k));
            // The count message is checked only before the last hint; after it the status changes
            // to the whole-solution message instead.
            if (k < n)
                QCOMPARE(Status(practice),
                         QStringLiteral("الخطوات المكشوفة من الحل: %1 من %2.").arg(k).arg(n));
        }
        QCOMPARE(Status(practice), QStringLiteral("عُرض الحل كاملاً."));
        // With everything shown, both reveal buttons are disabled.
        QVERIFY(!Button(practice, "hintButton")->isEnabled());
        QVERIFY(!Button(practice, "wholeButton")->isEnabled());

        // Reopened, the window starts again; the whole solution at once.
        practice->close();
        // Delivers any deferred deletions posted by the close, so the next click finds no old
        // window and must build a new one starting from zero revealed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        practice = OpenPracticeOf(solver);
        QVERIFY(practice);
        QCOMPARE(practice->revealed(), 0);
        QTest::mouseClick(Button(practice, "hintButton"), Qt::LeftButton);
        // One hint first, so "whole" is checked to show the remaining lines after a partial
        // reveal, not only from an empty start.
        QTest::mouseClick(Button(practice, "wholeButton"), Qt::LeftButton);
        QCOMPARE(Revealed(practice), expected);
        QCOMPARE(Status(practice), QStringLiteral("عُرض الحل كاملاً."));
        // A check after the hints keeps them, its lines above them.
        Answer(practice, {"1", "2", "3"});
        QTest::mouseClick(Button(practice, "checkButton"), Qt::LeftButton);
        QCOMPARE(Revealed(practice), expected);
        // The check's heading comes first, so its lines sit above the revealed working and the
        // revealed lines are unchanged.
        QCOMPARE(Lines(practice).first(), QStringLiteral("التحقق من إجابتك"));
    }

    // The hints are the working in the method last chosen for the kind in
    // its worked solution.
    void hintsAreInTheChosenMethod_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("method");
        QTest::newRow("two variables by elimination")
            << "two" << QStringList{"3", "2", "7", "5", "-1", "3"} << "الحذف";
        QTest::newRow("three variables by determinants")
            << "three"
            << QStringList{"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"}
            << "المحددات (كرامر)";
    }

    void hintsAreInTheChosenMethod()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(QString, method);
        Window* solver = Open(kind);
        TypeEquation(solver, numbers);
        QTest::mouseClick(StepsButton(solver), Qt::LeftButton);
        WorkingWindow* steps = OpenWorking(solver);
        QVERIFY(steps);
        auto* choice = steps->findChild<QComboBox*>(QStringLiteral("methodChoice"));
        QVERIFY(choice);
        const QString before = steps->working().title;
        // findText picks the method by its shown name; the title change that follows proves the
        // switch happened, since an unmatched name would give index −1.
        choice->setCurrentIndex(choice->findText(method));
        QVERIFY(steps->working().title != before);
        QStringList expected;
        for (const working::Line& line : steps->working().lines)
            expected << Spoken(working::PlainText(line));

        PracticeWindow* practice = OpenPracticeOf(solver);
        QVERIFY(practice);
        // The practice window is opened only after the choice, so its working must follow the
        // method chosen in the worked-solution window.
        QTest::mouseClick(Button(practice, "wholeButton"), Qt::LeftButton);
        QCOMPARE(practice->working().title, steps->working().title);
        QCOMPARE(Revealed(practice), expected);
    }

    // The boxes changed behind the window: its next action reads them
    // again. A new equation starts the hints again and drops the check of
    // the old one; the same equation written differently, or solved in the
    // solver window, keeps them.
    void followsTheBoxes_data()
    {
        QTest::addColumn<QStringList>("then");
        QTest::addColumn<QString>("action"); // "check", "hint", "solve"
        QTest::addColumn<bool>("changed");
        QTest::newRow("new equation, checked") << QStringList{"2", "-6"} << "check" << true;
        QTest::newRow("new equation, hint") << QStringList{"2", "-6"} << "hint" << true;
        QTest::newRow("new equation, solved") << QStringList{"2", "-6"} << "solve" << true;
        // 3.0 and +1 parse to the same 3س + 1 = 0, so this counts as no change.
        QTest::newRow("the same written differently, checked")
            << QStringList{"3.0", "+1"} << "check" << false;
        QTest::newRow("the same, solved") << QStringList{"3", "1"} << "solve" << false;
    }

    void followsTheBoxes()
    {
        QFETCH(QStringList, then);
        QFETCH(QString, action);
        QFETCH(bool, changed);
        auto* solver = OpenWindow<Eq_V1_D1>(Show::Modeless);
        TypeEquation(solver, {"3", "1"});
        PracticeWindow* practice = OpenPracticeOf(solver);
        QVERIFY(practice);
        // 3 is wrong for 3س + 1 = 0; two hints and a check give a state with two revealed lines
        // and a "not right" line that the change should either keep or drop.
        Answer(practice, {"3"});
        QTest::mouseClick(Button(practice, "hintButton"), Qt::LeftButton);
        QTest::mouseClick(Button(practice, "hintButton"), Qt::LeftButton);
        QTest::mouseClick(Button(practice, "checkButton"), Qt::LeftButton);
        QVERIFY(Lines(practice).contains(QStringLiteral("س: ليست صحيحة.")));
        const QString before = working::PlainText(practice->working());

        // Only the solver window's boxes change; the practice window notices on its next action,
        // whichever of the three it is.
        TypeEquation(solver, then);
        if (action == "check")
            QTest::mouseClick(Button(practice, "checkButton"), Qt::LeftButton);
        else if (action == "hint")
            QTest::mouseClick(Button(practice, "hintButton"), Qt::LeftButton);
        else
            QTest::mouseClick(solver->ui.Command1, Qt::LeftButton);

        const QString note = QStringLiteral("تغيّرت المعادلة في النافذة: الحل والتحقق من جديد.");
        QCOMPARE(Lines(practice).contains(note), changed);
        QCOMPARE(working::PlainText(practice->working()) != before, changed);
        // The answer typed stays; 3 is the root of 2 س − 6 = 0.
        QCOMPARE(practice->answerBoxes().first()->text(), QStringLiteral("3"));
        // Unchanged equation: the two revealed hints and the earlier verdict remain.
        if (!changed) {
            QCOMPARE(practice->revealed(), 2);
            QVERIFY(Lines(practice).contains(QStringLiteral("س: ليست صحيحة.")));
        } else if (action == "check") {
            // Changed and checked: hints reset to zero, and the kept answer 3 is now marked right
            // for 2س − 6 = 0.
            QCOMPARE(practice->revealed(), 0);
            QVERIFY(Lines(practice).contains(QStringLiteral("س: صحيح ✓")));
        } else if (action == "hint") {
            // Changed with a hint: hints restart, so this hint is the first, and the old
            // equation's check is gone.
            QCOMPARE(practice->revealed(), 1);
            QVERIFY(!Lines(practice).contains(QStringLiteral("س: ليست صحيحة.")));
        } else {
            // Changed by solving: hints reset and no check is shown, since none was run on the new
            // equation.
            QCOMPARE(practice->revealed(), 0);
            QVERIFY(!Lines(practice).contains(QStringLiteral("التحقق من إجابتك")));
        }
        // The next action, on the same equation, no longer says it changed.
        QTest::mouseClick(Button(practice, "checkButton"), Qt::LeftButton);
        QVERIFY(!Lines(practice).contains(note));
    }

    // Where the boxes hold nothing the solve button solves, the practice
    // button and the window's own buttons say what the solve button says,
    // under the same title, and change nothing: no window opens, the
    // solver's boxes and the window's lines stay.
    void refusesAsTheSolveButton_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("message");
        using L = QStringList;
        // Each row pairs boxes the solve button refuses with the message it shows; the practice
        // button must show the same one.
        QTest::newRow("first: empty box") << "first" << L{"3", ""} << text::NotNumeric;
        QTest::newRow("first: zero coefficient") << "first" << L{"0", "5"} << text::ZeroRefused;
        QTest::newRow("two: a letter")
            << "two" << L{"3", "2", "7", "5", "-1", "x"} << text::NotNumeric;
        QTest::newRow("quadratic: empty") << "quadratic" << L{"", "", ""} << text::NotNumeric;
        QTest::newRow("quadratic: a = 0") << "quadratic" << L{"0", "1", "1"} << text::ZeroRefused;
        QTest::newRow("three: leniently read, no unique solution")
            << "three" << L{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9", "3x"}
            << text::NotNumeric;
        // 1e400 is beyond the range of a double, so the refusal is for size rather than for the
        // text.
        QTest::newRow("three: too large")
            << "three" << L{"1e400", "0", "0", "1", "0", "1", "0", "1", "0", "0", "1", "1"}
            << text::TooLarge;
    }

    void refusesAsTheSolveButton()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(QString, message);
        Window* solver = Open(kind);
        TypeEquation(solver, numbers);
        // AnswerMessage runs the click and captures the message box it raises, returning nothing
        // if no box appeared.
        const auto seen = testing::AnswerMessage(
            [&] { QTest::mouseClick(PracticeButton(solver), Qt::LeftButton); });
        QVERIFY(seen);
        QCOMPARE(seen->text, message);
        // The refusal opens no practice window.
        QVERIFY(!OpenPractice(solver));
        QStringList typed;
        for (const QLineEdit* box : EquationBoxes(solver))
            typed << box->text();
        // Refusal leaves the typed boxes as they were, empty ones included.
        QCOMPARE(typed, numbers);

        // The same box from the solve button.
        const auto solving =
            testing::AnswerMessage([&] { QTest::mouseClick(SolveButton(solver), Qt::LeftButton); });
        QVERIFY(solving);
        QCOMPARE(seen->title, solving->title);
        QCOMPARE(seen->text, solving->text);
        QCOMPARE(seen->icon, solving->icon);
    }

    void refusesInTheOpenWindow()
    {
        auto* solver = OpenWindow<Eq_V1_D2>(Show::Modeless);
        TypeEquation(solver, {"1", "-3", "2"});
        PracticeWindow* practice = OpenPracticeOf(solver);
        QVERIFY(practice);
        Answer(practice, {"1", "2"});
        QTest::mouseClick(Button(practice, "hintButton"), Qt::LeftButton);
        QTest::mouseClick(Button(practice, "checkButton"), Qt::LeftButton);
        const QStringList lines = Lines(practice);
        // a = 0 makes the quadratic refused, after one hint and one check have filled the window.
        solver->ui.Text1->setText(QStringLiteral("0"));
        for (const char* button : {"checkButton", "hintButton", "wholeButton"}) {
            const auto seen = testing::AnswerMessage(
                [&] { QTest::mouseClick(Button(practice, button), Qt::LeftButton); });
            QVERIFY2(seen, button);
            QCOMPARE(seen->text, text::ZeroRefused);
            QCOMPARE(seen->title, text::ErrorTitle);
            QCOMPARE(Lines(practice), lines);
            // Every refused button leaves the lines and the single revealed hint untouched.
            QCOMPARE(practice->revealed(), 1);
        }
        // A solve that is refused leaves the window as it was too.
        testing::AnswerMessage([&] { QTest::mouseClick(solver->ui.Command1, Qt::LeftButton); });
        QCOMPARE(Lines(practice), lines);
    }

    // One practice window per solver window, brought to the front by the
    // button, closed with its solver window; each solver window its own.
    void onePerSolverWindowClosedWithIt()
    {
        auto* first = OpenWindow<Eq_V1_D1>(Show::Modeless);
        auto* two = OpenWindow<Eq_V2_D1>(Show::Modeless);
        TypeEquation(first, {"3", "1"});
        TypeEquation(two, {"3", "2", "7", "5", "-1", "3"});
        // QPointer becomes null when the window is destroyed, which is how closing with the solver
        // window is observed.
        QPointer<PracticeWindow> a = OpenPracticeOf(first);
        QPointer<PracticeWindow> b = OpenPracticeOf(two);
        QVERIFY(a && b && a != b);
        // The solver window is the practice window's parent.
        QCOMPARE(a->parentWidget(), first);
        Answer(a, {"5"});
        // A second click returns the same window with the typed answer intact, instead of a fresh
        // one.
        QCOMPARE(OpenPracticeOf(first), a.data());
        QCOMPARE(a->answerBoxes().first()->text(), QStringLiteral("5"));
        // After Command3 of the first solver window is clicked, its practice window must be
        // destroyed.
        QTest::mouseClick(first->ui.Command3, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // QTRY_VERIFY keeps processing events until the pointer clears or it times out.
        QTRY_VERIFY(!a);
        QVERIFY(b && b->isVisible());
    }

    // Opened from the modal three-variable window, the practice window
    // takes typing and clicks.
    void usableBesideTheModalWindow()
    {
        bool checked = false;
        // A zero timer runs once the modal window's event loop is running; OpenWindow with
        // Show::Modal blocks until that window closes.
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<frm1*>(QApplication::activeModalWidget());
            // Closes the modal window on every exit from the lambda, including a failed QVERIFY
            // that returns early, so OpenWindow returns and the test cannot hang.
            const auto closeAtEnd = qScopeGuard([] {
                if (QWidget* open = QApplication::activeModalWidget())
                    CloseWindow(open);
            });
            QVERIFY(modal);
            TypeEquation(modal, {"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"});
            // The click is sent through the window handle at the button's mapped position, so it
            // takes the same path as a real click, where modality can block input.
            QTest::mouseClick(
                modal->windowHandle(), Qt::LeftButton, {},
                modal->ui.Command6->mapTo(modal, modal->ui.Command6->rect().center()));
            PracticeWindow* practice = OpenPractice(modal);
            QVERIFY(practice);
            QVERIFY(QTest::qWaitForWindowExposed(practice));
            Answer(practice, {"1", "2", "3"});
            QPushButton* check = Button(practice, "checkButton");
            // The check button is clicked the same way, proving that input reaches the practice
            // window while the modal window is open.
            QTest::mouseClick(practice->windowHandle(), Qt::LeftButton, {},
                              check->mapTo(practice, check->rect().center()));
            QVERIFY(Lines(practice).contains(QStringLiteral("ع: صحيح ✓")));
            checked = true;
        });
        OpenWindow<frm1>(Show::Modal);
        // Set only at the lambda's end, so a lambda that failed or never ran fails the test.
        QVERIFY(checked);
    }
};

int main(int argc, char* argv[])
{
    // RunGuiTest sets up the application and runs this test class with the command-line arguments.
    return testing::RunGuiTest<TestPracticeWindow>(argc, argv);
}

#include "test_practice_window.moc"
