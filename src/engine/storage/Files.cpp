#include "engine/storage/Files.h"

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
#include "engine/storage/DataFolder.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

/// Writes a new file, so that it has the right permissions before it has any content, and waits for the disk.
void WriteAndFlush(int folder, const std::string& name, std::string_view content, Readers readers) {
    unlinkat(folder, name.c_str(), 0);
    const mode_t mode = readers == Readers::OwnerOnly ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    const int descriptor = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    const std::unique_ptr<FILE, int (*)(FILE*)> file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose);
    const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category());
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
    const FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
    WriteAtomically(descriptor.Get(), path.filename().string(), content, readers, path);
}

void WriteAtomically(int folder, std::string_view name, std::string_view content, Readers readers,
                     const fs::path& shown) {
    const std::string draft = std::string(name) + ".tmp";
    try {
        WriteAndFlush(folder, draft, content, readers);
        if (renameat(folder, draft.c_str(), folder, std::string(name).c_str()) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
    } catch (const std::system_error& error) {
        unlinkat(folder, draft.c_str(), 0);
        throw std::system_error(error.code(), "cannot write " + shown.string());
    }
    // Makes the rename outlast a power cut, where the file system allows it.
    fsync(folder);
}

NotHeld::NotHeld() : Unwritable(std::make_error_code(std::errc::permission_denied)) {}

const char* NotHeld::what() const noexcept {
    return "this copy of the game could not make the folder when it started, so it keeps nothing there";
}

Moved::Moved() : Unwritable(std::make_error_code(std::errc::no_such_file_or_directory)) {}

const char* Moved::what() const noexcept {
    return "the folder has been moved, removed or replaced since this copy of the game took it, so it keeps nothing "
           "there any more";
}

void CheckHeld() {
    App::Current().dataFolder->CheckWritable();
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
    // A folder that can be neither made nor found holds nothing, and nothing can be written there either: so too one
    // whose name is too long for the system, or leads round a loop of links.
    if (_descriptor < 0 && made && (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == ELOOP))
        return;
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
