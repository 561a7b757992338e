/*
 * Maps names to builder functions and uses them to fill widgets with content. loadFromNib derives
 * the name from the object's class, instantiateNib runs the builder registered for it, and
 * loadNibContent keeps one resulting widget, which pinContent lays out over the whole owner. A
 * builder must be registered before its name is loaded; otherwise a warning is logged and the
 * owner stays as it was.
 */
#include "Widget/Basic/NibLoadable.h"

#include <Ambrel/Log.h>

#include <QHash>
#include <QMutex>
#include <QVBoxLayout>
#include <QWidget>

namespace korvane {

namespace {

struct NibRegistry {
    QMutex mutex;
    QHash<QString, NibBuilder> builders;
};

NibRegistry& registry()
{
    // Created on first use, so registering during static initialisation works whatever the order
    // of the source files.
    static NibRegistry r;
    return r;
}

} // namespace

void registerNib(const QString& name, NibBuilder builder)
{
    QMutexLocker lock(&registry().mutex);
    // Registering a name again replaces its earlier builder.
    registry().builders.insert(name, std::move(builder));
}

bool nibExists(const QString& name)
{
    QMutexLocker lock(&registry().mutex);
    return registry().builders.contains(name);
}

QObjectList instantiateNib(const QString& name, QWidget* owner)
{
    NibBuilder builder;
    {
        // The builder is copied under the lock but runs after its release: a builder that loads
        // another nib would otherwise deadlock on this non-recursive mutex.
        QMutexLocker lock(&registry().mutex);
        builder = registry().builders.value(name);
    }
    if (!builder) {
        AM_LOG_WARNING(QStringLiteral("no nib named %1").arg(name));
        return {};
    }
    return builder(owner);
}

void pinContent(QWidget* owner, QWidget* content)
{
    auto* pin = qobject_cast<QVBoxLayout*>(owner->layout());
    if (!pin) {
        pin = new QVBoxLayout(owner);
        pin->setContentsMargins(0, 0, 0, 0);
        pin->setSpacing(0);
    }
    content->setParent(owner);
    content->setGeometry(owner->rect());
    pin->addWidget(content);
}

QWidget* loadNibContent(QWidget* owner, const QString& name)
{
    const QObjectList objects = instantiateNib(name, owner);
    QWidget* content = nullptr;
    // With several widgets in the list, the last one becomes the content.
    for (QObject* object : objects) {
        if (auto* view = qobject_cast<QWidget*>(object))
            content = view;
    }
    // Top-level objects nobody took are released, as a nib's unowned objects are.
    for (QObject* object : objects) {
        // Objects that already have a parent are left to it.
        if (object != content && !object->parent())
            delete object;
    }
    if (content)
        pinContent(owner, content);
    return content;
}

QString plainClassName(const QObject* object)
{
    const QString name = QString::fromLatin1(object->metaObject()->className());
    // "korvane::KVButton" becomes "KVButton"; without a colon lastIndexOf gives -1, so mid(0)
    // keeps the whole name.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QString NibLoadable::nibName() const
{
    const auto* object = dynamic_cast<const QObject*>(this);
    return object ? plainClassName(object) : QString();
}

void NibLoadable::loadFromNib()
{
    if (auto* view = dynamic_cast<QWidget*>(this))
        loadNibContent(view, nibName());
}

} // namespace korvane
