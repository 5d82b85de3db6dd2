// The input is the remote A/B document. It takes the whole way: a group is assigned and stored, and
// each of its parameters is read as every type. A second start then meets the stored group.

#include "engine/store/prefs.h"
#include "fuzz_run.h"
#include "services/ab/i_remote_config_provider.h"
#include "services/ab/remote_values.h"

namespace millrace {
namespace {

using namespace Veltro;

class FixedDocument : public IRemoteConfigProvider {
 public:
  explicit FixedDocument(std::string text) : text_(std::move(text)) {}

  bool IsInitialized() const override { return true; }
  void FetchConfig(const std::string&, Answer answer) override { answer(text_); }
  std::optional<std::string> GetCachedConfig(const std::string&) const override { return text_; }
  bool HasCachedConfig(const std::string&) const override { return true; }
  void ClearAllCache() override {}

 private:
  std::string text_;
};

template <class... T>
void ReadAs(const std::string& key) {
  (ABManager::Instance().Get(key, T{}), ...);
  ABManager::Instance().GetObject(key, std::vector<int>{});
}

}  // namespace

void Fuzz(const std::string& input) {
  ABManager& manager = ABManager::Instance();
  manager.SetConfigProvider(std::make_unique<FixedDocument>(input));
  for (int start = 0; start < 2; ++start) manager.Initialize("document", {});
  // What was stored must be readable again.
  for (const auto& entry : ParseParams(Prefs::GetString("AB_PARAMS_JSON"))) {
    ReadAs<bool, int, std::int64_t, float, double, std::string>(entry.first);
  }
}

}  // namespace millrace
