#pragma once

#include "Scripts/Logic/BGM/PlaySound.h"
#include "engine/math/Curve.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace Game {

class Character;

/// The spider's web: pulls the body on its object to where a shot sticks, and lifts it over the edge there. Its ropes,
/// webs and sounds come from the scene's `ISpiderMode`.
class GrappleClimb final : public Component {
public:
    /// What a web sticks to.
    static constexpr LayerMask kSticky{Layer::Ladder, Layer::Default};

    /// Shoots through a point of the screen, in pixels.
    void StartGrapple(Vec3 screenPoint);
    void StartGrappleAI(const RaycastHit& hit);
    /// Harmless when there is nothing to stop.
    void StopGrapple();
    void DrawStraightRope();

    [[nodiscard]] Character& character() const;

    /// From the camera.
    float maxDistance = 20;
    /// Where the rope leaves the body; none for its origin.
    Ref<SceneObject> head;
    int segments = 20;
    float waveSize = 0.5f;
    float waveSpeed = 10;
    /// The wave's share along the rope.
    Curve ropeCurve;
    float straightenSpeed = 5;

    // For others to read.
    bool isGrappling = false;
    Vec3 grapplePoint = kZero;
    Ref<LineRenderer> lineRenderer;
    Ref<SceneObject> web;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override { _silk.Stop(); }

    void SetUpRope();
    void Attach(const RaycastHit& hit, Vec3 pullTo, float pullSpeed);
    void ShowMissNotice();
    void DrawRope();
    void HandleClimbInput();

    SoundLoop _silk;
    Tween _notice;
    /// From the body to the hit, at the moment of the shot.
    Vec3 _shot = kZero;
    float _pullSpeed = 0;
    float _wavePhase = 0;
    float _straightenFactor = 0;
};

}  // namespace Game
