#include "engine/services/Journal.h"

#include <fstream>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/ForeignJson.h"

namespace engine {

namespace fs = std::filesystem;

Journal::Journal(std::string_view fileName, uintmax_t limitBytes)
    : _path(App::Current().dataDir / fileName), _limitBytes(limitBytes) {}

void Journal::Append(nlohmann::ordered_json record) {
    record["time"] = static_cast<int64_t>(Time::Unix());
    const std::string line = ForeignJson::Write(record) + '\n';

    std::error_code error;
    fs::create_directories(_path.parent_path(), error);
    const uintmax_t size = fs::file_size(_path, error);
    if (!error && size + line.size() > _limitBytes) fs::rename(_path, fs::path(_path) += ".1", error);

    std::ofstream file(_path, std::ios::app);
    file << line << std::flush;
    if (!file && !std::exchange(_warned, true)) Log::Warning("{} cannot be written", _path.string());
}

}  // namespace engine
