#include "Ambrel/ArrayHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace am {

namespace {

// Whether the value has a JSON form: text, finite number, boolean, null, and lists and
// text-keyed maps of those.
bool hasJsonForm(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Nullptr:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        return std::isfinite(value.toDouble());
    case QMetaType::QStringList:
        return true;
    case QMetaType::QVariantList:
        return std::all_of(value.toList().cbegin(), value.toList().cend(), hasJsonForm);
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        return std::all_of(map.cbegin(), map.cend(), hasJsonForm);
    }
    default:
        return false;
    }
}

} // namespace

QByteArray am_formData(const QVariantList& array)
{
    if (!std::all_of(array.cbegin(), array.cend(), hasJsonForm))
        return {};
    const QByteArray text = QJsonDocument(QJsonArray::fromVariantList(array)).toJson(QJsonDocument::Compact);
    // Only the outer pair goes: a "[" or "]" inside a text value or a nested list is data.
    if (text.size() < 2 || !text.startsWith('[') || !text.endsWith(']'))
        return {};
    return text.mid(1, text.size() - 2);
}

} // namespace am
