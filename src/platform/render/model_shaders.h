/*
 * Holds the GLSL text that models and shadow casters are drawn with. The strings carry no version
 * line, float precision or defines, so these must be put in front before compiling. In the main
 * pair the vertex shader works out a fill light and a sunlight for a face, and the fragment shader
 * paints the material's pattern, then multiplies it by fill plus sun times the shadow lookup.
 * MATERIAL_Custom expects further code that supplies the inputs, Prepare() and Paint(). Pattern
 * numbers belong together: 0.09817477 is 2 pi / 64, and water streaks advance 0.375 cells a unit,
 * 24 in 64 units, hence the mod by 24.
 */
#pragma once

// The one shader of the world, in variants by MATERIAL and by SHADOW_SAMPLES of 0, 1 or 4. Faces
// are flat, so light is worked out for each vertex, both in the sun and in shadow, and a pixel only
// chooses between the two.

#include <string_view>

namespace millrace {

// iRows holds the three rows of an affine transform, so the vector stands on the left of the
// product. The cross products are its cofactors: they keep normals upright under uneven scale
// without an inverse, but flip them when the transform mirrors, which the factor w can undo. On a
// level face facing equals level and up is 1, so fill kSky * deepen and sun 1 - kSky * deepen add
// up to exactly 1. The division by level needs a sun above the horizon. A glow of 1 makes fill
// white and sun 0. Foot shading ends at height 1 / 1.6 = 0.625.
inline constexpr std::string_view kModelVertexShader = R"(
#ifndef MATERIAL_Custom
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aUvGlow;
layout(location = 4) in mat3x4 iRows;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec4 iOffsetGlowHandedness;
#endif

uniform mat4 uViewProjection;
uniform mat4 uWorldToShadow;
uniform float uShadowLift;
uniform vec3 uToSun;
uniform vec3 uToSky;
uniform float uGroundShade;

out vec4 vColor;
flat out vec3 vFill;
flat out vec3 vSun;
out vec3 vShadow;
out vec2 vUv;

const vec3 kSky = vec3(0.76, 0.79, 0.92);
const vec3 kBounce = vec3(0.62, 0.60, 0.68);
const vec3 kSheen = vec3(0.55, 0.5, 0.3);

void main() {
#ifdef MATERIAL_Custom
  Prepare();
#endif
  vec3 world = vec4(aPosition, 1.0) * iRows;
  gl_Position = uViewProjection * vec4(world, 1.0);

  vec3 x = iRows[0].xyz, y = iRows[1].xyz, z = iRows[2].xyz;
  vec3 normal = normalize(aNormal * mat3(cross(y, z), cross(z, x), cross(x, y)));
  normal *= iOffsetGlowHandedness.w;
  float up = dot(normal, uToSky);
  float facing = max(dot(normal, uToSun), 0.0);
  float glow = max(aUvGlow.z, iOffsetGlowHandedness.z);
  vColor = aColor * iTint;

  // Shade deepens a colour instead of greying it, and the sun makes up the rest, so that a level
  // face in the sun shows its colour exactly. Faces that look straight at the sun get a little more.
  vec3 hue = vColor.rgb / max(max(vColor.r, vColor.g), max(vColor.b, 0.01));
  vec3 deepen = mix(vec3(1.0), hue, 0.3);
  float level = dot(uToSky, uToSun);
  vec3 sun = (1.0 - kSky * deepen) * facing / level + kSheen * max(facing - level, 0.0);
  vFill = mix(mix(kBounce, kSky, up * 0.4 + 0.6) * deepen, vec3(1.0), glow);
  vSun = sun * (1.0 - glow);

  // Walls darken toward their foot, which seats things on the ground.
  float foot = uGroundShade * clamp(1.0 - world.y * 1.6, 0.0, 1.0) * clamp(1.0 - up, 0.0, 1.0);
  vColor.rgb *= 1.0 - foot * (1.0 - glow);

  float lift = uShadowLift * sqrt(max(1.0 - facing * facing, 0.0)) + 0.006;
  vShadow = (uWorldToShadow * vec4(world + normal * lift, 1.0)).xyz;
  vUv = aUvGlow.xy - iOffsetGlowHandedness.xy;
}
)";

// The patterns of belts and water repeat every 64 units along, where a model's offset wraps.
inline constexpr std::string_view kModelFragmentShader = R"(
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowReach;
uniform float uPhase;

in vec4 vColor;
flat in vec3 vFill;
flat in vec3 vSun;
in vec3 vShadow;
in vec2 vUv;
out vec4 oColor;

float Sunlit(vec2 step) {
  return textureLod(uShadowMap, vec3(vShadow.xy + step * uShadowReach, vShadow.z), 0.0);
}

float Sunlight() {
#if SHADOW_SAMPLES == 0
  return 1.0;
#elif SHADOW_SAMPLES == 1
  return Sunlit(vec2(0.0));
#else
  return 0.25 * (Sunlit(vec2(1.0, 0.4)) + Sunlit(vec2(-0.4, 1.0)) + Sunlit(vec2(-1.0, -0.4)) +
                 Sunlit(vec2(0.4, -1.0)));
#endif
}

// 1 where the value is below 0, with an edge one pixel wide.
float Inside(float value, float pixel) { return clamp(0.5 - value / pixel, 0.0, 1.0); }

// A wave with `cycles` crests in the pattern's length.
float Wave(float along, float cycles, float shift) {
  return sin(along * cycles * 0.09817477 + shift);
}

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 437.585); }

vec3 Belt(vec3 color) {
  float slat = abs(fract(vUv.y * 2.5) - 0.5);
  return color + 0.11 * Inside(slat - 0.13, fwidth(vUv.y) * 2.5);
}

vec3 Water(vec3 color) {
  const float kWidth = 4.0;
  const vec3 kFoam = vec3(0.88, 0.97, 1.0);
  float pixel = fwidth(vUv.y) + 1e-4;
  float along = vUv.y;
  float across = fract(vUv.x * 0.9999) * kWidth;
  float shore = min(across, kWidth - across);

  // Bands of depth whose borders swell and drift.
  float swell = Wave(along, 13.0, across + uPhase) * 0.14 + Wave(along, 29.0, -2.0 * uPhase) * 0.06;
  color = mix(color * vec3(0.72, 0.88, 0.98), color, Inside(shore + swell - 1.25, pixel * 14.0));
  color = mix(color, color * vec3(1.3, 1.16, 1.02), Inside(shore - swell - 0.55, pixel * 2.0));

  // Streaks, each in a cell of its own, that grow and fade.
  float lanes = (across + swell * 0.35) * 3.0;
  float run = along * 0.375 + Hash(vec2(floor(lanes), 7.0));
  float chance = Hash(vec2(floor(lanes), mod(floor(run), 24.0)));
  float size = max(sin(uPhase + chance * 40.0) * 0.5 + chance - 0.45, 0.0);
  vec2 local = vec2((fract(lanes) - 0.5) / 3.0, (fract(run) - 0.5) / 0.375);
  float streak = length(vec2(local.x, max(abs(local.y) - size * 0.7, 0.0))) - min(size * 0.4, 0.045);
  color = mix(color, kFoam, 0.75 * Inside(streak, pixel) * min(size * 8.0, 1.0));

  float lap = 0.17 + Wave(along, 37.0, 2.0 * uPhase) * 0.045 + swell * 0.3;
  return mix(color, kFoam, Inside(shore - lap, pixel));
}

#ifdef MATERIAL_Custom
vec3 Paint(vec3 color, vec2 uv);
#endif

void main() {
  vec3 color = vColor.rgb;
#if defined(MATERIAL_Custom)
  color = Paint(color, vUv);
#elif defined(MATERIAL_Belt)
  color = Belt(color);
#elif defined(MATERIAL_Water)
  color = Water(color);
  // Light scatters in water, so shadows on it are faint.
  oColor = vec4(color * (vFill + vSun * (0.35 + 0.65 * Sunlight())), vColor.a);
  return;
#endif
  oColor = vec4(color * (vFill + vSun * Sunlight()), vColor.a);
}
)";

// Reads position and transform from the same locations as the model shader, 0 and 4 to 6, so one
// vertex layout can serve both; keep them in step. Surfaces go into the map where they really are:
// the lift that stops them shading themselves is applied later, when the model shader looks the
// map up.
inline constexpr std::string_view kDepthVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat3x4 iRows;
uniform mat4 uViewProjection;

void main() { gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * iRows, 1.0); }
)";

// OpenGL ES links no drawing program without a fragment shader, even where nothing but depth is
// written. The shadow map's framebuffer has no colour attachment, so there is no output to
// declare.
inline constexpr std::string_view kDepthFragmentShader = "void main() {}";

}  // namespace millrace
