#include "engine/render/gl/FrameBlock.h"

#include "engine/core/Time.h"

namespace engine::gl {
namespace {

/// The sun's share of the light on a face that looks at it; the ambient light gives the rest.
constexpr float kSunShare = 0.4f;
/// A surface looks up its shadow this many texels off itself, so that it does not shade itself.
constexpr float kShadowOffsetTexels = 1.4f;
/// Shaders take time modulo this, a whole number of all their periods, to keep its precision.
constexpr double kTimePeriod = 1000;

constexpr const char* kDeclaration = R"(
layout(std140) uniform Frame {
    mat4 uToClip;
    mat4 uToSun;
    mat4 uScreenToRay;
    vec4 uEye;            // w: time
    vec4 uAhead;          // w: the shadow look-up's offset
    vec4 uToSunlight;     // w: the glow round the sun
    vec4 uSunColor;
    vec4 uAmbientSky;
    vec4 uAmbientGround;
    vec4 uFog;            // w: density
    vec4 uSkyTop;
    vec4 uSkyHorizon;
    vec4 uSkyBottom;
    vec4 uDapple;         // strength, patches to a metre
    vec4 uLampPlace[LAMPS];  // w: 1 / range^2
    vec4 uLampColor[LAMPS];
};
// What is left of a colour behind a depth times density of fog.
float Clearness(float thickness) { return exp2(-1.442695 * thickness * thickness); }
float FogThickness(vec3 world) { return dot(world - uEye.xyz, uAhead.xyz) * uFog.w; }
)";

struct Block {
    Mat4 toClip;
    Mat4 toSun;
    Mat4 screenToRay;
    Vec4 eye;
    Vec4 ahead;
    Vec4 toSunlight;
    Color sunColor;
    Color ambientSky;
    Color ambientGround;
    Color fog;
    Color skyTop;
    Color skyHorizon;
    Color skyBottom;
    Vec4 dapple;
    Vec4 lampPlace[Lighting::kMaxLamps];
    Color lampColor[Lighting::kMaxLamps];
};

}  // namespace

std::string FrameBlock::Declaration() {
    return "#define LAMPS " + std::to_string(Lighting::kMaxLamps) + kDeclaration;
}

void FrameBlock::Upload(const DrawList& list, const Lighting& lighting, int shadowMapSize) {
    const View& view = list.view;
    const Atmosphere& air = lighting.atmosphere;
    const Mat4 toSun = list.sunView ? list.sunView->toClip : Mat4(1);
    const float texel = 2 / Length(Vec3(glm::transpose(toSun)[0])) / static_cast<float>(std::max(shadowMapSize, 1));
    // An orthographic view gets the sky of an ordinary lens, not one flat colour.
    const Vec2 spread = view.spread.y > 0 ? view.spread : Vec2(0.8f, 0.45f);
    Block block{
        .toClip = view.toClip,
        .toSun = toSun,
        .screenToRay = Compose(kZero, view.rotation, {spread, 1}),
        .eye = {view.position, std::fmod(Time::Now(), kTimePeriod)},
        .ahead = {view.rotation * kForward, texel * kShadowOffsetTexels},
        .toSunlight = {lighting.sunRotation * -kForward, air.sunGlow},
        // Squared, because light is summed here in display values, where a tint would otherwise be lost.
        .sunColor = lighting.sunColor * lighting.sunColor * (lighting.sunIntensity * kSunShare),
        .ambientSky = air.ambientSky * air.ambientIntensity,
        .ambientGround = air.ambientGround * air.ambientIntensity,
        .fog = air.fogColor.WithAlpha(air.fog ? air.fogDensity : 0),
        .skyTop = air.skyTop,
        .skyHorizon = air.skyHorizon,
        .skyBottom = air.skyBottom,
        .dapple = {air.dapple, 1 / std::max(air.dappleSize, 0.1f), 0, 0},
    };
    std::ranges::fill(block.lampColor, kBlack);
    for (size_t i = 0; i < lighting.lamps.size(); ++i) {
        const Lighting::Lamp& lamp = lighting.lamps[i];
        block.lampPlace[i] = {lamp.position, 1 / (lamp.range * lamp.range)};
        block.lampColor[i] = lamp.color;
    }
    // A program's one uniform block reads binding 0 unless told otherwise.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
}

}  // namespace engine::gl
