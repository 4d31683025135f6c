#include "content/modes/fish/FishTag.h"

#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishEffects.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"

namespace content::fish {
namespace {

/// The letters' height as a share of the screen's, from close by to the edge of sight.
constexpr float kNearShare = 0.046f;
constexpr float kFarShare = 0.029f;
constexpr float kSight = 60;

class FishTag final : public Component {
public:
    FishTag(Game::FishCharacter& bot, Label& label, Image& sign) : _bot(bot), _label(label), _sign(sign) {}

private:
    void OnLateUpdate() override {
        Paint(*Game::FishPlayer::Instance()->character);
        Place(*Camera::Main());
    }

    void Paint(const Game::FishCharacter& player) {
        const int lead = _bot->Level() - player.Level();
        const bool danger = lead > 0 && !player.isGaint;
        _label->color = danger ? kWhite : (lead < 0 || player.isGaint ? kFoodColor : kRivalColor);
        _sign->object.SetActive(danger && _label->IsRunning());
    }

    void Place(const Camera& camera) {
        const Vec3 fish = _bot->transform.Position();
        const float distance = Distance(fish, camera.transform.Position());
        const float screenHeight = 2 * distance * std::tan(Radians(camera.fieldOfView) / 2);
        const float height = screenHeight * Lerp(kNearShare, kFarShare, distance / kSight);
        transform.SetLocalScale(Vec3(height));
        transform.SetPosition(fish + kUp * (0.42f * _bot->movement->Capsule->height + 0.8f * height));
    }

    Ref<Game::FishCharacter> _bot;
    Ref<Label> _label;
    Ref<Image> _sign;
};

}  // namespace

Label& AddFishTag(Game::FishCharacter& bot) {
    Label& label = ui::AddWorldText(bot.object, "txtLv", kZero, "", 1);
    SceneObject& tag = *label.object.Parent();
    tag.Get<Canvas>()->visibleDistance = kSight;
    tag.Get<Canvas>()->nearestDistance = 1;
    // A label that would have to leave its fish to clear a control is not drawn: its fish is under the control too.
    tag.Get<Canvas>()->farthestMove = 1;
    Image& sign =
        ui::AddImage(tag, "sign", ui::At(ui::kCenter, {0, -2}, {116, 50}), {Art::Shape::Panel, palette::kDanger, 14});
    sign.object.SetSiblingIndex(0);
    tag.Add<Game::TextLevelFish>();
    tag.Add<FishTag>(bot, label, sign);
    return label;
}

}  // namespace content::fish
