// The notation setting: its file, whatever state the file is in; the result
// boxes and the worked solutions of the four windows in each style, at once
// in open windows; the dialog that chooses it.
#include "numbers/number_text.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "tests/support/gui_test.h"
#include "tests/support/typical_solves.h"
#include "windows/display_settings.h"
#include "windows/eq_v1_d2.h"
#include "windows/graph_window.h"
#include "windows/notation_settings.h"
#include "windows/practice_window.h"
#include "windows/settings_dialog.h"
#include "windows/working_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace platform;
using namespace windows;
using working::Notation;
using working::Preset;

// Registers the two types with Qt's meta-type system, which the typed data columns (addColumn) and
// QFETCH need in order to store and fetch them per row.
Q_DECLARE_METATYPE(working::Preset)
Q_DECLARE_METATYPE(working::Notation)

namespace
{

// Any path it cannot open gives an empty array, so a missing file or a directory still yields a
// value to compare before and after a store.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A mix no preset makes.
Notation Mixed()
{
    // Keeps the Mashriq digits and direction but takes a comma mark and Latin letters. The "a mix
    // stored" row reads this same notation back from a file that names only digits, decimal and
    // letters.
    Notation mix = working::PresetNotation(Preset::Mashriq);
    mix.numbers.decimalMark = QLatin1Char(',');
    mix.letters = Notation::Letters::Latin;
    return mix;
}

// Matches ASCII digits only, so Arabic-Indic digits and the subscripts ₁ ₂ do not count; the tests
// use it to tell which digits a text was written with.
const QRegularExpression kLatinDigit(QStringLiteral("[0-9]"));
// The unknown س, not the letter of a word ("السينات").
const QRegularExpression kLoneSeen(QStringLiteral("(?<!\\p{L})س(?!\\p{L})"));
// Any of the letters of unknowns and coefficients so.
const QRegularExpression kLoneLetter(QStringLiteral("(?<!\\p{L})[سصعأبج](?!\\p{L})"));

} // namespace

// Each data row runs as its own test function call, and cleanup runs after every one. Rows
// therefore start from the default notation and display settings, with no windows open, whatever
// the row before left behind.
class TestNotation : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so SettingsPath and the dialog tests
        // never touch the user's real settings. The file is removed so the first dialog row starts
        // with nothing stored.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(SettingsPath());
    }

    void cleanup()
    {
        // A default-constructed Notation is what the other tests call "as today".
        SetNotation({});
        StoreDisplaySettings({});
        ApplyContrast(Contrast::Normal);
        testing::CloseAllWindows();
    }

    // -----------------------------------------------------------------------
    // The settings file

    void settingsFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // the file before
        QTest::addColumn<QString>(
            "state"); // "file", "none", "directory", "read-only", "unreadable"
        QTest::addColumn<Notation>("read"); // what the program reads
        QTest::addColumn<bool>("stores");   // whether a choice is written

        // This is a complete version-1 Maghreb file; the read-only and unreadable rows reuse it,
        // so the only thing that differs between them is the permissions.
        const QByteArray maghreb =
            "[notation]\nversion=1\ndigits=latin\ndecimal=comma\nletters=latin\ndirection=ltr\n";
        // With no file, the default is read and a store succeeds, creating the file.
        QTest::newRow("no file yet") << QByteArray() << "none" << Notation{} << true;
        QTest::newRow("the Maghreb style stored")
            << maghreb << "file" << working::PresetNotation(Preset::Maghreb) << true;
        QTest::newRow("a mix stored")
            << QByteArray(
                   "[notation]\nversion=1\ndigits=arabic-indic\ndecimal=comma\nletters=latin\n")
            << "file" << Mixed() << true;
        // Unknown values fall back to the default, but the version is 1, so the file still counts
        // as the program's own and may be overwritten.
        QTest::newRow("values none we know")
            << QByteArray("[notation]\nversion=1\ndigits=persian\ndecimal=;\nletters="
                          "greek\ndirection=up\n")
            << "file" << Notation{} << true;
        // No version key is present, yet the section is read. Only the digits differ from the
        // default, and the store must keep the [graph] section.
        QTest::newRow("other settings beside it")
            << QByteArray("[graph]\nzoom=3\n[notation]\ndigits=arabic-indic\n") << "file" <<
            [] {
                Notation digits;
                digits.numbers.digits = working::NumberStyle::Digits::ArabicIndic;
                return digits;
            }()
            << true;
        // Has an unclosed section header and control bytes. Nothing is taken from it, and the
        // store must refuse to overwrite it.
        QTest::newRow("corrupt") << QByteArray(
                                        "[notation\ndigits=arabic-indic\n\x01\x02 no key here\n")
                                 << "file" << Notation{} << false;
        // The explicit length keeps the bytes after the embedded zero byte, which the char-pointer
        // constructor would stop at.
        QTest::newRow("no text") << QByteArray("\xff\xfe\x00\x01[notation]\ndigits=latin\n", 26)
                                 << "file" << Notation{} << false;
        // A higher version is not read, even though the digits key is valid, and it is left for
        // that version to own.
        QTest::newRow("from a newer version")
            << QByteArray(
                   "[graph]\nzoom=3\n[notation]\nversion=2\ndigits=arabic-indic\ndecimal=arabic\n")
            << "file" << Notation{} << false;
        // A version that is not a number is treated like an unknown one: default read, no write.
        QTest::newRow("version no number")
            << QByteArray("[notation]\nversion=two\ndigits=arabic-indic\n") << "file" << Notation{}
            << false;
        QTest::newRow("a directory in its place")
            << QByteArray() << "directory" << Notation{} << false;
        // Reading works, so the Maghreb notation comes back, but the store reports failure and the
        // bytes stay as they were.
        QTest::newRow("read-only")
            << maghreb << "read-only" << working::PresetNotation(Preset::Maghreb) << false;
        QTest::newRow("unreadable") << maghreb << "unreadable" << Notation{} << false;
    }

    // Whatever the file, the program reads a notation without a word; it
    // writes only a file it can read as its own and keeps every other
    // setting in it; a file it cannot write stays byte for byte.
    void settingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, state);
        QFETCH(Notation, read);
        QFETCH(bool, stores);

        // The temporary directory and all it holds are removed when it goes out of scope at the
        // end of the row.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("talmraz/talmraz.conf"));
        // The parent directory is made for every state, so for "none" only the file itself is
        // missing.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("talmraz"))));
        if (state == QLatin1String("directory")) {
            // Here the settings path itself is a directory, so neither LoadNotation nor
            // StoreNotation can use it as a file.
            QVERIFY(QDir().mkpath(path));
        } else if (state != QLatin1String("none")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            if (state == QLatin1String("read-only"))
                file.setPermissions(QFileDevice::ReadOwner);
            // Empty permissions: neither reading nor writing is allowed for the owner.
            if (state == QLatin1String("unreadable"))
                file.setPermissions({});
            // access() reports what this process can really do; a user that ignores permission
            // bits would make the row pass or fail for the wrong reason, so the row is skipped
            // instead.
            if ((state == QLatin1String("read-only") && ::access(qPrintable(path), W_OK) == 0) ||
                (state == QLatin1String("unreadable") && ::access(qPrintable(path), R_OK) == 0))
                QSKIP("this user reads and writes every file");
        }

        // Whatever state the file is in, loading returns a notation rather than failing; the row's
        // expected value covers every fallback.
        QCOMPARE(LoadNotation(path), read);

        // The store must be visible, so the chosen preset differs from what was read. For example,
        // the Maghreb row reads Maghreb and so stores Mashriq; every other row stores Mashriq.
        const Notation chosen = working::PresetNotation(Preset::Mashriq) == read
                                    ? working::PresetNotation(Preset::Maghreb)
                                    : working::PresetNotation(Preset::Mashriq);
        // Snapshot taken before the store, for the byte-for-byte check when the store is refused.
        const QByteArray before = ReadAll(path);
        QCOMPARE(StoreNotation(path, chosen), stores);
        // A refused store leaves the file unchanged and still loads as it did before.
        if (!stores) {
            QCOMPARE(ReadAll(path), before);
            QCOMPARE(LoadNotation(path), read);
            return;
        }
        // As the next start reads it.
        QCOMPARE(LoadNotation(path), chosen);
        // Only rows that had a [graph] section check that its zoom value survived the rewrite.
        if (content.contains("[graph]"))
            QCOMPARE(
                QSettings(path, QSettings::IniFormat).value(QStringLiteral("graph/zoom")).toInt(),
                3);
    }

    // -----------------------------------------------------------------------
    // Result boxes

    void resultText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Preset>("preset");
        QTest::addColumn<QString>("shown");

        // Fifteen decimals of a third; Mashriq swaps every digit for its Arabic-Indic form and the
        // point for the Arabic decimal separator, keeping the sign.
        QTest::newRow("a third, Mashriq")
            << "-0.333333333333333" << Preset::Mashriq << QStringLiteral("-٠٫٣٣٣٣٣٣٣٣٣٣٣٣٣٣٣");
        QTest::newRow("a third, Maghreb")
            << "-0.333333333333333" << Preset::Maghreb << "-0,333333333333333";
        QTest::newRow("a third, as today")
            << "-0.333333333333333" << Preset::Default << "-0.333333333333333";
        // Only digits and the mark change; the exponent letter E and its sign stay as they were.
        QTest::newRow("an exponent, Mashriq")
            << "1.5E-05" << Preset::Mashriq << QStringLiteral("١٫٥E-٠٥");
        QTest::newRow("frm1's sign, Maghreb") << "+2.5" << Preset::Maghreb << "+2,5";
        // A whole number has no mark, and Maghreb keeps Latin digits, so the text comes back
        // unchanged.
        QTest::newRow("a whole number, Maghreb") << "-12" << Preset::Maghreb << "-12";
        // The input is already in Arabic-Indic digits, so ResultText must accept either digit set,
        // not only the default one.
        QTest::newRow("Mashriq back as today")
            << QStringLiteral("-١٫٥E+٢٠") << Preset::Default << "-1.5E+20";
        QTest::newRow("Mashriq to Maghreb") << QStringLiteral("٠٫٢٥") << Preset::Maghreb << "0,25";
    }

    // Its digits and mark change; typed back into a box it is the same number.
    void resultText()
    {
        QFETCH(QString, text);
        QFETCH(Preset, preset);
        QFETCH(QString, shown);

        // Two more checks follow. The shown text must still count as numeric text, and it must
        // parse to the same real value as the input, so a user can paste it back into a box.
        QCOMPARE(ResultText(text, working::PresetNotation(preset).numbers), shown);
        QVERIFY(numbers::IsNumericText(shown));
        QCOMPARE(numbers::TextToReal(shown), numbers::TextToReal(text));
    }

    // -----------------------------------------------------------------------
    // The windows

    void windowsFollowTheNotation_data()
    {
        QTest::addColumn<int>("solve");
        QTest::addColumn<Notation>("notation");

        // Each typical solve gives three rows: one for each preset, and one for the mix.
        const auto& solves = testing::TypicalSolves();
        for (int i = 0; i < int(solves.size()); ++i) {
            const QString name = QString::fromLatin1(solves[std::size_t(i)].name);
            QTest::addRow("%s, Mashriq", qPrintable(name))
                << i << working::PresetNotation(Preset::Mashriq);
            QTest::addRow("%s, Maghreb", qPrintable(name))
                << i << working::PresetNotation(Preset::Maghreb);
            QTest::addRow("%s, a mix", qPrintable(name)) << i << Mixed();
        }
    }

    // An open window and its worked solution change at once, and back: the
    // results as the same numbers, the working with the notation's digits
    // and letters, and as today again with the default.
    void windowsFollowTheNotation()
    {
        QFETCH(int, solve);
        QFETCH(Notation, notation);
        const testing::TypicalSolve& typical = testing::TypicalSolves()[std::size_t(solve)];

        // The solve runs under the default notation first. Its result texts, copied working,
        // labels and formula image become the baselines that the rows compare against after
        // changing the notation and after restoring it.
        Window* window = typical.open();
        QVERIFY(window);
        for (const auto& [box, text] : typical.typed)
            testing::TypeText(window->findChild<QLineEdit*>(QLatin1String(box)),
                              QString::fromUtf8(text));
        typical.solve(window);
        QStringList today;
        for (const char* box : typical.results)
            today << window->findChild<QLineEdit*>(QLatin1String(box))->text();
        typical.showSteps(window);
        WorkingWindow* working = OpenWorking(window);
        QVERIFY(working);
        // Copying puts the working on the clipboard; its text is the default baseline.
        working->copy();
        const QString copiedToday = QApplication::clipboard()->text();
        // Collects every label's current text each time it is called, so it can be run again after
        // each notation change.
        const auto labels = [window] {
            QStringList texts;
            for (QLabel* label : window->findChildren<QLabel*>())
                texts << label->text();
            return texts;
        };
        const QStringList labelsToday = labels();
        // Not every window has this picture; when it is absent the formula checks are skipped, and
        // the baseline is a null image.
        auto* formula = window->findChild<QLabel*>(QStringLiteral("Image1"));
        const QImage formulaToday = formula ? formula->pixmap().toImage() : QImage();

        // Applied to the windows already open, with no new solve, so the checks that follow test
        // the live update.
        SetNotation(notation);
        // The letters beside the boxes and the digits of the labels.
        const QString written = labels().join(QLatin1Char('|'));
        // Latin digits must appear exactly when the digits are not Arabic-Indic. With Mashriq no
        // ASCII digit may remain; with Maghreb at least one must be there.
        QVERIFY2(written.contains(kLatinDigit) !=
                     (notation.numbers.digits == working::NumberStyle::Digits::ArabicIndic),
                 qPrintable(written));
        // Lone Arabic letters for unknowns and coefficients must remain exactly when the letters
        // are not Latin.
        QVERIFY2(written.contains(kLoneLetter) != (notation.letters == Notation::Letters::Latin),
                 qPrintable(written));
        if (formula)
            QVERIFY(formula->pixmap().toImage() != formulaToday);
        // Each box must now show today's text as ResultText converts it, and that text must still
        // parse to the same value.
        for (int i = 0; i < today.size(); ++i) {
            const QString shown =
                window->findChild<QLineEdit*>(QLatin1String(typical.results[std::size_t(i)]))
                    ->text();
            QCOMPARE(shown, ResultText(today[i], notation.numbers));
            QCOMPARE(numbers::TextToReal(shown), numbers::TextToReal(today[i]));
        }
        // A solve in the notation writes what the change wrote.
        typical.solve(window);
        for (int i = 0; i < today.size(); ++i) {
            QCOMPARE(window->findChild<QLineEdit*>(QLatin1String(typical.results[std::size_t(i)]))
                         ->text(),
                     ResultText(today[i], notation.numbers));
        }
        // The copy must match what PlainText builds from the working with the letters swapped, the
        // notation's numbers, and the left-to-right flag taken from the direction.
        working->copy();
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied,
                 working::PlainText(working::Lettered(working->working(), notation.letters),
                                    notation.numbers,
                                    notation.direction == Notation::Direction::LeftToRight));
        // The working window's labels are joined without separators, since only the presence of
        // digits and of x is checked.
        const QString lines = [&] {
            QString text;
            for (QLabel* label : working->findChildren<QLabel*>())
                text += label->text();
            return text;
        }();
        // With Arabic-Indic digits, no ASCII digit may survive in either the copied text or the
        // lines on screen.
        if (notation.numbers.digits == working::NumberStyle::Digits::ArabicIndic) {
            QVERIFY2(!copied.contains(kLatinDigit), qPrintable(copied));
            QVERIFY(!lines.contains(kLatinDigit));
        }
        if (notation.letters == Notation::Letters::Latin) {
            QVERIFY2(copied.contains(QLatin1Char('x')), qPrintable(copied));
            QVERIFY(lines.contains(QLatin1Char('x')));
        }
        // As a right-to-left editor shows it: an equation of x reads x
        // first from the left where the mathematics reads left to right, x
        // last from the left otherwise.
        if (notation.letters == Notation::Letters::Latin &&
            !QStandardPaths::findExecutable(QStringLiteral("fribidi")).isEmpty()) {
            // fribidi reorders the text the way it would be displayed with a right-to-left base
            // direction; --nopad stops it padding lines with spaces, which would upset the
            // anchored patterns.
            QProcess fribidi;
            fribidi.start(QStringLiteral("fribidi"),
                          {QStringLiteral("--rtl"), QStringLiteral("--nopad")});
            fribidi.write(copied.toUtf8());
            fribidi.closeWriteChannel();
            // Thirty seconds is an upper bound, after which the row fails.
            QVERIFY(fribidi.waitForFinished(30000));
            QString shown = QString::fromUtf8(fribidi.readAllStandardOutput());
            // Strips the left-to-right and right-to-left marks and the isolate controls, so the
            // patterns see only visible characters.
            shown.remove(
                QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]")));
            const bool leftToRight = notation.direction == Notation::Direction::LeftToRight;
            // Matches x, optionally subscripted ₁ or ₂, followed by " = " at the start of a line
            // or after a space or parenthesis: x first from the left. This must hold exactly when
            // the direction is left to right.
            QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("(^|[ (])x[₁₂]? = "),
                                                       QRegularExpression::MultilineOption)) ==
                         leftToRight,
                     qPrintable(shown));
            // Matches " = x" at the end of a line or before a space or parenthesis: x last from
            // the left. This must hold exactly when the direction is not left to right.
            QVERIFY2(shown.contains(QRegularExpression(QStringLiteral(" = x[₁₂]?($|[ )])"),
                                                       QRegularExpression::MultilineOption)) !=
                         leftToRight,
                     qPrintable(shown));
        }
        // The PDF's words as the copied text's.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("steps.pdf"));
            // The PDF is saved from the same working; pdftotext with "-" writes the extracted
            // words to standard output.
            QVERIFY(working->savePdf(path));
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
            QVERIFY(pdftotext.waitForFinished(30000));
            const QString words = QString::fromUtf8(pdftotext.readAllStandardOutput());
            // The check goes one way only: if the copied text contains the decimal mark, the PDF
            // must contain it too; without a mark in the copy, nothing is required of the PDF.
            QVERIFY(words.contains(notation.numbers.decimalMark) ||
                    !copied.contains(notation.numbers.decimalMark));
            if (notation.numbers.digits == working::NumberStyle::Digits::ArabicIndic)
                QVERIFY2(!words.contains(kLatinDigit), qPrintable(words));
            if (notation.letters == Notation::Letters::Latin)
                QVERIFY2(words.contains(QLatin1Char('x')), qPrintable(words));
        }

        // Back to the default: the result boxes, clipboard copy, labels and formula image must
        // equal the baselines exactly, including after the solve run under the notation.
        SetNotation({});
        for (int i = 0; i < today.size(); ++i)
            QCOMPARE(window->findChild<QLineEdit*>(QLatin1String(typical.results[std::size_t(i)]))
                         ->text(),
                     today[i]);
        working->copy();
        QCOMPARE(QApplication::clipboard()->text(), copiedToday);
        QCOMPARE(labels(), labelsToday);
        if (formula)
            QCOMPARE(formula->pixmap().toImage(), formulaToday);
    }

    void graphAndPracticeFollowTheNotation_data()
    {
        QTest::addColumn<Notation>("notation");
        QTest::newRow("Mashriq") << working::PresetNotation(Preset::Mashriq);
        QTest::newRow("Maghreb") << working::PresetNotation(Preset::Maghreb);
        QTest::newRow("a mix") << Mixed();
    }

    // The graph's picture and lines and the practice window's names and
    // lines of 2 س² − 7 س + 6 = 0 (roots 2 and 1.5), open before the change:
    // every number and letter in the notation, and as today after it.
    void graphAndPracticeFollowTheNotation()
    {
        QFETCH(Notation, notation);
        const bool arabicIndic =
            notation.numbers.digits == working::NumberStyle::Digits::ArabicIndic;
        const bool latin = notation.letters == Notation::Letters::Latin;

        // The coefficients 2, -7 and 6 give the equation named above; the graph and practice
        // windows are taken after the two clicks, and a null from either fails the row.
        auto* window = OpenWindow<Eq_V1_D2>(Show::Modeless);
        QVERIFY(window);
        for (const auto& [box, text] : {std::pair{"Text1", "2"}, {"Text2", "-7"}, {"Text3", "6"}})
            testing::TypeText(window->findChild<QLineEdit*>(QLatin1String(box)),
                              QString::fromLatin1(text));
        window->Command5_Click();
        GraphWindow* graph = OpenGraph(window);
        QVERIFY(graph);
        window->Command6_Click();
        PracticeWindow* practice = OpenPractice(window);
        QVERIFY(practice);
        // The two correct roots are typed and checked, then showAll fills the practice window with
        // its lines.
        practice->answerBoxes()[0]->setText(QStringLiteral("2"));
        practice->answerBoxes()[1]->setText(QStringLiteral("1.5"));
        practice->check();
        practice->showAll();

        // Everything read from both windows, each piece joined with separators so that one
        // contains() or one QCOMPARE covers it.
        struct Seen {
            QString ticks, axes, marks, curves, graphLines, copied, names, practiceLines;
        };
        // Reads the current state of both windows; it is called before the change, under the
        // notation and after the reset, so the three can be compared.
        const auto look = [&] {
            Seen seen;
            for (const auto& label : graph->findChild<GraphView*>()->picture().labels()) {
                using Kind = typeset::GraphPicture::Label::Kind;
                // Ticks, axis names and marks each have their own field; every other label kind
                // goes into curves.
                QString& into = label.kind == Kind::Tick       ? seen.ticks
                                : label.kind == Kind::AxisName ? seen.axes
                                : label.kind == Kind::Mark     ? seen.marks
                                                               : seen.curves;
                into += label.text + QLatin1Char('|');
            }
            for (QLabel* line : graph->findChildren<QLabel*>())
                seen.graphLines += line->text() + QLatin1Char('\n');
            // Overwrites the clipboard each time it is called, so the copied field always reflects
            // the notation at that moment.
            graph->copy();
            seen.copied = QApplication::clipboard()->text();
            for (QLineEdit* box : practice->answerBoxes())
                seen.names += box->accessibleName() + QLatin1Char('|');
            for (QLabel* label : practice->findChildren<QLabel*>())
                seen.practiceLines += label->text() + QLatin1Char('\n');
            return seen;
        };
        // The default is Latin digits with Arabic axis letters, which is what the row's later
        // values are compared against.
        const Seen today = look();
        QVERIFY2(today.ticks.contains(QLatin1Char('2')), qPrintable(today.ticks));
        QCOMPARE(today.axes, QStringLiteral("س|ص|"));

        SetNotation(notation);
        const Seen seen = look();
        QCOMPARE(seen.axes, latin ? QStringLiteral("x|y|") : QStringLiteral("س|ص|"));
        // The answer boxes' accessible names follow the letters, so screen readers hear the same
        // unknown that is shown.
        QCOMPARE(seen.names, latin ? QStringLiteral("إجابة x₁|إجابة x₂|")
                                   : QStringLiteral("إجابة س₁|إجابة س₂|"));
        QVERIFY2(
            seen.practiceLines.contains(latin ? QStringLiteral("x₁ =") : QStringLiteral("س₁ =")),
            qPrintable(seen.practiceLines));
        // Axes and names are left out here; every other text must contain Latin digits exactly
        // when the digits are not Arabic-Indic.
        for (const QString& text : {seen.ticks, seen.marks, seen.curves, seen.graphLines,
                                    seen.copied, seen.practiceLines})
            QVERIFY2(text.contains(kLatinDigit) != arabicIndic, qPrintable(text));
        // A lone س must appear exactly when the letters are not Latin.
        for (const QString& text : {seen.curves, seen.graphLines, seen.copied, seen.practiceLines})
            QVERIFY2(text.contains(kLoneSeen) != latin, qPrintable(text));
        // 1.5 with the notation's mark, beside its point and in the lines.
        const QString oneAndAHalf =
            working::NumberText(numbers::Rational::FromDecimal(false, "15", -1), notation.numbers);
        for (const QString& text : {seen.marks, seen.copied, seen.practiceLines})
            QVERIFY2(text.contains(oneAndAHalf), qPrintable(text));

        SetNotation({});
        const Seen back = look();
        // Axes, marks and graph lines are not compared after the reset; the fields listed here
        // must match the default exactly.
        QCOMPARE(back.ticks, today.ticks);
        QCOMPARE(back.curves, today.curves);
        QCOMPARE(back.copied, today.copied);
        QCOMPARE(back.names, today.names);
        QCOMPARE(back.practiceLines, today.practiceLines);
    }

    // -----------------------------------------------------------------------
    // The dialog

    void dialogChoosesTheNotation_data()
    {
        QTest::addColumn<QString>("preset"); // the radio button's name, or empty
        QTest::addColumn<QString>("mark");   // then the decimal mark chosen, or empty
        QTest::addColumn<QString>("button");
        QTest::addColumn<Notation>("after");

        // The preset column holds the radio button's visible text, which is also how the handler
        // finds it.
        QTest::newRow("Mashriq, OK") << "المشرق العربي: ١٢٣ و س ص ع"
                                     << ""
                                     << "موافق" << working::PresetNotation(Preset::Mashriq);
        QTest::newRow("Maghreb, OK") << "المغرب العربي: 123 و x y z"
                                     << ""
                                     << "موافق" << working::PresetNotation(Preset::Maghreb);
        // A mark chosen after the preset turns the choice into a mix: Mashriq in every respect
        // except the comma.
        QTest::newRow("Mashriq with a comma, OK")
            << "المشرق العربي: ١٢٣ و س ص ع"
            << ","
            << "موافق" << [] {
                   Notation n = working::PresetNotation(Preset::Mashriq);
                   n.numbers.decimalMark = QLatin1Char(',');
                   return n;
               }();
        // Cancel must leave both the current notation and the stored one at the default.
        QTest::newRow("Maghreb, cancelled") << "المغرب العربي: 123 و x y z"
                                            << ""
                                            << "إلغاء" << Notation{};
    }

    // Created when its button is pressed, right to left, its presets named
    // as the schools know them; a preset sets the four choices, a mix checks
    // no preset, the sample line follows, and only "موافق" changes anything.
    void dialogChoosesTheNotation()
    {
        QFETCH(QString, preset);
        QFETCH(QString, mark);
        QFETCH(QString, button);
        QFETCH(Notation, after);

        // The main window is opened modelessly, so that the settings dialog it opens is the modal
        // one.
        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        QVERIFY(menu);
        // The accelerator ampersand is stripped before the comparison, so the check is of the
        // visible caption only.
        QCOMPARE(QString(menu->ui.Command8->text()).remove(QLatin1Char('&')),
                 QStringLiteral("الإعدادات"));
        // No dialog exists before the click, so the one seen later must have been created by the
        // press.
        QVERIFY(menu->findChildren<SettingsDialog*>().isEmpty());
        int shown = 0;
        // The first lambda triggers the dialog; the second runs for every modal shown, and the
        // count in shown proves there was exactly one.
        testing::HandleModals(
            [&] { QTest::mouseClick(menu->ui.Command8, Qt::LeftButton); },
            [&](QWidget* modal) {
                ++shown;
                auto* dialog = qobject_cast<SettingsDialog*>(modal);
                QVERIFY(dialog);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("الإعدادات"));
                QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
                QStringList names;
                QRadioButton* chosen = nullptr;
                // Records every radio text in order and keeps the one whose text matches the row's
                // preset.
                for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
                    names << radio->text();
                    if (radio->text() == preset)
                        chosen = radio;
                }
                QCOMPARE(names, (QStringList{QStringLiteral("المشرق العربي: ١٢٣ و س ص ع"),
                                             QStringLiteral("أرقام 123 و س ص ع"),
                                             QStringLiteral("المغرب العربي: 123 و x y z")}));
                // With the notation reset to the default in cleanup, the middle radio must start
                // checked.
                QVERIFY(dialog->findChildren<QRadioButton*>()[1]->isChecked());
                QVERIFY(dialog->findChild<QComboBox*>(QStringLiteral("direction"))
                            ->isVisibleTo(dialog));
                QVERIFY(chosen);
                chosen->click();
                // Right after clicking a preset, the pending notation must be one that PresetOf
                // recognises.
                QCOMPARE(PresetOf(dialog->notation()).has_value(), true);
                if (!mark.isEmpty()) {
                    auto* marks = dialog->findChild<QComboBox*>(QStringLiteral("decimalMark"));
                    // The mark items are looked up by their first character; once a mark is
                    // changed, the notation matches no preset, so every radio must be unchecked.
                    marks->setCurrentIndex(marks->findText(mark, Qt::MatchStartsWith));
                    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
                        QVERIFY(!radio->isChecked());
                }
                // The sample line must reflect the pending, not yet applied, notation: its mark, x
                // only with Latin letters, and ASCII digits only with Latin digits.
                const QString sample = dialog->findChild<QLabel*>(QStringLiteral("sample"))->text();
                const Notation pending = dialog->notation();
                QVERIFY(sample.contains(pending.numbers.decimalMark));
                QCOMPARE(sample.contains(QLatin1Char('x')),
                         pending.letters == Notation::Letters::Latin);
                QCOMPARE(sample.contains(kLatinDigit),
                         pending.numbers.digits == working::NumberStyle::Digits::Latin);
                // The button is found by its visible text; if two matched, the last one found
                // would be pressed.
                QPushButton* press = nullptr;
                for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                    if (b->text() == button)
                        press = b;
                }
                QVERIFY(press);
                press->click();
            });
        QCOMPARE(shown, 1);
        // The result must be both applied to the running program and written to the settings file.
        QCOMPARE(CurrentNotation(), after);
        // Kept for the next start.
        QCOMPARE(LoadNotation(SettingsPath()), after);
    }

    void scaleFactor_data()
    {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QByteArray>("factor");
        // An empty desktop factor counts as 1, so the factor is just the percentage: 125% gives
        // 1.25. Whole results carry no fraction, so 200% gives "2".
        QTest::newRow("plain desktop, 125%") << QByteArray() << 125 << QByteArray("1.25");
        QTest::newRow("plain desktop, 200%") << QByteArray() << 200 << QByteArray("2");
        QTest::newRow("desktop at 2x, 150%") << QByteArray("2") << 150 << QByteArray("3");
        // 1.5 × 1.25 = 1.875.
        QTest::newRow("desktop at 1.5x, 125%") << QByteArray("1.5") << 125 << QByteArray("1.875");
        // An unreadable desktop value is treated like an empty one: 150% alone gives 1.5.
        QTest::newRow("nonsense from the desktop") << QByteArray("big") << 150 << QByteArray("1.5");
    }

    // The text size multiplies what the desktop already asks for.
    void scaleFactor()
    {
        QFETCH(QByteArray, desktop);
        QFETCH(int, percent);
        QFETCH(QByteArray, factor);
        QCOMPARE(ScaleFactorFor(desktop, percent), factor);
    }

    void dialogChoosesTheDisplay_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("contrast");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("after"); // Contrast

        QTest::newRow("white on black, 150%, OK") << "150%"
                                                  << "أبيض على أسود"
                                                  << "موافق" << 150 << int(Contrast::WhiteOnBlack);
        QTest::newRow("black on white, OK") << "100%"
                                            << "أسود على أبيض"
                                            << "موافق" << 100 << int(Contrast::BlackOnWhite);
        // Cancelling keeps the stored size at 100% and the contrast at normal, whatever was
        // selected in the dialog.
        QTest::newRow("white on black, cancelled") << "200%"
                                                   << "أبيض على أسود"
                                                   << "إلغاء" << 100 << int(Contrast::Normal);
    }

    // High contrast takes effect at once in every open window, its texts and
    // the colours the windows pick at 7 : 1; the text size is kept for the
    // next start, as the dialog says; "إلغاء" changes nothing; "بلا" gives
    // the desktop's colours back.
    void dialogChoosesTheDisplay()
    {
        QFETCH(QString, size);
        QFETCH(QString, contrast);
        QFETCH(QString, button);
        QFETCH(int, percent);
        QFETCH(int, after);

        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        QVERIFY(menu);
        // The desktop palette is taken before any change, for the comparisons after a normal
        // result and after "بلا".
        const QPalette desktop = menu->palette();
        // Opens the dialog from the main window and picks both combo items by exact text. It then
        // clicks the button whose text matches; the end of the test reuses it to restore the
        // default.
        const auto choose = [&](const QString& sizeItem, const QString& contrastItem,
                                const QString& press) {
            testing::HandleModals(
                [&] { QTest::mouseClick(menu->ui.Command8, Qt::LeftButton); },
                [&](QWidget* modal) {
                    auto* dialog = qobject_cast<SettingsDialog*>(modal);
                    QVERIFY(dialog);
                    auto* sizes = dialog->findChild<QComboBox*>(QStringLiteral("textSize"));
                    auto* contrasts = dialog->findChild<QComboBox*>(QStringLiteral("contrast"));
                    QCOMPARE(sizes->accessibleName(), QStringLiteral("حجم الخط"));
                    QCOMPARE(contrasts->accessibleName(), QStringLiteral("تباين عالٍ"));
                    auto* nextStart = dialog->findChild<QLabel*>(QStringLiteral("nextStart"));
                    // The next-start notice is hidden only while the stored size equals the
                    // running one.
                    QCOMPARE(nextStart->isHidden(),
                             LoadDisplaySettings().textPercent == RunningTextPercent());
                    sizes->setCurrentIndex(sizes->findText(sizeItem));
                    contrasts->setCurrentIndex(contrasts->findText(contrastItem));
                    QVERIFY(sizes->currentIndex() >= 0 && contrasts->currentIndex() >= 0);
                    // After a pick, the notice shows for any size other than 100%, since the
                    // running size stays 100%.
                    QCOMPARE(nextStart->isHidden(), sizeItem == QStringLiteral("100%"));
                    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                        if (b->text() == press)
                            b->click();
                    }
                });
        };
        choose(size, contrast, button);

        const DisplaySettings stored = LoadDisplaySettings();
        QCOMPARE(stored.textPercent, percent);
        QCOMPARE(int(stored.contrast), after);
        // The text size applies only at the next start, so the running percentage stays 100 even
        // after OK.
        QCOMPARE(RunningTextPercent(), 100);
        const QPalette now = menu->palette();
        if (after == int(Contrast::Normal)) {
            QCOMPARE(now.color(QPalette::Window), desktop.color(QPalette::Window));
            return;
        }
        // Pure black on pure white gives the largest possible contrast ratio, 21 : 1, so a ratio
        // of exactly 21.0 means the palette uses those two colours.
        QCOMPARE(ContrastRatio(now.color(QPalette::WindowText), now.color(QPalette::Window)), 21.0);
        QCOMPARE(now.color(QPalette::Window),
                 after == int(Contrast::WhiteOnBlack) ? QColor(Qt::black) : QColor(Qt::white));
        // A caption the layout colours, and the worked solution's own
        // colours, read at 7 : 1 too.
        auto* quadratic = OpenWindow<Eq_V1_D2>(Show::Modeless);
        QVERIFY(quadratic);
        for (QLabel* label : quadratic->findChildren<QLabel*>()) {
            if (!label->text().isEmpty() && label->isVisible())
                QVERIFY2(ContrastRatio(label->palette().color(label->foregroundRole()),
                                       BackgroundBehind(label)) >= HighContrast,
                         qPrintable(label->text()));
        }

        // Choosing "بلا" restores the desktop palette and resets the least contrast the windows
        // use to ReadableContrast.
        choose(QStringLiteral("100%"), QStringLiteral("بلا"), QStringLiteral("موافق"));
        QCOMPARE(menu->palette().color(QPalette::Window), desktop.color(QPalette::Window));
        QCOMPARE(LeastContrast(), ReadableContrast);
    }
};

int main(int argc, char* argv[])
{
    // Creates the application and runs every slot of TestNotation through the shared GUI test
    // runner, returning its exit status.
    return testing::RunGuiTest<TestNotation>(argc, argv);
}

#include "test_notation.moc"
