#pragma once

#include <initializer_list>
#include <string>
#include <unordered_map>

#include "engine/render/bake/geometry.h"

namespace millrace {

class Yaml;
struct Placement;

// Turns the parts of one model (see docs/models.md) into faces. A mistake throws ContentError.
class Baker {
 public:
  // The model file that `use` names. `with` may be null.
  Geometry BakeUse(const Yaml& use, const Yaml* with);
  // `color` is for the parts that name none.
  Geometry BakeParts(const Yaml& parts, Color color = {});

 private:
  Geometry BakePart(const Yaml& written, Color color);
  Geometry BakeCopy(const Placement& placement, Color color);
  // Counts work toward the limit that stops a runaway `repeat`.
  void Charge(const Yaml& where, std::size_t corners);

  std::unordered_map<std::string, Geometry> used_;
  int depth_ = 0;
  int copies_ = 0;
  std::size_t charged_ = 0;
};

// A text that is equal for equal values, wherever they were written. Any of them may be null.
std::string Fingerprint(std::initializer_list<const Yaml*> values);

}  // namespace millrace
