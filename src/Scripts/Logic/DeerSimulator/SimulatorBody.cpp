#include "Scripts/Logic/DeerSimulator/SimulatorBody.h"

#include "Scripts/Logic/DeerSimulator/DeerController.h"
#include "Scripts/Logic/DeerSimulator/HumanController.h"
#include "engine/render/MeshRenderer.h"

namespace Game {
namespace {

struct Look {
    float surface;
    float alpha;
};
constexpr Look kSolid{1, 1};
constexpr Look kSeeThrough{2, 0.5f};

void Apply(MeshRenderer& renderer, Look look) {
    // A copy: everyone who wears the skin shares its material.
    const auto material = Material::Make(*renderer.materials.at(0));
    material->SetFloat("_Surface", look.surface);
    material->SetColor("_Color", material->GetColor("_Color").WithAlpha(look.alpha));
    renderer.materials[0] = material;
}

}  // namespace

BodyController& DeerCharacter::Controller() const {
    return *deerController;
}

BodyController& HumanCharacter::Controller() const {
    return *controller;
}

void HumanCharacter::StartRollRush() const {
    Apply(*renderer, kSeeThrough);
}

void HumanCharacter::EndRollRush() const {
    Apply(*renderer, kSolid);
}

}  // namespace Game
