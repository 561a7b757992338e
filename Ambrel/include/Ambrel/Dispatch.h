#pragma once
// Hops to the GUI (main) thread, and merging of maps.
//
// MainAsync posts the work to the application object's thread and returns at once;
// MainExecute runs it at once when already on that thread; MainAfter runs it there once
// the delay has passed (a delay of 0 still waits for the event loop). Work posted from
// one thread runs in the order it was posted. No work is run twice; work posted while
// no application object exists is run nowhere and reported once in the log.

#include <QHash>
#include <QMap>
#include <QObject>

#include <functional>
#include <optional>
#include <type_traits>

namespace am {

using Work = std::function<void()>;

void MainAsync(Work work);
void MainExecute(Work work);
void MainAfter(double seconds, Work work);
// The same on the thread of the given object (a worker's "queue"); the work is dropped
// when the object is destroyed first.
void asyncAfter(QObject* queue, double seconds, Work work);

// Whether the calling thread is the application object's thread.
bool isMainThread();

} // namespace am

namespace am::detail {
template <typename M> struct IsMergeableMap : std::false_type {
};
template <typename K, typename V> struct IsMergeableMap<QMap<K, V>> : std::true_type {
};
template <typename K, typename V> struct IsMergeableMap<QHash<K, V>> : std::true_type {
};
} // namespace am::detail

// Map merges (QMap, QHash): the left map with every entry of the right one stored into
// it (the right value wins for a key on both sides). An absent side gives the other
// operand. Declared beside Qt's own map types, so they are found wherever maps are used.
template <typename M>
requires am::detail::IsMergeableMap<M>::value M operator+(M left, const M& right)
{
    left.insert(right);
    return left;
}
template <typename M>
requires am::detail::IsMergeableMap<M>::value M operator+(const std::optional<M>& left, const M& right)
{
    return left ? *left + right : right;
}
template <typename M>
requires am::detail::IsMergeableMap<M>::value M operator+(const M& left, const std::optional<M>& right)
{
    return right ? left + *right : left;
}
