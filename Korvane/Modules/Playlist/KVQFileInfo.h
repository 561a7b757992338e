#pragma once
// One entry of a play list as the play-list screens hold their rows: name, size and play
// count as the list text carries them, and, for a local file, its path and type.

#include <QString>

namespace korvane {

class KVQFileInfo {
public:
    // The type of rows read from a list text.
    static constexpr int kListEntryType = 403;

    KVQFileInfo() = default;
    // initWithName:WithSize:WithTimes: a row read from a list (type 403, no path).
    KVQFileInfo(const QString& name, const QString& size, const QString& times);
    // initWithName:WithType:WithPath: a local file; size and play count unset.
    static KVQFileInfo localFile(const QString& name, int type, const QString& path);

    QString fileName;
    QString fileSize;
    QString fileTimes;
    QString filePath;
    int fileType = kListEntryType;

    // The entry's line of the list text: "name,size,times,\r\n".
    QString getString() const;

    bool operator==(const KVQFileInfo&) const = default;
};

} // namespace korvane
