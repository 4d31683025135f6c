// How the driver finds its way between scenes.
#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Query.h"
#include "engine/ui/TouchMap.h"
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

/// Every part of the card is on the screen and takes a touch for it.
bool IsWhollyInView(const SceneObject& button, const Rect& card) {
    constexpr float kInset = 0.03f;
    const Vec2 screen = Screen::Current().Size();
    if (glm::any(glm::lessThan(card.Min(), Vec2(0))) || glm::any(glm::greaterThan(card.Max(), screen))) return false;
    const TouchMap touches;
    for (const float x : {kInset, 0.5f, 1 - kInset}) {
        for (const float y : {kInset, 0.5f, 1 - kInset}) {
            if (touches.At(card.Min() + card.Size() * Vec2(x, y)).press != &button) return false;
        }
    }
    return true;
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
    // Like a child, it swipes the row until the whole card shows, clear of the arrows, and taps its middle: the
    // visible edge of a card half under an arrow, which bobs, may take the tap for the arrow.
    constexpr int kMostSwipes = 12;
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const Rect card = button.Get<RectTransform>()->ScreenRect();
        if (IsWhollyInView(button, card)) {
            Tap(card.Center());
            return;
        }
        const float half = Screen::Current().Size().x / 2;
        SwipeRow(Vec2(std::clamp(half - card.Center().x, -half, half), 0));
    }
    throw DriveError(button.DebugName() + " does not come wholly into view");
}

void Driver::SwipeRow(Vec2 pixels) {
    constexpr const char* kRow = "miniGames";
    constexpr int kMovingFrames = 8;
    // Held still before it lets go, so that the row does not coast on past the card.
    constexpr int kStillFrames = 20;
    if (!_hands.Press(kRow)) throw DriveError("the row of mini-games cannot be swiped");
    for (int frame = 0; frame < kMovingFrames + kStillFrames; ++frame) {
        if (frame < kMovingFrames) _hands.Drag(kRow, pixels / static_cast<float>(kMovingFrames));
        Frame();
    }
    Release(kRow);
    Wait(kSettleSeconds);
}

}  // namespace drive
