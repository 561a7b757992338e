#include "Ambrel/FileSizes.h"

#include "Ambrel/Log.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <sys/stat.h>

namespace am {

quint64 fileSize(const QString& path)
{
    struct stat st {};
    // lstat: the item itself, so a link inside a cache folder never measures its target.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    const quint64 bytes = st.st_size > 0 ? quint64(st.st_size) : 0;
    AM_LOG_INFO(QStringLiteral("Size for file:") + path + QStringLiteral(" ==>") + QString::number(bytes));
    return bytes;
}

quint64 size(const QString& path)
{
    // lstat, as fileSize does: a link (to a folder, or dangling) is measured as the link;
    // QFileInfo's exists() and isDir() would follow it.
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    if (!S_ISDIR(st.st_mode))
        return fileSize(path);
    const QFileInfo info(path);
    if (!info.isReadable() || !info.isExecutable())
        return 0; // the folder cannot be listed
    quint64 total = 0;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        total += fileSize(it.next());
    AM_LOG_INFO(QStringLiteral("Size for directory:") + path + QStringLiteral(" ==>") +
                QString::number(total));
    return total;
}

QString formatted(double value, int maximumFractionDigits)
{
    const int digits = qBound(0, maximumFractionDigits, 15);
    const double scale = std::pow(10.0, digits);
    // nearbyint rounds halves to even in the default rounding mode.
    double rounded = std::nearbyint(value * scale) / scale;
    if (!std::isfinite(rounded))
        rounded = value;
    if (rounded == 0)
        rounded = 0; // no "-0"
    const QLocale locale;
    QString text = locale.toString(rounded, 'f', digits);
    const QString point = locale.decimalPoint();
    const int pointAt = text.lastIndexOf(point);
    if (digits > 0 && pointAt >= 0) {
        const QString zero = locale.zeroDigit();
        while (text.endsWith(zero))
            text.chop(zero.size());
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

QString formatted(float value, int maximumFractionDigits)
{
    return formatted(double(value), maximumFractionDigits);
}

QString detail::storageText(double value, int maximumFractionDigits, char unit)
{
    return formatted(value, maximumFractionDigits) + QLatin1Char(unit);
}

QString asPrice(int n, int maximumFractionDigits, const std::function<float(int)>& transform)
{
    return formatted(transform ? transform(n) : float(n), maximumFractionDigits);
}

} // namespace am
