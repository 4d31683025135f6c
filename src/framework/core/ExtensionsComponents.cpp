#include "framework/core/ExtensionsComponents.h"

namespace Ostrel {

Bounds GetRendererBounds(const SceneObject& object) {
    const std::vector<Ref<Drawable>> renderers = object.GetAllInChildren<Drawable>();
    Bounds bounds = renderers.empty() ? Bounds{} : renderers.front()->WorldBounds();
    for (const Ref<Drawable>& renderer : renderers) bounds.Enclose(renderer->WorldBounds());
    return bounds;
}

void SetAlpha(SpriteRenderer& renderer, float alpha) {
    renderer.color.a = alpha;
}

float GetLength(const Animator& animator, std::string_view clipName) {
    const AnimationClip* clip = animator.Controller() ? animator.Controller()->FindClip(clipName) : nullptr;
    return clip != nullptr ? clip->length : 0;
}

}  // namespace Ostrel
