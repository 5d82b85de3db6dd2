/*
 * Gives each shader path one ShaderMaterial, kept in a global map, so a property set by one user
 * shows for all. Find returns null when the shader does not load, and Read turns that into a
 * failure.
 */
#include "engine/render/custom/shader_material.h"

#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace millrace {
namespace {

struct Materials {
  std::map<std::string, std::shared_ptr<ShaderMaterial>> byPath;
};

}  // namespace

void ShaderSource::Describe(Fields& field) {
  field("vertex", vertex);
  field("fragment", fragment);
}

std::shared_ptr<ShaderMaterial> ShaderMaterial::Find(std::string_view path) {
  const auto shader = Resources::Load<ShaderSource>(path, [](const Yaml& yaml) {
    return std::make_shared<ShaderSource>(Read<ShaderSource>(yaml));
  });
  if (!shader) return nullptr;
  // Looked up after the null check, so a path that failed leaves no entry behind.
  auto& material = Global<Materials>().byPath[std::string(path)];
  if (!material) {
    material = std::make_shared<ShaderMaterial>(ShaderMaterial{std::string(path), shader, {}});
  }
  return material;
}

void Read(const Yaml& yaml, std::shared_ptr<ShaderMaterial>& material) {
  material = ShaderMaterial::Find(yaml.Text());
  if (!material) yaml.Fail("'" + yaml.Text() + "' is no shader");
}

}  // namespace millrace
