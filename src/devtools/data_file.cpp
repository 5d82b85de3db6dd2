#include "devtools/data_file.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/host.h"

namespace millrace {

std::filesystem::path WriteDataFile(const std::filesystem::path& file, std::string_view text,
                                    WriteMode mode) {
  const std::filesystem::path& folder = Host::Get().saveDir;
  const std::filesystem::path full = folder / file;
  const auto fail = [&](std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot write '{}': {}", full.string(), reason));
  };
  if (folder.empty()) fail("there is no save folder");
  if (file.is_absolute() || std::find(file.begin(), file.end(), "..") != file.end()) {
    fail("it lies outside the save folder");
  }

  std::error_code error;
  std::filesystem::create_directories(full.parent_path(), error);
  if (error) fail(error.message());

  std::ofstream out(full, mode == WriteMode::Append ? std::ios::app : std::ios::trunc);
  out << text;
  out.close();
  if (!out) fail(std::strerror(errno));
  return full;
}

}  // namespace millrace
