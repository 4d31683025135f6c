/*
 * Checks the headers, counts and sizes that the `Formatter` templates write and read, with `Take`
 * as the one place where a reader moves on through its bytes.
 */
#include "engine/storage/Serializer.h"

#include <fmt/core.h>

namespace engine {

void BinaryWriter::WriteHeader(size_t memberCount) {
    // The limit of 249 lets the count fit one byte and keeps it apart from 255, the header of a
    // record that is none.
    if (memberCount > kMostMembers) throw SerializationError(fmt::format("{} members are too many", memberCount));
    Write(static_cast<uint8_t>(memberCount));
}

bool BinaryReader::TakeNullHeader() {
    if (!_left.starts_with(static_cast<char>(BinaryWriter::kNullHeader))) return false;
    Take(1);
    return true;
}

size_t BinaryReader::ReadHeader(size_t mostMembers) {
    uint8_t count = 0;
    Read(count);
    if (count > mostMembers) {
        throw SerializationError(fmt::format("invalid member count {}, {} expected", count, mostMembers));
    }
    return count;
}

size_t BinaryReader::ReadCount() {
    uint32_t count = 0;
    Read(count);
    // A number, text or record takes at least one byte, so 5 elements cannot follow when 4 bytes
    // are left.
    if (count > _left.size()) throw SerializationError("a list is longer than the data");
    return count;
}

std::string_view BinaryReader::Take(size_t size) {
    if (size > _left.size()) throw SerializationError("the data ends too early");
    const std::string_view taken = _left.substr(0, size);
    _left.remove_prefix(size);
    return taken;
}

void BinaryReader::ExpectEnd() const {
    if (!_left.empty()) throw SerializationError("the data goes on after the record");
}

}  // namespace engine
