/*
 * Saves a drawing as SVG through a writer function resolved from the module on first use. The
 * caller's std::function cannot cross the module's plain C entry point, so it is passed as
 * context. The module calls Paint back with that context, and Paint runs the caller's function on
 * the module's painter.
 */
#include "platform/svg.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QLibrary>

namespace platform
{

namespace
{

using Writer = bool (*)(QIODevice*, int, int, const QString*, void (*)(QPainter*, void*), void*);

// The module folder lies beside the program's own folder, as installed
// (bin/ and lib/…/talmraz/) and as built (each program one folder down).
Writer LoadWriter(QString* error)
{
    // Only a found writer is cached; after a failure the next call tries the module again and
    // reports its errorString.
    static Writer writer = nullptr;
    if (writer)
        return writer;
    static QLibrary module;
    module.setFileName(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("../" TALMRAZ_MODULE_DIR "/talmraz_svg")));
    writer = reinterpret_cast<Writer>(module.resolve("talmraz_write_svg"));
    if (!writer && error)
        *error = module.errorString();
    return writer;
}

void Paint(QPainter* painter, void* context)
{
    (*static_cast<const std::function<void(QPainter&)>*>(context))(*painter);
}

} // namespace

bool WriteSvg(QIODevice* device, QSize size, const QString& title,
              const std::function<void(QPainter&)>& paint, QString* error)
{
    const Writer writer = LoadWriter(error);
    if (!writer)
        return false;
    // The copy lives on this stack for the whole writer call; Paint casts the context back to this
    // exact type.
    auto callback = paint;
    if (!writer(device, size.width(), size.height(), &title, &Paint, &callback)) {
        // A painting failure replaces any earlier text in error.
        if (error)
            *error = QStringLiteral("SVG");
        return false;
    }
    return true;
}

} // namespace platform
