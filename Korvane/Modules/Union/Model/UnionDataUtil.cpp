/*
 * Reads and writes lists of unions as line-based text, taking care that a rewrite does not
 * silently lose what the old file held. Reading yields the unions, the raw text and a lossy flag,
 * which tells whether writing the unions back would give the same non-empty lines. Saving,
 * appending and updating first check that the unions to be written survive the format, then read
 * the old store to decide whether a copy must be kept, and end in writeText, which announces a
 * successful write.
 */
#include "Modules/Union/Model/UnionDataUtil.h"

#include "Modules/Union/Model/UnionLog.h"

#include <Ambrel/FileWrite.h>
#include <Ambrel/KeepAside.h>
#include <Ambrel/Notifications.h>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

namespace UnionDataUtil {

namespace {

// A whole decimal field with an optional sign, nothing else; 0 when it does not read.
qint64 countOf(const QString& field)
{
    if (field.isEmpty())
        return 0;
    // Digits are checked by hand because toLongLong also accepts surrounding white space. "+3"
    // gives 3 and "-2" gives -2, which countsStorable then rejects; " 3" gives 0, as does a number
    // too large for qint64.
    qsizetype i = (field.front() == QLatin1Char('+') || field.front() == QLatin1Char('-')) ? 1 : 0;
    if (i == field.size())
        return 0;
    for (; i < field.size(); ++i) {
        if (field.at(i) < QLatin1Char('0') || field.at(i) > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const qint64 value = field.toLongLong(&ok, 10);
    return ok ? value : 0;
}

bool countsStorable(qint64 row, qint64 colomn)
{
    // Each count is limited before the multiplication, so a huge value from a damaged header
    // cannot overflow the product.
    return row >= 1 && colomn >= 1 && row <= kMaxCells && colomn <= kMaxCells && row * colomn <= kMaxCells;
}

QStringList nonEmptyLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

void postUpdated(const QString& url)
{
    am::NotificationCenter::defaultCenter().post(QString::fromLatin1(kUpdatedNotification), nullptr,
                                                 {{QStringLiteral("url"), QUrl::fromLocalFile(url)}});
}

// Writes the text in place of the store. Keeps a copy of the old file aside first when
// `keepOld`; the old file itself stays in place until the new one has replaced it.
WriteResult writeText(const QString& text, const QString& url, bool keepOld)
{
    WriteResult result;
    am::FileWriteOptions options;
    // Fills result.keptAside by reference while writeFile runs, so result must outlive that call.
    // An empty answer means that nothing had to be kept or that the copy exists; otherwise the
    // answer is the error text.
    options.beforeReplace = [&]() -> QString {
        if (!keepOld || !QFileInfo::exists(url))
            return {};
        result.keptAside = am::keepAside(url, am::KeepAsideBy::copy);
        if (result.keptAside.isEmpty())
            return QStringLiteral("the earlier store could not be kept aside");
        return {};
    };
    const am::FileWriteResult written = am::writeFile(url, text.toUtf8(), options);
    if (!written) {
        // The earlier store is still in place: a copy of it is not needed.
        if (!result.keptAside.isEmpty())
            QFile::remove(result.keptAside);
        // Cleared so that the caller is not pointed to the copy just removed.
        result.keptAside.clear();
        result.error = QStringLiteral("%1 could not be written: %2").arg(url, written.error);
        qCWarning(lcUnion).noquote() << result.error;
        return result;
    }
    if (!result.keptAside.isEmpty())
        qCWarning(lcUnion).noquote() << "kept the earlier union store as" << result.keptAside;
    // The notification goes out only after a successful write, so a listener that reads the store
    // again finds the new text.
    result.ok = true;
    postUpdated(url);
    return result;
}

WriteResult refuse(const QString& why)
{
    // The refused flag tells the caller that the data was turned down before any write began,
    // unlike an error from writeText.
    WriteResult result;
    result.refused = true;
    result.error = why;
    qCWarning(lcUnion).noquote() << "refused to store a union:" << why;
    return result;
}

} // namespace

ReadResult parseStoreText(const QString& text, const QString& url)
{
    ReadResult result;
    result.state = ReadResult::State::read;
    result.text = text;
    // While current is null the next line is tried as a header; once it is set, lines are taken as
    // its rows until the declared number is reached. Rows are counted, not recognised: after a
    // header that declares two rows but has one, the next union's header is read as the second
    // row.
    std::shared_ptr<UnionData> current;
    bool currentInResult = false;
    qint64 counter = 0;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        if (!current) {
            const QList<QStringView> fields = line.split(QLatin1Char(','));
            if (fields.size() < 4)
                continue;
            const qint64 row = countOf(fields.at(1).toString());
            const qint64 colomn = countOf(fields.at(2).toString());
            // A header without a grid of at least one cell (or a damaged, huge one) is
            // dropped alone: the lines after it are still read.
            if (!countsStorable(row, colomn))
                continue;
            current = UnionData::create(fields.at(0).toString(), row, colomn,
                                        fields.at(3) == QLatin1String("1"), url, UnionGrid());
            // The index equals the union's place in the result list, which updateLocalData relies
            // on. A header uses up a number before its union is listed, but the next non-empty
            // line lists it, so only a header at the very end can stay unlisted.
            current->setIndex(counter++);
            // Only the name is known here, so this record has no address. It is replaced by the
            // grid's own object once a cell of that name is read, and stays if none matches.
            if (fields.size() >= 5)
                current->setMasterDevice(NetworkingDevice::initWithName(fields.at(4).toString(), QString()));
            currentInResult = false;
            continue;
        }
        if (!currentInResult) {
            result.list.append(current);
            currentInResult = true;
        }
        QList<std::shared_ptr<NetworkingDevice>> cells;
        for (const QStringView cell : line.split(QLatin1Char('#'))) {
            const QList<QStringView> parts = cell.split(QLatin1Char(','));
            // A null keeps the column of an unusable or empty cell, so the cells after it do not
            // shift left.
            if (parts.size() < 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty()) {
                cells.append(nullptr);
                continue;
            }
            auto device = NetworkingDevice::initWithName(parts.at(0).toString(), parts.at(1).toString());
            if (current->masterDevice() && device->name() == current->masterDevice()->name()) {
                device->setIsMaster(true);
                // Devices are compared by identity, so the master has to be the very object held
                // in the grid for position to find it.
                current->setMasterDevice(device);
            }
            cells.append(device);
        }
        current->devices().append(cells);
        if (current->devices().size() == current->row())
            current.reset();
    }
    // Writing the result back and comparing reveals whatever was dropped, padded or normalised: a
    // cell "a,b,c" returns as "a,b", a count "+2" as "2", and a missing row as commas. Blank lines
    // do not count as a difference.
    result.lossy = nonEmptyLines(listText(result.list)) != nonEmptyLines(text);
    return result;
}

QString listText(const QList<std::shared_ptr<UnionData>>& list)
{
    QString text;
    for (const auto& data : list)
        text += data->storeText();
    // Each block ends with a line feed; the last one is cut, so the text ends without it and
    // appendLocalData adds its own before a new block.
    if (!text.isEmpty())
        text.chop(1);
    return text;
}

bool isStorableName(const QString& name)
{
    // A '#' is allowed here because the header line is split at commas only; cell texts need the
    // stricter isStorableCellText.
    return !name.contains(QLatin1Char(',')) && !name.contains(QLatin1Char('\n'));
}

bool isStorableCellText(const QString& text)
{
    return isStorableName(text) && !text.contains(QLatin1Char('#'));
}

QString refusal(const UnionData& data)
{
    // Comes first because it also bounds the cell loops below. An empty answer from this function
    // means the union can be stored.
    if (!countsStorable(data.row(), data.colomn()))
        return QStringLiteral("union \"%1\" has %2 x %3 cells")
            .arg(data.name())
            .arg(data.row())
            .arg(data.colomn());
    if (!isStorableName(data.name()))
        return QStringLiteral("union name \"%1\" holds a separator").arg(data.name());
    if (data.masterDevice() && !isStorableName(data.masterDevice()->name()))
        return QStringLiteral("master name of \"%1\" holds a separator").arg(data.name());
    for (qint64 r = 1; r <= data.row(); ++r) {
        for (qint64 c = 1; c <= data.colomn(); ++c) {
            const auto device = data.deviceAt(r, c);
            if (!device)
                continue;
            const QString name = device->name();
            const QString ip = device->ip();
            // parseStoreText reads a cell lacking either part as empty, so such a device would
            // vanish on the next read.
            if (name.isEmpty() || ip.isEmpty())
                return QStringLiteral("device at %1-%2 of \"%3\" has no name or no address")
                    .arg(r)
                    .arg(c)
                    .arg(data.name());
            if (!isStorableCellText(name) || !isStorableCellText(ip))
                return QStringLiteral("device at %1-%2 of \"%3\" holds a separator")
                    .arg(r)
                    .arg(c)
                    .arg(data.name());
        }
    }
    return {};
}

ReadResult readLocalData(const QString& url)
{
    ReadResult result;
    if (!QFileInfo::exists(url))
        return result;
    // Set ahead of the attempts so that each early return below reports a file that exists but
    // cannot be used, distinct from the missing file above.
    result.state = ReadResult::State::unreadable;
    QFile file(url);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1 could not be read: %2").arg(url, file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own; without this check a partly read file would pass
    // for the whole store.
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("%1 could not be read: %2").arg(url, file.errorString());
        return result;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder converts only when its result is assigned to the QString, so hasError has to be
    // asked after this line.
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        result.error = QStringLiteral("%1 is not UTF-8 text").arg(url);
        return result;
    }
    return parseStoreText(text, url);
}

QList<std::shared_ptr<UnionData>> fetchLocalDataList(const QString& url)
{
    // A missing and an unreadable store both give an empty list, but only the unreadable one is
    // logged.
    const ReadResult read = readLocalData(url);
    if (read.state == ReadResult::State::unreadable)
        qCWarning(lcUnion).noquote() << read.error;
    return read.list;
}

WriteResult saveLocalDataList(const QList<std::shared_ptr<UnionData>>& list, const QString& url)
{
    // The whole list is checked before the file is touched, so one unstorable union refuses the
    // save and leaves the store as it was. Entries must not be null.
    for (const auto& data : list) {
        const QString why = refusal(*data);
        if (!why.isEmpty())
            return refuse(why);
    }
    const ReadResult old = readLocalData(url);
    const bool keepOld = old.state == ReadResult::State::unreadable || old.lossy;
    return writeText(listText(list), url, keepOld);
}

WriteResult appendLocalData(const std::shared_ptr<UnionData>& data, const QString& url)
{
    const QString why = refusal(*data);
    if (!why.isEmpty())
        return refuse(why);
    const ReadResult old = readLocalData(url);
    if (old.state == ReadResult::State::read && old.lossy) {
        // Appending to damaged text could join the new block to a broken one: write the
        // list as read, with the new union, and keep the old file aside.
        return writeText(listText(QList(old.list) << data), url, true);
    }
    // Only a missing file counts as empty; an unreadable one is kept aside first.
    QString text = old.state == ReadResult::State::read ? old.text : QString();
    // The old text is carried over unchanged and the line feed separates the blocks. With no old
    // text the file starts with a blank line, which the parser skips.
    text += QLatin1Char('\n') + data->storeText();
    text.chop(1);
    return writeText(text, url, old.state == ReadResult::State::unreadable);
}

WriteResult updateLocalData(const std::shared_ptr<UnionData>& data, const QString& url)
{
    const ReadResult old = readLocalData(url);
    QList<std::shared_ptr<UnionData>> list = old.list;
    // The index refers to the list as just read. With three unions, index 1 replaces the second,
    // while -1 or 3 appends, as does a missing or unreadable store.
    if (old.state == ReadResult::State::read && data->index() >= 0 && data->index() < list.size()) {
        // Only this entry changes; the others are written as the file holds them now, not as the
        // caller may remember them.
        list[data->index()] = data;
        return saveLocalDataList(list, url);
    }
    return appendLocalData(data, url);
}

} // namespace UnionDataUtil
