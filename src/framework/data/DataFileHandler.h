#pragma once

#include <filesystem>
#include <optional>
#include <string>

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

// Each throws `std::system_error` when the file cannot be written; the device's make the records' folder if need be.
void WriteInDevice(std::string_view fileName, std::string_view bytes);
void WriteInProject(std::string_view fileName, std::string_view bytes);
// None when there is no file that can be read.
std::optional<std::string> ReadInDevice(std::string_view fileName);
std::optional<std::string> ReadInProject(std::string_view fileName);

template <class T>
void Save(const T& record, std::string_view fileName, void (*write)(std::string_view, std::string_view)) {
    try {
        write(fileName, DataSerializer::Serialize(record));
    } catch (const SerializationError&) {
        // A record without an encoding lasts for the run only.
        return;
    } catch (const std::system_error& error) {
        Files::WarnNotSaving(error.what());
    }
}

template <class T>
std::unique_ptr<T> LoadFile(const std::optional<std::string>& bytes) {
    return bytes ? Load<T>(*bytes) : nullptr;
}

}  // namespace detail

template <class T>
void SaveToDevice(const T& record, std::string_view fileName) {
    detail::Save(record, fileName, detail::WriteInDevice);
}
template <class T>
std::unique_ptr<T> LoadFromDevice(std::string_view fileName) {
    return detail::LoadFile<T>(detail::ReadInDevice(fileName));
}
void DeleteInDevice(std::string_view fileName);
/// Leaves subfolders alone. Unlike the others, it passes file-system errors on.
void DeleteAllInDevice();

template <class T>
void SaveToProject(const T& record, std::string_view fileName) {
    detail::Save(record, fileName, detail::WriteInProject);
}
template <class T>
std::unique_ptr<T> LoadFromProject(std::string_view fileName) {
    return detail::LoadFile<T>(detail::ReadInProject(fileName));
}
void DeleteInProject(std::string_view fileName);

}  // namespace Ostrel::DataFileHandler
