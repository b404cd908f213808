#pragma once

#include <array>
#include <cstddef>

namespace zephlin {

/// A family of values numbered from 1, as worlds, bosses, skins and hats are: `boss[1]` is the first boss.
template <class T, int Count>
struct Numbered {
  static constexpr int size() { return Count; }

  static constexpr Numbered filled(T value) {
    Numbered family;
    family.values.fill(value);
    return family;
  }

  constexpr T& operator[](int number) { return values.at(static_cast<std::size_t>(number - 1)); }
  constexpr const T& operator[](int number) const { return values.at(static_cast<std::size_t>(number - 1)); }

  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }

  bool operator==(const Numbered&) const = default;

  std::array<T, Count> values{};
};

}  // namespace zephlin
