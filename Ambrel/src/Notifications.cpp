/*
 * Delivers named notifications to registered blocks and keeps lists of observer tokens beside
 * objects. post() collects the matching tokens under the lock and runs their blocks after it,
 * either directly or queued to the thread of the observer's context. Removal clears a token's
 * active flag, which delivery checks again, so a block already picked or queued is still skipped.
 * Taking a token out of an object's list also removes it from its centre.
 */
#include "Ambrel/Notifications.h"

#include "ObjectAttachment.h"

#include <QThread>

#include <atomic>
#include <vector>

namespace am {

struct NotificationObserver::Data {
    QString name;
    const QObject* sender = nullptr;
    QPointer<QObject> context;
    // Tells an observer that never had a context from one whose context is gone: the QPointer is
    // null in both cases.
    bool hasContext = false;
    NotificationCenter::Block block;
    std::atomic<bool> active{true};
    // Weak, so a token kept by a caller does not keep the centre's state alive.
    std::weak_ptr<NotificationCenter::State> center;
    QMetaObject::Connection contextGone;
};

struct NotificationCenter::State {
    std::mutex mutex;
    std::vector<ObserverToken> observers;

    void remove(const ObserverToken& token)
    {
        token->d->active = false;
        std::lock_guard lock(mutex);
        std::erase(observers, token);
    }
};

bool NotificationObserver::isActive() const
{
    return d && d->active;
}

NotificationCenter& NotificationCenter::defaultCenter()
{
    static auto* center = new NotificationCenter; // lives as long as the process
    return *center;
}

NotificationCenter::NotificationCenter() : d(std::make_shared<State>()) {}

// Queued blocks may outlive the centre; the cleared flag stops them.
NotificationCenter::~NotificationCenter()
{
    std::lock_guard lock(d->mutex);
    for (const ObserverToken& token : d->observers) {
        token->d->active = false;
        QObject::disconnect(token->d->contextGone);
    }
}

ObserverToken NotificationCenter::addObserver(const QString& name, const QObject* sender, QObject* context,
                                              Block block)
{
    auto token = std::make_shared<NotificationObserver>();
    token->d = std::make_shared<NotificationObserver::Data>();
    token->d->name = name;
    token->d->sender = sender;
    token->d->context = context;
    token->d->hasContext = context != nullptr;
    token->d->block = std::move(block);
    token->d->center = d;
    if (context) {
        std::weak_ptr<NotificationObserver> weak = token;
        token->d->contextGone = QObject::connect(context, &QObject::destroyed, [weak] {
            if (auto t = weak.lock()) {
                if (auto state = t->d->center.lock())
                    state->remove(t);
            }
        });
    }
    std::lock_guard lock(d->mutex);
    // The centre holds its own reference, so the observer stays registered when the caller drops
    // the token.
    d->observers.push_back(token);
    return token;
}

void NotificationCenter::removeObserver(const ObserverToken& token)
{
    if (!token || !token->d)
        return;
    QObject::disconnect(token->d->contextGone);
    // The token's own centre is used, not this one, so a token from another centre is removed as
    // well.
    if (auto state = token->d->center.lock())
        state->remove(token);
    else
        token->d->active = false;
}

void NotificationCenter::post(const QString& name, const QObject* sender, const QVariantMap& userInfo)
{
    post(Notification{name, sender, userInfo});
}

void NotificationCenter::post(const Notification& notification)
{
    std::vector<ObserverToken> matching;
    {
        std::lock_guard lock(d->mutex);
        for (const ObserverToken& token : d->observers) {
            const auto& o = *token->d;
            // An empty name or a null sender in the observer matches anything.
            if ((o.name.isEmpty() || o.name == notification.name) &&
                (!o.sender || o.sender == notification.object))
                matching.push_back(token);
        }
    }
    // Delivered outside the lock: an observer may post, add or remove observers.
    for (const ObserverToken& token : matching) {
        const auto data = token->d;
        // An earlier block in this same loop may have removed this observer.
        if (!data->active)
            continue;
        if (!data->hasContext) {
            data->block(notification);
            continue;
        }
        QObject* context = data->context.data();
        if (!context)
            continue;
        if (QThread::currentThread() == context->thread()) {
            data->block(notification);
        } else {
            QMetaObject::invokeMethod(
                context,
                [data, notification] {
                    // Checked again because the observer can be removed between queueing and
                    // running.
                    if (data->active)
                        data->block(notification);
                },
                Qt::QueuedConnection);
        }
    }
}

// ---- observer tokens kept with an object ----

namespace {

using Container = std::optional<QList<ObserverToken>>;

detail::ObjectAttachment<Container>& containers()
{
    return detail::attachment<Container>();
}

void removeAll(const QList<ObserverToken>& tokens)
{
    for (const ObserverToken& token : tokens)
        NotificationCenter::defaultCenter().removeObserver(token);
}

} // namespace

void stored(const ObserverToken& token, QObject* in)
{
    if (!in || !token)
        return;
    containers().with(in, [&](Container& c) {
        if (!c)
            c.emplace();
        c->append(token);
    });
}

std::optional<QList<ObserverToken>> observerContainer(QObject* object)
{
    if (!object)
        return std::nullopt;
    // Copied under the lock. An object with nothing stored gives nullopt, and asking creates no
    // entry for it.
    return containers().peek(object, [](const Container* c) { return c ? *c : Container(); });
}

void setObserverContainer(QObject* object, std::optional<QList<ObserverToken>> container)
{
    if (!object)
        return;
    // Collected under the lock but removed after it. The copies also keep these tokens alive while
    // the old list is overwritten.
    QList<ObserverToken> dropped;
    containers().with(object, [&](Container& c) {
        if (c) {
            for (const ObserverToken& token : std::as_const(*c)) {
                if (!container || !container->contains(token))
                    dropped.append(token);
            }
        }
        c = std::move(container);
    });
    // Tokens the new container no longer holds leave their centre: nobody could remove
    // them any more, and their blocks would go on running.
    removeAll(dropped);
}

void clearObserver(QObject* object)
{
    setObserverContainer(object, std::nullopt);
}

// Removes the observers but leaves the list, which goes when the object is destroyed. Destruction
// alone only drops the list: the centre still holds the tokens, and their blocks go on running
// unless their context has ended too.
void am_dealloc(QObject* object)
{
    if (const auto c = observerContainer(object))
        removeAll(*c);
}

} // namespace am
