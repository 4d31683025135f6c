#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "ZorvikSdk/ZorvikConfig.h"
#include "ZorvikSdk/ZorvikLog.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/services/AdService.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Query.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace sdk_test {

using namespace testing;
using namespace Zorvik;
using engine::Ref;
using support::AwaitReplies;

/// An app whose SDK, once started, talks to a loopback log server and shows blank adverts.
struct SdkFixture : Test {
    SdkFixture() { Prepare(); }

    void Prepare() {
        server.Connect();
        Prefs::SetString(ZorvikLog::CLIENT_ID, "me");
        for (const char* path : {FullScreenAdvert::kTemplate, AdPanel::kBannerTemplate, AdPanel::kRectangleTemplate}) {
            Resources::Register<Template>(path, [] { return Template("Advert", [](SceneObject&) {}); });
        }
    }
    void Restart() {
        app.Restart();
        Prepare();
    }
    void WriteRemoteConfig(const std::string& text) const {
        std::ofstream(app.dataFolder.path / RemoteConfigService::kFileName) << text;
    }
    /// Starts the SDK and lets a second pass, by which time its session is open and its services are up.
    void Start() {
        ZorvikSdk::InitOnStartup();
        AwaitReplies();
        app.Run(1);
        server.TakeRequests();
    }
    /// What the server has received since the last call.
    std::vector<std::string> Sent() {
        AwaitReplies();
        return server.TakeRequests();
    }
    /// The records of a journal, without their times.
    [[nodiscard]] std::vector<std::string> Records(const std::string& fileName) const {
        std::vector<std::string> records;
        std::ifstream file(app.dataFolder.path / fileName);
        for (std::string line; std::getline(file, line);) {
            auto record = nlohmann::ordered_json::parse(line);
            record.erase("time");
            records.push_back(record.dump());
        }
        return records;
    }
    void Click(std::string_view name) {
        const auto button = ui::FindPressable(name);
        ASSERT_TRUE(button) << name;
        for (const auto kind : {PointerInput::Kind::Down, PointerInput::Kind::Up}) {
            Input::Post(PointerInput{kind, 0, button->point});
            app.Frames();
        }
    }
    std::vector<std::string> TakeInfo() { return app.log.Take(engine::Log::Level::Info); }

    support::LogServer server;
    support::TestApp app;
};

}  // namespace sdk_test
