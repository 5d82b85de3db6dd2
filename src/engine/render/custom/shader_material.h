#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/custom/data_buffer.h"
#include "engine/render/custom/data_texture.h"

namespace millrace {

class Fields;

// Two GLSL functions that bend the world's shader, whose light and shadows they keep (see
// docs/devtools.md). A function that is left out changes nothing.
struct ShaderSource {
  void Describe(Fields& field);

  std::string vertex = "void Shape(inout Corner corner) {}";
  std::string fragment = "vec3 Paint(vec3 color, vec2 uv) { return color; }";
};

// A custom shader, and the values of its properties by their names in GLSL.
struct ShaderMaterial {
  // A texture belongs to whoever made it; one that is gone reads as white.
  using Property =
      std::variant<Vec4, Mat4, std::weak_ptr<const DataTexture>, std::shared_ptr<const DataBuffer>>;

  // The one material of the shader "<path>.yaml", which all its users share. A missing or malformed
  // file is logged and gives null.
  static std::shared_ptr<ShaderMaterial> Find(std::string_view path);

  std::string path;
  std::shared_ptr<const ShaderSource> shader;
  std::map<std::string, Property> properties;
};

// In a template it is the shader's path.
void Read(const Yaml& yaml, std::shared_ptr<ShaderMaterial>& material);

}  // namespace millrace
