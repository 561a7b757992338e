#pragma once
// An ordered list that never holds two equal elements, meant for short lists such as
// recent choices. Every way of putting an element in removes the other copy of it, so
// the list can only change through append, insert, set and swapAt: there is no range
// assignment that could write a duplicate half-way through and lose elements.

#include <QList>

#include <algorithm>
#include <initializer_list>

namespace am {

namespace detail {
// Keeps an element when its own position is the first (or last) at which it occurs.
template <typename T> QList<T> keepOneOccurrence(const QList<T>& array, bool keepLast)
{
    QList<T> kept;
    kept.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const T& v = array.at(i);
        if ((keepLast ? array.lastIndexOf(v) : array.indexOf(v)) == i)
            kept.append(v);
    }
    return kept;
}
} // namespace detail

// The first occurrence of each element, in order.
template <typename T> QList<T> removeDuplicateAtTrailing(const QList<T>& array)
{
    return detail::keepOneOccurrence(array, false);
}

// The last occurrence of each element, in order.
template <typename T> QList<T> removeDuplicateAtLeading(const QList<T>& array)
{
    return detail::keepOneOccurrence(array, true);
}

template <typename T> class UniqueElementArray {
public:
    using value_type = T;
    using const_iterator = typename QList<T>::const_iterator;
    using iterator = const_iterator; // elements change only through set(), never through an iterator

    UniqueElementArray() = default;
    UniqueElementArray(std::initializer_list<T> elements)
        : _array(removeDuplicateAtTrailing(QList<T>(elements)))
    {
    }
    explicit UniqueElementArray(const QList<T>& array) : _array(removeDuplicateAtTrailing(array)) {}
    // From a slice (any range of T), keeping the first occurrence of each element.
    template <typename It>
    UniqueElementArray(It first, It last) : _array(removeDuplicateAtTrailing(QList<T>(first, last)))
    {
    }

    qsizetype startIndex() const { return 0; }
    qsizetype endIndex() const { return _array.size(); }
    qsizetype count() const { return _array.size(); }
    qsizetype size() const { return _array.size(); }
    bool isEmpty() const { return _array.isEmpty(); }

    const_iterator begin() const { return _array.cbegin(); }
    const_iterator end() const { return _array.cend(); }

    // Position p must be below count().
    const T& operator[](qsizetype p) const { return _array.at(p); }
    const T& at(qsizetype p) const { return _array.at(p); }
    const QList<T>& elements() const { return _array; }

    // Puts v at position p; another element equal to v goes. When that other copy stood
    // before p, v ends at p - 1. Returns false (and changes nothing) for a position
    // outside 0 to count() - 1.
    bool set(qsizetype p, const T& v)
    {
        if (p < 0 || p >= _array.size())
            return false;
        _array[p] = v;
        for (qsizetype q = 0; q < _array.size(); ++q) {
            if (q != p && _array.at(q) == v) {
                _array.removeAt(q);
                break;
            }
        }
        return true;
    }

    // Puts the element last; a copy already present is removed first (so it moves).
    void append(const T& v)
    {
        uniquefy(v);
        _array.append(v);
    }

    // Puts the element at position p (0 to count()). When an equal element stood before
    // p, it goes and the new one ends at p - 1; when it stood at or after p, it goes and
    // the new one stays at p. Returns false (and changes nothing) for a bad position.
    bool insert(const T& v, qsizetype p)
    {
        if (p < 0 || p > _array.size())
            return false;
        const qsizetype q = _array.indexOf(v);
        _array.insert(p, v);
        if (q < 0)
            return true;
        _array.removeAt(q < p ? q : q + 1);
        return true;
    }

    // Exchanges two elements; returns false for a position outside the list.
    bool swapAt(qsizetype i, qsizetype j)
    {
        if (i < 0 || j < 0 || i >= _array.size() || j >= _array.size())
            return false;
        _array.swapItemsAt(i, j);
        return true;
    }

    // Reorders so that the elements for which the predicate is false come first; returns
    // the position of the first element for which it is true. Works through swapAt only.
    template <typename Pred> qsizetype partition(Pred belongsInSecondPartition)
    {
        qsizetype first = 0;
        for (qsizetype i = 0; i < _array.size(); ++i) {
            if (!belongsInSecondPartition(_array.at(i)))
                swapAt(first++, i);
        }
        return first;
    }

    friend bool operator==(const UniqueElementArray& a, const UniqueElementArray& b)
    {
        return a._array == b._array;
    }

private:
    void uniquefy(const T& v) { _array.removeOne(v); }

    QList<T> _array;
};

} // namespace am
