/*
 * Moves record bytes between callers and two places: the records' folder inside the data folder,
 * and the assets folder, where the name is used as it stands. The device functions for a single
 * record share one helper for its name, so it is written, read and removed at the same place.
 * Writing lets errors through to the caller, while reading on the device turns a system error into
 * none.
 */
#include "framework/data/DataFileHandler.h"

#include "engine/core/App.h"
#include "engine/storage/DataFolder.h"

namespace Ostrel::DataFileHandler {
namespace {

namespace fs = std::filesystem;

/// A record's name in the data folder.
std::string OnDevice(std::string_view fileName) {
    // The name "coins" becomes "Ostrel.Data/coins", relative to the data folder.
    return std::string(RootFolderName) + "/" + std::string(fileName);
}

}  // namespace

void detail::WriteInDevice(std::string_view fileName, std::string_view bytes) {
    DataFolder& folder = *App::Current().dataFolder;
    // Only the folder of the records: the data folder itself is made by the copy that holds it.
    folder.MakeFolder(RootFolderName);
    folder.Write(OnDevice(fileName), bytes);
}

void detail::WriteInProject(std::string_view fileName, std::string_view bytes) {
    Files::WriteAtomically(GetProjectPath(fileName), bytes);
}

std::optional<std::string> detail::ReadInDevice(std::string_view fileName) {
    try {
        return App::Current().dataFolder->Read(OnDevice(fileName));
    } catch (const std::system_error&) {
        return {};
    }
}

std::optional<std::string> detail::ReadInProject(std::string_view fileName) {
    return Files::Read(GetProjectPath(fileName));
}

fs::path GetDevicePath(std::string_view fileName) {
    return App::Current().dataFolder->PathOf(OnDevice(fileName));
}

fs::path GetProjectPath(std::string_view fileName) {
    return App::Current().assetsDir / fileName;
}

void DeleteInDevice(std::string_view fileName) {
    try {
        App::Current().dataFolder->Remove(OnDevice(fileName));
    } catch (const std::system_error&) {
        // Nothing is reported.
    }
}

void DeleteInProject(std::string_view fileName) {
    std::error_code ignored;
    // The error code keeps file-system errors from being thrown, and a folder of that name stays.
    if (fs::is_regular_file(GetProjectPath(fileName), ignored)) fs::remove(GetProjectPath(fileName), ignored);
}

void DeleteAllInDevice() {
    App::Current().dataFolder->RemoveFilesIn(RootFolderName);
}

}  // namespace Ostrel::DataFileHandler
