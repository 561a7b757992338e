#pragma once
// A local file to upload (initWithPath:name:). Two records are equal only when they are
// the same object (compare the shared pointers). Safe to read from any thread while the
// file socket updates information().

#include <KVSocket/KVCodes.h>

#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>

class KVFile {
public:
    // The firmware package extension (lower case).
    static constexpr const char* kFirmwareExtension = "bin";

    // Null unless path is an existing regular file. baseName is the name the device will
    // list, without extension (the file's own base name when empty).
    static std::shared_ptr<KVFile> create(const QString& path, const QString& baseName);

    QString path() const { return m_path; }
    // KVFileType: 400 picture or GIF, 401 video, 402 firmware, 403 unsupported, 0 unreadable.
    int type() const { return m_type; }
    // The name the device stores: the base name made safe, then ".mp4" for pictures and
    // videos, ".bin" for firmware.
    QString name() const { return m_name; }
    bool isMedia() const { return m_type == fileTypePicture || m_type == fileTypeVideo; }
    bool isFirmware() const { return m_type == fileTypeFirmware; }

    // {"name", "size", "times"}: the entry the device will list. Starts with the local
    // size and is replaced by the device's answer after a successful upload.
    QMap<QString, QString> information() const;
    void setInformation(const QMap<QString, QString>& information);

    // An already converted file is sent unchanged.
    bool alreadyTranscoded() const;
    void setAlreadyTranscoded(bool alreadyTranscoded);

    // The device-side name made from a base name: ",", ";", CR, LF, "/" and "\" become "_".
    static QString safeBaseName(const QString& baseName);
    // "%.1fM" of a byte count, the size text of a play-list entry.
    static QString sizeText(qint64 bytes);

private:
    KVFile() = default;

    QString m_path;
    QString m_name;
    int m_type = fileTypeUnreadable;
    mutable QMutex m_mutex;
    QMap<QString, QString> m_information;
    bool m_alreadyTranscoded = false;
};
