#include "engine/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

void WriteAndFlush(const fs::path& path, std::string_view content, Readers readers) {
    // A new file, so that it has the right permissions before it has any content.
    unlink(path.c_str());
    const mode_t mode = readers == Readers::OwnerOnly ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const std::unique_ptr<FILE, int (*)(FILE*)> file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose);
    const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
}

/// Makes a rename inside the folder outlast a power cut, where the file system allows it.
void FlushFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return {};
    const std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void WriteAtomically(const fs::path& path, std::string_view content, Readers readers) {
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path draft = fs::path(path) += ".tmp";
    try {
        WriteAndFlush(draft, content, readers);
        fs::rename(draft, path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    FlushFolder(folder);
}

fs::path SetAside(const fs::path& path, std::initializer_list<std::string_view> companions) {
    // A link counts as what stands at its own name, wherever it points, or even where it points nowhere.
    const auto stands = [](const std::string& name) {
        std::error_code absent;
        return fs::exists(fs::symlink_status(name, absent));
    };
    const auto numbered = [&](int number) { return fmt::format("{}.damaged-{}", path.string(), number); };
    const auto taken = [&](int number) {
        return stands(numbered(number)) || std::ranges::any_of(companions, [&](std::string_view companion) {
                   return stands(numbered(number) + std::string(companion));
               });
    };
    int number = 1;
    while (taken(number)) ++number;
    // The companions first, so that the file is never found without them.
    for (const std::string_view companion : companions) {
        const std::string name = path.string() + std::string(companion);
        if (stands(name)) fs::rename(name, numbered(number) + std::string(companion));
    }
    if (stands(path.string())) fs::rename(path, numbered(number));
    return numbered(number);
}

NotHeld::NotHeld() : std::system_error(std::make_error_code(std::errc::permission_denied)) {}

const char* NotHeld::what() const noexcept {
    return "this copy of the game could not make the folder when it started, so it keeps nothing there";
}

void CheckHeld() {
    if (!App::Current().holdsDataDir) throw NotHeld();
}

namespace {

struct Warning {
    bool given = false;
};

}  // namespace

void WarnNotSaving(std::string_view reason) {
    if (std::exchange(Global<Warning>().given, true)) return;
    Log::Warning("Progress cannot be saved in {}: {}", App::Current().dataDir.string(), reason);
}

void NoteSavingAgain() {
    if (!std::exchange(Global<Warning>().given, false)) return;
    Log::Warning("Progress is saved in {} again", App::Current().dataDir.string());
}

FolderLock::Taken::Taken(const fs::path& folder)
    : std::runtime_error(folder.string() + " is held by another process") {}

FolderLock::Unheld::Unheld(const fs::path& folder, int error)
    : std::runtime_error(folder.string() + " cannot be held: " + std::generic_category().message(error)) {}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code made;
    fs::create_directories(folder, made);
    // A lock on the folder itself, so that there is no file to make, and none to be left behind.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that can be neither made nor found holds nothing, and nothing can be written there either.
    if (_descriptor < 0 && made && (errno == ENOENT || errno == ENOTDIR)) return;
    if (_descriptor < 0) throw Unheld(folder, errno);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(_descriptor);
    _descriptor = -1;
    if (error == EWOULDBLOCK) throw Taken(folder);
    throw Unheld(folder, error);
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

}  // namespace engine::Files
