/*
 * Shows short texts at points in the world on pooled nodes, and lists those that are showing. The
 * number and gain variants format a string and go through ShowText, which drops points out of
 * view, takes a node and starts it. A gain first looks in the list for a text that still gathers
 * for its source. Each text leaves the list through RecycleText, which it calls itself when its
 * time is up.
 */
#include "ui/effects/show_tip_mgr.h"

#include <fmt/format.h>

#include <ranges>

#include "economy/boosts/boost_mgr.h"
#include "engine/core/log.h"
#include "foundation/object_pool.h"
#include "foundation/tool_mgr.h"
#include "ui/effects/show_tip_text_proxy.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace {
namespace {

// Of the viewport, on both axes: a text that starts just outside may still drift in.
constexpr Vec2 ShowTextViewRange{-0.2f, 1.2f};
constexpr float kGainTextScale = 3;

}  // namespace

Handle<ShowTipTextProxy> ShowTipMgr::ShowText(Vec3 position, std::string text, float scale,
                                              Color color, float duration) {
  if (!CameraViewMgr::Instance().IsWorldPointInView(position, ShowTextViewRange,
                                                    ShowTextViewRange)) {
    return nullptr;
  }
  const Handle<Node> object = ObjectPool::Instance().Get("Particle", "coinCount", false);
  if (!object) {
    Log::Error("无法创建文本对象，请检查预制体路径是否正确");
    return nullptr;
  }
  const Handle<ShowTipTextProxy> proxy = object->GetOrAdd<ShowTipTextProxy>();
  // Listed before Play starts the recycling task, because RecycleText ignores a text that is not
  // in the list.
  activeTexts_.push_back(proxy);
  proxy->Play(position, std::move(text), scale, color, duration);
  return proxy;
}

void ShowTipMgr::ShowGain(Vec3 position, double gain, const void* source) {
  const auto gainText = [](double sum) {
    return "+" + ToolMgr::ACNum(sum) + BoostMgr::Instance().GetBoostMulDes();
  };
  if (source) {
    for (const Handle<ShowTipTextProxy>& text : activeTexts_ | std::views::reverse) {
      // The time counts from when the text was shown, and gathering does not extend it. After a
      // gain of 5, one of 7 that comes 0.3 seconds later makes the text 12, while one that comes
      // after 0.5 seconds gets a text of its own.
      if (text && text->IsGathering(source, GATHER_TIME)) {
        text->SetText(gainText(text->Gather(gain)));
        return;
      }
    }
  }
  // Gathering starts after ShowText, because Play clears the source. If the point is out of view
  // there is no text, and the next gain tries again.
  if (const Handle<ShowTipTextProxy> shown = ShowText(position, gainText(gain), kGainTextScale)) {
    shown->StartGathering(source, gain);
  }
}

void ShowTipMgr::ShowNumber(Vec3 position, int number, float duration) {
  ShowText(position, std::to_string(number), 1, kTemplateColor, duration);
}

void ShowTipMgr::ShowNumberWithSign(Vec3 position, int number, float duration) {
  // The sign is always written: 5 gives "+5", -5 gives "-5" and 0 gives "+0".
  ShowText(position, fmt::format("{:+}", number), 1, kTemplateColor, duration);
}

void ShowTipMgr::RecycleText(ShowTipTextProxy* text) {
  // The erase count keeps a text that has already been handed back from entering the pool twice.
  if (std::erase(activeTexts_, text) > 0 && text) ObjectPool::Instance().Recycle(&text->GetNode());
}

void ShowTipMgr::ClearAllTexts() {
  while (!activeTexts_.empty()) RecycleText(activeTexts_.back());
}

}  // namespace millrace
