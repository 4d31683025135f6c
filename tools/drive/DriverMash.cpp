/*
 * Plays the game at random for `Driver::Mash`, which waits out the given time on a condition that
 * now and then has a `Masher` act. `Masher` posts touches, keys and other events straight to
 * `Input`, not through `Hands`. Both draw on the driver's one generator, so an added or dropped
 * draw changes everything that follows.
 */
#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Query.h"

namespace drive {
namespace {

/// A small child at the screen and keyboard.
class Masher {
public:
    Masher(RandomGenerator& random, std::string spared) : _random(random), _spared(std::move(spared)) {}

    // Of a hundred rolls, 55 use a finger, 41 a key, and one each the wheel, text, a pause and a
    // loss of focus.
    void Act() {
        const int roll = _random.Range(0, 100);
        if (roll < 55) return UseFinger();
        if (roll < 96) return UseKey();
        if (roll < 97) return Input::Post(WheelInput{_random.Range(-3.0f, 3.0f)});
        if (roll < 98) return Input::Post(TextInput{"é<b>"});
        App& app = App::Current();
        const auto notify = roll < 99 ? &App::NotifyPause : &App::NotifyFocus;
        // Away and straight back. The two calls read opposite ways: a pause gets true then false,
        // focus false then true.
        for (const bool away : {true, false}) (app.*notify)(notify == &App::NotifyPause ? away : !away);
    }

    void LetGo() {
        for (int i = 0; i < kFingers; ++i) Lift(i);
        for (int key = 0; key < static_cast<int>(Key::Count); ++key)
            Input::Post(KeyInput{static_cast<Key>(key), false});
    }

private:
    static constexpr int kFingers = 3;
    /// Clear of the ids that `Hands` gives out.
    static constexpr int kFirstId = 1 << 30;

    void UseFinger() {
        constexpr float kLongestSlide = 160;
        const int finger = _random.Range(0, kFingers);
        std::optional<Vec2>& at = _fingers[finger];
        if (!at) {
            const Vec2 point = SomewhereToTouch();
            if (IsSpared(point)) return;
            at = point;
            Input::Post(PointerInput{PointerInput::Kind::Down, kFirstId + finger, *at});
        } else if (_random.Range(0, 3) == 0) {
            *at += _random.InsideUnitCircle() * kLongestSlide;
            Input::Post(PointerInput{PointerInput::Kind::Move, kFirstId + finger, *at});
        } else {
            Lift(finger);
        }
    }

    void Lift(int finger) {
        if (const auto at = std::exchange(_fingers[finger], std::nullopt)) {
            Input::Post(PointerInput{PointerInput::Kind::Up, kFirstId + finger, *at});
        }
    }

    /// As often on a widget as anywhere.
    Vec2 SomewhereToTouch() {
        const std::vector<ui::Pressable> widgets = ui::Pressables();
        const int count = static_cast<int>(widgets.size());
        // With 3 widgets the range is -4 to 2, so three picks in seven hit a widget; with none it
        // is -1 alone, and nothing is indexed.
        if (const int pick = _random.Range(-count - 1, count); pick >= 0) return widgets[pick].point;
        // Drawn in its own statement, since C++ leaves the order of evaluating two arguments open
        // and one seed could then give swapped coordinates.
        const float x = _random.Value();
        return Vec2(x, _random.Value()) * Screen::Current().Size();
    }

    [[nodiscard]] bool IsSpared(Vec2 point) const {
        for (Ref<SceneObject> hit = ui::HitTest(point); hit; hit = hit->Parent()) {
            if (!_spared.empty() && hit->name == _spared) return true;
        }
        return false;
    }

    void UseKey() {
        const auto key = static_cast<Key>(_random.Range(0, static_cast<int>(Key::Count)));
        Input::Post(KeyInput{key, !Input::IsHeld(key)});
    }

    RandomGenerator& _random;
    std::string _spared;
    std::optional<Vec2> _fingers[kFingers];
};

}  // namespace

void Driver::Mash(double seconds, const std::function<bool()>& stop, const std::string& spared) {
    constexpr float kActionsPerSecond = 12;
    Masher masher(_mashRandom, spared);
    WaitUntil(
        [&] {
            // At 60 frames a second a draw below 0.2 passes, about one frame in five, which makes
            // 12 actions a second.
            if (_mashRandom.Value() * static_cast<float>(settings.fps) < kActionsPerSecond) masher.Act();
            return stop && stop();
        },
        seconds);
    masher.LetGo();
    // The releases show only from the next frame on, so one is stepped here.
    Frame();
}

}  // namespace drive
