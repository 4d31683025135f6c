#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Zorvik {

/// A key or value of a logged event; its type travels with it. Pass an enumeration member as its name.
struct LogValue {
    using Variant = std::variant<std::monostate, int, float, bool, int64_t, double, std::string, std::vector<int>,
                                 std::vector<float>, std::vector<bool>, std::vector<int64_t>, std::vector<double>,
                                 std::vector<std::string>>;

    /// The null value, which cannot be sent.
    LogValue() = default;
    LogValue(std::string_view text) : value(std::string(text)) {}
    template <std::convertible_to<Variant> T>
    LogValue(T from) : value(std::move(from)) {}

    /// Numbers in their shortest exact form, "True" or "False", lists joined by ';', null as the empty text.
    [[nodiscard]] std::string ToString() const;
    bool operator==(const LogValue&) const = default;

    Variant value;
};

/// A flat list: key, value, key, value, ... as in `{"skin_index", 4, "minigame_title", "Deer"}`.
using KeyValues = std::vector<LogValue>;

}  // namespace Zorvik
