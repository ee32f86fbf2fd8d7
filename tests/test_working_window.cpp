// The worked-solution window of each solver window, driven as a student uses
// it: its button opens it for the boxes as they are, it follows each later
// solve, copies and saves, closes with its solver window, and stays usable
// beside the modal three-variable window while nothing else does.
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "tests/support/explained.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/frm1.h"
#include "windows/working_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QTimer>
#include <tuple>

using namespace platform;
using namespace windows;

Q_DECLARE_METATYPE(working::Working)

namespace
{

// The working as a reader sees it: plain text without direction marks.
QString Text(const WorkingWindow* w)
{
    QString text = PlainText(w->working());
    for (QChar mark : {QChar(0x200E), QChar(0x200F)})
        text.remove(mark);
    return text;
}

QPushButton* Button(WorkingWindow* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

void Type(QLineEdit* box, const QString& text)
{
    box->clear();
    testing::TypeText(box, text);
}

// The colour of a line's text as drawn: the pixel that stands out most from
// the line's background.
QColor Ink(QLabel* line)
{
    const QImage image = line->grab().toImage();
    const QColor background = line->palette().color(QPalette::Base);
    QColor ink = background;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (ContrastRatio(pixel, background) > ContrastRatio(ink, background))
                ink = pixel;
        }
    }
    return ink;
}

// A combo box's items, in order.
QStringList ItemsOf(const QComboBox* choice)
{
    QStringList items;
    for (int i = 0; i < choice->count(); ++i)
        items << choice->itemText(i);
    return items;
}

// The quadratic window with a, b and c typed, and its worked solution
// opened from it.
WorkingWindow* QuadraticWorking(const char* a, const char* b, const char* c,
                                windows::Eq_V1_D2** solver)
{
    auto* window = OpenWindow<windows::Eq_V1_D2>(Show::Modeless);
    *solver = window;
    if (!window)
        return nullptr;
    Type(window->ui.Text1, QString::fromUtf8(a));
    Type(window->ui.Text2, QString::fromUtf8(b));
    Type(window->ui.Text3, QString::fromUtf8(c));
    QTest::mouseClick(window->ui.Command4, Qt::LeftButton);
    return OpenWorking(window);
}

} // namespace

// What a screen reader is told of a line of the worked solution.
QString SpokenName(const QWidget* line)
{
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(line));
    return item ? item->text(QAccessible::Name) : QString();
}

class TestWorkingWindow : public QObject
{
    Q_OBJECT

  private:
    QTemporaryDir config_;

    // A two-variable window with its boxes filled, and its worked solution
    // opened by its button.
    static std::pair<windows::Eq_V2_D1*, WorkingWindow*> TwoOpened(const QStringList& numbers)
    {
        auto* w = OpenWindow<windows::Eq_V2_D1>(Show::Modeless);
        TypeTwo(w, numbers);
        QTest::mouseClick(w->ui.Command4, Qt::LeftButton);
        return {w, OpenWorking(w)};
    }

    // a b e c d f, as a س + b ص = e and c س + d ص = f.
    static void TypeTwo(windows::Eq_V2_D1* w, const QStringList& numbers)
    {
        QLineEdit* const order[] = {w->ui.Text1, w->ui.Text2, w->ui.Text5,
                                    w->ui.Text3, w->ui.Text4, w->ui.Text6};
        for (int i = 0; i < 6; ++i)
            Type(order[i], numbers[i]);
    }

    static QComboBox* MethodChoice(WorkingWindow* w)
    {
        for (QComboBox* box : w->findChildren<QComboBox*>()) {
            if (box->accessibleName() == QStringLiteral("طريقة الحل"))
                return box;
        }
        return nullptr;
    }

  private Q_SLOTS:
    // The student's choices go to a folder of the test's own.
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        // "اقرأ الحل" talks to no speech daemon of the machine's and starts
        // none that would outlive the test: it finds no engine to speak with.
        qputenv("SPEECHD_ADDRESS",
                "unix_socket:" + QFile::encodeName(config_.filePath(QStringLiteral("no-speech"))));
    }

    void cleanup() { testing::CloseAllWindows(); }

    // The PDF writer, with Pango and cairo, is loaded by the first save and
    // not before: the menu, a solver and its worked solution open without
    // it. First of the tests, before any of them saves.
    void pdfWriterLoadsOnTheFirstSave()
    {
        const auto loaded = [](const char* name) {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
        };
        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        auto* window = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        Type(window->ui.Text1, QStringLiteral("4"));
        Type(window->ui.Text2, QStringLiteral("-6"));
        QTest::mouseClick(window->ui.Command4, Qt::LeftButton);
        WorkingWindow* working = OpenWorking(window);
        QVERIFY(QTest::qWaitForWindowExposed(working));
        for (const char* library : {"talmraz_pdf", "libpango", "libcairo"})
            QVERIFY2(!loaded(library), library);
        QTemporaryDir folder;
        QVERIFY(working->savePdf(folder.filePath(QStringLiteral("steps.pdf"))));
        QVERIFY(loaded("talmraz_pdf"));
    }

    // "اقرأ الحل" loads the speech module when first pressed, not before,
    // and then reads, or says why it cannot: without a speech engine or an
    // Arabic voice a message says which to install, at once, and the button
    // keeps its caption. Reading, the button stops it.
    void readsAloudOrSaysWhyNot()
    {
        const auto loaded = [](const char* name) {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
        };
        auto* window = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        Type(window->ui.Text1, QStringLiteral("4"));
        Type(window->ui.Text2, QStringLiteral("-6"));
        QTest::mouseClick(window->ui.Command4, Qt::LeftButton);
        WorkingWindow* working = OpenWorking(window);
        QVERIFY(QTest::qWaitForWindowExposed(working));
        for (const char* library : {"talmraz_speech", "libQt6TextToSpeech"})
            QVERIFY2(!loaded(library), library);

        QPushButton* read = Button(working, "readButton");
        QCOMPARE(QString(read->text()).remove('&'), QStringLiteral("اقرأ الحل"));
        QElapsedTimer took;
        took.start();
        const auto message =
            testing::AnswerMessage([&] { QTest::mouseClick(read, Qt::LeftButton); });
        QVERIFY(took.elapsed() < 20000);
        QVERIFY(loaded("talmraz_speech"));
        if (message) {
            QVERIFY2(message->text.startsWith(QStringLiteral("لا يوجد صوت عربي")) ||
                         message->text.startsWith(QStringLiteral("لا يوجد محرك كلام")) ||
                         message->text.startsWith(QStringLiteral("تعذّر الاتصال بمحرك الكلام")),
                     qPrintable(message->text));
            QVERIFY(message->text.contains(QStringLiteral("speech-dispatcher-espeak-ng")));
            QCOMPARE(QString(read->text()).remove('&'), QStringLiteral("اقرأ الحل"));
        } else {
            QCOMPARE(QString(read->text()).remove('&'), QStringLiteral("إيقاف القراءة"));
            QTest::mouseClick(read, Qt::LeftButton);
            QCOMPARE(QString(read->text()).remove('&'), QStringLiteral("اقرأ الحل"));
        }
    }

    void opensForTheBoxesAndFollowsEachSolve()
    {
        auto* window = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        Type(window->ui.Text1, QStringLiteral("4"));
        Type(window->ui.Text2, QStringLiteral("-6"));
        QVERIFY(!OpenWorking(window));
        QTest::mouseClick(window->ui.Command4, Qt::LeftButton);
        QPointer<WorkingWindow> working = OpenWorking(window);
        QVERIFY(working);
        QVERIFY(working->isVisible());
        QCOMPARE(working->layoutDirection(), Qt::RightToLeft);
        QVERIFY(Text(working).contains(QStringLiteral("س = 6/4 = 1.5")));
        // The button reads the boxes; it does not solve.
        QCOMPARE(GetText(window->ui.Text3), QString());

        // A second click raises the same window.
        QTest::mouseClick(window->ui.Command4, Qt::LeftButton);
        QCOMPARE(OpenWorking(window), working.data());

        // Each solve brings it up to date, the refused ones too, in the
        // words of their message.
        Type(window->ui.Text2, QStringLiteral("1"));
        Type(window->ui.Text1, QStringLiteral("3"));
        QVERIFY(!testing::AnswerMessage(
            [&] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); }));
        QVERIFY(Text(working).contains(QStringLiteral("س ≈ −0.333333333333333")));
        Type(window->ui.Text1, QStringLiteral("x"));
        QVERIFY(testing::AnswerMessage(
            [&] { QTest::mouseClick(window->ui.Command1, Qt::LeftButton); }));
        // The working says it grammatically; the message box keeps its words.
        QVERIFY(Text(working).contains(QStringLiteral("توجد قيمة أو أكثر غير رقمية")));

        // Closed with its solver window.
        QTest::mouseClick(window->ui.Command3, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!working);
    }

    void eachWindowHasItsSteps_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two variables") << "Eq_V2_D1"
                                       << "س = Δس ÷ Δ = −5 ÷ (−5) = 1";
        QTest::newRow("quadratic") << "Eq_V1_D2"
                                   << "س₁ = (1 + √5) ÷ 2 ≈ 1.61803398874989";
        QTest::newRow("three variables") << "frm1"
                                         << "القيم كما تظهرها النافذة: س = 2، ص = 3، ع = −1";
    }

    void eachWindowHasItsSteps()
    {
        QFETCH(QString, window);
        QFETCH(QString, expected);
        QWidget* solver = nullptr;
        QAbstractButton* steps = nullptr;
        if (window == "Eq_V2_D1") {
            auto* w = OpenWindow<windows::Eq_V2_D1>(Show::Modeless);
            for (auto [box, text] : {std::pair{w->ui.Text1, "2"},
                                     {w->ui.Text2, "3"},
                                     {w->ui.Text5, "8"},
                                     {w->ui.Text3, "1"},
                                     {w->ui.Text4, "-1"},
                                     {w->ui.Text6, "-1"}})
                Type(box, QString::fromUtf8(text));
            solver = w;
            steps = w->ui.Command4;
        } else if (window == "Eq_V1_D2") {
            auto* w = OpenWindow<windows::Eq_V1_D2>(Show::Modeless);
            Type(w->ui.Text1, QStringLiteral("1"));
            Type(w->ui.Text2, QStringLiteral("-1"));
            Type(w->ui.Text3, QStringLiteral("-1"));
            solver = w;
            steps = w->ui.Command4;
        } else {
            auto* w = OpenWindow<windows::frm1>(Show::Modeless);
            const QStringList values = {"2", "1",   "-1", "8", "-3", "-1",
                                        "2", "-11", "-2", "1", "2",  "-3"};
            int n = 0;
            for (int i = 1; i <= 3; ++i) {
                for (int j = 1; j <= 3; ++j)
                    Type(w->Text1(4 * (i - 1) + j), values[n++]);
                Type(w->b(i), values[n++]);
            }
            solver = w;
            steps = w->ui.Command4;
        }
        QCOMPARE(steps->text(), QStringLiteral("خطوات الحل"));
        QTest::mouseClick(steps, Qt::LeftButton);
        WorkingWindow* working = OpenWorking(solver);
        QVERIFY(working);
        QVERIFY2(Text(working).contains(expected), qPrintable(Text(working)));
        QVERIFY(Text(working).contains(QStringLiteral("✓")));
    }

    // The two-variable working in the method the student picks: the choice
    // lists the kind's methods, the working follows later solves in it and
    // is copied in it, and the next window opens in it; a settings file that
    // cannot be read means the determinants, with nothing said.
    void followsTheChosenMethod()
    {
        const QString settings = config_.filePath(QStringLiteral("talmraz/talmraz.conf"));
        QFile::remove(settings);
        // Named variables, not a structured binding: the lambdas below take
        // them, which clang 14 does not allow for a binding.
        windows::Eq_V2_D1* solver = nullptr;
        WorkingWindow* working = nullptr;
        std::tie(solver, working) = TwoOpened({"3", "2", "7", "5", "-1", "3"});
        QVERIFY(working);
        QComboBox* choice = MethodChoice(working);
        QVERIFY(choice);
        QCOMPARE(ItemsOf(choice), (QStringList{"المحددات (كرامر)", "الحذف", "التعويض"}));
        QCOMPARE(choice->currentIndex(), 0);
        QVERIFY(Text(working).startsWith(QStringLiteral("خطوات الحل بقاعدة كرامر")));

        choice->setCurrentIndex(1);
        QVERIFY2(Text(working).contains(QStringLiteral("م2 ← 2 × م2")), qPrintable(Text(working)));
        TypeTwo(solver, {"4", "6", "2", "6", "-9", "3"});
        QVERIFY(!testing::AnswerMessage(
            [&] { QTest::mouseClick(solver->ui.Command1, Qt::LeftButton); }));
        QVERIFY2(Text(working).contains(QStringLiteral("م1 ← 3 × م1، م2 ← −2 × م2")),
                 qPrintable(Text(working)));
        QApplication::clipboard()->clear();
        QTest::mouseClick(Button(working, "copyButton"), Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("بطريقة الحذف")));
        // Refused boxes are said under the method's heading.
        Type(solver->ui.Text1, QStringLiteral("x"));
        QVERIFY(testing::AnswerMessage(
            [&] { QTest::mouseClick(solver->ui.Command1, Qt::LeftButton); }));
        QVERIFY(Text(working).startsWith(QStringLiteral("خطوات الحل بطريقة الحذف")));
        testing::CloseAllWindows();

        // Remembered for the next window, and the next start.
        QVERIFY(QFile::exists(settings));
        std::tie(solver, working) = TwoOpened({"3", "2", "7", "5", "-1", "3"});
        QCOMPARE(MethodChoice(working)->currentText(), QStringLiteral("الحذف"));
        MethodChoice(working)->setCurrentIndex(2);
        QVERIFY(Text(working).startsWith(QStringLiteral("خطوات الحل بطريقة التعويض")));
        testing::CloseAllWindows();

        for (const QByteArray& bad : {QByteArray("[methods]\nsystem2=formula\n"),
                                      QByteArray("\xff\xfe[[methods\n=\x01system2\0=\n")}) {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bad);
            file.close();
            QVERIFY(!testing::AnswerMessage([&] {
                std::tie(solver, working) = TwoOpened({"3", "2", "7", "5", "-1", "3"});
            }));
            QCOMPARE(MethodChoice(working)->currentIndex(), 0);
            QVERIFY(Text(working).startsWith(QStringLiteral("خطوات الحل بقاعدة كرامر")));
            testing::CloseAllWindows();
        }

        // A kind solved in one way shows no choice.
        auto* linear = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        QTest::mouseClick(linear->ui.Command4, Qt::LeftButton);
        QVERIFY(OpenWorking(linear));
        QVERIFY(!MethodChoice(OpenWorking(linear)));
    }

    // The quadratic's working in each of its methods as the choice
    // switches, and a later solve in the method chosen.
    void quadraticFollowsTheChosenMethod()
    {
        windows::Eq_V1_D2* solver = nullptr;
        WorkingWindow* working = QuadraticWorking("1", "-5", "6", &solver);
        QVERIFY(working);
        QComboBox* choice = MethodChoice(working);
        QVERIFY(choice);
        QCOMPARE(ItemsOf(choice),
                 (QStringList{"القانون العام", "التحليل إلى العوامل", "إكمال المربع"}));
        // The next test starts from the general formula again.
        const auto back = qScopeGuard([choice = QPointer<QComboBox>(choice)] {
            if (choice)
                choice->setCurrentIndex(0);
        });

        const struct {
            int index;
            QString heading, landmark;
        } shown[] = {
            {1, "خطوات الحل بالتحليل إلى العوامل\n", "فالعبارة تتحلل إلى: (س − 2) (س − 3) = 0"},
            {2, "خطوات الحل بإكمال المربع\n", "الطرف الأيمن مربع كامل: (س − 2.5)² = 0.25"},
            {0, "خطوات الحل\n", "س = (−ب ± √Δ) ÷ (2 أ)"},
            {1, "خطوات الحل بالتحليل إلى العوامل\n", "−2 + (−3) = −5 ✓"},
        };
        for (const auto& [index, heading, landmark] : shown) {
            choice->setCurrentIndex(index);
            QVERIFY2(Text(working).startsWith(heading), qPrintable(Text(working)));
            QVERIFY2(Text(working).contains(landmark), qPrintable(Text(working)));
        }
        Type(solver->ui.Text1, QStringLiteral("2"));
        Type(solver->ui.Text2, QStringLiteral("-4"));
        Type(solver->ui.Text3, QStringLiteral("-3"));
        QVERIFY(!testing::AnswerMessage(
            [&] { QTest::mouseClick(solver->ui.Command1, Qt::LeftButton); }));
        QVERIFY2(Text(working).contains(QStringLiteral("نكمل الحل بإكمال المربع")),
                 qPrintable(Text(working)));
    }

    // The three-variable working offers elimination and determinants; the
    // determinants follow a later solve, and a box read leniently at that
    // solve is said even after the box is corrected.
    void threeVariablesByDeterminants()
    {
        QFile::remove(config_.filePath(QStringLiteral("talmraz/talmraz.conf")));
        auto* w = OpenWindow<windows::frm1>(Show::Modeless);
        const auto typeAll = [w](const QStringList& values) {
            int n = 0;
            for (int i = 1; i <= 3; ++i) {
                for (int j = 1; j <= 3; ++j)
                    Type(w->Text1(4 * (i - 1) + j), values[n++]);
                Type(w->b(i), values[n++]);
            }
        };
        typeAll({"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"});
        QTest::mouseClick(w->ui.Command4, Qt::LeftButton);
        WorkingWindow* working = OpenWorking(w);
        QVERIFY(working);
        QComboBox* choice = MethodChoice(working);
        QVERIFY(choice);
        QCOMPARE(ItemsOf(choice), (QStringList{"الحذف (جاوس)", "المحددات (كرامر)"}));
        QVERIFY(Text(working).startsWith(QStringLiteral("خطوات الحل بطريقة الحذف")));

        choice->setCurrentIndex(1);
        QVERIFY2(Text(working).contains(QStringLiteral("Δ = | 2  1  −1 ; −3  −1  2 ; −2  1  2 |")),
                 qPrintable(Text(working)));
        typeAll({"0", "1", "1", "5", "1", "0", "1", "4", "1", "1", "0", "3x"});
        QVERIFY(
            !testing::AnswerMessage([&] { QTest::mouseClick(w->ui.Command1, Qt::LeftButton); }));
        QCOMPARE(w->ans(3)->text(), QStringLiteral(" 3"));
        Type(w->b(3), QStringLiteral("3"));
        QVERIFY(!testing::AnswerMessage([&] { choice->setCurrentIndex(0); }));
        choice->setCurrentIndex(1);
        const QString text = Text(working);
        QVERIFY2(text.startsWith(QStringLiteral("خطوات الحل بقاعدة كرامر")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("خانة فارغة أو لا تبدأ بعدد تُقرأ صفراً")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("ع = Δع ÷ Δ = 6/2 = 3")), qPrintable(text));
    }

    // "التقريب" rounds the working's approximations, drawn, copied and
    // saved alike, for every kind, and is kept for the next window; the
    // result boxes keep their own rounding.
    void roundsAsChosen()
    {
        const QString settings = config_.filePath(QStringLiteral("talmraz/talmraz.conf"));
        QFile::remove(settings);
        const auto forget = qScopeGuard([&settings] { QFile::remove(settings); });
        windows::Eq_V1_D2* quadratic = nullptr;
        WorkingWindow* working = QuadraticWorking("1", "0", "-2", &quadratic);
        QVERIFY(working);
        QComboBox* choice = nullptr;
        for (QComboBox* box : working->findChildren<QComboBox*>()) {
            if (box->accessibleName() == QStringLiteral("التقريب"))
                choice = box;
        }
        QVERIFY(choice);
        QCOMPARE(ItemsOf(choice),
                 (QStringList{"كما في النافذة", "منزلتان عشريتان", "ثلاث منازل عشرية"}));
        QCOMPARE(choice->currentIndex(), 0);
        const auto drawn = [&working] {
            QStringList lines;
            for (QLabel* label : working->findChildren<QLabel*>())
                lines << label->text();
            return lines.join('\n');
        };
        QVERIFY2(drawn().contains(QStringLiteral("≈ 1.4142135623731")), qPrintable(drawn()));

        choice->setCurrentIndex(1);
        QVERIFY2(drawn().contains(QStringLiteral("√2 ≈ 1.41")), qPrintable(drawn()));
        QVERIFY(!drawn().contains(QStringLiteral("1.414")));
        QApplication::clipboard()->clear();
        QTest::mouseClick(Button(working, "copyButton"), Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("√2 ≈ 1.41\n")));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("x.pdf"));
            QVERIFY(working->savePdf(path));
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
            QVERIFY(pdftotext.waitForFinished(30000));
            const QString words = QString::fromUtf8(pdftotext.readAllStandardOutput());
            QVERIFY2(words.contains(QStringLiteral("1.41")) &&
                         !words.contains(QStringLiteral("1.414")),
                     qPrintable(words));
        }
        QTest::mouseClick(quadratic->ui.Command1, Qt::LeftButton);
        QCOMPARE(quadratic->ui.Text4->text(), QStringLiteral("1.4142135623731"));
        testing::CloseAllWindows();

        // Kept for the next window, of another kind.
        auto* three = OpenWindow<windows::frm1>(Show::Modeless);
        const QStringList values = {"8", "0", "0", "-1", "0", "3", "0", "1", "0", "0", "1", "2"};
        int n = 0;
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j)
                Type(three->Text1(4 * (i - 1) + j), values[n++]);
            Type(three->b(i), values[n++]);
        }
        QTest::mouseClick(three->ui.Command4, Qt::LeftButton);
        working = OpenWorking(three);
        QCOMPARE(working->rounding(), working::Rounding::TwoPlaces);
        QVERIFY2(drawn().contains(QStringLiteral("س ≈ −0.13، ص ≈ 0.33، ع = 2.00")),
                 qPrintable(drawn()));
        QVERIFY(!testing::AnswerMessage(
            [&] { QTest::mouseClick(three->ui.Command1, Qt::LeftButton); }));
        QCOMPARE(three->ans(1)->text(), QStringLiteral("-.125"));
    }

    void copiesAndSaves()
    {
        windows::Eq_V1_D2* window = nullptr;
        WorkingWindow* working = QuadraticWorking("2", "-4", "-3", &window);
        QVERIFY(working);

        QApplication::clipboard()->clear();
        QTest::mouseClick(Button(working, "copyButton"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), PlainText(working->working()));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("خطوات الحل.pdf"));
        QString error;
        QVERIFY2(working->savePdf(path, &error), qPrintable(error));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 2000);
        // A folder that cannot be written says why and leaves nothing.
        QVERIFY(!working->savePdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf")), &error));
        QVERIFY(!error.isEmpty());
    }

    // "حفظ PDF" saves the PDF, or the plain text that "نسخ" copies, in
    // UTF-8: by the name's suffix, else by the format picked.
    void savesThePdfOrThePlainText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("PDF by its name") << "steps.pdf"
                                         << ""
                                         << "steps.pdf";
        QTest::newRow("text by its name") << "steps.txt"
                                          << ""
                                          << "steps.txt";
        QTest::newRow("text by the format picked") << "steps"
                                                   << "نص (*.txt)"
                                                   << "steps.txt";
    }

    void savesThePdfOrThePlainText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        windows::Eq_V1_D2* window = nullptr;
        WorkingWindow* working = QuadraticWorking("1", "-2", "-1", &window);
        QVERIFY(working);
        QTemporaryDir dir;
        testing::HandleModals(
            [&] { QTest::mouseClick(Button(working, "saveButton"), Qt::LeftButton); },
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog);
                dialog->setDirectory(dir.path());
                if (!filter.isEmpty()) {
                    // As the student picks it.
                    dialog->selectNameFilter(filter);
                    Q_EMIT dialog->filterSelected(filter);
                }
                dialog->selectFile(dir.filePath(typed));
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            });
        QFile file(dir.filePath(written));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written));
        const QByteArray bytes = file.readAll();
        if (written.endsWith(QLatin1String(".pdf"))) {
            QVERIFY(bytes.startsWith("%PDF-"));
        } else {
            QCOMPARE(QString::fromUtf8(bytes), working->plainText());
            QVERIFY(bytes.contains(QStringLiteral("√").toUtf8()));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    // The message at the end keeps reading on its background when the
    // desktop turns dark while the worked solution is open.
    void followsAPaletteChange()
    {
        const QPalette desktop = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
        windows::Eq_V1_D2* window = nullptr;
        WorkingWindow* working = QuadraticWorking("1", "2", "5", &window);
        QVERIFY(QTest::qWaitForWindowExposed(working));
        QLabel* message = nullptr;
        for (QLabel* line : working->findChildren<QLabel*>()) {
            if (SpokenName(line) == QStringLiteral("عفواً لا يوجد حل حقيقي لهذه المعادلة !!"))
                message = line;
        }
        QVERIFY(message);
        const QColor light = Ink(message);
        QVERIFY(ContrastRatio(light, message->palette().color(QPalette::Base)) >= ReadableContrast);
        QApplication::setPalette(testing::DarkPalette());
        QCoreApplication::processEvents();
        const QColor dark = Ink(message);
        QVERIFY(dark != light);
        QVERIFY(ContrastRatio(dark, message->palette().color(QPalette::Base)) >= ReadableContrast);
    }

    // The lines wrap to the window at its width: nothing needs the scroll
    // bar but a piece that never breaks and is wider than the window, and
    // then only that piece; every other line is drawn inside the part in
    // view.
    void wrapsToTheWindow_data()
    {
        QTest::addColumn<Working>("working");
        QTest::addColumn<bool>("widerPiece");
        // The fraction of its roots never breaks.
        QTest::newRow("quadratic, long decimals")
            << testing::Explained("quadratic",
                                  {"1.23456789012345", "-9.87654321098765", "-5.5555555555555"})
            << true;
        QTest::newRow("two variables, long decimals")
            << testing::Explained("two", {"1234567.89", "-9876543.21", "5555555.5", "-2.25",
                                          "77777777.125", "-3.5"})
            << false;
        QTest::newRow("three variables, a table wider than the window")
            << testing::Explained("three", {"123456789.123", "-987654321.77", "5555555.5",
                                            "1234567.89", "-2.5", "77777777.1", "-3.25", "9",
                                            "0.125", "-4", "99999.99", "-7"})
            << true;
    }

    void wrapsToTheWindow()
    {
        QFETCH(Working, working);
        QFETCH(bool, widerPiece);
        auto* solver = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        WorkingWindow* window = ShowWorking(solver, working);
        window->resize(480, 600);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        const auto* area = window->findChild<QScrollArea*>();
        const int view = area->viewport()->width();
        QCOMPARE(area->horizontalScrollBar()->maximum() > 0, widerPiece);
        int wrapped = 0;
        for (QLabel* line : area->widget()->findChildren<QLabel*>()) {
            if (line->minimumSizeHint().width() > view)
                continue;
            if (line->height() > line->sizeHint().height())
                ++wrapped;
            // Ink only in the part of the line in view, at its right.
            const QImage image = line->grab().toImage();
            const qreal ratio = image.devicePixelRatio();
            // In the margin at the right, inside any focus ring.
            const QColor background = image.pixelColor(
                image.width() - 1 - static_cast<int>(4 * ratio), image.height() / 2);
            int left = image.width();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < left; ++x) {
                    if (ContrastRatio(image.pixelColor(x, y), background) > 2) {
                        left = x;
                        break;
                    }
                }
            }
            QVERIFY2(left / ratio >= line->width() - view,
                     qPrintable(SpokenName(line) + QStringLiteral(": ink at %1 of %2, %3 in view")
                                                       .arg(left / ratio)
                                                       .arg(line->width())
                                                       .arg(view)));
        }
        QVERIFY(wrapped > 0);
    }

    // Opened, the window is as tall as its lines need at its width, within
    // the screen: no scroll bar below that, no empty band under the lines.
    void opensAsTallAsItsLines_data()
    {
        QTest::addColumn<Working>("working");
        QTest::newRow("one variable") << testing::Explained("first", {"3", "1"});
        QTest::newRow("quadratic, long decimals")
            << testing::Explained("quadratic", {"1.2345", "-9.8765", "-5.5555"});
    }

    void opensAsTallAsItsLines()
    {
        QFETCH(Working, working);
        auto* solver = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        WorkingWindow* window = ShowWorking(solver, working);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto* area = window->findChild<QScrollArea*>();
        const int lines = area->widget()->heightForWidth(area->widget()->width());
        const int room = window->screen()->availableGeometry().height() * 85 / 100;
        if (window->height() < room)
            QCOMPARE(area->verticalScrollBar()->maximum(), 0);
        QVERIFY2(
            window->height() <= std::max(320, lines + 72 + 8),
            qPrintable(QStringLiteral("%1 tall for %2 of lines").arg(window->height()).arg(lines)));
    }

    // A screen reader reads the lines in order, each in Arabic words.
    void linesAreReadInOrder()
    {
        auto* window = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        Type(window->ui.Text1, QStringLiteral("4"));
        Type(window->ui.Text2, QStringLiteral("-6"));
        QTest::mouseClick(window->ui.Command4, Qt::LeftButton);
        WorkingWindow* working = OpenWorking(window);
        QStringList names;
        for (const QLabel* line : working->findChildren<QLabel*>())
            names << SpokenName(line);
        const QString joined = names.join('\n');
        const qsizetype equation =
            joined.indexOf(QStringLiteral("المعادلة: أربعة س ناقص ستة يساوي صفراً"));
        const qsizetype check = joined.indexOf(QStringLiteral("التحقق بالتعويض"));
        QVERIFY2(equation >= 0 && check > equation, qPrintable(joined));
    }

    // Opened from the modal three-variable window, the worked solution takes
    // clicks while the menu still does not.
    void usableBesideTheModalWindow()
    {
        auto* menu = new shell::main;
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QPoint firstButton =
            menu->ui.Command1->mapTo(menu, menu->ui.Command1->rect().center());
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<windows::frm1*>(QApplication::activeModalWidget());
            const auto closeAtEnd = qScopeGuard([] {
                if (QWidget* open = QApplication::activeModalWidget())
                    CloseWindow(open);
            });
            QVERIFY(modal);
            QVERIFY(QTest::qWaitForWindowExposed(modal));
            QTest::mouseClick(
                modal->windowHandle(), Qt::LeftButton, {},
                modal->ui.Command4->mapTo(modal, modal->ui.Command4->rect().center()));
            WorkingWindow* working = OpenWorking(modal);
            QVERIFY(working);
            QVERIFY(QTest::qWaitForWindowExposed(working));
            QApplication::clipboard()->clear();
            QPushButton* copy = Button(working, "copyButton");
            QTest::mouseClick(working->windowHandle(), Qt::LeftButton, {},
                              copy->mapTo(working, copy->rect().center()));
            QCOMPARE(QApplication::clipboard()->text(), PlainText(working->working()));
            // The menu still takes no click.
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, firstButton);
            QVERIFY(!OpenWorking(menu));
            QCOMPARE(testing::VisibleWindowCount(), 3);
            checked = true;
        });
        QTest::mouseClick(menu->ui.Command6, Qt::LeftButton);
        QVERIFY(checked);
        QCOMPARE(testing::VisibleWindowCount(), 1);
    }
};

int main(int argc, char* argv[])
{
    return testing::RunGuiTest<TestWorkingWindow>(argc, argv);
}

#include "test_working_window.moc"
