#pragma once
// The union's work on its members: connecting one member (its remembered password, or one
// the operator types), and sending instructions to every member, at most kMaxInFlight
// members at once, in allDevices order. One member's failure never stops the others:
// its progress row is paused and its result kept.
//
// GUI thread: the limiter is an in-flight count and a queue (nobody waits on a
// semaphore); socket completions hop to the thread of the object that asked, and only
// while it exists.

#include <Ambrel/Progress.h>
#include <KVConnectManager/KVConnectManager.h>
#include <KVSocket/KVCodes.h>

#include "Modules/Union/Model/UnionData.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// Runs queued work, at most `max` pieces at once; a piece holds its slot until it calls
// its release function (later calls do nothing).
class FanOutLimiter : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxInFlight = 9;
    using Work = std::function<void(std::function<void()> release)>;

    explicit FanOutLimiter(int max = kMaxInFlight, QObject* parent = nullptr);

    void enqueue(Work work);
    int inFlight() const { return m_inFlight; }
    int peak() const { return m_peak; }
    int queued() const { return int(m_queue.size()); }
    void resetPeak() { m_peak = m_inFlight; }

private:
    void startNext();

    int m_max;
    int m_inFlight = 0;
    int m_peak = 0;
    std::deque<Work> m_queue;
};

struct MemberResult {
    std::shared_ptr<NetworkingDevice> device;
    bool success = false;
    int code = 0; // the socket's code (of the first instruction not taken); 0 when nothing was sent
    // How many instructions the member was to get, and those it did not take, in the order
    // they were sent.
    qsizetype instructions = 0;
    QList<int> failedInstructions;
    // The member stopped answering (a time-out or a lost connection, `code`) with this many
    // entries still to send; those were not sent.
    qsizetype unsent = 0;
    // Another device answered at the member's address (506): the name it greeted with.
    QString answeredBy;
};

// Connects one member's instruction socket in network mode (12) with the remembered
// password (looked up without waiting: before the credential store has answered, the step
// goes on once it has), or one the operator types (a masked prompt naming the member; prompts are
// shown one at a time). A typed password under 8 characters is refused before anything is
// sent; one the device accepts is remembered; a remembered one that fails (or is under 8
// characters) makes it ask. Another device answering at the member's address (506) is
// told, naming the member, and asks nothing.
class MemberConnector : public QObject {
    Q_OBJECT

public:
    static constexpr int kMinPasswordLength = 8;
    static constexpr qint64 kUnionMode = 12;

    struct Hooks {
        // Shows the masked prompt with this title; answers the text, or none for cancel.
        std::function<void(const QString& title, std::function<void(std::optional<QString>)> answer)>
            askPassword;
        // Tells the operator (a kl_ key) about one member (its name).
        std::function<void(const QString& key, const QString& deviceName)> tell;
        // Tells the operator that connecting to one member failed with this code; the screen
        // words the code (for 506 with the name of the device that answered).
        std::function<void(int code, const QString& deviceName, const QString& answeredBy)> connectFailed;
    };
    using Completion = std::function<void(bool ok, int code)>;

    MemberConnector(KVConnectManager* manager, Hooks hooks, QObject* parent = nullptr);

    KVConnectManager* manager() const { return m_manager; }
    // The completion runs exactly once, on this object's thread; never when it is gone.
    void connectDevice(const std::shared_ptr<NetworkingDevice>& device, Completion completion);
    // A password for the member's next connect, without connecting: the remembered one, or
    // one the operator types (the same prompt, in the same queue) for a member that has none.
    // ok false: cancelled, or typed too short (the operator is told).
    void providePassword(const std::shared_ptr<NetworkingDevice>& device, Completion completion);
    // The prompt's title for a member.
    static QString promptTitle(const QString& deviceName);
    // The device that answered at the member's address when its last connect failed with
    // 506; empty otherwise.
    QString answeredAt(const std::shared_ptr<NetworkingDevice>& device) const;

private:
    // Runs once the remembered passwords are known: with the member's usable remembered
    // password (true), or knowing it has none (false).
    void withRemembered(const std::shared_ptr<NetworkingDevice>& device, Completion completion,
                        std::function<void(bool usable)> next);
    void connectWith(const std::shared_ptr<NetworkingDevice>& device, const std::optional<QString>& typed,
                     Completion completion);
    // connect: connect with the typed password; else only hand it to the member's sockets.
    void ask(const std::shared_ptr<NetworkingDevice>& device, Completion completion, bool connect = true);
    void showNextPrompt();

    QPointer<KVConnectManager> m_manager;
    Hooks m_hooks;
    struct Prompt {
        std::shared_ptr<NetworkingDevice> device;
        Completion completion;
        bool connect = true;
    };
    std::deque<Prompt> m_prompts;
    bool m_prompting = false;
    QHash<QString, QString> m_answeredBy; // member name -> the name that answered at its address
};

// What every fan-out to the members keeps: a progress row per member under one total (100
// units a member), one result per member, and finished() once.
class MemberFanOut : public QObject {
    Q_OBJECT

public:
    const QList<std::shared_ptr<am::Progress>>& rows() const { return m_rows; }
    const std::shared_ptr<am::Progress>& total() const { return m_total; }
    const QList<MemberResult>& results() const { return m_results; }
    bool isFinished() const { return m_finished; }

signals:
    void finished(const QList<MemberResult>& results);

protected:
    MemberFanOut(qsizetype members, QObject* parent);

    // A member's row, under the total, and its result, not yet answered.
    void addMember(std::shared_ptr<NetworkingDevice> device, std::shared_ptr<am::Progress> row);
    // Reports the results, once.
    void finish();
    // A member's answer: its result, its row filled to fullUnits or paused; the last answer
    // finishes the fan-out. answeredBy: for 506, the device that answered at its address.
    void settle(int index, bool success, int code, qint64 fullUnits, const QString& answeredBy = QString());

    QList<std::shared_ptr<am::Progress>> m_rows;
    std::shared_ptr<am::Progress> m_total;
    QList<MemberResult> m_results;
    int m_left = 0;
    bool m_finished = false;
};

// One fan-out of instructions to the members. Each member has a progress row of 100
// units (the map form: 100 per entry) under `total`, made at once; the members are served
// from the next turn of the event loop on. A member's entries go on after one it refused
// (its result names those); a time-out or a lost connection ends that member's entries
// (its result says so). finished() comes once, with one result per member in allDevices
// order.
class InstructionFanOut : public MemberFanOut {
    Q_OBJECT

public:
    using Instructions = std::function<std::map<int, qint16>(const std::shared_ptr<NetworkingDevice>&)>;

    InstructionFanOut(FanOutLimiter* limiter, MemberConnector* connector,
                      QList<std::shared_ptr<NetworkingDevice>> members, QObject* parent = nullptr);

    // The same instruction to every member.
    void sendIns(KVInsCode type, qint16 value);
    // Each member's own instructions, sent in ascending code order.
    void sendInsMaps(Instructions instructions);

private:
    void run(Instructions instructions, qint64 unitsPerEntry);
    void start(const QList<std::shared_ptr<std::vector<std::pair<int, qint16>>>>& perMember,
               qint64 unitsPerEntry);
    void sendNext(int index, std::shared_ptr<std::vector<std::pair<int, qint16>>> left, qint64 unitsPerEntry,
                  std::function<void()> release);
    void memberDone(int index, bool success, int code, std::function<void()> release,
                    const QString& answeredBy = QString());

    QPointer<FanOutLimiter> m_limiter;
    QPointer<MemberConnector> m_connector;
    QList<std::shared_ptr<NetworkingDevice>> m_members;
};

// One file for one member.
struct MemberUpload {
    std::shared_ptr<NetworkingDevice> device;
    QString path; // already encoded for the device
};

// The tiles of a work folder paired with the union's cells: cell (r, c) gets
// "<base>_result_<r>_<c>.mp4", where base is the folder's name without its last "_" part
// ("my_movie_2x2" looks for "my_movie_result_..."). Empty cells and missing files are left
// out; a folder name without "_" pairs nothing.
QList<MemberUpload> tileUploads(const QString& folder, const UnionData& data);
// The "RxC" a work folder was cut for (its name's last "_" part), or none.
std::optional<std::pair<qint64, qint64>> tileFolderSize(const QString& folder);

// One upload fan-out: each file to its member on the member's pooled file socket (network
// mode), the file sent as it is. A row of 100 units per upload, "<file> <device name>";
// a member without a remembered password is asked first, through the member connector's
// prompts (one at a time); a typed password the device refuses is asked again by its file
// socket. finished() once, one result per upload.
class UploadFanOut : public MemberFanOut {
    Q_OBJECT

public:
    UploadFanOut(FanOutLimiter* limiter, MemberConnector* connector, QList<MemberUpload> uploads,
                 QObject* parent = nullptr);

    // Starts from the next turn of the event loop on.
    void start();
    QStringList rowTitles() const;

private:
    void upload(int index, std::function<void()> release);
    void send(int index, std::function<void()> release);
    void done(int index, bool success, int code, std::function<void()> release,
              const QString& answeredBy = QString());

    QPointer<FanOutLimiter> m_limiter;
    QPointer<MemberConnector> m_connector;
    QList<MemberUpload> m_uploads;
};
