/*
 * Draws the current frame into a render target and reads it back as a Picture, keeping window,
 * renderer and target for the next call.
 */
#include "platform/offscreen.h"

#include "engine/core/host.h"
#include "platform/gl_window.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"

namespace millrace {

// Order matters: the window comes first and is destroyed last, so its GL context outlives the
// renderer and the target.
struct Offscreen::Parts {
  explicit Parts(const Quality& quality) : renderer(quality) {}

  GlWindow window{GlWindow::Kind::Offscreen};
  Renderer renderer;
  std::optional<RenderTarget> target;
};

Offscreen::Offscreen(const Quality& quality) : parts_(std::make_unique<Parts>(quality)) {}
Offscreen::~Offscreen() = default;

Picture Offscreen::Draw() {
  const glm::ivec2 size = Host::Get().screenSize;
  auto& target = parts_->target;
  // Remade only when the screen size changes.
  if (!target || target->Size() != size) target.emplace(size, 0);
  parts_->renderer.Draw(target->Framebuffer());
  return Picture::ReadFramebuffer(size);
}

}  // namespace millrace
