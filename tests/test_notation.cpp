// The notation setting: its file, whatever state the file is in; the result
// boxes in each style.
#include "numbers/number_text.h"
#include "tests/support/gui_test.h"
#include "windows/notation_settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace platform;
using namespace windows;
using working::Notation;
using working::Preset;

Q_DECLARE_METATYPE(working::Preset)
Q_DECLARE_METATYPE(working::Notation)

namespace
{

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A mix no preset makes.
Notation Mixed()
{
    Notation mix = working::PresetNotation(Preset::Mashriq);
    mix.numbers.decimalMark = QLatin1Char(',');
    mix.letters = Notation::Letters::Latin;
    return mix;
}


} // namespace

class TestNotation : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(SettingsPath());
    }

    void cleanup()
    {
        SetNotation({});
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

        const QByteArray maghreb =
            "[notation]\nversion=1\ndigits=latin\ndecimal=comma\nletters=latin\ndirection=ltr\n";
        QTest::newRow("no file yet") << QByteArray() << "none" << Notation{} << true;
        QTest::newRow("the Maghreb style stored")
            << maghreb << "file" << working::PresetNotation(Preset::Maghreb) << true;
        QTest::newRow("a mix stored")
            << QByteArray(
                   "[notation]\nversion=1\ndigits=arabic-indic\ndecimal=comma\nletters=latin\n")
            << "file" << Mixed() << true;
        QTest::newRow("values none we know")
            << QByteArray("[notation]\nversion=1\ndigits=persian\ndecimal=;\nletters="
                          "greek\ndirection=up\n")
            << "file" << Notation{} << true;
        QTest::newRow("other settings beside it")
            << QByteArray("[graph]\nzoom=3\n[notation]\ndigits=arabic-indic\n") << "file" <<
            [] {
                Notation digits;
                digits.numbers.digits = working::NumberStyle::Digits::ArabicIndic;
                return digits;
            }()
            << true;
        QTest::newRow("corrupt") << QByteArray(
                                        "[notation\ndigits=arabic-indic\n\x01\x02 no key here\n")
                                 << "file" << Notation{} << false;
        QTest::newRow("no text") << QByteArray("\xff\xfe\x00\x01[notation]\ndigits=latin\n", 26)
                                 << "file" << Notation{} << false;
        QTest::newRow("from a newer version")
            << QByteArray(
                   "[graph]\nzoom=3\n[notation]\nversion=2\ndigits=arabic-indic\ndecimal=arabic\n")
            << "file" << Notation{} << false;
        QTest::newRow("version no number")
            << QByteArray("[notation]\nversion=two\ndigits=arabic-indic\n") << "file" << Notation{}
            << false;
        QTest::newRow("a directory in its place")
            << QByteArray() << "directory" << Notation{} << false;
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

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("talmraz/talmraz.conf"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("talmraz"))));
        if (state == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(path));
        } else if (state != QLatin1String("none")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            if (state == QLatin1String("read-only"))
                file.setPermissions(QFileDevice::ReadOwner);
            if (state == QLatin1String("unreadable"))
                file.setPermissions({});
            if ((state == QLatin1String("read-only") && ::access(qPrintable(path), W_OK) == 0) ||
                (state == QLatin1String("unreadable") && ::access(qPrintable(path), R_OK) == 0))
                QSKIP("this user reads and writes every file");
        }

        QCOMPARE(LoadNotation(path), read);

        const Notation chosen = working::PresetNotation(Preset::Mashriq) == read
                                    ? working::PresetNotation(Preset::Maghreb)
                                    : working::PresetNotation(Preset::Mashriq);
        const QByteArray before = ReadAll(path);
        QCOMPARE(StoreNotation(path, chosen), stores);
        if (!stores) {
            QCOMPARE(ReadAll(path), before);
            QCOMPARE(LoadNotation(path), read);
            return;
        }
        // As the next start reads it.
        QCOMPARE(LoadNotation(path), chosen);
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

        QTest::newRow("a third, Mashriq")
            << "-0.333333333333333" << Preset::Mashriq << QStringLiteral("-٠٫٣٣٣٣٣٣٣٣٣٣٣٣٣٣٣");
        QTest::newRow("a third, Maghreb")
            << "-0.333333333333333" << Preset::Maghreb << "-0,333333333333333";
        QTest::newRow("a third, as today")
            << "-0.333333333333333" << Preset::Default << "-0.333333333333333";
        QTest::newRow("an exponent, Mashriq")
            << "1.5E-05" << Preset::Mashriq << QStringLiteral("١٫٥E-٠٥");
        QTest::newRow("frm1's sign, Maghreb") << "+2.5" << Preset::Maghreb << "+2,5";
        QTest::newRow("a whole number, Maghreb") << "-12" << Preset::Maghreb << "-12";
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

        QCOMPARE(ResultText(text, working::PresetNotation(preset).numbers), shown);
        QVERIFY(numbers::IsNumericText(shown));
        QCOMPARE(numbers::TextToReal(shown), numbers::TextToReal(text));
    }
};

int main(int argc, char* argv[])
{
    return testing::RunGuiTest<TestNotation>(argc, argv);
}

#include "test_notation.moc"
