#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The device's play list, read from and written as the play-list text: one line per entry,
// name, size and play count (and, from newer devices, an identifier) each followed by ",",
// lines ended by CR LF.
//
// An entry is a map with the keys "name", "size", "times" and optionally "Id". Before the
// first successful read there is no list at all: edits are refused (logged) and the text
// is empty. A plain value; the shared record lives in KVDevice.
class KVDeviceFile {
public:
    KVDeviceFile() = default;

    // Replaces the entries by those of a play-list text. Every CR and space is removed, lines
    // are split at LF and each line at ","; 4 parts give an entry, 5 parts an entry with "Id";
    // other lines are skipped. An empty text gives an empty list; a null text (no text at all,
    // such as a failed download) keeps the previous entries. Mind that QString::fromUtf8 of a
    // null QByteArray is null: an empty list from the device must arrive as an empty text.
    void updateContent(const QString& text);

    // Whether a list has been read (or started) at all.
    bool hasList() const { return m_hasList; }
    qsizetype count() const { return m_list.size(); }
    QList<QVariantMap> list() const { return m_list; }
    // The play-list text of the entries: empty with no list; null when an entry does not have
    // exactly the keys name, size, times (and optionally Id).
    QString content() const;

    // Whether the last line read carried an identifier.
    bool isContainsID() const { return m_isContainsID; }
    void setIsContainsID(bool v) { m_isContainsID = v; }

    // The edits below need a list (else they log and change nothing); out-of-range indexes
    // are logged and change nothing.
    void exchangeItemFromIndex(qsizetype from, qsizetype to);
    void appendItem(const QVariantMap& entry);
    void appendItems(const QList<QVariantMap>& entries);
    // Inserts at `item` when it lies in 0..count; any other number appends.
    void insertItem(const QVariantMap& entry, qsizetype item);
    void deleteAllItems();
    void deleteItemAtIndexPath(qsizetype item);
    // Sets the entry's "times" to the number.
    void changeItem(qsizetype item, qint64 times);

    // Whether an entry is named exactly `name` + ".mp4".
    bool isExistFileWithName(const QString& name) const;
    // Whether the name's extension (after the last ".", any case) is one the device plays.
    static bool isSupportedFileWithName(const QString& name);

    QString description() const;

    bool operator==(const KVDeviceFile&) const = default;

private:
    bool editable(const char* what) const;
    bool validIndex(qsizetype item) const { return item >= 0 && item < m_list.size(); }

    bool m_isContainsID = false;
    bool m_hasList = false;
    QList<QVariantMap> m_list;
};
