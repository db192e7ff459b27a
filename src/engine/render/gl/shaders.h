/*
 * Holds the GLSL for two passes: one that writes only depth for the shadow map and one that shades
 * the surfaces. The sources have no version line, since the Program constructor puts that, the
 * float precision and the chosen switches in front. Attribute locations 0 to 3 must match those
 * that Painter::Upload describes, and the uniform names those that the painter sets.
 */
#pragma once

// Surfaces are shaded in world space. Squaring a colour and taking the root again stands in for the sRGB curve, which
// a driver without a GPU pays dearly for. The switches are TEXTURE, NORMAL_MAP, LIT, SHADOWS and DRAFT.

namespace tovrel::gl {

inline constexpr char DepthVertexShader[] = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1.0); }
)";

// Depth is written without any fragment output.
inline constexpr char DepthFragmentShader[] = "void main() {}";

// The colour is squared here but the tint is used as it is, so tints have to be linear already.
// The shadow position is lifted off the surface along the normal, to keep a surface from shadowing
// itself, and then moved from -1..1 to 0..1 for the lookup. There is no division by w, so toShadow
// must leave w at 1.
inline constexpr char SurfaceVertexShader[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 tint;
uniform mat4 toClip;
uniform mat4 toShadow;
uniform float shadowLift;
uniform vec3 color;
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec3 vColor;
out vec3 vShadow;

void main() {
    vPosition = position;
    vNormal = normal;
    vUv = uv;
    vColor = tint * color * color;
    vShadow = (toShadow * vec4(position + normal * shadowLift, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = toClip * vec4(position, 1.0);
}
)";

// The glint replaces a power function with a cheap fraction: at 0.9 a gloss of 94 gives 0.9 /
// 10.3, about 0.087, and a gloss of 4 gives 0.9 / 1.3, about 0.69, both squared afterwards. Full
// shadow still lets 14% of the key light through, and points beyond the sides of the shadow map
// count as lit. Without LIT the final root undoes the squaring, so a colour with a white tint
// comes out as it went in.
inline constexpr char SurfaceFragmentShader[] = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec3 vColor;
in vec3 vShadow;
uniform sampler2D colorMap;
uniform sampler2D normalMap;
uniform highp sampler2DShadow shadowMap;
uniform float shadowBlur;
uniform vec3 toEye;
uniform vec3 toKey;
uniform vec3 toFill;
uniform vec3 halfway;
uniform vec3 lightColor;
uniform float gloss;
uniform float shine;
uniform float metallic;
out vec4 pixel;

// Finds the directions of the texture's axes from how it lies on the screen, which also holds in a mirror.
vec3 Bumped(vec3 n) {
    vec3 dx = dFdx(vPosition), dy = dFdy(vPosition);
    vec2 du = dFdx(vUv), dv = dFdy(vUv);
    float turn = sign(du.x * dv.y - du.y * dv.x);
    vec3 alongU = (dx * dv.y - dy * du.y) * turn;
    vec3 upwards = (dx * dv.x - dy * du.x) * turn;
    vec3 lean = texture(normalMap, vUv).xyz * 2.0 - 1.0;
    return normalize(n * lean.z + alongU * (lean.x * inversesqrt(dot(alongU, alongU) + 1e-36)) +
                     upwards * (lean.y * inversesqrt(dot(upwards, upwards) + 1e-36)));
}

float Unshadowed() {
    float open = texture(shadowMap, vShadow);
#ifndef DRAFT
    vec3 a = vec3(0.9, 0.4, 0.0) * shadowBlur, b = vec3(-0.4, 0.9, 0.0) * shadowBlur;
    open = 0.2 * (open + texture(shadowMap, vShadow + a) + texture(shadowMap, vShadow - a) +
                  texture(shadowMap, vShadow + b) + texture(shadowMap, vShadow - b));
#endif
    vec2 offCentre = abs(vShadow.xy - 0.5);
    return max(offCentre.x, offCentre.y) > 0.5 ? 1.0 : mix(0.14, 1.0, open);
}

vec3 Lit(vec3 albedo) {
    vec3 body = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 n = body;
#ifdef NORMAL_MAP
    n = Bumped(body);
#endif
    float open = 1.0;
#ifdef SHADOWS
    open = Unshadowed();
#endif
    float facing = clamp(dot(body, toEye), 0.0, 1.0);
    float key = max(dot(n, toKey) * 0.9 + 0.1, 0.0) * open;
    float fill = max(dot(n, toFill), 0.0);
    // Edges fall off, so that a strand stands out from the one behind it.
    float ambient = (0.05 + 0.17 * facing * max(dot(n, toEye), 0.0)) * (0.55 + 0.45 * open);
    float edge = 1.0 - facing;
    float rim = edge * edge * edge * fill;
    vec3 diffuse = key * vec3(0.92, 0.89, 0.83) + (0.13 * fill + 0.5 * rim) * vec3(0.85, 0.92, 1.0) + ambient;

    float glint = max(dot(n, halfway), 0.0);
    glint /= gloss - gloss * glint + glint;
    vec3 sheen = mix(vec3(shine), albedo * 1.6, metallic) * (glint * glint * key);
    return (albedo * diffuse * (1.0 - 0.45 * metallic) + sheen) * lightColor;
}

void main() {
    vec3 color = vColor;
#ifdef TEXTURE
    vec3 texel = texture(colorMap, vUv).rgb;
    color *= texel * texel;
#endif
#ifdef LIT
    color = Lit(color);
#endif
    // Blue first is the byte order of the image that the pixels are read into.
    pixel = vec4(sqrt(max(color.bgr, 0.0)), 1.0);
}
)";

}  // namespace tovrel::gl
