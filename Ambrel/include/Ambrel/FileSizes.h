#pragma once
// Sizes of files and folder trees on disk, and short texts for byte counts and numbers.
//
//   am::size(folder)                -> bytes of everything below the folder
//   am::asStorage(1536, 2)          -> "1.5K"
//   am::formatted(1234.567, 2)      -> "1,234.57" in an English locale

#include <QString>
#include <QtGlobal>

#include <concepts>
#include <functional>
#include <limits>
#include <utility>

namespace am {

// The size of one item as its own attributes give it (a symbolic link counts as the
// link, never as its target); 0 when nothing is there or it cannot be read. Logs one
// informational line per measured item.
quint64 fileSize(const QString& path);

// The size of a file, or the total of every item below a folder at every depth
// (sub-folders count with their own attribute size; links inside are not followed). A
// path that is itself a link counts as the link, whatever it points to. 0 for a missing
// path; never fails.
quint64 size(const QString& path);

// Units of 1024, defined for the integer types that can hold them.
template <std::integral T>
requires(std::numeric_limits<T>::max() >= 1024) inline constexpr T aKB = T(1024);
template <std::integral T>
requires(std::numeric_limits<T>::max() >= 1048576LL) inline constexpr T aMB = T(1048576LL);
template <std::integral T>
requires(std::numeric_limits<T>::max() >= 1073741824LL) inline constexpr T aGB = T(1073741824LL);
template <std::integral T>
requires(std::numeric_limits<T>::max() >= 1099511627776LL) inline constexpr T aTB = T(1099511627776LL);

// The number in the current locale's decimal style with at most the given fraction
// digits (half-even rounding, no trailing zeros, the locale's grouping).
QString formatted(double value, int maximumFractionDigits);
QString formatted(float value, int maximumFractionDigits);

namespace detail {
QString storageText(double value, int maximumFractionDigits, char unit);
}

// "1024B", "1.5K", "1,024K", "1M", ... : bytes up to and including 1024 as plain digits,
// then K, M, G and T. Works for every integer type: a unit the type cannot hold is
// simply never exceeded.
template <std::integral T> QString asStorage(T n, int maximumFractionDigits)
{
    if (std::cmp_less_equal(n, 1024LL))
        return QString::number(n) + QLatin1Char('B');
    if (std::cmp_less_equal(n, 1048576LL))
        return detail::storageText(double(n) / 1024.0, maximumFractionDigits, 'K');
    if (std::cmp_less_equal(n, 1073741824LL))
        return detail::storageText(double(n) / 1048576.0, maximumFractionDigits, 'M');
    if (std::cmp_less_equal(n, 1099511627776LL))
        return detail::storageText(double(n) / 1073741824.0, maximumFractionDigits, 'G');
    return detail::storageText(double(n) / 1099511627776.0, maximumFractionDigits, 'T');
}

// The transform's result for n, formatted as above. The transform is called once.
QString asPrice(int n, int maximumFractionDigits, const std::function<float(int)>& transform);

} // namespace am
