/*
 * Holds local poses and works out world poses on demand. A setter marks the object and its
 * descendants stale; the next read resolves the pose through the parents and caches it.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
Transform& Transform::Change(T& field, const T& value) {
    // Setting an equal value keeps the cached pose and raises no event.
    if (field != value) {
        field = value;
        Invalidate();
    }
    return *this;
}

Transform& Transform::SetLocalPosition(Vec3 position) {
    return Change(_position, position);
}

Transform& Transform::SetLocalRotation(Quat rotation) {
    return Change(_rotation, rotation);
}

Transform& Transform::SetLocalScale(Vec3 scale) {
    return Change(_scale, scale);
}

Transform& Transform::SetPosition(Vec3 position) {
    const SceneObject* parent = object._parent;
    return SetLocalPosition(parent != nullptr ? parent->transform.PointToLocal(position) : position);
}

Transform& Transform::SetRotation(Quat rotation) {
    const SceneObject* parent = object._parent;
    // Undoes the parent's world rotation; normalizing keeps rounding errors from building up.
    return SetLocalRotation(
        glm::normalize(parent != nullptr ? Inverse(parent->transform.Rotation()) * rotation : rotation));
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    // Goes up to the root first, then undoes each level's position, rotation and scale in turn.
    // For an unrotated root at x 1 with scale 2, world x 5 gives (5 - 1) / 2 = 2.
    const Vec3 inParent = object._parent != nullptr ? object._parent->transform.PointToLocal(world) : world;
    Vec3 local = Inverse(_rotation) * (inParent - _position);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] != 0 ? local[axis] / _scale[axis] : 0;
    return local;
}

std::string Transform::DebugName() const {
    return object.DebugName();
}

void Transform::Resolve() const {
    // Written once, in place: resolving the joints of the models in view is much of what a frame does.
    if (object._parent != nullptr) {
        // This resolves stale ancestors first, so a fresh pose never stands under a stale one.
        const WorldPose& parent = object._parent->transform.Resolved();
        _world.matrix = parent.matrix * Compose(_position, _rotation, _scale);
        _world.rotation = parent.rotation * _rotation;
        _world.scale = parent.scale * _scale;
    } else {
        _world.matrix = Compose(_position, _rotation, _scale);
        _world.rotation = _rotation;
        _world.scale = _scale;
    }
    _stale = false;
}

void Transform::Invalidate() {
    // Resolving a pose resolves its ancestors, so everything below a stale pose is stale already.
    if (_stale) return;
    _stale = true;
    // Counted before the event, so a handler already sees the new number. A pose that has never
    // been read is stale from the start and raises nothing.
    ++_moves;
    eventMoved.Raise();
    for (const auto& child : object._children) child->transform.Invalidate();
}

}  // namespace engine
