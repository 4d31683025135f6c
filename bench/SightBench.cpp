// Sight lines near a camera among a few things close by and `range` meshes far away. A line's cost should not grow
// with the far ones; the gathering, once a frame, looks at every running mesh.
#include <random>

#include <benchmark/benchmark.h>

#include "engine/modelling/Surfaces.h"
#include "engine/render/SightLine.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

/// A camera's place among 30 boxes, a floor, and that many boxes between 100 and 400 m away.
struct FarAndNear {
    explicit FarAndNear(int64_t far) {
        std::mt19937 random(3);
        const auto within = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
        const auto box = std::make_shared<Mesh>(surfaces::SharpBox({1, 2, 1}));
        const auto floor = std::make_shared<Mesh>(surfaces::SharpBox({1000, 1, 1000}));
        SceneObject::Create("floor").Add<MeshRenderer>(floor).transform.SetPosition({0, -0.5f, 0});
        const auto add = [&](Vec3 at) { SceneObject::Create("box").Add<MeshRenderer>(box).transform.SetPosition(at); };
        for (int i = 0; i < 30; ++i) add({within(-8, 8), within(0, 3), within(-8, 8)});
        for (int64_t i = 0; i < far; ++i) {
            const float angle = within(0, 2 * glm::pi<float>()), distance = within(100, 400);
            add({std::cos(angle) * distance, within(0, 10), std::sin(angle) * distance});
        }
        last = SceneObject::Create("last").Add<MeshRenderer>(box);
        game.Frames();
    }

    /// What the rig and the probe ask in a frame: the boom and the near plane's edges and diagonals.
    int AskAsACameraDoes() const {
        constexpr Vec3 kPivot(0, 1.5f, 0), kEye(0, 4, -6);
        const std::array<Vec3, 4> corners = {kEye + Vec3(-0.05f, -0.03f, 0), kEye + Vec3(0.05f, -0.03f, 0),
                                             kEye + Vec3(0.05f, 0.03f, 0), kEye + Vec3(-0.05f, 0.03f, 0)};
        const SightLines sight(LayerMask::All());
        int hits = sight.First(kPivot, kEye).has_value();
        for (size_t i = 0; i < corners.size(); ++i) {
            hits += sight.First(kPivot, corners[i]).has_value();
            hits += sight.First(corners[i], corners[(i + 1) % corners.size()]).has_value();
            hits += sight.First(corners[i], corners[(i + 2) % corners.size()]).has_value();
        }
        return hits;
    }

    support::TestApp game;
    /// Enabled last, and so the quickest to take out and put back.
    Ref<MeshRenderer> last;
};

/// The lines of one frame, once the frame's meshes are gathered.
void SightLinesOfAFrame(benchmark::State& state) {
    const FarAndNear scene(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(scene.AskAsACameraDoes());
    state.SetComplexityN(state.range());
}
BENCHMARK(SightLinesOfAFrame)->RangeMultiplier(4)->Range(1, 1 << 14)->Unit(benchmark::kMicrosecond)->Complexity();

/// The same with the gathering that a new frame makes first, here forced by a mesh that is enabled again.
void SightLinesOfAFrameWithItsGathering(benchmark::State& state) {
    const FarAndNear scene(state.range());
    for (auto _ : state) {
        scene.last->SetEnabled(false);
        scene.last->SetEnabled(true);
        benchmark::DoNotOptimize(scene.AskAsACameraDoes());
    }
    state.SetComplexityN(state.range());
}
BENCHMARK(SightLinesOfAFrameWithItsGathering)
    ->RangeMultiplier(4)
    ->Range(1, 1 << 14)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
