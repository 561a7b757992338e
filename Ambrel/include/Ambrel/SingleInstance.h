#pragma once
// One running program per home folder: the first start holds a lock under the user's home
// folder (the files it protects live there), and listens on a local socket whose name comes
// from that folder and the user; a later start with the same home folder finds the lock,
// asks the running one to come forward and ends. Where the program is started from and what
// its environment says of runtime or cache folders changes nothing.
//
//   am::SingleInstance instance(am::SingleInstance::homeFolder(), QStringLiteral("Korvane"));
//   if (!instance.hold())
//       return 0; // the running program was asked to come forward
//   ... make and show the window ...
//   instance.listen(); // a later start can reach this one from now on
//   QObject::connect(&instance, &am::SingleInstance::activationRequested, &window, [&] { ... });
//
// The lock is "<home>/.local/state/<name>/<name>.lock" (a lock the system lets go of when
// its holder ends, so a crash never leaves it behind). The socket is in the system's
// abstract namespace (no file, no path length limit), named "<name>-<uid>-<digest of the
// home folder>"; either side checks that the other is the same user and gives up on
// anybody else. The running one takes only the short request a later start sends: a peer
// that sends more, or nothing for a while, is dropped. GUI thread only.

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace am {

class FileLock;

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The user's home folder, absolute, with its links resolved: $HOME, or the account's
    // home folder when $HOME is unset or not absolute. Empty when there is none.
    static QString homeFolder();

    // `home`: the home folder the program's files are under; `name`: the program.
    SingleInstance(const QString& home, const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True for the first start: it holds the lock (also true, with a warning, when no lock
    // can be made there at all). False when another start holds it: that one has been asked
    // to come forward (when it answers).
    bool hold();
    // Starts listening for later starts (after hold() said true); those keep trying for a
    // few seconds, so this may wait until the window is up.
    void listen();
    // hold(), and listen() at once when this is the first start.
    bool claim();

    QString lockPath() const { return m_lockPath; }
    // The socket's name in the abstract namespace.
    QString serverName() const { return m_serverName; }

signals:
    // A later start asked this one to come forward.
    void activationRequested();

private:
    bool askTheFirst();

    QString m_lockPath;
    QString m_serverName;
    std::unique_ptr<FileLock> m_lock;
    bool m_first = false;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace am
