/*
 * Checks the monkey course in two settings: the whole temple opened at a stored checkpoint, and
 * single pieces given as JSON and placed between two checkpoints. Temple and Trial open the scene
 * in their constructors and move the player by reviving them at a point; a wait follows, because
 * rooms, view, light and enemies need game time to react. The tests on the temple compare rooms,
 * mood, stored progress and revivals, while those on pieces cover the chaser, the elevator and the
 * vines. The rope builder is tested without the scene, in a bare app.
 */
#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Monkey/AI/EnemyAI.h"
#include "Scripts/Logic/Monkey/CharacterMokey.h"
#include "Scripts/Logic/Monkey/Elevator.h"
#include "Scripts/Logic/Monkey/Manager/MonkeyManager.h"
#include "Scripts/Logic/Monkey/MonKey_Map_Manager.h"
#include "Scripts/Logic/Monkey/MonkeySkin.h"
#include "Scripts/Logic/Monkey/Monkey_Player.h"
#include "Scripts/Logic/Monkey/OutlineObject.h"
#include "Scripts/Logic/Monkey/RopeSpawn.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "engine/physics/Joint.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "support/CheckedDriver.h"
#include "support/Course.h"
#include "support/CourseFixture.h"
#include "support/TestApp.h"

namespace Game {
namespace {

using support::Near;
using support::course::Feet;
using support::course::Hero;
using testing::HasSubstr;
using testing::Not;

// Holds the highest checkpoint reached, counted from 0 to 7; walking back does not lower it.
const StoredInt& stored = DataManager::currentIndexCheckpointMonkey;

Ref<Monkey_Checkpoint> Checkpoint(int index) {
    return MonKey_Map_Manager::Instance()->Checkpoints.at(index);
}

/// A letter to a room: '.' off, 'o' on and open, 'x' on behind its black plane.
std::string Rooms() {
    std::string letters;
    for (const Ref<Monkey_Room>& room : MonKey_Map_Manager::Instance()->Rooms) {
        // The plane is looked at only in a room that is on, so a room that is off is a dot
        // whatever its plane does. The position of a letter is the index of the room.
        letters += !room->object.IsActive() ? '.' : room->BlackPlane->IsActive() ? 'x' : 'o';
    }
    return letters;
}

/// The shipped course, opened with that progress stored.
struct Temple : support::CheckedDriver {
    // The progress is stored through the prepare hook, since a store in this constructor's body
    // would run only after the base class is constructed.
    explicit Temple(int progress)
        : CheckedDriver({.game = {.scene = "MiniGame_Monkey"}, .prepare = [progress] { stored.Set(progress); }}) {
        Wait(0.5);
    }
    // Being revived on a checkpoint counts as entering it. The wait gives view, light and fog time
    // to reach their new values.
    void Visit(int checkpoint) {
        Hero().Revive(Checkpoint(checkpoint)->transform.Position(), kNoRotation);
        Wait(2.2);
    }
};

/// One piece of the temple between two checkpoints.
struct Trial : support::CourseFixture {
    explicit Trial(std::string piece)
        : CourseFixture({.pieces = std::move(piece), .scene = "MiniGame_Monkey", .course = "Monkey"}) {
        Wait(0.3);
    }

    /// Puts the player on a point of the piece of that kind.
    void Place(const std::string& kind, Vec3 point) {
        // The point is in the piece's own coordinates, so the same numbers hold wherever the piece
        // stands in the course. The player also takes over the piece's rotation.
        const Transform& piece = Scenes::FindObject(kind)->transform;
        Hero().Revive(piece.PointToWorld(point), piece.Rotation());
        Wait(0.1);
    }
};

TEST(MonkeyRooms, AnyStoredProgressStartsOnAFloorFacingTheWayOn) {
    for (const int progress : {-9, -1, 0, 1, 2, 3, 4, 5, 6, 7, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(progress);
        Temple game(progress);
        // Mirrors the expected clamping: -9 and -1 start at 0, the largest int at 7.
        const int index = std::clamp(progress, 0, 7);
        EXPECT_TRUE(Hero().IsOnStableGround());
        EXPECT_THAT(Feet(), Near(Checkpoint(index)->transform.Position(), 0.05f));
        // The player looks the opposite way to the checkpoint's own forward direction.
        EXPECT_THAT(Hero().transform.Forward(), Near(-kRight));
        EXPECT_THAT(Checkpoint(index)->transform.Forward(), Near(kRight));
        // Slides a window of eight letters over a pattern whose 'o' is at position 8. Index 3
        // takes the letters from 5 on, "..xox...", and index 0 those from 8 on, "ox......": the
        // current room is open and its neighbours are on but closed.
        EXPECT_EQ(Rooms(), std::string(".......xox.......").substr(8 - index, 8));
        // The quotation mark in front makes the number match as a whole.
        EXPECT_THAT(game.State(), HasSubstr('"' + std::to_string(index) + "/7\""));
        EXPECT_THAT(game.State(), Not(HasSubstr("btnSkinShop")));
    }
}

TEST(MonkeyRooms, EachCheckpointSetsItsMoodAlsoOnTheWayBack) {
    struct Row {
        int checkpoint;
        float view, light, fog;
        int stored;
    };
    Temple game(-1);
    // The second row goes back to checkpoint 0: the mood changes back while the stored value stays
    // 1.
    for (const Row row : {Row{1, 50, 0.1f, 0.05f, 1},
                          {0, 50, 1, 0.007f, 1},
                          {1, 50, 0.1f, 0.05f, 1},
                          {2, 50, 0.1f, 0.05f, 2},
                          {3, 50, 0.1f, 0.05f, 3},
                          {4, 40, 0.1f, 0.05f, 4},
                          {5, 50, 0.1f, 0.05f, 5}}) {
        SCOPED_TRACE(row.checkpoint);
        // Cleared before each visit, so fog found on afterwards was turned on by that visit.
        // Otherwise the row for 5 could see what 4 had left on.
        Environment::Current().fog = false;
        game.Visit(row.checkpoint);
        EXPECT_EQ(CameraManager::Main()->fieldOfView, row.view);
        EXPECT_NEAR(MonkeyManager::Instance()->globalLight->intensity, row.light, 1e-4);
        EXPECT_NEAR(Environment::Current().fogDensity, row.fog, 1e-5);
        EXPECT_EQ(Environment::Current().fog, row.checkpoint == 4);
        EXPECT_EQ(stored.Get(), row.stored);
    }
}

TEST(MonkeyRooms, ADeathAfterWalkingBackRevivesInARoomThatIsOn) {
    Temple game(5);
    game.Visit(4);
    game.Visit(3);
    // Room 5, where the player will be revived, is off at this point. That is the case under test,
    // so nothing below makes sense without it.
    ASSERT_EQ(Rooms(), "..xox...");
    Hero().Kill();
    game.Wait(1.9);
    EXPECT_TRUE(Hero().WasKilled());
    game.Wait(1);
    EXPECT_TRUE(Hero().IsOnStableGround());
    EXPECT_THAT(Feet(), Near(Checkpoint(5)->transform.Position(), 0.05f));
    // Read from room 3 on: rooms 4 to 6 are on with 5 open, and room 3 has been switched off
    // again.
    EXPECT_EQ(Rooms().substr(3), ".xox.");
}

TEST(MonkeyRooms, SkippingStoresTheNextCheckpointAndStopsAtTheLast) {
    Temple game(6);
    // The first skip goes from 6 to 7, the second finds no further checkpoint and stays there.
    for (int skips = 0; skips < 2; ++skips) {
        FindHook<IStageSkipper>()->SkipStage();
        game.Wait(0.2);
        EXPECT_EQ(stored.Get(), 7);
        EXPECT_THAT(Feet(), Near(Checkpoint(7)->transform.Position(), 0.05f));
    }

    CharacterMokey& companion = *Hero().object.Get<CharacterMokey>();
    companion.SetCheckpointCurrent(Checkpoint(2));
    companion.Revive();
    EXPECT_EQ(companion.checkpointNext(), Checkpoint(3));
    // No frame has run since Revive, so the feet are still one unit above the checkpoint.
    EXPECT_THAT(Feet(), Near(Checkpoint(2)->transform.Position() + kUp));
}

/// A wall stands between the chaser and the left of the nearest rows; the way round is on the right.
struct Chase : testing::Test {
    static constexpr Vec3 kBehindTheWall{-4.3f, 0, 3};

    // The dashes in the second row are the wall, and its two columns on the right are the way
    // round.
    Trial game{R"({"kind": "lair", "gap": 0, "map": [".G.o...", "-----..", ".......", "......."]})"};
    // Declared after the game, because the members are initialised in this order and the chaser
    // exists only once the piece is built.
    Ref<EnemyAI> chaser = Scenes::FindFirst<EnemyAI>();
};

TEST_F(Chase, WhoeverStandsStillIsReachedRoundTheWallHeldKilledAndRevived) {
    // The second round shows that being caught once leaves both sides ready to start over.
    for (int round = 0; round < 2; ++round) {
        game.Place("lair", kBehindTheWall);
        float furthestRight = 0;
        ASSERT_TRUE(game.WaitUntil([&] {
            // Keeps the largest z seen on the way, since at the catch the chaser is back on the
            // left. More than 3.2 means that it went round the wall.
            furthestRight = std::max(furthestRight, chaser->transform.Position().z);
            return chaser->isAttacking;
        }));
        EXPECT_GT(furthestRight, 3.2f);

        const Vec3 caughtAt = Feet();
        // The stick is pushed while the player is held, and the feet must not follow. The kill has
        // to come between 1.4 s and 1.6 s after the catch.
        game.Stick({0, -1});
        game.Wait(1.4);
        game.Stick({});
        EXPECT_THAT(Feet(), Near(caughtAt, 0.2f));
        EXPECT_FALSE(Hero().WasKilled());
        game.Wait(0.2);
        EXPECT_TRUE(Hero().WasKilled());

        // Long enough for the player's revival and the chaser's walk home.
        game.Wait(8);
        EXPECT_THAT(Feet(), Near(Checkpoint(0)->transform.Position(), 0.05f));
        EXPECT_THAT(chaser->transform.Position(), Near(chaser->startPosition, 0.25f));
    }
}

TEST_F(Chase, LeavingTheZoneSendsTheChaserHome) {
    game.Place("lair", kBehindTheWall);
    game.Wait(1.5);
    // The chaser must have gone some way first, or finding it at home later would prove nothing.
    ASSERT_GT(Distance(chaser->transform.Position(), chaser->startPosition), 3);
    game.Place("lair", {0, 0, -2});
    game.Wait(3);
    EXPECT_THAT(chaser->transform.Position(), Near(chaser->startPosition, 0.25f));
    EXPECT_FALSE(chaser->isAttacking);
}

TEST_F(Chase, ADeadPlayerIsNotStruckAgainAfterTheRevival) {
    Hero().Kill();
    game.Wait(1);
    // Reports the contact by hand, 1 s after the death. A strike started now would land about 1.5
    // s later, when the player is alive again, and the wait of 2 s would show it.
    chaser->OnCollisionEnterCallback(Hero());
    game.Wait(2);
    EXPECT_FALSE(Hero().WasKilled());
}

TEST(MonkeyElevator, OffersOnePulsingButtonCarriesItsRiderAndComesBack) {
    constexpr Vec3 kDock(0, 0, 1), kDeck(0, 0, 4.8f);
    Trial game(R"({"kind": "elevator", "gap": 0, "height": 5.2})");
    const Elevator& elevator = *Scenes::FindFirst<Elevator>();
    const SceneObject& button = *Player::Gui()->objSkill;
    const SceneObject& outline = *elevator._outlineObject->outlineObjects.at(0);
    // Tells whether the button's first child changes size over 0.2 s. It lets the game run on, so
    // it stands last in the conditions below and is reached only when the cheaper checks leave the
    // answer open.
    const auto pulses = [&] {
        const Vec3 before = button.Child(0).transform.LocalScale();
        game.Wait(0.2);
        return button.Child(0).transform.LocalScale() != before;
    };
    EXPECT_FALSE(button.IsActive() || outline.IsActive());
    // Goes onto the deck and off again: the button must vanish with the player.
    game.Place("elevator", kDeck);
    game.Place("elevator", kDock);
    EXPECT_FALSE(button.IsActive());

    for (int trip = 0; trip < 2; ++trip) {
        game.Place("elevator", kDeck);
        game.Wait(1);
        // The elevator stays down until the button is held, even with a rider aboard.
        EXPECT_NEAR(Feet().y, 0, 0.05);
        EXPECT_TRUE(button.IsActive() && outline.IsActive() && pulses());
        game.Press("objSkill");
        game.Wait(2.5);
        game.Release("objSkill");
        // 5.2 is the height given in the piece's JSON.
        EXPECT_NEAR(Feet().y, 5.2, 0.05);
        EXPECT_FALSE(outline.IsActive() || pulses());
        // Time for the elevator to come back down, as the second trip again starts with the player
        // at height 0.
        game.Wait(5.5);
    }
}

TEST(MonkeyVine, RunsThroughTheHandsAndForgivesAnyReleaseOnTheForwardSwing) {
    Trial game(R"({"kind": "vines", "gap": 0})");
    const Rope& rope = *Scenes::FindFirst<Rope>();
    // The way on leads towards negative x, so this is negative before the anchor and grows beyond
    // it: an anchor at -4 and feet at -6 give 2.
    const auto pastAnchor = [&] { return rope.anchorPoint->Position().x - Feet().x; };
    // The vine has to catch the player both out of a jump and when simply walking off the edge.
    for (const bool jumpsOn : {true, false}) {
        for (const float releasePoint : {0.0f, 1.0f, 2.0f, 3.0f, 3.8f}) {
            SCOPED_TRACE(testing::Message() << jumpsOn << " " << releasePoint);
            game.Place("vines", {0, 0, 2.5f});
            game.Stick({0, 1});
            if (jumpsOn) game.Click("objAction");
            ASSERT_TRUE(game.WaitUntil([&] { return pastAnchor() > releasePoint; }, 3));
            // Makes sure that the next click lets go of the vine and is not an ordinary jump.
            ASSERT_EQ(Hero().controller->stateCurrent(), CharacterKC::State::Swing);
            EXPECT_THAT(rope.object.Get<LineRenderer>()->points,
                        testing::Contains(Near(Hero().object.GetInChildren<MonkeySkin>()->HandL->Position(), 0.02f)));
            game.Click("objAction");
            EXPECT_TRUE(game.WaitUntil([] { return Hero().IsOnStableGround(); }, 1.8));
            game.Stick({});
            game.Wait(3);
        }
    }
}

TEST(RopeBuilder, HingesItsPartsFromTheFrozenOneAndResetRemovesThem) {
    support::TestApp app;
    RopeSpawn& builder = SceneObject::Create("Builder").Add<RopeSpawn>();
    builder.parentObject = SceneObject::Create("Parts");
    builder.partPrefab = Template("Part", [](SceneObject& part) {
        part.tag = "Rope";
        part.Add<SphereCollider>(0.05f);
        part.Add<RigidBody>();
        part.Add<HingeJoint>();
    });
    // These flags are acted on when the app runs, not when they are set.
    builder.snapLast = builder.spawn = true;
    app.Run(1);

    const SceneObject& parts = *builder.parentObject;
    ASSERT_EQ(parts.ChildCount(), 4);
    // The first part has nothing before it to hinge on, so it loses the joint its template has;
    // part 3 is joined to part 2.
    EXPECT_FALSE(parts.Child(0).Get<HingeJoint>());
    EXPECT_EQ(parts.Find("3")->Get<HingeJoint>()->connectedBody, parts.Find("2")->Get<RigidBody>());
    // Parts lie 0.21 apart, so the fourth is at 4 * 0.21 = 0.84. The first gets a wider tolerance,
    // as it may have moved a little.
    EXPECT_THAT(parts.Find("4")->transform.Position(), Near(kUp * 0.84f));
    EXPECT_THAT(parts.Find("1")->transform.Position(), Near(kUp * 0.21f, 0.03f));

    builder.reset = true;
    app.Frames();
    EXPECT_EQ(parts.ChildCount(), 0);

    // Calling the method directly builds the rope at once, with no frame in between.
    builder.amount = 3;
    builder.SetUpRope();
    ASSERT_EQ(parts.ChildCount(), 3);
    EXPECT_EQ(parts.Child(0).Get<RigidBody>()->constraints, Constraints::FreezeAll);
}

}  // namespace
}  // namespace Game
