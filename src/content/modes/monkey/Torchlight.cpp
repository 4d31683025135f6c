/*
 * Lights static scenery by changing the colour and glow of its vertices once, instead of using
 * lamps. AddFire places the flames with a Fire marker, and BakeTorchlight later collects the
 * markers and gives each merged chunk a lit copy of its mesh. The fires and chunks must therefore
 * exist before the bake, and a fire added or moved afterwards changes no surface. A second bake
 * would add light on top of the first.
 */
#include "content/modes/monkey/Torchlight.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace content::temple {
namespace {

constexpr float kRange = 11;
constexpr Color kFlame = Color::Hex(0xFFB860);
/// About the share of its colour that a surface shows in a dark room without a fire.
constexpr float kGloom = 0.55f;

// Holds nothing: it only lets BakeTorchlight find the fires by type.
class Fire final : public Component {};

/// A vertex cannot be brighter than its colour, so light is shown as glow, with the flame's tint.
void Illuminate(Vertex& vertex, const std::vector<Vec3>& fires) {
    float light = 0;
    for (const Vec3 fire : fires) {
        const Vec3 way = fire - vertex.position;
        // Falls smoothly to zero at kRange. Halfway, at 5.5, reach is 0.75 and counts squared, as
        // 0.56. A surface that faces the fire takes all of that, one side-on takes 0.3 of it, and
        // one turned well away takes none.
        const float reach = 1 - SqrLength(way) / (kRange * kRange);
        if (reach > 0) light += reach * reach * std::max(0.3f + 0.7f * Dot(vertex.normal, Normalized(way)), 0.0f);
    }
    // What already glows has less room for light: paving with a glow of 0.25 gains at most 0.75,
    // so the sum stops at 1.
    light = Clamp01(light * 1.3f) * (1 - vertex.glow);
    // The tint grows with the light, reaching half the flame's colour when light equals kGloom.
    // Without light the colour stays as it was.
    vertex.color = vertex.color * Lerp(kWhite, kFlame, light / (light + kGloom));
    vertex.glow += light;
}

// Works on a copy, since the source is const and other holders of that mesh must not change with
// it.
std::shared_ptr<const Mesh> Lit(const Mesh& source, const std::vector<Vec3>& fires) {
    auto mesh = std::make_shared<Mesh>(source);
    for (Vertex& vertex : mesh->vertices) Illuminate(vertex, fires);
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

void AddFire(SceneObject& parent, Vec3 rim) {
    SceneObject& fire = parent.AddChild("Fire", rim + kUp * 0.35f).Add<Fire>().object;
    fire.Add<ParticleSystem>(ParticleSettings{.shape = ParticleShape::Glow,
                                              .additive = true,
                                              .rate = 9,
                                              .loop = true,
                                              .lifetime = {0.5f, 0.8f},
                                              .speed = {0.5f, 1.3f},
                                              .size = {0.7f, 1.5f},
                                              .colors = {palette::kOrange.Shaded(0.6f), Color::Hex(0x993F10)},
                                              .spread = {0, 20},
                                              .radius = 0.1f});
}

void BakeTorchlight(SceneObject& root) {
    const std::vector<Ref<Fire>> fires = root.GetAllInChildren<Fire>();
    for (const Ref<MeshRenderer>& chunk : root.GetAllInChildren<MeshRenderer>()) {
        if (chunk->object.name != "Chunk") continue;
        std::vector<Vec3> near;
        for (const Ref<Fire>& fire : fires) {
            // Vertices are in the chunk's own space, so the fires are brought there too. Distances
            // are then measured in the chunk's units, and a scaled chunk would alter the range.
            const Vec3 position = chunk->transform.PointToLocal(fire->transform.Position());
            if (chunk->mesh->LocalBounds().Intersects({position, Vec3(kRange)})) near.push_back(position);
        }
        chunk->mesh = Lit(*chunk->mesh, near);
        // The far mesh is optional, and gets the same fires so that the light does not jump when
        // it takes over.
        if (chunk->farMesh) chunk->farMesh = Lit(*chunk->farMesh, near);
    }
}

}  // namespace content::temple
