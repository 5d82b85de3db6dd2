/*
 * Turns exceptions into text for the log. DescribeError rethrows the pointer to get at the error's
 * type, then joins the texts of an SdkErrors or hands a single error to DescribeOne. That one
 * calls DescribeError again for a nested error, so a whole chain ends up in one text, each cause
 * in brackets inside the other.
 */
#include "services/core/error_text.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

#include "services/sdk/sdk.h"

namespace millrace::Veltro {
namespace {

std::exception_ptr Inner(const std::exception& error) {
  const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
  return nested ? nested->nested_ptr() : nullptr;
}

std::string DescribeOne(const std::exception& error) {
  const std::string kind = ErrorTypeName(error);
  // The nested error takes precedence: an error that has both is shown without its code.
  if (const std::exception_ptr inner = Inner(error)) {
    return fmt::format("{}: {} [Inner: {}]", kind, error.what(), DescribeError(inner));
  }
  if (const auto* coded = dynamic_cast<const SdkError*>(&error); coded && coded->code) {
    return fmt::format("{} (ErrorCode: {}): {}", kind, *coded->code, error.what());
  }
  return fmt::format("{}: {}", kind, error.what());
}

}  // namespace

std::string ErrorTypeName(const std::exception& error) {
  // std::throw_with_nested wraps the class in a template, whose argument is the name wanted.
  const std::string name = boost::core::demangle(typeid(error).name());
  // In "Wrapper<a::b::SdkError>" the name starts after the last colon and ends before the '>'. For
  // a plain name without either sign, npos + 1 wraps to 0 and the whole name is kept.
  const std::size_t begin = name.find_last_of(":<") + 1;
  return name.substr(begin, name.find('>', begin) - begin);
}

std::optional<std::string> InnerMessage(const std::exception& error) {
  try {
    if (const std::exception_ptr inner = Inner(error)) std::rethrow_exception(inner);
  } catch (const std::exception& inner) {
    return inner.what();
  }
  return std::nullopt;
}

std::string DescribeError(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const SdkErrors& several) {
    std::vector<std::string> texts;
    for (const std::exception_ptr& one : several.errors) {
      texts.push_back(one ? DescribeError(one) : "null exception");
    }
    return fmt::to_string(fmt::join(texts, "; "));
  } catch (const std::exception& one) {
    return DescribeOne(one);
  }
  return "Unknown error";
}

}  // namespace millrace::Veltro
