#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/singletons/singleton.h"

namespace millrace {

struct AudioClip;
class Node;
struct Sprite;

// Finds the game's content by the folder that each kind lives in. A miss is logged and gives
// nothing.
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
 public:
  static constexpr std::string_view basic_ui = "ui/";
  static constexpr std::string_view basic_refdata = "refdata/";
  static constexpr std::string_view basic_music = "Sound/";

  // The text of "refdata/<name>.tsv".
  std::optional<std::string> Load_RefData(std::string_view name) const;
  // The templates "ui/Win_<name>", "Prefab/<name>" and "ui/Prefab/<name>".
  const Node* Load_UI(std::string_view name) const;
  const Node* Load_Prefab(std::string_view name) const;
  const Node* Load_UIPrefab(std::string_view name) const;
  // "Atlas/<pack>/<name>".
  const Sprite* Load_UISprite(std::string_view pack, std::string_view name) const;
  const Sprite* Load_Avatar(std::string_view name) const { return Load_UISprite("Avatar", name); }
  const Sprite* Load_Anim(std::string_view name) const { return Load_UISprite("Anim", name); }
  std::shared_ptr<const AudioClip> Load_Music(std::string_view name) const;
  // Adds "Scenes/<name>" to the scene.
  void Load_Scene(std::string_view name) const;

  // "<path>/<name>" as a Node (a template), a Sprite or an AudioClip, which is kept for the run. A
  // miss is not logged.
  template <class T>
  const T* Load_Asset(std::string_view path, std::string_view name) const;
};

}  // namespace millrace
