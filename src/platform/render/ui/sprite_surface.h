#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/math/math.h"

namespace millrace {

struct Sprite;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The sprite as RGBA pixels that fit into `size`. Null, and logged, when it cannot be drawn.
Surface DrawToSurface(const Sprite& sprite, glm::ivec2 size);

}  // namespace millrace
