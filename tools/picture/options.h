/*
 * Holds the command line's help text and the options it is parsed into. Parse fills a
 * PictureOptions, main uses its timing, strip and output, and Studio keeps to the rest for the
 * scene and camera. The defaults are stated twice, in the help text and in the fields, so a change
 * has to be made in both.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace millrace {

inline constexpr std::string_view kPictureUsage = R"(millrace-picture [OPTIONS] SUBJECT... OUT.png
Pictures templates or models (Prefab/Floor/Floor_2, models/cart, ui/Win_ShopWindow) as the game's
camera sees them. Several stand side by side. Vectors are written 1,0,2.
  --size WxH     of one frame (900x700; 540x960 for an interface)
  --zoom SIZE    half of the visible height; the game starts at 16 (default: fit)
  --at X,Y,Z     the point in the middle (default: the middle of what is shown)
  --yaw DEG      of the camera (225); --pitch DEG (50)
  --ground COLOR of the ground plane, or none (yard)
  --in-place     leave several subjects where they are
  --with TEXT    parameters for each subject: "paint: red, size: 2"
  --all          show all hidden nodes
  --show NAME    show the nodes of that name, or whose path ends so; --hide NAME hides them
  --set NAME[=N] set that parameter of every animator
  --play         play every particle system
  --language TAG lay out texts for that language
  --run SECONDS  before the first frame (0.02)
  --strip N      N frames in rows, --every SECONDS apart (0.15)
)";

// The command line of millrace-picture.
struct PictureOptions {
  // Throws std::runtime_error for a bad call.
  static PictureOptions Parse(std::span<char*> arguments);

  std::vector<std::string> subjects;
  std::string output;
  // Empty means that the picture decides: the size by the kind of subject, the zoom and the middle
  // by measuring what is shown.
  std::optional<glm::ivec2> size;
  std::optional<float> zoom;
  std::optional<Vec3> at;
  float yaw = 225;
  float pitch = 50;
  std::string ground = "yard";
  bool inPlace = false;
  std::string with;
  bool showAll = false;
  // Names with whether to show them, applied in this order.
  std::vector<std::pair<std::string, bool>> visibility;
  std::vector<std::pair<std::string, float>> parameters;
  bool play = false;
  std::string language = "en";
  float run = 0.02f;
  // Must be at least 1, since the sheet's layout divides by counts derived from it.
  int frames = 1;
  float every = 0.15f;
};

}  // namespace millrace
