/*
 * Loads the templates of a folder once, at construction, and afterwards hands out one of them at
 * random.
 */
#include "characters/character_prefab_pool.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"

namespace millrace {

CharacterPrefabPool::CharacterPrefabPool(std::string_view resourcePath) {
  for (const std::string& file : Resources::List(resourcePath)) {
    // The template is named without its extension, so "a/b.x" is loaded as "a/b". A file that
    // yields no template is passed over.
    if (const Node* prefab = LoadTemplate(file.substr(0, file.rfind('.')))) {
      prefabs_.push_back(prefab);
    }
  }
  if (prefabs_.empty()) {
    Log::Error("单位预制体未设置，请检查路径：{}", resourcePath);
  } else {
    Log::Info("成功加载了{0}个单位预制体。", prefabs_.size());
  }
}

const Node* CharacterPrefabPool::PickAtRandom() const {
  return prefabs_.empty() ? nullptr : prefabs_[Rng().Range(0, static_cast<int>(prefabs_.size()))];
}

}  // namespace millrace
