/*
 * Converts YAML values to C++ values and catches misspelt field names. Fields::ReadInto hands a
 * Fields to a Describe method; for each name Take records it in known_ and finds its value for
 * Read. RejectUnknown compares the map's keys with that record, so it has to run after Describe.
 */
#include "engine/resources/fields.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/resources/palette.h"

namespace millrace {
namespace {

template <class T>
T Expect(const Yaml& yaml, std::optional<T> parsed, std::string_view what) {
  if (!parsed) yaml.Fail(fmt::format("expected {}, found '{}'", what, yaml.Text()));
  return *parsed;
}

template <int N>
void ReadVector(const Yaml& yaml, glm::vec<N, float>& value) {
  // Only a list has its length checked. A single number is read again for each component, so 2
  // becomes (2, 2, 2).
  if (yaml.IsList() && yaml.Items().size() != N) yaml.Fail(fmt::format("expected {} numbers", N));
  for (int i = 0; i < N; ++i) Read(yaml.IsList() ? yaml.Items()[i] : yaml, value[i]);
}

}  // namespace

void Read(const Yaml& yaml, bool& value) {
  value = yaml.Text() == "true";
  if (!value && yaml.Text() != "false") yaml.Fail("expected true or false");
}

void Read(const Yaml& yaml, int& value) {
  value = Expect(yaml, ParseInt(yaml.Text()), "a whole number");
}

void Read(const Yaml& yaml, float& value) {
  value = Expect(yaml, ParseFloat(yaml.Text()), "a number");
}

void Read(const Yaml& yaml, double& value) {
  value = Expect(yaml, ParseDouble(yaml.Text()), "a number");
}

void Read(const Yaml& yaml, std::string& value) { value = yaml.Text(); }
void Read(const Yaml& yaml, Vec2& value) { ReadVector(yaml, value); }
void Read(const Yaml& yaml, Vec3& value) { ReadVector(yaml, value); }
void Read(const Yaml& yaml, Vec4& value) { ReadVector(yaml, value); }
void Read(const Yaml& yaml, Quat& value) { value = Euler(Read<Vec3>(yaml)); }

void Read(const Yaml& yaml, Color& value) {
  const std::string_view text = yaml.Text();
  const std::size_t slash = text.find('/');
  // Without a slash the position is npos, which makes the name the whole text. Hex digits win over
  // a palette colour spelt the same.
  const std::string_view name = text.substr(0, slash);
  const std::optional<Color> hex = Color::FromHex(name);
  value = Expect(yaml, hex ? hex : FindPaletteColor(name), "a colour");
  if (slash != text.npos) value.a = Expect(yaml, ParseFloat(text.substr(slash + 1)), "an alpha");
}

void Fields::Check(bool holds, std::string_view problem) const {
  if (source_ && !holds) source_->Fail(problem);
}

const Yaml* Fields::Take(std::string_view name) {
  known_.push_back(name);
  if (source_->IsMap() || source_->IsNull()) return source_->Find(name);
  // The name was recorded above, so a size of 1 means the first field, which gets the whole scalar
  // or list; later fields keep their values.
  return known_.size() == 1 ? source_ : nullptr;
}

void Fields::RejectUnknown() const {
  // A scalar or list went to the first field, so it is wrong only when Describe named none.
  if (!source_->IsMap()) return Check(source_->IsNull() || !known_.empty(), "it has no fields");
  for (const auto& [key, value] : source_->Entries()) {
    if (std::ranges::find(known_, key) != known_.end()) continue;
    value.Fail(fmt::format("unknown field '{}'; there are: {}", key, fmt::join(known_, ", ")));
  }
}

}  // namespace millrace
