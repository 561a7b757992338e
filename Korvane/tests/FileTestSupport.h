#pragma once
// Files in tests: reading and writing whole files, disk faults (DiskFaults.h),
// and this process's children as /proc lists them.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

#include <AmbrelTestSupport/DiskFaults.h>

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the file's bytes; fails the test when they cannot all be written.
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The pids of this process's children (also those ended but not yet collected).
inline QList<qint64> childProcesses()
{
    QList<qint64> pids;
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile file(tasks.next() + QStringLiteral("/children"));
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& pid : file.readAll().simplified().split(' '))
                if (!pid.isEmpty())
                    pids << pid.toLongLong();
        }
    }
    return pids;
}
