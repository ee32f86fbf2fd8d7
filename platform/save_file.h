// Saving what the program makes into a file the student names: the worked
// solution's PDF, and every later format (pictures, worksheets, plain
// text). Every save goes through here, so that none replaces a file without
// asking and none that fails loses or half-writes a file.
//
// AskSavePath runs a file dialog (through RunModal) that adds the format's
// suffix to the typed name before it checks for an existing file, so its
// question "replace it?" is about the file that will be written: "notes"
// asks about "notes.pdf". Where the dialog leaves the suffix off (a
// desktop's own dialog, a name with a point of its own such as "notes.v2"),
// it is added afterwards and, when that file exists, the program asks
// itself; "لا" goes back to the dialog.
//
// WriteFile writes into a temporary file beside the target that replaces it
// only once complete. It refuses a target that is no regular file (a
// folder, a pipe, a device), a link that leads nowhere, and a folder that is
// missing or closed to writing; whatever fails, an earlier file stays byte
// for byte as it was, and the reason is said in the program's words.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;
class QWidget;

namespace platform
{

struct SaveFormat {
    QString dialogTitle;   // the file dialog's caption: "حفظ خطوات الحل"
    QString messageTitle;  // of the question and of a failure's message
    QString filter;        // "PDF (*.pdf)"
    QString suffix;        // "pdf", without its point
    QString suggestedName; // "خطوات الحل.pdf"
};

// Writes the file's contents; on failure says why in `error`.
using Writer = std::function<bool(QIODevice& file, QString* error)>;

// The path to save to, or nothing when the student cancelled or `window`
// closed meanwhile.
std::optional<QString> AskSavePath(QWidget* window, const SaveFormat& format);
// The same with a choice of formats, the first one offered first; `chosen`
// is the index of the format of the path: the one its name ends in, else
// the one picked in the dialog.
std::optional<QString> AskSavePath(QWidget* window, const std::vector<SaveFormat>& formats,
                                   std::size_t* chosen);

// One dialog for files saved together, such as a worksheet and its key:
// the name typed, less the format's suffix and any of `endings` it ends
// with, then each ending and the suffix ("ورقة" gives "ورقة-أسئلة.pdf" and
// "ورقة-حل.pdf"). The dialog asks nothing of its own; when any of the files
// exists, one question names each, and "لا" goes back to the dialog. Nothing
// when the student cancelled or `window` closed meanwhile.
std::optional<QStringList> AskSavePaths(QWidget* window, const SaveFormat& format,
                                        const QStringList& endings);

// Writes `path` as described above; on failure `error` says why.
bool WriteFile(const QString& path, const Writer& write, QString* error);

// Asks where, writes, and says in a message box why a save failed. True
// when the file was saved.
bool SaveFile(QWidget* window, const SaveFormat& format, const Writer& write);

} // namespace platform
