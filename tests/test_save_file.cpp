// Saving the worked solution: the dialog adds ".pdf" before it asks about an
// existing file, so no file is replaced without a question and "لا" leaves
// it byte for byte; hostile places refuse the save, say why, and leave an
// earlier PDF as it was.
#include "platform/save_file.h"
#include "platform/windows.h"
#include "tests/support/gui_test.h"
#include "windows/eq_v1_d1.h"
#include "windows/graph_window.h"
#include "windows/working_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace platform;
using namespace windows;

namespace
{

// The bytes start with "%PDF-", so a header check alone would also accept this earlier file; the
// tests that expect a fresh PDF also compare against it.
const QByteArray kEarlier = "%PDF-1.4 an earlier file";

// If the file can't be opened, QVERIFY records the failure and returns from this helper only; the
// calling test keeps running, and its later comparisons against kEarlier then fail too.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as an empty array, so a missing file never compares equal to
// kEarlier. Callers avoid reading a pipe, because opening one for reading waits for a writer.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a folder holds, each name with its kind, links not followed.
QStringList Listing(const QString& folder)
{
    QStringList names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // lstat describes a link itself rather than what it points to, so a link to a pipe is
        // listed as a link, and a dangling link is still listed.
        struct stat s {
        };
        ::lstat(QFile::encodeName(entry.filePath()).constData(), &s);
        // The type bits are printed in octal, as in "x.pdf:10000" for a pipe, "x.pdf:40000" for a
        // folder, "x.pdf:100000" for a regular file and "x.pdf:120000" for a link. Comparing
        // listings therefore catches a file whose kind changed, not only one that appeared or
        // vanished.
        names << entry.fileName() + QLatin1Char(':') + QString::number(s.st_mode & S_IFMT, 8);
    }
    return names;
}

// For the length of a save, the file permissions bind this thread as they
// bind every user: root passes them by its capabilities, which this lays
// down and takes up again.
class WithoutOverride
{
  public:
    // Only an effective root process is changed. If capget fails, lowered_ stays false, so the
    // destructor restores nothing. Capabilities set this way belong to the calling thread.
    WithoutOverride()
    {
        // Version 3 of the capability header describes two data structs, which is why saved_ and
        // lowered hold two.
        if (::geteuid() != 0 || ::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2];
        std::memcpy(lowered, saved_, sizeof lowered);
        // All three bits are below 32, so they sit in the first struct. Only the effective set is
        // cleared; the permitted set is kept, which lets the destructor raise them again.
        lowered[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        // If capset fails, the process runs with its full capabilities and the destructor leaves
        // them alone.
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    // Restores the exact sets captured by capget, and only when lowering took effect.
    ~WithoutOverride()
    {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    // Copying is deleted so that exactly one object restores the capabilities, once.
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

  private:
    // The pid 0 means the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    // True only after capset has lowered the effective set; it guards the restore in the
    // destructor.
    bool lowered_ = false;
};

// Returns the first button in the box with the given role, or nullptr when the box has none.
QAbstractButton* ButtonOf(QMessageBox* box, QMessageBox::ButtonRole role)
{
    for (QAbstractButton* b : box->buttons()) {
        if (box->buttonRole(b) == role)
            return b;
    }
    return nullptr;
}

} // namespace

// Each test starts from a worked-solution window opened by init and torn down by cleanup, inside a
// HOME folder owned by the test.
class TestSaveFile : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // Set by init for every test. It is left dangling between cleanup and the next init, because
    // cleanup closes every window.
    WorkingWindow* working = nullptr;

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
    }

    // Fills two boxes, presses Command4, then looks up the worked-solution window belonging to
    // this solver; its parent widget is the solver used by the graph test.
    void init()
    {
        auto* window = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
        window->ui.Text1->setText(QStringLiteral("4"));
        window->ui.Text2->setText(QStringLiteral("-6"));
        QTest::mouseClick(window->ui.Command4, Qt::LeftButton);
        working = OpenWorking(window);
        QVERIFY(working);
    }

    // Each test starts with an empty home folder. Linked folders are removed as links, because
    // removeRecursively would follow one and empty its target.
    void cleanup()
    {
        testing::CloseAllWindows();
        for (const QString& name :
             QDir(home.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QString path = home.filePath(name);
            // isDir follows links, so the isSymLink check is what keeps a link to a folder on the
            // QFile::remove path.
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    }

    // The name typed into the dialog, the file that already exists, the
    // answer to the question about replacing it: the file written, or the
    // earlier one left as it was.
    void replacesOnlyWhenAsked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("answer"); // "" when no question may come
        QTest::addColumn<QString>("written");

        QTest::newRow("notes, notes.pdf exists, no") << "notes"
                                                     << "notes.pdf"
                                                     << "no"
                                                     << "";
        QTest::newRow("notes, notes.pdf exists, yes") << "notes"
                                                      << "notes.pdf"
                                                      << "yes"
                                                      << "notes.pdf";
        QTest::newRow("a point of its own, notes.v2.pdf exists, no") << "notes.v2"
                                                                     << "notes.v2.pdf"
                                                                     << "no"
                                                                     << "";
        QTest::newRow("a point of its own, notes.v2.pdf exists, yes") << "notes.v2"
                                                                      << "notes.v2.pdf"
                                                                      << "yes"
                                                                      << "notes.v2.pdf";
        // "report" exists, but typing "report" writes "report.pdf", so no question may come and
        // the file without the suffix must stay untouched beside the new one.
        QTest::newRow("a file without the suffix is not asked about") << "report"
                                                                      << "report"
                                                                      << ""
                                                                      << "report.pdf";
        QTest::newRow("a pipe without the suffix is not asked about") << "fifo2"
                                                                      << "fifo2"
                                                                      << ""
                                                                      << "fifo2.pdf";
        QTest::newRow("nothing there") << "fresh"
                                       << ""
                                       << ""
                                       << "fresh.pdf";
        // The question's text is matched without regard to case, so "NOTES.PDF" counts as the
        // existing name.
        QTest::newRow("the suffix typed in capitals") << "NOTES.PDF"
                                                      << "NOTES.PDF"
                                                      << "no"
                                                      << "";
    }

    void replacesOnlyWhenAsked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        // Rows mark a pipe only by a name beginning with "fifo"; every other non-empty existing
        // name is made as a regular file holding kEarlier.
        const bool pipe = existing.startsWith(QLatin1String("fifo"));
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(home.filePath(existing)).constData(), 0644), 0);
        else if (!existing.isEmpty())
            Write(home.filePath(existing), kEarlier);

        QStringList questions;
        // Counts file dialogs shown. The first gets the typed name; any later one comes from the
        // program reopening it after "no" to its own question, and is rejected.
        int dialogs = 0;
        testing::HandleModals(
            [&] {
                QTest::mouseClick(working->findChild<QPushButton*>(QStringLiteral("saveButton")),
                                  Qt::LeftButton);
            },
            [&](QWidget* modal) {
                if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    // Shown again after a "no" to the program's own question:
                    // the student gives up.
                    if (++dialogs > 1) {
                        dialog->reject();
                        return;
                    }
                    QCOMPARE(dialog->windowTitle(), QStringLiteral("حفظ خطوات الحل"));
                    QCOMPARE(QDir(dialog->directory()).absolutePath(),
                             QDir(home.path()).absolutePath());
                    dialog->selectFile(typed);
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                    return;
                }
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                questions << box->text();
                // With no answer expected, a question still gets "no" here, and the check after
                // the save then fails on the question recorded.
                QAbstractButton* button =
                    ButtonOf(box, answer == "yes" ? QMessageBox::YesRole : QMessageBox::NoRole);
                QVERIFY(button);
                button->click();
                // Qt's own question keeps its dialog open after "no".
                if (answer == "no" && dialogs == 1) {
                    if (auto* dialog = qobject_cast<QFileDialog*>(box->parentWidget())) {
                        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                    }
                }
            });

        // An empty answer means no question may come at all; otherwise exactly one must, naming
        // the file that would have been replaced.
        if (answer.isEmpty()) {
            QVERIFY2(questions.isEmpty(), qPrintable(questions.join('|')));
        } else {
            // One question, about the file that would have been written.
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions.first().contains(existing, Qt::CaseInsensitive),
                     qPrintable(questions.first()));
        }
        // A pipe is never read. It must still not be a regular file, which shows no save replaced
        // it.
        if (pipe)
            QVERIFY(!QFileInfo(home.filePath(existing)).isFile());
        else if (!existing.isEmpty() && existing != written)
            QCOMPARE(Read(home.filePath(existing)), kEarlier);
        if (!written.isEmpty()) {
            const QByteArray pdf = Read(home.filePath(written));
            QVERIFY(pdf.startsWith("%PDF-"));
            QVERIFY(pdf != kEarlier);
        }
        // Nothing else was made.
        QStringList expected;
        // The folder must hold only the existing file and the written one, counted once when they
        // are the same. For "notes, yes" that is {"notes.pdf"}; for "report" it is {"report",
        // "report.pdf"}. QDir::System makes a pipe count too.
        for (const QString& name : {existing, written}) {
            if (!name.isEmpty() && !expected.contains(name))
                expected << name;
        }
        QStringList made = QDir(home.path()).entryList(QDir::Files | QDir::System);
        made.sort();
        expected.sort();
        QCOMPARE(made, expected);
    }

    // A drawing saved as PNG or SVG: the suffix of the format picked is
    // added before the question about an existing file, and a name that
    // ends in the other format's suffix is written in that format.
    void graphFormatChosenBeforeTheQuestion_data()
    {
        // The text searched for, in capitals, in the dialog's list of file types.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("written"); // "" when "no" left the file
        // The first bytes the written file must begin with, telling PNG from SVG.
        QTest::addColumn<QByteArray>("start");

        QTest::newRow("SVG picked, drawing.svg exists, no") << "svg"
                                                            << "drawing"
                                                            << "drawing.svg"
                                                            << "" << QByteArray();
        QTest::newRow("PNG picked, drawing.png exists, no") << "png"
                                                            << "drawing"
                                                            << "drawing.png"
                                                            << "" << QByteArray();
        // Picking SVG adds ".svg", so an existing PNG of the same base name is no concern and must
        // stay as it was.
        QTest::newRow("SVG picked, drawing.png beside it is not asked about")
            << "svg"
            << "drawing"
            << "drawing.png"
            << "drawing.svg" << QByteArray("<?xml");
        // The filter picked is PNG, but the name typed ends in ".svg", so the file is written as
        // an SVG.
        QTest::newRow("PNG picked, a name ending in .svg is an SVG")
            << "png"
            << "plot.svg"
            << ""
            << "plot.svg" << QByteArray("<?xml");
        QTest::newRow("PNG picked, nothing there") << "png"
                                                   << "plot"
                                                   << ""
                                                   << "plot.png" << QByteArray("\x89PNG");
    }

    void graphFormatChosenBeforeTheQuestion()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        if (!existing.isEmpty())
            Write(home.filePath(existing), kEarlier);
        // init's worked-solution window is a child of its solver, which owns the button that opens
        // the graph.
        auto* solver = qobject_cast<windows::Eq_V1_D1*>(working->parentWidget());
        QVERIFY(solver);
        QTest::mouseClick(solver->ui.Command5, Qt::LeftButton);
        windows::GraphWindow* graph = windows::OpenGraph(solver);
        QVERIFY(graph);

        QStringList questions;
        testing::HandleModals(
            [&] {
                QTest::mouseClick(graph->findChild<QPushButton*>(QStringLiteral("saveButton")),
                                  Qt::LeftButton);
            },
            [&](QWidget* modal) {
                if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    if (!questions.isEmpty()) {
                        dialog->reject(); // shown again after "no"
                        return;
                    }
                    // Picked in the dialog's list of types, as a student
                    // picks it.
                    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                    QVERIFY(types);
                    // MatchContains finds the first entry whose text holds "PNG" or "SVG".
                    const int index = types->findText(filter.toUpper(), Qt::MatchContains);
                    QVERIFY(index >= 0);
                    types->setCurrentIndex(index);
                    // setCurrentIndex emits only currentIndexChanged, so the signals a user's pick
                    // would emit are sent by hand.
                    Q_EMIT types->activated(index);
                    Q_EMIT types->textActivated(types->itemText(index));
                    dialog->selectFile(typed);
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                    return;
                }
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                questions << box->text();
                // Every question is answered "no". A question from the dialog itself leaves that
                // dialog open, so it is rejected once the box has closed.
                ButtonOf(box, QMessageBox::NoRole)->click();
                if (auto* dialog = qobject_cast<QFileDialog*>(box->parentWidget()))
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            });

        // An empty written name means "no" was given: exactly one question, about the existing
        // file, which keeps kEarlier.
        if (written.isEmpty()) {
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions.first().contains(existing), qPrintable(questions.first()));
            QCOMPARE(Read(home.filePath(existing)), kEarlier);
        } else {
            QVERIFY2(questions.isEmpty(), qPrintable(questions.join('|')));
            QVERIFY(Read(home.filePath(written)).startsWith(start));
            if (!existing.isEmpty())
                QCOMPARE(Read(home.filePath(existing)), kEarlier);
        }
    }

    // Places where no PDF can be saved: each save is refused with its
    // reason, nothing in the folder changes, and an earlier PDF stays byte
    // for byte as it was.
    void hostilePlaces_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder named x.pdf") << "folder"
                                              << "مجلد، وليس ملفاً";
        QTest::newRow("a pipe named x.pdf") << "pipe"
                                            << "ليس ملفاً عادياً";
        QTest::newRow("a device named x.pdf") << "device"
                                              << "ليس ملفاً عادياً";
        QTest::newRow("a link to a pipe") << "link to pipe"
                                          << "ليس ملفاً عادياً";
        QTest::newRow("a link that leads nowhere") << "dangling link"
                                                   << "رابط إلى ملف غير موجود";
        QTest::newRow("a folder that is missing") << "missing folder"
                                                  << "غير موجود";
        QTest::newRow("the earlier file, read-only") << "read-only file"
                                                     << "للقراءة فقط";
        QTest::newRow("the earlier file, in a read-only folder") << "read-only folder"
                                                                 << "لا يُسمح بالكتابة في المجلد";
        QTest::newRow("a name too long for the system") << "long name"
                                                        << "أطول مما يقبله النظام";
    }

    void hostilePlaces()
    {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        // Each place is built inside its own subfolder holding earlier.pdf, so the listing
        // compared afterwards covers only what this save could touch.
        const QString folder = home.filePath(QStringLiteral("place"));
        QVERIFY(QDir().mkpath(folder));
        const QString earlier = folder + QStringLiteral("/earlier.pdf");
        Write(earlier, kEarlier);
        // By default the save goes to x.pdf, and the cases below put something other than a
        // regular file there. The missing-folder, read-only and long-name cases aim elsewhere
        // instead.
        QString target = folder + QStringLiteral("/x.pdf");
        const QByteArray native = QFile::encodeName(target);

        if (place == "folder") {
            QVERIFY(QDir().mkdir(target));
        } else if (place == "pipe") {
            QCOMPARE(::mkfifo(native.constData(), 0644), 0);
        } else if (place == "device") {
            // The null device, made again inside the test's own folder.
            if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("no device can be made here");
        } else if (place == "link to pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0644), 0);
            QVERIFY(QFile::link(folder + "/pipe", target));
        } else if (place == "dangling link") {
            QVERIFY(QFile::link(folder + "/nowhere/y.pdf", target));
        } else if (place == "missing folder") {
            target = folder + QStringLiteral("/no/such/x.pdf");
        } else if (place == "read-only file") {
            target = earlier;
            // Without write permission, only the capabilities that WithoutOverride lowers would
            // let root replace the file.
            QVERIFY(QFile::setPermissions(earlier, QFile::ReadOwner | QFile::ReadGroup));
        } else if (place == "read-only folder") {
            target = earlier;
            // The folder keeps read and search rights, so earlier.pdf can still be read and
            // listed, but nothing in it can be created, renamed or removed.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (place == "long name") {
            // 300 characters plus ".pdf" make a single name of 304 bytes, longer than the 255 that
            // common Linux file systems accept.
            target =
                folder + QLatin1Char('/') + QString(300, QLatin1Char('x')) + QStringLiteral(".pdf");
        }
        // Taken after the place is built, so only changes made by the save count.
        const QStringList before = Listing(folder);

        QString error;
        bool saved = false;
        {
            // The scope ends immediately after savePdf, so capabilities come back before any check
            // runs.
            const WithoutOverride asEveryone;
            saved = working->savePdf(target, &error);
        }
        // Restored before any check, since a failed QVERIFY returns at once and cleanup must still
        // be able to remove the folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(Read(earlier), kEarlier);
        // An unchanged listing shows no temporary file was left behind and no entry changed its
        // kind.
        QCOMPARE(Listing(folder), before);
    }

    // A writer that fails half-way leaves the earlier file as it was.
    void aFailedWriterLeavesTheEarlierFile()
    {
        const QString path = home.filePath(QStringLiteral("earlier.pdf"));
        Write(path, kEarlier);
        QString error;
        // The writer writes part of a file and then reports failure with its own reason.
        const bool saved = WriteFile(
            path,
            [](QIODevice& file, QString* why) {
                file.write("%PDF-1.4 half");
                *why = QStringLiteral("PDF");
                return false;
            },
            &error);
        QVERIFY(!saved);
        // The writer's reason must come back unchanged, with nothing added to it.
        QCOMPARE(error, QStringLiteral("PDF"));
        QCOMPARE(Read(path), kEarlier);
        // A single file means that nothing written by the failed writer was left beside the
        // earlier file.
        QCOMPARE(QDir(home.path()).entryList(QDir::Files).size(), 1);
    }
};

int main(int argc, char* argv[])
{
    return testing::RunGuiTest<TestSaveFile>(argc, argv);
}

#include "test_save_file.moc"
