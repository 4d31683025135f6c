#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Reading and writing JSON whose content the game does not control.
namespace engine::ForeignJson {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `Error` for malformed text, and for nesting so deep that walking it could overflow the stack.
nlohmann::json Parse(std::string_view text);
/// One line that a terminal shows as it stands: every control character is escaped, and bytes that are not UTF-8
/// are replaced instead of raising an error.
std::string Write(const nlohmann::ordered_json& json);

// Each reads `value` into `field`; false, leaving it alone, when the type is wrong or the number does not fit.
bool Convert(const nlohmann::json& value, bool& field);
bool Convert(const nlohmann::json& value, int& field);
bool Convert(const nlohmann::json& value, int64_t& field);
bool Convert(const nlohmann::json& value, float& field);
bool Convert(const nlohmann::json& value, double& field);
bool Convert(const nlohmann::json& value, std::string& field);

/// Reads one member of `object`. A missing or null member leaves `field` alone; so does a wrongly typed one, for
/// which the answer is false.
template <class T>
bool TryRead(const nlohmann::json& object, const char* key, T& field) {
    const auto member = object.find(key);
    return member == object.end() || member->is_null() || Convert(*member, field);
}

/// As `TryRead`, but throws `Error` for a wrongly typed member, or when `object` is none.
template <class T>
void Read(const nlohmann::json& object, const char* key, T& field) {
    if (!object.is_object()) throw Error("an object was expected");
    if (!TryRead(object, key, field)) throw Error(std::string("\"") + key + "\" has the wrong type");
}

}  // namespace engine::ForeignJson
