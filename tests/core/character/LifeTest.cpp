/*
 * Checks how characters die, come back, freeze, change size and slap each other. Input goes in
 * through the stick, buttons or direct calls on a character, Run lets game time pass, and results
 * are read from state, motor and position or from posted events. A character thrown by a slap has
 * its motor off until it gets up, so the slap tests read the motor's Enabled() as the sign of a
 * hit.
 */
#include "Scripts/Data/DataManager.h"
#include "Scripts/Event/Events.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Character/CharacterFallDetector.h"
#include "Scripts/Logic/Character/CharacterScale.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "support/Playground.h"

namespace {

using namespace Game;
using support::Near;
using support::Playground;
using Life = Character::State;

/// Checkpoints at z = 5, 15 and 25, each with its trigger on a child.
void AddCourse() {
    auto& registry = SceneObject::Create("Course").Add<EasyDadi_StageManager>();
    for (const float z : {5, 15, 25}) {
        auto& checkpoint = registry.object.AddChild("Checkpoint", {0, 0, z}).Add<Zadera_Checkpoint>();
        checkpoint._objTrigger = checkpoint.object.AddChild("Trigger");
        checkpoint._objTrigger->Add<BoxCollider>(Vec3(4)).isTrigger = true;
        checkpoint._objTrigger->SetActive(false);
        // The order of this list gives the indices that the tests expect: 0 at z = 5, 1 at 15 and
        // 2 at 25.
        registry._checkpoints.emplace_back(checkpoint);
    }
}

TEST(Life, ALongFallKillsOnceAndARevivalGivesControlBack) {
    Playground game;
    game.Open(Mode::Zadera, [] { Playground::Box({-3, -1, -3}, {3, 0, 1}); });
    int deaths = 0;
    EventBus<Event_Player_Die>::Subscribe(*game.app, [&](const Event_Player_Die&) { ++deaths; });
    game.hands.Stick({0, 1});
    game.Run(3);
    EXPECT_EQ(deaths, 1);
    // Death comes some ten metres down, and the body stays at that height for the rest of the run
    // because it turns kinematic.
    EXPECT_NEAR(game.Position().y, -10.5f, 0.6f);
    EXPECT_FALSE(game.Hero().CharacterSkin->object.IsActive());
    EXPECT_TRUE(game.Hero().Body().isKinematic);

    // A fifth of a full stick gives a fifth of the 4.5 m/s running speed, hence the 0.9 m/s below.
    game.hands.Stick({-0.2f, 0});
    game.Hero().Revive(kUp, kNoRotation);
    game.Run(1);
    EXPECT_EQ(game.Hero().state, Life::Normal);
    EXPECT_TRUE(game.Hero().CharacterSkin->object.IsActive());
    EXPECT_THAT(game.Hero().motor->Velocity(), Near({-0.9f, 0, 0}, 0.02f));
}

TEST(Life, WhereThereIsAWayBackAFallKillsOnlyBots) {
    // The last column stands for two results at once: whether the bot dies and whether the hero is
    // offered the way back. With _raycastCheckGround set, the 14 m drop causes neither. The hero
    // stays alive in all three rows.
    for (const auto& [mode, groundInSight, ends] :
         {std::tuple{Mode::FrogJump, false, true}, {Mode::Goosed, true, false}, {Mode::GoosedTower, false, true}}) {
        Playground game;
        game.Open(mode, [] { Playground::Box({-9, -1, -9}, {9, 0, 9}, Layer::Ground); });
        Character& bot = *Playground::AddBot({3, 0, 0}).character;
        for (Character* body : {&bot, &game.Hero()}) {
            body->fallDetector->_raycastCheckGround = groundInSight;
            body->Revive(body->transform.Position() + kUp * 14.0f, kNoRotation);
        }
        game.Run(2);
        EXPECT_EQ(bot.state == Life::Die, ends);
        EXPECT_EQ(game.player->gui->_popupGoBack->ActiveSelf(), ends);
        EXPECT_EQ(game.Hero().state, Life::Normal);
    }
}

TEST(Life, DecliningTheWayBackGoesByWhatLiesBelow) {
    Playground game;
    game.Open(Mode::FrogJump, [] {
        Playground::Floor();
        AddCourse();
        SceneObject& start = SceneObject::Create("Start");
        start.tag = "Stage0";
        Playground::Box({40, 0, -5}, {50, 1, 5}).SetParent(start);
    });
    const auto& companion = game.Hero().object.Add<CourseCompanion>(DataManager::currentIndexCheckpointFrogJump);
    // The spots lie at x = 9 or beyond, clear of the triggers around x = 0, so no entry into a
    // checkpoint supplies the index. At z = 24 the nearest checkpoint is the third, and 2 is
    // stored; over the box tagged Stage0 it is -1. The rows share one game, so each starts from
    // what the last one stored.
    for (const auto& [where, stored, current] :
         {std::tuple{Vec3(9, 0.1f, 24), 2, 1}, {Vec3(9, 0.1f, 0), 0, 0}, {Vec3(45, 2, 0), -1, 0}}) {
        game.Hero().Revive(where, kNoRotation);
        game.Run(0.5);
        game.Hero().fallDetector->CheckReturnStart();
        EXPECT_EQ(DataManager::currentIndexCheckpointFrogJump.Get(), stored);
        EXPECT_EQ(companion.checkpointCurrent()->index, current);
    }
    EXPECT_THAT(game.Position(), Near({0, 0, 5}));
}

TEST(Life, EveryEntryOfACheckpointIsPosted) {
    Playground game;
    game.Open(Mode::Other, [] {
        Playground::Floor();
        AddCourse();
    });
    std::vector<int> entered;
    EventBus<Event_Zadera_Checkpoint>::Subscribe(
        *game.app, [&](const auto& event) { entered.push_back(event.checkpoint->index); });
    game.hands.Stick({0, 1});
    // At 4.5 m/s this covers about 14.9 m and ends inside the second trigger, which spans z = 13
    // to 17. The 3 s back leave it and cross the first one again, hence 0, 1, 0.
    game.Run(3.3);
    game.hands.Stick({0, -1});
    game.Run(3);
    EXPECT_THAT(entered, testing::ElementsAre(0, 1, 0));
}

TEST(Life, AFrozenCharacterCannotBeKilledAndThaws) {
    Playground game;
    game.Open(Mode::Other);
    game.Hero().eventDie.Add(*game.app, [] { ADD_FAILURE(); });
    game.Hero().Ice(1);
    game.Hero().Kill();
    game.hands.Stick({0, 1});
    game.Run(0.9);
    EXPECT_NEAR(game.Position().z, 0, 1e-3f);
    // The ice ends about 0.1 s into this run, which leaves 0.4 s of running, or some 1.8 m.
    game.Run(0.5);
    EXPECT_EQ(game.Hero().state, Life::Normal);
    EXPECT_GT(game.Position().z, 1);
}

TEST(Life, ItGrowsOnlyWhereThereIsRoom) {
    Playground game;
    game.Open(Mode::Other, [] {
        Playground::Floor();
        Playground::Box({-1, 2, -1}, {1, 3, 1}, Layer::Ground);
    });
    // The box leaves 2 m of headroom over a body 1.2 m high. Scale 2 would need 2.4 m, so the
    // height stays at 1.2; scale 1.5 needs 1.8 m and fits.
    for (const auto& [scale, height] : {std::pair{2.0f, 1.2f}, {1.5f, 1.8f}, {0.5f, 0.6f}}) {
        game.Hero().scale->SetScale(scale);
        EXPECT_FLOAT_EQ(game.Hero().motor->Capsule().height, height);
    }
}

TEST(Slap, ThrowsOnlyWhoIsInFrontAndTheyGetUpAgain) {
    for (const Mode mode : {Mode::Goosed, Mode::GoosedTower}) {
        Playground game;
        game.Open(mode);
        Playground::Box({-1, 0, 1}, {-0.8f, 1, 1.2f}, Layer::Character);  // no character, so no target
        const Character& ahead = *Playground::AddBot({0, 0, 2}).character;
        const Character& behind = *Playground::AddBot({0, 0, -1}).character;
        const Character& distant = *Playground::AddBot({6, 0, 2}).character;
        game.Click("btnAttack");
        game.Run(0.1);
        EXPECT_GT(game.player->gui->_cooldownImg->fillAmount, 0.9f) << "the slap's ring fills";
        game.Run(2.4);
        EXPECT_FALSE(ahead.motor->Enabled());
        EXPECT_GT(ahead.transform.Position().z, 5);
        EXPECT_TRUE(behind.motor->Enabled() && distant.motor->Enabled());
        game.Run(1);
        EXPECT_EQ(ahead.state, mode == Mode::GoosedTower ? Life::Die : Life::Normal);
        // In GoosedTower the slapped bot is dead by now, so there is no getting up to check.
        if (mode == Mode::GoosedTower) continue;
        EXPECT_TRUE(ahead.motor->Enabled() && ahead.IsOnStableGround());
        EXPECT_THAT(ahead.transform.Up(), Near(kUp, 0.01f));
    }
}

TEST(Slap, ABotHitsThePlayerEveryTenSeconds) {
    Playground game;
    game.Open(Mode::Other);
    const Character& bot = *Playground::AddBot({0, 0, -2}, [](Character& body) {
                                auto& attack = *body.object.Get<CharacterAttack>();
                                attack.percentNone = 0;
                                attack.percentAttackPlayer = 2;
                                attack.range = 50;
                            }).character;
    const CameraThirdPerson& camera = *game.player->cameraManager->cameraThirdPerson;
    const double start = Time::Now();
    // After the first hit at 5.2 s the loop spends 2.6 s on the throw, then waits another 7.4 s
    // for the second.
    for (const double due : {5.2, 15.2}) {
        ASSERT_TRUE(game.RunUntil([&] { return !game.Hero().motor->Enabled(); }));
        EXPECT_NEAR(Time::Now() - start, due, 0.1);
        EXPECT_EQ(camera.FollowTarget, &game.Hero().CharacterSkin->transform);
        game.Run(2.6);
        EXPECT_EQ(camera.FollowTarget, &game.Hero().transform);
    }
    EXPECT_TRUE(bot.motor->Enabled());
}

TEST(Slap, TheDeadSlapNobody) {
    Playground game;
    game.Open(Mode::Other);
    const Character& bot = *Playground::AddBot({0, 0, 2}).character;
    game.Hero().Kill();
    game.Click("btnAttack");
    game.Run(0.5);
    EXPECT_TRUE(bot.motor->Enabled());
}

TEST(Slap, LeavesTheDeadDeadOnBothSides) {
    Playground game;
    game.Open(Mode::Other);
    Character& bot = *Playground::AddBot({0, 0, 2}).character;
    game.Click("btnAttack");
    game.Run(0.5);
    ASSERT_FALSE(bot.motor->Enabled());
    bot.Kill();
    game.Hero().Kill();
    // Longer than a thrown body takes to get up, so a recovery still pending from the slap would
    // switch the motor back on here.
    game.Run(3);
    for (const Character* body : {&bot, &game.Hero()}) {
        EXPECT_EQ(body->state, Life::Die);
        EXPECT_FALSE(body->motor->Enabled());
    }
}

TEST(Life, ARevivalEndsTheThrowThatTheBodyDiedIn) {
    Playground game;
    game.Open(Mode::Other);
    game.Hero().controller->JumpBounce(kZero, 18, 4, kForward);
    game.Run(0.1);
    game.Hero().Kill();
    game.Run(1);
    // Dropped from 1 m over the origin, the body must land there; speed left from the bounce would
    // carry it off.
    game.Hero().Revive(kUp, kNoRotation);
    game.Run(1);
    EXPECT_THAT(game.Position(), Near(kZero, 0.05f));
}

}  // namespace
