#pragma once
// XML property lists: the format of our own resource tables (the theme colours, the
// union operation list) and of the user-defaults file. A property list keeps value
// types, so a number read back is a number and a text is a text.
//
// Types: <string> QString, <integer> qlonglong, <real> double, <true/>/<false/> bool,
// <date> QDateTime (UTC), <data> QByteArray, <array> QVariantList, <dict> QVariantMap.

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace am {

class PropertyList {
public:
    // Parses an XML property list. On a malformed document returns an invalid QVariant
    // and, when error is given, a one-line description of what was wrong and where.
    static QVariant fromXml(const QByteArray& xml, QString* error = nullptr);
    // Reads a file or a resource (":/..."); an invalid QVariant when it is missing or bad.
    static QVariant fromFile(const QString& path, QString* error = nullptr);

    // Writes a value as an XML property list. Integers of every width become <integer>,
    // float and double <real>, QStringList an <array> of <string>. Returns an empty array
    // and sets error when the value holds something a property list cannot carry.
    static QByteArray toXml(const QVariant& value, QString* error = nullptr);

    // Whether a property list can carry this value (recursively for lists and maps).
    static bool canHold(const QVariant& value);
};

namespace detail {
// Whether a QVariant of this type holds a whole number (of any width and sign).
inline bool isIntegerType(int metaTypeId)
{
    switch (metaTypeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}
} // namespace detail

} // namespace am
