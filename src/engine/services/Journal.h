#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A file of JSON lines in the data folder. When it is full it becomes "<name>.1", replacing the one before, so the
/// two never hold much more than twice the limit.
class Journal {
public:
    explicit Journal(std::string_view fileName, uintmax_t limitBytes = 256 * 1024);

    /// Adds the Unix time to `record` as "time". A failure to write is warned about once.
    void Append(nlohmann::ordered_json record);

private:
    std::filesystem::path _path;
    uintmax_t _limitBytes;
    bool _warned = false;
};

}  // namespace engine
