#pragma once
// The rules of the multiple-lists screen, the play-list editor and the video list that need
// no window: the readers of the names, list and video-list replies, the index shift after a
// list is deleted, the editor's configuration and its name check, the parts of a chosen
// file's name, and the picker's selection.

#include "Modules/Playlist/KVQFileInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvane {

// The default list of every device; never deleted.
inline const QString kDefaultPlayListName = QStringLiteral("playlist.txt");
// The list index a status carries when it names no list.
constexpr qint64 kNoListIndex = 255;

// The names reply: every CR and space removed, split at LF, empty pieces dropped.
QStringList readListNames(const QString& text);
// A list reply for the editor: every CR and space removed, split at LF, empty lines
// dropped; lines of at least three ","-fields give a row of the first three.
QList<KVQFileInfo> readEditorList(const QString& text);
// The video-list reply: every CR and space removed, split at LF, then at ";"; lines of at
// least three fields give a row of name and size with the play count "1".
QList<KVQFileInfo> readVideoList(const QString& text);

// After the delete of the confirmed file `name`, from the device's files before and after
// it: none when that file went; otherwise the files that went in its place (empty when
// none did).
std::optional<QStringList> erasedInPlaceOf(const QString& name, const QList<KVQFileInfo>& before,
                                           const QList<KVQFileInfo>& after);

// The marked index after list `deleted` went: one lower when the deleted list stood before
// it; kNoListIndex (no list) stays.
qint64 shiftedListIndex(qint64 deleted, qint64 index);

// The value of the list delete (52) for list `name` among the device's names (as the names
// reply gives them): the index it stands at. None for the default list, for index 0 (where
// the default list stands), for a name the names do not hold, and for an index the
// instruction cannot carry.
std::optional<qint16> listDeleteValue(const QStringList& names, const QString& name);

// fileNameParts: the last path part, spaces removed, split at the last dot into base name
// and extension (a name without a dot gives one part).
QStringList fileNameParts(const QString& path);

// The editor's configuration. Each field is optional; they are applied in this order, and
// of the rows "index" wins (the list is fetched: by "name" where the device has it when the
// fetch starts, by the index only without a name), else "list", else "appendList".
struct EditorConfig {
    std::optional<bool> isAdd;
    std::optional<bool> isCurrent;
    std::optional<QString> name;
    std::optional<QStringList> existingNames;
    std::optional<int> index;
    std::optional<QList<KVQFileInfo>> list;
    std::optional<QList<KVQFileInfo>> appendList;

    enum class Rows { keep, fetch, replace, append };
    Rows rows() const;
};

// Whether a text holds a space, "(", ")", "&", "'", "`", ";" or ",".
bool containsSpecialCharacter(const QString& text);

// checkName: the key of the refusal of a list name (".txt" included), or an empty text when
// the name may be stored. A name that is nothing once every ".txt" is removed is refused
// without a message: the answer is then "-" (see isSilentRefusal).
QString checkListName(const QString& name, const std::optional<QString>& originName,
                      const QStringList& existingNames, bool skipOrigin);
inline bool isSilentRefusal(const QString& key)
{
    return key == QLatin1String("-");
}

// The video list's ticked rows, in the order they were ticked.
class VideoSelection {
public:
    // Ticking adds the row once; unticking removes it. Rows outside 0..count-1 are ignored.
    void setTicked(int row, bool ticked, int count);
    // The heading box: every row in list order, or none.
    void setAll(bool ticked, int count);
    void clear() { m_rows.clear(); }
    // After row `row` went: its tick goes, later rows move up.
    void rowRemoved(int row);
    bool isTicked(int row) const { return m_rows.contains(row); }
    const QList<int>& rows() const { return m_rows; }

private:
    QList<int> m_rows;
};

} // namespace korvane
