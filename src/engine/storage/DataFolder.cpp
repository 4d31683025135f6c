/*
 * Turns a name such as "a/b" into an open folder and a last part, then does its file work through
 * system calls that take that folder's descriptor. Each public operation here except the bare
 * check starts with Find, which runs CheckWritable, so a folder that is not held or has been lost
 * throws before a file is touched. Writing and appending then pass through Clear, which moves an
 * unfit occupant away by way of SetAsideAt. Descriptors are owned by FileDescriptor, and failures
 * leave as system errors that carry the path.
 */
#include "engine/storage/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::system_error Failure(int error, const fs::path& shown) {
    return {error, std::generic_category(), shown.string()};
}

// EINVAL is chosen by hand: no system call has failed here, so errno has nothing to tell.
std::system_error NotPlain(const fs::path& shown) {
    return {EINVAL, std::generic_category(), shown.string() + " is not a plain file of its own"};
}

/// A plain file with a single name: no other name can lead another program's file here, or this one's elsewhere.
bool IsPlainOwn(const struct stat& status) {
    // A file with a second hard link has a count of 2 and is refused. A symbolic link fails the
    // first test when its status was taken without following it.
    return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

/// What stands at a name, without following a link; none when nothing does.
std::optional<struct stat> Standing(int folder, const std::string& name) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {};
    return status;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (_value >= 0) close(_value);
}

// The source is left at -1, so its destructor closes nothing and the number has one owner.
FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : _value(std::exchange(other._value, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test, moving an object onto itself would close the descriptor it goes on
    // holding.
    if (this != &other) {
        if (_value >= 0) close(_value);
        _value = std::exchange(other._value, -1);
    }
    return *this;
}

// The duplicate shares the original's open file description, so a flock taken through that one
// lasts until both are closed. A value of -1 leaves the opening to CheckWritable.
DataFolder::DataFolder(fs::path path, bool held, int descriptor)
    : _path(std::move(path)),
      _held(held),
      _descriptor(held && descriptor >= 0 ? fcntl(descriptor, F_DUPFD_CLOEXEC, 0) : -1) {}

void DataFolder::CheckWritable() {
    if (!_held) throw Files::NotHeld();
    if (!_lost) {
        if (!_descriptor) {
            _descriptor = FileDescriptor(open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!_descriptor) throw Failure(errno, _path);
        }
        // The folder at the path, wherever links lead, must still be the one held: not another of its name.
        struct stat held {};
        struct stat named {};
        // Device and inode together identify a folder. If it is renamed and another is made at the
        // path, the inodes differ; if it is deleted, its link count falls to 0. A failure of
        // either status call counts as lost too.
        if (fstat(_descriptor.Get(), &held) == 0 && held.st_nlink > 0 && stat(_path.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            return;
        }
        // Later calls skip the comparison and go straight to the throw, even if the folder comes
        // back to its path.
        _lost = true;
        Files::WarnNotSaving(Files::Moved().what());
    }
    throw Files::Moved();
}

DataFolder::Place DataFolder::Find(std::string_view name) {
    CheckWritable();
    std::vector<std::string> parts;
    // "Ostrel.Data/DataSettings" gives two parts: the first is opened below, the second becomes
    // the place's name. The name must not be empty, since back() needs a part.
    for (const auto part : std::views::split(name, '/')) parts.emplace_back(part.begin(), part.end());
    // A duplicate, because the place closes its folder when it steps down or ends, and _descriptor
    // must stay open.
    Place place{FileDescriptor(fcntl(_descriptor.Get(), F_DUPFD_CLOEXEC, 0)), parts.back()};
    parts.pop_back();
    for (const std::string& part : parts) {
        // The next folder is opened relative to the current one before the assignment closes the
        // latter. O_NOFOLLOW at each step makes a link fail instead of leading elsewhere.
        place.folder =
            FileDescriptor(openat(place.folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!place.folder) throw Failure(errno, PathOf(name));
    }
    return place;
}

std::optional<std::string> DataFolder::Read(std::string_view name, size_t largest) {
    // Even to be read, the folder must still be the held one: another copy may hold what has its name now.
    const Place place = Find(name);
    // O_NONBLOCK keeps the opening of a pipe from waiting for a writer; the plain-file test then
    // refuses it. ENOENT here concerns the last part alone, as a folder missing on the way has
    // already thrown in Find.
    const FileDescriptor file(
        openat(place.folder.Get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file && errno == ENOENT) return {};
    if (!file) throw Failure(errno, PathOf(name));
    struct stat status {};
    // Asks about the opened file and not its name, so what is tested is what is read.
    if (fstat(file.Get(), &status) != 0) throw Failure(errno, PathOf(name));
    if (!IsPlainOwn(status)) throw NotPlain(PathOf(name));
    if (static_cast<uintmax_t>(status.st_size) > largest) throw Failure(EFBIG, PathOf(name));
    std::string content;
    char block[4096];
    for (ssize_t got = 0; (got = read(file.Get(), block, sizeof block)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw Failure(errno, PathOf(name));
        content.append(block, got);
        // The file may grow after its size was taken: with a limit of 10, one of 8 bytes that
        // reaches 12 passes the first test and is stopped here.
        if (content.size() > largest) throw Failure(EFBIG, PathOf(name));
    }
    return content;
}

void DataFolder::Write(std::string_view name, std::string_view content, Files::Readers readers) {
    const Place place = Find(name);
    Clear(place, name);
    Files::WriteAtomically(place.folder.Get(), place.name, content, readers, PathOf(name));
}

FileDescriptor DataFolder::OpenToAppend(std::string_view name) {
    const Place place = Find(name);
    Clear(place, name);
    FileDescriptor file(openat(place.folder.Get(), place.name.c_str(),
                               O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, DEFFILEMODE));
    if (!file) throw Failure(errno, PathOf(name));
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) throw Failure(errno, PathOf(name));
    // Made at that name by another program since it was cleared.
    if (!IsPlainOwn(status)) throw NotPlain(PathOf(name));
    return file;
}

void DataFolder::Rename(std::string_view from, std::string_view to) {
    const Place place = Find(from);
    // Only the last part of the new name counts; the file stays in the folder of the old one.
    const std::string target = fs::path(to).filename().string();
    if (renameat(place.folder.Get(), place.name.c_str(), place.folder.Get(), target.c_str()) != 0) {
        throw Failure(errno, PathOf(from));
    }
}

void DataFolder::Remove(std::string_view name) {
    const Place place = Find(name);
    const std::optional<struct stat> status = Standing(place.folder.Get(), place.name);
    // The link count is not asked: unlinking takes away this name alone, and the content stays
    // under any other.
    if (status && S_ISREG(status->st_mode) && unlinkat(place.folder.Get(), place.name.c_str(), 0) != 0) {
        throw Failure(errno, PathOf(name));
    }
}

void DataFolder::RemoveFilesIn(std::string_view folder) {
    const Place place = Find(folder);
    const int opened = openat(place.folder.Get(), place.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0 && errno == ENOENT) return;
    DIR* const entries = opened < 0 ? nullptr : fdopendir(opened);
    if (entries == nullptr) throw Failure(errno, PathOf(folder));
    // The stream has taken over the descriptor, so closedir closes both.
    const std::unique_ptr<DIR, int (*)(DIR*)> closing(entries, closedir);
    // Names are gathered before anything is removed, since readdir need not give a steady listing
    // of a folder that changes meanwhile.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(entries)) names.emplace_back(entry->d_name);
    for (const std::string& name : names) {
        const std::optional<struct stat> status = Standing(dirfd(entries), name);
        // This also passes over "." and "..", which are folders. A link is removed itself, not
        // what it leads to.
        if (!status || S_ISDIR(status->st_mode)) continue;
        if (unlinkat(dirfd(entries), name.c_str(), 0) != 0) throw Failure(errno, PathOf(folder) / name);
    }
}

void DataFolder::MakeFolder(std::string_view name) {
    const Place place = Find(name);
    if (mkdirat(place.folder.Get(), place.name.c_str(), 0777) != 0 && errno != EEXIST) {
        throw Failure(errno, PathOf(name));
    }
}

fs::path DataFolder::SetAside(std::string_view name, std::initializer_list<std::string_view> companions) {
    return SetAsideAt(Find(name), name, companions);
}

fs::path DataFolder::SetAsideAt(const Place& place, std::string_view name,
                                std::initializer_list<std::string_view> companions) {
    const int folder = place.folder.Get();
    const auto numbered = [&](int number) { return fmt::format("{}.damaged-{}", place.name, number); };
    // If only "prefs.db.damaged-1-wal" is left from before, 1 still counts as taken and the file
    // becomes "prefs.db.damaged-2". renameat would silently replace an earlier casualty otherwise.
    const auto taken = [&](int number) {
        return Standing(folder, numbered(number)) || std::ranges::any_of(companions, [&](std::string_view companion) {
                   return Standing(folder, numbered(number) + std::string(companion)).has_value();
               });
    };
    int number = 1;
    while (taken(number)) ++number;
    const auto move = [&](const std::string& from, const std::string& to) {
        if (Standing(folder, from) && renameat(folder, from.c_str(), folder, to.c_str()) != 0) {
            throw Failure(errno, PathOf(name));
        }
    };
    // The companions first, so that the file is never found without them.
    for (const std::string_view companion : companions) {
        move(place.name + std::string(companion), numbered(number) + std::string(companion));
    }
    move(place.name, numbered(number));
    // Keeps the folders of the name: "Ostrel.Data/DataSettings" comes back as
    // "Ostrel.Data/DataSettings.damaged-1" under the data folder's path.
    return PathOf(name).parent_path() / numbered(number);
}

void DataFolder::Clear(const Place& place, std::string_view name) {
    const std::optional<struct stat> status = Standing(place.folder.Get(), place.name);
    // Renaming moves a link itself, and leaves a file's other names and its content as they were.
    if (!status || IsPlainOwn(*status)) return;
    const fs::path aside = SetAsideAt(place, name, {});
    Log::Warning("{} was not a plain file of its own, and is left untouched as {}", PathOf(name).string(),
                 aside.string());
}

}  // namespace engine
