#include "Scripts/Logic/DeerSimulator/SimulatorBody.h"

#include "Scripts/Logic/DeerSimulator/DeerController.h"
#include "Scripts/Logic/DeerSimulator/HumanController.h"
#include "engine/render/MeshRenderer.h"

namespace Game {
namespace {

/// How much of the human shows through during a roll rush.
constexpr float kSeeThrough = 0.5f;

}  // namespace

BodyController& DeerCharacter::Controller() const {
    return *deerController;
}

BodyController& HumanCharacter::Controller() const {
    return *controller;
}

// A fade of its own rather than a see-through material, so that the sight lines and whatever keeps the view clear know
// that the body is half clear, and the skin's shared material stays as it is.
void HumanCharacter::StartRollRush() const {
    renderer->Fade(this, kSeeThrough);
}

void HumanCharacter::EndRollRush() const {
    renderer->Fade(this, 1);
}

}  // namespace Game
