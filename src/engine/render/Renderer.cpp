/*
 * Draws the main camera's view, with shadows, thumbnails and overlay, to the window or into a
 * picture. Passes owns the GPU state and the targets that are reused from frame to frame. A frame
 * poses the models, fills the overlay, gathers the drawables into a list, paints them into the
 * scene target, resolves that to the destination and lays the overlay on top. Thumbnails are
 * developed on the way, before the world is painted, because they go through the same painter.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/Rehearsal.h"
#include "engine/render/Stage.h"
#include "engine/render/ThumbnailQueue.h"
#include "engine/render/gl/EdgeSmoother.h"
#include "engine/render/gl/WorldPainter.h"

namespace engine {
namespace {

constexpr RenderQuality kSoftwareQuality{.samples = 0, .shadowMapSize = 1024, .shadowDistance = 30};
constexpr int kThumbnailSamples = 4;
constexpr GLuint kWindow = 0;

Vec2Int ScreenSize() {
    return {Screen::Current().width, Screen::Current().height};
}

/// The target in `slot`, made anew when it is not of that format.
const gl::Target& Fit(std::optional<gl::Target>& slot, const gl::Target::Format& format) {
    // Remaking destroys the old target, so a reference from an earlier call holds only while the
    // format stays the same.
    if (!slot || slot->format != format) slot.emplace(format);
    return *slot;
}

Texture Read(const gl::Target& target) {
    Texture picture(target.format.size.x, target.format.size.y);
    picture.premultiplied = true;
    // Reading needs a target without multisampling, since glReadPixels fails on a multisampled
    // framebuffer. The target stays bound afterwards.
    target.Bind();
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Edit().data());
    return picture;
}

View MainView() {
    const float aspect = Screen::Current().Aspect();
    const Ref<Camera> camera = Camera::Main();
    // Without a camera any valid view will do, as nothing is gathered for it.
    if (!camera) return {kZero, kNoRotation, View::Perspective(60, aspect, 1, 2)};
    return {camera->transform.Position(), camera->transform.Rotation(), camera->ProjectionMatrix(aspect)};
}

/// Has each drawable on those layers submit to the list that `into` picks for it.
template <class Into>
void GatherDrawables(LayerMask layers, Into into) {
    for (const Drawable* drawable : Stage<Drawable>::Members()) {
        if (layers.Has(drawable->object.layer)) Guarded(drawable, [&] { drawable->Submit(into(*drawable)); });
    }
}

/// What the still casters' shadow map was last drawn from. While that stays, so does the map.
class StillShadows {
public:
    /// Whether `list` needs the map drawn again; it is then what the map is drawn from.
    bool Changed(const DrawList& list, const gl::Target::Format& map) {
        // Asking also records the answer's basis, so a caller told true must redraw the map: the
        // same question again gives false.
        std::vector<Caster> casters;
        casters.reserve(list.stillCasters.size());
        for (const DrawList::Surface& surface : list.stillCasters) {
            casters.push_back({surface.mesh->GetRevision().Token(), surface.subMesh, list.poses[surface.firstPose]});
        }
        // The comparison follows the order of the list, so the same casters in another order count
        // as a change. The format is included because a target made anew has lost its contents.
        const bool same = _map == map && _sun == list.sunView->toClip && std::ranges::equal(casters, _casters);
        _map = map;
        _sun = list.sunView->toClip;
        _casters = std::move(casters);
        return !same;
    }

private:
    struct Caster {
        /// The mesh's revision: its address may be taken by another mesh once it is gone, its token's may not.
        std::weak_ptr<char> mesh;
        size_t subMesh;
        Mat4 pose;

        bool operator==(const Caster& other) const {
            // Two weak pointers are equal when neither owner comes before the other. This works
            // even after the mesh is gone, when locking would give null for every dead one.
            return !mesh.owner_before(other.mesh) && !other.mesh.owner_before(mesh) && subMesh == other.subMesh &&
                   pose == other.pose;
        }
    };

    // Empty before the first call, which therefore always reports a change.
    std::optional<gl::Target::Format> _map;
    Mat4 _sun{0};
    std::vector<Caster> _casters;
};

}  // namespace

void PoseWhatTheCameraSees() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const View view = MainView();
    // Runs ahead of the gathering, with the same view that the frame is then drawn from.
    for (const JointedRenderer* model : Stage<JointedRenderer>::Members()) {
        if (camera->cullingMask.Has(model->object.layer)) model->PoseIfSeen(view);
    }
}

struct Renderer::Passes {
    void DrawFrame(GLuint destination, const RenderQuality& quality) {
        PoseWhatTheCameraSees();
        gpu.stats = {};
        overlay.Clear();
        Overlay::EventFill().RaiseGuarded(overlay);
        // Textures that only the overlay shows are developed here; those in the world follow once
        // its list is gathered.
        for (const Overlay::Batch& batch : overlay.Batches()) Develop(batch.texture.get());

        DrawWorld(quality);
        Resolve(destination);
        // Relies on Resolve having left the destination bound. Coming after it, the overlay is not
        // touched by the edge smoothing.
        flat.DrawOverlay(overlay, ScreenSize());
        // Clearing before the sweeps drops the overlay's hold on its textures, so that those
        // nobody else keeps are already gone when the sweep runs.
        overlay.Clear();
        gpu.stats.meshes = gpu.meshes.Sweep();
        gpu.stats.textures = gpu.textures.Sweep();
    }

    void DrawWorld(const RenderQuality& quality) {
        const Ref<Camera> camera = Camera::Main();
        const View view = MainView();
        const Lighting lighting = Lighting::OfScene(view);
        std::optional<View> sunView;
        // An empty `sunView` switches shadows off all the way down: no maps are fitted and the
        // painter gets null.
        if (camera && lighting.sunShadows && quality.shadowMapSize > 0) {
            sunView = lighting.SunView(view, quality.shadowDistance, quality.shadowMapSize);
        }
        DrawList list(view, sunView);
        if (camera) GatherDrawables(camera->cullingMask, [&](const Drawable&) -> DrawList& { return list; });
        for (const DrawList::Quads& run : list.quads) Develop(run.texture);
        for (const auto* surfaces : {&list.opaque, &list.transparent}) {
            for (const DrawList::Surface& surface : *surfaces) Develop(surface.material->mainTexture.get());
        }
        std::optional<gl::ShadowMaps> shadows;
        if (sunView) {
            const gl::Target::Format format{.size = Vec2Int(quality.shadowMapSize), .color = false};
            // Changed reads the list's `sunView` without a check, so it may be asked only inside
            // this branch.
            shadows.emplace(Fit(shadowMap, format), Fit(stillShadowMap, format), stillShadows.Changed(list, format));
        }
        world.Draw(list, lighting, Fit(scene, {.size = ScreenSize(), .samples = quality.samples}),
                   shadows ? &*shadows : nullptr);
    }

    /// Brings the scene to `destination` with smooth edges, and leaves that bound.
    void Resolve(GLuint destination) {
        if (scene->format.samples > 0) {
            // Samples resolve only into the very same format, which a window's surface need not have.
            scene->CopyTo(Fit(resolved, {.size = ScreenSize(), .depth = false}).framebuffer);
            resolved->CopyTo(destination);
        } else {
            // Without samples there is nothing to resolve, so the smoother draws the scene into
            // the destination instead.
            glBindFramebuffer(GL_FRAMEBUFFER, destination);
            smoother.Draw(*scene);
        }
    }

    void Develop(const Texture* texture) {
        Global<ThumbnailQueue>().Develop(texture, [this](DrawList& list, const ThumbnailOptions& options) {
            // The sun turns with the thumbnail's view, 35 degrees to its side, so that each object
            // is lit alike from wherever it is seen: a view at a yaw of 90 has its sun at 125.
            Lighting studio{.sunRotation = Euler(40, EulerAngles(list.view.rotation).y + 35, 0)};
            studio.atmosphere.fog = false;
            const gl::Target sampled({.size = options.size, .samples = kThumbnailSamples});
            // The multisampled target cannot be read directly, hence this second one without
            // samples.
            const gl::Target picture({.size = options.size, .depth = false});
            world.Draw(list, studio, sampled, nullptr, options.background);
            sampled.CopyTo(picture.framebuffer);
            return Read(picture);
        });
    }

    // Stays first: the painters below are built with a reference to it, and members are destroyed
    // in reverse order, so it outlives them and the targets.
    gl::Gpu gpu;
    gl::FlatPainter flat{gpu};
    gl::WorldPainter world{gpu, flat};
    gl::EdgeSmoother smoother{gpu};
    std::optional<gl::Target> shadowMap;
    std::optional<gl::Target> stillShadowMap;
    StillShadows stillShadows;
    std::optional<gl::Target> scene;
    std::optional<gl::Target> resolved;
    std::optional<gl::Target> marks;
    Overlay overlay;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {
    if (_passes->gpu.software) quality = kSoftwareQuality;
}

// Defined here because the unique pointer can delete Passes only where that type is complete.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    // A window without area skips the whole frame, including the overlay's event.
    if (ScreenSize().x > 0 && ScreenSize().y > 0) _passes->DrawFrame(kWindow, quality);
}

void Renderer::WarmUp() {
    constexpr Vec2Int kSize(16);
    // The targets are local, so that the frame's own targets and the record of still shadows are
    // left alone. The sample count matches that of real frames.
    const gl::Target picture({.size = kSize, .samples = quality.samples});
    const gl::Target shadowMap({.size = kSize, .color = false});
    const gl::Target stillShadowMap({.size = kSize, .color = false});
    const gl::ShadowMaps shadows{shadowMap, stillShadowMap};
    Rehearsal rehearsal;
    _passes->world.Draw(rehearsal.list, {}, picture, &shadows);
}

void Renderer::Finish() {
    glFinish();
}

Texture Renderer::Capture() {
    if (ScreenSize().x <= 0 || ScreenSize().y <= 0) throw std::runtime_error("a screen without area has no picture");
    const gl::Target picture({.size = ScreenSize(), .depth = false});
    // This is a full frame with the overlay, so it also raises the fill event and replaces the
    // statistics.
    _passes->DrawFrame(picture.framebuffer, quality);
    return Read(picture);
}

Texture Renderer::Mark(const std::function<bool(const Drawable&)>& marked, Vec2Int size) {
    const View view = MainView();
    // Neither list has a sun view, so no shadows are drawn. Without a camera both stay empty, yet
    // a picture is still painted and returned.
    DrawList rest(view), picked(view);
    if (const Ref<Camera> camera = Camera::Main()) {
        GatherDrawables(camera->cullingMask,
                        [&](const Drawable& drawable) -> DrawList& { return marked(drawable) ? picked : rest; });
    }
    // Keeps a slot of its own, so that marking at another size does not force the scene target to
    // be remade.
    const gl::Target& picture = Fit(_passes->marks, {.size = size});
    _passes->world.DrawMarked(rest, picked, picture);
    // Where nothing else is drawn, this is what lets go of the meshes that are gone.
    _passes->gpu.meshes.Sweep();
    return Read(picture);
}

const RenderStats& Renderer::Stats() const {
    return _passes->gpu.stats;
}

}  // namespace engine
