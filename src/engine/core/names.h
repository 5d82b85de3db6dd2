#pragma once

// The names of types and enum members as text. An enum takes part once BOOST_DESCRIBE_ENUM lists
// its members, or when BOOST_DEFINE_ENUM_CLASS defines it.

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

namespace millrace {

// The class's name without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]<"));
  return name.substr(name.rfind(':') + 1);
}

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

// In the order described.
template <DescribedEnum E>
std::vector<E> EnumMembers() {
  std::vector<E> members;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto member) { members.push_back(member.value); });
  return members;
}

// A value that is no member gives its number.
template <DescribedEnum E>
std::string EnumName(E value) {
  const char* name = nullptr;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
    if (!name && member.value == value) name = member.name;
  });
  return name ? name : std::to_string(static_cast<int>(value));
}

// By a member's name, ignoring case; nothing for any other text.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  std::optional<E> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
    if (!found && EqualsIgnoringCase(text, member.name)) found = member.value;
  });
  return found;
}

}  // namespace millrace
