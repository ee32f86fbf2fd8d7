// `talmraz solve` and the program's other commands, started for real without
// a display: the text it prints is the text the window's "نسخ" copies for the
// same numbers, its message the window's message box, its exit status says
// which; its PDF has the window's words; it runs beside a running copy of
// the windows and never asks for the one-copy name.
#include "platform/controls.h"
#include "platform/single_instance.h"
#include "platform/windows.h"
#include "shell/command_line.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/frm1.h"
#include "windows/working_window.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace platform;
using namespace windows;

namespace
{

// Upper bound in milliseconds for each run of the program, each wait on the one-copy name and each
// pdftotext run.
constexpr int kWaitMs = 20000;

// True when the program's own one-copy name can meet copies outside the test.
bool sharedNamespace = true;

// The result of one run. status stays -1 when the program did not finish in time or did not exit
// normally, so it matches none of the expected statuses 0, 1 or 2.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Where no window can be shown: no display, no Wayland, no platform named.
QProcessEnvironment NoDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

// Starts the program with the given arguments in the no-display environment and waits up to
// kWaitMs. Output and error are read only after a normal exit.
Run Talmraz(const QStringList& arguments)
{
    QProcess program;
    program.setProcessEnvironment(NoDisplay());
    program.start(QStringLiteral(TALMRAZ_BINARY), arguments);
    Run run;
    if (!program.waitForFinished(kWaitMs) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = program.exitCode();
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
}

// The window of the kind with the numbers typed into its boxes, in the
// order the equation writes them, and the button that opens its working.
struct Typed {
    // The window is held as its Window base, so OpenWorking can take a window of any kind.
    Window* window = nullptr;
    QAbstractButton* solve = nullptr;
    QAbstractButton* steps = nullptr;
};

// Opens the window for the kind and lists its boxes in the order the command takes the numbers.
// Any kind other than linear, system2 or quadratic opens frm1, and numbers must hold at least as
// many entries as there are boxes.
Typed TypeInto(const QString& kind, const QStringList& numbers)
{
    std::vector<QLineEdit*> boxes;
    Typed typed;
    if (kind == QLatin1String("linear")) {
        auto* w = OpenWindow<Eq_V1_D1>(Show::Modeless);
        boxes = {w->ui.Text1, w->ui.Text2};
        typed = {w, w->ui.Command1, w->ui.Command4};
    } else if (kind == QLatin1String("system2")) {
        auto* w = OpenWindow<Eq_V2_D1>(Show::Modeless);
        // The boxes for two variables are not in name order; this list follows the order of the
        // command's numbers.
        boxes = {w->ui.Text1, w->ui.Text2, w->ui.Text5, w->ui.Text3, w->ui.Text4, w->ui.Text6};
        typed = {w, w->ui.Command1, w->ui.Command4};
    } else if (kind == QLatin1String("quadratic")) {
        auto* w = OpenWindow<Eq_V1_D2>(Show::Modeless);
        boxes = {w->ui.Text1, w->ui.Text2, w->ui.Text3};
        typed = {w, w->ui.Command1, w->ui.Command4};
    } else {
        auto* w = OpenWindow<frm1>(Show::Modeless);
        // For frm1, row i takes the boxes Text1(4(i-1)+j) for j from 1 to 3 and then b(i). Row 1
        // uses indices 1, 2, 3, row 2 uses 5, 6, 7 and row 3 uses 9, 10, 11, giving twelve boxes.
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j)
                boxes.push_back(w->Text1(4 * (i - 1) + j));
            boxes.push_back(w->b(i));
        }
        typed = {w, w->ui.Command1, w->ui.Command4};
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Typed as a student types; what no key gives, pasted.
        const QString& text = numbers[qsizetype(i)];
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }))
            testing::TypeText(boxes[i], text);
        else
            boxes[i]->setText(text);
    }
    return typed;
}

// Runs pdftotext on the file and returns the text it writes to standard output.
QString PdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished(kWaitMs);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class TestSolveCommand : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { testing::CloseAllWindows(); }

    // Status is 0 for a single answer, 1 where the window refuses or finds no single answer, and 2
    // where a number cannot be read.
    void printsWhatTheWindowCopies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("status");

        // clang-format off
        QTest::newRow("4 س − 6 = 0") << "linear" << QStringList{"4", "-6"} << 0;
        QTest::newRow("3 س + 1 = 0, a third") << "linear" << QStringList{"3", "1"} << 0;
        QTest::newRow("Arabic-Indic digits and a decimal comma") << "linear" << QStringList{"٢٫٥", "−٤"} << 0;
        QTest::newRow("a = 0 refused") << "linear" << QStringList{"0", "5"} << 1;
        QTest::newRow("a letter") << "linear" << QStringList{"x", "5"} << 2;
        QTest::newRow("an empty box") << "linear" << QStringList{"", "5"} << 2;
        QTest::newRow("two variables") << "system2" << QStringList{"3", "2", "7", "5", "-1", "3"} << 0;
        QTest::newRow("two variables, Extended Arabic-Indic") << "system2" << QStringList{"۳", "۲", "۷", "۵", "-۱", "۳"} << 0;
        QTest::newRow("parallel lines") << "system2" << QStringList{"2", "4", "6", "3", "6", "5"} << 1;
        QTest::newRow("the same line") << "system2" << QStringList{"2", "4", "6", "3", "6", "9"} << 1;
        QTest::newRow("two variables, a number too large") << "system2" << QStringList{"1", "2", "3", "4", "5", "1e400"} << 2;
        QTest::newRow("two real roots") << "quadratic" << QStringList{"2", "-4", "-3"} << 0;
        QTest::newRow("a repeated root") << "quadratic" << QStringList{"1", "-4", "4"} << 0;
        QTest::newRow("no real root") << "quadratic" << QStringList{"1", "2", "5"} << 1;
        QTest::newRow("not quadratic") << "quadratic" << QStringList{"0", "2", "1"} << 1;
        QTest::newRow("quadratic, 12e") << "quadratic" << QStringList{"1", "2", "12e"} << 2;
        QTest::newRow("three variables") << "system3" << QStringList{"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"} << 0;
        QTest::newRow("three variables, a zero pivot") << "system3" << QStringList{"0", "1", "1", "5", "1", "0", "1", "4", "1", "1", "0", "3"} << 0;
        QTest::newRow("three variables, no solution") << "system3" << QStringList{"1", "1", "1", "1", "1", "1", "1", "2", "1", "2", "3", "4"} << 1;
        QTest::newRow("three variables, infinitely many") << "system3" << QStringList{"1", "1", "1", "3", "2", "2", "2", "6", "1", "2", "3", "6"} << 1;
        QTest::newRow("three variables read leniently, solved") << "system3" << QStringList{"1", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5abc"} << 0;
        QTest::newRow("three variables read leniently, empty boxes") << "system3" << QStringList{"1", "", "", "", "", "", "", "", "", "", "", ""} << 2;
        QTest::newRow("three variables, too large") << "system3" << QStringList{"1e400", "1", "1", "6", "2", "1", "-1", "1", "1", "-1", "2", "5"} << 2;
        QTest::newRow("three variables, the coefficients read first") << "system3" << QStringList{"1", "1", "1", "5\u202e", "1e400", "1", "-1", "1", "1", "-1", "2", "5"} << 2;
        QTest::newRow("three variables, Arabic-Indic") << "system3" << QStringList{"١", "١", "١", "٦", "٢", "١", "−١", "١", "١", "−١", "٢", "٥"} << 0;
        // clang-format on
    }

    void printsWhatTheWindowCopies()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(int, status);

        // The arguments are solve, then the kind, then the numbers in the same order TypeInto
        // types them.
        const Run run = Talmraz(QStringList{QStringLiteral("solve"), kind} + numbers);
        QCOMPARE(run.status, status);

        // The same numbers in the window: its working, copied, and the
        // message its solve button shows.
        const Typed typed = TypeInto(kind, numbers);
        // The steps button opens the working, and its copy button fills the clipboard. The
        // clipboard is cleared first so an old text cannot pass for the copy.
        QTest::mouseClick(typed.steps, Qt::LeftButton);
        WorkingWindow* working = OpenWorking(typed.window);
        QVERIFY(working);
        QApplication::clipboard()->clear();
        QTest::mouseClick(working->findChild<QPushButton*>(QStringLiteral("copyButton")),
                          Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(!copied.isEmpty());
        // The solve button is clicked last; AnswerMessage answers any box it shows and reports it.
        const auto seen =
            testing::AnswerMessage([&] { QTest::mouseClick(typed.solve, Qt::LeftButton); });

        // On status 2 the command prints nothing. Otherwise its standard output is the UTF-8 of
        // the copied working byte for byte, even when the window also shows a message.
        if (status == 2)
            QCOMPARE(run.out, QByteArray());
        else
            QCOMPARE(run.out, copied.toUtf8());
        // Status 0 means no message box and nothing on standard error. Otherwise standard error
        // holds one line: "talmraz: " followed by the box's text.
        if (status == 0) {
            QVERIFY(!seen);
            QCOMPARE(run.err, QByteArray());
        } else {
            QVERIFY(seen);
            QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("talmraz: ") + seen->text + '\n');
        }
    }

    void otherCommands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out"); // the start of standard output
        QTest::addColumn<QByteArray>("err"); // a part of standard error

        // The help rows expect output that starts with the same text HelpText gives inside the
        // test process.
        const QByteArray help = shell::HelpText().toUtf8();
        QTest::newRow("--help") << QStringList{"--help"} << 0 << help << QByteArray();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << help << QByteArray();
        QTest::newRow("--version") << QStringList{"--version"} << 0
                                   << QByteArray("talmraz " TALMRAZ_VERSION "\n") << QByteArray();
        QTest::newRow("an unknown argument")
            << QStringList{"--bogus"} << 2 << QByteArray()
            << QByteArray("talmraz: \"--bogus\" is neither a command nor an option");
        QTest::newRow("too few numbers")
            << QStringList{"solve", "quadratic", "1", "2"} << 2 << QByteArray()
            << QByteArray("quadratic takes 3 numbers; 2 given");
        // --method takes a method's Arabic name or a short English name. The expected output
        // starts with a right-to-left mark followed by that method's heading.
        QTest::newRow("completing the square by its Arabic name")
            << QStringList{"solve", "quadratic", "1", "-5", "6", "--method", "إكمال المربع"} << 0
            << QByteArray("\u200fخطوات الحل بإكمال المربع") << QByteArray();
        QTest::newRow("factoring by its short name")
            << QStringList{"solve", "quadratic", "1", "-5", "6", "--method", "factoring"} << 0
            << QByteArray("\u200fخطوات الحل بالتحليل إلى العوامل") << QByteArray();
        QTest::newRow("elimination by its Arabic name")
            << QStringList{"solve", "system2", "3", "2", "7", "5", "-1", "3", "--method", "الحذف"}
            << 0 << QByteArray("\u200fخطوات الحل بطريقة الحذف") << QByteArray();
        QTest::newRow("substitution by its short name")
            << QStringList{"solve", "system2", "3", "2",        "7",
                           "5",     "-1",      "3", "--method", "substitution"}
            << 0 << QByteArray("\u200fخطوات الحل بطريقة التعويض") << QByteArray();
        QTest::newRow("a method by name")
            << QStringList{"solve", "system2", "3", "2", "7", "5", "-1", "3", "--method", "cramer"}
            << 0 << QByteArray("\u200fخطوات الحل بقاعدة كرامر") << QByteArray();
        QTest::newRow("three equations by determinants")
            << QStringList{"solve", "system3", "2",        "1",
                           "-1",    "8",       "-3",       "-1",
                           "2",     "-11",     "-2",       "1",
                           "2",     "-3",      "--method", "المحددات (كرامر)"}
            << 0 << QByteArray("\u200fخطوات الحل بقاعدة كرامر") << QByteArray();
        QTest::newRow("a worksheet out of range")
            << QStringList{"worksheet",   "--kind", "linear", "--count", "50",
                           "--questions", "q.pdf",  "--key",  "k.pdf"}
            << 2 << QByteArray() << QByteArray("--count \"50\" is not accepted");
        QTest::newRow("a worksheet no range can meet")
            << QStringList{"worksheet",   "--kind", "linear=40", "--range", "1..2",
                           "--questions", "q.pdf",  "--key",     "k.pdf"}
            << 2 << QByteArray() << QByteArray("do not allow 40 different linear exercises");
    }

    void otherCommands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const Run run = Talmraz(arguments);
        QCOMPARE(run.status, status);
        // out is matched as a prefix and err as a substring; an empty expectation further requires
        // that stream to be empty.
        QVERIFY2(run.out.startsWith(out), run.out.constData());
        QVERIFY2(run.err.contains(err), run.err.constData());
        if (out.isEmpty())
            QCOMPARE(run.out, QByteArray());
        if (err.isEmpty())
            QCOMPARE(run.err, QByteArray());
    }

    // The PDF of a worked solution, written without a display: the same
    // words as the one its window saves; where there is no single answer
    // the file is written and the status says so; unreadable numbers and a
    // folder that does not exist write nothing.
    void savesThePdfOfTheWorking_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("status");
        QTest::newRow("two roots") << "quadratic" << QStringList{"2", "-4", "-3"} << 0;
        QTest::newRow("no solution") << "system2" << QStringList{"2", "4", "6", "3", "6", "5"} << 1;
        QTest::newRow("unreadable") << "linear" << QStringList{"abc", "1"} << 2;
    }

    void savesThePdfOfTheWorking()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, numbers);
        QFETCH(int, status);
        // The PDF gets an Arabic file name inside a temporary folder that is removed when the test
        // ends.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("خطوات.pdf"));
        const Run run = Talmraz(QStringList{"solve", kind} + numbers + QStringList{"--pdf", path});
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, QByteArray());
        QFile pdf(path);
        // Status 2 writes no file and reports exactly the unreadable-value line.
        if (status == 2) {
            QVERIFY(!pdf.exists());
            QCOMPARE(run.err, QByteArray("talmraz: يوجد قيمة أو أكثر غير رقمية\n"));
            return;
        }
        // A written file must start with the %PDF- header, even when status 1 says there is no
        // single answer.
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        const Typed typed = TypeInto(kind, numbers);
        QTest::mouseClick(typed.steps, Qt::LeftButton);
        const QString windowPath = folder.filePath(QStringLiteral("window.pdf"));
        // The window saves its own PDF of the same working next to it. The two files' words must
        // then be equal and contain a 2, which appears among the numbers of every row that reaches
        // this point.
        QVERIFY(OpenWorking(typed.window)->savePdf(windowPath));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("needs pdftotext (Debian poppler-utils) to compare the words");
        const QString words = PdfText(path);
        QVERIFY(words.contains(QStringLiteral("2")));
        QCOMPARE(words, PdfText(windowPath));

        // A path inside a folder that does not exist makes the command fail with status 2 and a
        // could-not-save line.
        const Run nowhere = Talmraz(QStringList{"solve", kind} + numbers +
                                    QStringList{"--pdf", folder.filePath("no/such/folder.pdf")});
        QCOMPARE(nowhere.status, 2);
        QVERIFY2(nowhere.err.startsWith("talmraz: تعذّر حفظ الملف: "), nowhere.err.constData());
    }

    // A copy of the windows holding the one-copy name does not stop a
    // command, and a command never asks for the name: with the name taken
    // by a squatter that does not answer, asking would cost a quarter of a
    // second and a line on standard error.
    void runsBesideTheWindowsWithoutTheOneCopyName()
    {
        // Switches to the program's own name; the scope guard puts the test tag back on every way
        // out of the test.
        SetOneCopyTag({});
        const auto ownTag = qScopeGuard([] { SetOneCopyTag(testing::OneCopyTestTag()); });
        const std::string name = OneCopyName();
        if (sharedNamespace && testing::AbstractNameBound(name))
            QSKIP("a copy of the program runs for this user");
        // Three commands are tried: a plain solve, the same solve with --pdf, and a worksheet with
        // a fixed seed.
        const QStringList solve = {"solve", "linear", "4", "-6"};
        const QTemporaryDir folder;
        const QStringList pdf = solve + QStringList{"--pdf", folder.filePath("solved.pdf")};
        const QStringList sheet = {"worksheet",
                                   "--kind",
                                   "linear=2",
                                   "--seed",
                                   "1",
                                   "--questions",
                                   folder.filePath("q.pdf"),
                                   "--key",
                                   folder.filePath("k.pdf")};

        // The window copy runs on the offscreen platform so it can start without a display, and
        // the test waits until it holds the name.
        QProcess windows;
        QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        windows.setProcessEnvironment(offscreen);
        windows.start(QStringLiteral(TALMRAZ_BINARY), {});
        QVERIFY(windows.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(testing::AbstractNameBound(name), kWaitMs);
        // Each command must succeed with nothing on standard error while the window copy holds the
        // name, and the window copy must still be running afterwards.
        for (const QStringList& command : {solve, pdf, sheet}) {
            const Run run = Talmraz(command);
            QCOMPARE(run.status, 0);
            QCOMPARE(run.err, QByteArray());
        }
        QCOMPARE(windows.state(), QProcess::Running);
        windows.kill();
        windows.waitForFinished(kWaitMs);
        // Waits for the name to come free after the kill, so the squatter below can bind it.
        QTRY_VERIFY_WITH_TIMEOUT(!testing::AbstractNameBound(name), kWaitMs);

        // LOCK_PROBE, given --squat and the name, prints "bound". The test waits for that line
        // before any command runs.
        QProcess squatter;
        squatter.start(
            QStringLiteral(LOCK_PROBE),
            {QStringLiteral("--squat"), QString::fromStdString(name), QStringLiteral("--silent")});
        QVERIFY(squatter.waitForReadyRead(kWaitMs));
        QCOMPARE(squatter.readLine().trimmed(), QByteArray("bound"));
        // With the name held by the squatter, every command must still succeed with nothing on
        // standard error.
        for (const QStringList& command : {solve, pdf, sheet}) {
            const Run run = Talmraz(command);
            QCOMPARE(run.status, 0);
            QCOMPARE(run.err, QByteArray());
        }
        // Closing the squatter's standard input is how the test ends it; it must then exit within
        // kWaitMs.
        squatter.closeWriteChannel();
        QVERIFY(squatter.waitForFinished(kWaitMs));
    }
};

int main(int argc, char* argv[])
{
    // As in the shell test, a private namespace makes sharedNamespace false, so the skip above
    // never fires.
    sharedNamespace = !testing::EnterPrivateNetworkNamespace();
    return testing::RunGuiTest<TestSolveCommand>(argc, argv);
}

#include "test_solve_command.moc"
