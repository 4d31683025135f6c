/*
 * Append stamps a record with the time and turns it into one line, which Write puts at the end of
 * the file. Write first cuts off an unfinished line, then moves a full journal aside, and takes
 * its own line back if it fails part way. The line break marks a record as whole, and Newest
 * relies on it too.
 */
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
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

/// Where the last whole line ends: anything after it is what a write cut short left behind. −1 when the file cannot
/// be read.
off_t WholeLinesEnd(int descriptor, off_t size) {
    std::array<char, 4096> block{};
    // Reads backwards in blocks, so a long file costs little: with 5000 bytes the first block
    // covers 904 to 5000 and the second 0 to 904.
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(block.size()));
        if (pread(descriptor, block.data(), end - start, start) != end - start) return -1;
        const auto last = std::find(std::make_reverse_iterator(block.begin() + (end - start)),
                                    std::make_reverse_iterator(block.begin()), '\n');
        // The base of a reverse iterator lies one past the line break it found, which is the end
        // of the whole lines. It equals the start of the block only when there was none.
        if (last.base() != block.begin()) return start + (last.base() - block.begin());
        end = start;
    }
    // No line break at all means that the whole content is a fragment, and Write empties the file.
    return 0;
}

bool WriteWhole(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        // A signal is no failure, and a short write goes on with the rest. A write of nothing
        // counts as failure, so the loop cannot spin.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(written);
    }
    return true;
}

}  // namespace

Journal::Journal(std::string_view fileName, uintmax_t limitBytes) : _name(fileName), _limitBytes(limitBytes) {}

bool Journal::Append(nlohmann::ordered_json record) {
    record["time"] = static_cast<int64_t>(Time::Unix());
    try {
        if (Write(ForeignJson::Write(record) + '\n')) return true;
    } catch (const Files::Unwritable& error) {
        // Not this journal's fault, and said once for every store.
        Files::WarnNotSaving(error.what());
        return false;
    } catch (const std::system_error&) {
    }
    // A false result and an exception both end here. The flag is never reset, so later failures
    // stay silent.
    if (!std::exchange(_warned, true)) Log::Warning("{} cannot be written", Path().string());
    return false;
}

std::filesystem::path Journal::Path() const {
    return App::Current().dataFolder->PathOf(_name);
}

bool Journal::Write(std::string_view line) const {
    DataFolder& folder = *App::Current().dataFolder;
    FileDescriptor file = folder.OpenToAppend(_name);
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) return false;
    off_t end = WholeLinesEnd(file.Get(), status.st_size);
    if (end < 0 || (end < status.st_size && ftruncate(file.Get(), end) != 0)) return false;
    // With the default limit of 262144 and 262000 bytes in the file, a line of 144 still fits and
    // one of 145 moves the journal aside. An empty file is never moved, so a line longer than the
    // limit is still written.
    if (end > 0 && static_cast<uintmax_t>(end) + line.size() > _limitBytes) {
        try {
            folder.Rename(_name, _name + ".1");
            // The old descriptor follows the renamed file, so the journal has to be opened anew
            // before the end goes back to 0.
            file = folder.OpenToAppend(_name);
            end = 0;
        } catch (const Files::Unwritable&) {
            // Passed on so that Append gives the warning shared by every store instead of its own.
            throw;
        } catch (const std::system_error&) {
            // The full journal grows on.
        }
    }
    if (WriteWhole(file.Get(), line)) return true;
    // Room that the disk gave for part of the line is given back, so that the next record begins a line.
    if (ftruncate(file.Get(), end) != 0) Log::Warning("{} keeps part of a record", Path().string());
    return false;
}

nlohmann::json Journal::Newest() const {
    std::string text;
    try {
        text = App::Current().dataFolder->Read(_name).value_or("");
    } catch (const std::system_error&) {
        return nullptr;
    }
    const size_t end = text.rfind('\n');
    if (end == std::string::npos) return nullptr;
    // In "a\nb\nc" the last break is at 3 and the one before at 1, so "b" is read and the
    // unfinished "c" is passed over. A break at 0 is handled apart, as end - 1 would wrap around.
    const size_t begin = text.rfind('\n', end == 0 ? 0 : end - 1);
    const size_t start = begin == std::string::npos || end == 0 ? 0 : begin + 1;
    try {
        return ForeignJson::Parse(std::string_view(text).substr(start, end - start));
    } catch (const ForeignJson::Error&) {
        return nullptr;
    }
}

}  // namespace engine
