#pragma once
// For the application's screen tests (tst_app_*): answers the legacy modal dialogs as they
// open, a scripted discovery socket, and a clean connection between test cases.

#include "Util/DialogWindowController.h"
#include "Util/LegacyDialogPages.h"
#include "Util/Utils.h"

#include <KVConnectManager/KVConnectManager.h>
#include <KVSimulator/SimTestSupport.h>
#include <KVSocket/KVUdpSocket.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace apptest {

struct SeenDialog {
    int type = 0; // Utils::DialogType
    QString text;
    int openDialogs = 0; // legacy dialog windows visible when this one had opened
};

// Answers every legacy dialog that opens while it exists: an information or confirmation
// dialog is confirmed; a text input gets the next queued answer typed and confirmed (a
// queued nullopt, or an empty queue, cancels it).
class DialogAnswerer : public QObject {
public:
    DialogAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    QList<std::optional<QString>> inputs;
    QList<SeenDialog> seen;

    QStringList texts() const
    {
        QStringList out;
        for (const SeenDialog& dialog : seen)
            out << dialog.text;
        return out;
    }

    static int visibleDialogs()
    {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<korvane::DialogWindowController*>(widget) && widget->isVisible() ? 1 : 0;
        return count;
    }

private:
    void poll()
    {
        const std::shared_ptr<korvane::DialogWindowController> controller =
            korvane::Utils::shareInstance()->dialogWC();
        if (!controller || !controller->isVisible() || controller.get() == m_last)
            return;
        m_last = controller.get();
        korvane::LegacyDialogPage* page = controller->page();
        SeenDialog dialog;
        dialog.text = page ? page->infoStr() : QString();
        dialog.openDialogs = visibleDialogs();
        if (auto* input = qobject_cast<korvane::DialogInputViewController*>(page)) {
            dialog.type = korvane::Utils::textInput;
            seen << dialog;
            const std::optional<QString> answer = inputs.isEmpty() ? std::nullopt : inputs.takeFirst();
            if (answer) {
                input->inputField()->setText(*answer);
                input->btnOK()->click();
            } else {
                input->btnCancel()->click();
            }
        } else if (auto* info = qobject_cast<korvane::DialogInfoViewController*>(page)) {
            dialog.type = korvane::Utils::information;
            seen << dialog;
            info->btnOK()->click();
        } else if (auto* ensure = qobject_cast<korvane::DialogEnsureViewController*>(page)) {
            dialog.type = korvane::Utils::confirmation;
            seen << dialog;
            ensure->btnOK()->click();
        }
    }

    QTimer m_timer;
    QPointer<korvane::DialogWindowController> m_last;
};

// A discovery socket that answers every search with the given devices a moment later, on
// a thread of its own (like the real one).
class ScriptedDiscovery : public KVUdpSocket {
public:
    explicit ScriptedDiscovery(QList<KVDeviceEntry> answer) : m_answer(std::move(answer)) {}
    ~ScriptedDiscovery() override
    {
        for (std::thread& thread : m_threads)
            thread.join();
    }

    void searchDevicesWithDuration(double, KVSearchCompletion completion) override
    {
        QList<KVDeviceEntry> found;
        {
            QMutexLocker lock(&m_mutex);
            ++m_searches;
            found = m_answer;
        }
        m_threads.emplace_back([this, completion, found] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            {
                QMutexLocker lock(&m_mutex);
                m_results = found;
            }
            if (completion)
                completion(found);
        });
    }
    void continuesSearchWithDuration(double seconds, KVSearchStream, KVSearchCompletion completion) override
    {
        searchDevicesWithDuration(seconds, std::move(completion));
    }
    void stopSearch() override {}
    QList<KVDeviceEntry> results() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_results;
    }
    void setDiscoveryPort(quint16) override {}
    void setDiscoveryTargets(const QList<QHostAddress>&) override {}

    int searches() const
    {
        QMutexLocker lock(&m_mutex);
        return m_searches;
    }

private:
    mutable QMutex m_mutex;
    QList<KVDeviceEntry> m_answer;
    QList<KVDeviceEntry> m_results;
    int m_searches = 0;
    std::vector<std::thread> m_threads;
};

// A model token for simulated device names that no other test process uses: passwords are
// remembered by device name, in a credential store that outlives the process.
inline QString uniqueToken(const QString& token)
{
    return token + QString::number(QCoreApplication::applicationPid());
}

// The discovery entries of a simulator's devices.
inline QList<KVDeviceEntry> entriesOf(SimHostThread& sim)
{
    QList<KVDeviceEntry> entries;
    for (int i = 0; i < sim.host()->count(); ++i)
        entries << KVDeviceEntry{{QStringLiteral("name"), sim.device(i)->state().name},
                                 {QStringLiteral("ip"), sim.device(i)->ip()}};
    return entries;
}

// Closes the main instruction socket and waits until it has.
inline bool disconnectMainSocket()
{
    kvtest::Recorder done;
    KVConnectManager::sharedManager()->insSocket()->disconnectWtihBlock(done.done(QStringLiteral("done")));
    return done.waitCount(1);
}

} // namespace apptest
