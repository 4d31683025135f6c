/*
 * Checks JSON from outside before its values reach any field, and writes JSON for display. Parse
 * refuses deep nesting before the library sees the text, and reports that and bad syntax alike as
 * Error. The Convert overloads test type and range first and hand the verdict to Assign, which
 * touches the field only when the value fits.
 */
#include "engine/net/ForeignJson.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

namespace engine::ForeignJson {
namespace {

constexpr int kDeepestNesting = 32;

// Counts brackets outside strings without checking that they match, which is left to the parser. A
// 33rd level open at once is refused.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that in "a\"[" the inner quote does not end the
            // string and the bracket is not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

template <class T>
bool Assign(bool fits, const nlohmann::json& value, T& field) {
    if (fits) value.get_to(field);
    return fits;
}

template <class T>
bool IsNumberWithin(const nlohmann::json& value) {
    using Limits = std::numeric_limits<T>;
    // Tested as a double, before narrowing: 3000000000 is refused for an int, and 1e39 for a
    // float.
    return value.is_number() && value.get<double>() >= Limits::lowest() && value.get<double>() <= Limits::max();
}

}  // namespace

nlohmann::json Parse(std::string_view text) {
    if (NestsTooDeeply(text)) throw Error("the JSON is nested too deeply");
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw Error("the text is not valid JSON");
    return json;
}

std::string Write(const nlohmann::ordered_json& json) {
    const std::string dumped = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The library escapes the C0 controls alone. In the whole UTF-8 that it makes, a DEL, or a C1 control (U+0080 to
    // U+009F: a C2 byte and a second below A0), can stand only in a string, where its escape means the same.
    constexpr unsigned char kDelete = 0x7F;
    constexpr unsigned char kC1Lead = 0xC2;
    constexpr unsigned char kPastC1 = 0xA0;
    std::string written;
    written.reserve(dumped.size());
    for (size_t i = 0; i < dumped.size(); ++i) {
        const auto byte = static_cast<unsigned char>(dumped[i]);
        // After the last byte this value makes the C1 test fail.
        const auto next = i + 1 < dumped.size() ? static_cast<unsigned char>(dumped[i + 1]) : kPastC1;
        if (byte == kDelete) {
            written += "\\u007f";
        } else if (byte == kC1Lead && next < kPastC1) {
            written += fmt::format("\\u{:04x}", next);
            ++i;
        } else {
            written += dumped[i];
        }
    }
    return written;
}

bool Convert(const nlohmann::json& value, bool& field) {
    return Assign(value.is_boolean(), value, field);
}

bool Convert(const nlohmann::json& value, int& field) {
    return Assign(value.is_number_integer() && IsNumberWithin<int>(value), value, field);
}

bool Convert(const nlohmann::json& value, int64_t& field) {
    // Compared exactly, since as a double the largest int64_t rounds up to 2^63 and would let
    // 9223372036854775808 through.
    const bool tooLarge = value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>());
    return Assign(value.is_number_integer() && !tooLarge, value, field);
}

bool Convert(const nlohmann::json& value, float& field) {
    return Assign(IsNumberWithin<float>(value), value, field);
}

bool Convert(const nlohmann::json& value, double& field) {
    return Assign(value.is_number(), value, field);
}

bool Convert(const nlohmann::json& value, std::string& field) {
    return Assign(value.is_string(), value, field);
}

}  // namespace engine::ForeignJson
