#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;

/// Where a scene object is. "Local" values are relative to the parent; the others are in world space.
class Transform final : public Object {
public:
    [[nodiscard]] Vec3 LocalPosition() const { return _position; }
    [[nodiscard]] Quat LocalRotation() const { return _rotation; }
    [[nodiscard]] Vec3 LocalScale() const { return _scale; }
    [[nodiscard]] Vec3 LocalEulerAngles() const { return engine::EulerAngles(_rotation); }
    Transform& SetLocalPosition(Vec3 position);
    Transform& SetLocalRotation(Quat rotation);
    Transform& SetLocalScale(Vec3 scale);
    Transform& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }

    [[nodiscard]] Vec3 Position() const { return Vec3(Matrix()[3]); }
    [[nodiscard]] Quat Rotation() const { return Resolved().rotation; }
    /// Exact unless a rotated child stands under an unevenly scaled parent.
    [[nodiscard]] Vec3 Scale() const { return Resolved().scale; }
    [[nodiscard]] Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    [[nodiscard]] const Mat4& Matrix() const { return Resolved().matrix; }
    Transform& SetPosition(Vec3 position);
    Transform& SetRotation(Quat rotation);
    Transform& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    Transform& SetPose(Vec3 position, Quat rotation) { return SetPosition(position).SetRotation(rotation); }
    Transform& LookAt(Vec3 point, Vec3 up = kUp) { return SetRotation(LookRotation(point - Position(), up)); }

    [[nodiscard]] Vec3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * kUp; }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * kForward; }

    [[nodiscard]] Vec3 PointToWorld(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    [[nodiscard]] Vec3 PointToLocal(Vec3 world) const;
    [[nodiscard]] Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    [[nodiscard]] Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

    [[nodiscard]] std::string DebugName() const override;

    SceneObject& object;
    /// For facilities that mirror poses. Raised when the world pose goes stale, by a change here or above, and not
    /// again until that pose has been read. A handler only takes note: it must not read or move any transform.
    Event<> eventMoved;
    /// How many times `eventMoved` has been raised: for as long as it stays the same, the world pose is the one last
    /// read, so that whatever was worked out from it still holds.
    [[nodiscard]] uint64_t Moves() const { return _moves; }

private:
    friend class SceneObject;
    friend class World;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    explicit Transform(SceneObject& host) : object(host) {}
    const WorldPose& Resolved() const {
        if (_stale) Resolve();
        return _world;
    }
    void Resolve() const;
    void Invalidate();
    template <class T>
    Transform& Change(T& field, const T& value);

    Vec3 _position = kZero;
    Quat _rotation = kNoRotation;
    Vec3 _scale = kOne;
    mutable WorldPose _world;
    mutable bool _stale = true;
    uint64_t _moves = 0;
};

}  // namespace engine
