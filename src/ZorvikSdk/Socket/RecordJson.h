#pragma once

#include <map>
#include <optional>
#include <vector>

#include "ZorvikSdk/Base.h"
#include "ZorvikSdk/Text.h"
#include "engine/net/ForeignJson.h"

/// JSON for records that list their fields with `ZORVIK_RECORD_FIELDS`.
namespace Zorvik::RecordJson {
namespace detail {

template <class T>
concept Record = requires(const T& record) {
    record.VisitFields([](auto&&...) {});
};

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

inline std::string TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return std::string(Trimmed(name));
}

template <class T>
void ForEachField(T& record, auto visit) {
    record.VisitFields([&](std::string_view names, auto&... fields) { (visit(TakeName(names), fields), ...); });
}

}  // namespace detail

template <class T>
nlohmann::ordered_json Write(const T& value) {
    using Json = nlohmann::ordered_json;
    if constexpr (detail::Record<T>) {
        Json json = Json::object();
        detail::ForEachField(value, [&](const std::string& name, const auto& field) { json[name] = Write(field); });
        return json;
    } else if constexpr (detail::kIsA<T, std::optional>) {
        return value ? Write(*value) : Json();
    } else if constexpr (detail::kIsA<T, std::vector>) {
        Json json = Json::array();
        for (const auto& item : value) json.push_back(Write(item));
        return json;
    } else {
        return value;
    }
}

/// Unknown members are ignored, and missing or null ones keep their defaults. Throws `ForeignJson::Error`, naming
/// the field but never its content, when something has the wrong type.
template <class T>
T Read(const nlohmann::json& json, const std::string& name = "the payload") {
    const auto require = [&](bool fits) {
        if (!fits) throw ForeignJson::Error(name + " has the wrong type");
    };
    T value{};
    if constexpr (detail::Record<T>) {
        require(json.is_object());
        detail::ForEachField(value, [&]<class Field>(const std::string& key, Field& field) {
            const auto member = json.find(key);
            if (member != json.end() && !member->is_null()) field = Read<Field>(*member, '"' + key + '"');
        });
    } else if constexpr (detail::kIsA<T, std::optional>) {
        value = Read<typename T::value_type>(json, name);
    } else if constexpr (detail::kIsA<T, std::vector>) {
        require(json.is_array());
        for (const auto& item : json) value.push_back(Read<typename T::value_type>(item, "an item of " + name));
    } else if constexpr (detail::kIsA<T, std::map>) {
        require(json.is_object());
        for (const auto& [key, item] : json.items()) {
            if (!item.is_null()) value[key] = Read<typename T::mapped_type>(item, "an entry of " + name);
        }
    } else {
        require(ForeignJson::Convert(json, value));
    }
    return value;
}

}  // namespace Zorvik::RecordJson
