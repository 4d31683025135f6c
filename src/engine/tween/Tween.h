#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;
class TweenNode;

enum class LoopType { Restart, Yoyo, Incremental };
enum class UpdateType { Normal, Late, Fixed, Manual };

/// A handle to a tween, sequence or delayed call; every operation is harmless once that has ended.
///
/// A tween plays at once, in game time, easing out-quad, and is killed when it completes or its owner is gone. It goes
/// on while its owner is inactive. Time counts from the frame after the one that made it.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenNode> node) : _node(node) {}

    Tween SetEase(Ease ease) const;
    /// 0 or 1 runs once; a negative count runs for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    Tween SetUpdate(UpdateType type) const;
    Tween SetRealTime(bool realTime = true) const;
    Tween SetAutoKill(bool autoKill) const;
    /// Each replaces the earlier handler of its kind.
    Tween OnUpdate(Owner owner, std::function<void()> handler) const;
    Tween OnComplete(Owner owner, std::function<void()> handler) const;

    /// Goes on in the direction it had.
    Tween Play() const;
    Tween PlayForward() const;
    Tween PlayBackwards() const;
    Tween Pause() const;
    /// Shows the start values and plays forward from the beginning, delay included.
    Tween Restart() const;
    /// Jumps to the end, with callbacks. Does nothing to an endless tween.
    void Complete() const;
    /// Ends it where it stands, with no callback.
    void Kill() const;
    /// Steps a playing tween by hand; meant for `UpdateType::Manual`.
    void Advance(float seconds) const;

    /// Not yet killed.
    [[nodiscard]] bool IsActive() const;
    /// Of all loops together, without the delay.
    [[nodiscard]] float Duration() const;

protected:
    friend class Sequence;
    Ref<TweenNode> _node;
};

/// Tweens and callbacks on one timeline, which takes them over. Its own easing is linear.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    Sequence Append(const Tween& tween) const;
    /// Starts with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// The callback belongs to the sequence's owner.
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

/// Calls `action` after that much game time, unless `owner` is gone by then.
Tween After(Owner owner, float seconds, std::function<void()> action);
/// The same in real time.
Tween AfterRealTime(Owner owner, float seconds, std::function<void()> action);

/// Makers of tweens. Where no start value is given it is read when the tween begins, after its delay.
namespace tween {

/// The general form: `begin` runs once and returns the function that shows an eased progress, usually 0 to 1.
Tween Custom(Owner owner, float seconds, std::function<std::function<void(float)>()> begin);

/// Hands `set` the values from `from` to `to`.
template <class T, class Set>
Tween Value(Owner owner, T from, T to, float seconds, const Set& set) {
    return Custom(owner, seconds, [=] { return [=](float t) { set(LerpUnclamped(from, to, t)); }; });
}
template <class T, class Get, class Set>
Tween To(Owner owner, Get get, Set set, T to, float seconds) {
    return Custom(owner, seconds, [=] { return [=, from = T(get())](float t) { set(LerpUnclamped(from, to, t)); }; });
}
/// Tweens a field of its owner: `tween::Field(*image, &Image::fillAmount, 0, 2)`.
template <class O, class Base, class T>
Tween Field(O& owner, T Base::*field, std::type_identity_t<T> to, float seconds) {
    T* value = &(owner.*field);
    const auto get = [value] { return *value; };
    const auto set = [value](const T& next) { *value = next; };
    return To(owner, get, set, to, seconds);
}

enum class RotateMode {
    Fast,           ///< each angle goes the short way
    FastBeyond360,  ///< each angle goes exactly to the number given
    WorldAxisAdd,   ///< turns by the angles given, about the world's axes (the parent's, for a local rotation)
    LocalAxisAdd,   ///< the same about the object's own axes
};

// The transform is the owner of these.
Tween Move(Transform& target, Vec3 to, float seconds);
Tween LocalMove(Transform& target, Vec3 to, float seconds);
Tween Scale(Transform& target, Vec3 to, float seconds);
Tween Rotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast,
             std::optional<Vec3> from = {});
Tween LocalRotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast,
                  std::optional<Vec3> from = {});
/// The short way round.
Tween Rotate(Transform& target, Quat to, float seconds);

struct PathOptions {
    /// Catmull-Rom pieces between two points; 1 makes the path straight lines.
    int resolution = 10;
    /// When set, the target faces the point this fraction of the path's length ahead.
    std::optional<float> lookAhead;
};
/// Moves from where the target stands through the world `points`, evenly by distance.
Tween Path(Transform& target, std::vector<Vec3> points, float seconds, PathOptions options = {});

}  // namespace tween
}  // namespace engine
