#include "Ambrel/CacheManager.h"

#include "Ambrel/Dispatch.h"
#include "Ambrel/Environment.h"
#include "Ambrel/FileBacked.h"
#include "Ambrel/FileSizes.h"
#include "Ambrel/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace am {

namespace {

// Line control keeps its play list in the cache folder as data, not as a cache.
const QString keptFileName = QStringLiteral("line_control_playlist.json");
const QString registryFileName = QStringLiteral("cachePathes.json");

QString canonical(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

// The canonical form of path when it names an existing item strictly inside root, by a
// path without "." or ".." parts and without a symbolic link at or below root; empty
// otherwise. The root itself may sit below a link (a home folder often does).
QString ownedPath(const QString& path, const QString& root)
{
    if (path.isEmpty() || root.isEmpty() || !QDir::isAbsolutePath(path))
        return {};
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral(".")))
        return {};
    const QFileInfo info(path);
    if (info.isSymLink() || !info.exists())
        return {};
    const QString real = info.canonicalFilePath();
    const QString realRoot = canonical(root);
    if (real.isEmpty() || realRoot.isEmpty())
        return {};
    const QString cleaned = QDir::cleanPath(path);
    for (const QString& rootForm : {QDir::cleanPath(root), realRoot}) {
        if (!cleaned.startsWith(rootForm + QLatin1Char('/')))
            continue;
        // The same parts below the root on both sides: no link was followed on the way.
        if (realRoot + cleaned.mid(rootForm.size()) == real)
            return real;
    }
    return {};
}

// Removes a file, a link (never its target) or a folder tree without following links.
bool removeTree(const QString& path)
{
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(native.constData()) == 0;
    bool ok = true;
    const QStringList entries =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries)
        ok = removeTree(path + QLatin1Char('/') + name) && ok;
    return ::rmdir(native.constData()) == 0 && ok;
}

QString homeFolder()
{
    return canonical(QDir::homePath());
}

// A private folder of this user: a real folder (not a link), owned by us, closed to
// everybody else.
bool isPrivateFolder(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QString privateTemporaryFolder()
{
    QString name = QCoreApplication::applicationName();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        name = QStringLiteral("korvane");
    return QDir::tempPath() + QLatin1Char('/') + name + QLatin1Char('-') + QString::number(::getuid());
}

// What one clean works on, taken when it is asked for.
struct CleanPlan {
    QString temporaryFolder;
    QStringList registered;
    QStringList looseFiles;
    QList<CacheManager::Cleaner> cleaners;
};

void runClean(const CleanPlan& plan)
{
    // 1. Everything inside the private temporary folder (the folder stays).
    if (!plan.temporaryFolder.isEmpty() && isPrivateFolder(plan.temporaryFolder)) {
        const QStringList entries =
            QDir(plan.temporaryFolder)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : entries)
            removeTree(plan.temporaryFolder + QLatin1Char('/') + name);
    }
    // 2. The registered locations; a failure does not stop the others.
    const QString cacheRoot = CachesPath();
    for (const QString& path : plan.registered) {
        // Checked again: the item may have been swapped for a link since it was listed.
        if (!ownedPath(path, cacheRoot).isEmpty() && !removeTree(path))
            AM_LOG_WARNING(QStringLiteral("Could not remove all of the cache %1").arg(path));
    }
    // 3. Loose files of the cache folder, until the first that cannot be removed.
    for (const QString& path : plan.looseFiles) {
        if (!QFile::remove(path)) {
            AM_LOG_WARNING(QStringLiteral("Could not remove the cache file %1").arg(path));
            break;
        }
    }
    // 4. The cleaners, on this background thread.
    for (const auto& cleaner : plan.cleaners) {
        if (cleaner)
            cleaner();
    }
}

} // namespace

struct CacheManager::State {
    mutable QMutex mutex;
    CachedArray<QString> cachePaths;
    QList<Cleaner> cacheCleaners;
    QList<Calculator> cacheCalculators;

    State()
        : cachePaths(SupportPath().isEmpty() ? QString()
                                             : SupportPath() + QLatin1Char('/') + registryFileName,
                     std::make_shared<JSONEncoder>(JSONEncoder::defaultEncoder()),
                     std::make_shared<JSONDecoder>(JSONDecoder::defaultDecoder()), true)
    {
    }

    // Registered entries that still name an owned location, as full paths (caller locks).
    QStringList fullCachePaths() const
    {
        QStringList paths;
        const QString home = homeFolder();
        const QString cacheRoot = CachesPath();
        for (const QString& entry : cachePaths.wrappedValue()) {
            const QString full = home + entry;
            const QFileInfo info(full);
            if (!info.exists() && !info.isSymLink())
                continue; // cleaned before: nothing to measure or remove now
            if (home.isEmpty() || !entry.startsWith(QLatin1Char('/')) ||
                ownedPath(full, cacheRoot).isEmpty()) {
                AM_LOG_WARNING(
                    QStringLiteral("Skipped the cache entry \"%1\": not inside the cache folder").arg(entry));
                continue;
            }
            paths.append(full);
        }
        return paths;
    }
};

namespace {

// Plain files directly inside the cache folder, not links, and not the kept data.
QStringList nonFolderFilesAtCachesPath()
{
    const QString folder = CachesPath();
    if (folder.isEmpty())
        return {};
    QStringList files;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : names) {
        // The play list, and any damaged copy of it kept aside for inspection.
        if (name != keptFileName && !name.startsWith(keptFileName + QStringLiteral(".unreadable")))
            files.append(folder + QLatin1Char('/') + name);
    }
    return files;
}

} // namespace

CacheManager::CacheManager() : d(std::make_unique<State>()) {}

CacheManager::~CacheManager() = default;

CacheManager& CacheManager::shared()
{
    static CacheManager* manager = new CacheManager; // lives as long as the process
    return *manager;
}

QString CacheManager::temporaryPath()
{
    const QString path = privateTemporaryFolder();
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
        AM_LOG_WARNING(QStringLiteral("Could not make the temporary folder %1").arg(path));
        return {};
    }
    if (!isPrivateFolder(path)) {
        AM_LOG_WARNING(QStringLiteral("%1 is not a private folder of this user: not used").arg(path));
        return {};
    }
    return path;
}

bool CacheManager::addCachePath(const QString& path)
{
    const QString temporary = privateTemporaryFolder();
    const QString cleaned = QDir::cleanPath(path);
    if (cleaned == temporary || cleaned.startsWith(temporary + QLatin1Char('/')))
        return false; // cleaned anyway
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return false;
    const QString real = ownedPath(path, CachesPath());
    const QString home = homeFolder();
    if (real.isEmpty() || home.isEmpty() || !real.startsWith(home + QLatin1Char('/'))) {
        AM_LOG_WARNING(
            QStringLiteral("Refused the cache location %1: not inside the cache folder").arg(path));
        return false;
    }
    const QString entry = real.mid(home.size());
    QMutexLocker lock(&d->mutex);
    if (d->cachePaths.wrappedValue().contains(entry))
        return false;
    const QList<QString> before = d->cachePaths.wrappedValue();
    if (!d->cachePaths.modify([&entry](QList<QString>& list) { list.append(entry); })) {
        // Not in the registry file: not registered at all, so the next start agrees.
        d->cachePaths.setValue(before);
        AM_LOG_WARNING(
            QStringLiteral("The cache location %1 was not registered: the registry could not be saved")
                .arg(path));
        return false;
    }
    return true;
}

void CacheManager::addCacheCleaner(Cleaner cleaner)
{
    QMutexLocker lock(&d->mutex);
    d->cacheCleaners.append(std::move(cleaner));
}

void CacheManager::addCacheCalculator(Calculator calculator)
{
    QMutexLocker lock(&d->mutex);
    d->cacheCalculators.append(std::move(calculator));
}

QStringList CacheManager::cachePaths() const
{
    QMutexLocker lock(&d->mutex);
    return d->fullCachePaths();
}

void CacheManager::fetchCacheSize(std::function<void(quint64)> completion)
{
    QStringList paths = nonFolderFilesAtCachesPath();
    QList<Calculator> calculators;
    {
        QMutexLocker lock(&d->mutex);
        paths += d->fullCachePaths();
        calculators = d->cacheCalculators;
    }
    const QString temporary = privateTemporaryFolder();
    if (isPrivateFolder(temporary))
        paths.append(temporary);

    struct Sum {
        std::atomic<quint64> total{0};
        std::atomic<qsizetype> pending{0};
        std::function<void(quint64)> completion;
    };
    auto sum = std::make_shared<Sum>();
    for (const QString& path : paths)
        sum->total += size(path);
    sum->completion = std::move(completion);
    sum->pending = calculators.size() + 1; // one for this call, released below
    auto finishOne = [sum] {
        if (--sum->pending == 0) {
            const quint64 total = sum->total;
            MainAsync([sum, total] {
                if (sum->completion)
                    sum->completion(total);
            });
        }
    };
    for (const auto& calculator : calculators) {
        auto reported = std::make_shared<std::atomic<bool>>(false);
        calculator([sum, reported, finishOne](quint64 bytes) {
            if (reported->exchange(true))
                return; // a second report from the same calculator is not counted
            sum->total += bytes;
            finishOne();
        });
    }
    finishOne();
}

void CacheManager::clean(std::function<void()> completion)
{
    CleanPlan plan;
    plan.temporaryFolder = privateTemporaryFolder();
    plan.looseFiles = nonFolderFilesAtCachesPath();
    {
        QMutexLocker lock(&d->mutex);
        plan.registered = d->fullCachePaths();
        plan.cleaners = d->cacheCleaners;
    }
    QThreadPool::globalInstance()->start([plan = std::move(plan), completion = std::move(completion)] {
        runClean(plan);
        if (completion)
            MainAsync(completion);
    });
}

} // namespace am
