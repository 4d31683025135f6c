#include "ZorvikSdk/Socket/RemotePref.h"

#include "ZorvikSdk/Socket/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace Zorvik {
namespace {

RemotePref Load() {
    DataFolder& folder = *App::Current().dataFolder;
    std::optional<std::string> text;
    try {
        text = folder.Read(RemotePref::kFileName);
    } catch (const std::system_error&) {
        // Set aside when it is next saved.
    }
    if (!text) return {};
    try {
        return RecordJson::Read<RemotePref>(ForeignJson::Parse(*text), "the record");
    } catch (const ForeignJson::Error& error) {
        try {
            const std::filesystem::path aside = folder.SetAside(RemotePref::kFileName);
            Log::Warning("{} cannot be read ({}); it is kept as {}", RemotePref::kFileName, error.what(),
                         aside.string());
        } catch (const std::system_error& failure) {
            Log::Warning("{} cannot be read ({}) nor set aside: {}", RemotePref::kFileName, error.what(),
                         failure.what());
        }
        return {};
    }
}

struct Loaded {
    RemotePref record = Load();
};

}  // namespace

RemotePref& RemotePref::Current() {
    return Global<Loaded>().record;
}

void RemotePref::Save() const {
    try {
        App::Current().dataFolder->Write(kFileName, ForeignJson::Write(RecordJson::Write(*this)),
                                         Files::Readers::OwnerOnly);
    } catch (const std::system_error& error) {
        Files::WarnNotSaving(error.what());
    }
}

}  // namespace Zorvik
