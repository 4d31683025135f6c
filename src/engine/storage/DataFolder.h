#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/Files.h"

namespace engine {

/// A descriptor that is closed when it goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int value) : _value(value) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int Get() const { return _value; }
    explicit operator bool() const { return _value >= 0; }

private:
    int _value = -1;
};

/// The data folder that this copy of the game holds, and the one door to the files in it. Each file is reached from
/// the folder's own descriptor, so that nothing is written into another folder that has taken its name since, and only
/// as a plain file with a single name: never through a link, a pipe or a second name. Whatever else stands at a name
/// is never read, and is set aside whole, as "<name>.damaged-<n>", before the game writes there.
///
/// A name may lead through folders of the data folder ("Ostrel.Data/DataSettings"), which are never links either.
/// Each use throws `std::system_error` on failure, and `Files::NotHeld` or `Files::Moved` when the folder may not be
/// used at all: not even read, since another copy may hold what has its name by now.
class DataFolder {
public:
    /// `descriptor` is the held folder's, from its lock, and is not taken: the folder keeps a copy of its own. Without
    /// one, the folder at `path` is opened when first needed.
    DataFolder(std::filesystem::path path, bool held, int descriptor = -1);

    /// Where a file of the folder is, for messages and for what can only be given a path.
    [[nodiscard]] std::filesystem::path PathOf(std::string_view name) const { return _path / name; }

    /// Throws when nothing may be made, written or removed: the folder is not held, or it is no longer the folder that
    /// was held, for it has been moved, removed or replaced. The first time the folder is found gone, saving stops for
    /// good with one warning.
    void CheckWritable();

    /// The whole content of the plain file at the name; none when nothing is there. Throws when something else is
    /// there, the file cannot be read, or it is longer than `largest`. Changes nothing, and never waits.
    [[nodiscard]] std::optional<std::string> Read(std::string_view name, size_t largest = SIZE_MAX);
    /// Replaces the file in one step: whatever happens, it holds either all of the old content or all of the new.
    void Write(std::string_view name, std::string_view content, Files::Readers readers = Files::Readers::Anyone);
    /// The plain file at the name, made if need be, to be read and appended to.
    [[nodiscard]] FileDescriptor OpenToAppend(std::string_view name);
    /// Within one folder.
    void Rename(std::string_view from, std::string_view to);
    /// Removes the plain file at the name, if one is there, and leaves anything else alone.
    void Remove(std::string_view name);
    /// Removes whatever stands directly in the folder of that name but folders; nothing when there is no such folder.
    void RemoveFilesIn(std::string_view folder);
    /// Makes a folder of the data folder, if need be.
    void MakeFolder(std::string_view name);
    /// Renames whatever stands at the name of a file that cannot be used, and each of its companions (such as "-wal")
    /// that stands there, to "<name>.damaged-<n>" and so on, with the lowest number that neither an earlier casualty
    /// nor any companion of one has. Returns the new name's path.
    std::filesystem::path SetAside(std::string_view name, std::initializer_list<std::string_view> companions = {});

private:
    /// The folder that holds a name, and the name's last part.
    struct Place {
        FileDescriptor folder;
        std::string name;
    };

    /// Throws for a name that leads through anything but a folder of the data folder.
    Place Find(std::string_view name);
    /// Sets aside whatever stands at the place and is not a plain file of its own, with a warning.
    void Clear(const Place& place, std::string_view name);
    [[nodiscard]] std::filesystem::path SetAsideAt(const Place& place, std::string_view name,
                                                   std::initializer_list<std::string_view> companions);

    std::filesystem::path _path;
    bool _held;
    FileDescriptor _descriptor;
    /// Found no longer to be the held folder: nothing is written again.
    bool _lost = false;
};

}  // namespace engine
