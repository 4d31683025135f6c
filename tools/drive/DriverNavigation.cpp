// How the driver finds its way between scenes.
#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Query.h"

namespace drive {
namespace {

constexpr const char* kHome = "Home";
constexpr double kPatience = 60;
/// Longer than any fade or popup takes to open or close.
constexpr double kSettleSeconds = 1;

/// The home screen names each of its items after the scene that it opens.
Ref<SceneObject> HomeButtonFor(const std::string& scene) {
    const Ref<SceneObject> item = Scenes::FindObject(scene);
    return item ? item->Find("btnSelectionMiniGame") : nullptr;
}

}  // namespace

void Driver::Open(const std::string& scene) {
    const std::vector<std::string> names = Scenes::Names();
    if (std::ranges::count(names, scene) == 0) {
        throw DriveError(fmt::format("there is no scene \"{}\"; the scenes are {}", scene, fmt::join(names, ", ")));
    }
    _stick = {};
    _hands.ReleaseAll();
    Frame();
    if (Scenes::Active().name == scene && Scenes::Active().buildIndex == 0) return;
    GoHome();
    if (scene == kHome) return;
    if (const Ref<SceneObject> button = HomeButtonFor(scene)) {
        PickOnHome(*button);
    } else {
        Scenes::Load(scene);
    }
    AwaitScene(scene);
}

void Driver::Dismiss() {
    const auto somethingInTheWay = [this] { return _usher.Attend(_hands); };
    for (int round = 0; WaitUntil(somethingInTheWay, kSettleSeconds); ++round) {
        constexpr int kMostPopups = 20;
        if (round == kMostPopups || !WaitUntil([&] { return !somethingInTheWay(); }, kPatience)) {
            throw DriveError("a popup or an advert does not go away");
        }
    }
}

void Driver::AwaitScene(const std::string& scene) {
    const auto arrived = [&] {
        if (Scenes::Active().name == scene) return true;
        _usher.Attend(_hands);
        return false;
    };
    if (!WaitUntil(arrived, kPatience)) throw DriveError(fmt::format("the scene \"{}\" does not come", scene));
    Wait(kSettleSeconds);
}

void Driver::GoHome() {
    const bool leadsHomeByItself = Scenes::Active().buildIndex == 0 || Scenes::Active().name == kHome;
    if (!leadsHomeByItself && Scenes::FindObject("btnHome")) {
        const auto inSettings = [this] {
            if (ui::FindPressable("btnHome")) return true;
            if (!_usher.Attend(_hands) && _hands.Click("btnSettings")) Wait(kSettleSeconds);
            return ui::FindPressable("btnHome").has_value();
        };
        WaitUntil(inSettings, kPatience);
        Click("btnHome");
        Wait(kSettleSeconds);
    } else if (!leadsHomeByItself) {
        Scenes::Load(kHome);
    }
    AwaitScene(kHome);
    Dismiss();
}

void Driver::PickOnHome(const SceneObject& button) {
    constexpr int kMostNotches = 40;
    Input::Post(PointerInput{PointerInput::Kind::Move, Touch::kMouse, Screen::Current().Size() / 2.0f});
    for (int notch = 0; notch < 2 * kMostNotches && !ui::PressPoint(button); ++notch) {
        Input::Post(WheelInput{notch < kMostNotches ? -1.0f : 1.0f});
        Wait(kSettleSeconds / 2);
    }
    const std::optional<Vec2> point = ui::PressPoint(button);
    if (!point) throw DriveError(button.DebugName() + " cannot be pressed");
    Tap(*point);
}

}  // namespace drive
