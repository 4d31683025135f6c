/*
 * Cuts the pane into a jittered grid with two triangles a cell, each a mesh with its own rigid
 * body, and lets them loose when the pane breaks. Grid and splinters are built either at the
 * start, under an inactive parent, or at the break itself, and `allreadyCalculated` tells the
 * break which it was. Impacts wear down `health` first, while a direct call to `breakWindow`
 * breaks the pane at once. The broken pane loses its collider and renderer but keeps its object,
 * which still plays the sound.
 */
#include "Scripts/Logic/Platform/PlatformBreakable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/ExtensionsGameObject.h"

namespace Game {
namespace {

/// From -1 to 1.
float Jitter() {
    const bool isPositive = Random::Value() > 0.5f;
    const float magnitude = Random::Value();
    return isPositive ? magnitude : -magnitude;
}

}  // namespace

void PlatformBreakable::OnStart() {
    if (!preCalculate || allreadyCalculated || isBroken) return;
    BakeVertices();
    BakeSplinters();
    allreadyCalculated = true;
}

void PlatformBreakable::OnCollisionEnter(const Collision& collision) {
    if (!useCollision) return;
    // With a health of 5, an impulse of 3 leaves 2 and the pane holds; another of 4 gives -2,
    // which is set to 0, and it breaks. A hit that leaves exactly 0 is still absorbed, but the
    // next one breaks the pane whatever its strength.
    if (health > 0) {
        health -= Length(collision.impulse);
        if (health >= 0) return;
        health = 0;
    }
    breakWindow();
}

std::vector<Ref<SceneObject>> PlatformBreakable::breakWindow() {
    if (!isBroken) Shatter();
    if (breakingSound) object.GetOrAdd<AudioSource>().PlayOneShot(breakingSound);
    return splinters;
}

void PlatformBreakable::Shatter() {
    // Listeners run while `isBroken` is still false and before any splinter is released.
    onBreak.Raise();
    if (!allreadyCalculated) {
        BakeVertices();
        BakeSplinters();
    }
    splinterParent->SetActive(true);
    for (const Ref<SceneObject>& splinter : splinters) Release(*splinter);
    Physics::IgnoreLayerCollision(layer, layer);
    RemoveComponent<Collider>(object);
    RemoveComponent<MeshRenderer>(object);
    isBroken = true;
}

void PlatformBreakable::BakeVertices() {
    if (partsX < 1 || partsY < 1) throw std::invalid_argument("a pane needs at least one row and one column");
    vertices.clear();
    for (int row = 0; row <= partsY; ++row) {
        for (int column = 0; column <= partsX; ++column) {
            const Vec2 jitter{Jitter(), Jitter()};
            // Without jitter, column 2 of 4 lies at 2 / 4 - 0.5 = 0, the middle. Jitter shifts a
            // point by up to one cell either way, those on the border included.
            vertices.emplace_back((Vec2(column, row) + jitter) / Vec2(partsX, partsY) - 0.5f, 0);
        }
    }
    normals.assign(vertices.size(), -kForward);
}

void PlatformBreakable::BakeSplinters() {
    splinters.clear();
    splinterParent = object.AddChild("Splinters");
    splinterParent->SetActive(!preCalculate);
    const auto stride = static_cast<size_t>(partsX) + 1;
    for (size_t row = 0; row < static_cast<size_t>(partsY); ++row) {
        for (size_t column = 0; column + 1 < stride; ++column) {
            // A row has one point more than it has cells. With 4 columns the stride is 5, so the
            // cell at row 1, column 2 has low 7 and high 12, and its triangles are 7, 8, 12 and
            // 12, 8, 13.
            const size_t low = row * stride + column, high = low + stride;
            AddSplinter({low, low + 1, high});
            AddSplinter({high, low + 1, high + 1});
        }
    }
}

void PlatformBreakable::AddSplinter(std::array<size_t, 3> corners) {
    // The first corner becomes the splinter's origin, so the sum of the offsets divided by 3 is
    // its centroid in its own space.
    const Vec3 origin = vertices[corners[0]];
    const auto mesh = std::make_shared<Mesh>();
    Vec3 sum = kZero;
    for (const size_t corner : corners) {
        mesh->AddVertex({.position = vertices[corner] - origin, .normal = normals[corner]});
        sum += vertices[corner] - origin;
    }
    mesh->AddTriangle(0, 1, 2);
    // The same triangle wound the other way, so that it has a face on both sides.
    mesh->AddTriangle(2, 1, 0);

    // Placed in the pane's own space, so that it lies where the glass was however the pane is turned and scaled.
    SceneObject& splinter = splinterParent->AddChild("Glass Splinter", origin);
    // Splinters made at the break leave the parent at once; those made ahead stay under it,
    // because its inactive state hides them.
    if (!preCalculate) splinter.SetParent({});
    splinter.layer = layer;
    splinter.Add<RigidBody>().SetCenterOfMass(sum / 3.0f);
    MeshRenderer& renderer = splinter.Add<MeshRenderer>(mesh);
    if (const auto pane = object.Get<MeshRenderer>()) renderer.materials = pane->materials;
    splinters.emplace_back(splinter);
}

void PlatformBreakable::Release(SceneObject& splinter) const {
    constexpr float kTorque = 50;
    RigidBody& body = *splinter.Get<RigidBody>();
    if (addTorques) body.AddTorque(Vec3{Jitter(), Jitter(), Jitter()} * kTorque);
    if (destroyPhysicsTime > 0) After(body, destroyPhysicsTime, [&body] { body.Destroy(); });
    if (destroySplintersTime > 0) After(splinter, destroySplintersTime, [&splinter] { splinter.Destroy(); });
}

}  // namespace Game
