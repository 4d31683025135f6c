// How the driver finds its way between scenes.
#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Query.h"
#include "framework/scene-loader/SceneLoader.h"

namespace drive {
namespace {

constexpr const char* kHome = "Home";
constexpr double kPatience = 60;
/// Longer than any fade or popup takes to open or close.
constexpr double kSettleSeconds = 1;

bool IsChangingScene() {
    const Ref<Ostrel::SceneLoader> loader = Ostrel::SceneLoader::Instance();
    return loader && loader->IsTransiting();
}

bool IsAtHome() {
    return Scenes::Active().name == kHome && !IsChangingScene();
}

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
    // A choice made just before may still take the game elsewhere, so each step starts from where it is now.
    const auto hasSettledAtHome = [this] {
        if (!IsAtHome()) {
            StepHomewards();
            return false;
        }
        Dismiss();
        return IsAtHome();
    };
    if (!WaitUntil(hasSettledAtHome, kPatience)) throw DriveError("there is no way home from " + State());
}

void Driver::StepHomewards() {
    if (IsChangingScene()) return;
    if (Scenes::Active().buildIndex == 0) {
        _usher.Attend(_hands);
    } else if (!Scenes::FindObject("btnHome")) {
        Scenes::Load(kHome);
    } else if (_hands.Click("btnHome") || (!_usher.Attend(_hands) && _hands.Click("btnSettings"))) {
        Wait(kSettleSeconds);
    }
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
