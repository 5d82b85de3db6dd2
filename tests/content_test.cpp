#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/animation.h"
#include "engine/render/custom/shader_material.h"
#include "engine/render/mesh_source.h"
#include "engine/resources/palette.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/graphics/sprite.h"
#include "foundation/tables/ref_data_mgr.h"
#include "services/sdk_bundle_settings.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using ContentTest = EngineTest;

// Loads a file as the kind of content that its folder holds. Mistakes go to the log.
bool LoadContent(const std::string& file) {
  const std::string path = file.substr(0, file.rfind('.'));
  const std::string folder = path.substr(0, path.find('/'));
  if (folder == "palette") return FindPaletteColor("ink").has_value();
  if (path == Veltro::SDKBundleSettings::SETTING_RESOURCES_PATH)
    return Veltro::SDKBundleSettings::Load();
  if (file.ends_with(".json")) return nlohmann::json::accept(*Resources::ReadFile(file));
  if (folder == "models") return LoadMesh(path) != nullptr;
  if (folder == "Shaders") return ShaderMaterial::Find(path) != nullptr;
  if (folder == "Anim") return LoadAnimation(path) != nullptr;
  if (folder == "Atlas" && file.ends_with(".svg")) {
    // A drawing with blanks is only seen through the entries of its atlas that fill them.
    return Resources::ReadFile(file)->find("var(--") != std::string::npos || Sprite::Find(path);
  }
  if (folder == "Atlas") {
    return std::ranges::all_of(Resources::FindYaml(path)->Entries(), [&](const Yaml::Entry& entry) {
      return Sprite::Find(path + "/" + entry.key) != nullptr;
    });
  }
  return LoadTemplate(path);
}

TEST_F(ContentTest, EveryFileLoads) {
  RefDataMgr::Instance().LoadAll();
  for (const std::string& file : Resources::List("")) {
    EXPECT_TRUE(file.starts_with("refdata/") || LoadContent(file)) << file;
  }
}

}  // namespace
}  // namespace millrace
