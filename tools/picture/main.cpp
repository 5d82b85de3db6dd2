// millrace-picture: shows templates and models without the game, for whoever makes them.

#include <fmt/core.h>

#include "engine/core/host.h"
#include "engine/frame.h"
#include "engine/render/graphics_info.h"
#include "engine/resources/resources.h"
#include "engine/text/text_language.h"
#include "platform/offscreen.h"
#include "studio.h"

namespace millrace {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kMaxStripWidth = 2000;

// Rounds to whole frames: the default 0.02 seconds is 1.2 frames and runs one, and 0.15 seconds
// runs nine. Zero runs none.
void RunFor(float seconds) {
  for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) RunFrame(kFrame);
}

void TakePicture(const PictureOptions& options) {
  const auto assets = Resources::FindAssetsFolder();
  if (!assets) throw std::runtime_error("there is no assets folder");
  Resources::SetFolder(*assets);
  TextLanguage::Set(options.language);

  Studio studio(options);
  RunFor(options.run);
  // Framing waits until the models have run, since those not yet running are not measured. It
  // happens once, so the whole strip shares one view.
  studio.Frame();

  const glm::ivec2 size = Host::Get().screenSize;
  // At 900 wide two frames fit in a row, so five need 4 / 2 + 1 = 3 rows and 4 / 3 + 1 = 2
  // columns. The inner maximum avoids dividing by zero when a frame is wider than the limit.
  const int rows = (options.frames - 1) / std::max(kMaxStripWidth / size.x, 1) + 1;
  const int columns = (options.frames - 1) / rows + 1;
  Picture sheet(size * glm::ivec2(columns, rows));
  Offscreen offscreen;
  for (int frame = 0; frame < options.frames; ++frame) {
    if (frame > 0) RunFor(options.every);
    sheet.Paste(offscreen.Draw(), size * glm::ivec2(frame % columns, frame / columns));
  }
  sheet.SavePng(options.output);
  const GraphicsInfo& info = GraphicsInfo::Get();
  fmt::print("{}: {} draws, {} triangles in all passes\n", options.output, info.draws,
             info.triangles);
}

}  // namespace
}  // namespace millrace

int main(int count, char** arguments) {
  using namespace millrace;
  PictureOptions options;
  try {
    options = PictureOptions::Parse({arguments + 1, arguments + count});
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n\n{}", error.what(), kPictureUsage);
    return 2;
  }
  CatchAndLog("millrace-picture", [&] { TakePicture(options); });
  Shutdown();
  // Returns 1 for any logged error, even if a picture was written; 2 is kept for a bad command
  // line.
  return Log::ErrorCount() == 0 ? 0 : 1;
}
