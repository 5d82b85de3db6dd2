#pragma once

#include <memory>
#include <vector>

#include "characters/character_prefab_pool.h"
#include "engine/core/delete_later.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace millrace {

// Spawns, ticks and removes the characters of one kind. After SpawnCharacter the owner calls the
// view's SetData and then its InitStatus.
template <class TCharacter, class TCreateStatus>
class CharacterManagerBase {
 public:
  // `resourcePath` is the folder of the kind's templates.
  explicit CharacterManagerBase(std::string_view resourcePath)
      : characterPrefabPool_(resourcePath) {}
  virtual ~CharacterManagerBase() = default;

  virtual void SetData(Node* parent) { characterParent_ = parent; }
  virtual void ClearData() {
    DestroyAllCharacters();
    characterParent_ = nullptr;
  }

  // Backward, so that a character may remove itself.
  virtual void Update() {
    for (std::size_t i = activeCharacter_.size(); i-- > 0;) {
      if (i < activeCharacter_.size()) activeCharacter_[i]->Update();
    }
  }

  // Null before SetData, and when there is no template.
  virtual TCharacter* SpawnCharacter(Vec3 position, TCreateStatus createStatus) {
    if (!characterParent_) {
      Log::Error("单位父节点未设置！");
      return nullptr;
    }
    std::unique_ptr<TCharacter> character = CreateNewCharacter(position, createStatus);
    return character ? activeCharacter_.emplace_back(std::move(character)).get() : nullptr;
  }

  virtual void DestroyCharacter(TCharacter* character) {
    const auto found =
        std::ranges::find(activeCharacter_, character, &std::unique_ptr<TCharacter>::get);
    if (found == activeCharacter_.end()) return;
    std::unique_ptr<TCharacter> removed = std::move(*found);
    activeCharacter_.erase(found);
    Retire(std::move(removed));
  }

  virtual void DestroyAllCharacters() {
    for (auto& character : std::exchange(activeCharacter_, {})) Retire(std::move(character));
  }

  // The owner's word that a speed has changed.
  virtual void SpeedRefreshTrigger() = 0;

 protected:
  virtual std::unique_ptr<TCharacter> CreateNewCharacter(Vec3 position,
                                                         TCreateStatus createStatus) {
    const Handle<Node> node = Node::Instantiate(characterPrefabPool_.PickAtRandom(), position,
                                                kNoRotation, characterParent_);
    return node ? CreateCharacterView(node, createStatus) : nullptr;
  }
  virtual std::unique_ptr<TCharacter> CreateCharacterView(Node* obj,
                                                          TCreateStatus createStatus) = 0;

  void RefreshSpeed() {
    for (const auto& character : activeCharacter_) character->RefreshSpeed();
  }

  Handle<Node> characterParent_;
  CharacterPrefabPool characterPrefabPool_;
  std::vector<std::unique_ptr<TCharacter>> activeCharacter_;  // In the order spawned.

 private:
  static void Retire(std::unique_ptr<TCharacter> character) {
    character->ClearData();
    DeleteLater(std::move(character));
  }
};

}  // namespace millrace
