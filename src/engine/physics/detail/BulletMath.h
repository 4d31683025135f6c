/*
 * Converts vectors and poses between the engine's types and Bullet's, whose quaternions take w
 * last where `Quat` takes it first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/SimulatedPose.h"

namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const RigidPose& pose) {
    const Quat q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline RigidPose FromBullet(const btTransform& transform) {
    // Bullet keeps the rotation as a matrix, so the quaternion derived from it is normalized to
    // shed rounding.
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

}  // namespace engine::physics
