#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/handle.h"

namespace millrace {

// The components of one kind that a system has to visit. A component joins in OnEnable and leaves
// in OnDisable, both in constant time; the order depends only on the order of those calls.
template <class T>
class Roster {
 public:
  static void Join(T* member) {
    Roster& roster = Global<Roster>();
    if (roster.places_.emplace(member, roster.members_.size()).second) {
      roster.members_.push_back(member);
    }
  }
  static void Leave(T* member) {
    Roster& roster = Global<Roster>();
    const auto place = roster.places_.extract(member);
    if (!place) return;
    T* last = roster.members_.back();
    roster.members_.pop_back();
    if (last == member) return;
    roster.members_[place.mapped()] = last;
    roster.places_[last] = place.mapped();
  }

  // For loops that enable and disable nothing.
  static const std::vector<T*>& Members() { return Global<Roster>().members_; }
  // For loops that call game code.
  static std::vector<Handle<T>> Snapshot() { return {Members().begin(), Members().end()}; }

 private:
  std::vector<T*> members_;
  std::unordered_map<const T*, std::size_t> places_;
};

}  // namespace millrace
