/*
 * Tests the course in which the player swaps between a human and a deer body, from a single swap
 * up to bots crossing every stage. Trial builds a short course from a JSON list of pieces, for
 * tests that need one obstacle or exact places, while DeerCourseTest plays the full scene from a
 * stored checkpoint. Hero() gives the body in use, so a reference taken from it before a swap
 * means the other body afterwards. Several tests loop over both bodies by swapping at the end of
 * each round.
 */
#include "Scripts/Data/DataFablerun.h"
#include "Scripts/Event/Events.h"
#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Camera/CameraThirdPerson.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/DeerDadi/DeerDadiManager.h"
#include "Scripts/Logic/DeerDadi/DeerDadi_Player.h"
#include "Scripts/Logic/DeerDadi/Deer_Charracter_Dadi.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/GameInit.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/DeerDadi/UiDeerDadiManager.h"
#include "content/characters/Characters.h"
#include "content/course/Route.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Query.h"
#include "support/CheckedDriver.h"
#include "support/Course.h"
#include "support/CourseFixture.h"
#include "support/TestApp.h"

namespace Game {
namespace {

using namespace support::course;
using support::Near;
using testing::Contains;

constexpr const char* kScene = "MiniGame_Deer";
// A reference, so that each Get sees what the game stored last.
const StoredInt& stored = DataManager::currentIndexCheckpointDeerDadi;

// Looked up at each call, because some tests open the scene several times.
DeerDadiManager& Manager() {
    return *DeerDadiManager::Instance();
}
// Read afresh at each call, so for a slider or a lift it is the place at that moment. An index the
// route lacks throws.
Vec3 Step(size_t index) {
    return Scenes::FindFirst<content::Route>()->steps.at(index).spot->Position();
}

/// The deer scene with a single stage, and no bots.
class Trial : public support::CourseFixture {
public:
    // The text may hold several pieces with commas between them. The default is one path without a
    // gap, 12 wide and 30 long, with room to run in.
    explicit Trial(std::string pieces = R"({"kind": "path", "gap": 0, "width": 12, "length": 30})")
        : CourseFixture({.pieces = std::move(pieces), .scene = kScene, .course = "Deer"}) {
        Wait(1);
    }

    void Swap() { Click("objSkill"); }
    // The stick is let go first, or the body would walk off its new place. Reviving also serves a
    // body that has died, and the half second lets it land.
    void PutAt(Vec3 point) {
        Stick({});
        Hero().Revive(point, kNoRotation);
        Wait(0.5);
    }

    // Checks that exactly the body the manager names is switched on, alive, visible, followed by
    // the camera and obedient to the stick. It runs forward for a moment, so there must be floor
    // ahead.
    void ExpectOneLivingSteerableBody() {
        const DeerDadi_Player& bodies = *Manager().player;
        EXPECT_EQ(bodies.characterHuman->object.IsActive(), Manager().IsHuman());
        EXPECT_EQ(bodies.characterDeer->object.IsActive(), !Manager().IsHuman());
        ASSERT_TRUE(Hero().object.IsActive());
        EXPECT_EQ(Hero().state, Character::State::Normal);
        EXPECT_TRUE(Hero().CharacterSkin->object.IsActive());
        EXPECT_TRUE(bodies.character->character() == &Hero());
        EXPECT_TRUE(Player::Instance()->cameraManager->cameraThirdPerson->FollowTarget == &Hero().transform);

        Stick({0, 1});
        Wait(0.1);
        // Measured across the ground only, so that a fall cannot pass for a run.
        EXPECT_GT(Length(Flat(Hero().motor->baseVelocity)), 4);
        Stick({});
    }
};

TEST(DeerSwap, TheOtherBodyTakesThePlaceTheButtonAndTheEffects) {
    Trial game;
    // The button shows the body that a press would bring, not the one in use: the deer's icon
    // while human, and the reverse.
    const auto icon = [] { return Player::Gui()->objSkill->Child(0).Get<Image>()->sprite; };
    EXPECT_EQ(icon(), Manager().iconDeer);
    game.Stick({1, 0});
    game.Wait(0.3);
    EXPECT_TRUE(Manager()._vfxSpeedLine->IsActive() && Manager()._vfxRunHuman->IsActive());
    game.Stick({});
    game.Wait(0.2);
    EXPECT_FALSE(Manager()._vfxSpeedLine->IsActive() || Manager()._vfxRunHuman->IsActive());

    const Vec3 place = Feet();
    game.Swap();
    EXPECT_FALSE(Manager().IsHuman());
    EXPECT_THAT(Feet(), Near(place, 0.02f));
    // The run went to the right, yet the root of the new body must face forward.
    EXPECT_THAT(Hero().transform.Forward(), Near(kForward, 0.01f));
    EXPECT_EQ(icon(), Manager().iconHuman);
    game.ExpectOneLivingSteerableBody();
    EXPECT_FALSE(Manager()._vfxSpeedLine->IsActive() || Manager()._vfxRunHuman->IsActive());
}

TEST(DeerSwap, InMidAirTheJumpGoesOnAndGainsNothing) {
    Trial game;
    // Jumps, swaps in the air the given number of times, and returns the highest point of the
    // feet. The second press of the jump button, just after the first swap, must add no height.
    const auto peakOfJumpWith = [&](int swaps) {
        game.Click("objAction");
        for (int i = 0; i < swaps; ++i) {
            game.Swap();
            if (i == 0) game.Click("objAction");
        }
        float peak = 0;
        // Samples the height in passing and ends once the body begins to fall.
        game.WaitUntil([&] {
            peak = std::max(peak, Feet().y);
            return Hero().motor->Velocity().y < 0;
        });
        // Time to land, so that the next jump starts from the ground.
        game.Wait(2);
        return peak;
    };
    // v² / 2g: 9² / 44 for the human, 18² / 90 for the deer.
    EXPECT_NEAR(peakOfJumpWith(1), 1.84f, 0.2f);
    // The first call ended as the deer, so this jump is the deer's: 324 / 90 = 3.6. Its three
    // swaps end in the human.
    EXPECT_NEAR(peakOfJumpWith(3), 3.6f, 0.3f);

    // The deer was left on its way up, which must not throw it now.
    game.Swap();
    EXPECT_FALSE(game.WaitUntil([] { return Feet().y > 0.1f; }, 0.5));
    game.ExpectOneLivingSteerableBody();
}

TEST(DeerSwap, OnAMovingPlatformEitherBodyRidesOn) {
    for (const char* deck : {R"({"kind": "sliders", "across": true})", R"({"kind": "lifts"})"}) {
        Trial game(deck);
        game.PutAt(Step(2) + kUp * 0.8f);
        // The seat is kept relative to the deck, because the deck moves under the body.
        const Vec3 seat = Feet() - Step(2);
        // Swaps 0.3 s apart cover 6.3 s of the ride, so the deck is tried in many positions.
        for (int i = 0; i < 21; ++i) {
            game.Swap();
            game.Wait(0.3);
            ASSERT_THAT(Feet() - Step(2), Near(seat, 0.4f)) << deck << i;
        }
        game.ExpectOneLivingSteerableBody();
    }
}

TEST(DeerSwap, EitherBodysDeathIsAnnouncedOnceAndCannotBeSwappedAway) {
    Trial game;
    std::vector<Character*> announced;
    EventBus<Event_Player_Die>::Subscribe(
        Manager(), [&](const Event_Player_Die& event) { announced.push_back(&*event.character); });
    // The first round kills the human, and the swap at its end makes the second round kill the
    // deer.
    for (int round = 0; round < 2; ++round) {
        Character& body = Hero();
        // Ten to the side is beyond the edge of the path, so the body drops into the river.
        body.Revive({10, 0, 10}, kNoRotation);
        ASSERT_TRUE(game.WaitUntil([&] { return body.WasKilled(); }, 1)) << "the river kills";
        // Pressed while the body is dead, so it must change nothing.
        game.Swap();
        EXPECT_EQ(&Hero(), &body);
        game.Wait(1.6);
        // Taking the list out empties it for the next round. A second announcement, or one from
        // the other body, would fail here.
        EXPECT_THAT(std::exchange(announced, {}), testing::ElementsAre(&body));
        EXPECT_THAT(Feet(), Near(Checkpoint(0), 0.1f));
        game.ExpectOneLivingSteerableBody();
        game.Swap();
    }
}

TEST(DeerSwap, FarBelowTheLastSwapIsNoFall) {
    Trial game(R"({"kind": "path", "rise": 25})");
    game.Swap();
    game.PutAt(Step(1));
    game.Click("objAction");
    // The deer leaves in mid-jump at the top, 25 above the start, and the human is then put at the
    // bottom.
    game.Swap();
    game.PutAt(Checkpoint(0));
    game.Click("objAction");
    // The deer comes back in mid-air far below where it left. Were its fall still counted from the
    // top, landing would kill it.
    game.Swap();
    EXPECT_FALSE(game.WaitUntil([] { return Hero().WasKilled(); }, 1.5));
    game.ExpectOneLivingSteerableBody();
}

TEST(DeerSwap, AKnockedBackBodyRecoversWhileItIsOff) {
    Trial game;
    game.PutAt({0, 0, 12});
    Hero().object.Get<CharacterAttack>()->AttackPlayer();
    game.Wait(0.2);
    // Leaves the body 0.2 s into its knock-back. After 3 s switched off it must return in its
    // normal state and obey the stick.
    game.Swap();
    game.Wait(3);
    game.ExpectOneLivingSteerableBody();
    game.Swap();
    game.Wait(0.5);
    game.ExpectOneLivingSteerableBody();
}

TEST(DeerSwap, AKnockOffTheFrontOfALowLiftMeetsTheWallUnderTheDock) {
    Trial game(R"({"kind": "lifts"})");
    // How far into the dock its step lies.
    constexpr float kBerth = 0.7f;
    for (int body = 0; body < 2; ++body, game.Swap()) {
        game.PutAt(Step(2) + kUp * 0.8f);
        // Waits for the lift to sink to the height of the first dock, where the far dock stands
        // highest above the rider.
        ASSERT_TRUE(game.WaitUntil([] { return Step(2).y < Step(1).y + 0.05f; }, 6));
        Hero().object.Get<CharacterAttack>()->AttackPlayer();
        const Vec3 dock = Step(3);
        bool wentUnder = false;
        // The condition never holds, so this watches each frame for the full 2.5 s.
        game.WaitUntil(
            [&] {
                // Past the front edge of the dock and more than half a metre below its top means
                // the body slid underneath.
                wentUnder |= Feet().z > dock.z - kBerth && Feet().y < dock.y - 0.5f;
                return false;
            },
            2.5);
        EXPECT_FALSE(wentUnder) << (Manager().IsHuman() ? "human" : "deer");
        EXPECT_FALSE(Hero().WasKilled()) << (Manager().IsHuman() ? "human" : "deer");
        // If the body did die, it must be back before the swap, which a dead body refuses.
        game.WaitUntil([] { return !Hero().WasKilled(); }, 3);
    }
}

TEST(DeerSwap, LeavesNoListenerBehind) {
    Trial game;
    // Holds the function itself and not a number, so each call counts anew.
    const auto listeners = EventBus<Event_Zadera_Checkpoint>::ListenerCount;
    for (int i = 0; i < 7; ++i) game.Swap();
    // Seven swaps must leave the count at two. A swap that subscribed without unsubscribing would
    // push it higher.
    EXPECT_EQ(listeners(), 2);
    game.Open("Home");
    EXPECT_EQ(listeners(), 0);
}

// Tries every run-up of 0 to 69 frames before the jump, with each body on each obstacle. The right
// body needs a fair span of good moments, and the wrong one must fail at all of them.
TEST(DeerBodies, EachObstacleLetsOnlyItsOwnBodyPast) {
    struct Case {
        const char* pieces;
        bool forHuman;
        /// The steps on either side of it.
        size_t from, to;
    };
    for (const Case& obstacle : {Case{R"({"kind": "leaps", "count": 1})", true, 1, 2},
                                 {R"({"kind": "path", "length": 4}, {"kind": "cliffs", "gap": 0})", false, 1, 2},
                                 {R"({"kind": "woodpiles"})", false, 1, 2}}) {
        Trial game(obstacle.pieces);
        for (int body = 0; body < 2; ++body, game.Swap()) {
            // A jump in each frame of the run-up in turn.
            int framesThatWork = 0;
            for (int frames = 0; frames < 70; ++frames) {
                game.PutAt(Step(obstacle.from));
                game.Stick({0, 1});
                for (int i = 0; i < frames; ++i) game.Frame();
                game.Click("objAction");
                const auto isOver = [goal = Step(obstacle.to)] {
                    // Within a metre of the far step or beyond it, and not more than 0.1 below its
                    // top, so falling short does not count.
                    return Feet().z > goal.z - 1 && Feet().y > goal.y - 0.1f;
                };
                framesThatWork += game.WaitUntil(isOver, 2);
                game.Stick({});
                // Lets a failed jump end in a landing or a revival before the body is placed
                // again.
                game.WaitUntil([] { return Hero().IsOnStableGround() && !Hero().WasKilled(); }, 3);
            }
            // A third of a second is the least that is fair.
            if (Manager().IsHuman() == obstacle.forHuman) {
                // Twenty frames at 60 a second make that third.
                EXPECT_GE(framesThatWork, 20) << obstacle.pieces;
            } else {
                EXPECT_EQ(framesThatWork, 0) << obstacle.pieces;
            }
        }
    }
}

class DeerCourseTest : public testing::Test {
protected:
    // The checkpoint is stored before the scene opens, because the scene starts the player from
    // it. May be called again within a test.
    void OpenAt(int checkpoint) {
        stored.Set(checkpoint);
        game.Open(kScene);
        game.Wait(0.5);
    }
    void DieAndRevive() {
        Hero().Kill();
        ASSERT_TRUE(game.WaitUntil([] { return !Hero().WasKilled(); }));
    }

    support::CheckedDriver game;
};

TEST_F(DeerCourseTest, TheTutorialHoldsThePlayerUntilTheSwapAndComesOnce) {
    OpenAt(-1);
    EXPECT_THAT(ui::VisibleTexts(), Contains("0/15"));
    // Plays on until the tutorial takes hold. From there the body must not move for three seconds.
    game.Autoplay(60, [] { return Manager().isStartCheck; });
    const Vec3 place = Feet();
    game.Wait(3);
    EXPECT_THAT(Feet(), Near(place, 0.01f));
    EXPECT_THAT(ui::VisibleTexts(), Contains("Tap to swap!"));
    EXPECT_FALSE(ui::FindPressable("btnSkipStage"));
    EXPECT_TRUE(ui::FindPressable("btnSettings"));

    game.Click("objSkill");
    EXPECT_FALSE(Manager().IsHuman());
    EXPECT_THAT(ui::VisibleTexts(), testing::Not(Contains("Tap to swap!")));
    // The human, who was locked, runs through the box again.
    game.Click("objSkill");
    DieAndRevive();
    // Ends either when the tutorial starts again or at checkpoint 1. The check below passes only
    // for the latter.
    game.Autoplay(60, [] { return Manager().isStartCheck || stored.Get() == 1; });
    EXPECT_EQ(stored.Get(), 1);
}

TEST_F(DeerCourseTest, BothBodiesShareTheSkinAndEveryChangeOfCheckpoint) {
    DataFablerun::curentSkinIdDeerDadi.Set(2);
    OpenAt(2);
    const DeerDadi_Player& bodies = *Manager().player;
    for (const auto& body : {bodies.characterHuman, bodies.characterDeer}) {
        EXPECT_EQ(body->CharacterSkin->skinRenderer->materials.back(),
                  FactoryCharacterSkin::Instance()->SkinDeeerDadiConfigs[2]->Material);
    }
    // Swaps to the body that took no part in the change, kills it and sees where it revives, which
    // shows whether it learned of the new checkpoint.
    const auto expectOtherBodyRevivesAt = [&](int index) {
        EXPECT_EQ(stored.Get(), index);
        Manager().SwapBody();
        game.Frame();
        DieAndRevive();
        EXPECT_THAT(Feet(), Near(Checkpoint(index) + kUp, 0.2f));
    };
    // In each case the other body takes over away from the checkpoint, which it therefore never enters.
    const auto leave = [&] { Hero().motor->SetPosition(Feet() + kUp * 8.0f); };

    // The three ways to change the checkpoint follow: reaching it on foot (2 to 3), skipping (3 to
    // 4) and going back to the start (to 0).
    game.Autoplay(120, [] { return stored.Get() == 3; });
    leave();
    expectOtherBodyRevivesAt(3);
    Manager().player->SkipStage();
    leave();
    expectOtherBodyRevivesAt(4);
    Manager().UiDeerDadiManager->ActiveTxtGoBack();
    ASSERT_TRUE(game.WaitUntil([] { return stored.Get() == 0; }));
    leave();
    expectOtherBodyRevivesAt(0);
}

TEST_F(DeerCourseTest, ACheckpointBringsAnAdvertUnlessThatIsSwitchedOff) {
    OpenAt(1);
    for (const bool isOn : {false, true}) {
        GameInit::Instance()->isShowInterCheckPoint = isOn;
        Manager().totalBot = 1000;
        // Long enough for an interstitial to be due, so that only the switch decides whether one
        // comes.
        game.Wait(120);
        game.Dismiss();
        Manager().player->SkipStage();
        // With the switch off, the wait has to run out without finding the button.
        EXPECT_EQ(game.WaitUntil([] { return ui::FindPressable("btnCloseAd").has_value(); }), isOn);
    }
}

TEST_F(DeerCourseTest, EveryStoredCheckpointHasAFloor) {
    for (int index = 0; index <= 15; ++index) {
        OpenAt(index);
        EXPECT_TRUE(Hero().IsOnStableGround()) << index;
        EXPECT_THAT(Feet(), Near(Checkpoint(index), 0.6f)) << index;
        // Leaves the course, so that the next index is read by a fresh scene.
        game.Open("Home");
    }
}

TEST_F(DeerCourseTest, TwentyBotsComeAndBetweenThemCrossEveryStage) {
    OpenAt(0);
    game.Wait(5);
    EXPECT_EQ(Manager().totalBot, 5);

    std::set<int> crossed;
    std::map<const AI*, int> last;
    // Notes the stage a bot has just crossed by comparing its checkpoint with the one it had at
    // the last look. A bot seen for the first time counts as coming from 0.
    const auto watch = [&] {
        for (const Ref<AI>& bot : Manager().poolBot) {
            const auto checkpoint = bot->character->object.Get<CourseCompanion>()->checkpointCurrent();
            const Vec3 way = checkpoint->transform.Position() - bot->BodyPosition();
            // One that was put there would be in the middle.
            const int before = std::exchange(last[&*bot], checkpoint->index);
            // A bot that goes from 3 to 4 while 3 m away from checkpoint 4 has walked there, and
            // adds stage 3.
            if (checkpoint->index == before + 1 && Length(Flat(way)) > 2 && Length(way) < 6) crossed.insert(before);
        }
    };
    // Skipping brings adverts, and so does being slapped into the river.
    const auto standByUntil = [&](const std::function<bool()>& condition) {
        // Up to 60 rounds of 5 s, each ending by closing what is open, since an advert left up
        // would stand in the way.
        for (int round = 0; round < 60; ++round, game.Dismiss()) {
            if (game.WaitUntil(condition, 5)) return true;
        }
        return false;
    };
    for (int stage = 0; stage < 15; ++stage) {
        // The comma makes each poll look at the bots first and then ask for the stage.
        EXPECT_TRUE(standByUntil([&] { return watch(), crossed.contains(stage); })) << stage;
        Manager().player->SkipStage();
    }
    // Gives a twenty-first bot up to five minutes to appear. The result is ignored, as the wait is
    // meant to run out.
    standByUntil([] { return Manager().totalBot > 20; });
    EXPECT_EQ(Manager().totalBot, 20);
}

}  // namespace
}  // namespace Game
