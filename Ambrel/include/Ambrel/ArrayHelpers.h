#pragma once
// Helpers on lists: duplicate removal, removal at several positions, and JSON forms of a
// list (objects for encodable elements, and the bracket-less text of a form body).

#include "Ambrel/JsonCoding.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace am {

// The first occurrence of each value, in order.
template <typename T> QList<T> unique(const QList<T>& array)
{
    QSet<T> seen;
    seen.reserve(array.size());
    QList<T> kept;
    for (const T& v : array) {
        if (!seen.contains(v)) {
            seen.insert(v);
            kept.append(v);
        }
    }
    return kept;
}

// True when no value repeats.
template <typename T> bool isUnique(const QList<T>& array)
{
    return unique(array) == array;
}

// Removes the elements at the given positions (as they stand before the call); a position
// named twice removes one element, and a position outside the list is ignored.
template <typename T> void remove(QList<T>& array, QList<qsizetype> positions)
{
    std::sort(positions.begin(), positions.end(), std::greater<>());
    qsizetype last = -1;
    for (const qsizetype p : positions) {
        if (p == last)
            continue;
        last = p;
        if (p >= 0 && p < array.size())
            array.removeAt(p);
    }
}

// Each element encoded as a JSON object; an empty list gives an empty list, and absent
// when an element fails to encode or does not encode as an object.
template <typename T> std::optional<QList<QJsonObject>> am_json(const QList<T>& array)
{
    QList<QJsonObject> objects;
    if (array.isEmpty())
        return objects;
    const JSONEncoder encoder;
    try {
        const QJsonValue tree = JsonCoding<QList<T>>::encode(array, encoder);
        for (const QJsonValue v : tree.toArray()) {
            if (!v.isObject())
                return std::nullopt;
            objects.append(v.toObject());
        }
    } catch (const EncodingError&) {
        return std::nullopt;
    }
    return objects;
}

// The compact JSON text of the list without its outer brackets, as UTF-8 bytes: a list
// of "a" and "b" gives "a","b" (quoted). Brackets inside the elements (nested lists, text
// values) stay. Empty bytes when an element has no JSON form (a date, for example).
QByteArray am_formData(const QVariantList& array);

} // namespace am
