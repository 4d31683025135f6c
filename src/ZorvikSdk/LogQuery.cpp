/*
 * Encodes key and value lists as the query part of a log server address. `BuildUrl` relies on
 * `BuildParams`, which has `ConvertValue` write each value as a type tag followed by its escaped
 * text.
 */
#include "ZorvikSdk/LogQuery.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/net/Http.h"

namespace Zorvik::LogQuery {
namespace {

/// In the order of the alternatives of `LogValue::Variant`.
constexpr std::array kTags{"", "_i", "_f", "_b", "_l", "_d", "", "_I", "_F", "_B", "_L", "_D", "_S"};
// The tag is looked up by variant index, so a new alternative needs a tag at the same position;
// this catches a differing count, not a wrong order.
static_assert(kTags.size() == std::variant_size_v<LogValue::Variant>);

struct EscapedText {
    std::string operator()(std::monostate) const { throw std::invalid_argument("a value is null"); }
    template <class T>
    std::string operator()(const T& value) const {
        return engine::Http::Escape(LogValue(value).ToString());
    }
    template <class T>
    std::string operator()(const std::vector<T>& list) const {
        std::vector<std::string> items;
        items.reserve(list.size());
        // Items are escaped one by one before joining, so the ';' between them stays literal: the
        // int list 1, 2 becomes "_I1;2".
        for (const auto& item : list) items.push_back((*this)(item));
        return LogValue(std::move(items)).ToString();
    }
};

}  // namespace

std::string ConvertValue(const LogValue& value) {
    return kTags[value.value.index()] + std::visit(EscapedText(), value.value);
}

std::string BuildParams(const KeyValues& keyValues) {
    if (keyValues.size() % 2 != 0) throw std::invalid_argument("a key has no value");
    std::vector<std::string> keys;
    std::vector<std::string> entries;
    for (size_t i = 0; i < keyValues.size(); i += 2) {
        const std::string key = keyValues[i].ToString();
        const size_t place = std::ranges::find(keys, key) - keys.begin();
        // `keys` and `entries` grow together, so one index serves both. For a=1, b=2, a=3, all
        // ints, the result is "a=_i3&b=_i2".
        if (place == keys.size()) {
            keys.push_back(key);
            entries.emplace_back();
        }
        entries[place] = key + "=" + ConvertValue(keyValues[i + 1]);
    }
    return fmt::format("{}", fmt::join(entries, "&"));
}

std::string BuildUrl(std::string_view baseUrl, std::string_view path, const KeyValues& parameters) {
    const std::string query = BuildParams(parameters);
    return fmt::format("{}/{}{}{}", baseUrl, path, query.empty() ? "" : "?", query);
}

}  // namespace Zorvik::LogQuery
