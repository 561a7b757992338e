/*
 * Gives the application its standard folders, its identity and its brand settings. The identity
 * lives in properties of the QCoreApplication object: setApplicationIdentity() writes them and the
 * App getters read them back, empty until then. The brand settings share one lazily created state
 * behind a mutex, start with built-in defaults and can be replaced at run time. The store link is
 * derived from the app id on first request, so a different id has to be set before that.
 */
#include "Ambrel/Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QVariant>

namespace am {

namespace {

QString firstLocation(QStandardPaths::StandardLocation location)
{
    const QStringList list = QStandardPaths::standardLocations(location);
    // Qt lists the writable location first when it can determine one; with no location at all the
    // result is an empty string.
    return list.isEmpty() ? QString() : list.first();
}

QString appProperty(const char* name)
{
    const QVariant value = QCoreApplication::instance() ? QCoreApplication::instance()->property(name) : QVariant();
    // Without an application object, or with a property unset or of another type, the result is
    // empty.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

struct BrandState {
    QMutex mutex;
    SignType sign = SignType::korvane;
    QString source = QStringLiteral("korvane");
    QString appId = QStringLiteral("1521012345");
    std::optional<QString> storeUrl;
};

BrandState& brand()
{
    static BrandState state;
    return state;
}

} // namespace

const SignType SignType::korvane{1};
const SignType SignType::lumora{2};
const SignType SignType::halvex{3};
const SignType SignType::orbiel{4};

QString DocumentsPath() { return firstLocation(QStandardPaths::DocumentsLocation); }
QString CachesPath() { return firstLocation(QStandardPaths::CacheLocation); }
QString LibraryPath() { return firstLocation(QStandardPaths::GenericDataLocation); }
QString DownloadPath() { return firstLocation(QStandardPaths::DownloadLocation); }
QString SupportPath() { return firstLocation(QStandardPaths::AppDataLocation); }
// The slash is appended so that a file name can be added directly; the other paths come as Qt
// gives them.
QString TempPath() { return QDir::tempPath() + QLatin1Char('/'); }

bool makeFolderFor(const QString& filePath, QString* error)
{
    // Stays empty on success and otherwise holds the single reason for failure. The caller's error
    // text is written only on failure, so an old text in it survives a success.
    QString problem;
    // The parent folder of the file: "/a/b/c.txt" needs "/a/b". mkpath() below also makes missing
    // folders above it.
    const QString folder = QFileInfo(filePath).absolutePath();
    if (filePath.isEmpty())
        problem = QStringLiteral("no file named");
    else if (QFileInfo(folder).isDir())
        return true;
    else if (QFileInfo::exists(folder))
        problem = QStringLiteral("%1 is not a folder").arg(folder);
    else if (!QDir().mkpath(folder))
        problem = QStringLiteral("the folder %1 cannot be made").arg(folder);
    if (problem.isEmpty())
        return true;
    if (error)
        *error = problem;
    return false;
}

QString AppName() { return appProperty("am_displayName"); }
QString AppVersion() { return appProperty("am_version"); }
QString AppBuild() { return appProperty("am_build"); }
QString AppBundleId() { return appProperty("am_bundleId"); }
QString AppBundleName() { return appProperty("am_bundleName"); }

void setApplicationIdentity(const ApplicationIdentity& identity)
{
    auto* app = QCoreApplication::instance();
    // Has to run after the application object is made, because the properties are stored on it.
    Q_ASSERT(app);
    app->setProperty("am_displayName", identity.displayName);
    app->setProperty("am_version", identity.version);
    app->setProperty("am_build", identity.build);
    app->setProperty("am_bundleId", identity.bundleId);
    app->setProperty("am_bundleName", identity.bundleName);
    QCoreApplication::setApplicationName(identity.bundleName);
    QCoreApplication::setApplicationVersion(identity.version);
    // The domain is the bundle id without its last part: "org.sample.notes" gives "org.sample".
    // With no dot (-1) or only a leading one (0) the domain is left as it was.
    const int dot = identity.bundleId.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        QCoreApplication::setOrganizationDomain(identity.bundleId.left(dot));
}

SignType AppSignType()
{
    QMutexLocker lock(&brand().mutex);
    return brand().sign;
}

void setAppSignType(SignType sign)
{
    QMutexLocker lock(&brand().mutex);
    brand().sign = sign;
}

QString AppSource()
{
    QMutexLocker lock(&brand().mutex);
    // The copy to return is made before the locker releases the mutex, so a setter on another
    // thread cannot change it halfway.
    return brand().source;
}

void setAppSource(const QString& source)
{
    QMutexLocker lock(&brand().mutex);
    brand().source = source;
}

QString AppId()
{
    QMutexLocker lock(&brand().mutex);
    return brand().appId;
}

void setAppId(const QString& id)
{
    QMutexLocker lock(&brand().mutex);
    brand().appId = id;
}

QString AppStoreUrl()
{
    QMutexLocker lock(&brand().mutex);
    // Reads appId directly, because AppId() would lock the same non-recursive mutex again and
    // hang. Once built, the link is kept, and a later setAppId() does not alter it.
    if (!brand().storeUrl)
        brand().storeUrl = QStringLiteral("https://apps.apple.com/cn/app/id") + brand().appId
                           + QStringLiteral("?&mt=8");
    return *brand().storeUrl;
}

void setAppStoreUrl(const QString& url)
{
    QMutexLocker lock(&brand().mutex);
    // Replaces a link already built or prevents building one; an empty string counts as set too.
    brand().storeUrl = url;
}

} // namespace am
