/*
 * Sends instructions or tile files to the devices of a union, several at a time, and gathers one
 * result per member. A fan-out queues one piece of work per member on a FanOutLimiter; the piece
 * gets a connection or a password through the MemberConnector, uses the member's socket and ends
 * in settle(), which emits finished() after the last member. A piece holds its limiter slot until
 * it calls the release function it was given. Socket answers are queued to the application
 * object's thread before they touch any state, and the callbacks reach their objects through
 * QPointer because an answer may outlive them.
 */
#include "Modules/Union/Model/UnionFanOut.h"

#include "Modules/Union/Model/UnionLog.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVFile.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// Runs fn on the context's thread while the context exists.
void onThreadOf(QObject* context, std::function<void()> fn)
{
    const QPointer<QObject> guard(context);
    // Queued even when the caller is already on that thread, so fn runs only after the caller has
    // returned.
    QMetaObject::invokeMethod(
        context,
        [guard, fn = std::move(fn)] {
            if (guard)
                fn();
        },
        Qt::QueuedConnection);
}

// A member that let a request time out or lost its connection is not asked again: the
// codes the client side raises when the device is out of reach, not the device's answers.
bool outOfReach(int code)
{
    switch (classifySocketCode(code)) {
    case KVFailureKind::noAnswer:
    case KVFailureKind::connectionLost:
    case KVFailureKind::badAnswer:
        return true;
    // Other kinds count as the device's own answer, after which sendNext goes on with the member's
    // next entry.
    default:
        return false;
    }
}

} // namespace

// --- FanOutLimiter ---

FanOutLimiter::FanOutLimiter(int max, QObject* parent) : QObject(parent), m_max(std::max(max, 1)) {}

// While a slot is free the work starts inside this call, before enqueue returns; otherwise it
// waits its turn, first in, first out.
void FanOutLimiter::enqueue(Work work)
{
    m_queue.push_back(std::move(work));
    startNext();
}

// With a maximum of 2 and three pieces queued, two start and the third waits; the first release
// brings m_inFlight to 1 and queues another call, which starts the third.
void FanOutLimiter::startNext()
{
    while (m_inFlight < m_max && !m_queue.empty()) {
        // The piece leaves the queue and is counted before it runs, because it may enqueue more
        // work or release from inside its own call, and both rely on the queue and the count being
        // up to date.
        Work work = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_inFlight;
        m_peak = std::max(m_peak, m_inFlight);
        const QPointer<FanOutLimiter> self(this);
        // Shared by all copies of the release function, so a second call does nothing. Without it
        // one piece could lower m_inFlight twice and more than m_max pieces would run.
        auto released = std::make_shared<bool>(false);
        work([self, released] {
            if (*released || !self)
                return;
            *released = true;
            --self->m_inFlight;
            // Not from inside the releasing call: the next piece starts on a clean stack.
            QMetaObject::invokeMethod(self, &FanOutLimiter::startNext, Qt::QueuedConnection);
        });
    }
}

// --- MemberConnector ---

MemberConnector::MemberConnector(KVConnectManager* manager, Hooks hooks, QObject* parent)
    : QObject(parent), m_manager(manager), m_hooks(std::move(hooks))
{
}

// For a device named "A" this is the "kl_connect_device" text, ":A,", the "kl_psd" text and ":".
QString MemberConnector::promptTitle(const QString& deviceName)
{
    return am::localized(QStringLiteral("kl_connect_device")) + QLatin1Char(':') + deviceName +
           QLatin1Char(',') + am::localized(QStringLiteral("kl_psd")) + QLatin1Char(':');
}

// Ends either in next, told whether the remembered password is worth trying, or in completion with
// false when there is no device or manager. next runs inside this call when the store has already
// answered and later otherwise, so callers must cope with both.
void MemberConnector::withRemembered(const std::shared_ptr<NetworkingDevice>& device, Completion completion,
                                     std::function<void(bool usable)> next)
{
    if (!device || !m_manager) {
        onThreadOf(this, [completion] { completion(false, 0); });
        return;
    }
    const std::optional<QString> remembered = m_manager->pwdOfDevice(device->name());
    if (!remembered) {
        // The store has not answered yet: go on once it has, never by waiting.
        const QPointer<MemberConnector> self(this);
        // Starts again from the top, because the manager may be gone by then and the password has
        // to be read anew.
        m_manager->whenPasswordsLoaded(this, [self, device, completion, next] {
            if (self)
                self->withRemembered(device, completion, next);
        });
        return;
    }
    // None, or one the device could never take, is not usable.
    next(remembered->size() >= kMinPasswordLength);
}

// Tries a usable remembered password first and prompts only when there is none or it fails, so
// completion may have to wait for the operator's answer.
void MemberConnector::connectDevice(const std::shared_ptr<NetworkingDevice>& device, Completion completion)
{
    const QPointer<MemberConnector> self(this);
    withRemembered(device, completion, [self, device, completion](bool usable) {
        if (!self)
            return;
        // The nullopt marks the password as the remembered one: if it fails, connectWith may still
        // ask for another instead of giving up.
        if (usable)
            self->connectWith(device, std::nullopt, completion);
        else
            self->ask(device, completion);
    });
}

// Sees to it that the member has a password to try, without connecting. A true result does not
// mean that the device has accepted it; the uploads use this because their file socket connects by
// itself.
void MemberConnector::providePassword(const std::shared_ptr<NetworkingDevice>& device, Completion completion)
{
    const QPointer<MemberConnector> self(this);
    withRemembered(device, completion, [self, device, completion](bool usable) {
        if (!self)
            return;
        if (usable)
            onThreadOf(self, [completion] { completion(true, 0); });
        else
            self->ask(device, completion, false);
    });
}

// One connect attempt. A failed remembered password leads to a prompt, whose answer comes back
// here as typed; a failed typed password ends the matter. One connectDevice call therefore prompts
// at most once for its member.
void MemberConnector::connectWith(const std::shared_ptr<NetworkingDevice>& device,
                                  const std::optional<QString>& typed, Completion completion)
{
    if (!m_manager) {
        completion(false, 0);
        return;
    }
    // A typed password goes in before the socket is configured for this connect; a null
    // one goes back to the remembered password.
    m_manager->setMemberPwd(device, typed.value_or(QString()));
    const std::shared_ptr<KVInsSocket> socket = m_manager->fetchInsSocketWithDevice(device, kUnionMode);
    const QPointer<MemberConnector> self(this);
    // Only the first callback, success or failure, counts. The exchange is atomic, so this holds
    // even if two callbacks come on different threads.
    auto once = std::make_shared<std::atomic<bool>>(false);
    auto done = [self, device, typed, completion, once](bool ok, int code, const QString& answeredBy) {
        if (once->exchange(true))
            return;
        // self is tested only after the hand-over: testing a QPointer on one thread while its
        // object may be deleted on another proves nothing.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, device, typed, completion, ok, code, answeredBy] {
                if (!self)
                    return;
                // Kept for answeredAt. Any other outcome removes the entry, so a name from an
                // earlier attempt is not reported for this one.
                if (code == socketCodeWrongDevice)
                    self->m_answeredBy.insert(device->name(), answeredBy);
                else
                    self->m_answeredBy.remove(device->name());
                if (ok) {
                    // Handed on only after the device has accepted it, so a mistyped password does
                    // not get this far.
                    if (typed && self->m_manager)
                        self->m_manager->addDevice(device->name(), *typed);
                    completion(true, code);
                    return;
                }
                if (!typed && code != socketCodeWrongDevice) {
                    // The remembered password did not do: ask for one. (Where another device
                    // has its address no password helps; nothing was sent, the operator is told.)
                    self->ask(device, completion);
                    return;
                }
                // Reached when a typed password fails, or when another device answered, whichever
                // password was used.
                if (self->m_hooks.connectFailed)
                    self->m_hooks.connectFailed(code, device->name(), answeredBy);
                completion(false, code);
            },
            Qt::QueuedConnection);
    };
    socket->connectedWithSuccess(
        [done](const KVOperation&, int code, const KVResult&) { done(true, code, QString()); },
        [done](const KVOperation& operation, int code, const KVResult&) {
            done(false, code, operation.answeredBy);
        });
}

// Empty unless this device's latest connect attempt ended with another device answering at its
// address.
QString MemberConnector::answeredAt(const std::shared_ptr<NetworkingDevice>& device) const
{
    return device ? m_answeredBy.value(device->name()) : QString();
}

// With connect set, the typed password is tried at once through connectWith; without it, the
// password is only set on the manager and reported as success.
void MemberConnector::ask(const std::shared_ptr<NetworkingDevice>& device, Completion completion,
                          bool connect)
{
    m_prompts.push_back({device, std::move(completion), connect});
    showNextPrompt();
}

// m_prompting stays set from the moment a prompt is shown until its answer, so prompts queued
// meanwhile wait. Both ask and each answer call this, which keeps the queue moving.
void MemberConnector::showNextPrompt()
{
    if (m_prompting || m_prompts.empty())
        return;
    // With no way to ask, each waiting prompt fails in turn. It is taken off the queue before its
    // completion runs, as that may queue another.
    if (!m_hooks.askPassword) {
        const Prompt prompt = std::move(m_prompts.front());
        m_prompts.pop_front();
        prompt.completion(false, 0);
        showNextPrompt();
        return;
    }
    // Set before the hook is called, since the hook may answer, or let further prompts be queued,
    // before it returns.
    m_prompting = true;
    const Prompt prompt = m_prompts.front();
    m_prompts.pop_front();
    const QPointer<MemberConnector> self(this);
    m_hooks.askPassword(promptTitle(prompt.device->name()), [self, prompt](std::optional<QString> typed) {
        if (!self)
            return;
        self->m_prompting = false;
        if (!typed) {
            prompt.completion(false, 0);
        } else if (typed->size() < kMinPasswordLength) {
            // A password this short is turned down here, with the code of a failed verification
            // and without a connection attempt.
            if (self->m_hooks.tell)
                self->m_hooks.tell(QStringLiteral("kl_psd_wrong"), prompt.device->name());
            prompt.completion(false, socketCodeVerifyFailed);
        } else if (prompt.connect) {
            self->connectWith(prompt.device, typed, prompt.completion);
        } else {
            // The member's sockets take it on their next connect; the device's acceptance
            // makes it the remembered one.
            if (self->m_manager)
                self->m_manager->setMemberPwd(prompt.device, *typed);
            prompt.completion(true, 0);
        }
        // One prompt at a time: the next one once this one is answered.
        QMetaObject::invokeMethod(self, &MemberConnector::showNextPrompt, Qt::QueuedConnection);
    });
}

// --- MemberFanOut ---

MemberFanOut::MemberFanOut(qsizetype members, QObject* parent)
    : QObject(parent), m_total(am::Progress::create(qint64(members) * 100))
{
}

// The row stands for 100 units of the total, however many units it has itself: with four members,
// one finished row is 100 of 400. Rows and results are appended together, so one index fits both.
void MemberFanOut::addMember(std::shared_ptr<NetworkingDevice> device, std::shared_ptr<am::Progress> row)
{
    m_total->addChild(row, 100);
    m_rows << std::move(row);
    MemberResult result;
    result.device = std::move(device);
    m_results << std::move(result);
}

void MemberFanOut::finish()
{
    // Set before the signal, so that a slot leading back into settle cannot cause a second one.
    m_finished = true;
    emit finished(m_results);
}

// To be called exactly once per member: a second call would bring m_left to 0 while others are
// still at work, and a missing one would hold back finished() for good.
void MemberFanOut::settle(int index, bool success, int code, qint64 fullUnits, const QString& answeredBy)
{
    MemberResult& result = m_results[index];
    result.success = success;
    result.code = code;
    // The other device's name is kept only with the wrong-device code. An empty answeredBy then
    // leaves a name that sendNext recorded earlier.
    if (code != socketCodeWrongDevice)
        result.answeredBy.clear();
    else if (!answeredBy.isEmpty())
        result.answeredBy = answeredBy;
    const auto& row = m_rows.at(index);
    // Success fills the row, whatever it had reached; a failed row is paused where it stands.
    if (success)
        row->setCompletedUnitCount(fullUnits);
    else
        row->pause();
    if (--m_left == 0 && !m_finished)
        finish();
}

// --- InstructionFanOut ---

InstructionFanOut::InstructionFanOut(FanOutLimiter* limiter, MemberConnector* connector,
                                     QList<std::shared_ptr<NetworkingDevice>> members, QObject* parent)
    : MemberFanOut(members.size(), parent), m_limiter(limiter), m_connector(connector),
      m_members(std::move(members))
{
}

void InstructionFanOut::sendIns(KVInsCode type, qint16 value)
{
    run(
        [type, value](const std::shared_ptr<NetworkingDevice>&) {
            // A single entry at 100 units makes the row go from 0 to full in one step.
            return std::map<int, qint16>{{int(type), value}};
        },
        100);
}

void InstructionFanOut::sendInsMaps(Instructions instructions)
{
    run(std::move(instructions), 100);
}

// Calls instructions once per member, within this call, and sets up rows and results before
// anything is sent. m_left is set first, so it already covers all members when the first one
// settles.
void InstructionFanOut::run(Instructions instructions, qint64 unitsPerEntry)
{
    m_left = int(m_members.size());
    using Entries = std::vector<std::pair<int, qint16>>;
    QList<std::shared_ptr<Entries>> perMember;
    for (const auto& device : std::as_const(m_members)) {
        // A std::map yields its entries in ascending code order: the mode (34) first.
        const auto entries = std::make_shared<Entries>();
        for (const auto& [code, value] : instructions(device))
            entries->push_back({code, value});
        // Three entries at 100 units make a row of 300. A member without entries still gets a row
        // of 100 rather than 0; it settles as a success once connected.
        auto row = am::Progress::create(qint64(std::max<size_t>(entries->size(), 1)) * unitsPerEntry);
        addMember(device, row);
        m_results.last().instructions = qsizetype(entries->size());
        perMember << entries;
    }
    // No member will come to settle, so finish is called from here, queued so that the caller can
    // still connect to the signal.
    if (m_members.isEmpty()) {
        onThreadOf(this, [this] { finish(); });
        return;
    }
    // The members are served from the next turn on: whoever shows the rows does so first,
    // and a prompt of the connection step then comes above them.
    QMetaObject::invokeMethod(
        this, [this, perMember, unitsPerEntry] { start(perMember, unitsPerEntry); }, Qt::QueuedConnection);
}

void InstructionFanOut::start(const QList<std::shared_ptr<std::vector<std::pair<int, qint16>>>>& perMember,
                              qint64 unitsPerEntry)
{
    const QPointer<InstructionFanOut> self(this);
    for (int i = 0; i < m_members.size(); ++i) {
        const auto device = m_members.at(i);
        const auto entries = perMember.at(i);
        if (!m_limiter) {
            // No slot was taken, hence the empty release; the member is settled all the same so
            // that m_left reaches 0.
            memberDone(i, false, 0, [] {});
            continue;
        }
        // The piece may start long after it was queued, when the fan-out is already deleted. The
        // slot is given back even then, for other work waiting on the limiter.
        m_limiter->enqueue([self, i, device, entries, unitsPerEntry](std::function<void()> release) {
            if (!self || !self->m_connector) {
                release();
                return;
            }
            // A member without an address shares nothing with the others: skipped.
            if (device->ip().isEmpty()) {
                self->memberDone(i, false, 0, release);
                return;
            }
            // The slot stays taken while the connector waits for a password, so an open prompt
            // holds up one slot and not the others.
            self->m_connector->connectDevice(device, [self, i, device, entries, unitsPerEntry,
                                                      release](bool ok, int code) {
                if (!self) {
                    release();
                    return;
                }
                if (!ok) {
                    self->memberDone(i, false, code, release,
                                     self->m_connector ? self->m_connector->answeredAt(device) : QString());
                    return;
                }
                self->sendNext(i, entries, unitsPerEntry, release);
            });
        });
    }
}

// Sends the front entry and calls itself from the answer, so a member's entries go out strictly
// one after another. With entries A and B, A refused and B taken, the member fails with A's code
// and only A among its failed instructions.
void InstructionFanOut::sendNext(int index, std::shared_ptr<std::vector<std::pair<int, qint16>>> left,
                                 qint64 unitsPerEntry, std::function<void()> release)
{
    if (left->empty()) {
        const MemberResult& result = m_results.at(index);
        const bool allTaken = result.failedInstructions.isEmpty();
        memberDone(index, allTaken, allTaken ? int(socketCodeSuccess) : result.code, release);
        return;
    }
    const auto [code, value] = left->front();
    // Removed before it is sent, so when the answer comes, left holds just the entries not yet
    // sent.
    left->erase(left->begin());
    KVConnectManager* manager = m_connector ? m_connector->manager() : nullptr;
    if (!manager) {
        memberDone(index, false, 0, release);
        return;
    }
    const auto socket = manager->fetchInsSocketWithDevice(m_members.at(index), MemberConnector::kUnionMode);
    const QPointer<InstructionFanOut> self(this);
    // A second answer would start a second chain over the same entries and settle the member
    // twice.
    auto once = std::make_shared<std::atomic<bool>>(false);
    auto answered = [self, index, ins = code, left, unitsPerEntry, release, once](bool ok, int result,
                                                                                  const QString& answeredBy) {
        if (once->exchange(true))
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, index, ins, left, unitsPerEntry, release, ok, result, answeredBy] {
                if (!self) {
                    release();
                    return;
                }
                if (ok) {
                    const auto& row = self->m_rows.at(index);
                    // Only taken entries move the row: with two of three taken it ends at 200 of
                    // 300.
                    row->setCompletedUnitCount(row->completedUnitCount() + unitsPerEntry);
                } else {
                    // The code of the first failure is the one kept, unless the member drops out
                    // of reach later, as that then explains why the rest was not sent.
                    MemberResult& member = self->m_results[index];
                    if (member.failedInstructions.isEmpty())
                        member.code = result;
                    if (result == socketCodeWrongDevice)
                        member.answeredBy = answeredBy;
                    member.failedInstructions << ins;
                    if (outOfReach(result)) {
                        // Gone: its other entries would each wait out the same time-out.
                        member.code = result;
                        // If the second of three entries times out, this is 1: the second counts
                        // as failed, not as unsent.
                        member.unsent = qsizetype(left->size());
                        self->memberDone(index, false, result, release, answeredBy);
                        return;
                    }
                    // A refusal leaves the member's other settings to be sent all the same.
                }
                self->sendNext(index, left, unitsPerEntry, release);
            },
            Qt::QueuedConnection);
    };
    socket->sendInsWithType(
        KVInsCode(code), value,
        [answered](const KVOperation&, int c, const KVResult&) { answered(true, c, QString()); },
        [answered](const KVOperation& operation, int c, const KVResult&) {
            answered(false, c, operation.answeredBy);
        });
}

// Releases before settling, because settle may emit finished() and its receivers may do anything,
// even delete this object; the slot is free by then.
void InstructionFanOut::memberDone(int index, bool success, int code, std::function<void()> release,
                                   const QString& answeredBy)
{
    release();
    settle(index, success, code, m_rows.at(index)->totalUnitCount(), answeredBy);
}

// --- tile uploads ---

std::optional<std::pair<qint64, qint64>> tileFolderSize(const QString& folder)
{
    // "/tiles/my_hall_2x3/" gives 2 rows and 3 columns: cleanPath drops the trailing slash, which
    // would leave fileName() empty, and the cut is made at the last "_", so the name before it may
    // contain others.
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    if (cut < 0)
        return std::nullopt;
    const QStringList counts = name.mid(cut + 1).split(QLatin1Char('x'));
    bool rowOk = false;
    bool columnOk = false;
    // value() returns an empty text past the end, so "hall_2" fails the conversion instead of
    // reading out of range; the size test below turns down "hall_2x3x4".
    const qint64 rows = counts.value(0).toLongLong(&rowOk);
    const qint64 columns = counts.value(1).toLongLong(&columnOk);
    if (counts.size() != 2 || !rowOk || !columnOk)
        return std::nullopt;
    return std::make_pair(rows, columns);
}

// Rows and columns count from 1, in the grid as in the file names: in folder "hall_2x3" the tile
// of row 1, column 2 is "hall_result_1_2.mp4". Cells without a device or a tile are left out
// silently, so the list may be shorter than the grid. The size in the folder name is not compared
// with the union's here.
QList<MemberUpload> tileUploads(const QString& folder, const UnionData& data)
{
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    if (cut < 0)
        return {};
    const QString base = name.left(cut);
    QList<MemberUpload> uploads;
    for (qint64 r = 1; r <= data.row(); ++r) {
        for (qint64 c = 1; c <= data.colomn(); ++c) {
            const auto device = data.deviceAt(r, c);
            const QString tile =
                QDir(folder).filePath(QStringLiteral("%1_result_%2_%3.mp4").arg(base).arg(r).arg(c));
            if (device && QFileInfo(tile).isFile())
                uploads << MemberUpload{device, tile};
        }
    }
    return uploads;
}

UploadFanOut::UploadFanOut(FanOutLimiter* limiter, MemberConnector* connector, QList<MemberUpload> uploads,
                           QObject* parent)
    : MemberFanOut(uploads.size(), parent), m_limiter(limiter), m_connector(connector),
      m_uploads(std::move(uploads))
{
    // The rows exist from construction on, so they can be shown before start() is called.
    for (const MemberUpload& upload : std::as_const(m_uploads)) {
        addMember(upload.device, am::Progress::create(100));
    }
}

// In upload order, so a title and its row share an index. Needs a device in each upload, as
// tileUploads provides.
QStringList UploadFanOut::rowTitles() const
{
    QStringList titles;
    for (const MemberUpload& upload : m_uploads)
        titles << QFileInfo(upload.path).fileName() + QLatin1Char(' ') + upload.device->name();
    return titles;
}

void UploadFanOut::start()
{
    m_left = int(m_uploads.size());
    // Even an empty list waits for a later turn, so finished() is not emitted from inside start().
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_uploads.isEmpty()) {
                finish();
                return;
            }
            const QPointer<UploadFanOut> self(this);
            for (int i = 0; i < m_uploads.size(); ++i) {
                if (!m_limiter) {
                    done(i, false, 0, [] {});
                    continue;
                }
                m_limiter->enqueue([self, i](std::function<void()> release) {
                    if (!self) {
                        release();
                        return;
                    }
                    self->upload(i, release);
                });
            }
        },
        Qt::QueuedConnection);
}

// Looks for the file once more, as it may have gone since the list was made or while the piece
// waited for a slot.
void UploadFanOut::upload(int index, std::function<void()> release)
{
    const MemberUpload& upload = m_uploads.at(index);
    // A member without an address would share a pool entry with others: skipped.
    if (!m_connector || upload.device->ip().isEmpty() || !QFileInfo(upload.path).isFile()) {
        done(index, false, 0, release);
        return;
    }
    // A member never given a password is asked for it (one prompt at a time) before its file
    // socket connects.
    const QPointer<UploadFanOut> self(this);
    m_connector->providePassword(upload.device, [self, index, release](bool ok, int code) {
        if (!self)
            release();
        else if (!ok)
            self->done(index, false, code, release);
        else
            self->send(index, release);
    });
}

void UploadFanOut::send(int index, std::function<void()> release)
{
    const MemberUpload& upload = m_uploads.at(index);
    KVConnectManager* manager = m_connector ? m_connector->manager() : nullptr;
    if (!manager) {
        done(index, false, 0, release);
        return;
    }
    const auto socket = manager->fetchFileSocketWithDevice(upload.device, MemberConnector::kUnionMode);
    // completeBaseName drops only the last extension: "hall_result_1_2.mp4" becomes
    // "hall_result_1_2".
    auto file = KVFile::create(upload.path, QFileInfo(upload.path).completeBaseName());
    file->setAlreadyTranscoded(true);
    const QPointer<UploadFanOut> self(this);
    const auto row = m_rows.at(index);
    auto once = std::make_shared<std::atomic<bool>>(false);
    auto finish = [self, index, release, once](bool ok, int code, const QString& answeredBy) {
        if (once->exchange(true))
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, index, release, ok, code, answeredBy] {
                if (self)
                    self->done(index, ok, code, release, answeredBy);
                else
                    release();
            },
            Qt::QueuedConnection);
    };
    socket->sendFiles(
        {file}, {},
        [self, row](const KVOperation&, int, double fraction) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, row, fraction] {
                    // Never backwards; 100 only on success.
                    const qint64 units = std::clamp<qint64>(qint64(fraction * 100), 0, 99);
                    // A fraction of 0.42 gives about 42 units and 1.0 gives 99. A report that is
                    // handled after the success changes nothing, since the row already stands at
                    // 100.
                    if (self && units > row->completedUnitCount())
                        row->setCompletedUnitCount(units);
                },
                Qt::QueuedConnection);
        },
        [finish](const KVOperation&, int code, const KVResult&) { finish(true, code, QString()); },
        [finish](const KVOperation& operation, int code, const KVResult&) {
            finish(false, code, operation.answeredBy);
        });
}

// Releases first for the same reason as memberDone; 100 is the size each row was given in the
// constructor.
void UploadFanOut::done(int index, bool success, int code, std::function<void()> release,
                        const QString& answeredBy)
{
    release();
    settle(index, success, code, 100, answeredBy);
}
