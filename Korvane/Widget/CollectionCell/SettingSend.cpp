/*
 * Checks whether a change may be sent, and builds the pair of callbacks that carry its reply from
 * the socket back to the item. run() ends at the first check that fails and calls send at most
 * once; sendValue() puts the callbacks from completions() on one instruction. A time-out leaves
 * the normal failure path for readAgain(), which joins two queries before it reports. The
 * callbacks hold copies of what they need from the Owner, with weak references to the item's life
 * and context.
 */
#include "Widget/CollectionCell/SettingSend.h"

#include "Widget/CollectionCell/FunctionConfigItem.h"

#include <Ambrel/Dispatch.h>
#include <KVSocket/KVRequestDevice.h>

#include <atomic>

namespace korvane {

SettingSend::Outcome SettingSend::run(const std::shared_ptr<KVInsSocket>& socket, const Asking& asking,
                                      const QString& confirmKey, const std::function<void()>& send,
                                      const std::function<bool()>& guard, QObject* item)
{
    // Taken before any dialog can open. Later tests pair it with item, because an empty pointer
    // alone cannot tell an item that went away from a call made without one.
    const QPointer<QObject> alive(item);
    if (!socket || socket->isDisconnected()) {
        if (asking.inform)
            asking.inform(QString::fromLatin1(kNotConnectedKey));
        return item && !alive ? Outcome::gone : Outcome::notConnected;
    }
    if (guard && !guard())
        return Outcome::refusedByGuard;
    if (socket->currentIns() != insNone)
        return Outcome::busy;
    if (!confirmKey.isEmpty()) {
        // With no confirm function the answer counts as no, so a change that needs a question is
        // never sent unasked.
        const bool yes = asking.confirm && asking.confirm(confirmKey);
        if (item && !alive)
            return Outcome::gone;
        if (!yes)
            return Outcome::cancelled;
    }
    // What an item sends is for the device whose values it shows.
    const FunctionConfigItem::ForValues forValues(qobject_cast<const FunctionConfigItem*>(item));
    if (send)
        send();
    return Outcome::sent;
}

namespace {

// After a time-out: status and mask read again into the record (socket thread), then the
// item's completion, its showing of the record and the message (GUI thread).
void readAgain(const SettingSend::Owner& owner, int code, const std::function<void(bool ok, int code)>& done)
{
    const QPointer<QObject> context = owner.context;
    const std::shared_ptr<KVInsSocket> socket = owner.socket.lock();
    auto finish = [context, done, owner](bool read, int code) {
        am::MainAsync([context, done, owner, read, code] {
            if (!context)
                return;
            if (done)
                done(false, read ? SettingSend::kAnsweredLate : code);
            // The context is tested again because done may have deleted the item.
            if (!read || !context)
                return;
            if (owner.showDevice)
                owner.showDevice();
            if (owner.inform)
                owner.inform(QString::fromLatin1(SettingSend::kAnsweredLateKey));
        });
    };
    if (!socket || !owner.record) {
        finish(false, code);
        return;
    }
    struct Join {
        std::atomic<int> pending{2};
        std::atomic<bool> failed{false};
    };
    // Shared by both replies; the one that brings pending down to 0 calls finish, once. failed is
    // set before the count drops, so the last to leave sees it: if status succeeds and mask fails,
    // finish gets false and done receives the original code.
    auto join = std::make_shared<Join>();
    auto leave = [join, finish, code](bool ok) {
        if (!ok)
            join->failed = true;
        if (--join->pending == 0)
            finish(!join->failed, code);
    };
    const std::weak_ptr<const void> life = owner.life;
    const std::shared_ptr<KVDevice> record = owner.record;
    auto reply = [life, record, leave](bool status) {
        return [life, record, leave, status](const KVOperation&, int, const KVResult& r) {
            const QByteArray* bytes = std::get_if<QByteArray>(&r);
            // A reply without bytes counts as a failed reading. After the item's life has ended
            // the record is left alone, but leave() still runs so that the count reaches 0.
            if (bytes && !life.expired()) {
                if (status)
                    record->configStatusWithData(*bytes);
                else
                    record->configMaskWithData(*bytes);
            }
            leave(bytes != nullptr);
        };
    };
    auto failed = [leave](const KVOperation&, int, const KVResult&) { leave(false); };
    socket->sendInsWithType(insQueryStatus, 0, reply(true), failed);
    socket->sendInsWithType(insQueryMask, 0, reply(false), failed);
}

} // namespace

SettingSend::Completions SettingSend::completions(const Owner& owner,
                                                  std::function<void(const KVResult& result)> confirmed,
                                                  std::function<void(bool ok, int code)> done)
{
    const QPointer<QObject> context = owner.context;
    const std::weak_ptr<const void> life = owner.life;
    auto finish = [context, done](bool ok, int code) {
        if (!done)
            return;
        am::MainAsync([context, done, ok, code] {
            if (context)
                done(ok, code);
        });
    };
    Completions c;
    c.success = [life, confirmed, finish](const KVOperation&, int code, const KVResult& result) {
        if (life.expired())
            return;
        if (confirmed)
            confirmed(result);
        finish(true, code);
    };
    c.failure = [life, finish, owner, done](const KVOperation&, int code, const KVResult&) {
        if (life.expired())
            return;
        // done is passed on as it is, not through finish, because readAgain() makes its own hop to
        // the GUI thread and picks the code.
        if (code == socketCodeReplyTimeout) {
            readAgain(owner, code, done);
            return;
        }
        if (classifySocketCode(code) == KVFailureKind::deviceChanged && owner.inform) {
            const QPointer<QObject> context = owner.context;
            am::MainAsync([context, inform = owner.inform] {
                if (context)
                    inform(QStringLiteral("kl_request_device_changed"));
            });
        }
        finish(false, code);
    };
    return c;
}

void SettingSend::sendValue(const std::shared_ptr<KVInsSocket>& socket, KVInsCode code, qint16 value,
                            const Owner& owner, std::function<void()> confirmed,
                            std::function<void(bool ok, int code)> done)
{
    // Without a socket neither callback runs.
    if (!socket)
        return;
    const Completions c = completions(
        owner,
        [confirmed](const KVResult&) {
            if (confirmed)
                confirmed();
        },
        std::move(done));
    // Declared outside the if so that the scope object is still alive during the send below.
    std::optional<kv::RequestDeviceScope> forValues;
    if (owner.device)
        forValues.emplace(*owner.device);
    socket->sendInsWithType(code, value, c.success, c.failure);
}

} // namespace korvane
