#pragma once

// What goes round the world's shader to let a custom one in, and the shader of debug lines.

#include <string_view>

namespace millrace {

// Before the world's vertex shader: its inputs, as variables that Prepare fills.
inline constexpr std::string_view kCustomInputs = R"(
vec3 aPosition, aNormal, aUvGlow;
vec4 aColor;
mat3x4 iRows;
const vec4 iTint = vec4(1.0);
const vec4 iOffsetGlowHandedness = vec4(0.0, 0.0, 0.0, 1.0);

struct Corner {
  vec3 position;
  vec3 normal;
  vec4 tangent;
  vec4 color;
  vec2 uv;
  vec2 uv2;
  float glow;
  mat4 toWorld;
};

layout(location = 0) in vec3 mPosition;
layout(location = 1) in vec3 mNormal;
layout(location = 2) in vec4 mTangent;
layout(location = 3) in vec4 mColor;
layout(location = 4) in vec4 mUvs;
uniform mat4 uToWorld;

void Shape(inout Corner corner);

void Prepare() {
  Corner corner = Corner(mPosition, mNormal, mTangent, mColor, mUvs.xy, mUvs.zw, 0.0, uToWorld);
  Shape(corner);
  aPosition = corner.position;
  aNormal = corner.normal;
  aColor = corner.color;
  aUvGlow = vec3(corner.uv, corner.glow);
  iRows = mat3x4(transpose(corner.toWorld));
}
)";

inline constexpr std::string_view kLineVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = aColor;
}
)";

inline constexpr std::string_view kLineFragmentShader = R"(
in vec4 vColor;
out vec4 oColor;

void main() { oColor = vec4(vColor.rgb, 1.0); }
)";

}  // namespace millrace
