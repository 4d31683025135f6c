#pragma once

#include <gmock/gmock.h>

#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/FishGrow/PoolFish.h"
#include "Scripts/Logic/FishGrow/SpawnZone.h"
#include "Scripts/Logic/UI/FishGrow/UiFish.h"
#include "content/modes/fish/Reef.h"
#include "engine/services/Advert.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Query.h"
#include "support/CheckedDriver.h"
#include "support/TestApp.h"

namespace fish_test {

using namespace testing;
using namespace Game;
using engine::Ref;

/// The real scene, reached from the home screen. The player rests at the start point and faces +z.
struct Reef : Test {
    void Enter(int level, int experience = 0) {
        game.Open("Home");
        DataFish::currenLevel.Set(level);
        DataFish::currenExp.Set(experience);
        game.Open("MiniGame_Fish");
    }
    /// With no bots but those that the test brings, and no item points.
    void EnterAlone(int level, int experience = 0) {
        Enter(level, experience);
        for (const auto& bot : Scenes::FindAll<FishAi>()) bot->object.SetActive(false);
        Scenes::FindFirst<CheckMapContaner>()->SetEnabled(false);
        Scenes::FindObject("ItemPoints")->SetActive(false);
    }

    static FishManager& Manager() { return *FishManager::Instance(); }
    static UiFish& Ui() { return *Manager().uiFish; }
    static FishCharacter& Me() { return *FishPlayer::Instance()->character; }
    static int Experience() { return DataFish::currenExp.Get(); }
    static const LevelData& Row(int level) { return FactoryFishLevelData::Asset().LevelDatas.at(level - 1); }
    static bool Says(const std::string& text) { return std::ranges::count(ui::VisibleTexts(), text) > 0; }

    /// A bot that cannot swim, `offset` from the player and facing along `heading`.
    static FishAi& Place(int level, Vec3 offset, Vec3 heading = kForward) {
        FishAi& bot =
            *Manager().ai.Instantiate(Me().transform.Position() + offset, LookRotation(heading)).Get<FishAi>();
        bot.SetLevel(level);
        bot.character->movement->LockControl(true);
        return bot;
    }
    /// Moves `victim` to `gap` ahead of the eater's nose, tail first.
    static void Serve(FishCharacter& victim, FishCharacter& eater, float gap) {
        const float apart = (victim.movement->Capsule->height * victim.transform.Scale().z +
                             eater.movement->Capsule->height * eater.transform.Scale().z) /
                                2 +
                            gap;
        victim.ForceTeleport(eater.transform.Position() + eater.transform.Forward() * apart);
    }
    /// Puts a bot within the player's detection volume but beyond its bite ray.
    FishAi& Feed(int level) {
        FishAi& bot = Place(level, kUp * 9.0f);
        Serve(*bot.character, Me(), 0.7f);
        game.Wait(0.1);
        return bot;
    }
    /// A bot comes up behind the player, within its bite ray.
    FishAi& Ambush(int level) {
        FishAi& bot = Place(level, kUp * 9.0f);
        const float apart = (Me().movement->Capsule->height + bot.character->movement->Capsule->height) / 2 + 0.1f;
        bot.character->ForceTeleport(Me().transform.Position() - kForward * apart);
        game.Wait(0.05);
        bot.object.SetActive(false);
        return bot;
    }

    /// Presses the advert button of the open popup, and closes the advert.
    void Accept(bool watchToTheEnd = true) {
        game.Wait(0.5);
        game.Click("btnFree");
        game.Wait(watchToTheEnd ? FullScreenAdvert::kPlayTime + 0.2 : 0.5);
        game.Click("btnCloseAd");
        ASSERT_TRUE(game.WaitUntil([] { return !Time::IsHeld(); }));
        game.Frame();
    }
    void Take(BasePopup& offer) {
        UiFish::Open(offer);
        Accept();
    }

    support::CheckedDriver game;
};

}  // namespace fish_test
