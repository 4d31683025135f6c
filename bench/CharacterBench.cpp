#include <benchmark/benchmark.h>

#include "Scripts/Logic/AI/AIFollowWaypoint.h"
#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "support/Playground.h"

namespace {

using namespace Game;
using support::Playground;

/// A ring of twelve platforms of two heights, with gaps between them, above a floor.
void AddCircuit() {
    constexpr int kPlatforms = 12;
    Playground::Floor();
    auto& manager = SceneObject::Create("Waypoints").Add<AIWaypointManager>();
    for (int i = 0; i < kPlatforms; ++i) {
        const Vec3 top = Euler(0, 360.0f * i / kPlatforms, 0) * Vec3(0, i % 2 == 0 ? 0.7f : 1.3f, 14);
        Playground::Box(top - Vec3(2.5f, 2, 2.5f), top + Vec3(2.5f, 0, 2.5f));
        manager.waypoints.emplace_back(manager.object.AddChild("Waypoint", top).Add<AIWaypoint>());
        manager.waypoints.back()->SetSize(3, 3);
    }
    for (int i = 0; i < kPlatforms; ++i) manager.waypoints[i]->SetNext({manager.waypoints[(i + 1) % kPlatforms]});
}

/// One frame at 60 a second, not drawn: the player runs in circles while 20 bots run, jump and slap without a pause.
void TwentyOneCharacters(benchmark::State& state) {
    Playground game;
    game.Open(Mode::Goosed, AddCircuit);
    const Template bot =
        content::BotTemplate({.finish = [](Character& body) { body.object.Parent()->Add<AIFollowWaypoint>(); }});
    for (size_t i = 0; i < 20; ++i) {
        const auto& waypoints = AIWaypointManager::Instance()->waypoints;
        AI& ai = *bot.Instantiate(waypoints[i % waypoints.size()]->GetRandomPosition()).Get<AI>();
        ai.InitSkin();
        ai.SetIdleDurationRange(0, 0);
    }
    game.Run(2);

    float heading = 0;
    for (auto _ : state) {
        heading += 0.02f;
        game.hands.Stick({std::sin(heading), std::cos(heading)});
        game.Frames();
    }
    const auto isMoving = [](const Ref<CharacterMotor>& motor) { return Length(motor->Velocity()) > 1; };
    state.counters["moving"] = std::ranges::count_if(Scenes::FindAll<CharacterMotor>(), isMoving);
}

BENCHMARK(TwentyOneCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
