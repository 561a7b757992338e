#include "Ambrel/FileWrite.h"

#include "Ambrel/Environment.h"

#include <QSaveFile>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace am {

namespace {

std::atomic<int (*)(int)> syncToDisk{&::fdatasync};

} // namespace

namespace detail {

void setSyncToDiskForTests(int (*sync)(int fd))
{
    syncToDisk = sync ? sync : &::fdatasync;
}

} // namespace detail

FileWriteResult writeFile(const QString& path, const QByteArray& bytes, const FileWriteOptions& options)
{
    FileWriteResult result;
    errno = 0;
    if (options.makeFolder && !makeFolderFor(path, &result.error)) {
        result.code = errno;
        return result;
    }
    QSaveFile file(path);
    const auto fail = [&](const QString& why, int code = 0) {
        result.error = why.isEmpty() ? QStringLiteral("unknown error") : why;
        result.code = code;
        file.cancelWriting();
        return result;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString(), errno);
    errno = 0;
    if (options.permissions && !file.setPermissions(*options.permissions))
        return fail(file.errorString(), errno);
    // write() keeps small contents in a buffer: only the flush reaches the disk, and its
    // failure is the one a commit may not report. The size on disk is checked as well.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The system's reason (a full disk, a size limit), which a failed flush may not keep.
        const int code = errno;
        return fail(code ? QString::fromLocal8Bit(std::strerror(code)) : file.errorString(), code);
    }
    if (file.size() != bytes.size())
        return fail(QStringLiteral("only %1 of %2 bytes were written").arg(file.size()).arg(bytes.size()));
    // The new content on the disk before it replaces anything: storage that reports a fault
    // only when data is synced (a network file system, a quota, a thin disk) tells it here.
    // (QSaveFile syncs as well before its rename, but ignores the result.)
    errno = 0;
    if (syncToDisk.load()(file.handle()) != 0) {
        const int code = errno;
        return fail(code ? QString::fromLocal8Bit(std::strerror(code))
                         : QStringLiteral("the sync to the disk failed"),
                    code);
    }
    if (options.beforeReplace) {
        const QString refusal = options.beforeReplace();
        if (!refusal.isEmpty())
            return fail(refusal);
    }
    errno = 0;
    if (!file.commit()) {
        result.error = file.errorString();
        result.code = errno;
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace am
