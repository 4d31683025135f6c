#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Ostrel {
namespace detail {

/// The compiler spells a template's argument as "... [with auto Value = Scope::Member]", or as a cast of a number.
template <auto Value>
constexpr auto MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

}  // namespace detail

/// The name of a scoped enumeration's member with a value from 0 to 31; any other value is given as its number.
template <class Enum>
std::string EnumName(Enum value) {
    static constexpr auto kNames = []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::array{detail::MemberName<static_cast<Enum>(Values)>()...};
    }
    (std::make_integer_sequence<int, 32>());
    const auto index = static_cast<size_t>(value);
    const bool named = index < kNames.size() && !kNames[index].empty();
    return named ? std::string(kNames[index]) : std::to_string(static_cast<long>(value));
}

}  // namespace Ostrel
