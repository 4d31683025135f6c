#pragma once

#include <array>
#include <vector>

#include "Scripts/Game.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Contact.h"

namespace Game {

/// A pane, the unit square of its own x-y plane, that shatters into falling triangles when something enters its trigger
/// or hits it hard enough.
class PlatformBreakable final : public Component, public IContactListener {
public:
    /// Returns the splinters. On a broken pane it only plays the sound again.
    std::vector<Ref<SceneObject>> breakWindow();

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& /*other*/) override { breakWindow(); }

    /// Of the splinters. It no longer collides with itself once a pane has broken.
    Layer layer = Layer::Default;
    int partsX = 4;
    int partsY = 4;
    /// Builds the splinters, hidden, at the start instead of at the break.
    bool preCalculate = true;
    bool addTorques = true;
    /// A hint for tools that list the scene.
    bool hideSplintersInHierarchy = true;
    /// Whether impacts can break it.
    bool useCollision = true;
    /// The impulse it can still absorb.
    float health = 0;
    /// Seconds from the break until the splinters stop moving, and until they are gone; 0 or less is never.
    float destroyPhysicsTime = 5;
    bool destroyColliderWithPhysics = true;
    float destroySplintersTime = 0;
    /// Played by the `AudioSource` on its object.
    std::shared_ptr<const AudioClip> breakingSound;

    bool isBroken = false;
    std::vector<Ref<SceneObject>> splinters;
    Event<> onBreak;

private:
    void OnStart() override;
    void Shatter();
    void BakeVertices();
    void BakeSplinters();
    void AddSplinter(std::array<size_t, 3> corners);
    void Release(SceneObject& splinter) const;

    /// The grid, row by row.
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    bool allreadyCalculated = false;
    Ref<SceneObject> splinterParent;
};

}  // namespace Game
