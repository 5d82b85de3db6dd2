#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "characters/components/character_component_base.h"
#include "engine/core/names.h"

namespace millrace {

// A part that only some kinds of character have.
class CharacterExComponentsBase {
 public:
  explicit CharacterExComponentsBase(CharacterView& characterView)
      : characterView_(characterView) {}
  virtual ~CharacterExComponentsBase() = default;

  virtual void SetData() {}
  virtual void ClearData() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}

 protected:
  CharacterView& characterView_;
};

// A character's extensions: at most one for each type, ticked in the order added.
class CharacterExComponentManager : public CharacterComponentBase {
 public:
  using CharacterComponentBase::CharacterComponentBase;

  // Files it under T, whatever its own class, and sets it up. A second T is refused with a warning.
  template <class T>
  void AddExComponent(std::shared_ptr<T> component) {
    Add(typeid(T), TypeName<T>(), std::move(component));
  }
  // Null when nothing is filed under T.
  template <class T>
  T* GetExComponent() const {
    return static_cast<T*>(Find(typeid(T)));
  }
  template <class T>
  bool HasExComponent() const {
    return Find(typeid(T)) != nullptr;
  }
  // Lets go of it without clearing it.
  template <class T>
  void RemoveExComponent() {
    std::erase_if(exComponents_, [](const Entry& entry) { return entry.type == typeid(T); });
  }

  void ClearData() override;
  void Update() override { CallEach(&CharacterExComponentsBase::Update); }
  void FixedUpdate() override { CallEach(&CharacterExComponentsBase::FixedUpdate); }

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<CharacterExComponentsBase> component;
  };

  void Add(std::type_index type, std::string_view typeName,
           std::shared_ptr<CharacterExComponentsBase> component);
  CharacterExComponentsBase* Find(std::type_index type) const;
  void CallEach(void (CharacterExComponentsBase::*step)());

  std::vector<Entry> exComponents_;
};

}  // namespace millrace
