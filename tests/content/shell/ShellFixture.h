#pragma once

#include <gmock/gmock.h>

#include "Scripts/Factory/FactoryMiniGame.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "content/characters/Characters.h"
#include "content/models/Models.h"
#include "content/screens/Hud.h"
#include "engine/physics/Collider.h"
#include "engine/services/Advert.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Query.h"
#include "support/CheckedDriver.h"
#include "support/LoopbackServer.h"

namespace shell_test {

using namespace testing;
using namespace Game;
using engine::Ref;

struct SkipCounter final : Component, IStageSkipper {
    void SkipStage() override { ++skips; }
    int skips = 0;
};

/// The whole game, talking to a loopback log server, but with a bare yard in place of each mode's scene: the player
/// and its screen, and a skin pickup 4 m ahead. The monkey course is coming soon.
struct ShellFixture : Test {
    static constexpr const char* kSpider = "MiniGame_Zadera";

    static void BuildYard(MiniGameType type) {
        SceneObject& yard = SceneObject::Create("Yard");
        yard.Add<SkipCounter>();
        SceneObject& floor = yard.AddChild("Floor", kDown * 0.5f);
        floor.layer = Layer::Ground;
        floor.Add<BoxCollider>().size = {60, 1, 60};
        Template::Named(content::kSkinPickup).Instantiate(kForward * 4.0f);
        const auto hud = [type](SceneObject& parent) -> PlayerGUI& {
            return content::AddHud(parent, {.type = type}).gui;
        };
        content::AddPlayer({.body = {.model = content::models::kSpider}, .hud = hud});
        content::AddMusicAndBanner("Music/Spider");
    }

    void Prepare() const {
        server.Connect();
        for (MiniGameRef& shipped : FactoryMiniGame::Asset()._configs) {
            MiniGameConfig config = *shipped;
            config.IsComingSoon = config.Type == MiniGameType::Monkey;
            shipped = std::make_shared<MiniGameConfig>(config);
            Scenes::Register(config.SceneName, [type = config.Type] { BuildYard(type); });
        }
    }

    /// Clicks, and waits for whatever opens or closes.
    void Click(const std::string& widget) {
        game.Click(widget);
        game.Wait(0.5);
    }
    void WatchAdvert(bool toTheEnd) {
        game.Wait(toTheEnd ? FullScreenAdvert::kPlayTime : 0.2);
        Click("btnCloseAd");
    }
    /// What the log server has received since the last call.
    std::vector<std::string> Sent() {
        support::AwaitReplies();
        return server.TakeRequests();
    }
    static bool CanPress(std::string_view widget) { return ui::FindPressable(widget).has_value(); }

    support::LogServer server;
    support::CheckedDriver game{{.prepare = [this] { Prepare(); }}};
};

/// Matches a list of requests of which one has all the parts.
template <class... Parts>
auto HasRequest(Parts... parts) {
    return Contains(AllOf(HasSubstr("/log/"), HasSubstr(parts)...));
}

}  // namespace shell_test
