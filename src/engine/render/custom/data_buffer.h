#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace millrace {

// Room for a fixed number of equal elements that code fills and the GPU reads: the data of each
// copy in an instanced draw, or the arguments of that draw. It starts as zeros.
class DataBuffer {
 public:
  // `stride` is in bytes.
  DataBuffer(std::size_t count, std::size_t stride) : stride_(stride), bytes_(count * stride) {}

  std::size_t Count() const { return bytes_.size() / stride_; }
  std::size_t Stride() const { return stride_; }

  // Overwrites it from its beginning. Throws std::length_error when the values do not fit.
  template <class Values>
  void SetData(const Values& values) {
    const auto bytes = std::as_bytes(std::span(values));
    if (bytes.size() > bytes_.size()) throw std::length_error("The data does not fit its buffer");
    std::ranges::copy(bytes, bytes_.begin());
    ++version_;
  }

  const std::vector<std::byte>& Bytes() const { return bytes_; }
  // Another after each SetData.
  int Version() const { return version_; }

 private:
  std::size_t stride_;
  std::vector<std::byte> bytes_;
  int version_ = 0;
};

}  // namespace millrace
