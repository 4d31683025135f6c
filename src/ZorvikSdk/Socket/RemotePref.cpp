#include "ZorvikSdk/Socket/RemotePref.h"

#include "ZorvikSdk/Socket/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Zorvik {
namespace {

std::filesystem::path FilePath() {
    return App::Current().dataDir / RemotePref::kFileName;
}

RemotePref Load() {
    const std::optional<std::string> text = Files::Read(FilePath());
    if (!text) return {};
    try {
        return RecordJson::Read<RemotePref>(ForeignJson::Parse(*text), "the record");
    } catch (const ForeignJson::Error& error) {
        try {
            Files::CheckHeld();
            const std::filesystem::path aside = Files::SetAside(FilePath());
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
        Files::CheckHeld();
        Files::WriteAtomically(FilePath(), ForeignJson::Write(RecordJson::Write(*this)), Files::Readers::OwnerOnly);
    } catch (const std::system_error& error) {
        Files::WarnNotSaving(error.what());
    }
}

}  // namespace Zorvik
