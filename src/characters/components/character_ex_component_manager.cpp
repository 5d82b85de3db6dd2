/*
 * Keeps a character's extensions in a list, finds them by type with a linear search and runs each
 * step over all of them.
 */
#include "characters/components/character_ex_component_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace millrace {

void CharacterExComponentManager::ClearData() {
  CallEach(&CharacterExComponentsBase::ClearData);
  // Emptied only afterwards, so that extensions can still find one another while they clear.
  exComponents_.clear();
}

void CharacterExComponentManager::Add(std::type_index type, std::string_view typeName,
                                      std::shared_ptr<CharacterExComponentsBase> component) {
  if (Find(type)) return Log::Warning("已存在类型为 {} 的扩展组件", typeName);
  // Entered before its SetData runs, so that it can already be found by type during its own
  // set-up.
  exComponents_.push_back({type, component});
  component->SetData();
}

CharacterExComponentsBase* CharacterExComponentManager::Find(std::type_index type) const {
  const auto found = std::ranges::find(exComponents_, type, &Entry::type);
  return found == exComponents_.end() ? nullptr : found->component.get();
}

// Over a copy, so that an extension may add or remove one.
void CharacterExComponentManager::CallEach(void (CharacterExComponentsBase::*step)()) {
  // The copy also shares ownership: an extension removed during the pass stays alive until the
  // pass ends, and one added waits for the next pass.
  for (const Entry& entry : std::vector(exComponents_)) (*entry.component.*step)();
}

}  // namespace millrace
