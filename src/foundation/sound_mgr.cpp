#include "foundation/sound_mgr.h"

#include "engine/core/frame_time.h"
#include "foundation/local_asset_mgr.h"

namespace millrace {
namespace {

constexpr double kPlayCooldown = 0.1;

}  // namespace

const RegisterComponent<SoundMgr> kSoundMgr;

void SoundMgr::Awake() {
  SingletonMonoBehavior::Awake();
  bgSource_ = Node::Create("musicBg", &GetNode())->Add<AudioSource>();
  bgSource_->loop = true;
  soundSource_ = Node::Create("soundGo", &GetNode())->Add<AudioSource>();
}

void SoundMgr::PlayMusic(std::string_view name) {
  auto clip = LocalAssetMgr::Instance().Load_Music(name);
  if (!clip) return;
  bgSource_->clip = std::move(clip);
  bgSource_->Play();
}

float SoundMgr::GetMusicLength() const { return bgSource_->clip ? bgSource_->clip->Length() : 0; }

void SoundMgr::PlaySound(std::string_view name) {
  const double now = FrameTime::Now();
  const auto [record, first] = playRecord_.try_emplace(std::string(name), now);
  if (!first && now - record->second < kPlayCooldown) return;
  record->second = now;
  soundSource_->PlayOneShot(LocalAssetMgr::Instance().Load_Music(name));
}

}  // namespace millrace
