#pragma once
// Disk faults for tests, without root and also when the tests run as root.
//
//   { FileSizeLimit full(16); ... }        // writes past 16 bytes fail (EFBIG), as on a full disk
//   { ReadOnlyFolder ro(folder); ... }     // nothing can be made, removed or renamed in folder
//   { DiskFault fault(readOnly, folder); ... } // one of the two, as a test row chooses
//
// Both are undone when they go out of scope.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <optional>

// Files larger than `bytes` cannot be written while a FileSizeLimit exists (also for root):
// a write past it fails as on a full disk, instead of killing the test with SIGXFSZ. The
// limit is the whole process's: keep its scope to the write under test.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    rlimit old{};
    void (*previous)(int) = nullptr;
};

// The folder's rights become r-x for everybody. Root passes over rights by its
// capabilities (CAP_DAC_OVERRIDE and kin); the calling thread gives them up from its
// effective set for as long as this lives (any process may lower its own), so the folder
// is read-only for root as well. Only the calling thread is affected: the write under test
// must run on it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        struct stat st {};
        if (::stat(m_folder.constData(), &st) == 0)
            m_mode = st.st_mode & 07777;
        ::chmod(m_folder.constData(), 0555);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, m_caps) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_caps[0], m_caps[1]};
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_LINUX_IMMUTABLE})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        m_lowered = ::syscall(SYS_capset, &header, lowered) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (m_lowered) {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            ::syscall(SYS_capset, &header, m_caps);
        }
        ::chmod(m_folder.constData(), m_mode);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QByteArray m_folder;
    mode_t m_mode = 0755;
    __user_cap_data_struct m_caps[2]{};
    bool m_lowered = false;
};

// A full disk (room for `room` bytes per file) or a read-only folder.
struct DiskFault {
    DiskFault(bool readOnly, const QString& folder, rlim_t room = 0)
    {
        if (readOnly)
            locked.emplace(folder);
        else
            full.emplace(room);
    }
    std::optional<ReadOnlyFolder> locked;
    std::optional<FileSizeLimit> full;
};
