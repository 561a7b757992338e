#pragma once
// Bitwise operators for flag sets kept in an enum: combine with & | ^ and shift with
// << >> like their raw integers. Opt in, in the enum's own namespace (like Qt's
// Q_DECLARE_OPERATORS_FOR_FLAGS), so the operators are found wherever the enum is used:
//
//   enum class Feature : quint8 { none = 0, volume = 1, bluetooth = 2 };
//   AM_OPTION_SET_OPERATORS(Feature)
//   Feature f = Feature::volume | Feature::bluetooth;  f <<= 1;
//
// A result is made from the raw value, so it may hold bits that name no flag. Shifts
// follow the rules of the raw integer type rather than the processor's: a negative
// count shifts the other way, and a count at or above the bit width gives 0 (or -1 for
// a right shift of a negative signed value), never undefined behaviour.

#include <QtGlobal>

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace am {

template <std::integral Raw, std::integral Count> constexpr Raw smartShiftRight(Raw value, Count count);

template <std::integral Raw, std::integral Count> constexpr Raw smartShiftLeft(Raw value, Count count)
{
    using U = std::make_unsigned_t<Raw>;
    constexpr auto bits = std::uintmax_t(std::numeric_limits<U>::digits);
    if constexpr (std::is_signed_v<Count>) {
        if (count < 0) // the magnitude, computed without overflow even for the lowest count
            return smartShiftRight(value, std::uintmax_t(0) - std::uintmax_t(count));
    }
    if (std::uintmax_t(count) >= bits)
        return Raw(0);
    return Raw(U(U(value) << unsigned(count)));
}

template <std::integral Raw, std::integral Count> constexpr Raw smartShiftRight(Raw value, Count count)
{
    constexpr auto bits = std::uintmax_t(std::numeric_limits<std::make_unsigned_t<Raw>>::digits);
    if constexpr (std::is_signed_v<Count>) {
        if (count < 0)
            return smartShiftLeft(value, std::uintmax_t(0) - std::uintmax_t(count));
    }
    if (std::uintmax_t(count) >= bits) {
        if constexpr (std::is_signed_v<Raw>)
            return value < 0 ? Raw(-1) : Raw(0);
        return Raw(0);
    }
    return Raw(value >> unsigned(count)); // keeps the sign of a signed value
}

namespace detail {
template <typename E> constexpr auto raw(E e)
{
    return static_cast<std::underlying_type_t<E>>(e);
}
} // namespace detail

} // namespace am

#define AM_OPTION_SET_OPERATORS(E)                                                                           \
    [[maybe_unused]] constexpr E operator&(E a, E b)                                                         \
    {                                                                                                        \
        return E(::am::detail::raw(a) & ::am::detail::raw(b));                                               \
    }                                                                                                        \
    [[maybe_unused]] constexpr E operator|(E a, E b)                                                         \
    {                                                                                                        \
        return E(::am::detail::raw(a) | ::am::detail::raw(b));                                               \
    }                                                                                                        \
    [[maybe_unused]] constexpr E operator^(E a, E b)                                                         \
    {                                                                                                        \
        return E(::am::detail::raw(a) ^ ::am::detail::raw(b));                                               \
    }                                                                                                        \
    [[maybe_unused]] constexpr E& operator&=(E& a, E b)                                                      \
    {                                                                                                        \
        return a = a & b;                                                                                    \
    }                                                                                                        \
    [[maybe_unused]] constexpr E& operator|=(E& a, E b)                                                      \
    {                                                                                                        \
        return a = a | b;                                                                                    \
    }                                                                                                        \
    [[maybe_unused]] constexpr E& operator^=(E& a, E b)                                                      \
    {                                                                                                        \
        return a = a ^ b;                                                                                    \
    }                                                                                                        \
    template <std::integral Count> constexpr E operator<<(E a, Count n)                                      \
    {                                                                                                        \
        return E(::am::smartShiftLeft(::am::detail::raw(a), n));                                             \
    }                                                                                                        \
    template <std::integral Count> constexpr E operator>>(E a, Count n)                                      \
    {                                                                                                        \
        return E(::am::smartShiftRight(::am::detail::raw(a), n));                                            \
    }                                                                                                        \
    template <std::integral Count> constexpr E& operator<<=(E& a, Count n)                                   \
    {                                                                                                        \
        return a = a << n;                                                                                   \
    }                                                                                                        \
    template <std::integral Count> constexpr E& operator>>=(E& a, Count n)                                   \
    {                                                                                                        \
        return a = a >> n;                                                                                   \
    }
