// The settings file reader: any bytes a damaged or hand-edited file may hold.

#include "FuzzCheck.h"

#include "Ambrel/UserDefaults.h"

#include <QDateTime>

#include <cmath>
#include <cstdint>

namespace {

// Equal values, a NaN equal to a NaN (the file may hold one; == never matches it).
bool same(const QVariant& a, const QVariant& b)
{
    if (a.metaType() != b.metaType())
        return false;
    switch (a.metaType().id()) {
    case QMetaType::Double: {
        const double x = a.toDouble(), y = b.toDouble();
        return (std::isnan(x) && std::isnan(y)) || x == y;
    }
    case QMetaType::QVariantList: {
        const QVariantList l = a.toList(), m = b.toList();
        if (l.size() != m.size())
            return false;
        for (qsizetype i = 0; i < l.size(); ++i)
            if (!same(l.at(i), m.at(i)))
                return false;
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap l = a.toMap(), m = b.toMap();
        if (l.keys() != m.keys())
            return false;
        for (auto it = l.begin(); it != l.end(); ++it)
            if (!same(it.value(), m.value(it.key())))
                return false;
        return true;
    }
    default:
        return a == b;
    }
}

// Every typed read the program makes of a stored value.
void readAsEveryType(const QVariant& v)
{
    using am::detail::fromStored;
    (void)fromStored<bool>(v);
    (void)fromStored<int>(v);
    (void)fromStored<qint64>(v);
    (void)fromStored<quint16>(v);
    (void)fromStored<quint64>(v);
    (void)fromStored<double>(v);
    (void)fromStored<QString>(v);
    (void)fromStored<QByteArray>(v);
    (void)fromStored<QDateTime>(v);
    (void)fromStored<QStringList>(v);
    (void)fromStored<QVariantList>(v);
    (void)fromStored<QVariantMap>(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietLogs("*.debug=false");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<QVariantMap> read = am::UserDefaults::fromFileBytes(bytes, &error);
    FUZZ_CHECK(read.has_value() == error.isEmpty());
    if (!read)
        return 0;
    for (const QVariant& v : *read)
        readAsEveryType(v);

    // Every change rewrites the whole file: whatever was read is written back as it was,
    // so one odd value never makes the settings unwritable or lost.
    const QByteArray written = am::UserDefaults::toFileBytes(*read, &error);
    FUZZ_CHECK(!written.isEmpty());
    const std::optional<QVariantMap> again = am::UserDefaults::fromFileBytes(written, &error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(same(QVariant(*again), QVariant(*read)));
    return 0;
}
