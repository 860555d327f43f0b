#pragma once
// Compile-time facts about the game's enumerations: how many values each has,
// their names (the simulator and the debug tools print them), and arrays sized
// by an enumeration so that a table with one entry too few or too many does
// not compile.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Constants {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised next to each enumeration with `ENTRIES`, its values in ascending order.
template <typename E>
struct EnumTraits;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::ENTRIES.size();
};

// Number of named values of E.
template <NamedEnum E>
// NOLINTNEXTLINE(readability-identifier-naming): reads like the type trait it is
inline constexpr std::size_t EnumCount = EnumTraits<E>::ENTRIES.size();

// An array with exactly one entry per value of E.
template <NamedEnum E, typename V>
using EnumArray = std::array<V, EnumCount<E>>;

// Builds a std::array of exactly N entries from a braced list; any other length fails to compile.
template <std::size_t N, typename V, std::size_t M>
consteval std::array<V, N> FixedArray(const V (&values)[M]) {
    static_assert(M == N, "wrong number of entries in a fixed-length table");
    std::array<V, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = values[i];
    return out;
}

// Builds an array indexed by E from a braced list holding one entry per value of E.
template <NamedEnum E, typename V, std::size_t M>
consteval EnumArray<E, V> ByEnum(const V (&values)[M]) {
    static_assert(M == EnumCount<E>, "an array indexed by an enumeration needs one entry per value");
    return FixedArray<EnumCount<E>, V>(values);
}

// Position of a value in an array indexed by its enumeration.
template <NamedEnum E>
constexpr std::size_t EnumIndex(E value) {
    auto index = static_cast<std::size_t>(static_cast<std::underlying_type_t<E>>(value));
    assert(index < EnumCount<E> && "enumeration value outside its array");
    return index;
}

// "ROOKIE" for EnemyTypes::ROOKIE; empty for a number without a name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumTraits<E>::ENTRIES) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

// The value named `name` (exact spelling), or nothing.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumTraits<E>::ENTRIES) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Constants
