#pragma once
// The one place that measures and clears the application's disposable data.
//
// It works only inside the folders the application owns: its own cache folder
// (CachesPath) and its private temporary folder (temporaryPath). A registered location
// must be an existing file or folder strictly inside the cache folder, named by a path
// without "." or ".." parts and without symbolic links below the cache folder; anything
// else is refused. Cleaning removes the registered locations, everything inside the
// private temporary folder and the loose files directly inside the cache folder (never
// the line-control play list, which is kept there as data, nor a damaged copy of it kept
// aside as "line_control_playlist.json.unreadable", ".unreadable.1", ...), and never follows a link.
//
// The registered locations survive restarts in "cachePathes.json" in the application's
// data folder (SupportPath): a JSON array of paths relative to the home folder, each
// beginning with "/". An entry that does not name an owned location (such as "/", the
// home folder itself) is skipped when sizing and cleaning.

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace am {

class CacheManager {
public:
    using Cleaner = std::function<void()>;
    // Must call the reporting callback exactly once, from any thread, with a size in bytes.
    using Calculator = std::function<void(std::function<void(quint64)> report)>;

    // Made on first use; the registry file is read then.
    static CacheManager& shared();

    // Registers an existing location strictly inside the cache folder. Returns false (and
    // logs why) for anything else, and when the registry file could not be saved (the
    // location is then not registered and the file keeps its earlier content); a location
    // inside the private temporary folder, a missing path and a location already
    // registered are ignored quietly.
    bool addCachePath(const QString& path);
    void addCacheCleaner(Cleaner cleaner);
    void addCacheCalculator(Calculator calculator);

    // The total size of everything disposable, answered on the main thread. The owned
    // folders are measured at once in the calling thread; calculators may answer later.
    void fetchCacheSize(std::function<void(quint64)> completion);
    // Cleans on a background thread and returns at once; the completion (optional) runs
    // on the main thread when cleaning is done. The registry is left as it is.
    void clean(std::function<void()> completion = {});

    // The registered locations as full paths, in registration order.
    QStringList cachePaths() const;

    // The application's private temporary folder (inside the system's temporary folder,
    // readable by this user only), made on first call. Empty when it cannot be made or
    // what stands at its place is not a private folder of this user.
    static QString temporaryPath();

    ~CacheManager();

private:
    CacheManager();
    CacheManager(const CacheManager&) = delete;
    CacheManager& operator=(const CacheManager&) = delete;

    struct State;
    std::unique_ptr<State> d;
};

} // namespace am
