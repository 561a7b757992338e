#pragma once
// One running program per user: the first start holds a lock and listens on a local
// socket, both in the user's runtime folder; a later start finds the lock, asks the
// running one to come forward and ends.
//
//   am::SingleInstance instance(am::SingleInstance::runtimeFolder(), QStringLiteral("Korvane"));
//   if (!instance.claim())
//       return 0; // the running program was asked to come forward
//   QObject::connect(&instance, &am::SingleInstance::activationRequested, &window, [&] { ... });
//
// A lock left by a program that ended without letting go (a crash) is taken over. GUI
// thread only.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace am {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The user's runtime folder ($XDG_RUNTIME_DIR, or a private folder Qt makes).
    static QString runtimeFolder();

    // `name`: the lock is "<name>.lock" and the socket "<name>.socket" inside folder.
    SingleInstance(const QString& folder, const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True for the first start: it holds the lock and listens from now on (also true, with
    // a warning, when no lock can be made there at all). False when another start holds
    // it: that one has been asked to come forward (when it answers).
    bool claim();

signals:
    // A later start asked this one to come forward.
    void activationRequested();

private:
    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace am
