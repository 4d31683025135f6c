/*
 * Applies a form's numbers to a character controller and keeps a portrait for each of the two
 * forms. Registering and loading meet only in the path built from the form's name, so the two
 * names must differ.
 */
#include "content/modes/deer/Forms.h"

#include "Scripts/Logic/Character/CharacterKC.h"
#include "engine/core/Resources.h"
#include "engine/render/Thumbnail.h"

namespace content {
namespace {

std::string PortraitPath(const Form& form) {
    return std::string("Portraits/") + form.name;
}

}  // namespace

void Form::Tune(Game::CharacterKC& controller) const {
    controller.stableMoveSpeedMax = controller.airMoveSpeedMax = speed;
    controller.jumpUpSpeed = jumpSpeed;
    controller.gravity = kDown * gravity;
    controller._jumpPostGroundingGraceTime = edgeGrace;
}

std::shared_ptr<const Sprite> Form::Portrait() const {
    return Resources::Load<Sprite>(PortraitPath(*this));
}

void RegisterPortraits() {
    // The deer is told by its side, the human by its face.
    for (const auto& [form, yaw] : {std::pair{kHumanForm, 15.0f}, {kDeerForm, 60.0f}}) {
        // Takes copies, as the list of pairs is gone once the loop ends.
        Resources::Register<Sprite>(PortraitPath(form), [model = form.model, yaw = yaw] {
            return MakeThumbnail(Template::Named(model), {.yaw = yaw, .pitch = 5});
        });
    }
}

}  // namespace content
