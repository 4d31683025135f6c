#include "framework/core/ExtensionsRigidbody2D.h"

namespace Ostrel {

void AddExplosionForce(RigidBody& body, float explosionForce, Vec2 explosionPosition, float explosionRadius,
                       float upwardsModifier, ForceMode mode) {
    const Vec2 offset = explosionPosition - Vec2(body.transform.Position());
    const Vec2 direction = Normalized(offset + Vec2(0, upwardsModifier));
    const float strength = explosionForce * InverseLerp(explosionRadius, 0, Length(offset));
    body.AddForce(Vec3(direction * strength, 0), mode);
}

}  // namespace Ostrel
