#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace millrace {

// A new empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / "millrace-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("No temporary folder can be made.");
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::filesystem::path Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace millrace
