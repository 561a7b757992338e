/*
 * Hands out play-list icons by name, making each one from its resource path once and then
 * answering from a cache.
 */
#include "Widget/Basic/PlaylistImages.h"

#include <QHash>

// Outside the namespace, as Qt requires for Q_INIT_RESOURCE.
static void initPlaylistResources()
{
    Q_INIT_RESOURCE(playlist);
}

namespace korvane {

QIcon playlistImage(const QString& name)
{
    static const bool loaded = [] {
        initPlaylistResources();
        return true;
    }();
    Q_UNUSED(loaded)
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, QIcon(QStringLiteral(":/playlist/%1.png").arg(name)));
    return it.value();
}

} // namespace korvane
