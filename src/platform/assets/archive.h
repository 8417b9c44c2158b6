// Turns compiled assets into bytes and back. A struct takes part by listing its fields once:
//   void fields(auto& archive) { archive(width, height, pixels); }
// Plain-data structs need no list. The bytes never leave the build that made them, so they have no version.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace assets {

// Walks a value; Direction supplies bytes().
template <class Direction>
class Archive {
 public:
  template <class... T>
  void operator()(T&... values) {
    (visit(values), ...);
  }

 private:
  template <class T>
  void visit(T& value) {
    auto& self = static_cast<Direction&>(*this);
    if constexpr (requires { value.fields(*this); }) {
      value.fields(*this);
    } else if constexpr (std::is_trivially_copyable_v<T>) {
      self.bytes(&value, sizeof value);
    } else if constexpr (requires { value.resize(0); }) {
      auto count = static_cast<unsigned>(value.size());
      self.bytes(&count, sizeof count);
      value.resize(count);
      if constexpr (std::is_arithmetic_v<typename T::value_type>) {
        if (count > 0) self.bytes(value.data(), count * sizeof(typename T::value_type));
      } else {
        for (auto& element : value) visit(element);
      }
    } else {
      for (auto& element : value) visit(element);
    }
  }
};

class Writer : public Archive<Writer> {
 public:
  void bytes(const void* data, std::size_t size) { written.append(static_cast<const char*>(data), size); }
  std::string written;
};

class Reader : public Archive<Reader> {
 public:
  explicit Reader(std::string_view source) : rest_(source) {}
  void bytes(void* data, std::size_t size) {
    std::memcpy(data, rest_.data(), size);
    rest_.remove_prefix(size);
  }
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

template <class T>
std::string encode(T& value) {
  Writer writer;
  writer(value);
  return std::move(writer.written);
}

template <class T>
T decode(std::string_view bytes) {
  T value;
  Reader{bytes}(value);
  return value;
}

}  // namespace assets
