#include "engine/services/Journal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/ForeignJson.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(const fs::path& path)
        : value(open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, DEFFILEMODE)) {}
    ~Descriptor() {
        if (value >= 0) close(value);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int value;
};

/// Where the last whole line ends: anything after it is what a write cut short left behind. −1 when the file cannot
/// be read.
off_t WholeLinesEnd(int descriptor, off_t size) {
    std::array<char, 4096> block{};
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(block.size()));
        if (pread(descriptor, block.data(), end - start, start) != end - start) return -1;
        const auto last = std::find(std::make_reverse_iterator(block.begin() + (end - start)),
                                    std::make_reverse_iterator(block.begin()), '\n');
        if (last.base() != block.begin()) return start + (last.base() - block.begin());
        end = start;
    }
    return 0;
}

bool WriteWhole(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(written);
    }
    return true;
}

}  // namespace

Journal::Journal(std::string_view fileName, uintmax_t limitBytes)
    : _path(App::Current().dataDir / fileName), _held(App::Current().holdsDataDir), _limitBytes(limitBytes) {}

bool Journal::Append(nlohmann::ordered_json record) {
    record["time"] = static_cast<int64_t>(Time::Unix());
    const bool written = Write(ForeignJson::Write(record) + '\n');
    if (!written && !std::exchange(_warned, true)) Log::Warning("{} cannot be written", _path.string());
    return written;
}

bool Journal::Write(std::string_view line) const {
    if (!_held) return false;
    std::optional<Descriptor> file(std::in_place, _path);
    struct stat status {};
    if (file->value < 0 || fstat(file->value, &status) != 0) return false;
    off_t end = WholeLinesEnd(file->value, status.st_size);
    if (end < 0 || (end < status.st_size && ftruncate(file->value, end) != 0)) return false;
    if (end > 0 && static_cast<uintmax_t>(end) + line.size() > _limitBytes &&
        rename(_path.c_str(), (fs::path(_path) += ".1").c_str()) == 0) {
        file.emplace(_path);
        if (file->value < 0) return false;
        end = 0;
    }
    if (WriteWhole(file->value, line)) return true;
    // Room that the disk gave for part of the line is given back, so that the next record begins a line.
    if (ftruncate(file->value, end) != 0) Log::Warning("{} keeps part of a record", _path.string());
    return false;
}

nlohmann::json Journal::Newest() const {
    const std::string text = Files::Read(_path).value_or("");
    const size_t end = text.rfind('\n');
    if (end == std::string::npos) return nullptr;
    const size_t begin = text.rfind('\n', end == 0 ? 0 : end - 1);
    const size_t start = begin == std::string::npos || end == 0 ? 0 : begin + 1;
    try {
        return ForeignJson::Parse(std::string_view(text).substr(start, end - start));
    } catch (const ForeignJson::Error&) {
        return nullptr;
    }
}

}  // namespace engine
