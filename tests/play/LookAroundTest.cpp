// The camera in a player's hand: at every checkpoint of every mode, and round the reef, the view is turned through full
// circles at three pitches, one to a test, and after every quarter turn the player walks backwards into whatever is
// behind and jumps.
// The driver's camera probe fails the drill on any frame that shows what a player should never see, or that has lost
// the player for longer than something passing takes.
#include <cstdlib>
#include <iostream>
#include <tuple>

#include <fmt/format.h>

#include "Scripts/Logic/Camera/CameraManager.h"
#include "drive/CameraProbe.h"
#include "drive/Observation.h"
#include "engine/camera/OrbitRig.h"
#include "engine/ui/Query.h"
#include "play/Unbreakable.h"

namespace play {
namespace {

using namespace engine;
using Game::CameraManager;

/// How the drill goes from one place to the next, as a player would.
enum class Visit {
    /// The tester panel's "Next".
    Panel,
    /// The playing screen's Skip, which asks for an advert.
    Skip,
    /// Swimming out from the middle of the reef, a way at a time.
    Swim,
};

struct Drill {
    const char* name;
    const char* scene;
    Visit visit;
    /// Empty where there is no jumping.
    const char* jump;
};

const Drill kDrills[] = {
    {"Spider", "MiniGame_Zadera", Visit::Panel, "objAction"},
    {"Frog", "MiniGame_FrogJump", Visit::Panel, "objAction"},
    {"Goose", "MiniGame_Goosed", Visit::Panel, "objAction"},
    {"Tower", "MiniGame_GoosedTower", Visit::Panel, "objAction"},
    {"Deer", "MiniGame_Deer", Visit::Panel, "objAction"},
    {"Monkey", "MiniGame_Monkey", Visit::Skip, "objAction"},
    {"Fish", "MiniGame_Fish", Visit::Swim, ""},
};

/// The bottom, the middle and the top of the rig's range.
struct Pitch {
    const char* name;
    float elevation;
};

const Pitch kPitches[] = {{"Low", 0.0f}, {"Middle", 0.5f}, {"High", 1.0f}};

class LookAround : public testing::TestWithParam<std::tuple<Drill, Pitch>> {
protected:
    void SetUp() override {
        game.Open(Mode().scene);
        game.Dismiss();
        const char* pictures = std::getenv("FABLERUN_DRILL_PICTURES");
        if (pictures) _pictures = pictures;
        game.afterFrame = [this] { Watch(); };
        _rig = CameraManager::FreeLook();
        ASSERT_TRUE(_rig);
        ASSERT_TRUE(game.WaitUntil([this] { return _rig->IsRunning(); }));
        game.Wait(1);
        // What a pixel of drag does depends on the screen.
        const float heading = _rig->heading, elevation = _rig->elevation;
        Drag({kStride, kStride});
        _degreesPerPixel = DeltaAngle(heading, _rig->heading) / kStride;
        _elevationPerPixel = (elevation - _rig->elevation) / kStride;
        ASSERT_GT(_degreesPerPixel, 0);
        ASSERT_GT(_elevationPerPixel, 0);
    }

    void TearDown() override {
        game.afterFrame = {};
        EXPECT_THAT(game.CameraFaults(), testing::IsEmpty());
        std::cout << Mode().name << ": the most of the probe's picture that the body covered was "
                  << static_cast<int>(_worst * 100) << "% at " << _worstAt << "\n";
    }

    static const Drill& Mode() { return std::get<Drill>(GetParam()); }

    /// A full circle at the test's pitch, a quarter at a time; after each quarter the player stands still, then walks
    /// backwards into whatever is behind, jumps and stands still again.
    void LookRound(const std::string& where) {
        const float pitch = std::get<Pitch>(GetParam()).elevation;
        TiltTo(pitch);
        // A quarter to a drag: a few degrees a frame, so that no heading goes unseen.
        for (int quarter = 1; quarter <= 4; ++quarter) {
            _doing = fmt::format("{}, turning at pitch {}", where, pitch);
            Turn(90);
            game.Wait(kStandingStill);
            _doing = fmt::format("{}, walking backwards at pitch {} after {} quarter turns", where, pitch, quarter);
            WalkBackwards();
        }
    }

    void WalkBackwards() {
        ClearTheWay();
        game.Stick({0, -1});
        game.Wait(1.2);
        ClearTheWay();
        // Where an advert or the course's own doing has taken the button away, a player cannot jump either.
        if (*Mode().jump && Shown(Mode().jump)) game.Click(Mode().jump);
        game.Wait(0.4);
        game.Stick({0, 0});
        game.Wait(kStandingStill);
    }

    /// Whatever comes up in the way, such as an advert at a checkpoint or an offer, is closed first.
    void ClearTheWay() {
        game.Dismiss();
        if (!Shown("objLook") && Shown("btnClose")) game.Click("btnClose");
    }

    static bool Shown(const char* name) {
        return std::ranges::any_of(ui::Pressables(),
                                   [&](const ui::Pressable& pressable) { return pressable.name == name; });
    }

    /// An advert may come up between the look and the finger; then it is closed and the drag begun again.
    void Drag(Vec2 pixels) {
        for (int attempt = 0;; ++attempt) {
            ClearTheWay();
            try {
                return game.Drag(pixels);
            } catch (const drive::DriveError&) {
                if (attempt == 2) throw;
            }
        }
    }

    void Turn(float degrees) { Drag({degrees / _degreesPerPixel, 0}); }

    void TiltTo(float elevation) {
        // Past the end of the range, to be sure of reaching it.
        const float beyond = elevation == 0 ? -0.2f : elevation == 1 ? 1.2f : elevation;
        Drag({0, (_rig->elevation - beyond) / _elevationPerPixel});
    }

    /// Reads the probe's own pictures: the most of the picture that the body covered, and, with pictures asked for,
    /// the frame and the probe's picture of it where each fault begins.
    void Watch() {
        if (_pictures.empty() && !game.LastSighting()) return;
        if (!_pictures.empty() && game.CameraFaults().size() > _faultsSeen) {
            _faultsSeen = game.CameraFaults().size();
            Keep(fmt::format("fault-{}", _faultsSeen));
        }
        if (!game.LastSighting() || game.LastSighting()->covers <= _worst) return;
        _worst = game.LastSighting()->covers;
        _worstAt = _doing;
        if (!_pictures.empty()) Keep("worst");
    }

    void Keep(const std::string& what) {
        const std::string stem =
            fmt::format("{}/{}-{}-{}", _pictures, Mode().name, std::get<Pitch>(GetParam()).name, what);
        if (game.LastSighting()) game.LastSighting()->picture.SavePng(stem + "-probe.png");
        game.Draw();
        game.Shot(stem + ".png");
    }

    static constexpr float kStride = 40;
    /// Longer than the scenery may hide the player.
    static constexpr double kStandingStill = 0.6;
    support::CheckedDriver game;
    Ref<OrbitRig> _rig;
    float _degreesPerPixel = 0, _elevationPerPixel = 0;
    std::string _doing = "the start", _worstAt, _pictures;
    float _worst = 0;
    size_t _faultsSeen = 0;
};

INSTANTIATE_TEST_SUITE_P(Modes, LookAround, testing::Combine(testing::ValuesIn(kDrills), testing::ValuesIn(kPitches)),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<Drill>(info.param).name,
                                                std::get<Pitch>(info.param).name);
                         });

TEST_P(LookAround, ShowsNothingThatAPlayerShouldNeverSee) {
    const Drill& drill = Mode();
    if (drill.visit == Visit::Swim) {
        // From the middle, out to the reef's edge in eight directions.
        for (int way = 0; way < 8; ++way) {
            LookRound(fmt::format("the reef, way {}", way));
            Turn(45);
            game.Stick({0, 1});
            game.Wait(4);
            game.Stick({0, 0});
        }
        return;
    }
    const size_t checkpoints = drive::CountCheckpoints();
    ASSERT_GT(checkpoints, 1);
    for (size_t visited = 0; visited < checkpoints; ++visited) {
        LookRound(fmt::format("checkpoint {}", visited));
        if (visited + 1 == checkpoints) break;
        ClearTheWay();
        if (drill.visit == Visit::Panel) {
            game.Click("btnCheat");
            game.Click("btnCheat");
            game.Click("btnNextCheckpoint");
            // An advert may come up at the checkpoint before the panel is closed.
            ClearTheWay();
        } else {
            game.Click("btnSkipStage");
            game.Wait(0.5);
            game.Click("btnSkip");
            game.Dismiss();
        }
        game.Wait(1);
    }
}

}  // namespace
}  // namespace play
