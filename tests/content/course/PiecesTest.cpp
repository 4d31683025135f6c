/*
 * Lays course pieces written as JSON and has them crossed, first by the autopilot alone and then
 * by a group of bots, and checks that bad fields are refused. One table of samples feeds both
 * kinds of crossing, so a row added there is run by the autopilot and, unless it opts out, by the
 * bots. The refusal test builds its own short table and lays the pieces directly, without a course
 * fixture.
 */
#include <map>
#include <ranges>

#include <gmock/gmock.h>

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "content/course/CourseBuilder.h"
#include "engine/scene/Scenes.h"
#include "support/CourseFixture.h"
#include "support/TestApp.h"

namespace content {
namespace {

// One piece to lay. The fields are the inside of a JSON object without its braces, and an empty
// string leaves the piece with its kind alone. The name labels a test, except among the bad
// samples, where it is the text the error has to contain.
struct Sample {
    const char* name;
    const char* kind;
    const char* fields = "";
    bool suitsBots = true;

    [[nodiscard]] std::string Json() const {
        // The closing quote of the kind brings a comma only when fields follow: the ramp with a
        // width gives {"kind": "ramp", "width": 1.5}, the plain path gives {"kind": "path"}.
        return std::string(R"({"kind": ")") + kind + (*fields != 0 ? "\", " : "\"") + fields + "}";
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Sample. Without it a failing parameter is printed as raw bytes.
void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.Json();
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
const Sample kSamples[] = {
    {"Path", "path"},
    {"Hops", "hops", R"("climb": 0.5, "zigzag": 0.8, "bend": 10)"},
    {"Corner", "corner"},
    {"Stairs", "stairs"},
    {"Hurdles", "walls"},
    {"Slalom", "walls", R"("height": 3)"},
    {"Ladder", "ladder"},
    {"Ramp", "ramp", R"("width": 1.5)"},
    {"Cogs", "cogs", R"("speed": 50)"},
    {"Web", "web", "", false},
    {"WebWithFootway", "web", R"("footway": true)"},
    {"StartGate", "startGate"},
    {"SlidersAlong", "sliders", R"("count": 2)"},
    {"SlidersAcross", "sliders", R"("count": 2, "across": true, "speed": 3.2, "size": 2.2)"},
    {"Lifts", "lifts", R"("count": 2)"},
    {"Ferry", "ferry", R"("climb": 2)"},
    {"Turntables", "turntables", R"("speed": 60)"},
    {"BeltWith", "conveyors", R"("way": "with", "speed": 3)"},
    {"BeltAgainst", "conveyors", R"("speed": 3)"},
    {"BeltsSideways", "conveyors", R"("way": "sideways")"},
    {"Bouncers", "bouncers", R"("count": 4)"},
    // Of bots that set off together, the first takes the pad from under the others.
    {"Bombs", "bombs", R"("count": 3, "climb": 2)", false},
    {"Fading", "fading", R"("zigzag": 0.6, "climb": 0.3, "seconds": 0.9)"},
    {"Glass", "glass"},
    {"ButtonBridge", "buttonBridge"},
    {"SwingBridge", "swingBridge"},
    {"GhostBridge", "ghostBridge"},
    {"Doors", "doors"},
    {"LavaStripes", "lava"},
    {"LavaWeave", "lava", R"("weave": true)"},
    {"SpikeStripes", "spikes"},
    {"SpikeWeave", "spikes", R"("weave": true)"},
    {"Stones", "stones"},
    {"Spinner", "spinner"},
    {"SpinnerWithTwoArms", "spinner", R"("arms": 2, "speed": 90)"},
    {"Hammers", "hammers"},
    {"FastHammers", "hammers", R"("seconds": 1.3)"},
    {"Sails", "sails"},
    {"Saws", "saws", R"("seconds": 1.5)"},
    {"Burners", "burners", R"("rest": 1.1)"},
    {"Wasps", "wasps"},
    {"Pushers", "pushers"},
    {"JumpRope", "jumpRope"},
    {"FastJumpRope", "jumpRope", R"("speed": 2)"},
};

class PiecesTest : public testing::TestWithParam<Sample> {};

TEST_P(PiecesTest, TheAutopilotCrossesWithoutADeath) {
    // A fresh course is built for each frame rate, so a death or a moved part in one run cannot
    // affect the next.
    for (const int fps : {30, 60, 144}) {
        // Long enough for the slowest piece, but not for the pilot to lose patience with a way that never clears.
        const drive::PlayResult result = support::CourseFixture({.pieces = GetParam().Json(), .fps = fps}).Autoplay(24);
        EXPECT_TRUE(result.finished) << fps << " fps";
        EXPECT_EQ(result.deaths, 0) << fps << " fps";
    }
}

TEST(PiecesWithBotsTest, MostBotsGetAcrossAtTheFirstTry) {
    for (const Sample& sample : kSamples) {
        if (!sample.suitsBots) continue;
        support::CourseFixture course({.pieces = sample.Json(), .withBots = true});
        course.Dismiss();
        const RouteStep finish = Scenes::FindFirst<Route>()->steps.back();
        // Holds the first result of each bot. try_emplace leaves an existing entry alone, so a bot
        // that dies and crosses on a later try still counts as a failure.
        std::map<const Game::Character*, bool> gotAcross;
        const auto enoughHaveTried = [&] {
            for (const auto& bot : Scenes::FindAll<Game::Character>()) {
                // Comes before the player is skipped, so neither the player nor a bot can attack
                // another and spoil the count.
                bot->object.Get<Game::CharacterAttack>()->isReady = false;
                const Vec3 feet = bot->transform.Position();
                if (bot->isPlayer) continue;
                // A fall below -3 counts as a death even if the bot has not been marked as killed.
                // This is tested before the finish, so failure wins if both hold in the same look.
                if (bot->WasKilled() || feet.y < -3) gotAcross.try_emplace(bot.Get(), false);
                if (finish.Covers(feet, 1)) gotAcross.try_emplace(bot.Get(), true);
            }
            return gotAcross.size() >= 5;
        };
        course.WaitUntil(enoughHaveTried, 60);
        // With exactly five results in, one bot may fail. Bots without a result are not in the map
        // and so do not help to reach four.
        EXPECT_GE(std::ranges::count(gotAcross | std::views::values, true), 4) << sample.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PiecesTest, testing::ValuesIn(kSamples),
                         [](const auto& sample) { return std::string(sample.param.name); });

TEST(PieceFieldsTest, ABadFieldIsRefusedByName) {
    // The expected text need not be a key of the sample: too great a climb for the bouncers has to
    // be reported as a matter of power.
    const Sample bad[] = {
        {"kind", "trapdoor"},
        {"count", "sliders", R"("count": 0)"},
        {"way", "conveyors", R"("way": "up")"},
        {"power", "bouncers", R"("climb": 9)"},
        {"span", "fly", R"("span": 4)"},
        {"length", "ramp", R"("height": 6)"},
        {"safe", "glass", R"("safe": "LXR")"},
        {"seconds", "buttonBridge", R"("seconds": 1)"},
        {"open", "doors", R"("open": [4])"},
    };
    const support::TestApp app;
    Register();
    const Theme theme;
    for (const Sample& sample : bad) {
        SceneObject& root = SceneObject::Create("Course");
        root.SetActive(false);
        // Parsing and laying both happen inside the callable, so the matcher sees an exception
        // from either.
        const auto lay = [&] { CourseBuilder(root, theme).Lay(JsonAsset::Parse(sample.Json(), "trial"), root); };
        EXPECT_THAT(lay, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(sample.name)));
    }
}

}  // namespace
}  // namespace content
