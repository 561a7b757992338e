#include "Ambrel/FileLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace am {

namespace {

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Between two tries while another holder has the lock. Short, because a holder that
// lets go and takes the lock again at once leaves only a small gap to find.
constexpr std::chrono::milliseconds retryPause(1);

} // namespace

FileLock::FileLock(QString path) : m_path(std::move(path)) {}

FileLock::~FileLock()
{
    unlock();
}

bool FileLock::lock(std::chrono::milliseconds wait)
{
    if (m_fd >= 0)
        return true;
    m_heldElsewhere = false;
    m_error.clear();
    m_code = 0;
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_code = errno;
        m_error = QStringLiteral("the lock %1 cannot be made: %2").arg(m_path, systemReason(m_code));
        return false;
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return true;
        }
        const int code = errno;
        if (code == EINTR)
            continue;
        if (code != EWOULDBLOCK) {
            ::close(fd);
            m_code = code;
            m_error = QStringLiteral("the lock %1 cannot be taken: %2").arg(m_path, systemReason(code));
            return false;
        }
        if (std::chrono::steady_clock::now() >= until)
            break;
        std::this_thread::sleep_for(retryPause);
    }
    ::close(fd);
    m_heldElsewhere = true;
    m_error = wait.count() > 0 ? QStringLiteral("the lock %1 was held elsewhere for more than %2 ms")
                                     .arg(m_path)
                                     .arg(wait.count())
                               : QStringLiteral("the lock %1 is held elsewhere").arg(m_path);
    return false;
}

void FileLock::unlock()
{
    if (m_fd < 0)
        return;
    // Closing the only descriptor of this open file lets go of its lock.
    ::close(m_fd);
    m_fd = -1;
}

} // namespace am
