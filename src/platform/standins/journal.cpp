#include "platform/standins/journal.h"

#include <algorithm>

#include "engine/core/host.h"

namespace millrace::Veltro {

void Journal::Add(std::string line) {
  if (lines_.size() == kMaxLines) lines_.pop_front();
  lines_.push_back(std::move(line));

  const std::filesystem::path& folder = Host::Get().saveDir;
  if (folder.empty()) return;
  // The file is a convenience: where it cannot be written the game goes on without it.
  if (added_++ % kMaxLines == 0) {
    file_ = std::ofstream(folder / kFileName);
    for (const std::string& kept : lines_) file_ << kept << '\n';
  } else {
    file_ << lines_.back() << '\n';
  }
  file_.flush();
}

int Journal::Count(std::string_view start) const {
  return static_cast<int>(std::ranges::count_if(lines_, [start](const std::string& line) {
    return line.starts_with(start) && (line.size() == start.size() || line[start.size()] == ' ');
  }));
}

}  // namespace millrace::Veltro
