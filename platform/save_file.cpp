// Saving files on Qt: QFileDialog with a default suffix, QSaveFile for the
// writing, and the checks QSaveFile does not make (it would replace a pipe
// or a device with a regular file).
#include "platform/save_file.h"

#include "platform/message.h"
#include "platform/windows.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace platform
{

namespace
{

// Whether this process may write `path`, by its effective user and
// capabilities, as the writing itself will be judged (QFileInfo asks with
// the real ones).
bool MayWrite(const QString& path)
{
    // AT_EACCESS makes the check use the effective user; a path that does not exist also gives
    // false.
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

// A name inside an Arabic sentence, in quotes, reading in its own direction.
QString Named(const QString& path)
{
    // A path with no file name, such as one ending in a separator, is shown whole.
    const QString name = QFileInfo(path).fileName();
    // U+2068 and U+2069 isolate the name, so its own direction does not reorder the Arabic around
    // it.
    return QStringLiteral("«") + QChar(0x2068) + (name.isEmpty() ? path : name) + QChar(0x2069) +
           QStringLiteral("»");
}

QString FolderNamed(const QString& folder)
{
    return QStringLiteral("«") + QChar(0x2068) + QDir::toNativeSeparators(folder) + QChar(0x2069) +
           QStringLiteral("»");
}

// Why `path` cannot be written, before anything is written; nothing when it
// can be tried.
std::optional<QString> Refusal(const QString& path)
{
    const QFileInfo named(path);
    QFileInfo target = named;
    // The checks that follow are made on the link's target, since that is the file QSaveFile will
    // replace.
    if (named.isSymLink()) {
        // QSaveFile writes through a link to its target.
        target = QFileInfo(named.symLinkTarget());
        if (!target.exists())
            return Named(path) + QStringLiteral(" رابط إلى ملف غير موجود.");
    }
    if (target.isDir())
        return Named(path) + QStringLiteral(" مجلد، وليس ملفاً.");
    // An existing pipe, device or socket is refused here, because QSaveFile would replace it with
    // a regular file.
    if (target.exists() && !target.isFile())
        return Named(path) + QStringLiteral(" ليس ملفاً عادياً.");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("المجلد ") + FolderNamed(target.absolutePath()) +
               QStringLiteral(" غير موجود.");
    // pathconf gives -1 when there is no limit or it fails, so only a positive limit is compared,
    // in encoded bytes of the name as typed.
    const long longest =
        ::pathconf(QFile::encodeName(folder.absoluteFilePath()).constData(), _PC_NAME_MAX);
    if (longest > 0 && QFile::encodeName(named.fileName()).size() > longest)
        return QStringLiteral("اسم الملف أطول مما يقبله النظام.");
    // Only an existing file is checked for write access; a new file's folder is judged when the
    // file is opened.
    if (target.exists() && !MayWrite(target.absoluteFilePath()))
        return QStringLiteral("الملف ") + Named(path) + QStringLiteral(" للقراءة فقط.");
    return std::nullopt;
}

} // namespace

// Refusal, open, the caller's writer and commit run in this order; `error` is set only when false
// is returned and may be null.
bool WriteFile(const QString& path, const Writer& write, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (const std::optional<QString> why = Refusal(path))
        return fail(*why);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // When the open fails, a folder this process may not write gets its own message; any other
        // cause keeps QSaveFile's error text.
        const QString folder = QFileInfo(path).absolutePath();
        if (!MayWrite(folder))
            return fail(QStringLiteral("لا يُسمح بالكتابة في المجلد ") + FolderNamed(folder) +
                        QStringLiteral("."));
        return fail(file.errorString());
    }
    QString why;
    if (!write(file, &why)) {
        // Cancelling stops the commit, so a writer that fails halfway leaves any existing file as
        // it was.
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(QStringLiteral("لم يكتمل الحفظ (") + file.errorString() +
                    QStringLiteral(")، ولم يتغير أي ملف."));
    return true;
}

std::optional<QString> AskSavePath(QWidget* window, const SaveFormat& format)
{
    // With a single format the chosen index is always 0, so it is not returned.
    std::size_t chosen = 0;
    return AskSavePath(window, std::vector<SaveFormat>{format}, &chosen);
}

std::optional<QString> AskSavePath(QWidget* window, const std::vector<SaveFormat>& formats,
                                   std::size_t* chosen)
{
    // The first format supplies the title, the default suffix and the suggested name.
    Q_ASSERT(!formats.empty());
    QStringList filters;
    for (const SaveFormat& format : formats)
        filters << format.filter;
    const SaveFormat& first = formats.front();
    QFileDialog dialog(window, first.dialogTitle, QDir::homePath(),
                       filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(first.suffix);
    dialog.selectFile(first.suggestedName);
    // The suffix follows the format picked, so that the dialog's own
    // question about an existing file is about the file that will be written.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &formats](const QString& filter) {
                         for (const SaveFormat& format : formats) {
                             if (format.filter == filter)
                                 dialog.setDefaultSuffix(format.suffix);
                         }
                     });
    // The first format whose suffix ends the path wins, compared without case: "Marks.PDF" matches
    // suffix "pdf".
    auto formatOf = [&formats](const QString& path) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < formats.size(); ++i) {
            if (path.endsWith(QLatin1Char('.') + formats[i].suffix, Qt::CaseInsensitive))
                return i;
        }
        return std::nullopt;
    };
    for (;;) {
        // A dialog cancelled, or closed because its window went away while it was open, gives
        // nullopt.
        if (RunModal(dialog) != QDialog::Accepted || (window && !window->isVisible()))
            return std::nullopt;
        QString path = dialog.selectedFiles().value(0);
        if (path.isEmpty())
            return std::nullopt;
        // A path that already ends in a format's suffix was confirmed by the dialog itself and is
        // returned as it stands.
        if (const auto named = formatOf(path)) {
            *chosen = *named;
            return path;
        }
        // The format is the one whose filter is selected, falling back to the first when none
        // matches.
        std::size_t picked = 0;
        for (std::size_t i = 0; i < formats.size(); ++i) {
            if (formats[i].filter == dialog.selectedNameFilter())
                picked = i;
        }
        const SaveFormat& format = formats[picked];
        // The dialog asked about the name without the suffix, if at all.
        path += path.endsWith(QLatin1Char('.')) ? format.suffix : QLatin1Char('.') + format.suffix;
        const QFileInfo added(path);
        // A dangling link counts as an existing file here, since saving would write through it.
        if (!added.exists() && !added.isSymLink()) {
            *chosen = picked;
            return path;
        }
        const int answer = ShowMessage(QStringLiteral("الملف ") + Named(path) +
                                           QStringLiteral(" موجود. هل تريد استبداله؟"),
                                       style::Question, format.messageTitle);
        if (window && !window->isVisible())
            return std::nullopt; // closed behind the question
        if (answer == IDYES) {
            *chosen = picked;
            return path;
        }
        // After No, the dialog opens again with the suffixed name selected.
        dialog.selectFile(path);
    }
}

std::optional<QStringList> AskSavePaths(QWidget* window, const SaveFormat& format,
                                        const QStringList& endings)
{
    QFileDialog dialog(window, format.dialogTitle, QDir::homePath(), format.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(format.suffix);
    // Its question would be about the name typed, which is not written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(format.suggestedName);
    const QString ending = QLatin1Char('.') + format.suffix;
    for (;;) {
        if (RunModal(dialog) != QDialog::Accepted || (window && !window->isVisible()))
            return std::nullopt;
        QString base = dialog.selectedFiles().value(0);
        if (base.isEmpty())
            return std::nullopt;
        // The format's suffix is stripped without regard to case, then at most one ending (the
        // first in list order that matches, with case): with endings "-a" and "-b" and suffix
        // "csv", "marks-b.csv" gives "marks-a.csv" and "marks-b.csv".
        if (base.endsWith(ending, Qt::CaseInsensitive))
            base.chop(ending.size());
        for (const QString& end : endings) {
            if (base.endsWith(end)) {
                base.chop(end.size());
                break;
            }
        }
        QStringList paths;
        QStringList existing;
        // Every path that exists, or is a link, is gathered so that a single question covers them
        // all.
        for (const QString& end : endings) {
            paths << base + end + ending;
            const QFileInfo file(paths.last());
            if (file.exists() || file.isSymLink())
                existing << Named(paths.last());
        }
        if (existing.isEmpty())
            return paths;
        // The Arabic wording changes with the number of files: one, two, or more.
        const QString question =
            existing.size() == 1 ? QStringLiteral("الملف ") + existing.first() +
                                       QStringLiteral(" موجود. هل تريد استبداله؟")
            : existing.size() == 2
                ? QStringLiteral("الملفان ") + existing.join(QStringLiteral(" و")) +
                      QStringLiteral(" موجودان. هل تريد استبدالهما؟")
                : QStringLiteral("الملفات ") + existing.join(QStringLiteral(" و")) +
                      QStringLiteral(" موجودة. هل تريد استبدالها؟");
        const int answer = ShowMessage(question, style::Question, format.messageTitle);
        if (window && !window->isVisible())
            return std::nullopt; // closed behind the question
        if (answer == IDYES)
            return paths;
        // Only the base's file name is preselected, without the format's suffix or any ending.
        dialog.selectFile(QFileInfo(base).fileName());
    }
}

// Returns false both when the student cancels and when writing fails; only a failure shows a
// message.
bool SaveFile(QWidget* window, const SaveFormat& format, const Writer& write)
{
    const std::optional<QString> path = AskSavePath(window, format);
    if (!path)
        return false;
    QString error;
    if (WriteFile(*path, write, &error))
        return true;
    ShowMessage(QStringLiteral("تعذّر حفظ الملف: ") + error, style::Error, format.messageTitle);
    return false;
}

} // namespace platform
