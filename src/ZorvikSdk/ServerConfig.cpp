#include "ZorvikSdk/ServerConfig.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/net/ForeignJson.h"

namespace Zorvik {
namespace {

struct Statics {
    ServerConfig config;
    Event<> eventLoadConfigComplete;
};

}  // namespace

ServerConfig& ServerConfig::CONFIG() {
    return Global<Statics>().config;
}

Event<>& ServerConfig::eventLoadConfigComplete() {
    return Global<Statics>().eventLoadConfigComplete;
}

ServerConfig ServerConfig::Decode(std::string_view data) {
    if (data.empty()) return {};
    try {
        const nlohmann::json json = ForeignJson::Parse(data);
        if (json.is_null()) return {};
        ServerConfig config;
        ForeignJson::Read(json, "testInt", config.testInt);
        ForeignJson::Read(json, "testStr", config.testStr);
        return config;
    } catch (const ForeignJson::Error& error) {
        Log::Warning("Parse Server Config Fail: {}", error.what());
        return {};
    }
}

std::string ServerConfig::ToJson() const {
    return ForeignJson::Write({{"testInt", testInt}, {"testStr", testStr}});
}

}  // namespace Zorvik
