/*
 * Takes configuration values from a file in the data folder, after a delay that stands for the
 * network. A successful fetch replaces the active values as a whole, and a failed one leaves them
 * alone. AllValues fills the gaps with the defaults.
 */
#include "engine/services/RemoteConfigService.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/ForeignJson.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using FloatSeconds = std::chrono::duration<float>;

constexpr uintmax_t kLargestFile = 256 * 1024;

RemoteConfigService::Values ReadValues(std::string_view name) {
    const std::optional<std::string> text = App::Current().dataFolder->Read(name, kLargestFile);
    // A missing file is a successful fetch of no values, so the defaults apply again.
    if (!text) return {};
    const nlohmann::json json = ForeignJson::Parse(*text);
    if (!json.is_object()) throw std::runtime_error("an object was expected");

    RemoteConfigService::Values values;
    for (const auto& [key, value] : json.items()) {
        // Strings lose their quotes and the rest keeps its JSON text, so true becomes "true" and 5
        // becomes "5".
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace

void RemoteConfigService::FetchAndActivate(Callback<> done) {
    // With a latency of 5 seconds and a timeout of 3, the answer comes after 3 without a fetch.
    // The callback is not told which case it was.
    AfterRealTime(this, FloatSeconds(std::min(latency, fetchTimeout)).count(), [this, done] {
        if (latency <= fetchTimeout) Fetch();
        done();
    });
}

void RemoteConfigService::Fetch() {
    if (_lastFetchAt && Time::RealNow() - *_lastFetchAt < FloatSeconds(minimumFetchInterval).count()) return;
    try {
        _active = ReadValues(kFileName);
        // Set only after a successful read, so a failed fetch can be tried again without waiting
        // for the interval.
        _lastFetchAt = Time::RealNow();
    } catch (const Files::Unwritable&) {
        // A folder that may not be used has been warned about once already, and its values are not this copy's.
    } catch (const std::runtime_error& error) {
        Log::Warning("{} is ignored: {}", kFileName, error.what());
    }
}

RemoteConfigService::Values RemoteConfigService::AllValues() const {
    Values all = _active;
    // Inserting skips keys that are already there, so an active value wins over its default.
    all.insert(defaults.begin(), defaults.end());
    return all;
}

}  // namespace engine
