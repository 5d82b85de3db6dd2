#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace millrace {

// What a message carries: values by position, each keeping its exact type. It points into the
// sender's call, so a handler copies what it wants to keep.
class Payload {
 public:
  // An int, std::int64_t, float, double, bool, enum, text, Vec3 or pointer to a Tracked object.
  class Value {
   public:
    template <class T>
    explicit Value(const T& value) : held_(Box(value)) {}

    template <class T>
    std::optional<T> As() const {
      if constexpr (std::is_enum_v<T>) {
        const auto* member = std::get_if<EnumMember>(&held_);
        if (member && *member->type == typeid(T)) return static_cast<T>(member->number);
      } else if constexpr (std::is_pointer_v<T>) {
        const auto* object = std::get_if<Handle<Tracked>>(&held_);
        if (T target = object ? dynamic_cast<T>(object->Get()) : nullptr) return target;
      } else if constexpr (std::same_as<T, std::string>) {
        if (const auto text = As<std::string_view>()) return std::string(*text);
      } else {
        if (const T* value = std::get_if<T>(&held_)) return *value;
      }
      return std::nullopt;
    }

   private:
    struct EnumMember {
      const std::type_info* type;
      int number;
    };

    template <class T>
    static auto Box(const T& value) {
      if constexpr (std::is_enum_v<T>) {
        return EnumMember{&typeid(T), static_cast<int>(value)};
      } else if constexpr (std::convertible_to<T, Tracked*>) {
        return Handle<Tracked>(static_cast<Tracked*>(value));
      } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string_view(value);
      } else {
        return value;
      }
    }

    std::variant<int, std::int64_t, float, double, bool, EnumMember, std::string_view, Vec3,
                 Handle<Tracked>>
        held_;
  };

  Payload() = default;
  explicit Payload(std::span<const Value> values) : values_(values) {}

  std::size_t Size() const { return values_.size(); }

  // Nothing when there is no T at that position. Objects are asked for as Find<FloorInfo*>(0).
  template <class T>
  std::optional<T> Find(std::size_t index) const {
    return index < values_.size() ? values_[index].As<T>() : std::nullopt;
  }
  // The same, but a miss is logged and gives zero, null or the empty text.
  template <class T>
  T Get(std::size_t index) const {
    if (auto value = Find<T>(index)) return *std::move(value);
    LogMiss(index);
    return T{};
  }

 private:
  void LogMiss(std::size_t index) const;

  std::span<const Value> values_;
};

}  // namespace millrace
