/*
 * Gives every mesh a slightly larger white copy once, at creation, so that showing the line later
 * is only a matter of switching objects on and off.
 */
#include "Scripts/Logic/Monkey/OutlineObject.h"

#include "engine/render/MeshRenderer.h"

namespace Game {

void OutlineObject::SetOutline(bool enable) const {
    for (const Ref<SceneObject>& outline : outlineObjects) {
        if (outline) outline->SetActive(enable);
    }
}

void OutlineObject::OnCreate() {
    CreateOutline();
    SetOutline(false);
}

void OutlineObject::CreateOutline() {
    const std::vector<Ref<MeshRenderer>> renderers = object.GetAllInChildren<MeshRenderer>();
    outlineObjects.clear();
    for (const Ref<MeshRenderer>& renderer : renderers) {
        SceneObject& source = renderer->object;
        // Keeps an outline from getting an outline of its own.
        if (source.name.find("Outline") != std::string::npos) continue;
        SceneObject& outline = source.AddChild("Outline_" + source.name);
        outline.layer = source.layer;
        // The copy is a child of its source, so 1.05 means five per cent larger than the source at
        // any size.
        outline.transform.SetLocalScale(Vec3(outlineScale));
        outline.Add<MeshRenderer>(renderer->mesh, Material::Make({.color = kWhite, .shader = shader})).castShadows =
            false;
        outlineObjects.emplace_back(outline);
    }
    // Four meshes with one passed over give three outlines and one empty place, which `SetOutline`
    // skips.
    outlineObjects.resize(renderers.size());
}

}  // namespace Game
