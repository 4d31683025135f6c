// Whatever the stick and the view do, the player stays in the picture: judged by the camera probe, which the checked
// driver runs on every frame, from what is drawn. Each case prints how steadily the camera moved, from its pose as
// drawn.
#include <cstdlib>
#include <iostream>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "play/Unbreakable.h"

namespace play {
namespace {

using namespace engine;

/// Of the pixels of two pictures of the same size, the share in which they differ by more than a shade.
float ShareChanged(const Texture& a, const Texture& b) {
    constexpr int kShade = 6;
    const auto pa = a.Pixels(), pb = b.Pixels();
    size_t count = 0;
    for (size_t i = 0; i < pa.size(); ++i) {
        count += std::abs(pa[i].r - pb[i].r) + std::abs(pa[i].g - pb[i].g) + std::abs(pa[i].b - pb[i].b) > kShade;
    }
    return static_cast<float>(count) / static_cast<float>(std::max<size_t>(pa.size(), 1));
}

/// What a child does with the view or the stick, one after the other.
struct Move {
    /// A look drag, in pixels.
    Vec2 drag;
    /// Or the stick held there for so long, and let go.
    Vec2 stick;
    double seconds = 0;
};

constexpr Move Look(float x, float y) {
    return {.drag = {x, y}};
}
constexpr Move Walk(float x, float y, double seconds) {
    return {.stick = {x, y}, .seconds = seconds};
}

/// From where the opening tour leaves the player: the moves, then standing still for a while.
struct Case {
    const char* name;
    const char* scene;
    /// Reached through the tester panel.
    int checkpoint;
    std::vector<Move> moves;
};

/// The view turned once round and tilted down and up, then turned on by `turn` pixels of drag, and the stick held at
/// `stick` for `walking` seconds.
std::vector<Move> RoundAndOn(float turn, Vec2 stick, double walking) {
    return {Look(225, 0), Look(225, 0),  Look(225, 0),  Look(225, 0),
            Look(0, 200), Look(0, -200), Look(turn, 0), Walk(stick.x, stick.y, walking)};
}

const Case kCases[] = {
    // Each backs the player at the camera where something stands behind it: the camera must rise or swing round and
    // keep the player in front of the lens.
    // A mushroom behind: the camera cannot back away, and the follow point is pushed into its cap.
    {"FrogBacksIntoAMushroom", "MiniGame_FrogJump", 0, RoundAndOn(700, {0, -1}, 1.6)},
    {"FrogBacksAcrossCheckpoint4", "MiniGame_FrogJump", 4, RoundAndOn(700, {0, -1}, 0.7)},
    // A fish that goes where the view looks swims at the camera with a rock behind it, and would pass the lens.
    {"FishSwimsAtTheLens", "MiniGame_Fish", 0, RoundAndOn(933, {0, -1}, 1.6)},
    {"FishSwimsAtTheLensAndOn", "MiniGame_Fish", 0, RoundAndOn(933, {0, -1}, 3)},
    // The view turned half round on the platform before the barn: the goose walks at the camera, which has the barn
    // wall at its back.
    {"GooseWalksAtTheCameraByTheBarn", "MiniGame_Goosed", 1, RoundAndOn(1200, {0, -1}, 1.6)},
    // Forwards and aside, where nothing is in the way, the camera simply follows.
    {"FrogWalksAside", "MiniGame_FrogJump", 0, RoundAndOn(350, {1, 0}, 1.6)},

    // Where the camera has pumped, cut or never come to rest.
    // The view lowered to the sand, a swim backwards or to the left, and floating still.
    {"FishLowSwimsBackAndFloats", "MiniGame_Fish", 0, {Look(0, 300), Walk(0, -1, 2)}},
    {"FishLowSwimsLeftAndFloats", "MiniGame_Fish", 0, {Look(0, 300), Walk(-1, 0, 5)}},
    // Turned towards the mushrooms at the start, and backing into them.
    {"FrogBacksIntoTheMushroomsAtTheStart", "MiniGame_FrogJump", 0, {Look(270, 0), Walk(0, -1, 2)}},
    // A quarter turn at the start, backing into the tree and on to the right.
    {"SpiderBacksIntoTheTreeAndGoesRight", "MiniGame_Zadera", 0, {Look(-225, 0), Walk(0, -1, 0.8), Walk(1, 0, 0.6)}},
    // The view lowered, and walking left past the tree.
    {"DeerLowWalksLeftPastTheTree", "MiniGame_Deer", 0, {Look(0, 300), Walk(-1, 0, 2)}},
    // From the tower's start to the right, past the foot of the tower.
    {"TowerStartWalksRight", "MiniGame_GoosedTower", 0, {Walk(1, 0, 2)}},
};

class KeptInPicture : public testing::TestWithParam<Case> {};

/// Every frame, as a player sees it; pictures the size of a thumb's width on a phone, enough to tell a body from the
/// scene and quick to draw.
drive::DriverSettings Small() {
    drive::DriverSettings settings{.fps = 30};
    settings.game.window.size = {320, 180};
    return settings;
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptInPicture, testing::ValuesIn(kCases), kRowName);

// The camera probe judges every frame: the player in the picture, and the camera moving like one. Here, once the
// player stands still, the view holds still as well.
TEST_P(KeptInPicture, ThePlayerStaysInThePictureAndTheViewHoldsStill) {
    constexpr double kEvery = 0.1;
    // Standing still, from one look to the next, at most this share of the picture changes: the water and the
    // bots move, the view does not.
    constexpr float kMostChanged = 0.2f;
    const Case& row = GetParam();
    support::CheckedDriver game(Small());
    game.Open(row.scene);
    game.Dismiss();
    game.Wait(15);
    game.Dismiss();
    for (int i = 0; i < row.checkpoint; ++i) {
        game.Click("btnCheat");
        game.Click("btnCheat");
        game.Click("btnNextCheckpoint");
        game.Click("btnClose");
        game.Wait(1);
    }
    // Whatever a checkpoint offers.
    game.Dismiss();
    // With this set to a folder, each look is kept there as a picture.
    const char* pictures = std::getenv("FABLERUN_RIG_PICTURES");
    int looks = 0;
    const auto look = [&] {
        game.Wait(kEvery);
        Texture frame = game.Display().Capture();
        if (pictures) frame.SavePng(fmt::format("{}/{}-{:02}.png", pictures, row.name, looks++));
        return frame;
    };
    for (const Move& move : row.moves) {
        if (move.drag != Vec2()) game.Drag(move.drag);
        if (move.seconds <= 0) continue;
        game.Stick(move.stick);
        for (double t = 0; t < move.seconds; t += kEvery) look();
        game.Stick({0, 0});
    }
    // The camera glides back to the view asked for, then stands still.
    for (int i = 0; i < 40; ++i) look();
    Texture before = look();
    float mostChanged = 0;
    for (int i = 0; i < 10; ++i) {
        Texture now = look();
        mostChanged = std::max(mostChanged, ShareChanged(before, now));
        before = std::move(now);
    }
    EXPECT_LE(mostChanged, kMostChanged);
    const drive::SteadinessTally& steadiness = game.CameraSteadiness();
    std::cout << fmt::format(
        "{}: {} camera faults; {} unsteady frames{}{}; {} snaps, the largest {:.0f}°; {} turns in and out, the eye "
        "{:.1f} to "
        "{:.1f} m from the player; {} restless frames; standing still, at most {:.0f}% of the picture changed between "
        "looks\n",
        row.name, game.CameraFaults().size(), steadiness.faults, steadiness.faults > 0 ? ", the first: " : "",
        steadiness.first, steadiness.snaps, steadiness.largestTurn, steadiness.turns, steadiness.nearest,
        steadiness.furthest, steadiness.restlessFrames, mostChanged * 100);
}

}  // namespace
}  // namespace play
