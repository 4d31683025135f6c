/*
 * Parses JSON into a shared `File` and hands out views of it, each made of that file, a pointer to
 * one value inside it and the path leading there. Going deeper through `operator[]` or `Items`
 * extends the path, as in `waves[2].speed`. The `Convert` overloads check a value's kind before
 * reading it and reject it through `Fail`, which puts the file and path before the problem.
 */
#include "engine/core/JsonAsset.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// Compares as double before any narrowing: 3000000000 is a whole number, yet too large for an int.
template <class T>
bool HoldsNumberInRangeOf(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    const auto number = value.get<double>();
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

}  // namespace

// Views point into `root`, so each shares ownership of the file, and the tree must stay unchanged
// once parsed.
struct JsonAsset::File {
    std::string name;
    nlohmann::json root;
};

bool JsonAsset::Exists(std::string_view relativePath) {
    std::error_code ignored;
    // With an error code, a failed lookup reads as absent instead of throwing.
    return std::filesystem::exists(App::Current().assetsDir / relativePath, ignored);
}

JsonAsset JsonAsset::Load(std::string_view relativePath) {
    return Parse(Resources::ReadText(relativePath), std::string(relativePath));
}

JsonAsset JsonAsset::Parse(std::string_view text, std::string fileName) {
    const auto file = std::make_shared<File>();
    file->name = std::move(fileName);
    try {
        file->root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file->name, error.what()));
    }
    return {file, file->root, ""};
}

bool JsonAsset::Has(std::string_view key) const {
    const auto found = _value->find(key);
    return found != _value->end() && !found->is_null();
}

bool JsonAsset::IsText() const {
    return _value->is_string();
}

void JsonAsset::RequireObject() const {
    if (!_value->is_object()) Fail("expected an object");
}

JsonAsset JsonAsset::operator[](std::string_view key) const {
    RequireObject();
    // A null field is found here, although `Has` denies it; judging it is left to the conversion.
    const auto found = _value->find(key);
    std::string field = _field.empty() ? std::string(key) : fmt::format("{}.{}", _field, key);
    // This temporary view exists only to carry the absent field's path, giving "a.b: missing"
    // rather than blaming "a".
    if (found == _value->end()) JsonAsset(_file, *_value, field).Fail("missing");
    return {_file, *found, std::move(field)};
}

std::vector<JsonAsset> JsonAsset::Items() const {
    if (!_value->is_array()) Fail("expected a list");
    std::vector<JsonAsset> items;
    // The size before the push is the item's index, so the first is `[0]`.
    for (const auto& item : *_value) items.push_back({_file, item, fmt::format("{}[{}]", _field, items.size())});
    return items;
}

size_t JsonAsset::IndexIn(const std::vector<std::string_view>& names) const {
    const auto text = As<std::string>();
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) Fail(fmt::format("\"{}\" is none of {}", text, fmt::join(names, ", ")));
    return found - names.begin();
}

void JsonAsset::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}{}{}", _file->name, _field, _field.empty() ? "" : ": ", problem));
}

bool JsonAsset::Convert(std::type_identity<bool>) const {
    if (!_value->is_boolean()) Fail("expected true or false");
    return _value->get<bool>();
}

int JsonAsset::Convert(std::type_identity<int>) const {
    // The kind is tested too, since 3.0 is stored as a float and is refused.
    if (!_value->is_number_integer() || !HoldsNumberInRangeOf<int>(*_value)) Fail("expected a whole number");
    return _value->get<int>();
}

float JsonAsset::Convert(std::type_identity<float>) const {
    if (!HoldsNumberInRangeOf<float>(*_value)) Fail("expected a number");
    return _value->get<float>();
}

std::string JsonAsset::Convert(std::type_identity<std::string>) const {
    if (!IsText()) Fail("expected a text");
    return _value->get<std::string>();
}

Color JsonAsset::Convert(std::type_identity<Color>) const {
    // Anything but text becomes empty and fails the length check below; six digits gain an opaque
    // alpha.
    std::string text = IsText() ? As<std::string>() : "";
    if (text.size() == std::string_view("#RRGGBB").size()) text += "FF";
    const char* end = text.data() + text.size();
    uint32_t rgba = 0;
    // Parsing must reach the end, or "#12G456" would pass as 0x12.
    if (text.size() != std::string_view("#RRGGBBAA").size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        Fail("expected a colour such as \"#FF5D73\"");
    }
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace engine
