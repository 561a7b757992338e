#pragma once
// The update feed: an appcast, an RSS document whose items carry "sparkle:version" and
// "sparkle:shortVersionString" (as elements or as attributes of the item's enclosure).
// Read here without trust; UpdateCheck fetches it.

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <optional>

namespace korvane::updatefeed {

// One item of the feed.
struct Item {
    QString version;      // compared with the running build
    QString shortVersion; // shown to the user (the version when the feed has none)
    QString title;
};

// The item of the feed with the highest version; none when the document is not an
// appcast or names no readable version.
std::optional<Item> newestItem(const QByteArray& appcast);

// Whether a feed version is above the running one (dotted numbers compared part by part:
// "1.10" is above "1.9"). An unreadable version is never newer.
bool isNewer(const QString& feedVersion, const QString& currentVersion);

} // namespace korvane::updatefeed

Q_DECLARE_METATYPE(korvane::updatefeed::Item)
