/*
 * Turns the device's play list text into a list of maps, lets callers edit that list in memory,
 * and writes it back as text. updateContent reads comma-terminated lines into m_list, and content
 * joins the entries again with CRLF line ends. The edit methods do nothing while m_hasList is
 * unset, and updateContent sets it once it has read a non-null text. Field values are kept as
 * variants, so a text from the parser and a number from an edit are written out alike.
 */
#include "KVDevice/KVDeviceFile.h"

#include "DeviceLog.h"

#include <initializer_list>

namespace {

const QString kName = QStringLiteral("name");
const QString kSize = QStringLiteral("size");
const QString kTimes = QStringLiteral("times");
const QString kId = QStringLiteral("Id");

// Extensions of the pictures and videos the device plays.
const QStringList kSupportedExtensions = {
    QStringLiteral("wmv"),  QStringLiteral("mkv"), QStringLiteral("gif"),  QStringLiteral("mp4"),
    QStringLiteral("rmvb"), QStringLiteral("flv"), QStringLiteral("mov"),  QStringLiteral("bmp"),
    QStringLiteral("png"),  QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("heif"),
    QStringLiteral("heic"),
};

// Exact match of the key set: with the sizes equal and every wanted key present, there is no room
// for an extra key. This keeps the three-key and four-key layouts apart in content().
bool hasKeys(const QVariantMap& entry, std::initializer_list<QString> keys)
{
    if (entry.size() != qsizetype(keys.size()))
        return false;
    for (const QString& key : keys) {
        if (!entry.contains(key))
            return false;
    }
    return true;
}

} // namespace

// A null text returns early and leaves the previous list and flags as they were. A non-null text
// without usable lines replaces the list with one that has no entries but can still be edited.
void KVDeviceFile::updateContent(const QString& text)
{
    qCDebug(lcDevice, "updateContent:%s", qUtf8Printable(text));
    if (text.isNull()) {
        qCWarning(lcDevice, "fileContent lines < 1");
        return;
    }
    // Spaces go everywhere, inside names too: "my clip.mp4,10,2," is stored under the name
    // "myclip.mp4".
    QString cleaned = text;
    cleaned.remove(QLatin1Char('\r'));
    cleaned.remove(QLatin1Char(' '));

    QList<QVariantMap> entries;
    for (const QString& line : cleaned.split(QLatin1Char('\n'))) {
        // Every field is followed by ",", so a line of n fields splits into n + 1 parts.
        const QStringList parts = line.split(QLatin1Char(','));
        // Blank lines end up here, such as the one after the last line break: a line without a
        // comma gives a single part.
        if (parts.size() < 3) {
            qCDebug(lcDevice, "fileContent item is null");
            continue;
        }
        // "a.mp4,10,2," gives 4 parts, the last one empty, and "a.mp4,10,2,7," gives 5 with "7" as
        // the Id. The flag follows the last line that matched either form.
        if (parts.size() == 4) {
            entries.append({{kName, parts.at(0)}, {kSize, parts.at(1)}, {kTimes, parts.at(2)}});
            m_isContainsID = false;
        } else if (parts.size() == 5) {
            entries.append(
                {{kName, parts.at(0)}, {kSize, parts.at(1)}, {kTimes, parts.at(2)}, {kId, parts.at(3)}});
            m_isContainsID = true;
        }
    }
    m_list = entries;
    m_hasList = true;
}

// A list without entries gives a non-null text, so a null result means that some entry had the
// wrong keys. Callers must test for null before sending the text.
QString KVDeviceFile::content() const
{
    QString text = QStringLiteral("");
    for (const QVariantMap& entry : m_list) {
        const QString fields = entry.value(kName).toString() + QLatin1Char(',') +
                               entry.value(kSize).toString() + QLatin1Char(',') +
                               entry.value(kTimes).toString() + QLatin1Char(',');
        // The layout is chosen for each entry by its own keys, not by m_isContainsID, so a mixed
        // list keeps both line forms.
        if (hasKeys(entry, {kName, kSize, kTimes})) {
            text += fields + QStringLiteral("\r\n");
        } else if (hasKeys(entry, {kName, kSize, kTimes, kId})) {
            text += fields + entry.value(kId).toString() + QStringLiteral(",\r\n");
        } else {
            // A partial list uploaded to the device would silently drop entries.
            qCWarning(lcDevice, "文件内容存在错误");
            return QString();
        }
    }
    return text;
}

// Shared guard of the edit methods; the argument only names the refused action in the log.
bool KVDeviceFile::editable(const char* what) const
{
    if (!m_hasList)
        qCWarning(lcDevice, "列表不存在 (%s)", what);
    return m_hasList;
}

void KVDeviceFile::exchangeItemFromIndex(qsizetype from, qsizetype to)
{
    if (!editable("exchange"))
        return;
    // Both positions are checked before the swap, because swapItemsAt requires valid indexes.
    if (!validIndex(from) || !validIndex(to)) {
        qCWarning(lcDevice, "下标越界");
        return;
    }
    m_list.swapItemsAt(from, to);
}

// The keys are not checked here. An entry with other keys is accepted and makes content() return
// null later.
void KVDeviceFile::appendItem(const QVariantMap& entry)
{
    if (editable("append"))
        m_list.append(entry);
}

void KVDeviceFile::appendItems(const QList<QVariantMap>& entries)
{
    if (editable("append"))
        m_list.append(entries);
}

void KVDeviceFile::insertItem(const QVariantMap& entry, qsizetype item)
{
    if (!editable("insert"))
        return;
    // A position equal to the size is valid and inserts at the end. Anything outside the range is
    // appended instead of refused, unlike in the exchange and delete methods.
    if (item >= 0 && item <= m_list.size())
        m_list.insert(item, entry);
    else
        m_list.append(entry);
}

void KVDeviceFile::deleteAllItems()
{
    if (editable("delete all"))
        m_list.clear();
}

void KVDeviceFile::deleteItemAtIndexPath(qsizetype item)
{
    if (!editable("delete"))
        return;
    if (!validIndex(item)) {
        qCWarning(lcDevice, "下标越界");
        return;
    }
    m_list.removeAt(item);
}

void KVDeviceFile::changeItem(qsizetype item, qint64 times)
{
    if (!editable("change"))
        return;
    if (!validIndex(item)) {
        qCWarning(lcDevice, "下标越界");
        return;
    }
    // Replaces the stored value under the same key. It is now a number where the parser stored a
    // text; content() converts both with toString().
    m_list[item].insert(kTimes, times);
}

// Takes the name without its extension: "clip" finds "clip.mp4". The comparison is case-sensitive.
bool KVDeviceFile::isExistFileWithName(const QString& name) const
{
    const QString fileName = name + QStringLiteral(".mp4");
    for (const QVariantMap& entry : m_list) {
        if (entry.value(kName).toString() == fileName)
            return true;
    }
    return false;
}

bool KVDeviceFile::isSupportedFileWithName(const QString& name)
{
    // Only the part after the last dot counts, in any letter case: "a.b.MP4" is tested as "mp4". A
    // name ending in a dot leaves an empty extension, which is not in the list.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return kSupportedExtensions.contains(name.sliced(dot + 1).toLower());
}

QString KVDeviceFile::description() const
{
    QString text = QStringLiteral("KVDeviceFile:\n\tisContainsID:%1\n\tcount:%2\n\tcontent:\n")
                       .arg(m_isContainsID ? QStringLiteral("YES") : QStringLiteral("NO"),
                            QString::number(m_list.size()));
    // The content is added after arg() has run, so a "%1" in a file name stays as it is.
    return text + content();
}
