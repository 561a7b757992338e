/*
 * Turns the device's text replies into names and rows, and decides on list names, list indexes and
 * ticked rows without touching a window or the device. The three readers share one line splitter
 * and differ in how they cut a line into fields. The functions keep no state; VideoSelection alone
 * holds some, a list of row numbers that must be told of each removed row to stay in step with the
 * table.
 */
#include "Modules/Playlist/Model/MultyListRules.h"

#include <KVSocket/KVWire.h>

#include <limits>

namespace korvane {

namespace {

QStringList cleanLines(QString text)
{
    // CR goes before the split, so that a blank "\r\n" line becomes an empty piece and is dropped.
    // Spaces inside names go too: "my clip.mp4" is read as "myclip.mp4".
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char(' '));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

QStringList readListNames(const QString& text)
{
    return cleanLines(text);
}

QList<KVQFileInfo> readEditorList(const QString& text)
{
    QList<KVQFileInfo> rows;
    for (const QString& line : cleanLines(text)) {
        const QStringList fields = line.split(QLatin1Char(','));
        // At least three, not exactly three: a line such as "a.mp4,10,2," ends in a comma and
        // splits into four fields, the last one empty.
        if (fields.size() >= 3)
            rows.append(KVQFileInfo(fields.at(0), fields.at(1), fields.at(2)));
    }
    return rows;
}

QList<KVQFileInfo> readVideoList(const QString& text)
{
    QList<KVQFileInfo> rows;
    for (const QString& line : cleanLines(text)) {
        const QStringList fields = line.split(QLatin1Char(';'));
        // The third field must be there but its value is not used.
        if (fields.size() >= 3)
            rows.append(KVQFileInfo(fields.at(0), fields.at(1), QStringLiteral("1")));
    }
    return rows;
}

std::optional<QStringList> erasedInPlaceOf(const QString& name, const QList<KVQFileInfo>& before,
                                           const QList<KVQFileInfo>& after)
{
    QStringList left;
    for (const KVQFileInfo& file : after)
        left << file.fileName;
    if (!left.contains(name))
        return std::nullopt;
    // Each file before the delete crosses out one equal name in left, so repeated names are
    // counted. With a, b, b before and a, b after, a delete meant for a gives b as erased.
    QStringList erased;
    for (const KVQFileInfo& file : before)
        if (!left.removeOne(file.fileName))
            erased << file.fileName;
    return erased;
}

qint64 shiftedListIndex(qint64 deleted, qint64 index)
{
    // This test comes first, since 255 would otherwise drop to 254 and name a list. For other
    // values, deleting list 2 turns 5 into 4 and leaves 1 and 2 as they are.
    if (index == kNoListIndex)
        return index;
    return deleted < index ? index - 1 : index;
}

std::optional<qint16> listDeleteValue(const QStringList& names, const QString& name)
{
    const qsizetype index = names.indexOf(name);
    // The lower bound covers both index 0 and the -1 of a name that was not found.
    if (name == kDefaultPlayListName || index <= 0 || index > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(index);
}

QStringList fileNameParts(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString name = parts.last();
    name.remove(QLatin1Char(' '));
    // Only the last dot splits: "/v/my clip.v2.mp4" gives "myclip.v2" and "mp4", and ".mp4" gives
    // an empty base name and "mp4".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {name};
    return {name.left(dot), name.mid(dot + 1)};
}

EditorConfig::Rows EditorConfig::rows() const
{
    if (index)
        return Rows::fetch;
    if (list)
        return Rows::replace;
    if (appendList)
        return Rows::append;
    return Rows::keep;
}

bool containsSpecialCharacter(const QString& text)
{
    for (const QChar c : text)
        if (c == u' ' || c == u'(' || c == u')' || c == u'&' || c == u'\'' || c == u'`' || c == u';' ||
            c == u',')
            return true;
    return false;
}

QString checkListName(const QString& name, const std::optional<QString>& originName,
                      const QStringList& existingNames, bool skipOrigin)
{
    // The removal works on a copy, so the checks below still see the full name. Both ".txt" and
    // ".txt.txt" end here.
    if (QString(name).remove(QStringLiteral(".txt")).isEmpty())
        return QStringLiteral("-");
    if (!skipOrigin && originName && name == *originName)
        return QStringLiteral("kl_file_name_duplicate");
    if (existingNames.contains(name))
        return QStringLiteral("kl_file_name_duplicate");
    // Asked before containsSpecialCharacter, which also matches a space and would hide this more
    // exact message.
    if (name.contains(QLatin1Char(' ')))
        return QStringLiteral("kl_path_nospace_tip");
    if (containsSpecialCharacter(name))
        return QStringLiteral("kl_spec_chars_tip");
    if (!kv::wire::isValidListName(name))
        return QStringLiteral("kl_list_name_rule");
    return {};
}

void VideoSelection::setTicked(int row, bool ticked, int count)
{
    if (row < 0 || row >= count)
        return;
    // A row is held at most once, which is why a single removeOne is enough to untick it.
    if (ticked && !m_rows.contains(row))
        m_rows.append(row);
    else if (!ticked)
        m_rows.removeOne(row);
}

void VideoSelection::setAll(bool ticked, int count)
{
    m_rows.clear();
    if (ticked)
        for (int row = 0; row < count; ++row)
            m_rows.append(row);
}

void VideoSelection::rowRemoved(int row)
{
    // The row's own tick must go before the shift, or row + 1 would take its number while it is
    // still listed. Removing row 3 from ticks 4, 1, 3 leaves 3, 1, with the ticking order kept.
    m_rows.removeOne(row);
    for (int& ticked : m_rows)
        if (ticked > row)
            --ticked;
}

} // namespace korvane
