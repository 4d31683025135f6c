#pragma once

#include "Scripts/Game.h"
#include "engine/physics/Physics.h"

namespace engine {
class Camera;
class CharacterMotor;
}  // namespace engine

namespace Game {

class CharacterKC;

/// A prototype, on no shipped body: the goose throws its head at what is tapped, and hauls itself after it.
class Goose_Character_Test final : public Component {
public:
    /// Bites into the scenery under that point of the screen.
    void StartSneaking(Vec2 screenPosition);
    /// Turns to the character under that point, and pecks.
    void AttackCharacter(Vec2 screenPosition);

    Ref<SceneObject> head;
    Ref<CharacterMotor> motor;
    Ref<CharacterKC> characterKC;
    Ref<Camera> cam;
    Vec3 grapplePoint = kZero;
    bool isGrappling = false;
    /// The pull, in m/s².
    float climbSpeed = 8;
    // Where the head rests.
    Vec3 localPos = kZero;
    Ref<SceneObject> parentOri;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Enters the grapple state and looks for something to bite.
    std::optional<RaycastHit> Reach(Vec2 screenPosition, LayerMask layers);
    void Face(Vec3 point);
    void ThrowHeadAt(Vec3 point);
    /// Takes the head back and returns to free movement.
    void LetGo();
    void StopGrab();
};

}  // namespace Game
