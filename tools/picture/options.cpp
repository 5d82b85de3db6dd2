/*
 * Turns the words of the command line into PictureOptions. Parse walks the words once, handles the
 * switches without a value itself and passes each other option with its following word to
 * TakeValue, which converts it through Number and Numbers. Words without a leading double dash are
 * the output if they end in .png and subjects otherwise. Bad input throws std::runtime_error with
 * a message meant for the user.
 */
#include "options.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace millrace {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kMaxFrames = 64;

float Number(std::string_view text) {
  if (const auto number = ParseFloat(text)) return *number;
  throw std::runtime_error("'" + std::string(text) + "' is no number");
}

template <int N>
glm::vec<N, float> Numbers(std::string_view text, char separator) {
  const auto pieces = Split(text, separator);
  if (pieces.size() != N)
    throw std::runtime_error("'" + std::string(text) + "' has the wrong form");
  glm::vec<N, float> numbers;
  for (int i = 0; i < N; ++i) numbers[i] = Number(pieces[i]);
  return numbers;
}

void TakeValue(PictureOptions& options, std::string_view name, const std::string& value) {
  if (name == "--size") {
    // Limits each side to 1 to 4096 while the numbers are still floats, so a huge value cannot
    // overflow the integer size.
    options.size = glm::clamp(Numbers<2>(value, 'x'), 1.f, float{kMaxSide});
  } else if (name == "--zoom") {
    options.zoom = Number(value);
  } else if (name == "--at") {
    options.at = Numbers<3>(value, ',');
  } else if (name == "--yaw") {
    options.yaw = Number(value);
  } else if (name == "--pitch") {
    options.pitch = Number(value);
  } else if (name == "--ground") {
    options.ground = value;
  } else if (name == "--with") {
    options.with = value;
  } else if (name == "--show" || name == "--hide") {
    // Shows and hides share one list in the order given, so a later one can override an earlier
    // one.
    options.visibility.emplace_back(value, name == "--show");
  } else if (name == "--set") {
    const auto pieces = Split(value, '=');
    // A bare name sets the parameter to 1, which suits switches.
    options.parameters.emplace_back(pieces[0], pieces.size() > 1 ? Number(pieces[1]) : 1);
  } else if (name == "--language") {
    options.language = value;
  } else if (name == "--run") {
    options.run = Number(value);
  } else if (name == "--strip") {
    // Cuts fractions off and keeps 1 to 64 frames, so 0 gives a single frame and the sheet never
    // has zero rows.
    options.frames = Clamp(TruncToInt(Number(value)), 1, kMaxFrames);
  } else if (name == "--every") {
    options.every = Number(value);
  } else {
    throw std::runtime_error("there is no option " + std::string(name));
  }
}

// Also takes a file's name as the shell completes it.
std::string ResourcePath(std::string_view text) {
  if (text.starts_with("assets/")) text.remove_prefix(text.find('/') + 1);
  if (text.ends_with(".yaml")) text = text.substr(0, text.rfind('.'));
  return std::string(text);
}

}  // namespace

PictureOptions PictureOptions::Parse(std::span<char*> arguments) {
  PictureOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    if (word == "--in-place") {
      options.inPlace = true;
    } else if (word == "--all") {
      options.showAll = true;
    } else if (word == "--play") {
      options.play = true;
    } else if (word.starts_with("--")) {
      // The next word is taken whatever it looks like, so a value may begin with a minus sign. An
      // option at the very end has no next word and is refused here.
      if (++i == arguments.size()) throw std::runtime_error(std::string(word) + " needs a value");
      TakeValue(options, word, arguments[i]);
    } else if (word.ends_with(".png")) {
      // A later PNG name replaces an earlier one, while subjects add up.
      options.output = word;
    } else {
      options.subjects.push_back(ResourcePath(word));
    }
  }
  if (options.subjects.empty() || options.output.empty()) {
    throw std::runtime_error("name a subject and a PNG file");
  }
  return options;
}

}  // namespace millrace
