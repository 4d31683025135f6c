/*
 * Submits a sprite as a single quad, in its object's plane or turned to the view.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

Bounds SpriteRenderer::WorldBounds() const {
    const Bounds flat = (sprite ? sprite->LocalBounds() : Bounds{}).Transformed(transform.Matrix());
    if (!billboard) return flat;
    // The view's rotation is not known here, so this cube reaches as far from the position as the
    // flat box could in any direction.
    return {transform.Position(), Vec3(Distance(flat.center, transform.Position()) + Length(flat.extents))};
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!sprite || !sprite->texture || !list.BeginQuads(*sprite->texture, WorldBounds())) return;
    const Mat4 pose =
        billboard ? Compose(transform.Position(), list.view.rotation, transform.Scale()) : transform.Matrix();
    const Bounds local = sprite->LocalBounds();
    list.AddQuad(pose * Vec4(local.center, 1), pose[0] * local.extents.x, pose[1] * local.extents.y, sprite->Uv(),
                 color, additive);
}

}  // namespace engine
