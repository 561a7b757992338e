/*
 * Reads an appcast and picks the item with the highest version, and compares that version with the
 * running one. newestItem() makes a single pass over the XML, filling one open item at a time and
 * weighing it at its end tag. Both it and isNewer() read versions through parsedVersion(), so they
 * agree on what is unreadable.
 */
#include "Modules/Update/Model/UpdateFeed.h"

#include <QVersionNumber>
#include <QXmlStreamReader>

namespace korvane::updatefeed {

namespace {

const QLatin1String kSparkleNamespace("http://www.andymatuschak.org/xml-namespaces/sparkle");

// Also accepts the literal prefix, for feeds that bind "sparkle" to a different namespace address.
bool isSparkle(const QXmlStreamReader& xml, QLatin1String name)
{
    return xml.name() == name && (xml.namespaceUri() == kSparkleNamespace ||
                                  xml.qualifiedName() == QLatin1String("sparkle:") + name);
}

QString sparkleAttribute(const QXmlStreamAttributes& attributes, QLatin1String name)
{
    if (attributes.hasAttribute(kSparkleNamespace, name))
        return attributes.value(kSparkleNamespace, name).toString().trimmed();
    return attributes.value(QLatin1String("sparkle:") + name).toString().trimmed();
}

// A version as dotted numbers; a null version when the text holds anything else.
QVersionNumber parsedVersion(const QString& text)
{
    // The suffix index tells where the number ended: "2.1b3" stops at 3 of 5 characters and gives
    // a null version. Empty text gives null too.
    qsizetype suffix = 0;
    const QVersionNumber version = QVersionNumber::fromString(text.trimmed(), &suffix);
    return suffix == text.trimmed().size() ? version : QVersionNumber();
}

} // namespace

std::optional<Item> newestItem(const QByteArray& appcast)
{
    QXmlStreamReader xml(appcast);
    std::optional<Item> newest;
    // Holds a value only between an item's start and end tags, so the channel's own title is not
    // taken.
    std::optional<Item> item;
    bool sawRss = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rss"))
                sawRss = true;
            else if (xml.name() == QLatin1String("item"))
                item = Item();
            else if (item && xml.name() == QLatin1String("title") && xml.namespaceUri().isEmpty())
                item->title = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (item && isSparkle(xml, QLatin1String("version")))
                item->version = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (item && isSparkle(xml, QLatin1String("shortVersionString")))
                item->shortVersion = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (item && xml.name() == QLatin1String("enclosure")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                // Attributes only fill what is still empty, so text from the item's own elements
                // is kept.
                if (item->version.isEmpty())
                    item->version = sparkleAttribute(attributes, QLatin1String("version"));
                if (item->shortVersion.isEmpty())
                    item->shortVersion = sparkleAttribute(attributes, QLatin1String("shortVersionString"));
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("item") && item) {
            if (item->shortVersion.isEmpty())
                item->shortVersion = item->version;
            const QVersionNumber version = parsedVersion(item->version);
            // Strictly greater, so the first of two equal versions stays. Unreadable versions
            // never get in, so the stored one can always be compared.
            if (!version.isNull() && (!newest || version > parsedVersion(newest->version)))
                newest = item;
            item.reset();
        }
    }
    // An XML error also ends the loop, so a feed cut off midway gives nothing, even if complete
    // items came before the break.
    if (xml.hasError() || !sawRss)
        return std::nullopt;
    return newest;
}

bool isNewer(const QString& feedVersion, const QString& currentVersion)
{
    const QVersionNumber feed = parsedVersion(feedVersion);
    const QVersionNumber current = parsedVersion(currentVersion);
    // A null version sorts below any real one, so without these checks an unreadable current
    // version would make every readable feed version look newer.
    return !feed.isNull() && !current.isNull() && feed > current;
}

} // namespace korvane::updatefeed
