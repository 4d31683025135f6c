// Whatever the stick and the view do, the player stays in the picture: judged from pictures drawn as the game draws
// them, with and without the player's body.
#include <cstdlib>
#include <iostream>

#include <fmt/format.h>

#include "Scripts/Logic/Camera/CameraManager.h"
#include "drive/Observation.h"
#include "engine/camera/OrbitRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "play/Unbreakable.h"

namespace play {
namespace {

using namespace engine;

/// What a picture of the frame shows of the player's body.
struct Seen {
    /// Of the pixels that the body covers when drawn alone, the share that the scene leaves to be seen.
    float seen = 0;
    /// The frame as the game draws it, but for shadows.
    Texture picture{1, 1};
};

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

/// Draws the frame four times, with and without the body and the rest, so that the body's pixels are those in which
/// the pictures differ: depth-tested against the scene as the game draws it. Shadows are left out, or the body's own
/// would count as the body.
Seen Look(drive::Driver& game) {
    const Ref<SceneObject> body = drive::PlayerBody();
    if (!body || !body->IsActive()) return {};
    std::vector<Ref<MeshRenderer>> parts, rest;
    for (MeshRenderer* part : Stage<MeshRenderer>::Members()) {
        (part->object.IsWithin(*body) ? parts : rest).push_back(part);
    }
    std::vector<std::pair<Ref<MeshRenderer>, bool>> casters;
    for (const Ref<MeshRenderer>& part : Stage<MeshRenderer>::Members()) casters.emplace_back(part, part->castShadows);
    for (auto& [part, casts] : casters) part->castShadows = false;
    const int asker = 0;
    const auto draw = [&](bool withBody, bool withRest) {
        for (const Ref<MeshRenderer>& part : parts) part->Fade(&asker, withBody ? 1 : 0);
        for (const Ref<MeshRenderer>& part : rest) part->Fade(&asker, withRest ? 1 : 0);
        return game.Display().Capture();
    };
    Texture whole = draw(true, true);
    const Texture scene = draw(false, true), alone = draw(true, false), empty = draw(false, false);
    for (auto& [part, casts] : casters) {
        if (!part) continue;
        part->castShadows = casts;
        part->Fade(&asker, 1);
    }
    const float visible = ShareChanged(whole, scene), own = ShareChanged(alone, empty);
    return {own > 0 ? std::min(visible / own, 1.0f) : 0, std::move(whole)};
}

/// A way a child might handle the view and the stick, from where the opening tour leaves the player: the view turned
/// once round and tilted down and up, then turned on by `turn` pixels of drag, then the stick held at `stick` for
/// `walking` seconds and let go.
struct Case {
    const char* name;
    const char* scene;
    /// Reached through the tester panel.
    int checkpoint;
    float turn;
    Vec2 stick;
    double walking;
};

// Each backs the player at the camera where something stands behind it: the camera must rise or swing round and keep
// the player in front of the lens, and hold one view once they stand still.
const Case kCases[] = {
    // A mushroom behind: the camera cannot back away, and the follow point is pushed into its cap.
    {"FrogBacksIntoAMushroom", "MiniGame_FrogJump", 0, 700, {0, -1}, 1.6},
    {"FrogBacksAcrossCheckpoint4", "MiniGame_FrogJump", 4, 700, {0, -1}, 0.7},
    // A fish that goes where the view looks swims at the camera with a rock behind it, and would pass the lens.
    {"FishSwimsAtTheLens", "MiniGame_Fish", 0, 933, {0, -1}, 1.6},
    {"FishSwimsAtTheLensAndOn", "MiniGame_Fish", 0, 933, {0, -1}, 3},
    // Forwards and aside, where nothing is in the way, the camera simply follows.
    {"FrogWalksAside", "MiniGame_FrogJump", 0, 350, {1, 0}, 1.6},
};

class KeptInPicture : public testing::TestWithParam<Case> {};

/// Pictures the size of a thumb's width on a phone: enough to tell a body from the scene, quick to draw four times.
drive::DriverSettings Small() {
    drive::DriverSettings settings{.fps = 30};
    settings.game.window.size = {320, 180};
    return settings;
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptInPicture, testing::ValuesIn(kCases), kRowName);

TEST_P(KeptInPicture, ThePlayerStaysInThePictureAndTheViewHoldsStill) {
    // Longer than a moving thing takes to pass; less of the body than a glimpse is not the player.
    constexpr double kLongestUnseen = 0.5, kEvery = 0.1;
    constexpr float kGlimpse = 0.05f;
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
    for (int quarter = 0; quarter < 4; ++quarter) game.Drag({225, 0});
    game.Drag({0, 200});
    game.Drag({0, -200});
    game.Drag({row.turn, 0});

    double unseenFor = 0, longest = 0;
    std::string seen;
    // With this set to a folder, each look is kept there as a picture.
    const char* pictures = std::getenv("FABLERUN_RIG_PICTURES");
    int looks = 0;
    const auto look = [&] {
        game.Wait(kEvery);
        Seen now = Look(game);
        if (pictures) now.picture.SavePng(fmt::format("{}/{}-{:02}.png", pictures, row.name, looks++));
        const bool alive = drive::ObservePlayer().value_or(drive::PlayerObservation{}).alive;
        unseenFor = alive && now.seen < kGlimpse ? unseenFor + kEvery : 0;
        longest = std::max(longest, unseenFor);
        seen += fmt::format(" {:.0f}", now.seen * 100);
        return now;
    };
    game.Stick(row.stick);
    for (double t = 0; t < row.walking; t += kEvery) look();
    game.Stick({0, 0});
    // The camera glides back to the view asked for, then stands still.
    for (int i = 0; i < 40; ++i) look();
    Seen before = look();
    float mostChanged = 0;
    for (int i = 0; i < 10; ++i) {
        Seen now = look();
        mostChanged = std::max(mostChanged, ShareChanged(before.picture, now.picture));
        before = std::move(now);
    }
    EXPECT_LE(longest, kLongestUnseen + kEvery / 2) << "% of the body seen, a tenth of a second apart:" << seen;
    EXPECT_LE(mostChanged, kMostChanged);
    EXPECT_GE(before.seen, kGlimpse) << "standing still";
    std::cout << row.name << ": % of the body seen:" << seen << "; standing still, at most "
              << static_cast<int>(mostChanged * 100) << "% of the picture changed between looks\n";
}

}  // namespace
}  // namespace play
