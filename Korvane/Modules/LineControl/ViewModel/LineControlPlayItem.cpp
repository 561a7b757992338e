/*
 * Implements the play list as value functions: edits take a list and return a changed copy, so a
 * caller can compare old and new. The same rules for rows serve editing and playback, with -1
 * standing for no row. Storage goes through a strict JSON decoder that yields the full list or an
 * error, and loading turns an error into a refused status after moving the file aside. Playback
 * functions only compute the next row; the caller keeps the current row and the number of times it
 * has played.
 */
#include "LineControlPlayItem.h"

#include <Ambrel/Environment.h>
#include <Ambrel/FileWrite.h>
#include <Ambrel/JsonCoding.h>
#include <Ambrel/KeepAside.h>
#include <Ambrel/Log.h>
#include <Ambrel/Url.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace korvane::linecontrol {

namespace {

// Encoder and decoder share these names. Changing one makes files already written fail to load,
// since each member is required.
const QString urlKey = QStringLiteral("url");
const QString indexKey = QStringLiteral("index");
const QString repeatCountKey = QStringLiteral("repeatCount");
const QString isEnabledKey = QStringLiteral("isEnabled");

bool inRange(const LineControlPlaylist& list, qint64 row)
{
    return row >= 0 && row < list.size();
}

// Throws on the first fault instead of returning a partial item; decodePlaylist catches it. The
// row in the message is 0-based.
LineControlPlayItem decodeItem(const QJsonValue& value, qsizetype row)
{
    if (!value.isObject())
        throw am::DecodingError(am::DecodingError::typeMismatch,
                                QStringLiteral("entry %1 is no object").arg(row));
    const am::JSONDecoder decoder;
    const am::KeyedDecodingContainer c(value.toObject(), decoder);
    LineControlPlayItem item;
    item.url = c.decode<QUrl>(urlKey);
    if (!isAcceptedFileUrl(item.url))
        throw am::DecodingError(am::DecodingError::dataCorrupted,
                                QStringLiteral("entry %1: not an absolute local file").arg(row));
    item.index = c.decode<qint64>(indexKey);
    item.repeatCount = c.decode<qint64>(repeatCountKey);
    item.isEnabled = c.decode<bool>(isEnabledKey);
    return item;
}

} // namespace

LineControlPlaylist replaceItems(const QList<QUrl>& urls)
{
    return appendItems(urls, {});
}

LineControlPlaylist appendItems(const QList<QUrl>& urls, const LineControlPlaylist& list)
{
    LineControlPlaylist out = list;
    const qint64 first = list.size();
    // Numbering goes by the size of the list, not by its highest index. Two URLs added to three
    // entries get 3 and 4; if row 0 of indexes 0, 1, 2 was deleted first, the next one added gets
    // 2 again, so an index is no unique key.
    for (qsizetype i = 0; i < urls.size(); ++i)
        out.append({urls.at(i), first + i, 1, true});
    return out;
}

LineControlPlaylist deleteItem(const LineControlPlaylist& list, qint64 row)
{
    if (!inRange(list, row))
        return list;
    LineControlPlaylist out = list;
    out.removeAt(qsizetype(row));
    return out;
}

LineControlPlaylist updateItem(const LineControlPlaylist& list, qint64 row, const LineControlPlayItem& item)
{
    if (!inRange(list, row))
        return list;
    LineControlPlaylist out = list;
    out[qsizetype(row)] = item;
    return out;
}

qint64 sortTarget(qsizetype count, bool isUp, qint64 row)
{
    if (row < 0 || row >= count)
        return -1;
    // With three rows, row 0 up gives -1 and wraps to 2, and row 2 down gives 3 and wraps to 0. A
    // single row wraps onto itself, which the last line turns into -1.
    qint64 target = isUp ? row - 1 : row + 1;
    if (target < 0)
        target = count - 1;
    else if (target >= count)
        target = 0;
    return target == row ? -1 : target;
}

LineControlPlaylist sortItem(const LineControlPlaylist& list, bool isUp, qint64 row)
{
    const qint64 target = sortTarget(list.size(), isUp, row);
    if (target < 0)
        return list;
    LineControlPlaylist out = list;
    // Whole entries trade places, so each keeps its own device index.
    out.swapItemsAt(qsizetype(row), qsizetype(target));
    return out;
}

QString playlistFileName()
{
    return QStringLiteral("line_control_playlist.json");
}

QString playlistFilePath()
{
    return QDir(am::CachesPath()).filePath(playlistFileName());
}

bool isAcceptedFileUrl(const QUrl& url)
{
    // A file URL that names a host is refused. The leading slash is tested as well because Qt also
    // counts resource paths, which begin with a colon, as absolute.
    return url.isValid() && url.scheme() == QLatin1String("file") && url.host().isEmpty() &&
           !url.hasQuery() && !url.hasFragment() && QDir::isAbsolutePath(url.path()) &&
           url.path().startsWith(QLatin1Char('/'));
}

QByteArray encodePlaylist(const LineControlPlaylist& list)
{
    QJsonArray array;
    for (const LineControlPlayItem& item : list) {
        QJsonObject object;
        object.insert(urlKey, item.url.toString(QUrl::FullyEncoded));
        object.insert(indexKey, item.index);
        object.insert(repeatCountKey, item.repeatCount);
        object.insert(isEnabledKey, item.isEnabled);
        array.append(object);
    }
    return am::JSONEncoder().serialize(array);
}

PlaylistDecoding decodePlaylist(const QByteArray& bytes)
{
    PlaylistDecoding out;
    try {
        const QJsonValue tree = am::JSONDecoder().parse(bytes);
        if (!tree.isArray())
            throw am::DecodingError(am::DecodingError::typeMismatch, QStringLiteral("the file holds no list"));
        const QJsonArray array = tree.toArray();
        LineControlPlaylist list;
        list.reserve(array.size());
        for (qsizetype row = 0; row < array.size(); ++row)
            list.append(decodeItem(array.at(row), row));
        // Set only after every entry has decoded, so one bad entry leaves the list empty and just
        // the error filled.
        out.list = std::move(list);
    } catch (const am::UrlDecodeError& error) {
        out.error = QStringLiteral("%1: %2").arg(QString::fromLatin1(error.what()), error.origin());
    } catch (const am::DecodingError& error) {
        out.error = error.description();
    }
    return out;
}

PlaylistLoad loadPlaylist(const QString& path)
{
    PlaylistLoad load;
    QFile file(path);
    if (!file.exists())
        return load;
    QString error;
    if (file.open(QIODevice::ReadOnly)) {
        // Never more than the cap and one byte: a file that grows while it is read is
        // still seen as too large.
        const QByteArray bytes = file.read(maxPlaylistFileBytes + 1);
        PlaylistDecoding decoding;
        // The read error is tested first: bytes cut short by it would otherwise be reported as
        // damaged JSON.
        if (file.error() != QFileDevice::NoError)
            decoding.error = file.errorString();
        else if (bytes.size() > maxPlaylistFileBytes)
            decoding.error = QStringLiteral("larger than %1 bytes").arg(maxPlaylistFileBytes);
        else
            decoding = decodePlaylist(bytes);
        if (decoding.list) {
            load.status = PlaylistLoad::loaded;
            load.list = std::move(*decoding.list);
            return load;
        }
        error = decoding.error;
        // Closed before keepAside moves the file, since some platforms do not rename a file that
        // is open.
        file.close();
    } else {
        error = file.errorString();
    }
    load.status = PlaylistLoad::refused;
    load.error = error;
    load.keptAside = am::keepAside(path);
    AM_LOG_AT(am::LogLevel::Error, QStringLiteral("Line-control play list %1 refused (%2); kept aside as \"%3\"")
                                        .arg(path, error, load.keptAside));
    return load;
}

bool savePlaylist(const LineControlPlaylist& list, const QString& path, QString* error)
{
    // A fresh account has no cache folder yet: writeFile makes it.
    const am::FileWriteResult written = am::writeFile(path, encodePlaylist(list));
    if (!written && error)
        *error = written.error;
    return written.ok;
}

std::optional<qint64> wholeNumber(const QString& text)
{
    // The pattern comes first because toLongLong alone accepts surrounding spaces.
    // 9223372036854775808 matches it but overflows the conversion, so it gives none.
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

qint64 deviceIndexFromEntryNumber(qint64 number)
{
    // 0 becomes 1 and then 0; 300 becomes 256 and then 255. The result fits one byte for any
    // input.
    return std::clamp<qint64>(number, 1, 256) - 1;
}

qint64 intervalMilliseconds(const QString& title)
{
    QString seconds = title;
    seconds.remove(QLatin1Char('s'));
    bool ok = false;
    const double value = seconds.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > 86400)
        return 0;
    return qint64(value * 1000);
}

qint64 startIndex(const LineControlPlaylist& list)
{
    if (list.isEmpty())
        return -1;
    if (list.first().isPlayable())
        return 0;
    // Row 0 is not playable here, so both repeat tests in nextIndex fail and its search begins at
    // row 1.
    return nextIndex(0, list.first(), 0, list);
}

qint64 nextIndex(qint64 row, const LineControlPlayItem& item, qint64 playedTimes, const LineControlPlaylist& list)
{
    if (row < 0 || list.isEmpty())
        return -1;
    // An entry with count 0 is left only when playedTimes holds the largest value; an ordinary end
    // of play keeps returning the same row.
    if (item.isPlayable() && item.repeatCount == 0 && playedTimes != std::numeric_limits<qint64>::max())
        return row;
    const bool anyPlayable = std::any_of(list.begin(), list.end(), [](const auto& e) { return e.isPlayable(); });
    if (!anyPlayable)
        return row;
    if (item.isPlayable() && item.repeatCount > playedTimes)
        return row;
    const qint64 count = list.size();
    // Counting up to the list size makes the row itself the last candidate: from row 2 of 3 the
    // order is 0, 1, 2. An only playable entry therefore follows itself.
    for (qint64 step = 1; step <= count; ++step) {
        const qint64 candidate = (row + step) % count;
        if (list.at(qsizetype(candidate)).isPlayable())
            return candidate;
    }
    return row;
}

qint64 previousIndex(qint64 row, const LineControlPlayItem& item, const LineControlPlaylist& list)
{
    Q_UNUSED(item)
    if (row < 0 || list.isEmpty())
        return -1;
    const qint64 count = list.size();
    for (qint64 step = 1; step <= count; ++step) {
        // C++ gives a negative remainder for a negative number, so count is added back: row 0 of
        // 3, one step back, is -1, then 2.
        const qint64 candidate = ((row - step) % count + count) % count;
        if (list.at(qsizetype(candidate)).isPlayable())
            return candidate;
    }
    return row;
}

} // namespace korvane::linecontrol
