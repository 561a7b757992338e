/*
 * Builds play-list rows and turns a row back into its line of list text, with each field taken as
 * given.
 */
#include "Modules/Playlist/KVQFileInfo.h"

namespace korvane {

KVQFileInfo::KVQFileInfo(const QString& name, const QString& size, const QString& times)
    : fileName(name), fileSize(size), fileTimes(times)
{
}

KVQFileInfo KVQFileInfo::localFile(const QString& name, int type, const QString& path)
{
    // Size and play count stay empty, so getString gives "a.mp4,,,\r\n" for a local a.mp4.
    KVQFileInfo info;
    info.fileName = name;
    info.fileType = type;
    info.filePath = path;
    return info;
}

QString KVQFileInfo::getString() const
{
    // One arg call fills all three places at once, so a "%2" inside a file name is not taken as a
    // placeholder.
    return QStringLiteral("%1,%2,%3,\r\n").arg(fileName, fileSize, fileTimes);
}

} // namespace korvane
