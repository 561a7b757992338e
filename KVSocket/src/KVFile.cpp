/*
 * Turns a local path into the description an upload works from: a type taken from the extension, a
 * name for the device, and a map of name, size and times. create() is the entry point and uses the
 * extension lists, safeBaseName() and sizeText() to fill the object before the pointer is handed
 * out. The information map and the transcoded flag may change later, so their accessors take the
 * object's mutex.
 */
#include "KVSocket/KVFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

// Pictures (GIF included) and videos the device plays once converted, by lower-cased
// extension.
const QStringList& pictureExtensions()
{
    static const QStringList list{QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("jpg"),
                                  QStringLiteral("jpeg"), QStringLiteral("gif")};
    return list;
}

const QStringList& videoExtensions()
{
    static const QStringList list{QStringLiteral("avi"),  QStringLiteral("wmv"), QStringLiteral("mkv"),
                                  QStringLiteral("rmvb"), QStringLiteral("mp4"), QStringLiteral("mov"),
                                  QStringLiteral("flv")};
    return list;
}

int typeOfExtension(const QString& extension)
{
    const QString ext = extension.toLower();
    if (pictureExtensions().contains(ext))
        return fileTypePicture;
    if (videoExtensions().contains(ext))
        return fileTypeVideo;
    if (ext == QLatin1String(KVFile::kFirmwareExtension))
        return fileTypeFirmware;
    return fileTypeUnsupported;
}

} // namespace

std::shared_ptr<KVFile> KVFile::create(const QString& path, const QString& baseName)
{
    const QFileInfo info(path);
    // Folders and missing paths give null, so callers must check the result.
    if (path.isEmpty() || !info.exists() || !info.isFile())
        return nullptr;

    std::shared_ptr<KVFile> file(new KVFile);
    file->m_path = info.absoluteFilePath();
    const int kind = typeOfExtension(info.suffix());
    // The open is only a test. A file that exists but cannot be read still gets an object, and
    // UploadJob::start() later refuses it with socketCodeFileUnreadable.
    QFile probe(file->m_path);
    file->m_type = probe.open(QIODevice::ReadOnly) ? kind : int(fileTypeUnreadable);

    QString name = safeBaseName(baseName.isEmpty() ? info.completeBaseName() : baseName);
    // Pictures become .mp4 as well, since they are converted too: "a.b.gif" is named "a.b.mp4". An
    // unsupported type gets no extension.
    if (kind == fileTypePicture || kind == fileTypeVideo)
        name += QStringLiteral(".mp4");
    else if (kind == fileTypeFirmware)
        name += QStringLiteral(".bin");
    file->m_name = name;
    file->m_information = {{QStringLiteral("name"), name},
                           {QStringLiteral("size"), sizeText(info.size())},
                           {QStringLiteral("times"), QStringLiteral("1")}};
    return file;
}

QMap<QString, QString> KVFile::information() const
{
    QMutexLocker lock(&m_mutex);
    return m_information;
}

void KVFile::setInformation(const QMap<QString, QString>& information)
{
    QMutexLocker lock(&m_mutex);
    m_information = information;
}

bool KVFile::alreadyTranscoded() const
{
    QMutexLocker lock(&m_mutex);
    return m_alreadyTranscoded;
}

void KVFile::setAlreadyTranscoded(bool alreadyTranscoded)
{
    QMutexLocker lock(&m_mutex);
    m_alreadyTranscoded = alreadyTranscoded;
}

QString KVFile::safeBaseName(const QString& baseName)
{
    // Replaces one for one, so "a,b/c" becomes "a_b_c" and the length stays the same.
    QString name = baseName;
    for (QChar& c : name) {
        if (c == u',' || c == u';' || c == u'\r' || c == u'\n' || c == u'/' || c == u'\\')
            c = u'_';
    }
    return name;
}

QString KVFile::sizeText(qint64 bytes)
{
    // One decimal in units of 1048576 bytes: 1572864 gives "1.5M", while 10240 gives "0.0M".
    return QString::asprintf("%.1fM", double(bytes) / 1048576.0);
}
