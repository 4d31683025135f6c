/*
 * Dresses the reef object with an underwater atmosphere, a sun, and child objects for sand,
 * surface, light shafts and floating specks. Sand and surface are both made by Sheet, which hands
 * each vertex to a callback for its height and colour. Surface and shafts take their height from
 * the caller, and the shafts share the sun's angles so that they run along its light.
 */
#include "content/modes/fish/Water.h"

#include "content/modes/fish/FishFx.h"
#include "content/modes/fish/Reef.h"
#include "content/screens/Flourish.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content::fish {
namespace {

constexpr Vec3 kSunAngles{58, 40, 0};
// Used for the horizon, the lower sky and the fog alike, so that the far edges of the sheets melt
// into the background without a seam.
constexpr Color kHaze = Color::Hex(0x1583D6);

constexpr Atmosphere kUnderwater{.skyTop = Color::Hex(0x7FE8FF),
                                 .skyHorizon = kHaze,
                                 .skyBottom = kHaze,
                                 .dapple = 0.7f,
                                 .dappleSize = 2.2f,
                                 .ambientSky = Color::Hex(0xB8CFE8),
                                 .ambientGround = Color::Hex(0x9AA8C4),
                                 .fogColor = kHaze,
                                 .fogDensity = 0.019f};

/// A level sheet that reaches into the haze on all sides; `shape` sets the height and colour of each vertex.
std::shared_ptr<Mesh> Sheet(void (*shape)(Vertex& vertex)) {
    constexpr uint32_t kRings = 22;
    constexpr uint32_t kSpokes = 48;
    auto mesh = std::make_shared<Mesh>();
    for (uint32_t ring = 0; ring <= kRings; ++ring) {
        const float t = static_cast<float>(ring) / kRings;
        for (uint32_t spoke = 0; spoke < kSpokes; ++spoke) {
            // Rings are evenly spaced in the middle, and the twelfth power stretches only the
            // outermost: halfway out the radius is about 38, at the last ring 76 + 90 = 166.
            Vertex vertex{.position =
                              Polar(360.0f * static_cast<float>(spoke) / kSpokes, 76 * t + 90 * std::pow(t, 12.0f))};
            shape(vertex);
            const uint32_t here = mesh->AddVertex(vertex);
            // Wraps from the last spoke to the first to close the ring. These indices assume that
            // vertices are numbered from 0 in the order added. Ring 0 has none before it, so it
            // gets no quads.
            const uint32_t next = ring * kSpokes + (spoke + 1) % kSpokes;
            if (ring > 0) mesh->AddQuad(here, next, next - kSpokes, here - kSpokes);
        }
    }
    // Has to follow the loop, since the callback may have moved vertices up or down.
    mesh->RecalculateNormals();
    return mesh;
}

/// From 0 to 1, in broad uneven waves.
float Swell(Vec3 p) {
    return 0.5f + 0.3f * std::sin(0.5f * p.x + 2 * std::sin(0.21f * p.z)) + 0.2f * std::sin(0.43f * p.z + 0.13f * p.x);
}

void AddSand(SceneObject& reef) {
    const auto dunes = Sheet([](Vertex& vertex) {
        const float swell = Swell(vertex.position);
        // Swell stays within 0 to 1, so dunes lie between -0.45 and 0 and never rise above the
        // reef's sand height.
        vertex.position.y = 0.45f * (swell - 1);
        vertex.color = Lerp(Color::Hex(0xD9B077), Color::Hex(0xF7DDA1), swell);
    });
    reef.AddChild("Sand").Add<MeshRenderer>(dunes, Material::Make({.gloss = 0, .rim = 0})).castShadows = false;
}

void AddSurface(SceneObject& reef, float height) {
    const auto waves = Sheet([](Vertex& vertex) {
        const float swell = Swell(vertex.position * 1.6f);
        vertex.color = Lerp(Color::Hex(0x3FBDF5), Color::Hex(0xCFFBFF), swell * swell);
        // Full glow up to 30 from the middle, fading to none at 90; at 60 it is 0.5.
        vertex.glow = InverseLerp(90, 30, Length(vertex.position));
    });
    SceneObject& surface = reef.AddChild("Surface", kUp * height);
    surface.Add<MeshRenderer>(waves, Material::Make({.shader = Shader::Unlit, .doubleSided = true})).castShadows =
        false;
    surface.Add<Flourish>().spin = {0, 1.2f, 0};
}

/// Two crossed blades along z that are bright down the middle and fade to their edges and ends.
std::shared_ptr<Mesh> Shaft(float length) {
    constexpr std::array kBrightness{0.5f, 1.0f, 0.6f, 0.0f};
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3 across : {kRight, kUp}) {
        for (size_t row = 0; row < kBrightness.size(); ++row) {
            const float t = static_cast<float>(row) / (kBrightness.size() - 1);
            for (const float side : {-1.0f, 0.0f, 1.0f}) {
                const uint32_t here =
                    mesh->AddVertex({.position = across * side * (0.8f + 1.2f * t) + kForward * length * t,
                                     .color = kWhite.WithAlpha(side == 0 ? kBrightness[row] : 0)});
                // Each row adds three vertices, so here - 3 is the same column one row back. The
                // left column and the first row have no neighbour to join to.
                if (row > 0 && side >= 0) mesh->AddQuad(here, here - 1, here - 4, here - 3);
            }
        }
    }
    return mesh;
}

void AddShafts(SceneObject& reef, float height) {
    constexpr int kShafts = 28;
    // At the sun's pitch of 58 degrees this length drops about 0.93 of the height, so a shaft
    // fades out just above the sand.
    const auto mesh = Shaft(1.1f * height);
    const auto light = Material::Make(
        {.color = Color::Hex(0xD5FBFF, 0.17f), .shader = Shader::Unlit, .blend = Blend::Additive, .doubleSided = true});
    for (int i = 0; i < kShafts; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / kShafts;
        // Steps of 137.5 degrees with a square-root distance spread the shafts evenly over the
        // disc, without rows or a crowded middle.
        const Vec3 top = Polar(137.5f * static_cast<float>(i), kReefRadius * std::sqrt(share), height);
        // The share of 500 degrees only rolls a shaft about its own length; its direction remains
        // the sun's.
        SceneObject& shaft = reef.AddChild("Shaft", top, Euler(kSunAngles + kForward * (500 * share)));
        shaft.Add<MeshRenderer>(mesh, light).castShadows = false;
        auto& sway = shaft.Add<Flourish>();
        sway.rock = {2, 2, 0};
        sway.period = 9;
        sway.phase = 7 * share;
    }
}

/// Specks that hang in the water; passing them is what shows speed and direction in the open.
void AddMotes(SceneObject& reef) {
    constexpr int kMotes = 380;
    constexpr float kSeconds = 12;
    ParticleSettings motes = Bubbles(0, 0.2f, kSeconds);
    // Half the motes per half the time keeps the rate of 380 per 12 seconds but releases them in
    // smaller batches.
    motes.burst = kMotes / 2;
    motes.duration = kSeconds / 2;
    motes.speed = {0.1f, 0.35f};
    motes.gravity = 0;
    motes.box = {1.6f * kReefRadius, 12, 1.9f * kReefRadius};
    reef.AddChild("Motes", kUp * 6.0f).Add<ParticleSystem>(motes);
}

}  // namespace

void AddWater(SceneObject& reef, float surfaceHeight) {
    reef.Add<Environment>(kUnderwater);
    auto& sun = reef.AddChild("Sun", kZero, Euler(kSunAngles)).Add<Light>();
    sun.color = Color::Hex(0xFFFBE0);
    AddSand(reef);
    AddSurface(reef, surfaceHeight);
    AddShafts(reef, surfaceHeight);
    AddMotes(reef);
}

}  // namespace content::fish
