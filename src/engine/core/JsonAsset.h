#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

/// A read-only view of one value in a JSON file under the assets folder, cheap to copy. Whatever is missing or of the
/// wrong kind throws a `std::runtime_error` that names the file and the field.
///
/// A value reads as bool, int, float, `std::string`, `Vec2`, `Vec2Int` or `Vec3` (lists of numbers), `Color`
/// ("#RRGGBB" or "#RRGGBBAA"), `JsonAsset`, a record with `static T Read(const JsonAsset&)`, or a vector of these.
class JsonAsset {
public:
    static bool Exists(std::string_view relativePath);
    static JsonAsset Load(std::string_view relativePath);
    /// `fileName` is what errors call the text. Comments are allowed.
    static JsonAsset Parse(std::string_view text, std::string fileName);

    /// False also when the field is null or this is no object.
    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] bool IsText() const;
    [[nodiscard]] JsonAsset operator[](std::string_view key) const;
    /// The elements of a list.
    [[nodiscard]] std::vector<JsonAsset> Items() const;

    template <class T>
    [[nodiscard]] T As() const {
        return Convert(std::type_identity<T>());
    }
    template <class T>
    [[nodiscard]] T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    /// The fallback stands in for an absent field, never for a malformed one.
    template <class T>
    [[nodiscard]] T Get(std::string_view key, T fallback) const {
        RequireObject();
        if (Has(key)) return Get<T>(key);
        return fallback;
    }
    [[nodiscard]] std::string Get(std::string_view key, const char* fallback) const {
        return Get<std::string>(key, std::string(fallback));
    }
    /// Empty when the field is absent.
    template <class T = JsonAsset>
    [[nodiscard]] std::vector<T> List(std::string_view key) const {
        return Get(key, std::vector<T>());
    }
    /// What this text stands for: `json["axis"].OneOf<Axis>({{"x", Axis::X}, {"y", Axis::Y}})`.
    template <class T>
    [[nodiscard]] T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::vector<std::string_view> names;
        for (const auto& choice : choices) names.push_back(choice.first);
        return choices.begin()[IndexIn(names)].second;
    }
    /// The position of this text among `names`.
    [[nodiscard]] size_t IndexIn(const std::vector<std::string_view>& names) const;

    /// Rejects this value for a reason of the reader's own.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct File;

    JsonAsset(std::shared_ptr<const File> file, const nlohmann::json& value, std::string field)
        : _file(std::move(file)), _value(&value), _field(std::move(field)) {}

    void RequireObject() const;

    [[nodiscard]] bool Convert(std::type_identity<bool>) const;
    [[nodiscard]] int Convert(std::type_identity<int>) const;
    [[nodiscard]] float Convert(std::type_identity<float>) const;
    [[nodiscard]] std::string Convert(std::type_identity<std::string>) const;
    [[nodiscard]] Color Convert(std::type_identity<Color>) const;
    [[nodiscard]] JsonAsset Convert(std::type_identity<JsonAsset>) const { return *this; }
    template <int N, class T>
    [[nodiscard]] glm::vec<N, T> Convert(std::type_identity<glm::vec<N, T>>) const {
        const std::vector<T> numbers = As<std::vector<T>>();
        if (numbers.size() != N) Fail("expected " + std::to_string(N) + " numbers");
        glm::vec<N, T> result;
        for (int i = 0; i < N; ++i) result[i] = numbers[i];
        return result;
    }
    template <class T>
    [[nodiscard]] std::vector<T> Convert(std::type_identity<std::vector<T>>) const {
        std::vector<T> values;
        for (const JsonAsset& item : Items()) values.push_back(item.As<T>());
        return values;
    }
    template <class Record>
    [[nodiscard]] Record Convert(std::type_identity<Record>) const {
        return Record::Read(*this);
    }

    std::shared_ptr<const File> _file;
    const nlohmann::json* _value;
    std::string _field;
};

}  // namespace engine
