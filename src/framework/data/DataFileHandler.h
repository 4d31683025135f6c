#pragma once

#include <filesystem>

#include "engine/storage/Files.h"
#include "framework/data/DataSerializer.h"

/// Keeps records in files: on the "device", which is the user's data folder, or in the "project", which is the assets
/// folder. A record that cannot be loaded is null, and a save that fails leaves the earlier file whole.
namespace Ostrel::DataFileHandler {

inline constexpr std::string_view RootFolderName = "Ostrel.Data";

std::filesystem::path GetDevicePath(std::string_view fileName);
std::filesystem::path GetProjectPath(std::string_view fileName);

/// From the bytes of a file or of an asset.
template <class T>
std::unique_ptr<T> Load(std::string_view bytes) {
    try {
        return DataSerializer::Deserialize<T>(bytes);
    } catch (const SerializationError&) {
        return nullptr;
    }
}

namespace detail {

/// Makes the records' folder in the data folder if need be. Throws `std::system_error` when it cannot.
void MakeDeviceFolder();

template <class T>
void Save(const T& record, const std::filesystem::path& path, bool onDevice) {
    try {
        const std::string bytes = DataSerializer::Serialize(record);
        if (onDevice) MakeDeviceFolder();
        Files::WriteAtomically(path, bytes);
    } catch (const SerializationError&) {
        // A record without an encoding lasts for the run only.
        return;
    } catch (const std::system_error& error) {
        Files::WarnNotSaving(error.what());
    }
}

template <class T>
std::unique_ptr<T> LoadFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    return bytes ? Load<T>(*bytes) : nullptr;
}

}  // namespace detail

template <class T>
void SaveToDevice(const T& record, std::string_view fileName) {
    detail::Save(record, GetDevicePath(fileName), true);
}
template <class T>
std::unique_ptr<T> LoadFromDevice(std::string_view fileName) {
    return detail::LoadFile<T>(GetDevicePath(fileName));
}
void DeleteInDevice(std::string_view fileName);
/// Leaves subfolders alone. Unlike the others, it passes file-system errors on.
void DeleteAllInDevice();

template <class T>
void SaveToProject(const T& record, std::string_view fileName) {
    detail::Save(record, GetProjectPath(fileName), false);
}
template <class T>
std::unique_ptr<T> LoadFromProject(std::string_view fileName) {
    return detail::LoadFile<T>(GetProjectPath(fileName));
}
void DeleteInProject(std::string_view fileName);

}  // namespace Ostrel::DataFileHandler
