#pragma once
// Standard folders, the running application's identity, and the brand of the build.

#include <QJsonValue>
#include <QString>

namespace am {

// User folders. Each is computed at every read; the empty text when the platform
// names no such folder. Reading a path creates nothing: a fresh account may not have
// the folder yet, so every writer of a file calls makeFolderFor first.
QString DocumentsPath();
QString CachesPath();
QString LibraryPath();
QString DownloadPath();
QString SupportPath();
QString TempPath();

// Makes the folder that is to hold the file at filePath, with the folders above it, when
// it is missing. False when it cannot be made (something else in the way, no rights);
// then *error says why.
bool makeFolderFor(const QString& filePath, QString* error = nullptr);

// Identity of the running application, as set once in main() (setApplicationIdentity).
QString AppName();       // display name
QString AppVersion();    // short version, e.g. "1.0.0"
QString AppBuild();      // build number
QString AppBundleId();   // reverse-DNS identifier
QString AppBundleName(); // internal name

struct ApplicationIdentity {
    QString displayName;
    QString version;
    QString build;
    QString bundleId;
    QString bundleName;
};
// Called once by the program's entry before any window opens. Also sets the
// QCoreApplication names, so QStandardPaths folders are the application's own.
void setApplicationIdentity(const ApplicationIdentity& identity);

// The brand of a build of the product family.
struct SignType {
    int rawValue = 1;
    constexpr explicit SignType(int raw) : rawValue(raw) {}
    friend constexpr bool operator==(SignType, SignType) = default;
    QJsonValue toJson() const { return QJsonValue(rawValue); } // encodes as the bare number

    static const SignType korvane;
    static const SignType lumora;
    static const SignType halvex;
    static const SignType orbiel;
};

SignType AppSignType();
void setAppSignType(SignType sign);
QString AppSource();
void setAppSource(const QString& source);
QString AppId();
void setAppId(const QString& id);
// The store page address, fixed at its first read from the AppId of that moment;
// setAppStoreUrl replaces it.
QString AppStoreUrl();
void setAppStoreUrl(const QString& url);

} // namespace am
