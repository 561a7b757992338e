#pragma once
// For the application's screen tests (tst_app_*): answers the dialogs as they open, a scripted
// discovery socket, and a clean connection between test cases.

#include "Util/DialogWindowController.h"
#include "Util/LegacyDialogPages.h"
#include "Util/Utils.h"

#include <Parvel/ConfirmDialogController.h>
#include <Parvel/InputDialogViewController.h>

#include <KVConnectManager/KVConnectManager.h>
#include <KVSimulator/SimTestSupport.h>
#include <KVSocket/KVUdpSocket.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QAbstractButton>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace apptest {

// One answer for the next dialog that opens.
struct Answer {
    enum Kind { Confirm, Cancel, Text };
    Kind kind = Confirm;
    QString text;
    // When set, the dialog stays open until it answers true (asked every few milliseconds):
    // what the operator might meet while a dialog is open happens in it.
    std::function<bool()> ready;

    static Answer confirm() { return {Confirm, {}, {}}; }
    static Answer cancel() { return {Cancel, {}, {}}; }
    // Typed into an input dialog, then confirmed (another dialog just confirms).
    static Answer typed(const QString& value) { return {Text, value, {}}; }
    // Confirmed once ready() holds.
    static Answer confirmWhen(std::function<bool()> ready) { return {Confirm, {}, std::move(ready)}; }
};

struct SeenDialog {
    // Utils::DialogType for the legacy dialogs; for the dialog framework's: alert, confirm, input.
    enum Framework { none = -1, alert = 100, confirm = 101, input = 102 };
    int type = 0;
    QString text;
    int openDialogs = 0; // legacy dialog windows visible when this one had opened
};

// Answers every dialog that opens while it exists, the legacy ones (Utils) and the dialog
// framework's (parvel::Dialog alerts, confirmations and inputs), with the queued answers in
// order. An empty queue confirms; an input with an empty queue is cancelled. Confirming an
// alert presses its first button, cancelling its second (or closes it when it has one).
// A dialog already on its way when it goes (a message posted to the GUI thread, such as the
// one an item shows after the device confirmed) is opened and answered before it goes.
class DialogAnswerer : public QObject {
public:
    DialogAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    // Opened after this, such a dialog's nested loop would wait for good, nobody answering.
    // A posted call may post the one that shows the dialog: a few passes.
    ~DialogAnswerer() override
    {
        constexpr int passes = 4;
        for (int pass = 0; pass < passes; ++pass)
            QCoreApplication::processEvents();
    }

    QList<Answer> answers;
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
    std::optional<Answer> next(bool isInput)
    {
        if (!answers.isEmpty())
            return answers.takeFirst();
        return isInput ? std::nullopt : std::optional<Answer>(Answer::confirm());
    }

    void poll()
    {
        pollLegacy();
        pollFramework();
    }

    void pollLegacy()
    {
        const std::shared_ptr<korvane::DialogWindowController> controller =
            korvane::Utils::shareInstance()->dialogWC();
        if (!controller || !controller->isVisible() || controller.get() == m_last)
            return;
        if (!answers.isEmpty() && answers.first().ready && !answers.first().ready())
            return;
        m_last = controller.get();
        korvane::LegacyDialogPage* page = controller->page();
        SeenDialog dialog;
        dialog.text = page ? page->infoStr() : QString();
        dialog.openDialogs = visibleDialogs();
        if (auto* input = qobject_cast<korvane::DialogInputViewController*>(page)) {
            dialog.type = korvane::Utils::textInput;
            seen << dialog;
            const std::optional<Answer> answer = next(true);
            if (answer && answer->kind != Answer::Cancel) {
                input->inputField()->setText(answer->text);
                input->btnOK()->click();
            } else {
                input->btnCancel()->click();
            }
        } else if (auto* info = qobject_cast<korvane::DialogInfoViewController*>(page)) {
            dialog.type = korvane::Utils::information;
            seen << dialog;
            next(false); // an information has one button
            info->btnOK()->click();
        } else if (auto* ensure = qobject_cast<korvane::DialogEnsureViewController*>(page)) {
            dialog.type = korvane::Utils::confirmation;
            seen << dialog;
            const std::optional<Answer> answer = next(false);
            if (answer && answer->kind == Answer::Cancel)
                ensure->btnCancel()->click();
            else
                ensure->btnOK()->click();
        }
    }

    void pollFramework()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || m_answered.contains(widget))
                continue;
            if (auto* input = qobject_cast<parvel::InputDialogViewController*>(widget)) {
                remember(widget, SeenDialog::input, input->titleLabel()->text());
                const std::optional<Answer> answer = next(true);
                if (answer && answer->kind != Answer::Cancel) {
                    input->valueText()->setText(answer->text);
                    input->confirmBtn()->click();
                } else {
                    input->cancelBtn()->click();
                }
            } else if (auto* confirm = qobject_cast<parvel::ConfirmDialogController*>(widget)) {
                remember(widget, SeenDialog::confirm, confirm->titleString());
                const std::optional<Answer> answer = next(false);
                if (answer && answer->kind == Answer::Cancel)
                    confirm->cancelBtn()->click();
                else
                    confirm->confirmBtn()->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                remember(widget, SeenDialog::alert, box->text());
                const std::optional<Answer> answer = next(false);
                const QList<QAbstractButton*> buttons = box->buttons();
                const bool cancel = answer && answer->kind == Answer::Cancel;
                // QMessageBox lists its buttons in the order they were added.
                if (cancel && buttons.size() > 1)
                    buttons.at(1)->click();
                else if (cancel || buttons.isEmpty())
                    box->reject();
                else
                    buttons.at(0)->click();
            }
        }
    }

    void remember(QWidget* widget, SeenDialog::Framework type, const QString& text)
    {
        m_answered << QPointer<QWidget>(widget);
        m_answered.removeAll(QPointer<QWidget>());
        SeenDialog dialog;
        dialog.type = type;
        dialog.text = text;
        dialog.openDialogs = visibleDialogs();
        seen << dialog;
    }

    QTimer m_timer;
    QPointer<korvane::DialogWindowController> m_last;
    QList<QPointer<QWidget>> m_answered;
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
            if (m_held) {
                m_heldSearches.append({completion, found});
                return;
            }
        }
        answer(completion, found);
    }
    // What the searches started after this find.
    void setAnswer(QList<KVDeviceEntry> answer)
    {
        QMutexLocker lock(&m_mutex);
        m_answer = std::move(answer);
    }
    // While held, a search ends only at release(): one that outlasts what the operator
    // does meanwhile.
    void hold()
    {
        QMutexLocker lock(&m_mutex);
        m_held = true;
    }
    void release()
    {
        QList<QPair<KVSearchCompletion, QList<KVDeviceEntry>>> held;
        {
            QMutexLocker lock(&m_mutex);
            m_held = false;
            held = std::exchange(m_heldSearches, {});
        }
        for (const auto& search : held)
            answer(search.first, search.second);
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
    void answer(const KVSearchCompletion& completion, const QList<KVDeviceEntry>& found)
    {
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

    mutable QMutex m_mutex;
    QList<KVDeviceEntry> m_answer;
    QList<KVDeviceEntry> m_results;
    int m_searches = 0;
    bool m_held = false;
    QList<QPair<KVSearchCompletion, QList<KVDeviceEntry>>> m_heldSearches;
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

// Points the shared manager's current device and its sockets at simulated device index,
// with password remembered for it; nothing connects yet.
inline void pointAtSimulatedDevice(SimHostThread& sim, const QString& password, int index = 0)
{
    KVConnectManager* manager = KVConnectManager::sharedManager();
    const QString name = sim.device(index)->state().name;
    manager->addDevice(name, password);
    manager->configDeviceWithWifiName(name);
    manager->device()->updateSocketConfigs({{QStringLiteral("IP"), sim.device(index)->ip()}});
    manager->device()->setTargetMode(KVDevice::modeNetwork);
    manager->configSocket();
    manager->insSocket()->setShouldVerify(true);
    manager->insSocket()->setVerifyData(password.toUtf8());
    manager->fileSocket()->setShouldVerify(true);
    manager->fileSocket()->setWifiPwd(password);
}

// Closes the main instruction socket and waits until it has.
inline bool disconnectMainSocket()
{
    kvtest::Recorder done;
    KVConnectManager::sharedManager()->insSocket()->disconnectWtihBlock(done.done(QStringLiteral("done")));
    return done.waitCount(1);
}

} // namespace apptest
