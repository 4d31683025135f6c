#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

/// The whole content; none when there is no such file or it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

enum class Readers { Anyone, OwnerOnly };

/// Replaces the file in one step, making its folder if need be: whatever happens, it holds either all of the old
/// content or all of the new. Throws `std::system_error` on failure.
void WriteAtomically(const std::filesystem::path& path, std::string_view content, Readers readers = Readers::Anyone);

/// Warns that progress cannot be kept, once however many stores find that out, until `NoteSavingAgain`.
void WarnNotSaving(std::string_view reason);
/// After a warning that progress cannot be kept, says that it is kept again.
void NoteSavingAgain();

}  // namespace engine::Files
