/*
 * Reads and stores the bytes behind a value kept in a file, with the encoder and decoder held
 * alongside the path. An empty value is represented by the absence of the file, so saving one
 * removes it. Failures to save are logged and returned as false rather than thrown.
 */
#include "Ambrel/FileBacked.h"

#include "Ambrel/FileWrite.h"
#include "Ambrel/Log.h"

#include <QFile>

namespace am {

Cached::Cached(QString url, std::shared_ptr<const EncoderType> encoder,
               std::shared_ptr<const DecoderType> decoder, bool saveOnSet)
    : m_encoder(std::move(encoder)), m_decoder(std::move(decoder)), m_saveOnSet(saveOnSet)
{
    Q_ASSERT(m_encoder && m_decoder);
    // Kept even when no file is there yet, so the first assignment creates it.
    m_url = std::move(url);
}

// An empty file gives empty bytes, while a missing or unreadable one gives nullopt; callers can
// tell the two apart.
std::optional<QByteArray> Cached::readFile(const QString& url) const
{
    QFile file(url);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own, so a read broken off midway shows only here.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool Cached::save(bool empty, const std::function<QByteArray(const EncoderType&)>& encode) const
{
    if (empty) {
        QFile file(m_url);
        // A file that is already gone counts as success.
        if (file.exists() && !file.remove()) {
            AM_LOG_ERROR(QStringLiteral("Could not remove %1: %2").arg(m_url, file.errorString()));
            return false;
        }
        return true;
    }
    QByteArray bytes;
    try {
        // Encoding finishes before the file is touched, so a value that cannot be encoded leaves
        // the stored one as it was.
        bytes = encode(*m_encoder);
    } catch (const std::exception& e) {
        AM_LOG_ERROR(QStringLiteral("Not saved to %1, the value cannot be encoded: %2")
                         .arg(m_url, QString::fromUtf8(e.what())));
        return false;
    }
    const FileWriteResult written = writeFile(m_url, bytes);
    if (!written)
        AM_LOG_ERROR(QStringLiteral("Not saved to %1: %2").arg(m_url, written.error));
    return written.ok;
}

} // namespace am
