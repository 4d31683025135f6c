/*
 * Walls in the ground beneath a course and kills the bots that touch it. YardAround measures the
 * footprint, and AddStartArea turns such bounds into a slab and four walls. The colliders go on a
 * child, the tag and the trap on the area itself.
 */
#include "content/course/StartArea.h"

#include "Scripts/Logic/Character/Character.h"
#include "engine/physics/Collider.h"

namespace content {
namespace {

class StrayBotTrap final : public Component, public Game::ICharacterCollidable {
    void OnCollisionEnterCallback(Game::Character& character) override {
        if (!character.isPlayer) character.Kill();
    }
};

}  // namespace

// `footprint` must hold at least one point, because front() is read before the loop.
Bounds YardAround(std::span<const Vec3> footprint, float groundLevel, float margin) {
    Vec3 low = footprint.front(), high = low;
    for (const Vec3 point : footprint) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {.center = Flat(low + high) / 2.0f + kUp * groundLevel, .extents = Flat((high - low) / 2.0f + margin)};
}

SceneObject& AddStartArea(SceneObject& parent, const Bounds& yard) {
    constexpr float kThickness = 4, kWallHeight = 200;
    SceneObject& area = parent.AddChild("StartArea");
    area.tag = "Stage0";
    area.Add<StrayBotTrap>();

    SceneObject& ground = area.AddChild("Ground", yard.center);
    const Vec3 span = 2.0f * (yard.extents + kThickness);
    ground.Add<BoxCollider>(Vec3(span.x, kThickness, span.z), kDown * kThickness / 2.0f);
    // The walls are centred half a thickness beyond the yard, so their inner faces lie on its
    // edge. With extents of 10 a wall is centred at 12 and reaches from 10 to 14, flush with the
    // 28 m slab.
    const Vec3 toWall = yard.extents + kThickness / 2;
    for (const float side : {-1.0f, 1.0f}) {
        ground.Add<BoxCollider>(Vec3(kThickness, kWallHeight, span.z), Vec3(side * toWall.x, kWallHeight / 2, 0));
        ground.Add<BoxCollider>(Vec3(span.x, kWallHeight, kThickness), Vec3(0, kWallHeight / 2, side * toWall.z));
    }
    return area;
}

}  // namespace content
