#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::Files {

/// The whole content; none when there is no such file or it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

enum class Readers { Anyone, OwnerOnly };

/// Replaces the file in one step, making its folder if need be: whatever happens, it holds either all of the old
/// content or all of the new. Throws `std::system_error` on failure.
void WriteAtomically(const std::filesystem::path& path, std::string_view content, Readers readers = Readers::Anyone);

/// Renames whatever stands at the name of a file that cannot be used, a folder or a link as well, and each of its
/// companions (such as "-wal") that stands there, to "<name>.damaged-<n>" and so on, with the lowest number that
/// neither an earlier casualty nor any companion of one has. Returns the new name of the file. Throws on failure.
std::filesystem::path SetAside(const std::filesystem::path& path,
                               std::initializer_list<std::string_view> companions = {});

/// Warns that progress cannot be kept, once however many stores find that out, until `NoteSavingAgain`.
void WarnNotSaving(std::string_view reason);
/// After a warning that progress cannot be kept, says that it is kept again.
void NoteSavingAgain();

/// Keeps a folder for this process alone while it lasts: another lock on it, in this process or any other, is
/// refused. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    struct Taken : std::runtime_error {
        explicit Taken(const std::filesystem::path& folder);
    };
    /// The folder cannot be held, so that this process cannot know that it would be alone there.
    struct Unheld : std::runtime_error {
        Unheld(const std::filesystem::path& folder, int error);
    };

    /// Makes the folder if need be. Throws `Taken` when it is held already, and `Unheld` when it is there but cannot be
    /// opened or locked. A folder that can be neither made nor found is not held, since nothing can be written there
    /// either.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace engine::Files
