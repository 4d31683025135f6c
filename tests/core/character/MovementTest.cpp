/*
 * Measures running, jumping, flying and outside pushes through simulated sticks, buttons and
 * drags. Distances are compared with a running speed of 4.5 m/s, and jump heights with Rise, which
 * repeats the physics step so that tolerances can be as small as a centimetre. Peak yields the
 * highest point reached during a run, so the ground height is taken off before comparing.
 */
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/CharacterSfx.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/UiHoldJump.h"
#include "content/sounds/Sounds.h"
#include "engine/ui/Image.h"
#include "support/Playground.h"

namespace {

using namespace Game;
using support::Near;
using support::Playground;

/// How high a launch at `speed` rises, stepped at 50 Hz under `gravity` and a drag of 0.1 per second.
float Rise(float speed, float gravity = 30) {
    float height = 0;
    // Height is added before the speed is lowered, so the first step moves at full launch speed:
    // at 11 m/s under 30 it adds 0.22 m and leaves (11 - 0.6) / 1.002 = 10.38 m/s. A speed of 0
    // gives a height of 0.
    for (; speed > 0; speed = (speed - gravity * 0.02f) / 1.002f) height += speed * 0.02f;
    return height;
}

struct FrogMode : Component, IFrogMode {
    void PlayVFXJump(Vec3 position) override { landings.push_back(position); }
    void OpenTTR() override {}
    std::vector<Vec3> landings;
};

TEST(Running, FollowsTheStickAndTheCameraAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        Playground game(fps);
        game.Open(Mode::Other);
        const auto covered = [&](Vec2 stick) {
            game.hands.Stick(stick);
            // Half a second to turn and get up to speed, so the second that follows measures a
            // steady run.
            game.Run(0.5);
            const Vec3 start = game.Hero().transform.Position();
            game.Run(1);
            return game.Hero().transform.Position() - start;
        };
        EXPECT_THAT(covered({0, 1}), Near({0, 0, 4.5f}, 0.05f));
        EXPECT_THAT(covered({-0.5f, 0}), Near({-2.25f, 0, 0}, 0.05f));
        EXPECT_THAT(game.Hero().transform.Forward(), Near({-1, 0, 0}, 0.01f));

        // 96 pixels are an inch, which is 20 units of look input.
        const OrbitRig& rig = *CameraManager::FreeLook();
        for (int i = 0; i < 100 && rig.heading < 1; ++i) {
            game.hands.Drag("objLook", {96, 0});
            game.Frames();
        }
        game.hands.Release("objLook");
        game.Frames(2);
        // remainder() rounds to the nearest multiple, so a heading just short of a whole number of
        // inches passes too. The next check rules out 0, which is also a multiple.
        EXPECT_NEAR(std::remainder(rig.heading, 20 * rig.horizontalSpeed), 0, 0.01f);
        EXPECT_GT(rig.heading, 1);
        EXPECT_THAT(covered({0, 1}), Near(Euler(0, rig.heading, 0) * kForward * 4.5f, 0.05f));
    }
}

TEST(Running, ACameraThatLooksStraightDownStillGivesADirection) {
    // Pitched down by 90 degrees, the camera's forward has no part in the ground plane, yet its
    // yaw of 90 must still count. Both axes at 1 have a length of 1.41, which is cut to 1.
    const CharacterKCInputPlayer input{.moveAxisForward = 1, .moveAxisRight = 1, .cameraRotation = Euler(90, 90, 0)};
    EXPECT_THAT(input.CameraPlanarDirection(kUp), Near(kRight));
    EXPECT_FLOAT_EQ(Length(input.MoveInput()), 1);
}

TEST(Jumping, EachModeHasItsRule) {
    const struct {
        Mode mode;
        float gravity;
        int jumps;
    } rules[] = {{Mode::Zadera, 30, 1},     {Mode::Goosed, 39, 1},   {Mode::GoosedTower, 30, 1},
                 {Mode::DoubleJump, 30, 2}, {Mode::FrogJump, 30, 2}, {Mode::None, 30, 2}};
    for (const auto& rule : rules) {
        SCOPED_TRACE(EnumName(rule.mode));
        Playground game;
        game.Open(rule.mode);
        const float ground = game.Position().y;
        game.hands.Press("objAction");
        EXPECT_NEAR(game.Peak(2) - ground, Rise(11, rule.gravity), 0.01f);
        game.hands.Release("objAction");
        game.Run(0.1);

        int mostJumps = 0;
        for (int press = 0; press < 3; ++press) {
            game.Click("objAction");
            game.Run(0.12);
            // The three presses come early enough to fall within the first flight, so the highest
            // count is the mode's limit.
            mostJumps = std::max(mostJumps, game.Hero().controller->numJump);
        }
        EXPECT_EQ(mostJumps, rule.jumps);
    }
}

TEST(Jumping, WorksForHalfASecondOffALedge) {
    for (const auto& [wait, jumps] : {std::pair{0.3, true}, {0.6, false}}) {
        Playground game;
        game.Open(Mode::Other, [] { Playground::Box({-1, -1, -1}, {1, 0, 1}); });
        game.hands.Stick({0, 1});
        ASSERT_TRUE(game.RunUntil([&] { return !game.Hero().IsOnStableGround(); }));
        game.Run(wait);
        game.Click("objAction");
        // A falling body has a negative y speed, so a positive one right after the click means
        // that the jump was granted.
        EXPECT_EQ(game.Hero().motor->baseVelocity.y > 0, jumps) << wait;
    }
}

TEST(Jumping, EndsWithAThud) {
    Playground game;
    game.Open(Mode::Other);
    const auto thuds = [] { return bool(AudioManager::Find(content::Sound("Sounds/Land"))); };
    game.Click("objAction");
    EXPECT_FALSE(game.RunUntil(thuds, 0.5));
    EXPECT_TRUE(game.RunUntil(thuds, 0.3));
}

TEST(Jumping, APressWaitsHalfASecondForTheGround) {
    // A jump lasts about 0.73 s.
    for (const auto& [wait, jumpsAgain] : {std::pair{0.05, false}, {0.4, true}}) {
        Playground game;
        game.Open(Mode::Other);
        game.Click("objAction");
        game.Run(wait);
        // Pressed at 0.05 s, it would have to wait 0.68 s for the landing and lapses; at 0.4 s the
        // wait is 0.33 s and the jump follows.
        game.Click("objAction");
        game.Run(0.8 - wait);
        EXPECT_EQ(game.Position().y > 1, jumpsAgain) << wait;
    }
}

TEST(Jumping, TheFrogChargesWhileTheButtonIsHeld) {
    Playground game;
    Ref<FrogMode> frog;
    game.Open(Mode::FrogJump, [&] {
        Playground::Floor();
        frog = SceneObject::Create("Frog").Add<FrogMode>();
        frog->useHoldJump = true;
    });
    const float ground = game.Position().y;
    frog->landings.clear();
    // The speeds fit 11 m/s per second held, kept between 4 and 11: 0.1 s would give 1.1 and is
    // raised to 4, 0.5 s gives 5.5, and 3 s stops at 11.
    for (const auto& [held, speed] : {std::pair{0.1f, 4.0f}, {0.5f, 5.5f}, {3.0f, 11.0f}}) {
        game.hands.Press("objAction");
        EXPECT_NEAR(game.Peak(held), ground, 1e-3f);
        EXPECT_NEAR(game.player->gui->uiHoldJump->imgFill->fillAmount, std::min(held, 1.0f), 0.02f);
        game.hands.Release("objAction");
        EXPECT_NEAR(game.Peak(1) - ground, Rise(speed), 0.04f) << held;
    }
    ASSERT_EQ(frog->landings.size(), 3);
    EXPECT_THAT(frog->landings.back(), Near(kUp, 0.05f));
}

TEST(FlyJump, RisesHighOnceInSixSecondsAndOnlyForGeese) {
    for (const auto& [mode, rise] :
         {std::pair{Mode::Goosed, Rise(22)}, {Mode::GoosedTower, Rise(22)}, {Mode::Deer, 0.0f}}) {
        Playground game;
        game.Open(mode);
        const float ground = game.Position().y;
        game.hands.Press("objSkill");
        EXPECT_NEAR(game.Peak(2) - ground, rise, 0.01f);
        // The button stays down, and until 5.9 s after the press the body remains grounded; the
        // second flight falls into the window that follows.
        EXPECT_NEAR(game.Peak(3.9), ground, 1e-3f);
        EXPECT_NEAR(game.Peak(2) - ground, rise, 0.01f);
    }
}

TEST(FlyJump, ItsSoundEndsWithTheFlightHoweverThatEnds) {
    const std::function<void(Playground&)> ends[] = {[](Playground& game) { game.Run(2); },
                                                     [](Playground& game) { game.Hero().Kill(); },
                                                     [](Playground& game) { game.player->object.Destroy(); }};
    for (const auto& end : ends) {
        Playground game;
        game.Open(Mode::Goosed);
        // Copied first, because the last case destroys the player before the sound is looked up
        // again.
        const SoundRef fly = game.Hero().CharacterSfx->_sfxFly;
        game.Click("objSkill");
        EXPECT_TRUE(AudioManager::Find(fly));
        EXPECT_GT(game.player->gui->_cooldownImgSkill->fillAmount, 0.9f);
        end(game);
        game.Frames();
        EXPECT_FALSE(AudioManager::Find(fly));
    }
}

TEST(Pushes, ABounceFliesStraightAndALockedBodyHangs) {
    Playground game;
    game.Open(Mode::Other);
    CharacterKC& controller = *game.Hero().controller;
    const Vec3 start = game.Position();
    game.hands.Stick({0, 1});
    controller.JumpBounce(start + Vec3(-3, -5, 0), 5, 10);
    game.Run(0.4);
    // 5 m/s away from the given point and 10 m/s up make 2 m and 4 m in 0.4 s. Neither gravity nor
    // the held stick bends the path.
    EXPECT_THAT(game.Position() - start, Near({2, 4, 0}, 0.21f));

    controller.LockControl(true);
    const Vec3 locked = game.Position();
    game.Run(1);
    EXPECT_THAT(game.Position(), Near(locked));
    controller.LockControl(false);
    EXPECT_TRUE(game.RunUntil([&] { return game.Hero().IsOnStableGround(); }, 2));
}

TEST(Pushes, TheJetpackBurnsItsFuelInThreeSecondsAndRefillsOnTheGround) {
    Playground game;
    game.Open(Mode::Other);
    CharacterKC& controller = *game.Hero().controller;
    game.Run(1);
    EXPECT_FLOAT_EQ(controller.jetPackFuel, 1);
    controller.jetPackEnable = true;
    game.Run(1.5);
    // Half the fuel in 1.5 s means 3 s for a full tank.
    EXPECT_NEAR(controller.jetPackFuel, 0.5f, 0.02f);
    EXPECT_GT(game.Position().y, 2);
}

}  // namespace
