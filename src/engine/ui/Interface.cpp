#include "engine/ui/Interface.h"

#include "engine/core/App.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Brush.h"

namespace engine {

Interface::Interface() {
    App::Current().On(Phase::Input).Add(this, [this] { router.Update(); });
    App::Current().On(Phase::Present).Add(this, [] { Global<Atlas>().ClearIfCrowded(); });
    Overlay::EventFill().Add(this, &Interface::Draw);
}

std::vector<PlacedGraphic> Interface::ScreenGraphics(PlacedFor purpose) const {
    std::vector<Ref<Canvas>> sorted = canvases;
    std::erase_if(sorted, [](const Ref<Canvas>& canvas) { return canvas->space != Canvas::Space::Screen; });
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->sortOrder; });
    std::vector<PlacedGraphic> graphics;
    for (const Ref<Canvas>& canvas : sorted) PlaceGraphics(*canvas, purpose, graphics);
    return graphics;
}

void Interface::Draw(Overlay& overlay) const {
    Brush::DrawAll(overlay, ScreenGraphics(PlacedFor::Picture), Canvas::ScreenScale());
}

}  // namespace engine
