#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A file of JSON lines in the data folder. When it is full it becomes "<name>.1", replacing the one before, so the
/// two never hold much more than twice the limit.
///
/// A record is on the disk whole or not at all: a write that the disk cuts short is taken back, and what a process
/// that was killed in a write left of a line goes before the next record is written.
class Journal {
public:
    explicit Journal(std::string_view fileName, uintmax_t limitBytes = 256 * 1024);

    /// Adds the Unix time to `record` as "time". False when the disk has refused it: it is dropped, and the first such
    /// failure is warned about.
    bool Append(nlohmann::ordered_json record);
    /// The last record that is whole on the disk, or null when there is none.
    [[nodiscard]] nlohmann::json Newest() const;

private:
    /// Throws when the file cannot be opened.
    [[nodiscard]] bool Write(std::string_view line) const;
    [[nodiscard]] std::filesystem::path Path() const;

    std::string _name;
    uintmax_t _limitBytes;
    bool _warned = false;
};

}  // namespace engine
