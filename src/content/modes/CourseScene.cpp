/*
 * Assembles what the scenes of the running modes have in common: a laid course, a player joined to
 * its playing screen, an opening camera flight and a tutorial popup. LayCourse works on one
 * CourseBuilder from the loaded stages to Finish, and returns it so that a scene can still build
 * around it. The other functions each add objects to the scene and hand back what the caller has
 * yet to wire up, if anything.
 */
#include "content/modes/CourseScene.h"

#include <fmt/core.h>

#include "Scripts/Logic/FrogJump/TutorialCamManager.h"
#include "Scripts/Logic/Player/PlayerGUIScale.h"
#include "Scripts/Logic/UI/Course/PopupTutorial.h"
#include "Scripts/Logic/UI/UIButtonSfx.h"
#include "content/course/Registry.h"
#include "content/screens/Popups.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace content {

JsonAsset LoadCourse(std::string_view name) {
    const std::string path = fmt::format("Courses/{}.json", name);
    const auto registered = Resources::Find<JsonAsset>(path);
    return registered ? *registered : JsonAsset::Load(path);
}

CourseBuilder LayCourse(std::string_view name, const Theme& theme) {
    CourseBuilder course(SceneObject::Create("Course"), theme);
    course.LayStages(LoadCourse(name));
    AddStageRegistry(course);
    AddSkinPickups(course);
    course.Finish();
    return course;
}

PlayerWithHud AddPlayerWithHud(const BodyOptions& body, const HudOptions& options) {
    // AddPlayer builds the screen through the callback, under a parent that it supplies, so the
    // Hud is caught here on the way. The callback must have run before AddPlayer returns, since
    // `hud` is dereferenced right after it.
    std::optional<Hud> hud;
    const auto addHud = [&](SceneObject& parent) -> Game::PlayerGUI& {
        return hud.emplace(AddHud(parent, options)).gui;
    };
    Game::Player& player = AddPlayer({.body = body, .hud = addHud});
    player.guiScale = hud->scale;
    return {player, *player.character, *hud};
}

void AddFirstFlight(std::initializer_list<FlightLeg> legs) {
    auto& flight = SceneObject::Create("FirstFlight").Add<Game::TutorialCamManager>();
    for (const FlightLeg& leg : legs) {
        for (const Vec3 point : leg.points) {
            // Each point becomes a child object whose transform joins the path, so the order of
            // legs and points is the order of the flight. The leg's rotation applies before its
            // origin is added.
            flight.pathPoints.emplace_back(
                flight.object.AddChild("Point", leg.origin + leg.rotation * point).transform);
        }
    }
}

Game::PopupTutorial& AddTutorialPopup(SceneObject& parent, std::string title, const std::vector<Tip>& tips) {
    constexpr float kWidth = 700, kTop = 62, kRow = 92, kFooter = 130, kBadge = 76;
    // The panel grows with the tips: three of them give 62 + 3 * 92 + 130 = 468.
    const float height = kTop + kRow * static_cast<float>(tips.size()) + kFooter;
    auto& popup =
        AddPopup<Game::PopupTutorial>(parent, "popupTutorial", {std::move(title), {kWidth, height}, palette::kViolet});
    SceneObject& panel = popup.content->object;
    for (int i = 0; const Tip& tip : tips) {
        const float y = -kTop - kRow * static_cast<float>(i);
        // The row counter advances here, after `y` has been worked out from it, so the first badge
        // sits at -62 and takes accent 1, the second at -154 with accent 2.
        Image& badge = ui::AddCard(panel, "badge", ui::At(ui::kTopLeft, {40, y}, Vec2(kBadge)), Theme::Accent(++i));
        ui::AddIcon(badge.object, "icon", ui::Stretch(10), tip.icon);
        ui::AddText(panel, "tip", ui::At(ui::kTopLeft, {136, y}, {kWidth - 170, kBadge}), tip.text, 27)
            .format.alignment = ui::kMidLeft;
    }
    popup.btnStart = ui::AddButton(panel, "btnStart", ui::At(ui::kBottom, {0, 32}, {280, 84}),
                                   {.color = palette::kGrass, .caption = "Let's go!", .key = Key::Enter});
    popup.btnStart->object.Add<Game::UIButtonSfx>()._sfxOverride = Sound("Sounds/CountdownGo");
    return popup;
}

}  // namespace content
