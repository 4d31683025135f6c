#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The compact encoding of saved records. A number is its little-endian bytes and a bool one byte; a text or list is a
// 32-bit count and its elements; a record is one header byte, its member count or 255 for none, and its members.
namespace engine {

struct SerializationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Specialise it, with static `Serialize(writer, value)` and `Deserialize(reader, value)`, to give a type an encoding.
/// A record gets one by listing its members: `auto Members() { return std::tie(level, name); }`.
template <class T>
struct Formatter {};

class BinaryWriter {
public:
    static constexpr uint8_t kMostMembers = 249;
    static constexpr uint8_t kNullHeader = 255;

    template <class T>
    void Write(const T& value) {
        Formatter<T>::Serialize(*this, value);
    }
    void WriteHeader(size_t memberCount);

    std::string bytes;
};

/// Whatever does not fit the bytes throws a `SerializationError`.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : _left(bytes) {}

    template <class T>
    void Read(T& value) {
        Formatter<T>::Deserialize(*this, value);
    }
    /// Takes the header of a record that is none, if that is what comes next.
    bool TakeNullHeader();
    /// The member count, which may be lower in data from an older version.
    size_t ReadHeader(size_t mostMembers);
    /// The length of a text or list; never more than the bytes left, so that garbage cannot exhaust the memory.
    size_t ReadCount();
    std::string_view Take(size_t size);
    void ExpectEnd() const;

private:
    std::string_view _left;
};

template <class T>
concept Serializable = requires(BinaryWriter& writer, const T& value) {
    Formatter<T>::Serialize(writer, value);
};

template <class T>
requires std::is_arithmetic_v<T>
struct Formatter<T> {
    static_assert(std::endian::native == std::endian::little);

    static void Serialize(BinaryWriter& writer, T value) {
        writer.bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    static void Deserialize(BinaryReader& reader, T& value) {
        const std::string_view bytes = reader.Take(sizeof(T));
        if (std::is_same_v<T, bool> && static_cast<uint8_t>(bytes[0]) > 1) throw SerializationError("invalid bool");
        std::memcpy(&value, bytes.data(), sizeof(T));
    }
};

template <class List>
struct ListFormatter {
    static void Serialize(BinaryWriter& writer, const List& list) {
        writer.Write(static_cast<uint32_t>(list.size()));
        for (const auto& element : list) writer.Write(element);
    }
    static void Deserialize(BinaryReader& reader, List& list) {
        list.clear();
        list.resize(reader.ReadCount());
        for (auto& element : list) reader.Read(element);
    }
};
template <>
struct Formatter<std::string> : ListFormatter<std::string> {};
template <Serializable T>
struct Formatter<std::vector<T>> : ListFormatter<std::vector<T>> {};

template <class T>
concept HasMembers = requires(T& record) {
    record.Members();
};

template <HasMembers T>
struct Formatter<T> {
    static constexpr size_t kCount = std::tuple_size_v<decltype(std::declval<T&>().Members())>;

    static void Serialize(BinaryWriter& writer, const T& record) {
        writer.WriteHeader(kCount);
        // The members are only read; the cast spares every record a second, const list of them.
        std::apply([&](const auto&... members) { (writer.Write(members), ...); }, const_cast<T&>(record).Members());
    }
    static void Deserialize(BinaryReader& reader, T& record) {
        [[maybe_unused]] const auto read = [&reader, stored = reader.ReadHeader(kCount)](size_t index, auto& member) {
            if (index < stored) reader.Read(member);
        };
        [[maybe_unused]] size_t index = 0;
        std::apply([&](auto&... members) { (read(index++, members), ...); }, record.Members());
    }
};

/// For a record, which begins with a header, that may be none.
template <Serializable T>
struct Formatter<std::optional<T>> {
    static_assert(!std::is_arithmetic_v<T> && !std::is_base_of_v<ListFormatter<T>, Formatter<T>>);

    static void Serialize(BinaryWriter& writer, const std::optional<T>& record) {
        record ? writer.Write(*record) : writer.Write(BinaryWriter::kNullHeader);
    }
    static void Deserialize(BinaryReader& reader, std::optional<T>& record) {
        if (reader.TakeNullHeader()) return record.reset();
        reader.Read(record ? *record : record.emplace());
    }
};

}  // namespace engine
