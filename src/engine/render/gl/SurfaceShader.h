#pragma once

namespace engine::gl {

/// The shader of every mesh; `SurfacePainter` picks its features by defining their names. Sun and sky are worked out
/// at the vertices and in display values, which leaves a pixel only its shadow, lamps, texture and fog: on a software
/// renderer the pixels are what costs.
inline constexpr const char* kSurfaceShader = R"(
uniform vec4 uMaterial[4];
#define uColor uMaterial[0]
#define uEmission uMaterial[1].rgb
#define uCoverage uMaterial[1].a
#define uGloss uMaterial[2].x
#define uRim uMaterial[2].y
#define uFogged uMaterial[2].z
#define uTiling uMaterial[3]

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif
#if !defined(DEPTH_ONLY) && !defined(PLAIN)
VARYING vec4 vColor;  // a: the fog's thickness
#endif
#ifdef BLENDED
VARYING float vAlpha;
#endif
#ifdef SHADOWED
VARYING vec3 vSunlight;
VARYING vec3 vInSun;
VARYING vec2 vDapple;
#endif
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef LAMPLIT
VARYING vec3 vNormal;
VARYING vec3 vAlbedo;
#endif
#if defined(WATER) || defined(LAMPLIT)
VARYING vec3 vWorld;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aExtras;  // glow, sway, joint

// The top three rows of each pose.
#ifdef JOINTED
uniform vec4 uPose[JOINTS * 3];
uniform int uLastJoint;
#else
uniform vec4 uPose[3];
#endif

vec3 Wind(vec3 world) {
    vec2 phase = world.xz * 0.45 + world.zx * 0.2 + world.y * 0.35 + uEye.w * 6.283185 * vec2(0.27, 0.19);
    return vec3(sin(phase.x), 0.0, 0.7 * sin(phase.y));
}

void main() {
#ifdef JOINTED
    int first = min(int(aExtras.z * 255.0 + 0.5), uLastJoint) * 3;
#else
    const int first = 0;
#endif
    vec4 x = uPose[first], y = uPose[first + 1], z = uPose[first + 2];
    vec4 local = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(x, local), dot(y, local), dot(z, local));
#ifdef SWAYS
    world += Wind(world) * aExtras.y;
#endif

#ifdef DEPTH_ONLY
    gl_Position = uToSun * vec4(world, 1.0);
#elif defined(PLAIN)
    gl_Position = uToClip * vec4(world, 1.0);
#else
    gl_Position = uToClip * vec4(world, 1.0);
    vec3 albedo = aColor.rgb * uColor.rgb;
    float glow = aExtras.x;
    vec3 color = albedo;

#ifdef FLAT
    color = uColor.rgb;
#endif
#ifdef LIT
    // The cofactors keep normals true under squash and stretch.
    mat3 cofactors = mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
    vec3 normal = normalize(aNormal * cofactors * sign(dot(x.xyz, cofactors[0])) + 1e-20);
    vec3 toEye = normalize(uEye.xyz - world);
    float facing = dot(normal, toEye);
#ifdef DOUBLE_SIDED
    normal *= facing < 0.0 ? -1.0 : 1.0;
    facing = abs(facing);
#endif
    facing = clamp(facing, 0.0, 1.0);

    // The side away from the sun keeps its form by the sky, the ground and a little light from the viewer.
    float toSun = dot(normal, uToSunlight.xyz);
    vec3 ambient = mix(uAmbientGround.rgb, uAmbientSky.rgb, normal.y * 0.5 + 0.5);
    ambient *= 0.95 + 0.07 * toSun + 0.2 * facing * (1.0 - abs(normal.y));
#ifdef LAMPLIT
    vNormal = normal;
    vAlbedo = albedo * (1.0 - glow);
#endif
    // Floors are nearly always seen at a slant, and get no rim.
    float edge = 1.0 - facing;
    float rim = edge * edge * edge * uRim * (1.0 - normal.y * normal.y * normal.y * normal.y);
    // Shade deepens a colour instead of greying it; the sun gives back what the weaker channels lost.
    vec3 deepening = 0.3 * (1.0 - albedo / (max(albedo.r, max(albedo.g, albedo.b)) + 0.01));
    color = mix(albedo * (1.0 - deepening) * ambient + (albedo + 0.6) * uAmbientSky.rgb * rim, albedo, glow);

    float highlight = max(dot(normal, normalize(toEye + uToSunlight.xyz)), 0.0);
    highlight *= highlight; highlight *= highlight; highlight *= highlight; highlight *= highlight;
    float diffuse = clamp(toSun, 0.0, 1.0);
    diffuse *= 1.35 - 0.35 * diffuse;
    vec3 sunlight = uSunColor.rgb * diffuse * (albedo * (1.0 + deepening) + highlight * uGloss * 1.6) * (1.0 - glow);
#ifdef SHADOWED
    vSunlight = sunlight;
    vDapple = (world.xz + world.zx * vec2(0.45, -0.45) + world.y * 0.5) * uDapple.y + uEye.w * vec2(0.05, 0.03);
    vInSun = (uToSun * vec4(world + normal * uAhead.w, 1.0)).xyz * 0.5 + 0.5;
#else
    color += sunlight;
#endif
#endif

    vColor = vec4(color + uEmission, FogThickness(world) * uFogged * (1.0 - 0.6 * glow));
#ifdef BLENDED
    vAlpha = aColor.a * uColor.a;
#endif
#ifdef TEXTURED
    vUv = aUv * uTiling.xy + uTiling.zw;
#endif
#if defined(WATER) || defined(LAMPLIT)
    vWorld = world;
#endif
#endif
}

#elif defined(DEPTH_ONLY)
void main() {}

#elif defined(PLAIN)
out vec4 oColor;
void main() { oColor = uColor; }

#else
uniform sampler2D uMain;
uniform highp sampler2DShadow uShadowMap;
out vec4 oColor;

// A wave of period 1 between 0 and 1, much cheaper than a sine.
vec2 Wave(vec2 t) {
    vec2 ramp = abs(fract(t) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

#ifdef LAMPLIT
vec3 Lamplight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = uLampPlace[i].xyz - vWorld;
        float square = dot(toLamp, toLamp) + 0.01;
        float reach = max(1.0 - square * uLampPlace[i].w, 0.0);
        float facing = max(dot(vNormal, toLamp) * inversesqrt(square) * 0.7 + 0.3, 0.0);
        sum += uLampColor[i].rgb * (reach * reach * facing);
    }
    return sum;
}
#endif

#ifdef WATER
vec3 Ripple(vec3 color) {
    vec2 p = vWorld.xz * 0.23;
    p += Wave(p.yx * vec2(0.61, 0.73) + uEye.w * vec2(0.07, -0.05)) * 0.45;
    vec2 waves = Wave(vec2(p.x + p.y * 0.4, p.y * 1.3 - p.x * 0.3) + uEye.w * vec2(0.09, 0.06));
    vec3 toEye = uEye.xyz - vWorld;
    float steep = abs(toEye.y) * inversesqrt(dot(toEye, toEye));
    float height = waves.x + waves.y - 1.0;
    float crest = clamp(height * 6.0 - 4.2, 0.0, 1.0);
    // Far ripples are smaller than a pixel, and fade before they would shimmer.
    float near = min(steep * steep * 14.0, 1.0);
    color += (color * height * 0.06 + uSunColor.rrr * crest * 0.3) * near;
    float slant = 1.0 - steep;
    slant *= slant;
    return mix(color, uSkyHorizon.rgb, slant * slant * 0.45);
}
#endif

void main() {
    vec3 color = vColor.rgb;
    float alpha = 1.0;
#ifdef SHADOWED
    // Shadows fade out towards the faces of the sun's box.
    vec3 off = abs(vInSun - 0.5);
    float beyond = clamp(max(max(off.x, off.y), off.z) * 14.0 - 6.0, 0.0, 1.0);
    vec2 patches = Wave(vDapple + Wave(vDapple.yx * 0.7) * 0.4);
    float sun = texture(uShadowMap, vInSun) * (1.0 + (patches.x + patches.y - 1.0) * 0.5 * uDapple.x);
    color += vSunlight * mix(sun, 1.0, beyond);
#endif
#ifdef LAMPLIT
    color += vAlbedo * Lamplight();
#endif
#ifdef WATER
    color = Ripple(color);
#endif
#ifdef TEXTURED
    vec4 texel = texture(uMain, vUv);
    color *= texel.rgb;
    alpha = texel.a;
#endif
#ifdef BLENDED
    color = mix(uFog.rgb * alpha * uCoverage, color, Clearness(vColor.a));
    oColor = vec4(color, alpha * uCoverage) * vAlpha;
#else
    oColor = vec4(mix(uFog.rgb, color, Clearness(vColor.a)), 1.0);
#endif
}
#endif
)";

}  // namespace engine::gl
