#pragma once

#include <filesystem>
#include <string_view>

namespace millrace {

enum class WriteMode { Replace, Append };

// Writes a tool's output, making its folder if need be, and gives its full path. `file` is relative
// to the save folder. Throws std::runtime_error, naming the file and the reason, when it cannot be
// written or would lie outside that folder.
std::filesystem::path WriteDataFile(const std::filesystem::path& file, std::string_view text,
                                    WriteMode mode = WriteMode::Replace);

}  // namespace millrace
