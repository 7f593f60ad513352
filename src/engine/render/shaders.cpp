/*
 * Holds the GLSL pieces from which the world, sky and screen programs are put together. The common
 * block supplies fog and colour conversion; lit bodies also need the surface inputs and the
 * lighting block before them, since they call surfaceLight and write its o_color. The unlit and
 * water bodies declare their own output, so the lighting block would clash with them. SKINNED,
 * SHADOWS and TEXTURED select variants, and SHADOWS must agree between the vertex and fragment
 * halves because it changes what passes between them.
 */
#include "engine/render/shaders.h"

namespace engine::shaders {

// Fog grows linearly and u_fog.z switches it: with start 25 and end 100, a point 62.5 away is half
// fogged. The floor of 1e-3 avoids a division by zero when start and end meet. The conversions
// clamp at zero because pow is undefined for negative bases. In finish the shoulder halves
// whatever exceeds 0.85, so 1.05 becomes 0.95, and fog is mixed last because its colour is already
// a display colour. Callers must therefore pass linear light.
const std::string_view kWorldCommon = R"(
uniform mat4 u_viewProj;
uniform mat4 u_model;
uniform vec3 u_eye;
uniform vec4 u_fog;         // start, end, on, unused
uniform vec3 u_fogColor;
uniform vec3 u_sunDir;      // toward the sun
uniform vec3 u_sunColor;
uniform vec3 u_skyLight;
uniform vec3 u_bounceLight;
float fogAt(float d) { return u_fog.z * clamp((d - u_fog.x) / max(u_fog.y - u_fog.x, 1e-3), 0.0, 1.0); }
// Surfaces and lights are linear; the air (fog, sky) is picked in display colour and mixed there.
vec3 toDisplay(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }
vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec4 finish(vec3 linear, float alpha, vec3 world) {
    vec3 c = toDisplay(linear);
    c -= max(c - 0.85, 0.0) * 0.5;  // soft shoulder: sunlit cream keeps its detail
    return vec4(mix(c, u_fogColor, fogAt(distance(world, u_eye))), alpha);
}
)";

// Skinning happens in the mesh's local space, before the model matrix. The four weights are not
// normalised here, so they must sum to 1, and bone indices must stay below 48. Texture coordinates
// are scaled and then moved: 0.5 with scale 2 and offset 0.25 gives 1.25. Shadow coordinates are
// passed on without a division by w or a remap, so both shadow matrices must be affine and lead
// straight into the 0 to 1 range that the fragment side tests.
const std::string_view kWorldVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in uvec4 a_bones;
layout(location = 5) in vec4 a_weights;
uniform vec4 u_uvTransform;  // scale xy, offset zw
#ifdef SKINNED
uniform mat4 u_bones[48];
#endif
#ifdef SHADOWS
uniform mat4 u_toStaticShadow;
uniform mat4 u_toMoverShadow;
out vec3 v_staticShadow;
out vec3 v_moverShadow;
#endif
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
void main() {
    vec4 local = vec4(a_position, 1.0);
    vec3 normal = a_normal;
#ifdef SKINNED
    mat4 skin = u_bones[a_bones.x] * a_weights.x + u_bones[a_bones.y] * a_weights.y +
                u_bones[a_bones.z] * a_weights.z + u_bones[a_bones.w] * a_weights.w;
    local = skin * local;
    normal = mat3(skin) * normal;
#endif
    vec4 world = u_model * local;
    v_world = world.xyz;
    v_normal = normalize(mat3(u_model) * normal);
    v_color = a_color;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
#ifdef SHADOWS
    // A push along the normal keeps lit faces from shadowing themselves.
    vec3 biased = world.xyz + v_normal * 0.06;
    v_staticShadow = (u_toStaticShadow * vec4(biased, 1.0)).xyz;
    v_moverShadow = (u_toMoverShadow * vec4(biased, 1.0)).xyz;
#endif
    gl_Position = u_viewProj * world;
}
)";

// Sun, sky, bounce, shadows and point lights for any lit surface; put after the inputs, before a lit body.
// What the world vertex program hands a lit surface, shadow coordinates included.
const std::string_view kSurfaceInputs = R"(
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
#ifdef SHADOWS
in vec3 v_staticShadow;
in vec3 v_moverShadow;
uniform sampler2DShadow u_staticShadow;
uniform sampler2DShadow u_moverShadow;
#endif
)";

// Points outside a shadow map count as lit, and the darker of the two maps wins, so overlapping
// shadows do not darken twice. A point light fades with the square of its remaining range: range
// 10 at distance 5 leaves a quarter. Its 0.2 offset lets light wrap a little past the edge. Sky
// light weighs 1 for upward faces, 0.6 for walls and 0.2 for downward ones, the rest being bounce.
// Sunlight is full from a dot product of about 0.59. Occlusion dims sky, bounce and sun but not
// point lights.
const std::string_view kLighting = R"(
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform vec4 u_emission;
uniform float u_gloss;
uniform float u_cutoff;
uniform vec4 u_pointPos[4];    // xyz, range
uniform vec4 u_pointColor[4];  // rgb, unused
uniform int u_pointCount;
uniform mat4 u_projector;
uniform sampler2D u_projectorTex;
uniform vec4 u_projectorColor;  // rgb, strength (0 = off)
out vec4 o_color;

float inMap(vec3 p) { return step(0.0, p.x) * step(p.x, 1.0) * step(0.0, p.y) * step(p.y, 1.0) * step(p.z, 1.0); }

float sunShadow() {
#ifdef SHADOWS
    float s = mix(1.0, texture(u_staticShadow, v_staticShadow), inMap(v_staticShadow));
    float m = mix(1.0, texture(u_moverShadow, v_moverShadow), inMap(v_moverShadow));
    return min(s, m);
#else
    return 1.0;
#endif
}

vec3 pointLights(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= u_pointCount) break;
        vec3 d = u_pointPos[i].xyz - v_world;
        float dist = length(d);
        float fade = clamp(1.0 - dist / u_pointPos[i].w, 0.0, 1.0);
        sum += u_pointColor[i].rgb * fade * fade * clamp(dot(n, d / max(dist, 1e-4)) * 0.8 + 0.2, 0.0, 1.0);
    }
    return sum;
}

vec3 surfaceLight(vec3 n, float occlusion) {
    float upward = n.y * 0.4 + 0.6;
    float facing = clamp(dot(n, u_sunDir) * 1.7, 0.0, 1.0);
    return (mix(u_bounceLight, u_skyLight, upward) + u_sunColor * facing * sunShadow()) * occlusion + pointLights(n);
}
)";

const std::string_view kLitFragment = R"(
void main() {
#ifdef TEXTURED
    vec4 tex = texture(u_mainTex, v_uv);
#else
    vec4 tex = vec4(1.0);  // a texture fetch is dear on a CPU: untextured surfaces skip it
#endif
    vec4 base = tex * u_color * vec4(v_color.rgb, 1.0);
    if (base.a < u_cutoff) discard;
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = surfaceLight(n, v_color.a);
    vec3 c = base.rgb * light;
    vec3 view = normalize(v_world - u_eye);
    if (u_gloss > 0.0) {
        float rim = pow(1.0 - abs(dot(view, n)), 2.0);
        vec3 r = reflect(view, n);
        vec3 sky = mix(toLinear(u_fogColor), u_skyLight, clamp(r.y * 1.5, 0.0, 1.0));
        c = mix(c, sky * (0.45 + 0.6 * light), u_gloss * (0.35 + 0.65 * rim));
        c += u_sunColor * pow(max(dot(r, u_sunDir), 0.0), 60.0) * u_gloss * sunShadow();
    }
    if (u_projectorColor.a > 0.0) {
        vec4 p = u_projector * vec4(v_world, 1.0);
        vec3 q = p.xyz / p.w * 0.5 + 0.5;
        if (p.w > 0.0 && inMap(q) > 0.0) {
            vec4 pt = texture(u_projectorTex, q.xy);
            c = mix(c, pt.rgb * u_projectorColor.rgb * light, pt.a * u_projectorColor.a);
        }
    }
    c += u_emission.rgb;
    o_color = finish(c, base.a, v_world);
}
)";

// Vertex alpha is opacity here, unlike in the lit body. With a distance field the texture gives
// only a shape, whose edge lies at alpha 0.5: if alpha changes by 0.1 per pixel, the ramp runs
// from 0.4 to 0.6, which keeps the edge about as soft at any size. The floor on the width keeps
// smoothstep's two limits apart where alpha is flat. The colour skips finish and its shoulder, so
// bright values are not toned down, but it is fogged alike.
const std::string_view kUnlitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform float u_cutoff;
uniform float u_distanceField;
out vec4 o_color;
void main() {
#ifdef TEXTURED
    vec4 t = texture(u_mainTex, v_uv);
#else
    vec4 t = vec4(1.0);
#endif
    if (u_distanceField > 0.5) {
        float w = max(fwidth(t.a), 1e-4);
        t = vec4(1.0, 1.0, 1.0, smoothstep(0.5 - w, 0.5 + w, t.a));
    }
    vec4 c = t * u_color * v_color;
    if (c.a < u_cutoff) discard;
    o_color = vec4(mix(toDisplay(c.rgb), u_fogColor, fogAt(distance(v_world, u_eye))), c.a);
}
)";

// Facade: the texture's weights mix the wall (vertex colour), trim, glass and accent; glass mirrors the sky,
// brighter with height and at a slant. What the weights leave short of one is shade (window reveals).
const std::string_view kFacadeFragment = R"(
uniform sampler2DArray u_layers;
uniform float u_layer;
uniform vec4 u_trim;
uniform vec4 u_accent;
uniform vec4 u_glassGlow;
void main() {
    vec4 w = texture(u_layers, vec3(v_uv, u_layer), -0.9);
    vec3 n = normalize(v_normal);
    vec3 light = surfaceLight(n, v_color.a);
    vec3 view = v_world - u_eye;
    float gloss = 0.12 + v_world.y * 0.009 + 0.45 * pow(1.0 - abs(dot(normalize(view), n)), 2.0);
    vec3 glass = mix(vec3(0.015, 0.06, 0.15), vec3(0.35, 0.66, 1.0), clamp(gloss, 0.0, 1.0)) * (0.45 + 0.6 * light);
    vec3 c = (w.r * v_color.rgb + w.g * u_trim.rgb + w.a * u_accent.rgb) * light + w.b * (glass + u_glassGlow.rgb);
    o_color = finish(c, 1.0, v_world);
}
)";

// Water: cheap ripples from two sine fields, sky reflection by angle, a glint toward the sun. Textured water reads
// its distance from the shore (red, over 127.5 m) and a slow noise (green): sand, foam and shallows at the
// waterline, deeper blue out at sea.
const std::string_view kWaterFragment = R"(
uniform vec4 u_color;
uniform float u_time;
uniform vec3 u_glintDir;
#ifdef TEXTURED
uniform sampler2D u_mainTex;
#endif
out vec4 o_color;
void main() {
    vec2 p = v_world.xz;
    // Long swells and short chop; the chop breaks the sun's reflection into sparkles instead of a blotch.
    vec2 w = vec2(sin(p.x * 0.31 + u_time * 1.1) + sin(p.y * 0.57 - u_time * 0.7) * 0.6,
                  sin(p.y * 0.29 + u_time * 0.9) + sin((p.x + p.y) * 0.43 + u_time * 1.3) * 0.5) * 0.06;
    float dist = distance(v_world, u_eye);
    w *= 1.0 - 0.9 * smoothstep(250.0, 650.0, dist);  // far swells would ring round the eye
    float near = clamp(1.0 - dist / 150.0, 0.0, 1.0);  // far chop would only shimmer
    w += vec2(sin(p.x * 2.3 + p.y * 1.1 + u_time * 2.9), sin(p.y * 2.7 - p.x * 0.9 - u_time * 2.3)) * 0.05 * near;
    vec3 n = normalize(vec3(w.x, 1.0, w.y));
    vec3 view = normalize(v_world - u_eye);
    vec3 r = reflect(view, n);
    float shade = 1.0;
#ifdef SHADOWS
    if (v_staticShadow.x > 0.0 && v_staticShadow.x < 1.0 && v_staticShadow.y > 0.0 && v_staticShadow.y < 1.0)
        shade = texture(u_staticShadow, v_staticShadow);
#endif
#ifdef TEXTURED
    vec2 shore = texture(u_mainTex, v_uv).rg;
    float s = shore.r * 127.5;                                   // m from the waterline
    float e = s + (shore.g - 0.5) * 9.0 + sin(u_time * 0.9 + shore.g * 13.0) * 0.5;  // frayed, lapping
    vec3 c = mix(vec3(0.13, 0.72, 0.76), vec3(0.05, 0.38, 0.66), smoothstep(5.0, 105.0, s + (shore.g - 0.5) * 24.0));
    c = mix(vec3(0.56, 0.88, 0.78), c, smoothstep(0.0, 17.0, s));
#else
    float e = 100.0;
    vec3 c = toDisplay(u_color.rgb * v_color.rgb);
#endif
    float swell = clamp(1.0 - dist / 250.0, 0.0, 1.0);  // the swells' shading, near only: far off it rings
    // The sky's sheen follows the surface's mean slope, not each swell: read through the swells it lit soft
    // patches on the near water.
    vec3 rs = reflect(view, normalize(vec3(w * 0.35, 1.0).xzy));
    c = mix(c, vec3(0.62, 0.82, 0.96), pow(1.0 - clamp(rs.y, 0.0, 1.0), 6.0) * 0.6) + w.x * 0.25 * swell;
    // The sun's path on the water, cheated round into view and low toward the horizon; fine, never blotchy.
    float g = max(dot(r, u_glintDir), 0.0);
    vec3 sun = vec3(1.0, 0.86, 0.58);
    c += sun * (smoothstep(0.992, 0.999, g) * 0.6 + pow(g, 60.0) * 0.22) * shade;
    // Out where the chop is too fine to draw, its sparkle spreads the path wide: scattered points of light that
    // come and go in a broad lobe, thinning to its mean glow where a point would be smaller than a pixel.
    vec2 cell = floor(p * 0.7);
    float seed = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
    float twinkle = smoothstep(0.8, 0.95, fract(seed * 7.0 + u_time * 0.35));
    twinkle = mix(twinkle * 2.5, 0.35, smoothstep(300.0, 550.0, dist));
    c += sun * smoothstep(0.95, 0.997, g) * (1.0 - near) * twinkle * 0.3 * shade;
    // A foam line at the waterline and a fainter one where the waves break further out, then wet sand.
    c = mix(c, vec3(1.0), max(smoothstep(3.4, 1.6, e), smoothstep(1.4, 0.3, abs(e - 8.0)) * 0.6));
    c = mix(c, vec3(0.86, 0.75, 0.56), smoothstep(0.3, -0.3, e));
    c *= mix(vec3(0.62, 0.7, 0.84), vec3(1.0), shade);
    o_color = vec4(mix(c, u_fogColor, fogAt(dist)), u_color.a);
}
)";

// Depth comes from rasterising, so the colour is a mere constant. There is no discard: whole
// triangles fill the depth, even where a texture would be transparent.
const std::string_view kDepthFragment = R"(
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

// A triangle that covers the screen; `v_ray` is the world direction through each pixel.
const std::string_view kScreenVertex = R"(
uniform mat4 u_unproject;
out vec3 v_ray;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_color = vec4(1.0);
    vec2 p = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 4.0 - 1.0;
    v_ray = (u_unproject * vec4(p, 1.0, 1.0)).xyz;
    v_uv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Inputs are display colours, so nothing is converted at the end. The exponent 0.55 lifts the
// gradient fast: at height 0.1 it is already 28 percent zenith. The hills' sine weights and their
// base of 0.55 add up to 1, so no hill rises more than u_ridge.w above its foot, which lets the
// early height test skip the rest. The panorama is read at level 0 because the jump in atan would
// otherwise pick a coarse level along a seam. The sun goes on last, over hills and panorama alike.
const std::string_view kSkyFragment = R"(
in vec3 v_ray;
in vec2 v_uv;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_sunDir;
uniform vec3 u_sunColor;
uniform sampler2D u_panorama;
uniform float u_hasPanorama;
uniform float u_rotation;  // radians
uniform vec4 u_ridge;      // colour, height (sine of the elevation; 0: none)
uniform vec4 u_ridgeSpan;  // sine and cosine of the middle's bearing, cosine of the half width, the foot's dip
out vec4 o_color;
void main() {
    vec3 d = normalize(v_ray);
    float h = clamp(d.y, 0.0, 1.0);
    vec3 c = mix(u_horizon, u_zenith, pow(h, 0.55));
    if (u_ridge.w > 0.0 && d.y < u_ridge.w) {  // below every hill's top: the few sky pixels that pay
        // Hills from a few sines of the bearing, tapering to nothing at the ends of their span.
        float a = atan(d.x, d.z);
        vec2 level = normalize(d.xz + vec2(1e-5));
        float span = smoothstep(u_ridgeSpan.z, mix(u_ridgeSpan.z, 1.0, 0.4), dot(level, u_ridgeSpan.xy));
        float rise = u_ridge.w * span * (0.55 + 0.25 * sin(a * 5.0 + 1.3) + 0.14 * sin(a * 13.0 + 0.4) +
                                         0.06 * sin(a * 31.0 + 2.1));
        // They rise from where the sea fades out, which a high eye sees below the horizon.
        float foot = -u_ridgeSpan.w, top = foot + rise;
        float inside = smoothstep(top, top - 0.0015, d.y) * step(0.0005, rise);
        c = mix(c, mix(u_horizon, u_ridge.rgb, 0.4 + 0.5 * clamp((d.y - foot) / max(rise, 1e-4), 0.0, 1.0)), inside);
    }
    if (u_hasPanorama > 0.5) {
        float a = atan(d.x, d.z) + u_rotation;
        vec4 p = textureLod(u_panorama, vec2(a / 6.2832, clamp(d.y * 1.4, 0.002, 0.998)), 0.0);
        c = mix(c, p.rgb, p.a);
    }
    c += u_sunColor * pow(max(dot(d, u_sunDir), 0.0), 400.0) * 1.5;
    o_color = vec4(c, 1.0);
}
)";

// Passes the texel through with its alpha and no colour conversion, so the source must already
// hold what the target expects.
const std::string_view kCopyFragment = R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 o_color;
void main() { o_color = texture(_MainTex, v_uv); }
)";

// Edge smoothing as a screen pass: blur along the local edge. Multisampling costs several times as much on CPUs.
const std::string_view kSmoothFragment = R"(
uniform sampler2D _MainTex;
uniform vec2 u_texel;
uniform vec2 u_origin;
out vec4 o_color;
vec3 at(vec2 d) { return textureLod(_MainTex, (gl_FragCoord.xy - u_origin + d) * u_texel, 0.0).rgb; }
void main() {
    const vec3 LUMA = vec3(0.3, 0.59, 0.11);
    float a = dot(at(vec2(-0.5, -0.5)), LUMA), b = dot(at(vec2(0.5, -0.5)), LUMA);
    float c = dot(at(vec2(-0.5, 0.5)), LUMA), d = dot(at(vec2(0.5, 0.5)), LUMA);
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * 0.3;
    o_color = vec4((at(along) + at(-along)) * 0.5, 1.0);
}
)";

}  // namespace engine::shaders
