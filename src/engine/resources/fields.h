#pragma once

// How C++ values are read from content files. A type takes part by having a method
// `void Describe(Fields&)`, or by an overload of Read in its own namespace.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/names.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/resources/yaml.h"

namespace millrace {

class Fields;

template <class T>
concept Describable = requires(T& value, Fields& fields) {
  value.Describe(fields);
};

// All of these throw ContentError for a value of the wrong shape.
void Read(const Yaml& yaml, bool& value);
void Read(const Yaml& yaml, int& value);
void Read(const Yaml& yaml, float& value);
void Read(const Yaml& yaml, double& value);
void Read(const Yaml& yaml, std::string& value);
// A list of numbers, or one number for all of them.
void Read(const Yaml& yaml, Vec2& value);
void Read(const Yaml& yaml, Vec3& value);
void Read(const Yaml& yaml, Vec4& value);
// Euler angles.
void Read(const Yaml& yaml, Quat& value);
// A palette name or hex digits, and after a slash an optional alpha: "ink/0.5".
void Read(const Yaml& yaml, Color& value);
// Unread, for a field that its owner makes sense of later.
inline void Read(const Yaml& yaml, Yaml& value) { value = yaml; }
template <DescribedEnum E>
void Read(const Yaml& yaml, E& value);
template <Describable T>
void Read(const Yaml& yaml, T& value);
template <class T>
void Read(const Yaml& yaml, std::optional<T>& value);
template <class T>
void Read(const Yaml& yaml, std::vector<T>& values);
template <class T, class Less>
void Read(const Yaml& yaml, std::map<std::string, T, Less>& values);

template <class T>
T Read(const Yaml& yaml) {
  T value{};
  Read(yaml, value);
  return value;
}

// What a Describe method is handed. It names each of its fields once, always in the same order; the
// one list serves for reading a template and for copying a component.
class Fields {
 public:
  template <class T>
  void operator()(std::string_view name, T& value) {
    if (source_) {
      if (const Yaml* written = Take(name)) Read(*written, value);
    } else {
      Derived(value);
    }
  }

  // A value that Describe works out from its fields while Reading: copied, but never written.
  template <class T>
  void Derived(T& value) {
    if (copying_) {
      value = *static_cast<const T*>(addresses_[next_++]);
    } else if (!source_) {
      addresses_.push_back(&value);
    }
  }
  bool Reading() const { return source_ != nullptr; }

  // For a Describe method that checks what it has read; does nothing while copying.
  void Check(bool holds, std::string_view problem) const;

  // Sets the fields that the map names and leaves the others; an unknown name is an error. Anything
  // but a map is the value of the first field, so "Text: Hello" is short for "Text: {text: Hello}".
  template <Describable T>
  static void ReadInto(const Yaml& yaml, T& target) {
    Fields fields;
    fields.source_ = &yaml;
    target.Describe(fields);
    fields.RejectUnknown();
  }

  // Both must be of the same class.
  template <Describable T>
  static void Copy(T& from, T& to) {
    Fields fields;
    from.Describe(fields);
    fields.copying_ = true;
    to.Describe(fields);
  }

 private:
  const Yaml* Take(std::string_view name);
  void RejectUnknown() const;

  const Yaml* source_ = nullptr;
  std::vector<std::string_view> known_;
  bool copying_ = false;
  std::vector<const void*> addresses_;
  std::size_t next_ = 0;
};

template <DescribedEnum E>
void Read(const Yaml& yaml, E& value) {
  if (const auto member = ParseEnum<E>(yaml.Text())) {
    value = *member;
    return;
  }
  std::string problem = "'" + yaml.Text() + "' is none of";
  for (const E member : EnumMembers<E>()) problem += " " + EnumName(member);
  yaml.Fail(problem);
}

template <Describable T>
void Read(const Yaml& yaml, T& value) {
  Fields::ReadInto(yaml, value);
}

template <class T>
void Read(const Yaml& yaml, std::optional<T>& value) {
  if (yaml.IsNull()) return value.reset();
  if (!value) value.emplace();
  Read(yaml, *value);
}

template <class T>
void Read(const Yaml& yaml, std::vector<T>& values) {
  values.clear();
  for (const Yaml& item : yaml.Items()) values.push_back(Read<T>(item));
}

template <class T, class Less>
void Read(const Yaml& yaml, std::map<std::string, T, Less>& values) {
  for (const auto& [key, value] : yaml.Entries()) Read(value, values[key]);
}

}  // namespace millrace
