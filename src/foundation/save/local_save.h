#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/names.h"
#include "engine/store/prefs.h"

namespace millrace {

// The saved game: one key for each value. A key that is missing, or holds another kind of value,
// reads as the default. Money and time stamps are stored as text by their owners.
class LocalSave {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0) {
    return Prefs::GetInt(key, defaultValue);
  }
  static void SetInt(std::string_view key, int value) { Prefs::SetInt(key, value); }
  // The member's name is the key.
  static int GetInt(DescribedEnum auto key, int defaultValue = 0) {
    return GetInt(EnumName(key), defaultValue);
  }
  static void SetInt(DescribedEnum auto key, int value) { SetInt(EnumName(key), value); }

  static float GetFloat(std::string_view key, float defaultValue = 0) {
    return Prefs::GetFloat(key, defaultValue);
  }
  static void SetFloat(std::string_view key, float value) { Prefs::SetFloat(key, value); }

  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Prefs::GetString(key, defaultValue);
  }
  static void SetString(std::string_view key, std::string value) {
    Prefs::SetString(key, std::move(value));
  }

  // Stored as 1 or 0; only 1 reads as true.
  static bool GetBool(std::string_view key, bool defaultValue = false) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
  }
  static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

  // Stored as the JSON text {"target":[...]}; a text that is not is logged and reads as empty.
  // Defined in local_save_list.h, which keeps the JSON library away from everyone else.
  template <class T>
  static std::vector<T> GetList(std::string_view key);
  template <class T>
  static void SetList(std::string_view key, const std::vector<T>& list);

  static bool HasKey(std::string_view key) { return Prefs::HasKey(key); }
  static void SaveAll() { Prefs::Save(); }
  static void DeleteAll() { Prefs::DeleteAll(); }
};

}  // namespace millrace
