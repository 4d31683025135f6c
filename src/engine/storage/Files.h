#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::Files {

/// The whole content; none when there is no such file or it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

enum class Readers { Anyone, OwnerOnly };

/// Replaces the file in one step: whatever happens, it holds either all of the old content or all of the new. Its
/// folder must be there already. Throws `std::system_error` on failure.
void WriteAtomically(const std::filesystem::path& path, std::string_view content, Readers readers = Readers::Anyone);
/// The same for the file of that name in an open folder; `shown` names it in an error.
void WriteAtomically(int folder, std::string_view name, std::string_view content, Readers readers,
                     const std::filesystem::path& shown);

/// Warns that progress cannot be kept, once however many stores find that out, until `NoteSavingAgain`.
void WarnNotSaving(std::string_view reason);
/// After a warning that progress cannot be kept, says that it is kept again.
void NoteSavingAgain();

/// Thrown instead of making, writing or removing anything in a data folder: nothing may be written there at all.
struct Unwritable : std::system_error {
    using std::system_error::system_error;
};

/// Thrown instead of making, writing or removing anything in a data folder that this copy of the game does not hold.
struct NotHeld : Unwritable {
    NotHeld();
    [[nodiscard]] const char* what() const noexcept override;
};

/// Thrown instead of making, writing or removing anything in a data folder that is no longer the one that this copy
/// of the game holds: it has been moved, removed or replaced since, and another copy may hold what has its name now.
struct Moved : Unwritable {
    Moved();
    [[nodiscard]] const char* what() const noexcept override;
};

/// Throws `NotHeld` or `Moved` when nothing may be written in the running app's data folder (`DataFolder`).
void CheckHeld();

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

    /// Makes the folder if need be: nothing else does. Throws `Taken` when it is held already, and `Unheld` when it is
    /// there but cannot be opened or locked. A folder that can be neither made nor found is not held, and then nothing
    /// may be made or written in it later either (`AppSettings::holdsDataDir`).
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] bool IsHeld() const { return _descriptor >= 0; }
    /// The held folder's; −1 when it is not held.
    [[nodiscard]] int Descriptor() const { return _descriptor; }

private:
    int _descriptor = -1;
};

}  // namespace engine::Files
