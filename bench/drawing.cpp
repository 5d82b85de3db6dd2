// What a picture of a full factory costs.

#include <fmt/format.h>

#include "bench_game.h"
#include "benchmarks.h"
#include "engine/render/graphics_info.h"
#include "measure.h"
#include "platform/offscreen.h"

namespace millrace::bench {
namespace {

// The largest of some values, and where it was seen.
struct Most {
  void Consider(int candidate, std::string_view place) {
    if (candidate > value) *this = {candidate, std::string(place)};
  }

  int value = 0;
  std::string where;
};

}  // namespace

void MeasureDraws() {
  // The yard from its middle and its sides, the river, the net and the park.
  constexpr const char* kLooks[] = {"look 0 0",  "look -6 -8", "look -8 6", "look 6 -10",
                                    "look 0 20", "look 0 42",  "look 12 46"};
  constexpr std::pair<const char*, const char*> kZooms[] = {
      {"default", ""}, {"nearest", "zoom 30"}, {"middle", "zoom -5"}, {"farthest", "zoom -30"}};
  constexpr int kPicturesOfEach = 4;

  BenchGame game;
  game.WarmUpFull();
  Offscreen offscreen;
  Most draws;
  Most triangles;
  for (const auto& [name, zoom] : kZooms) {
    game.Play(zoom);
    for (const char* look : kLooks) {
      game.Play(look);
      for (int picture = 0; picture < kPicturesOfEach; ++picture) {
        game.RunBoosted(100);
        offscreen.Draw();
        const std::string place = fmt::format("{} zoom, `{}`", name, look);
        draws.Consider(GraphicsInfo::Get().draws, place);
        if (name == kZooms[0].first) triangles.Consider(GraphicsInfo::Get().triangles, place);
      }
    }
  }
  Report("Draw calls, any zoom", draws.value, {150}, draws.where);
  Report("Triangles, default zoom", triangles.value, {100'000}, triangles.where);
}

}  // namespace millrace::bench
