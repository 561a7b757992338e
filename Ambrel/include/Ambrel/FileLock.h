#pragma once
// A lock between processes (and between objects of one process) over a file beside what
// it guards: an advisory whole-file lock (flock) on "<something>.lock". The lock file is
// made when missing (readable by its owner only) and left in place; nothing is written to
// it. The system lets go of the lock when its holder ends in any way (a crash, a kill), so
// a lock is never left behind and never taken over by age.
//
//   am::FileLock lock(path + QStringLiteral(".lock"));
//   if (!lock.lock(std::chrono::seconds(2)))
//       return lock.error(); // held elsewhere all that time, or no lock file can be made
//   ... read, change, replace ...
//   // let go when `lock` goes out of scope
//
// One object per thread; every object opens the file itself, so two objects of the same
// process exclude each other as two processes do.

#include <QString>

#include <chrono>

namespace am {

class FileLock {
public:
    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, waiting at most `wait` for a holder to let go (zero: one try). False
    // when it stays held elsewhere (heldElsewhere()) or the lock file cannot be made or
    // opened, with the reason in error().
    bool lock(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    // After a failed lock(): whether another holder had it (rather than no lock file).
    bool heldElsewhere() const { return m_heldElsewhere; }
    QString error() const { return m_error; }
    // The system's error number when no lock file could be made or locked (0 when another
    // holder had it).
    int code() const { return m_code; }
    QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_heldElsewhere = false;
    int m_code = 0;
    QString m_error;
};

} // namespace am
