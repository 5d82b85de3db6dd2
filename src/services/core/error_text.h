#pragma once

// The errors of outside services, put into words for the log.

#include <exception>
#include <optional>
#include <string>

namespace millrace::Veltro {

// The class's name without its namespaces.
std::string ErrorTypeName(const std::exception& error);
// The message of the error that is nested in it, if there is one.
std::optional<std::string> InnerMessage(const std::exception& error);
// Type and message, with the service's code or the nested error. Of SdkErrors, each one's.
std::string DescribeError(std::exception_ptr error);

}  // namespace millrace::Veltro
