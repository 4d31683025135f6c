#include "framework/data/DataFileHandler.h"

#include "engine/core/App.h"

namespace Ostrel::DataFileHandler {
namespace {

namespace fs = std::filesystem;

fs::path DeviceFolder() {
    return App::Current().dataDir / RootFolderName;
}

void Delete(const fs::path& path) {
    std::error_code ignored;
    if (fs::is_regular_file(path, ignored)) fs::remove(path, ignored);
}

}  // namespace

void detail::MakeDeviceFolder() {
    Files::CheckHeld();
    // Only the folder of the records: the data folder itself is made by the copy that holds it.
    fs::create_directory(DeviceFolder());
}

fs::path GetDevicePath(std::string_view fileName) {
    return DeviceFolder() / fileName;
}

fs::path GetProjectPath(std::string_view fileName) {
    return App::Current().assetsDir / fileName;
}

void DeleteInDevice(std::string_view fileName) {
    if (App::Current().holdsDataDir) Delete(GetDevicePath(fileName));
}

void DeleteInProject(std::string_view fileName) {
    Delete(GetProjectPath(fileName));
}

void DeleteAllInDevice() {
    if (!fs::exists(DeviceFolder())) return;
    Files::CheckHeld();
    for (const fs::directory_entry& entry : fs::directory_iterator(DeviceFolder())) {
        if (!entry.is_directory()) fs::remove(entry.path());
    }
}

}  // namespace Ostrel::DataFileHandler
