#pragma once

#include "economy/saved.h"
#include "engine/core/host.h"
#include "foundation/singletons/singleton.h"
#include "foundation/text/system_language.h"

namespace millrace {

// The player's settings: music, vibration and language. The languages on offer are kLanguages.
class SettingsMgr : public Singleton<SettingsMgr> {
 public:
  static constexpr std::string_view MUSIC_KEY = "OpenMusic";
  static constexpr std::string_view VIRATE_KEY = "OpenVirate";

  void Init();

  static SystemLanguage CurLang();
  static void SetCurLang(SystemLanguage language);
  // The language's own name; "English" for one that is not on offer.
  static std::string_view GetLanguageDesc(SystemLanguage language);

  bool OpenMusic() const { return openMusic_.Get(); }
  void SetOpenMusic(bool open) { openMusic_.Set(open); }
  bool OpenVirate() const { return openVirate_.Get(); }
  void SetOpenVirate(bool open) { openVirate_.Set(open); }

  // Nothing while vibration is off.
  void PlayVibrate(Haptic haptic) const;

 private:
  Saved<bool> openMusic_{MUSIC_KEY, true};
  Saved<bool> openVirate_{VIRATE_KEY, true};
};

}  // namespace millrace
