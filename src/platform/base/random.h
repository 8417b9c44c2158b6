// The game's one source of chance. The arithmetic is our own, so a seed gives the same game on any compiler.
// Draw one number per statement: the order in which a call's arguments are worked out differs between compilers.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace rng {

class Generator {
 public:
  constexpr explicit Generator(std::uint64_t seed = 0) : state_(seed) {}

  constexpr std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }
  constexpr int whole(int low, int high) {
    return high <= low ? low : low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
  }
  constexpr double real(double low, double high) {
    return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1p-53);
  }

 private:
  std::uint64_t state_;
};

inline constinit Generator generator;

inline void seed(std::uint64_t value) { generator = Generator(value); }

// A whole number from low to high, both included.
inline int whole(int low, int high) { return generator.whole(low, high); }

// A real number from low up to, but not including, high.
inline double real(double low, double high) { return generator.real(low, high); }

template <class T>
T pick(std::initializer_list<T> choices) {
  return choices.begin()[whole(0, static_cast<int>(choices.size()) - 1)];
}

}  // namespace rng
