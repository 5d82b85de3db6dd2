/*
 * Compares two dotted versions piece by piece as numbers; the first pair that differs decides.
 */
#include "services/core/versions.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace millrace::Veltro {

int CompareVersion(std::string_view a, std::string_view b) {
  const auto piecesOfA = Split(a, '.');
  const auto piecesOfB = Split(b, '.');
  for (std::size_t i = 0; i < std::max(piecesOfA.size(), piecesOfB.size()); ++i) {
    // Pads the shorter version with zeros: for 1.2 against 1.2.1 the third pair is 0 and 1, which
    // gives -1.
    const auto number = [i](const auto& pieces) {
      return i < pieces.size() ? ParseInt(pieces[i]).value_or(0) : 0;
    };
    if (number(piecesOfA) != number(piecesOfB))
      return number(piecesOfA) < number(piecesOfB) ? -1 : 1;
  }
  return 0;
}

}  // namespace millrace::Veltro
