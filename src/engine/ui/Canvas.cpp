/*
 * Lists the enabled canvases in the shared interface and gives a world canvas its renderer at the
 * start.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/WorldCanvasRenderer.h"

namespace engine {

float Canvas::ScreenScale() {
    const Vec2 ratio = Screen::Current().Size() / kReferenceSize;
    // The smaller ratio keeps both sides at least at reference size: 1920 x 1440 gives 1.5, hence
    // 1280 x 960 units.
    const float scale = std::min(ratio.x, ratio.y);
    return scale > 0 ? scale : 1;
}

void Canvas::OnEnable() {
    Global<Interface>().canvases.emplace_back(this);
}

void Canvas::OnStart() {
    if (space == Space::World) object.Add<WorldCanvasRenderer>(*this);
}

void Canvas::OnDisable() {
    std::erase(Global<Interface>().canvases, this);
}

}  // namespace engine
