#pragma once

// The shader of the interface. Each quad says which kind of shape it is, so that panels, sprites
// and text go out together in the order in which they were painted.

#include <cstdint>

#include "engine/math/math.h"

namespace millrace {

enum class UiShape { Panel, Hole, Sprite, Glyph };

struct UiVertex {
  Vec4 position{0};  // Clip space.
  Vec2 uv{0};        // Texels; for a panel or hole, units from its centre.
  Vec4 box{0};       // A panel's half width, half height, radius and border.
  // The UiShape, and then: a panel's lip, gloss and softness; a sprite's greyness; a glyph's growth
  // in texels.
  Vec4 style{0};
  std::uint32_t color = 0;  // RGBA bytes, straight alpha.
  std::uint32_t borderColor = 0;
  std::uint32_t lipColor = 0;
};

inline constexpr const char* kUiVertexShader = R"glsl(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aBox;
layout(location = 3) in vec4 aStyle;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBorderColor;
layout(location = 6) in vec4 aLipColor;
out vec2 vUv;
flat out vec4 vBox, vStyle, vColor, vBorderColor, vLipColor;

vec4 premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

void main() {
  gl_Position = aPosition;
  vUv = aUv;
  vBox = aBox;
  vStyle = aStyle;
  vColor = premultiplied(aColor);
  vBorderColor = premultiplied(aBorderColor);
  vLipColor = premultiplied(aLipColor);
}
)glsl";

inline constexpr const char* kUiFragmentShader = R"glsl(
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
uniform float uAtlasSize;
uniform float uGlyphSpread;
in vec2 vUv;
flat in vec4 vBox, vStyle, vColor, vBorderColor, vLipColor;
out vec4 fragment;

// How much of the pixel a rounded box round the origin covers.
float box(vec2 point, vec2 halfSize, float radius, float blur) {
  radius = clamp(radius, 0.0, max(min(halfSize.x, halfSize.y), 0.0));
  vec2 q = abs(point) - halfSize + radius;
  float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
  return 1.0 - smoothstep(-0.7 * blur, 0.7 * blur, distance);
}

vec4 panel(float pixel) {
  float lip = vStyle.y, gloss = vStyle.z;
  vec2 inner = vBox.xy - vBox.w;
  float radius = vBox.z - vBox.w;
  vec2 face = inner - vec2(0.0, abs(lip) / 2.0);
  vec2 onFace = vUv - vec2(0.0, lip / 2.0);

  vec4 color = vColor;
  if (gloss > 0.0) {
    float rimWidth = min(face.y * 0.12, 4.0);
    float rim = 1.0 - box(onFace + vec2(0.0, rimWidth), face, radius, pixel);
    float sheen = smoothstep(-face.y, face.y, onFace.y);
    color.rgb = mix(color.rgb, min(color.rgb * 1.18 + 0.1 * color.a, color.a), gloss * sheen * 0.7);
    color.rgb = mix(color.rgb, color.aaa, gloss * rim * 0.45);
  }
  if (lip != 0.0) color = mix(vLipColor, color, box(onFace, face + vec2(pixel, 0.0), radius, pixel));
  if (vBox.w > 0.0) color = mix(vBorderColor, color, box(vUv, inner, radius, pixel));
  return color * box(vUv, vBox.xy, vBox.z, pixel + vStyle.w);
}

void main() {
  float pixel = sqrt((dot(dFdx(vUv), dFdx(vUv)) + dot(dFdy(vUv), dFdy(vUv))) / 2.0);
  int shape = int(vStyle.x);
  if (shape == 0 && vBox.zw == vec2(0.0) && vStyle.yzw == vec3(0.0)) {
    // Plain boxes are the large ones, and must meet without a seam.
    fragment = vColor * clamp(min(vBox.x - abs(vUv.x), vBox.y - abs(vUv.y)) / pixel + 0.5, 0.0, 1.0);
  } else if (shape == 0) {
    fragment = panel(pixel);
  } else if (shape == 1) {
    fragment = vColor * (1.0 - box(vUv, vBox.xy, vBox.z, pixel + vStyle.w));
  } else if (shape == 2) {
    vec4 texel = textureLod(uSprites, vUv / uAtlasSize, 0.0);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), vStyle.y);
    fragment = texel * vColor;
  } else {
    float depth = (textureLod(uGlyphs, vUv / uAtlasSize, 0.0).r * 2.0 - 1.0) * uGlyphSpread;
    fragment = vColor * clamp((depth + vStyle.y) / pixel + 0.5, 0.0, 1.0);
  }
}
)glsl";

// For large areas of one colour. A software renderer runs every branch of the shader above for
// every pixel, which takes ten times as long.
inline constexpr const char* kUiSolidShader = R"glsl(
flat in vec4 vColor;
out vec4 fragment;

void main() { fragment = vColor; }
)glsl";

}  // namespace millrace
