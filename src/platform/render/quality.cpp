/*
 * Keeps a ladder of settings from dearest to cheapest, picks a rung by the name of the GL
 * renderer, and steps down one rung at a time.
 */
#include "platform/render/quality.h"

#include "platform/render/gl.h"

namespace millrace {
namespace {

constexpr Quality kSteps[] = {
    Quality::Best(), {4, 1024, true}, {4, 1024, false}, {0, 1024, false}, {0, 512, false}};
constexpr Quality kSoftware = kSteps[1];

bool DrawsInSoftware() {
  const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                             [&](const char* name) { return device.find(name) != device.npos; });
}

}  // namespace

Quality Quality::ForDevice() { return DrawsInSoftware() ? kSoftware : Best(); }

std::optional<Quality> Quality::Lower() const {
  const Quality* step = std::ranges::find(kSteps, *this);
  // The last step is at distance 1 from the end, and a quality that is not in the table at 0, so
  // both give nothing.
  if (std::end(kSteps) - step < 2) return std::nullopt;
  return step[1];
}

}  // namespace millrace
