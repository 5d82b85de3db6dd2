/*
 * Builds a path from a fixed folder and a name, then asks the engine for the template, sprite,
 * clip or text behind it. The named loaders log a miss where it happens, while Load_Asset leaves
 * that to its caller. Both routes to a template share FindTemplate.
 */
#include "foundation/local_asset_mgr.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/sprite.h"

namespace millrace {
namespace {

// Existence is checked first, so a missing template gives null here and LoadTemplate is not called
// for it.
const Node* FindTemplate(const std::string& path) {
  return TemplateExists(path) ? LoadTemplate(path) : nullptr;
}

const Node* LoadOrLog(const std::string& path, std::string_view operation) {
  const Node* loaded = FindTemplate(path);
  if (!loaded) Log::Error("Failed {} from {}", operation, path);
  return loaded;
}

}  // namespace

std::optional<std::string> LocalAssetMgr::Load_RefData(std::string_view name) const {
  const std::string path = fmt::format("{}{}", basic_refdata, name);
  // The extension is added only for the read, so the path in the error below lacks it.
  auto text = Resources::ReadFile(path + ".tsv");
  if (!text) Log::Error("Failed Load_RefData from {}", path);
  return text;
}

const Node* LocalAssetMgr::Load_UI(std::string_view name) const {
  return LoadOrLog(fmt::format("{}Win_{}", basic_ui, name), "UIPrb_Local");
}

const Node* LocalAssetMgr::Load_Prefab(std::string_view name) const {
  return LoadOrLog(fmt::format("Prefab/{}", name), "Load_UIPrefab");
}

const Node* LocalAssetMgr::Load_UIPrefab(std::string_view name) const {
  return LoadOrLog(fmt::format("{}Prefab/{}", basic_ui, name), "Load_UIPrefab");
}

const Sprite* LocalAssetMgr::Load_UISprite(std::string_view pack, std::string_view name) const {
  const std::string path = fmt::format("Atlas/{}/{}", pack, name);
  const Sprite* sprite = Sprite::Find(path);
  if (!sprite) Log::Error("Load_UISprite: sprite = {}, failed!", path);
  return sprite;
}

std::shared_ptr<const AudioClip> LocalAssetMgr::Load_Music(std::string_view name) const {
  const std::string path = fmt::format("{}{}", basic_music, name);
  auto clip = AudioClip::Find(path);
  if (!clip) Log::Error("Failed Load_Music from {}", path);
  return clip;
}

void LocalAssetMgr::Load_Scene(std::string_view name) const {
  Log::Warning("Load_Scene : {}", name);
  Scene::Load(name);
}

// Node has no Find of its own in use here, so templates take a separate branch, chosen at compile
// time.
template <class T>
const T* LocalAssetMgr::Load_Asset(std::string_view path, std::string_view name) const {
  const std::string full = fmt::format("{}/{}", path, name);
  if constexpr (std::same_as<T, Node>) {
    return FindTemplate(full);
  } else {
    // AudioClip::Find gives a shared pointer and Sprite::Find a plain one; to_address accepts
    // both. The temporary shared pointer ends with this statement, so the result relies on the
    // clip being kept elsewhere.
    return std::to_address(T::Find(full));
  }
}

// The template's body is in this file, so a further type needs its own line here before other
// files can link to it.
template const Node* LocalAssetMgr::Load_Asset(std::string_view, std::string_view) const;
template const Sprite* LocalAssetMgr::Load_Asset(std::string_view, std::string_view) const;
template const AudioClip* LocalAssetMgr::Load_Asset(std::string_view, std::string_view) const;

}  // namespace millrace
