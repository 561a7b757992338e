#include "Ambrel/KeepAside.h"

#include "Ambrel/Log.h"

#include <QFile>
#include <QFileInfo>

namespace am {

QString keepAside(const QString& path, KeepAsideBy by)
{
    if (!QFileInfo::exists(path))
        return {};
    const QString base = path + QStringLiteral(".unreadable");
    QString target = base;
    for (int n = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = base + QLatin1Char('.') + QString::number(n);
    // Neither rename() nor copy() replaces an existing file, so a copy made meanwhile by
    // another process is not lost either.
    if (!(by == KeepAsideBy::copy ? QFile::copy(path, target) : QFile::rename(path, target))) {
        AM_LOG_ERROR(QStringLiteral("could not keep %1 aside as %2").arg(path, target));
        return {};
    }
    AM_LOG_WARNING(QStringLiteral("unreadable file kept as %1").arg(target));
    return target;
}

} // namespace am
