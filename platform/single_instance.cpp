#include "platform/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace platform
{

QString SingleInstanceLockPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("talmraz.lock"));
}

bool AnotherCopyRunning()
{
    static std::unique_ptr<QLockFile> lock;
    if (lock)
        return false;
    auto candidate = std::make_unique<QLockFile>(SingleInstanceLockPath());
    // Never stale by age: a lock is stale only when its holder has died.
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        return false;
    }
    return candidate->error() == QLockFile::LockFailedError;
}

} // namespace platform
