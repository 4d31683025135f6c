/*
 * Looks over the pressable buttons every 0.15 real seconds and taps at most one: an advert's close
 * button, an offer to come back, the tester panel's buttons or a plain dismissal, in that order.
 * Between looks `Attend` repeats the last answer. Taking an offer sets `_wantsReward`, which keeps
 * the next advert open for 3.3 seconds before it is closed.
 */
#include "drive/Usher.h"

#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Query.h"

namespace drive {
namespace {

constexpr double kLookInterval = 0.15;
constexpr double kRewardSeconds = 3.3;
constexpr std::string_view kComebackOffers[] = {"popupGoBack", "popupKeepFish"};
constexpr const char* kDismissals[] = {"btnStart", "btnClose", "btnNoThanks", "btnContinue"};

// Climbs the parents, because the button may sit at any depth inside the popup.
bool IsInComebackOffer(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        if (std::ranges::count(kComebackOffers, object->name) > 0) return true;
    }
    return false;
}

}  // namespace

bool Usher::Attend(Hands& hands) {
    if (Time::RealNow() >= _nextLookAt) {
        _nextLookAt = Time::RealNow() + kLookInterval;
        _inTheWay = Look(hands);
    }
    return _inTheWay;
}

bool Usher::Look(Hands& hands) {
    const std::vector<ui::Pressable> pressables = ui::Pressables();
    const auto find = [&](std::string_view name) {
        const auto found = std::ranges::find(pressables, name, &ui::Pressable::name);
        return found != pressables.end() ? &*found : nullptr;
    };
    const auto choose = [&](const ui::Pressable& button) {
        hands.ReleaseAll();
        hands.Tap(button.point);
        return true;
    };

    // A held clock without a close button still counts as in the way, though there is nothing to
    // tap yet. Real time is used because game time may stand still here.
    if (const ui::Pressable* close = find("btnCloseAd"); close != nullptr || Time::IsHeld()) {
        if (!_advertSince) _advertSince = Time::RealNow();
        const bool watching = _wantsReward && Time::RealNow() < *_advertSince + kRewardSeconds;
        return close == nullptr || watching || choose(*close);
    }
    // Clears the wish only when an advert has just ended. Between tapping the offer and the
    // advert's start `_advertSince` is empty, so the wish survives.
    if (std::exchange(_advertSince, std::nullopt)) _wantsReward = false;

    if (const ui::Pressable* offer = find("btnFree"); offer != nullptr && IsInComebackOffer(offer->object)) {
        _wantsReward = true;
        return choose(*offer);
    }
    if (const ui::Pressable* tester = find("btnCheat");
        tester != nullptr && !Game::FindHook<Game::PlayerGUI>()->IsRunning()) {
        // The tester panel has hidden the interface. Two looks in a row make the double tap that opens the panel.
        const ui::Pressable* show = find("btnOnOffUi");
        return choose(show != nullptr ? *show : *tester);
    }
    for (const char* name : kDismissals) {
        if (const ui::Pressable* button = find(name)) return choose(*button);
    }
    return false;
}

}  // namespace drive
