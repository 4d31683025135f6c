/*
 * Checks the reef as a whole: bot levels and zones, steering and the speed skill, the walls, and
 * the level tags over the fish. Several tests call the managers directly or teleport fish to reach
 * a state at once, while others feed in stick, key and drag input and let the simulation run. The
 * tag tests place a tag by moving its fish, because the canvas follows the fish, and then look at
 * the rectangles on the screen.
 */
#include "Scripts/Logic/Camera/CameraManager.h"
#include "content/course/Hints.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "modes/fish/FishFixture.h"
#include "support/KeptClear.h"

namespace fish_test {

TEST_F(Reef, TheBotsAndTheViewFollowThePlayersLevel) {
    for (const auto& [level, view] : {std::pair(1, 35), std::pair(6, 35), std::pair(7, 50), std::pair(23, 50)}) {
        EnterAlone(level);
        EXPECT_EQ(CameraManager::Main()->fieldOfView, view);
        const auto& bots = Manager().aiList;
        ASSERT_THAT(bots, SizeIs(21));
        // The bot at index 20 has a level of its own, which the call below must leave alone.
        bots.back()->SetLevel(20);
        Manager().SetUpAiAfterPlayerDie();
        for (int i = 0; i < 20; ++i) {
            // The first fifteen bots lie up to two levels below the player and the next five up to
            // two above, held within 1 to 23. For a level 1 player that means exactly 1 for the
            // former and 1 to 3 for the latter.
            const int lowest = std::max(i < 15 ? level - 2 : level, 1),
                      highest = std::min(i < 15 ? level : level + 2, 23);
            EXPECT_THAT(bots[i]->character->Level(), AllOf(Ge(lowest), Le(highest))) << level << ", bot " << i;
        }
        EXPECT_EQ(bots.back()->txtLv->text, "LV.20");
    }
}

TEST_F(Reef, AZoneGainsKeepsAndLosesItsBotByThePlayersDistance) {
    EnterAlone(10);
    auto& regions = *Scenes::FindFirst<CheckMapContaner>();
    SpawnZone& zone = *regions.listSpawnZones[0];
    const auto arrive = [&](float distance) {
        Me().ForceTeleport(zone.transform.Position() - kForward * distance);
        // Makes the check treat the arrival as new. The bare call further down leaves the index as
        // it is and stands for a player who stays.
        regions.indexMap = -1;
        regions.CheckSpawmBot();
        return zone.ActiveBots().size();
    };
    // Coming from afar, 25 is too far to gain a bot and 19 is near enough. Once there, the bot is
    // kept at 25 and lost at 31, so small moves around one distance do not make it flicker.
    EXPECT_EQ(arrive(25), 0);
    ASSERT_EQ(arrive(19), 1);
    const Ref<FishAi> bot = zone.ActiveBots()[0];
    EXPECT_THAT(bot->BodyPosition(), support::Near(zone.transform.Position()));
    // A zone's bot is one to three levels away from the player's, never the same level.
    EXPECT_THAT(std::abs(bot->character->Level() - 10), AllOf(Ge(1), Le(3)));

    const Ref<FishCharacterSkin> skin = bot->character->fishRenderer->CharacterSkin;
    regions.CheckSpawmBot();
    EXPECT_EQ(arrive(25), 1);
    EXPECT_EQ(bot->character->fishRenderer->CharacterSkin, skin) << "neither staying nor the middle distance renews it";
    EXPECT_EQ(arrive(31), 0);

    const size_t pooled = Manager().poolFish->listFishAi.size();
    // The two calls may be evaluated in either order, and the sum is 1 both ways. The pool must
    // not grow, so bots are reused from trip to trip.
    for (int trip = 0; trip < 5; ++trip) EXPECT_EQ(arrive(19) + arrive(31), 1);
    EXPECT_THAT(Manager().poolFish->listFishAi, SizeIs(pooled));
}

TEST_F(Reef, TheStickAndTheKeysSwimInTheCamerasFrameAndTheSkillBoostsThenCoolsDown) {
    EnterAlone(1);
    FishMovement& movement = *Me().movement;
    const float speed = movement.maxSpeed;
    const auto heading = [&] { return Normalized(movement.Rb().Velocity()); };
    game.Drag({60, 60});
    const Transform& camera = CameraManager::Main()->transform;
    // Without an upward tilt, a fish that merely swam level would pass the check of the heading.
    ASSERT_GT(camera.Forward().y, 0.1f);
    // A stick pushed to 0.3 must still give full speed, as it sets the direction and not the pace.
    game.Stick({0, 0.3f});
    game.Wait(0.2);
    EXPECT_THAT(heading(), support::Near(camera.Forward(), 0.01f));
    EXPECT_NEAR(Length(movement.Rb().Velocity()), speed, 0.05f * speed);
    game.Stick({0, 0});
    Input::Post(KeyInput{Key::A, true});
    game.Wait(0.2);
    EXPECT_THAT(heading(), support::Near(-camera.Right(), 0.01f));
    Input::Post(KeyInput{Key::A, false});

    game.Press("objSkill");
    // The button is pressed once and not released. The boost doubles the speed until SpeedBoost
    // seconds have passed. The speed is still normal 4.8 seconds after that and doubled again at
    // 5.2, so the skill repeats by itself after cooling down.
    for (const auto& [seconds, factor] : {std::pair(Row(1).SpeedBoost - 0.1f, 2.0f), {0.3f, 1}, {4.6f, 1}, {0.4f, 2}}) {
        game.Wait(seconds);
        EXPECT_EQ(movement.maxSpeed, factor * speed) << seconds;
    }
}

// The reef is an upright cylinder, so the distance from the axis and the height are tested
// separately. The slack widens it on every side.
bool IsInReef(const FishCharacter& fish, float slack = 0) {
    const Vec3 p = fish.transform.Position();
    return Length(Flat(p)) < content::fish::kReefRadius + slack && p.y > -slack &&
           p.y < content::fish::kReefHeight + slack;
}

TEST_F(Reef, TheFastestFishCannotLeave) {
    for (const int level : {1, 23}) {
        EnterAlone(level);
        for (int i = 0; i < 3; ++i) Me().movement->SpeedUp(100);
        for (const Vec2 look : {Vec2(0, 0), Vec2(130, 400), Vec2(170, -800), Vec2(90, 190)}) {
            game.Drag(look);
            game.Stick({0, 1});
            // A wall is only felt after the step that enters it.
            const float step = Me().movement->maxSpeed * Time::kFixedStep;
            // Expecting the wait to fail means that the fish stays inside for the full four
            // seconds, give or take one step. Afterwards it must be inside with no slack.
            EXPECT_FALSE(game.WaitUntil([=] { return !IsInReef(Me(), step); }, 4)) << level;
            EXPECT_TRUE(IsInReef(Me())) << level;
        }
    }
}

TEST_F(Reef, LeftAloneTheBotsKeepSwimmingWithinTheReefAndThePlayerIsSafe) {
    Enter(1);
    // One entry per bot, kept between the calls of the lambda, which runs again and again during
    // the wait.
    std::vector<double> lastMoved(Manager().aiList.size(), Time::Now());
    std::vector<Vec3> lastPlace(lastMoved.size(), kZero);
    const auto somethingWrong = [&] {
        for (size_t i = 0; i < lastMoved.size(); ++i) {
            const FishCharacter& fish = *Manager().aiList[i]->character;
            // The place is renewed only after more than 2 units of travel, so slow progress adds
            // up. A bot that circles on the spot for over 15 seconds counts as stuck.
            if (Distance(fish.transform.Position(), lastPlace[i]) > 2) {
                lastPlace[i] = fish.transform.Position();
                lastMoved[i] = Time::Now();
            }
            if (!IsInReef(fish) || Time::Now() > lastMoved[i] + 15) return true;
        }
        // A player that never moves must be neither eaten nor chased during the five minutes.
        return Me().isBeAttack || Me().hasBotChase;
    };
    EXPECT_FALSE(game.WaitUntil(somethingWrong, 300));
}

/// The reef's screen at 4:3, 16:9 and 21:9.
struct TagsOnScreen : Reef, WithParamInterface<Vec2Int> {};

TEST_P(TagsOnScreen, AreDrawnClearOfEveryControlOrNotAtAll) {
    static constexpr std::string_view kControls[] = {"btnSettings", "level",    "progressBar", "next",
                                                     "btnGiant",    "_objMove", "objSkill",    support::kBanner};
    EnterAlone(5);
    Scenes::FindObject("hint")->SetActive(false);  // the first advice, which fades in a while
    Screen::Current().width = GetParam().x;
    Screen::Current().height = GetParam().y;
    game.Wait(0.5);
    FishAi& bot = Place(5, kUp * 20.0f);
    FishCharacter& fish = *bot.character;
    const Label& tag = *bot.txtLv;
    const Transform& canvas = tag.object.Parent()->transform;
    support::ExpectKeptClear(kControls, [&](Vec3 point) -> const WorldCanvasRenderer& {
        // The tag follows its fish, and its size follows the distance.
        for (int i = 0; i < 2; ++i) {
            // Moves the fish by what the tag still misses, not to the point itself, since the tag
            // hangs at an offset from its fish. The second pass corrects what the first one
            // changed.
            fish.ForceTeleport(fish.transform.Position() + point - canvas.Position());
            game.Frame();
        }
        return *canvas.object.Get<WorldCanvasRenderer>();
    });
}

TEST_F(Reef, TagsInLineGiveWayToTheNearest) {
    EnterAlone(5);
    Scenes::FindObject("hint")->SetActive(false);
    game.Wait(0.5);
    // The line of sight is fixed once, so that the four bots line up even if the camera moves
    // during the frames between them.
    const View eye = content::MainCameraView().value();
    const Vec3 ahead = eye.rotation * kForward;
    // Bots of the player's level, a little apart along one line of sight, nearest first.
    std::vector<const WorldCanvasRenderer*> tags;
    for (const float distance : {9.0f, 10.5f, 12.0f, 13.5f}) {
        FishAi& bot = Place(5, kUp * 20.0f);
        const Transform& canvas = bot.txtLv->object.Parent()->transform;
        for (int i = 0; i < 2; ++i) {
            bot.character->ForceTeleport(bot.character->transform.Position() + eye.position + ahead * distance -
                                         canvas.Position());
            game.Frame();
        }
        tags.push_back(canvas.object.Get<WorldCanvasRenderer>().Get());
    }
    // The view is read again after those frames, as the rectangles have to be compared in the view
    // of now.
    const View now = content::MainCameraView().value();
    const Rect nearest = tags.front()->ScreenRect(now).value();
    // ScreenRect gives the place a tag would have by itself, and DrawnRect the one it is given, or
    // none when it is hidden. If the tags did not overlap to begin with, the checks below would
    // prove nothing.
    ASSERT_TRUE(tags.back()->ScreenRect(now).value().Overlaps(nearest)) << "the fixture lays them on one another";

    const std::optional<Rect> first = tags.front()->DrawnRect(now);
    ASSERT_TRUE(first);
    EXPECT_LT(Length(first->Center() - nearest.Center()), 1) << "the nearest keeps its place";
    std::vector<Rect> drawn;
    for (const WorldCanvasRenderer* tag : tags) {
        if (const auto rect = tag->DrawnRect(now)) drawn.push_back(*rect);
    }
    // Tags may be hidden for lack of room, so not all four are required, but hiding everything
    // except the nearest is not enough.
    EXPECT_GE(drawn.size(), 2) << "the others step aside where they can";
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) EXPECT_FALSE(drawn[i].Overlaps(drawn[j])) << i << " on " << j;
    }
}

// The height stays at 720, so the width alone sets the aspect ratio.
INSTANTIATE_TEST_SUITE_P(Screens, TagsOnScreen, Values(Vec2Int(960, 720), Vec2Int(1280, 720), Vec2Int(1680, 720)));

}  // namespace fish_test
