#include "Widget/CollectionCell/SettingSend.h"

#include <Ambrel/Dispatch.h>

namespace korvane {

SettingSend::Outcome SettingSend::run(const std::shared_ptr<KVInsSocket>& socket, const Asking& asking,
                                      const QString& confirmKey, const std::function<void()>& send,
                                      const std::function<bool()>& guard, QObject* item)
{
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
        const bool yes = asking.confirm && asking.confirm(confirmKey);
        if (item && !alive)
            return Outcome::gone;
        if (!yes)
            return Outcome::cancelled;
    }
    if (send)
        send();
    return Outcome::sent;
}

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
    c.failure = [life, finish](const KVOperation&, int code, const KVResult&) {
        if (!life.expired())
            finish(false, code);
    };
    return c;
}

void SettingSend::sendValue(const std::shared_ptr<KVInsSocket>& socket, KVInsCode code, qint16 value,
                            const Owner& owner, std::function<void()> confirmed,
                            std::function<void(bool ok)> done)
{
    if (!socket)
        return;
    const Completions c = completions(
        owner,
        [confirmed](const KVResult&) {
            if (confirmed)
                confirmed();
        },
        [done](bool ok, int) {
            if (done)
                done(ok);
        });
    socket->sendInsWithType(code, value, c.success, c.failure);
}

} // namespace korvane
