/*
 * Replays short effects by setting the animator's own controller again before playing `kState`,
 * shows the jaws before they animate, and turns level labels to the main camera when there is one.
 */
#include "Scripts/Logic/FishGrow/FishEffects.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace Game {

void FishEffect::PlayAnimation() {
    _animation->SetController(_animation->Controller());
    _animation->Play(kState);
}

void FishBite::PlayAnimation() {
    ShowJaws(true);
    FishEffect::PlayAnimation();
}

void FishBite::ShowJaws(bool shown) {
    up->SetActive(shown);
    down->SetActive(shown);
}

void TextLevelFish::OnUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) transform.LookAt(camera->transform.Position());
}

}  // namespace Game
