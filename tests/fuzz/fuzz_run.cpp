/*
 * Runs each input between setting up a silent log with the real assets folder and a full shutdown,
 * so that inputs start alike.
 */
#include "fuzz_run.h"

#include <cstdint>

#include "engine/frame.h"
#include "engine/resources/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace millrace;
  static const std::filesystem::path kAssets = Resources::FindAssetsFolder().value();
  Log::SetSink([](LogLevel, std::string_view) {});
  Resources::SetFolder(kAssets);
  Fuzz({bytes, bytes + size});
  Shutdown();
  return 0;
}
