#pragma once
// The one way the program replaces a file's content.
//
// The bytes go to a new file beside the target, which is flushed, checked for its full
// size, synced to the disk (its failure checked) and only then renamed over the target. A full disk, a file
// size limit or a folder that cannot be written leaves the earlier file exactly as it was, and the caller
// gets the reason. (QSaveFile alone is not enough: on some Qt versions commit() reports success when only its
// final flush failed, which for a small file is the whole content.)
//
//   const am::FileWriteResult written = am::writeFile(path, bytes);
//   if (!written)
//       tellTheOperator(written.error);

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <optional>

namespace am {

struct FileWriteResult {
    bool ok = false;
    // Why nothing was written (the system's words, e.g. "No space left on device").
    QString error;
    // The system's error number of that failure (ENOSPC, EACCES, ...), so that a screen can
    // word it in the language shown; 0 when the failure has none.
    int code = 0;

    explicit operator bool() const { return ok; }
};

struct FileWriteOptions {
    // Makes the target's missing folders first.
    bool makeFolder = true;
    // Rights of the new file; the earlier file's rights when none are given.
    std::optional<QFileDevice::Permissions> permissions;
    // Called once the new content is complete on disk, just before it takes the target's
    // place; a non-empty answer cancels the write with that reason.
    std::function<QString()> beforeReplace;
};

// Replaces the file at path by bytes, or leaves it untouched and says why.
FileWriteResult writeFile(const QString& path, const QByteArray& bytes, const FileWriteOptions& options = {});

namespace detail {

// Tests only: the call that syncs the new file to the disk (fdatasync; nullptr puts it back),
// so that a disk that fails only when synced can be played.
void setSyncToDiskForTests(int (*sync)(int fd));

} // namespace detail

} // namespace am
